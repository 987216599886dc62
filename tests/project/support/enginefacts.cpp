/*
 * Opens the file twice by separate routes. The first pass reads stream lengths, video size and
 * tags from the demuxer; the second runs only when thumbnails are wanted and decodes the video to
 * pick pictures from it. A file that cannot be opened gives the default facts, and a missing
 * stream leaves its own fields at their defaults.
 */
#include "tests/project/support/enginefacts.h"

#include "avframework/media/avmedia_open.h"
#include "tests/testkit/mediadecode.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {

double streamSeconds(const AVFormatContext *format, const AVStream *stream)
{
    // Stream durations count in the stream's time base: 90000 ticks of 1/30000 are 3 s. Without a
    // positive one, the container's duration stands in, counted in microseconds, so 2500000 gives
    // 2.5 s.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    return format->duration != AV_NOPTS_VALUE ? double(format->duration) / AV_TIME_BASE : 0.0;
}

QString tag(const AVFormatContext *format, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(format->metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

} // namespace

FakeSegmentListener::EngineFacts engineFactsOf(const QString &path, int thumbnailCount)
{
    FakeSegmentListener::EngineFacts facts;
    AVFormatContext *format = nullptr;
    const QByteArray encoded = path.toUtf8();
    if (AVMedia_OpenFile(encoded.constData(), &format) < 0)
        return facts;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVStream *stream = format->streams[video];
            facts.videoDuration = float(streamSeconds(format, stream));
            facts.videoSize = QSizeF(stream->codecpar->width, stream->codecpar->height);
        }
        if (audio >= 0)
            facts.soundDuration = float(streamSeconds(format, format->streams[audio]));
        facts.soundTitle = tag(format, "title");
        facts.soundArtist = tag(format, "artist");
    }
    AVMedia_CloseFile(&format);

    if (thumbnailCount > 0) {
        const QVector<KlzTest::DecodedVideoFrame> frames = KlzTest::decodeVideoFrames(path);
        // Integer division spreads the picks: 10 frames and 4 thumbnails take frames 0, 2, 5 and
        // 7. With fewer frames than thumbnails, pictures repeat: 2 frames give 0, 0, 1, 1.
        for (int i = 0; i < thumbnailCount && !frames.isEmpty(); ++i)
            facts.videoThumbnails.append(frames.at(i * frames.size() / thumbnailCount).image);
    }
    return facts;
}
