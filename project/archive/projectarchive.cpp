/*
 * Gives the archive code its file checks: which names stay out, and whether a path is a regular
 * file that may be read. Sizes serve for estimates and for skipping entries, while openRegularFile
 * decides again on the file it really opened.
 */
#include "project/archive/projectarchive.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProjectArchive {

QString fileExtension()
{
    return QStringLiteral("klipzarproject");
}

bool isExcludedEntry(const QString &fileName)
{
    // Whole names are compared, so "my-project.xml" still travels.
    static const QStringList excluded = {
        QStringLiteral("project.xml"), QStringLiteral("project.plist"),      QStringLiteral("properties.plist"),
        QStringLiteral("layout.xml"),  QStringLiteral("media.config"),       QStringLiteral("media.mobile.config")};
    return excluded.contains(fileName, Qt::CaseSensitive);
}

bool openRegularFile(QFile &file, const QString &path, bool followLinks)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer before fstat can refuse it.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    if (descriptor < 0)
        return false;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    // Back to blocking reads for the copy.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // On success the QFile takes over the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

qint64 regularFileSize(const QString &path, bool followLinks)
{
    struct stat status;
    const QByteArray encoded = QFile::encodeName(path);
    // lstat describes a link itself, which is no regular file and so gives -1. An empty file gives
    // 0, which callers can tell from a missing one.
    const int result = followLinks ? ::stat(encoded.constData(), &status) : ::lstat(encoded.constData(), &status);
    if (result != 0 || !S_ISREG(status.st_mode))
        return -1;
    return qint64(status.st_size);
}

} // namespace ProjectArchive
