#pragma once

#include <QImage>
#include <QString>

// The music library of this desktop: the sound files inside the user's Music folder
// (app/platform/nativephotolibraryfolders.h), at any depth, leaving out hidden files and folders. A song is named by
// its music-library URL, "ipod-library://item/" followed by its path relative to the Music folder
// ("ipod-library://item/Albums/Tone.mp3"), which is what the music pickers hand to the timeline.
//
// Errors of the copy, as the pickers and the timeline show them ("Cannot open music (code=%1)").
enum IOSMusicCopyError {
    IOSMusicCopyOk = 0,
    IOSMusicCopyNoPath = -1,     // an empty music path
    IOSMusicCopyNoSong = -2,     // no readable song behind the URL
    IOSMusicCopyExportFailed = -4, // the M4A file could not be written
};

// The URL of the song at path; empty when it lies outside the Music folder or in a hidden place. Any thread.
QString IOSMusic_urlForPath(const QString &path);
// The absolute path a music-library URL names; empty when it is not one of the library's (no "." or ".." part
// reaches outside the folder). The file need not exist. Any thread.
QString IOSMusic_pathForUrl(const QString &url);

// Exports the song as an M4A file of its own into dir, named "<prefix>-<n>.m4a" with the first free n from 1 (taken
// by exclusive creation, so two exports never share a name): AAC is copied as it is, any other sound encoded.
// Returns the new file's path with *error 0, or empty with *error an IOSMusicCopyError (a partly written file is
// removed). Blocks while it converts: callers run it on a thread of their own. dir must exist.
QString IOSMusic_copyMusicToDirectory(const QString &musicPath, const QString &dir, const QString &prefix, int *error);

// The persistent id of the song at a music-library URL: a 64-bit number of the URL's own (the upper half of the
// range is used as well, so it is written and read as unsigned). Any thread.
quint64 IOSMusic_persistentId(const QString &url);
// Remembers the song's file for the cover look-up below. Any thread.
void IOSMusic_rememberArtworkSource(quint64 persistentId, const QString &path);
// The cover of the song of that persistent id (written in decimal), scaled to fit edge x edge pixels: the picture
// embedded in the file, else a "cover.jpg" or "folder.jpg" beside it (any letter case); null when there is none or
// the id was never listed. Any thread.
QImage IOSMusic_artworkImage(const QString &persistentId, int edge);
