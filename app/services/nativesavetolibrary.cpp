/*
 * Puts finished movies and pictures into the user's library folders so that a name there stands
 * for a complete file. A movie is checked, copied to a hidden partial file, synced and then
 * renamed; a picture first reserves a numbered name and then replaces that placeholder in one
 * step. Failures on either path remove what was created, and movie failures go through one helper
 * that logs the reason and fills the caller's message.
 */
#include "app/services/nativesavetolibrary.h"

#include "app/platform/nativefilecopy.h"
#include "app/platform/nativenumberedfile.h"
#include "app/platform/nativephotolibraryfolders.h"
#include "app/services/metrics.h"
#include "app/services/nativestoragespace.h"
#include "app/services/videoposterframe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
// Returns false so that callers can log, fill message and leave in one statement. The reason is
// never null here, so nativeCheckStorageSpace copies it as it is and measures nothing.
bool fail(const QString &reason, char *message, int messageSize, const char *path)
{
    qDebug().noquote() << "Save video error:" << reason;
    nativeCheckStorageSpace(reason.toUtf8().constData(), message, messageSize, path);
    return false;
}

QImage posterForScreen(const QString &movie)
{
    const QSizeF screen = Metrics::screenSize() * Metrics::devicePixelRatio();
    // The longer edge is used both ways, so upright and wide movies get the same limit: a screen
    // of 1920x1080 at ratio 2 gives a box of 3840x3840.
    const int edge = int(std::max(screen.width(), screen.height()));
    return videoPosterFrame(movie, QSize(edge, edge), Qt::KeepAspectRatio);
}
} // namespace

bool nativeSaveVideoToAlbum(const char *path, char *message, int messageSize, QImage *picture)
{
    const QFileInfo movie(QString::fromUtf8(path ? path : ""));
    QFile source(movie.absoluteFilePath());
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString(), message, messageSize, path);
    // A path can open and still not be a regular file, such as a device; its size would say
    // nothing about the bytes to copy.
    if (!movie.isFile())
        return fail(QObject::tr("%1 is not a file").arg(movie.absoluteFilePath()), message, messageSize, path);

    const QString folder = nativeSavedMoviesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return fail(QObject::tr("Cannot create the folder %1").arg(folder), message, messageSize, path);

    const qint64 free = nativeFileSystemFreeSpace(folder);
    // An unknown free space (-1) does not stop the save; the copy itself then shows whether the
    // movie fits. A movie exactly as large as the free space is let through.
    if (free >= 0 && movie.size() > free) {
        qDebug("Save video error: %lld bytes do not fit in %lld", movie.size(), free);
        nativeCheckStorageSpace(nullptr, message, messageSize, path);
        return false;
    }

    // The copy is made under a hidden name of its own and moved to the movie's name only when complete: a copy cut
    // short (a kill, a full disk) never stands in the folder as a movie.
    QString error;
    // "clip.mov" is copied as ".clip.mov.part".
    const QString hiddenName = QLatin1Char('.') + movie.fileName() + QStringLiteral(".part");
    const QString partialPath = nativeCreateNumberedFile(
        folder, [&hiddenName](int number) { return nativeNumberedName(hiddenName, number); }, 0, &error);
    if (partialPath.isEmpty())
        return fail(error, message, messageSize, path);
    QFile partial(partialPath);
    const bool copied = partial.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        && nativeCopyFileData(source, partial, &error);
    // A failed fsync leaves copied true and only sets error, which is why the next test looks at
    // both.
    if (copied && ::fsync(partial.handle()) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    if (!copied || !error.isEmpty()) {
        // Still empty when the partial file could not be opened, because the copy that fills error
        // never ran.
        if (error.isEmpty())
            error = partial.errorString();
        partial.remove();
        return fail(error, message, messageSize, path);
    }
    partial.close();
    const QString savedPath = nativeMoveIntoNumberedName(partialPath, folder, movie.fileName(), &error);
    if (savedPath.isEmpty()) {
        QFile::remove(partialPath);
        return fail(error, message, messageSize, path);
    }
    qDebug().noquote() << "Saved video to" << savedPath;
    // Read from the saved copy under its final name. A missing poster does not turn the finished
    // save into a failure.
    if (picture)
        *picture = posterForScreen(savedPath);
    return true;
}

bool nativeSaveImageToPhotos(const QImage &image)
{
    const QString folder = nativeSavedPicturesFolder();
    QString error;
    QString path;
    if (image.isNull()) {
        error = QStringLiteral("the picture is empty");
    } else if (folder.isEmpty() || !QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder %1").arg(folder);
    } else {
        // Creates the file to claim its name, so a second save running now gets the next number.
        path = nativeCreateNumberedFile(
            folder, [](int number) { return QStringLiteral("Picture-%1.png").arg(number); }, 1, &error);
    }
    if (!path.isEmpty()) {
        // QSaveFile writes to a temporary file and commit() renames it over the claimed one, so
        // the picture appears whole.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
            return true;
        error = file.errorString();
        // Without this the empty placeholder would stay and use up its number.
        QFile::remove(path);
    }
    qDebug().noquote() << "Save image to Photos failed:" << error;
    return false;
}
