#pragma once

#include <qopengl.h>

#include <cstdint>
#include <vector>

struct AVTexture2D;

// The read-back of composed export frames without waiting for the GL: right after a frame is drawn its pixels are
// queued for copying into a pixel buffer object, with a fence behind them, and they are taken a few frames later,
// when the GL has long got there. Meanwhile the export thread composes the next frames, so drawing, read-back and
// encoding overlap instead of following each other.
//
// Up to `depth` frames are queued at once; the buffers, fences and the framebuffer the reads go through are made
// once and kept for the run. Frames come out in the order they were queued.
//
// Threads: the export worker, with the export's GL context current for every call; no locks. Call release (context
// current) before the context goes; the destructor only checks that it was called.
class AVExportReadBack
{
public:
    explicit AVExportReadBack(int depth);
    ~AVExportReadBack();
    AVExportReadBack(const AVExportReadBack &) = delete;
    AVExportReadBack &operator=(const AVExportReadBack &) = delete;

    // Seconds take waits for the GL to reach a queued frame before it gives up.
    static constexpr double waitLimit = 10.0;

    int depth() const { return int(m_slots.size()); }
    int queued() const { return m_count; }
    bool isFull() const { return m_count == depth(); }

    // Queues the read of the top-left width x height pixels of `texture` (an engine render target's colour
    // texture: its first row is the top of the picture). False, with nothing queued, when the queue is full, the
    // size does not fit the texture or the texture cannot be read through a framebuffer.
    bool queue(const AVTexture2D *texture, int width, int height);
    // Waits for the oldest queued frame and copies it into `destination` (rows of `stride` bytes, at least width x 4,
    // top row first) as RGBA, or as BGRA when `swapRedBlue`; frees its place. False when nothing is queued, or the GL
    // does not get there within waitLimit, or the buffer cannot be mapped (the frame is dropped then).
    bool take(uint8_t *destination, int stride, bool swapRedBlue);
    // Forgets the queued frames.
    void clear();
    // Deletes the GL objects.
    void release();

private:
    struct Slot {
        GLuint buffer = 0;
        GLsync fence = nullptr;
        int width = 0;
        int height = 0;
        int64_t bytes = 0; // the buffer's storage
    };

    std::vector<Slot> m_slots;
    int m_first = 0; // the oldest queued slot
    int m_count = 0;
    GLuint m_framebuffer = 0;
    GLuint m_attached = 0; // the texture attached to m_framebuffer
    bool m_complete = false;
    bool m_released = true;
};
