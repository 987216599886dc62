/*
 * Decodes still pictures one after another on a worker thread. Segments wait in m_queue; the
 * worker moves the front one into m_current, decodes it with the mutex released, hands over the
 * bitmap and clears m_current. One mutex guards the queue and the flags, and one condition wakes
 * both the worker and those waiting for it. Before a segment is destroyed it must be dequeued and
 * then waited for, in that order.
 */
#include "avframework/segments/avimageloader.h"

#include "avframework/core/avbitmap.h"
#include "avframework/core/avcond.h"
#include "avframework/segments/avimagebitmap.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/core/avmutex.h"
#include "avframework/composition/avsegment.h"
#include "avframework/core/avthread.h"

#include <algorithm>

AVImageLoader::AVImageLoader()
    : m_mutex(AVMutex_Create()), m_cond(AVCond_Create())
{
    m_thread = AVThread_Create(&AVImageLoader::threadMain, this);
    if (m_thread) {
        // Set before the start: the worker clears it when it ends, and setting it later could
        // leave stop waiting for ever. Without a thread it stays false and stop returns at once.
        m_running = true;
        AVThread_Start(m_thread);
    }
}

AVImageLoader::~AVImageLoader()
{
    stop(true);
    // The worker has left its loop but its thread may still be winding down: never destroy a running thread.
    if (m_thread)
        AVThread_Join(m_thread);
    AVThread_Destroy(m_thread);
    AVCond_Destroy(m_cond);
    AVMutex_Destroy(m_mutex);
}

void AVImageLoader::enqueue(AVImageSegment *segment)
{
    AVMutexLocker lock(m_mutex);
    m_queue.push_back(segment);
    AVCond_Wake(m_cond);
}

void AVImageLoader::dequeue(AVImageSegment *segment)
{
    AVMutexLocker lock(m_mutex);
    const auto it = std::find(m_queue.begin(), m_queue.end(), segment);
    if (it != m_queue.end())
        m_queue.erase(it);
}

void AVImageLoader::stop(bool wait)
{
    AVMutexLocker lock(m_mutex);
    m_stop = true;
    AVCond_Wake(m_cond);
    // The condition also signals new work and finished decodes, so the flag is tested again after
    // each wake.
    while (wait && m_running)
        AVCond_Wait(m_cond, m_mutex);
}

AVImageSegment *AVImageLoader::currentSegment() const
{
    AVMutexLocker lock(m_mutex);
    return m_current;
}

void AVImageLoader::waitUntilNotDecoding(const AVImageSegment *segment)
{
    AVMutexLocker lock(m_mutex);
    while (m_current == segment)
        AVCond_Wait(m_cond, m_mutex);
}

void AVImageLoader::threadMain(AVThread_QThread_Type *, void *user)
{
    static_cast<AVImageLoader *>(user)->run();
}

void AVImageLoader::run()
{
    AVMutex_Lock(m_mutex);
    // A stop is seen between decodes only; segments still queued then are not decoded.
    while (!m_stop) {
        if (m_queue.empty()) {
            AVCond_Wait(m_cond, m_mutex);
            continue;
        }
        // Taken off the queue and marked as being decoded in one step: a destructor that finds it no longer
        // queued finds it current, and waits.
        AVImageSegment *segment = m_queue.front();
        m_queue.pop_front();
        m_current = segment;
        const bool scaleAfterReading = m_option.load(std::memory_order_relaxed) != 0;
        AVMutex_Unlock(m_mutex);

        int rotation = 0;
        int kind = AVImageBitmap_Unreadable;
        AVBitmap *bitmap = AVImageBitmap_Create(segment->path().c_str(), &rotation, &kind, scaleAfterReading);
        const int status = bitmap ? 0
                           : kind == AVImageBitmap_Unreadable ? AVImageSegment_StatusDecodeFailed
                                                              : AVImageSegment_StatusEmpty;
        // Called for failures too, with a null bitmap. m_current is still set, so a waiting
        // destructor cannot go on before this returns.
        segment->onLoaded(bitmap, rotation, status);

        AVMutex_Lock(m_mutex);
        m_current = nullptr;
        AVCond_Wake(m_cond);
    }
    m_running = false;
    AVCond_Wake(m_cond);
    AVMutex_Unlock(m_mutex);
}
