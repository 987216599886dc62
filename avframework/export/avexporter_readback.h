#pragma once

#include <qopengl.h>

#include <atomic>
#include <cstdint>
#include <vector>

struct AVTexture2D;

// The read-back of composed export frames without waiting for the GL: once a frame is drawn (the exporter queues it
// while the GL draws the next one) its pixels are queued for copying into a pixel buffer object, with a fence behind
// them, and they are taken a few frames later, when the GL has long got there. Meanwhile the export thread composes the next frames, so drawing, read-back and
// encoding overlap instead of following each other.
//
// Up to `depth` frames are queued at once; the buffers, fences and the framebuffer the reads go through are made
// once and kept for the run. Frames come out in the order they were queued: copied out (take), or lent as they lie
// in their buffer (lend) to the encode stage, which reads them there and marks them read, so that no copy of the
// frame is made on the export thread at all. Up to `lendLimit` frames may be out on loan.
//
// Threads: the export worker, with the export's GL context current for every call but markRead, which any thread
// may call; no locks. Call release (context current) before the context goes; the destructor only checks that it
// was called.
class AVExportReadBack
{
public:
    AVExportReadBack(int depth, int lendLimit);
    ~AVExportReadBack();
    AVExportReadBack(const AVExportReadBack &) = delete;
    AVExportReadBack &operator=(const AVExportReadBack &) = delete;

    // Seconds take waits for the GL to reach a queued frame, and queue for a lent frame to be read, before they give
    // up.
    static constexpr double waitLimit = 10.0;

    int depth() const { return m_depth; }
    int queued() const { return m_count; }
    bool isFull() const { return m_count == m_depth; }

    // Makes the storage of every buffer for frames of width x height now (context current), rather than when the
    // first frames are queued. A frame of another size is still queued; its buffer is made anew then.
    void reserve(int width, int height);
    // Queues the read of the top-left width x height pixels of `texture` (an engine render target's colour
    // texture: its first row is the top of the picture), waiting for a lent frame to be read when every buffer is
    // out. False, with nothing queued, when the queue is full, the size does not fit the texture, the texture cannot
    // be read through a framebuffer, or no lent frame comes back within waitLimit.
    bool queue(const AVTexture2D *texture, int width, int height);
    // Waits for the oldest queued frame and copies it into `destination` (rows of `stride` bytes, at least width x 4,
    // top row first) as RGBA, or as BGRA when `swapRedBlue`; frees its place. False when nothing is queued, or the GL
    // does not get there within waitLimit, or the buffer cannot be mapped (the frame is dropped then).
    bool take(uint8_t *destination, int stride, bool swapRedBlue);
    // Waits for the oldest queued frame like take and lends it: *pixels (RGBA, rows of *stride bytes, top row first)
    // stay valid until the loan is marked read. The loan's number, or -1 (nothing lent) on the failures of take.
    int lend(const uint8_t **pixels, int *stride);
    // The borrower is done with the pixels of loan `loan`. Any thread.
    void markRead(int loan);
    // Forgets the queued frames.
    void clear();
    // Deletes the GL objects.
    void release();

private:
    enum SlotState { Free, Queued, Lent };
    struct Slot {
        GLuint buffer = 0;
        GLsync fence = nullptr;
        int width = 0;
        int height = 0;
        int64_t bytes = 0; // the buffer's storage
        SlotState state = Free;
        std::atomic<bool> read{false}; // a lent frame the borrower is done with
    };

    // Waits for the oldest queued slot's fence and takes it off the queue; -1 when it does not come.
    int waitOldest();
    // Unmaps the lent slots their borrowers are done with.
    void reclaim();
    int freeSlot();
    // Gives the slot's buffer storage for `bytes`, keeping what it has when that is the size.
    static void ensureStorage(Slot &slot, int64_t bytes);

    const int m_depth;
    std::vector<Slot> m_slots;
    std::vector<int> m_order; // ring of the queued slots, oldest at m_first
    int m_first = 0;
    int m_count = 0;
    GLuint m_framebuffer = 0;
    GLuint m_attached = 0; // the texture attached to m_framebuffer
    bool m_complete = false;
    bool m_released = true;
};
