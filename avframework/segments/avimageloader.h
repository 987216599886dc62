#pragma once

#include <atomic>
#include <cstdint>
#include <deque>

class AVImageSegment;
class AVThread_QThread_Type;
struct AVCond;
struct AVMutex;

// The engine's one picture decoder: still-picture segments queue themselves when they enter the prefetch window and
// the worker thread decodes them in request order, off the drawing thread, handing each its bitmap
// (AVImageSegment::onLoaded).
//
// Threads: enqueue and dequeue run on the drawing thread (through the segments' resume and suspend) and take the
// loader's mutex, always after the segment's own image mutex; the worker takes the loader's mutex only to take from
// the queue and to mark the end of a decode, and never holds it while it hands a bitmap over, so the two mutexes
// cannot deadlock. Teardown: the owner stops the loader (waiting) before the composition is destroyed, and destroys
// it only after every image segment that refers to it is gone.
class AVImageLoader
{
public:
    // Creates the queue and starts the worker.
    AVImageLoader();
    // Stops the worker (waiting for it) when the owner has not.
    virtual ~AVImageLoader();
    AVImageLoader(const AVImageLoader &) = delete;
    AVImageLoader &operator=(const AVImageLoader &) = delete;

    void enqueue(AVImageSegment *segment);
    // Removes the segment's first occurrence from the queue; nothing when it is not queued.
    void dequeue(AVImageSegment *segment);
    // Asks the worker to stop after its current decode; with `wait`, returns once it has stopped.
    void stop(bool wait);
    // Decoder option: 1 while an export runs (pictures are decoded whole and scaled smoothly), else 0.
    void setOption(uint8_t option) { m_option.store(option, std::memory_order_relaxed); }
    // The segment being decoded now, or null.
    AVImageSegment *currentSegment() const;
    // Returns once the worker is not decoding `segment` (at once when it is not). A segment's destructor calls it
    // after dequeuing itself, so that no bitmap is ever delivered into a destroyed segment.
    void waitUntilNotDecoding(const AVImageSegment *segment);

private:
    static void threadMain(AVThread_QThread_Type *thread, void *user);
    void run();

    AVMutex *m_mutex;
    AVCond *m_cond; // wakes the worker for work or a stop, and the waiters when a decode ends
    std::deque<AVImageSegment *> m_queue;  // guarded by m_mutex
    AVImageSegment *m_current = nullptr;   // guarded by m_mutex
    bool m_stop = false;                   // guarded by m_mutex
    bool m_running = false;                // guarded by m_mutex
    std::atomic<uint8_t> m_option{0};
    AVThread_QThread_Type *m_thread = nullptr;
};
