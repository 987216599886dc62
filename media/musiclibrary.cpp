#include "media/musiclibrary.h"

#include "media/audiotrackextractor.h"
#include "media/photolibrary.h"

#include "app/platform/nativenumberedfile.h"
#include "app/platform/nativephotolibraryfolders.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kUrlPrefix = QStringLiteral("ipod-library://item/");
} // namespace

QString IOSMusic_urlForPath(const QString &path)
{
    const QString folder = nativeMusicFolder();
    if (folder.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!clean.startsWith(folder + QLatin1Char('/')))
        return QString();
    const QString relative = clean.mid(folder.size() + 1);
    return PhotoLibrary::isListedRelativePath(relative) ? kUrlPrefix + relative : QString();
}

QString IOSMusic_pathForUrl(const QString &url)
{
    const QString folder = nativeMusicFolder();
    if (folder.isEmpty() || !url.startsWith(kUrlPrefix))
        return QString();
    const QString relative = url.mid(kUrlPrefix.size());
    return PhotoLibrary::isListedRelativePath(relative) ? folder + QLatin1Char('/') + relative : QString();
}

QString IOSMusic_copyMusicToDirectory(const QString &musicPath, const QString &dir, const QString &prefix, int *error)
{
    if (musicPath.isEmpty()) {
        *error = IOSMusicCopyNoPath;
        return QString();
    }
    const QString song = IOSMusic_pathForUrl(musicPath);
    if (song.isEmpty() || !QFileInfo(song).isFile()) {
        qDebug().noquote() << "Load music asset fail" << musicPath;
        *error = IOSMusicCopyNoSong;
        return QString();
    }
    QString reason;
    const QString target = nativeCreateNumberedFile(
        dir, [&prefix](int n) { return QStringLiteral("%1-%2.m4a").arg(prefix).arg(n); }, 1, &reason);
    if (target.isEmpty() || !AudioTrackExtractor_Extract(song, target, &reason)) {
        qDebug().noquote() << "Export music fail:" << reason;
        if (!target.isEmpty())
            QFile::remove(target);
        *error = IOSMusicCopyExportFailed;
        return QString();
    }
    *error = IOSMusicCopyOk;
    return target;
}
