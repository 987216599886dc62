/*
 * Resolves the desktop's media folders afresh on each call and derives the save folders from them;
 * an empty text means there is no such folder and is passed on as such.
 */
#include "app/platform/nativephotolibraryfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString libraryFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // Both sides are cleaned before comparing, so a trailing slash, as in "/home/u/", cannot hide
    // that the folder is home.
    return clean == QDir::cleanPath(QDir::homePath()) ? QString() : clean;
}

QString savedFolder(const QString &library)
{
    return library.isEmpty() ? QString() : library + QStringLiteral("/Klipzar");
}
} // namespace

QString nativePicturesFolder()
{
    return libraryFolder(QStandardPaths::PicturesLocation);
}

QString nativeVideosFolder()
{
    const QString videos = libraryFolder(QStandardPaths::MoviesLocation);
    // When both are empty they compare equal too, and the result is still empty.
    return videos == nativePicturesFolder() ? QString() : videos;
}

QString nativeMusicFolder()
{
    return libraryFolder(QStandardPaths::MusicLocation);
}

QString nativeSavedMoviesFolder()
{
    return savedFolder(nativeVideosFolder());
}

QString nativeSavedPicturesFolder()
{
    return savedFolder(nativePicturesFolder());
}
