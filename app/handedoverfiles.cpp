#include "app/handedoverfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// The longest path the system opens (PATH_MAX), in bytes.
constexpr int kMaxPathBytes = 4096;
} // namespace

namespace HandedOverFiles {

bool accept(const QString &path, QString *reason)
{
    if (path.isEmpty() || path.contains(QChar(0)) || QFile::encodeName(path).size() >= kMaxPathBytes) {
        *reason = QStringLiteral("not a path");
        return false;
    }
    if (!QDir::isAbsolutePath(path)) {
        *reason = QStringLiteral("not an absolute path");
        return false;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        *reason = QStringLiteral("no such file or folder");
        return false;
    }
    // A device, a FIFO or a socket is no file to copy in: reading one could wait for ever.
    if (!file.isFile() && !file.isDir()) {
        *reason = QStringLiteral("neither a file nor a folder");
        return false;
    }
    if (!file.isReadable()) {
        *reason = QStringLiteral("not readable");
        return false;
    }
    return true;
}

QStringList fromCommandLine(const QStringList &files, const QString &workingDirectory)
{
    const QDir base(workingDirectory);
    QStringList accepted;
    for (const QString &file : files) {
        const QString path = file.isEmpty() ? file : QDir::cleanPath(base.absoluteFilePath(file));
        QString reason;
        if (accept(path, &reason))
            accepted.append(path);
        else
            QTextStream(stderr) << "klipzar: " << file << ": " << reason << '\n';
    }
    return accepted;
}

} // namespace HandedOverFiles
