/*
 * Carries new contents to their files in two phases that share m_entries: stage adds an entry per
 * file, commit walks the list forward, and putBack walks it backward when a rename fails. An empty
 * staged or previous name means there is nothing on disk to remove, which removeLeftovers relies
 * on. Both phases set m_failed near their start and clear it only on success, so an early return
 * leaves the object refusing further work.
 */
#include "project/storage/stagedfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Random suffixes tried before a new name is given up on.
constexpr int kNameAttempts = 32;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix(QStringLiteral("."));
    // The size of the array counts its closing NUL; less one, bounded picks an index from 0 to 61.
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return suffix;
}

// Reads errno as it stands, so it has to run before another call can change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const QByteArray &content)
{
    // One write may take only part: if 60 of 100 bytes go out, the next round starts at byte 60
    // with 40 left. Empty content succeeds without a write.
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

// So that the renames themselves survive a power loss, not only the files' contents.
void syncDirectory(const QString &directory)
{
    const int fd = ::open(nativePath(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

StagedFiles::~StagedFiles()
{
    removeLeftovers();
}

int StagedFiles::write(const QString &path, const QByteArray &content)
{
    // On failure the destructor of this local object removes the temporary file.
    StagedFiles files;
    const int staged = files.stage(path, content);
    return staged != 0 ? staged : files.commit();
}

int StagedFiles::stage(const QString &path, const QByteArray &content)
{
    if (m_failed)
        return -1;
    m_failed = true;
    Entry entry;
    entry.path = path;
    const QByteArray target = nativePath(path);
    struct stat old = {};
    // lstat looks at a link itself, so a symbolic link passes the test below and commit's rename
    // replaces the link, not the file it points to.
    if (::lstat(target.constData(), &old) == 0) {
        entry.existed = true;
        // A rename asks for write permission on the directory, not on the file, so a read-only
        // file would be replaced without this test.
        if (S_ISDIR(old.st_mode) || (S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0)) {
            qWarning().noquote() << "Not replacing" << path << ": it may not be written";
            return -1;
        }
    }
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        entry.staged = path + randomSuffix();
        // O_EXCL refuses a name already in use, so no other file is overwritten; only that refusal
        // is worth another suffix.
        fd = ::open(nativePath(entry.staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        qWarning().noquote() << "Cannot make a file beside" << path << ":" << systemError();
        return -1;
    }
    // Listed before anything is written, so that removeLeftovers finds the file even when writing
    // fails.
    m_entries.append(entry);
    // A new file gets 0666 less the umask; a replaced one keeps its permissions.
    if (entry.existed && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    // The flush has to precede commit's rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    const QString error = systemError();
    if (::close(fd) != 0 || !written) {
        qWarning().noquote() << "Cannot write" << path << ":" << error;
        return -2;
    }
    m_failed = false;
    return 0;
}

int StagedFiles::commit()
{
    if (m_failed || m_entries.isEmpty())
        return -1;
    m_failed = true;
    QSet<QString> directories;
    for (int index = 0; index < m_entries.size(); ++index) {
        Entry &entry = m_entries[index];
        const QByteArray target = nativePath(entry.path);
        // The old content keeps a second name while later files may still fail; the last one needs none.
        if (entry.existed && index + 1 < m_entries.size()) {
            // Any error but a taken name ends the tries, and the commit then goes on without a
            // second name.
            for (int attempt = 0; attempt < kNameAttempts && entry.previous.isEmpty(); ++attempt) {
                const QString name = entry.path + randomSuffix();
                if (::link(target.constData(), nativePath(name).constData()) == 0)
                    entry.previous = name;
                else if (errno != EEXIST)
                    break;
            }
            if (entry.previous.isEmpty())
                qWarning().noquote() << "No second name for" << entry.path << "(" << systemError()
                                     << "): it cannot be put back if a later file fails";
        }
        // The entry that fails here is not yet marked replaced, so putBack passes over it and
        // restores only those before it.
        if (::rename(nativePath(entry.staged).constData(), target.constData()) != 0) {
            qWarning().noquote() << "Cannot put" << entry.path << "in place:" << systemError();
            putBack();
            return -1;
        }
        // The temporary name no longer exists; if kept, a later cleanup would unlink whatever had
        // taken it since.
        entry.staged.clear();
        entry.replaced = true;
        directories.insert(QFileInfo(entry.path).absolutePath());
    }
    for (const QString &directory : qAsConst(directories))
        syncDirectory(directory);
    m_failed = false;
    // Must run before the entries are cleared, since they hold the second names to unlink.
    removeLeftovers();
    m_entries.clear();
    return 0;
}

void StagedFiles::putBack()
{
    // Order matters when an existing path was staged twice: the later entry restores the first new
    // content, then the earlier one restores the original.
    for (int index = m_entries.size() - 1; index >= 0; --index) {
        Entry &entry = m_entries[index];
        if (!entry.replaced)
            continue;
        // A file that existed but got no second name takes neither branch: it keeps its new
        // content and is logged.
        bool back = false;
        if (!entry.previous.isEmpty())
            back = ::rename(nativePath(entry.previous).constData(), nativePath(entry.path).constData()) == 0;
        else if (!entry.existed)
            back = ::unlink(nativePath(entry.path).constData()) == 0;
        if (back) {
            entry.previous.clear();
            entry.replaced = false;
        } else {
            qWarning().noquote() << "Cannot put the earlier" << entry.path << "back:" << systemError();
        }
    }
}

void StagedFiles::removeLeftovers()
{
    for (Entry &entry : m_entries) {
        for (QString *name : {&entry.staged, &entry.previous}) {
            if (!name->isEmpty())
                ::unlink(nativePath(*name).constData());
            name->clear();
        }
    }
}
