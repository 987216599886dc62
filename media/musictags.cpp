/*
 * Opens a song with FFmpeg, copies what is wanted into Qt values and closes it again within the
 * same call. MusicTags_Read collects the tags, the duration and whether there is a cover;
 * MusicTags_ReadCover opens the file anew and decodes the picture. Both look for the cover with
 * coverStream, so they agree on which stream holds it.
 */
#include "media/musictags.h"

#include "avframework/media/avmedia_open.h"
#include "avframework/platform/boundedpicture.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {

// With flags 0 the key matches in any letter case. A tag of blanks alone comes back empty, which
// lets tagOf go on to the stream's tag.
QString tag(const AVDictionary *dictionary, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(dictionary, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value).trimmed() : QString();
}

// The tag of the container, or of the first sound stream where the container has none.
QString tagOf(const AVFormatContext *format, const AVStream *sound, const char *key)
{
    const QString value = tag(format->metadata, key);
    return value.isEmpty() && sound ? tag(sound->metadata, key) : value;
}

const AVStream *coverStream(const AVFormatContext *format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *stream = format->streams[i];
        if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) && stream->attached_pic.size > 0)
            return stream;
    }
    return nullptr;
}

} // namespace

MusicTags MusicTags_Read(const QString &path)
{
    MusicTags tags;
    AVFormatContext *format = nullptr;
    if (AVMedia_OpenFile(path.toUtf8().constData(), &format) != 0)
        return tags;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const AVStream *sound = nullptr;
        for (unsigned i = 0; i < format->nb_streams && !sound; ++i)
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                sound = format->streams[i];
        tags.readable = sound != nullptr;
        tags.title = tagOf(format, sound, "title");
        tags.artist = tagOf(format, sound, "artist");
        tags.album = tagOf(format, sound, "album");
        // FFmpeg gives the duration in AV_TIME_BASE units, a million to the second: 183500000
        // becomes 183.5 seconds.
        tags.duration = format->duration == AV_NOPTS_VALUE ? 0.0 : double(format->duration) / AV_TIME_BASE;
        tags.hasCover = coverStream(format) != nullptr;
    }
    AVMedia_CloseFile(&format);
    return tags;
}

QImage MusicTags_ReadCover(const QString &path)
{
    AVFormatContext *format = nullptr;
    if (AVMedia_OpenFile(path.toUtf8().constData(), &format) != 0)
        return QImage();
    QImage cover;
    // fromRawData does not copy: the bytes belong to the format context, so the decoding has to
    // come before AVMedia_CloseFile.
    if (const AVStream *stream = coverStream(format))
        cover = BoundedPicture_ReadData(QByteArray::fromRawData(reinterpret_cast<const char *>(stream->attached_pic.data),
                                                                stream->attached_pic.size),
                                        QSize(), Qt::KeepAspectRatio);
    AVMedia_CloseFile(&format);
    return cover;
}
