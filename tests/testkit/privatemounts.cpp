/*
 * Gives the calling process a mount table of its own, then mounts, limits, fills and unmounts file
 * systems inside it. enterPrivateMountNamespace has to succeed before the mounting functions are
 * used, since it cuts the mounts off from the rest of the system. On failure these functions
 * return false and write the reason into *why, which must point to a string; on success they leave
 * it alone.
 */
#include "tests/testkit/privatemounts.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace KlzTest {

namespace {

// The text goes out in a single write, because the kernel takes a user namespace map in one piece;
// a short write counts as failure.
bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// Reads errno, so it has to run straight after the failed call, before another call can change it.
QString lastError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool enterPrivateMountNamespace(QString *why)
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            *why = lastError("unshare(CLONE_NEWNS)");
            return false;
        }
    } else {
        // Both ids are read before unshare: inside the new user namespace they show as the
        // overflow ids until the maps are written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            *why = lastError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            return false;
        }
        // The order matters: without privileges the kernel accepts gid_map only once setgroups is
        // denied. Each map has one entry, so uid 1000 gives "0 1000 1": root inside stands for
        // that one user outside.
        if (!writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
            *why = lastError("the user namespace's maps");
            return false;
        }
    }
    // Nothing mounted here reaches the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = lastError("making the mounts private");
        return false;
    }
    return true;
}

bool mountTmpfs(const QString &directory, qint64 bytes, QString *why)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0, options.constData()) != 0) {
        *why = lastError("mount tmpfs");
        return false;
    }
    return true;
}

bool remountTmpfs(const QString &directory, qint64 bytes, bool readOnly, QString *why)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", flags, options.constData()) != 0) {
        *why = lastError("remount tmpfs");
        return false;
    }
    return true;
}

qint64 fillFileSystem(const QString &directory)
{
    QFile filler(directory + QStringLiteral("/filler.bin"));
    if (!filler.open(QIODevice::WriteOnly))
        return 0;
    const QByteArray block(512, 'x');
    qint64 total = 0;
    // Whole blocks, then single bytes, until nothing more fits.
    for (qint64 chunk : {qint64(block.size()), qint64(1)}) {
        // The flush hands each chunk to the kernel, so a full file system ends the loop here
        // instead of staying hidden in QFile's buffer.
        while (filler.write(block.constData(), chunk) == chunk && filler.flush())
            total += chunk;
    }
    filler.close();
    return total;
}

bool bindOverItself(const QString &path, bool readOnly, QString *why)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) != 0) {
        *why = lastError("bind mount");
        return false;
    }
    // Linux ignores MS_RDONLY on the first bind call, so read-only needs this second remount. If
    // it fails, the writable bind is taken away again.
    if (readOnly && ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        *why = lastError("remount the bind mount read-only");
        ::umount2(native.constData(), 0);
        return false;
    }
    return true;
}

bool unmount(const QString &path, QString *why)
{
    if (::umount2(QFile::encodeName(path).constData(), 0) != 0) {
        *why = lastError("umount");
        return false;
    }
    return true;
}

} // namespace KlzTest
