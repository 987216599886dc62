#pragma once

#include <QImage>
#include <QString>

// What a song file says of itself, read with FFmpeg: its title, artist and album tags (the container's, else its
// first sound stream's, as Ogg keeps them) and its duration, and whether it carries a cover picture. Any thread.
struct MusicTags
{
    bool readable = false; // the file opened as media with at least one sound stream
    QString title;
    QString artist;
    QString album;
    double duration = 0;
    bool hasCover = false;
};

MusicTags MusicTags_Read(const QString &path);

// The cover picture embedded in the song (an attached picture stream); null when there is none or it does not
// decode. Any thread.
QImage MusicTags_ReadCover(const QString &path);
