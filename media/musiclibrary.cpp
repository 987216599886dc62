/*
 * Translates between song files in the music folder and library addresses, exports a song into a
 * directory, and finds cover images. An address is a fixed prefix plus the song's path relative to
 * the music folder. Artwork works in steps: a number is derived from the address, a song path is
 * remembered under it, and a later image request finds the path by that number, so remembering
 * must come first. The table of paths is shared and locked.
 */
#include "media/musiclibrary.h"

#include "media/audiotrackextractor.h"
#include "media/photolibrary.h"

#include "app/platform/nativenumberedfile.h"
#include "app/platform/nativephotolibraryfolders.h"

#include "media/musictags.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtEndian>

namespace {
const QString kUrlPrefix = QStringLiteral("ipod-library://item/");

QMutex g_artworkLock;
QHash<quint64, QString> g_artworkSources; // guarded by g_artworkLock

QImage coverBeside(const QString &song)
{
    const QDir folder = QFileInfo(song).dir();
    // Names are compared in lower case, so "Cover.JPG" matches too. The first match ends the
    // search, even if its image cannot be loaded.
    for (const QString &entry : folder.entryList(QDir::Files)) {
        const QString lower = entry.toLower();
        if (lower == QLatin1String("cover.jpg") || lower == QLatin1String("folder.jpg"))
            return QImage(folder.filePath(entry));
    }
    return QImage();
}
} // namespace

QString IOSMusic_urlForPath(const QString &path)
{
    const QString folder = nativeMusicFolder();
    if (folder.isEmpty())
        return QString();
    // Cleaning resolves ".." before the prefix test, so a path that climbs out of the folder fails
    // it. The added slash keeps "/m/Music2/a.mp3" from passing for the folder "/m/Music".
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

// error must not be null: every return path writes a code to it.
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
        // The target has been reserved before the export, so a failed export must not leave it
        // behind. An empty target means there is nothing to remove.
        if (!target.isEmpty())
            QFile::remove(target);
        *error = IOSMusicCopyExportFailed;
        return QString();
    }
    *error = IOSMusicCopyOk;
    return target;
}

quint64 IOSMusic_persistentId(const QString &url)
{
    // The first 8 of the 20 digest bytes, read big-endian, so one address gives the same number on
    // any machine; bytes 00 00 00 00 00 00 01 02 would give 258.
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<quint64>(digest.constData());
}

void IOSMusic_rememberArtworkSource(quint64 persistentId, const QString &path)
{
    QMutexLocker locker(&g_artworkLock);
    g_artworkSources.insert(persistentId, path);
}

QImage IOSMusic_artworkImage(const QString &persistentId, int edge)
{
    bool ok = false;
    // The number arrives as decimal text. Text that is no number, or a number never remembered,
    // ends in a null image.
    const quint64 id = persistentId.toULongLong(&ok);
    QString song;
    if (ok) {
        // The lock covers only the lookup; song is a copy, so reading the cover from disk holds up
        // no other caller.
        QMutexLocker locker(&g_artworkLock);
        song = g_artworkSources.value(id);
    }
    if (song.isEmpty())
        return QImage();
    QImage cover = MusicTags_ReadCover(song);
    if (cover.isNull())
        cover = coverBeside(song);
    if (cover.isNull() || edge <= 0)
        return cover;
    // The cover is fitted into a square without distortion: 1000x500 with edge 200 becomes
    // 200x100, and a smaller 100x50 is enlarged to the same size.
    return cover.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
