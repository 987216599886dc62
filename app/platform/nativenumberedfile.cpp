#include "app/platform/nativenumberedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Far more names than any folder holds; a series this long means something else is wrong.
constexpr int kMaxAttempts = 1000000;

// Renames from to to unless to exists: 0, or the errno of the failure (EEXIST for a taken name).
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link cannot replace either; the old name then goes.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}
} // namespace

QString nativeCreateNumberedFile(const QString &directory, const std::function<QString(int number)> &nameOf,
                                 int first, QString *error)
{
    const QDir dir(directory);
    for (int attempt = 0, number = first; attempt < kMaxAttempts; ++attempt, ++number) {
        const QString path = dir.absoluteFilePath(nameOf(number));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // NewOnly fails on a taken name (a dangling link takes it too) and on every real failure alike; only the
        // first moves on.
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink()) {
            if (error)
                *error = file.errorString();
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("No free name left in %1").arg(directory);
    return QString();
}

QString nativeNumberedName(const QString &fileName, int number)
{
    if (number == 0)
        return fileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0;
    QString base = hasExtension ? fileName.left(dot) : fileName;
    QString extension = hasExtension ? fileName.mid(dot) : QString();
    const QString suffix = QLatin1Char('-') + QString::number(number);
    const auto bytes = [](const QString &text) { return QFile::encodeName(text).size(); };
    // The base gives way, a whole character at a time, until the name fits the file system's limit; a name that
    // is nearly all extension gives up the extension's end as well.
    const auto shorten = [](QString &text) {
        int cut = text.size() - 1;
        if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    };
    while (bytes(base + suffix + extension) > kNativeMaxNameBytes && base.size() > 1)
        shorten(base);
    while (bytes(base + suffix + extension) > kNativeMaxNameBytes && extension.size() > 1)
        shorten(extension);
    return base + suffix + extension;
}

QString nativeMoveIntoNumberedName(const QString &path, const QString &directory, const QString &fileName,
                                   QString *error)
{
    const QDir dir(directory);
    const QByteArray from = QFile::encodeName(path);
    for (int number = 0; number < kMaxAttempts; ++number) {
        const QString target = dir.absoluteFilePath(nativeNumberedName(fileName, number));
        const int failure = renameNoReplace(from, QFile::encodeName(target));
        if (failure == 0)
            return target;
        if (failure != EEXIST) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(failure));
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("No free name left in %1").arg(directory);
    return QString();
}
