#include "project/storage/projectlock.h"

#include <QDateTime>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creations tried before a lock that keeps coming back is taken as held.
constexpr int kTakeAttempts = 8;
// A lock file is a few short lines; anything longer is not one of ours.
constexpr qint64 kMaxLockBytes = 4096;
// A file made by exclusive creation is empty until its holder has written it: one that does not name a process yet
// is respected for this long, then counted as left over by a process that died in between.
constexpr qint64 kUnwrittenLockMs = 5000;
// How long a take waits for another process's judgement of a stale lock.
constexpr int kDirectoryLockWaitMs = 2000;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

bool parseLock(const QByteArray &content, NativeProcessIdentity *identity)
{
    NativeProcessIdentity parsed;
    int seen = 0;
    for (const QByteArray &line : content.split('\n')) {
        if (line.isEmpty())
            continue;
        const int equals = line.indexOf('=');
        if (equals <= 0)
            return false;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        bool ok = true;
        if (key == "pid") {
            parsed.pid = value.toLongLong(&ok);
        } else if (key == "start") {
            parsed.startTicks = value.toULongLong(&ok);
        } else if (key == "boot") {
            parsed.bootId = value;
        } else if (key == "host") {
            parsed.hostName = value;
        } else {
            continue;
        }
        if (!ok)
            return false;
        ++seen;
    }
    if (seen != 4 || parsed.pid <= 0 || parsed.startTicks == 0 || parsed.bootId.isEmpty())
        return false;
    *identity = parsed;
    return true;
}

bool writeAll(int fd, const QByteArray &content)
{
    const char *data = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The directory's own flock, held while its object lives; without one (a file system that has none) the judgement
// goes on unguarded.
class DirectoryLock
{
public:
    explicit DirectoryLock(const QString &directory)
        : m_fd(::open(nativePath(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        const QDeadlineTimer deadline(kDirectoryLockWaitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if ((error != EWOULDBLOCK && error != EINTR) || deadline.hasExpired()) {
                m_timedOut = error == EWOULDBLOCK;
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(5);
        }
    }
    ~DirectoryLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DirectoryLock(const DirectoryLock &) = delete;
    DirectoryLock &operator=(const DirectoryLock &) = delete;

    // Another process held the directory's lock all the while.
    bool timedOut() const { return m_timedOut; }

private:
    int m_fd;
    bool m_timedOut = false;
};

} // namespace

ProjectLock::~ProjectLock()
{
    release();
}

QString ProjectLock::fileName()
{
    return QStringLiteral(".klipzar.lock");
}

QByteArray ProjectLock::contentFor(const NativeProcessIdentity &process)
{
    return "pid=" + QByteArray::number(process.pid) + "\nstart=" + QByteArray::number(process.startTicks)
           + "\nboot=" + process.bootId + "\nhost=" + process.hostName + "\n";
}

ProjectLock::Result ProjectLock::take(const QString &projectDirectory)
{
    release();
    m_holder = NativeProcessIdentity();
    const QString path = QDir(projectDirectory).filePath(fileName());
    const QByteArray content = contentFor(nativeCurrentProcess());
    for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
        const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            struct stat created = {};
            const bool written = writeAll(fd, content) && ::fstat(fd, &created) == 0;
            ::close(fd);
            if (!written) {
                qWarning().noquote() << "Cannot write the project's lock" << path << ":" << std::strerror(errno);
                ::unlink(nativePath(path).constData());
                return Unlockable;
            }
            m_path = path;
            m_device = created.st_dev;
            m_inode = created.st_ino;
            return Taken;
        }
        if (errno != EEXIST) {
            qWarning().noquote() << "Cannot make the project's lock" << path << ":" << std::strerror(errno);
            return Unlockable;
        }
        switch (judgeUnderDirectoryLock(projectDirectory, path)) {
        case Verdict::Live:
            return Held;
        case Verdict::Stale:
            qInfo().noquote() << "Taking over the lock of a process that has ended:" << path;
            break;
        case Verdict::Gone:
            break;
        }
    }
    return Held;
}

// Read and, when stale, removed under the directory's lock: nobody else removes a lock meanwhile, and its holder
// has ended, so the file removed is the one judged.
ProjectLock::Verdict ProjectLock::judgeUnderDirectoryLock(const QString &directory, const QString &path)
{
    const DirectoryLock guard(directory);
    if (guard.timedOut())
        return Verdict::Live;
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return Verdict::Gone;
    QByteArray content;
    struct stat info = {};
    if (fd >= 0) {
        char buffer[kMaxLockBytes];
        const ssize_t bytes = ::read(fd, buffer, sizeof buffer);
        if (bytes > 0)
            content = QByteArray(buffer, int(bytes));
        ::fstat(fd, &info);
        ::close(fd);
    } else {
        ::lstat(nativePath(path).constData(), &info);
    }

    NativeProcessIdentity holder;
    bool stale;
    if (parseLock(content, &holder)) {
        m_holder = holder;
        stale = !(holder == nativeCurrentProcess()) && !nativeProcessIsRunning(holder);
    } else {
        const qint64 modifiedMs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        stale = QDateTime::currentMSecsSinceEpoch() - modifiedMs > kUnwrittenLockMs;
    }
    if (!stale)
        return Verdict::Live;
    if (::unlink(nativePath(path).constData()) != 0 && errno != ENOENT) {
        qWarning().noquote() << "Cannot remove the stale lock" << path << ":" << std::strerror(errno);
        return Verdict::Live;
    }
    m_holder = NativeProcessIdentity();
    return Verdict::Stale;
}

// A file that replaced ours (removed by hand, then taken by another editor) may have got our inode number again:
// the content, which names its holder, tells them apart.
void ProjectLock::release()
{
    if (m_path.isEmpty())
        return;
    const QByteArray path = nativePath(m_path);
    m_path.clear();
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat info = {};
    char buffer[kMaxLockBytes];
    const ssize_t bytes = ::read(fd, buffer, sizeof buffer);
    const bool ours = ::fstat(fd, &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode && bytes > 0
                      && QByteArray(buffer, int(bytes)) == contentFor(nativeCurrentProcess());
    ::close(fd);
    if (ours)
        ::unlink(path.constData());
}
