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
    return matrix;
}

// Copies `planes` planes one after the other; plane n has rows[n] rows of frame->linesize[n] bytes.
bool copyPlanes(const AVFrame *frame, int planes, const int *rows, StreamFrame *out)
{
    size_t size = 0;
    for (int i = 0; i < planes; ++i) {
        if (frame->linesize[i] <= 0 || !frame->data[i])
            return false; // negative row lengths (bottom-up pictures) have no place in the packed layout
        size += size_t(frame->linesize[i]) * size_t(rows[i]);
    }
    if (size > size_t(INT32_MAX))
        return false;
    auto *data = new (std::nothrow) uint8_t[size];
    if (!data)
        return false;
    uint8_t *p = data;
    for (int i = 0; i < planes; ++i) {
        const size_t bytes = size_t(frame->linesize[i]) * size_t(rows[i]);
        std::memcpy(p, frame->data[i], bytes);
        p += bytes;
    }
    delete[] out->data;
    out->data = data;
    out->size = int32_t(size);
    return true;
}

} // namespace

bool AVVideoStream_MakeFrame(const AVFrame *frame, int codedWidth, int codedHeight, SwsContext **sws,
                             StreamFrame *out)
{
    const int h = frame->height;
    const int half = h / 2;
    out->height = h;
    out->width = frame->width;
    out->stride = frame->linesize[0];
    switch (frame->format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P: {
        const int rows[3] = {h, half, half};
        out->format = AVStreamFrameFormat_YUV420P;
        out->colorFlag = colourFlagOf8Bit(frame);
        return copyPlanes(frame, 3, rows, out);
    }
    case AV_PIX_FMT_UYVY422: {
        const int rows[1] = {h};
        out->format = AVStreamFrameFormat_UYVY422;
        out->stride = frame->linesize[0] / 2;
        out->colorFlag = AVVideoPicture_IsBT601(frame) ? AVStreamColor_BT601 : AVStreamColor_None;
        return copyPlanes(frame, 1, rows, out);
    }
    case AV_PIX_FMT_NV12: {
        const int rows[2] = {h, half};
        out->format = AVStreamFrameFormat_NV12;
        out->colorFlag = colourFlagOf8Bit(frame);
        return copyPlanes(frame, 2, rows, out);
    }
    case AV_PIX_FMT_YUV420P10LE: {
        const int rows[3] = {h, half, half};
        out->format = AVStreamFrameFormat_YUV420P10;
        out->colorFlag = colourFlagOf10Bit(frame);
        return copyPlanes(frame, 3, rows, out);
    }
    case AV_PIX_FMT_P010LE: {
        const int rows[2] = {h, half};
        out->format = AVStreamFrameFormat_P010;
        out->colorFlag = colourFlagOf10Bit(frame);
        return copyPlanes(frame, 2, rows, out);
    }
    default:
        break;
    }

    if (codedWidth < 1 || codedHeight < 1 || size_t(codedWidth) * size_t(codedHeight) * 4 > size_t(INT32_MAX))
        return false;
    const size_t size = size_t(codedWidth) * size_t(codedHeight) * 4;
    auto *data = new (std::nothrow) uint8_t[size];
    if (!data)
        return false;
    if (!AVVideoPicture_ToBGRA(frame, codedWidth, codedHeight, SWS_FAST_BILINEAR, sws, data, codedWidth * 4)) {
        delete[] data;
        return false;
    }
    delete[] out->data;
    out->data = data;
    out->size = int32_t(size);
    out->format = AVStreamFrameFormat_BGRA;
    out->stride = codedWidth;
    out->height = codedHeight;
    out->width = 0;
    out->colorFlag = AVStreamColor_None;
    return true;
}
