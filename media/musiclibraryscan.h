#pragma once

#include <QString>
#include <QVector>

#include <memory>

// One song of the music library as the music pickers list it.
struct MusicItem
{
    QString name;     // its title tag, else its file name without the extension
    QString artist;   // "" when the file names none
    QString resPath;  // its music-library URL (IOSMusic_urlForPath)
    double duration = 0;
    QString artwork;  // "image://ios-artwork/<persistent id>"
};

using MusicItemPtr = std::shared_ptr<const MusicItem>;

struct MusicFolder
{
    QString name;
    QVector<MusicItemPtr> songs;
};

// The music library read from the user's Music folder, at any depth, hidden files and folders left out: folder 0
// named allSongsName holds every song (by path, in name order); then one folder per album tag, in order of first
// appearance, sharing the items of folder 0; then one per ".m3u" or ".m3u8" playlist (named by its "#PLAYLIST:"
// line, else its file name) with items of its own, built from its entries that name songs inside the Music folder
// (relative to the playlist or absolute); a playlist with no such entry gives no folder. Songs are files of a
// sound type that FFmpeg reads with a sound stream. Every song's artwork id is remembered for the "ios-artwork"
// look-up (IOSMusic_artworkImage). Blocks while it reads the files' tags: run it off the GUI thread. Any thread.
QVector<MusicFolder> MusicLibrary_Scan(const QString &allSongsName);
