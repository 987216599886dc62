/*
 * Fills a StreamFrame from a decoded picture. AVVideoStream_MakeFrame asks
 * AVVideoStream_PlaneFormat for a frame format code: for a plane code it packs the planes back to
 * back into one block, for the BGRA code it converts and scales the picture. VideoFrameReader
 * shares the choice of code but keeps a reference to the decoder's planes instead of copying, so
 * it checks their row lengths with AVVideoStream_PlanesFit first. Nothing is kept here between
 * calls; the scaler context and the frame memory are the caller's.
 */
#include "avframework/media/avvideostream_frame.h"

#include "avframework/media/avvideopicture.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <new>

namespace {

int colourFlagOf8Bit(const AVFrame *frame)
{
    // yuvj420p means full range by its format alone, even when color_range is unspecified.
    const bool full = frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P;
    return (full ? AVStreamColor_FullRange : AVStreamColor_None)
           + (AVVideoPicture_IsBT601(frame) ? AVStreamColor_BT601 : AVStreamColor_None);
}

int colourFlagOf10Bit(const AVFrame *frame)
{
    const int matrix = AVVideoPicture_IsBT601(frame) ? AVStreamColor_BT601 : AVStreamColor_None;
    if (frame->color_trc == AVCOL_TRC_SMPTE2084)
        return matrix + AVStreamColor_PQ;
    if (frame->color_trc == AVCOL_TRC_ARIB_STD_B67)
        return matrix + AVStreamColor_HLG;
    // Any other transfer curve, unspecified included, leaves the matrix flag alone.
    return matrix;
}

// Copies `planes` planes one after the other; plane n has rows[n] rows of frame->linesize[n] bytes.
bool copyPlanes(const AVFrame *frame, int planes, const int *rows, AVFrameMemory *memory, StreamFrame *out)
{
    // Rows are counted with their padding. A 1920×1080 yuv420p picture with rows of 1920, 960 and
    // 960 bytes takes 2073600 + 518400 + 518400 = 3110400 bytes.
    size_t size = 0;
    for (int i = 0; i < planes; ++i) {
        if (frame->linesize[i] <= 0 || !frame->data[i])
            return false; // negative row lengths (bottom-up pictures) have no place in the packed layout
        size += size_t(frame->linesize[i]) * size_t(rows[i]);
    }
    // StreamFrame holds its size as int32_t, so a larger sum must be refused before the cast
    // below.
    if (size > size_t(INT32_MAX))
        return false;
    uint8_t *data = memory ? memory->take(size) : new (std::nothrow) uint8_t[size];
    if (!data)
        return false;
    uint8_t *p = data;
    for (int i = 0; i < planes; ++i) {
        const size_t bytes = size_t(frame->linesize[i]) * size_t(rows[i]);
        std::memcpy(p, frame->data[i], bytes);
        p += bytes;
    }
    // The old array goes only once the new one is filled: after a failure above, out still owns
    // the data it had.
    delete[] out->data;
    out->data = data;
    out->size = int32_t(size);
    return true;
}

} // namespace

int AVVideoStream_PlaneFormat(const AVFrame *frame, int *colorFlag)
{
    switch (frame->format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        *colorFlag = colourFlagOf8Bit(frame);
        return AVStreamFrameFormat_YUV420P;
    case AV_PIX_FMT_UYVY422:
        *colorFlag = AVVideoPicture_IsBT601(frame) ? AVStreamColor_BT601 : AVStreamColor_None;
        return AVStreamFrameFormat_UYVY422;
    case AV_PIX_FMT_NV12:
        *colorFlag = colourFlagOf8Bit(frame);
        return AVStreamFrameFormat_NV12;
    case AV_PIX_FMT_YUV420P10LE:
        *colorFlag = colourFlagOf10Bit(frame);
        return AVStreamFrameFormat_YUV420P10;
    case AV_PIX_FMT_P010LE:
        *colorFlag = colourFlagOf10Bit(frame);
        return AVStreamFrameFormat_P010;
    default:
        *colorFlag = AVStreamColor_None;
        return AVStreamFrameFormat_BGRA;
    }
}

int AVVideoStream_PlaneCount(int format)
{
    switch (format) {
    case AVStreamFrameFormat_YUV420P:
    case AVStreamFrameFormat_YUV420P10:
        return 3;
    case AVStreamFrameFormat_NV12:
    case AVStreamFrameFormat_P010:
        return 2;
    case AVStreamFrameFormat_UYVY422:
        return 1;
    // Zero also makes the plane loop of AVVideoStream_PlanesFit check nothing, leaving the refusal
    // to its switch.
    default:
        return 0;
    }
}

bool AVVideoStream_MakeFrame(const AVFrame *frame, int codedWidth, int codedHeight, SwsContext **sws,
                             AVFrameMemory *memory, StreamFrame *out)
{
    const int h = frame->height;
    const int half = h / 2;
    out->height = h;
    out->width = frame->width;
    out->stride = frame->linesize[0];
    int colorFlag = 0;
    const int format = AVVideoStream_PlaneFormat(frame, &colorFlag);
    if (format != AVStreamFrameFormat_BGRA) {
        // Only the first AVVideoStream_PlaneCount entries are read: two for nv12, where the
        // half-height chroma plane holds both components, and one for uyvy422.
        const int rows[3] = {h, half, half};
        out->format = format;
        out->colorFlag = colorFlag;
        // Packed 4:2:2 counts its row in pixels of two bytes.
        if (format == AVStreamFrameFormat_UYVY422)
            out->stride = frame->linesize[0] / 2;
        return copyPlanes(frame, AVVideoStream_PlaneCount(format), rows, memory, out);
    }

    // The casts come before the multiplication so that it runs in size_t. 32768 × 16384 × 4 is
    // 2147483648, one more than INT32_MAX, and is refused.
    if (codedWidth < 1 || codedHeight < 1 || size_t(codedWidth) * size_t(codedHeight) * 4 > size_t(INT32_MAX))
        return false;
    const size_t size = size_t(codedWidth) * size_t(codedHeight) * 4;
    uint8_t *data = memory ? memory->take(size) : new (std::nothrow) uint8_t[size];
    if (!data)
        return false;
    if (!AVVideoPicture_ToBGRA(frame, codedWidth, codedHeight, SWS_FAST_BILINEAR, sws, data, codedWidth * 4)) {
        // The block must return the way it came: to the frame memory with the size it was taken
        // with, or to delete[].
        if (memory)
            memory->giveBack(data, size);
        else
            delete[] data;
        return false;
    }
    delete[] out->data;
    out->data = data;
    out->size = int32_t(size);
    out->format = AVStreamFrameFormat_BGRA;
    // Counted in pixels, not bytes: 1920 for rows of 7680 bytes.
    out->stride = codedWidth;
    out->height = codedHeight;
    out->width = 0;
    out->colorFlag = AVStreamColor_None;
    return true;
}

bool AVVideoStream_PlanesFit(const AVFrame *frame, int format)
{
    const int *rows = frame->linesize;
    for (int i = 0; i < AVVideoStream_PlaneCount(format); ++i) {
        if (!frame->data[i] || rows[i] <= 0)
            return false;
    }
    switch (format) {
    case AVStreamFrameFormat_YUV420P:
        // With luma rows of 1920 bytes, chroma rows of 960 pass and rows of 896 do not.
        return rows[1] >= rows[0] / 2 && rows[2] >= rows[0] / 2;
    case AVStreamFrameFormat_UYVY422:
        return rows[0] % 4 == 0;
    case AVStreamFrameFormat_NV12:
        return rows[1] >= rows[0] && rows[1] % 2 == 0;
    case AVStreamFrameFormat_P010:
        // Samples take two bytes, so a chroma pair takes four. A first row of 3842 bytes holds
        // 1921 samples, an odd number, and fails.
        return rows[0] % 4 == 0 && rows[1] >= rows[0] && rows[1] % 4 == 0;
    case AVStreamFrameFormat_YUV420P10:
        return rows[0] % 4 == 0 && rows[1] >= rows[0] / 2 && rows[2] >= rows[0] / 2 && rows[1] % 2 == 0
               && rows[2] % 2 == 0;
    default:
        return false;
    }
}
