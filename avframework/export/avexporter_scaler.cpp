/*
 * Converts RGBA rows to the encoder's pixel format with one swscale context that is set up once
 * and used for each frame. create builds the context and hands it to the scaler, which frees it;
 * convert wraps the caller's rows in m_source for the length of one call.
 */
#include "avframework/export/avexporter_scaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>

namespace {

// The source rows belong to the caller: the frame that carries them frees nothing.
void keepRows(void *, uint8_t *)
{
}

} // namespace

std::unique_ptr<AVExportScaler> AVExportScaler::create(int width, int height, int pixelFormat, int threads)
{
    SwsContext *context = sws_alloc_context();
    // The context is filled through options because sws_getContext has no parameter for the thread
    // count. They must all be set before sws_init_context; the chain stops at the first one
    // refused, or at a null context.
    const bool set = context && av_opt_set_int(context, "srcw", width, 0) >= 0
                     && av_opt_set_int(context, "srch", height, 0) >= 0
                     && av_opt_set_int(context, "src_format", AV_PIX_FMT_RGBA, 0) >= 0
                     && av_opt_set_int(context, "dstw", width, 0) >= 0
                     && av_opt_set_int(context, "dsth", height, 0) >= 0
                     && av_opt_set_int(context, "dst_format", pixelFormat, 0) >= 0
                     && av_opt_set_int(context, "sws_flags", SWS_POINT, 0) >= 0
                     && av_opt_set_int(context, "threads", threads, 0) >= 0;
    if (!set || sws_init_context(context, nullptr, nullptr) < 0) {
        sws_freeContext(context);
        fprintf(stderr, "Could not initialize the conversion context\n");
        return nullptr;
    }
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // The source is full range (1) and the result limited range (0), both with BT.709
    // coefficients. Brightness is 0; contrast and saturation are 16.16 fixed point, so 1 << 16
    // leaves them unchanged.
    sws_setColorspaceDetails(context, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    // The scaler owns the context from here on, so the return below frees it too when the frame
    // could not be allocated.
    std::unique_ptr<AVExportScaler> scaler(new AVExportScaler(context, width, height));
    if (!scaler->m_source)
        return nullptr;
    return scaler;
}

AVExportScaler::AVExportScaler(SwsContext *context, int width, int height)
    : m_context(context), m_source(av_frame_alloc()), m_width(width), m_height(height)
{
}

AVExportScaler::~AVExportScaler()
{
    av_frame_free(&m_source);
    sws_freeContext(m_context);
}

bool AVExportScaler::convert(const uint8_t *rgba, int stride, AVFrame *frame)
{
    // The scaler takes a reference of its source frame: the rows are wrapped in a buffer that frees nothing, so
    // they are read where they lie.
    auto *rows = const_cast<uint8_t *>(rgba);
    av_frame_unref(m_source);
    // The callback cannot be left null: FFmpeg would then release the caller's rows with its own
    // allocator.
    m_source->buf[0] = av_buffer_create(rows, size_t(stride) * size_t(m_height), &keepRows, nullptr,
                                        AV_BUFFER_FLAG_READONLY);
    if (!m_source->buf[0])
        return false;
    m_source->data[0] = rows;
    m_source->linesize[0] = stride;
    m_source->width = m_width;
    m_source->height = m_height;
    m_source->format = AV_PIX_FMT_RGBA;
    const bool converted = sws_scale_frame(m_context, frame, m_source) >= 0;
    // Drops the wrapper at once, so m_source does not point at the caller's rows after the call.
    av_frame_unref(m_source);
    return converted;
}
