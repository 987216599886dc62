/*
 * Turns the Music folder into the folder list that the music pickers show. MusicLibrary_Scan walks
 * the files once in path order: a readable sound file becomes an item in folder 0 and, when it has
 * an album tag, in that album's folder too, while playlist files are only noted. They are read
 * after the walk, so that they can use the hash of songs it filled instead of opening the same
 * files again. That hash lives for one scan.
 */
#include "media/musiclibraryscan.h"

#include "media/imageproviderurl.h"
#include "media/musiclibrary.h"
#include "media/musictags.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextStream>

namespace {

// Compared with a lower-cased suffix, so the entries must be lower case. Only the walk filters by
// them: a playlist entry with another suffix is still tried by readSong.
const QSet<QString> kSoundSuffixes = {"mp3", "m4a", "aac", "wav", "flac", "ogg", "oga", "opus", "aif", "aiff",
                                      "wma", "caf"};
const QSet<QString> kPlaylistSuffixes = {"m3u", "m3u8"};

struct Song
{
    MusicItemPtr item;
    QString album;
};

// The song's item, or null when the file is no readable sound.
Song readSong(const QString &path)
{
    const QString url = IOSMusic_urlForPath(path);
    const MusicTags tags = url.isEmpty() ? MusicTags() : MusicTags_Read(path);
    if (!tags.readable)
        return {};
    auto item = std::make_shared<MusicItem>();
    item->name = tags.title.isEmpty() ? QFileInfo(path).completeBaseName() : tags.title;
    item->artist = tags.artist;
    item->resPath = url;
    item->duration = tags.duration;
    const quint64 id = IOSMusic_persistentId(url);
    item->artwork = ImageProviderUrl_Make(QStringLiteral("ios-artwork"), QString::number(id));
    // The item carries only the id, so this is what lets the cover look-up get back to the file.
    IOSMusic_rememberArtworkSource(id, path);
    return {item, tags.album};
}

// The files of the folder at any depth, hidden places left out, in path order.
QStringList listedFiles(const QString &root)
{
    QStringList files;
    QDirIterator walk(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (!IOSMusic_urlForPath(path).isEmpty())
            files.append(path);
    }
    // QDirIterator promises no order; sorting here fixes the order of folder 0, of the albums and
    // of the playlists.
    files.sort(Qt::CaseInsensitive);
    return files;
}

// Entries keep the playlist's order and repeats. A file that does not open gives a folder without
// songs, which the scan drops.
MusicFolder readPlaylist(const QString &path, QHash<QString, Song> &songs)
{
    MusicFolder folder;
    folder.name = QFileInfo(path).completeBaseName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return folder;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    const QDir base = QFileInfo(path).dir();
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String("#PLAYLIST:"))) {
            // 10 is the length of "#PLAYLIST:". A later line of this kind replaces the name, an
            // empty one leaves it.
            const QString name = line.mid(10).trimmed();
            if (!name.isEmpty())
                folder.name = name;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Resolves ".." as well: "../B/x.mp3" in a playlist in "/m/A" becomes "/m/B/x.mp3", the
        // form in which the walk's songs are looked up.
        const QString entry = QDir::cleanPath(base.absoluteFilePath(line));
        if (IOSMusic_urlForPath(entry).isEmpty() || !QFileInfo(entry).isFile())
            continue;
        // A playlist's items are its own; the tags are read once per file.
        auto known = songs.find(entry);
        if (known == songs.end())
            known = songs.insert(entry, readSong(entry));
        if (known->item)
            folder.songs.append(std::make_shared<MusicItem>(*known->item));
    }
    return folder;
}

} // namespace

QVector<MusicFolder> MusicLibrary_Scan(const QString &allSongsName)
{
    QVector<MusicFolder> folders{MusicFolder{allSongsName, {}}};
    const QString root = nativeMusicFolder();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return folders;
    QHash<QString, Song> songs;
    QHash<QString, int> albums;
    QStringList playlists;
    for (const QString &path : listedFiles(root)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (kPlaylistSuffixes.contains(suffix)) {
            playlists.append(path);
            continue;
        }
        if (!kSoundSuffixes.contains(suffix))
            continue;
        const Song song = readSong(path);
        // Unreadable files are stored too, with a null item, so a playlist naming one does not
        // open it again.
        songs.insert(path, song);
        if (!song.item)
            continue;
        folders[0].songs.append(song.item);
        qDebug().noquote() << "iPod music" << song.item->name << song.item->artist << song.album
                           << song.item->resPath << song.item->duration;
        if (song.album.isEmpty())
            continue;
        auto album = albums.find(song.album);
        if (album == albums.end()) {
            // The size is taken before the append, so it is the new folder's index: 1 for the
            // first album. An index stays good when the vector grows, where a reference could
            // dangle.
            album = albums.insert(song.album, folders.size());
            folders.append(MusicFolder{song.album, {}});
        }
        folders[*album].songs.append(song.item);
    }
    qDebug().noquote() << "Albums" << QStringList(albums.keys());
    for (const QString &path : playlists) {
        MusicFolder playlist = readPlaylist(path, songs);
        if (playlist.songs.isEmpty())
            continue;
        qDebug().noquote() << "Added playlist:" << playlist.name << "with" << playlist.songs.size() << "songs";
        folders.append(playlist);
    }
    qDebug() << "Total playlists loaded:" << playlists.size();
    return folders;
}
