#pragma once

#include <cstdint>
#include <memory>

struct AVFrame;
struct SwsContext;

// The conversion of composed frames, read back as RGBA, into the video encoder's pixel format: point sampling (the
// composition is drawn at the output size, so only the format changes), BT.709 into limited range. It converts in
// slices on several threads, which give the same bytes as one pass, so that a frame's conversion takes a fraction of
// the time a frame is composed in.
//
// Threads: one caller at a time (the export's encode stage); the scaler's own slice threads live inside it.
class AVExportScaler
{
public:
    // width x height RGBA to `pixelFormat` (an AVPixelFormat) of the same size, on `threads` threads (0: one a
    // processor). Null, with a line on standard error, when FFmpeg cannot convert so.
    static std::unique_ptr<AVExportScaler> create(int width, int height, int pixelFormat, int threads = 0);
    ~AVExportScaler();
    AVExportScaler(const AVExportScaler &) = delete;
    AVExportScaler &operator=(const AVExportScaler &) = delete;

    // Converts the RGBA rows at `rgba` (`stride` bytes apart) into `frame` (allocated in the scaler's format and
    // size, writable). The rows are read where they lie, not copied first. False when the conversion fails.
    bool convert(const uint8_t *rgba, int stride, AVFrame *frame);

private:
    AVExportScaler(SwsContext *context, int width, int height);

    SwsContext *m_context;
    AVFrame *m_source;
    const int m_width;
    const int m_height;
};
