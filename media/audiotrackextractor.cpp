/*
 * Pulls the best sound track out of a media file and writes it to an M4A file.
 * AudioTrackExtractor_Extract opens both ends and then takes one of two paths: AAC packets are
 * copied with shifted timestamps, while other sound runs through decoder, sample converter and AAC
 * encoder. Both paths write the container header themselves and leave the trailer to the caller.
 * All FFmpeg objects hang on one Extraction, whose destructor releases them on every exit.
 */
#include "media/audiotrackextractor.h"

#include "avframework/export/avexporter_audiotrack.h"
#include "avframework/media/avmedia_open.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <vector>

namespace {
constexpr int kStereoBitrate = 128000;
constexpr int kMonoBitrate = 64000;

QString ffmpegError(const char *what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(text));
}

// Everything one extraction opens, closed in the right order whatever way it ends.
struct Extraction
{
    AVFormatContext *input = nullptr;
    AVFormatContext *output = nullptr;
    AVCodecContext *decoder = nullptr;
    SwrContext *converter = nullptr;
    // Allocation can fail, so both pointers are tested before the extraction starts.
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Tells the destructor whether a trailer is still owed; a trailer without a header before it
    // is not allowed.
    bool headerWritten = false;

    // A failed extraction still ends its file properly; the caller removes it.
    ~Extraction()
    {
        if (output) {
            // The trailer is written through pb, so it comes before the close. The close in turn
            // comes before the context is freed, since freeing the context does not close the
            // file.
            if (headerWritten)
                av_write_trailer(output);
            if (output->pb)
                avio_closep(&output->pb);
            avformat_free_context(output);
        }
        swr_free(&converter);
        avcodec_free_context(&decoder);
        av_frame_free(&frame);
        av_packet_free(&packet);
        AVMedia_CloseFile(&input);
    }
};

bool copyAac(Extraction &x, int sourceIndex, QString *error)
{
    AVStream *source = x.input->streams[sourceIndex];
    AVStream *target = avformat_new_stream(x.output, nullptr);
    if (!target || avcodec_parameters_copy(target->codecpar, source->codecpar) < 0) {
        *error = QStringLiteral("no output stream");
        return false;
    }
    // The tag belongs to the source's container and may be invalid in this one. Zero lets the
    // muxer choose its own.
    target->codecpar->codec_tag = 0;
    // Only a wish: writing the header may change the target's time base, which is why every copied
    // packet is rescaled below.
    target->time_base = source->time_base;
    int result = avformat_write_header(x.output, nullptr);
    if (result < 0) {
        *error = ffmpegError("header", result);
        return false;
    }
    x.headerWritten = true;
    int64_t offset = AV_NOPTS_VALUE;
    while ((result = av_read_frame(x.input, x.packet)) >= 0) {
        if (x.packet->stream_index == sourceIndex) {
            // The first packet's dts becomes the zero point. If it is 5000, packets at 5000 and
            // 6024 move to 0 and 1024. A first packet without a dts leaves all timestamps
            // unshifted.
            if (offset == AV_NOPTS_VALUE)
                offset = x.packet->dts != AV_NOPTS_VALUE ? x.packet->dts : 0;
            if (x.packet->pts != AV_NOPTS_VALUE)
                x.packet->pts -= offset;
            if (x.packet->dts != AV_NOPTS_VALUE)
                x.packet->dts -= offset;
            // With a source base of 1/90000 and a target base of 1/48000, 1920 ticks become 1024.
            av_packet_rescale_ts(x.packet, source->time_base, target->time_base);
            x.packet->stream_index = target->index;
            // The byte position refers to the source file and means nothing in the output.
            x.packet->pos = -1;
            // Takes over the packet's data and leaves the packet blank, so the unref below matters
            // for packets of other streams and does no harm after a write.
            result = av_interleaved_write_frame(x.output, x.packet);
            if (result < 0) {
                *error = ffmpegError("write", result);
                return false;
            }
        }
        av_packet_unref(x.packet);
    }
    // The loop ends on any negative code, and only end of file counts as success.
    if (result != AVERROR_EOF) {
        *error = ffmpegError("read", result);
        return false;
    }
    return true;
}

// Converts and encodes the decoder's frames until it has none left for now.
bool encodeDecoded(Extraction &x, AVExportAudioTrack &track, int channels, std::vector<int16_t> &pcm,
                   QString *error)
{
    int result;
    // One packet may yield several frames or none. EAGAIN means the decoder wants another packet,
    // and EOF that it has been drained; both are normal ends here.
    while ((result = avcodec_receive_frame(x.decoder, x.frame)) >= 0) {
        // An upper bound that includes samples the converter has buffered. A bound of 1024 in
        // stereo makes room for 2048 values; the call below returns how many samples per channel
        // were really written.
        const int room = swr_get_out_samples(x.converter, x.frame->nb_samples);
        pcm.resize(size_t(std::max(room, 0)) * size_t(channels));
        // The converter's output is interleaved 16-bit, a single plane, so one pointer is enough
        // whatever the channel count.
        auto *out = reinterpret_cast<uint8_t *>(pcm.data());
        const int converted =
            swr_convert(x.converter, &out, room, const_cast<const uint8_t **>(x.frame->extended_data),
                        x.frame->nb_samples);
        av_frame_unref(x.frame);
        if (converted < 0 || track.write(out, converted) != 0) {
            *error = QStringLiteral("encoding failed");
            return false;
        }
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) {
        *error = ffmpegError("decode", result);
        return false;
    }
    return true;
}

bool encodeToAac(Extraction &x, int sourceIndex, QString *error)
{
    AVStream *source = x.input->streams[sourceIndex];
    const AVCodec *codec = avcodec_find_decoder(source->codecpar->codec_id);
    x.decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!x.decoder || avcodec_parameters_to_context(x.decoder, source->codecpar) < 0
        || avcodec_open2(x.decoder, codec, nullptr) < 0) {
        *error = QStringLiteral("no decoder for the sound");
        return false;
    }
    // Mono, or an unknown count of 0, becomes 1 channel; 5.1 sound with its 6 channels becomes 2.
    const int channels = x.decoder->ch_layout.nb_channels < 2 ? 1 : 2;
    const int rate = x.decoder->sample_rate;
    AVExportAudioTrack track;
    if (rate < 1 || track.open(x.output, rate, channels, channels == 1 ? kMonoBitrate : kStereoBitrate) != 0) {
        *error = QStringLiteral("no AAC encoder");
        return false;
    }
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    // The rate is the same on both sides, so only the sample format and the channel layout change.
    int result = swr_alloc_set_opts2(&x.converter, &layout, AV_SAMPLE_FMT_S16, rate, &x.decoder->ch_layout,
                                     x.decoder->sample_fmt, rate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    if (result < 0 || swr_init(x.converter) < 0) {
        *error = QStringLiteral("no converter for the sound");
        return false;
    }
    // Comes after track.open, because the output's streams have to exist before the header, and
    // before the first sample is written.
    result = avformat_write_header(x.output, nullptr);
    if (result < 0) {
        *error = ffmpegError("header", result);
        return false;
    }
    x.headerWritten = true;

    std::vector<int16_t> pcm;
    while ((result = av_read_frame(x.input, x.packet)) >= 0) {
        // Remembered before the unref, which resets the packet's fields. The packet can be
        // released right after sending, as the decoder keeps its own reference to what it needs.
        const bool ours = x.packet->stream_index == sourceIndex;
        const int sent = ours ? avcodec_send_packet(x.decoder, x.packet) : 0;
        av_packet_unref(x.packet);
        // A damaged packet is skipped, as a player would.
        if (ours && sent >= 0 && !encodeDecoded(x, track, channels, pcm, error))
            return false;
    }
    if (result != AVERROR_EOF) {
        *error = ffmpegError("read", result);
        return false;
    }
    // A null packet tells the decoder that no more input comes, so the next call also collects the
    // frames it was holding back.
    avcodec_send_packet(x.decoder, nullptr);
    if (!encodeDecoded(x, track, channels, pcm, error))
        return false;
    // What the converter still holds.
    const int rest = swr_get_out_samples(x.converter, 0);
    if (rest > 0) {
        pcm.resize(size_t(rest) * size_t(channels));
        auto *out = reinterpret_cast<uint8_t *>(pcm.data());
        // Null input flushes the converter's buffer.
        const int converted = swr_convert(x.converter, &out, rest, nullptr, 0);
        if (converted > 0 && track.write(out, converted) != 0) {
            *error = QStringLiteral("encoding failed");
            return false;
        }
    }
    // Must follow the last write and come before the trailer, which the caller writes.
    if (track.finish() != 0) {
        *error = QStringLiteral("encoding failed");
        return false;
    }
    return true;
}
} // namespace

bool AudioTrackExtractor_Extract(const QString &mediaPath, const QString &outputPath, QString *error)
{
    QString reason;
    // Gives the helpers a valid string to write to even when the caller passed null.
    QString &why = error ? *error : reason;
    Extraction x;
    if (!x.packet || !x.frame) {
        why = QStringLiteral("out of memory");
        return false;
    }
    int result = AVMedia_OpenFile(mediaPath.toUtf8().constData(), &x.input);
    if (result < 0 || (result = avformat_find_stream_info(x.input, nullptr)) < 0) {
        why = ffmpegError("open", result);
        return false;
    }
    const int sourceIndex = av_find_best_stream(x.input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (sourceIndex < 0) {
        why = QStringLiteral("no sound track");
        return false;
    }
    const QByteArray output = outputPath.toUtf8();
    // "ipod" is FFmpeg's name for its M4A flavour of the MP4 muxer. It is named outright, so the
    // format does not depend on the extension of the path.
    result = avformat_alloc_output_context2(&x.output, nullptr, "ipod", output.constData());
    if (result < 0 || !x.output || (result = avio_open(&x.output->pb, output.constData(), AVIO_FLAG_WRITE)) < 0) {
        why = ffmpegError("create", result);
        return false;
    }
    const bool done = x.input->streams[sourceIndex]->codecpar->codec_id == AV_CODEC_ID_AAC
                          ? copyAac(x, sourceIndex, &why)
                          : encodeToAac(x, sourceIndex, &why);
    if (!done)
        return false;
    // Cleared first so that the destructor does not write a second trailer. Writing it here makes
    // a failure to finish or close the file visible to the caller.
    x.headerWritten = false;
    if ((result = av_write_trailer(x.output)) < 0 || (result = avio_closep(&x.output->pb)) < 0) {
        why = ffmpegError("finish", result);
        return false;
    }
    return true;
}
