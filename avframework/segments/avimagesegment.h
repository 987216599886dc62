#pragma once

#include "avframework/composition/avlayersegment.h"

#include <atomic>
#include <string>

class AVImageLoader;
struct AVMutex;

// Load statuses of picture segments besides 0 (loaded) and AVSegment_StatusNotLoaded.
enum AVImageSegmentStatus {
    AVImageSegment_StatusDecodeFailed = -103, // no picture could be decoded from the file
    AVImageSegment_StatusEmpty = -104,        // the decoded picture is empty, or any other failure
};

// A still picture from a file: decoded once by the engine's image loader when the segment enters the prefetch
// window, kept in memory while it is near the current time (in preview), uploaded by the drawing thread.
//
// Threads: resume, suspend and updateAtTime run on the drawing thread with its GL context current; onLoaded runs on
// the loader's thread. The image mutex guards the bitmap hand-over and the queued flag; it is taken before the
// loader's mutex, never after it. An empty path makes the segment inert: it never loads and is never drawn.
class AVImageSegment : public AVLayerSegment
{
public:
    // `loader` is not owned and may be null (the picture then never loads); it must outlive the segment.
    AVImageSegment(int compositionWidth, int compositionHeight, double rangeStart, double rangeDuration,
                   const char *path, AVImageLoader *loader);
    // Withdraws a pending decode and waits for one in progress; GL thread when a texture still exists.
    ~AVImageSegment() override;

    const std::string &path() const { return m_path; }
    std::string mediaSource() const override { return m_path; }

    // False from queuing until the picture has arrived or the request was withdrawn.
    bool isReady() const override { return m_ready.load(std::memory_order_acquire); }
    // Enters the prefetch window: reuses a kept bitmap without decoding, or queues the file.
    void resume() override;
    // Leaves it: frees the texture, withdraws a queued decode; the bitmap is kept for a quick return in preview
    // unless `mode` is 1 (export, teardown) or the segment is disabled.
    void suspend(int mode) override;
    // Uploads a delivered bitmap, then applies the keyframes.
    void updateAtTime(double time, int passFlag, int playing) override;
    // Any thread; under the image mutex.
    void setBitmap(AVBitmap *bitmap) override;
    // Orientation reported by the decoder, in degrees.
    int rotation() const override { return m_sourceRotation.load(std::memory_order_relaxed); }

    // Loader thread: takes ownership of `bitmap` (null on failure) with its load status, then reports the status.
    void onLoaded(AVBitmap *bitmap, int rotation, int status);

private:
    const std::string m_path;
    AVImageLoader *const m_loader;
    AVMutex *m_imageMutex;
    bool m_queued = false; // image mutex
    std::atomic<bool> m_ready{true};
    std::atomic<int> m_sourceRotation{0};
};
