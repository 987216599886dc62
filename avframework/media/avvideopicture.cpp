/*
 * Turns decoded FFmpeg frames into upright BGRA memory and finds the frame that belongs to a given
 * time. AVVideoPicture_DecodeAt seeks, flushes and decodes until it has a picture.
 * AVVideoPicture_UprightBGRA then takes that picture through the hardware copy, the scaling with
 * its colour matrix and premultiplying, and finally the turn. No state is kept between calls:
 * scaler, frames and decoder belong to the caller or live for one call. The rotation, matrix and
 * jump factor functions are pure decisions that the video stream also uses by itself.
 */
#include "avframework/media/avvideopicture.h"

#include "avframework/core/avtime.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/hwcontext.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A decoder that keeps answering "try again" to the same packet is broken; give up after this many.
constexpr int kMaxTryAgain = 128;

} // namespace

int AVVideoPicture_DisplayRotation(const AVStream *stream)
{
    if (!stream)
        return 0;
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    // A matrix settles the answer even when it yields 0; the tag below is read only when there is
    // none.
    if (matrix) {
        // av_display_rotation_get answers the counter-clockwise angle; the engine turns clockwise.
        const double angle = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
        // FFmpeg answers NaN for a matrix with a zero-length column, which has no angle to round.
        if (std::isnan(angle))
            return 0;
        // The added 360 lifts negative remainders into 0 to 359: an angle of 90 gives -90 and then
        // 270, an angle of -90 gives 90.
        const int clockwise = ((int(std::lround(-angle)) % 360) + 360) % 360;
        return (clockwise % 90 == 0) ? clockwise : 0;
    }
    const AVDictionaryEntry *tag = av_dict_get(stream->metadata, "rotate", nullptr, 0);
    if (tag && tag->value) {
        if (std::strcmp(tag->value, "90") == 0)
            return 90;
        if (std::strcmp(tag->value, "180") == 0)
            return 180;
        if (std::strcmp(tag->value, "270") == 0)
            return 270;
    }
    return 0;
}

int AVVideoPicture_JumpFactor(double frameRate, double speed, int outputFrameRate, int discardFactor)
{
    // The half frame lifts nominal 60 fps sources over the limit below. At speed 1, 59.94 becomes
    // 60.44, so an output of 30 gives int(2.01) = 2 and an output of 60 gives 1; a 120 fps source
    // at 30 gives 4.
    const double perSecond = (frameRate + 0.5) / speed;
    int jump = 1;
    if (perSecond > 60)
        jump = std::max(1, int(perSecond / outputFrameRate));
    else if (perSecond > 45)
        jump = outputFrameRate <= 30 ? 2 : 1;
    return jump * discardFactor;
}

bool AVVideoPicture_IsBT601(const AVFrame *frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
        return true;
    case AVCOL_SPC_UNSPECIFIED:
        // The height is that of the stored picture, before any rotation or scaling: an untagged
        // 1280 × 720 frame is not BT.601, a 720 × 576 one is.
        return frame->height < 720;
    default:
        return false;
    }
}

bool AVVideoPicture_ToBGRA(const AVFrame *frame, int width, int height, int flags, SwsContext **context,
                           uint8_t *pixels, int stride)
{
    if (!frame || width < 1 || height < 1 || frame->width < 1 || frame->height < 1)
        return false;
    // The cached call frees the old scaler when the geometry, format or flags differ, so its
    // result must replace *context even when it is null; the caller then never holds a freed
    // pointer.
    const AVPixelFormat source = AVPixelFormat(frame->format);
    *context = sws_getCachedContext(*context, frame->width, frame->height, source, width, height,
                                    AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
    if (!*context)
        return false;
    // BT.709 pictures (every HD camera's, and the engine's own exports; untagged ones of 720 rows and more) convert
    // with their own matrix, as the GL programs draw them; anything else keeps swscale's default. Set on every
    // call: the cached context may have served a picture of the other kind.
    int *inverse = nullptr, *table = nullptr;
    int sourceRange = 0, destinationRange = 0, brightness = 0, contrast = 0, saturation = 0;
    if (sws_getColorspaceDetails(*context, &inverse, &sourceRange, &table, &destinationRange, &brightness, &contrast,
                                 &saturation) >= 0) {
        const bool bt709 = frame->colorspace == AVCOL_SPC_BT709
                           || (frame->colorspace == AVCOL_SPC_UNSPECIFIED && !AVVideoPicture_IsBT601(frame));
        const int matrix = bt709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
        // The call sets all values together, so those that should stay are passed back as they
        // were read. Only the source matrix changes.
        sws_setColorspaceDetails(*context, sws_getCoefficients(matrix), sourceRange, table, destinationRange,
                                 brightness, contrast, saturation);
    }
    uint8_t *planes[4] = {pixels, nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    if (sws_scale(*context, frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0)
        return false;

    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(source);
    if (descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA)) {
        // swscale keeps straight alpha; the engine blends premultiplied pictures.
        for (int y = 0; y < height; ++y) {
            uint8_t *p = pixels + size_t(y) * size_t(stride);
            for (int x = 0; x < width; ++x, p += 4) {
                const unsigned a = p[3];
                if (a == 255)
                    continue;
                // Adding 127 rounds to the nearest value instead of down: colour 200 at alpha 128
                // gives 25727 / 255 = 100. Alpha itself in p[3] stays as it is.
                p[0] = uint8_t((p[0] * a + 127) / 255);
                p[1] = uint8_t((p[1] * a + 127) / 255);
                p[2] = uint8_t((p[2] * a + 127) / 255);
            }
        }
    }
    return true;
}

uint8_t *AVVideoPicture_Rotate(const uint8_t *pixels, int width, int height, int degrees, int *outWidth,
                               int *outHeight)
{
    const bool quarter = degrees == 90 || degrees == 270;
    const int w = quarter ? height : width;
    const int h = quarter ? width : height;
    *outWidth = w;
    *outHeight = h;
    const size_t count = size_t(width) * size_t(height);
    auto *out = new uint8_t[count * 4];
    // Pixels move as whole 32-bit units, so the order of the four bytes within each is kept.
    const auto *src = reinterpret_cast<const uint32_t *>(pixels);
    auto *dst = reinterpret_cast<uint32_t *>(out);
    // Check with a 3 × 2 picture, which turns into 2 × 3: the first output pixel comes from index
    // 3 (bottom left) for 90 degrees, and from index 2 (top right) for 270.
    switch (degrees) {
    case 90:
        // Output (x', y') shows source (x = y', y = height - 1 - x').
        for (int y2 = 0; y2 < h; ++y2)
            for (int x2 = 0; x2 < w; ++x2)
                dst[size_t(y2) * w + x2] = src[size_t(height - 1 - x2) * width + y2];
        break;
    case 180:
        for (size_t i = 0; i < count; ++i)
            dst[i] = src[count - 1 - i];
        break;
    case 270:
        // Output (x', y') shows source (x = width - 1 - y', y = x').
        for (int y2 = 0; y2 < h; ++y2)
            for (int x2 = 0; x2 < w; ++x2)
                dst[size_t(y2) * w + x2] = src[size_t(x2) * width + (width - 1 - y2)];
        break;
    // Any angle other than 90, 180 and 270 gives an unturned copy, so the caller gets a new array
    // to delete in every case.
    default:
        std::memcpy(out, pixels, count * 4);
        break;
    }
    return out;
}

const AVFrame *AVVideoPicture_SoftwareFrame(const AVFrame *frame, AVFrame *software)
{
    // A frame already in system memory is passed through without a copy; the result then lives
    // only as long as `frame`, and `software` is untouched.
    if (!frame->hw_frames_ctx)
        return frame;
    // The transfer allocates fresh buffers only for an empty frame; old contents would be taken as
    // the destination.
    av_frame_unref(software);
    if (av_hwframe_transfer_data(software, frame, 0) < 0)
        return nullptr;
    // The transfer brings over the pixels. The colour space tag that AVVideoPicture_ToBGRA picks
    // its matrix by comes with the properties.
    av_frame_copy_props(software, frame);
    return software;
}

uint8_t *AVVideoPicture_UprightBGRA(const AVFrame *frame, int width, int height, int rotation, int *outWidth,
                                    int *outHeight)
{
    if (width < 1 || height < 1)
        return nullptr;
    AVFrame *software = av_frame_alloc();
    const AVFrame *picture = software ? AVVideoPicture_SoftwareFrame(frame, software) : nullptr;
    const size_t bytes = size_t(width) * size_t(height) * 4;
    auto *pixels = new uint8_t[bytes];
    // The conversion result is not checked below, so the array must be defined beforehand: a
    // picture that fails stays zero in all four bytes, alpha included.
    std::memset(pixels, 0, bytes);
    // A failed transfer out of a hardware surface is not fatal: the picture stays black.
    SwsContext *scaler = nullptr;
    if (picture)
        AVVideoPicture_ToBGRA(picture, width, height, SWS_BILINEAR, &scaler, pixels, width * 4);
    sws_freeContext(scaler);
    // Only now, since `picture` may point to this frame.
    av_frame_free(&software);
    *outWidth = width;
    *outHeight = height;
    if (rotation == 0)
        return pixels;
    // Overwrites the size set above, exchanging the sides for 90 and 270.
    uint8_t *turned = AVVideoPicture_Rotate(pixels, width, height, rotation, outWidth, outHeight);
    delete[] pixels;
    return turned;
}

int AVVideoPicture_DecodeAt(AVFormatContext *format, int streamIndex, AVCodecContext *decoder,
                            int64_t startTimestamp, double time, bool accurate, AVFrame *picture,
                            double *pictureTime)
{
    const AVRational timeBase = format->streams[streamIndex]->time_base;
    // Seconds become ticks on the stream's own timeline: 2.5 s with a time base of 1/1000 and a
    // start of 100 gives 2600.
    const int64_t target = startTimestamp + int64_t(time / av_q2d(timeBase));
    // The first try allows no position after the target, so decoding can run forward to it. The
    // second accepts a later one, for files with no seek point before the target.
    if (avformat_seek_file(format, streamIndex, INT64_MIN, target, target, 0) < 0 &&
        avformat_seek_file(format, streamIndex, INT64_MIN, target, INT64_MAX, 0) < 0)
        return AVVideoPictureDecode_SeekFailed;
    // Drops the frames and references of the old position, and ends a drain that an earlier call
    // left behind; a drained decoder takes no packets until it is flushed.
    avcodec_flush_buffers(decoder);

    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    if (!packet || !frame) {
        av_packet_free(&packet);
        av_frame_free(&frame);
        return AVVideoPictureDecode_Failed;
    }
    av_frame_unref(picture);
    bool haveCandidate = false;
    bool found = false;
    bool failed = false;
    bool draining = false;
    while (!found && !failed) {
        if (!draining) {
            // Any read error counts as the end of the file, so what was decoded up to there can
            // still be the answer.
            if (av_read_frame(format, packet) < 0) {
                draining = true; // the decoder still holds the last pictures of the file
            } else if (packet->stream_index != streamIndex) {
                av_packet_unref(packet);
                continue;
            }
        }
        for (int tries = 0;;) {
            // A null packet starts the drain, which makes the decoder hand out the frames it holds
            // back for reordering.
            const int sent = avcodec_send_packet(decoder, draining ? nullptr : packet);
            for (;;) {
                const int received = avcodec_receive_frame(decoder, frame);
                if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                    break;
                if (received < 0) {
                    failed = true;
                    break;
                }
                const int64_t stamp = frame->best_effort_timestamp;
                // A frame without a timestamp gets NaN, which cannot be compared with the time; it
                // is accepted below as it comes.
                const double frameTime = stamp == AV_NOPTS_VALUE
                                             ? std::numeric_limits<double>::quiet_NaN()
                                             : std::max(0.0, (stamp - startTimestamp) * av_q2d(timeBase));
                // With frames at 1, 2 and 3 s and a time of 2.5, frames 1 and 2 become the
                // candidate in turn; frame 3 lies after the time and ends the search with frame 2
                // in `picture`.
                const bool after = !std::isnan(frameTime) && !AVTime_IsFrameDue(frameTime, time);
                if (accurate && after && haveCandidate) {
                    // The frame before this one is the last that starts at or before the time: it is due there.
                    found = true;
                    break;
                }
                // av_frame_move_ref overwrites its destination without releasing it, so the
                // previous candidate must go first.
                av_frame_unref(picture);
                av_frame_move_ref(picture, frame);
                haveCandidate = true;
                *pictureTime = frameTime;
                // An `after` frame gets here only when no candidate came before it: the time lies
                // before the first frame decoded.
                if (!accurate || after || std::isnan(frameTime)) {
                    found = true;
                    break;
                }
            }
            // Only a packet the decoder refused for want of room goes again, once its frames are out.
            if (found || failed || sent != AVERROR(EAGAIN))
                break;
            // The count starts anew for each packet.
            if (++tries >= kMaxTryAgain) {
                failed = true;
                break;
            }
        }
        av_packet_unref(packet);
        // One drain pass has received every remaining frame, so the last candidate stands.
        if (draining)
            break;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    if (failed) {
        // A candidate taken before the failure is dropped, so `picture` is empty on this result.
        av_frame_unref(picture);
        return AVVideoPictureDecode_Failed;
    }
    // A candidate without `found` means that the file ended at or before the time; its last frame
    // is the answer.
    return (found || haveCandidate) ? AVVideoPictureDecode_Found : AVVideoPictureDecode_NoFrame;
}
