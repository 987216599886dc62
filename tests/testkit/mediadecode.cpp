/*
 * Decodes media files with FFmpeg into pictures, 16-bit samples or a rotation angle. The public
 * functions begin with openBest, directly or through decodeVideo, which picks the stream and opens
 * its decoder; decodeAll then runs the packet loop and passes frames to a callback whose result
 * says whether to go on. Video callbacks get the frame with its time in seconds and convert it
 * with toImage, while the audio callback converts through a resampler made from the first frame.
 * No state outlives a call: the contexts are locals in owning pointers, so early returns release
 * them too.
 */
#include "tests/testkit/mediadecode.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace KlzTest {

namespace {

// FFmpeg's free functions here take the address of a pointer and null it; that address is of the
// by-value parameter, so the unique_ptr's own member is not touched. Only sws_freeContext takes
// the plain pointer.
struct FormatCloser { void operator()(AVFormatContext *c) const { avformat_close_input(&c); } };
struct CodecFreer { void operator()(AVCodecContext *c) const { avcodec_free_context(&c); } };
struct FrameFreer { void operator()(AVFrame *f) const { av_frame_free(&f); } };
struct PacketFreer { void operator()(AVPacket *p) const { av_packet_free(&p); } };
struct SwrFreer { void operator()(SwrContext *s) const { swr_free(&s); } };
struct SwsFreer { void operator()(SwsContext *s) const { sws_freeContext(s); } };

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;

QString ffError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Always returns false, so that a caller can report and leave in one statement. Without an error
// string the message is dropped.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Opens the file and the decoder of its best stream of the given type.
bool openBest(const QString &path, AVMediaType type, FormatPtr *format, CodecPtr *codec, int *streamIndex,
              QString *error)
{
    AVFormatContext *raw = nullptr;
    int rc = avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr);
    if (rc < 0)
        return fail(error, QStringLiteral("open %1: %2").arg(path, ffError(rc)));
    // Ownership starts only here because avformat_open_input frees the context itself when it
    // fails.
    format->reset(raw);
    rc = avformat_find_stream_info(raw, nullptr);
    if (rc < 0)
        return fail(error, QStringLiteral("stream info %1: %2").arg(path, ffError(rc)));
    const AVCodec *decoder = nullptr;
    // The two -1 leave the choice of stream to FFmpeg. The result is the stream's index or a
    // negative error, and decoder is set to match the chosen stream.
    rc = av_find_best_stream(raw, type, -1, -1, &decoder, 0);
    if (rc < 0 || !decoder)
        return fail(error, QStringLiteral("no stream of type %1 in %2").arg(int(type)).arg(path));
    *streamIndex = rc;
    codec->reset(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec->get(), raw->streams[rc]->codecpar);
    // Tells the decoder the unit of the packet timestamps, which it needs when it has to shift
    // them, as after skipping samples at the start of audio. It must be set before the decoder is
    // opened.
    codec->get()->pkt_timebase = raw->streams[rc]->time_base;
    rc = avcodec_open2(codec->get(), decoder, nullptr);
    if (rc < 0)
        return fail(error, QStringLiteral("decoder %1: %2").arg(path, ffError(rc)));
    return true;
}

// Feeds every packet of the stream (then the drain) to the decoder and hands each frame to `take`, which returns
// false to stop early.
template <typename Take>
bool decodeAll(AVFormatContext *format, AVCodecContext *codec, int streamIndex, Take take, QString *error)
{
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    bool draining = false;
    while (true) {
        if (!draining) {
            const int rc = av_read_frame(format, packet.get());
            if (rc < 0) {
                // Any negative result ends the reading. The null packet switches the decoder to
                // draining, so that it gives out the frames it held back for reordering; after
                // that only the inner loop runs, until AVERROR_EOF.
                draining = true;
                avcodec_send_packet(codec, nullptr);
            } else {
                if (packet->stream_index == streamIndex)
                    avcodec_send_packet(codec, packet.get());
                // Each packet read holds a reference, also one of another stream that was not
                // sent, so it is released on both paths.
                av_packet_unref(packet.get());
            }
        }
        // One packet can yield no frame, one or several. Emptying the decoder before the next
        // packet is sent keeps it ready to accept that packet.
        while (true) {
            const int rc = avcodec_receive_frame(codec, frame.get());
            if (rc == AVERROR_EOF)
                return true;
            if (rc == AVERROR(EAGAIN))
                break;
            if (rc < 0)
                return fail(error, QStringLiteral("decoding: %1").arg(ffError(rc)));
            const bool more = take(frame.get());
            // The frame's buffers are released right after the callback, so `take` must copy
            // whatever it keeps.
            av_frame_unref(frame.get());
            // Stopping early counts as success. A callback that stops because of a failure has to
            // record that itself, as decodeAudio does with resamplerFailed.
            if (!more)
                return true;
        }
    }
}

} // namespace

namespace {

// The frame as a picture, through the scaler kept between calls.
QImage toImage(const AVFrame *frame, std::unique_ptr<SwsContext, SwsFreer> *scaler)
{
    // sws_getCachedContext returns the given context when the parameters still match, otherwise
    // frees it and makes another. The pointer must therefore be released first, or the old context
    // would be freed twice. Source and target have the same size, so only the pixel format
    // changes.
    scaler->reset(sws_getCachedContext(scaler->release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                       frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr,
                                       nullptr));
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // BGRA is packed, so only the first plane is used. Its byte order is that of Format_RGB32 in
    // little-endian memory.
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler->get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    return image;
}

// Decodes the best video stream and hands each frame with its time to `take` until it returns false.
template <typename Take>
bool decodeVideo(const QString &path, Take take, QString *error)
{
    FormatPtr format;
    CodecPtr codec;
    int streamIndex = -1;
    if (!openBest(path, AVMEDIA_TYPE_VIDEO, &format, &codec, &streamIndex, error))
        return false;
    const AVRational timeBase = format->streams[streamIndex]->time_base;
    return decodeAll(
        format.get(), codec.get(), streamIndex,
        [&](AVFrame *frame) {
            // Timestamps count time base units: 6400 at 1/12800 gives 0.5 s. A frame without a
            // timestamp gets NaN, which callers must expect.
            const double time = frame->best_effort_timestamp == AV_NOPTS_VALUE
                                    ? NAN
                                    : frame->best_effort_timestamp * av_q2d(timeBase);
            return take(frame, time);
        },
        error);
}

} // namespace

QVector<DecodedVideoFrame> decodeVideoFrames(const QString &path, int maxFrames, QString *error)
{
    QVector<DecodedVideoFrame> frames;
    std::unique_ptr<SwsContext, SwsFreer> scaler;
    const bool ok = decodeVideo(
        path,
        [&](AVFrame *frame, double time) {
            frames.append({toImage(frame, &scaler), time});
            return maxFrames < 0 || frames.size() < maxFrames;
        },
        error);
    // A decoding error part way through discards the frames already collected, so a caller never
    // takes a partial list for a whole one.
    if (!ok)
        frames.clear();
    return frames;
}

DecodedVideoFrame decodeVideoFrameAt(const QString &path, double seconds, QString *error)
{
    DecodedVideoFrame found{QImage(), NAN};
    std::unique_ptr<SwsContext, SwsFreer> scaler;
    const bool ok = decodeVideo(
        path,
        [&](AVFrame *frame, double time) {
            // Written as a negation because comparisons with NaN are false: a frame without a time
            // is skipped, where `time < seconds` would let it through. With frames at 0.00, 0.04
            // and 0.08, asking for 0.05 finds 0.08.
            if (!(time >= seconds))
                return true;
            found = {toImage(frame, &scaler), time};
            return false;
        },
        error);
    // Success without a picture means that the stream ended before the wanted time. After a
    // failure the error already holds its own reason and is kept.
    if (ok && found.image.isNull() && error)
        *error = QStringLiteral("no frame at %1 s in %2").arg(seconds).arg(path);
    return ok ? found : DecodedVideoFrame{QImage(), NAN};
}

bool decodeAudio(const QString &path, int sampleRate, int channels, QVector<qint16> *out, QString *error)
{
    FormatPtr format;
    CodecPtr codec;
    int streamIndex = -1;
    if (!openBest(path, AVMEDIA_TYPE_AUDIO, &format, &codec, &streamIndex, error))
        return false;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    std::unique_ptr<SwrContext, SwrFreer> resampler;
    QVector<qint16> samples;
    bool resamplerFailed = false;
    const bool ok = decodeAll(
        format.get(), codec.get(), streamIndex,
        [&](AVFrame *frame) {
            // Made at the first frame, whose format, rate and layout are then known from the
            // decoder's real output.
            if (!resampler) {
                SwrContext *raw = nullptr;
                if (swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, sampleRate, &frame->ch_layout,
                                        AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0
                    || swr_init(raw) < 0) {
                    swr_free(&raw);
                    // Returning false only makes decodeAll stop with success, so this flag carries
                    // the failure out.
                    resamplerFailed = true;
                    return false;
                }
                resampler.reset(raw);
            }
            // An upper bound per channel, including samples the resampler held back earlier. The
            // vector grows by that much and is then cut to what came: with 2 channels, capacity
            // 1030 adds 2060 values, and 1024 converted leave 2048.
            const int capacity = int(swr_get_out_samples(resampler.get(), frame->nb_samples));
            const int start = samples.size();
            samples.resize(start + capacity * channels);
            uint8_t *target = reinterpret_cast<uint8_t *>(samples.data() + start);
            const int got = swr_convert(resampler.get(), &target, capacity,
                                        const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
            samples.resize(start + qMax(got, 0) * channels);
            return got >= 0;
        },
        error);
    // A stream that gave no frame has no resampler and yields an empty result.
    if (ok && resampler) {
        // What the resampler still holds.
        const int capacity = int(swr_get_out_samples(resampler.get(), 0));
        const int start = samples.size();
        samples.resize(start + capacity * channels);
        uint8_t *target = reinterpret_cast<uint8_t *>(samples.data() + start);
        // Null input flushes the resampler; without this the last samples would be lost when the
        // rate changes.
        const int got = swr_convert(resampler.get(), &target, capacity, nullptr, 0);
        samples.resize(start + qMax(got, 0) * channels);
    }
    av_channel_layout_uninit(&outLayout);
    if (resamplerFailed)
        return fail(error, QStringLiteral("%1: no resampler for the decoded format").arg(path));
    // The samples are handed over only after this check, so a failure leaves *out as it was.
    if (!ok)
        return false;
    *out = samples;
    return true;
}

int videoDisplayRotation(const QString &path)
{
    FormatPtr format;
    CodecPtr codec;
    int streamIndex = -1;
    // Errors are not reported here: a file that cannot be opened answers 0, like one without a
    // matrix.
    if (!openBest(path, AVMEDIA_TYPE_VIDEO, &format, &codec, &streamIndex, nullptr))
        return 0;
    const uint8_t *matrix = av_stream_get_side_data(format->streams[streamIndex], AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    // av_display_rotation_get answers the counter-clockwise angle.
    const double clockwise = -av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
    // Rounds to the nearest quarter turn. A counter-clockwise 90 becomes -90 here, and since %
    // keeps the sign in C++, the next line adds 360 to reach 270.
    const int degrees = int(std::lround(clockwise / 90.0)) * 90;
    return ((degrees % 360) + 360) % 360;
}

} // namespace KlzTest
