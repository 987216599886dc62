/*
 * Counts the bodies running inside the guard, so that a canceller can sleep until the count falls
 * to zero.
 */
#include "project/model/segmenttaskguard.h"

#include <QDebug>

#include <chrono>

bool SegmentTaskGuard::enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Relaxed is enough, because the flag is only set under this same mutex.
    if (m_cancelled.load(std::memory_order_relaxed))
        return false;
    ++m_running;
    return true;
}

void SegmentTaskGuard::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_running == 0)
        m_idle.notify_all();
}

bool SegmentTaskGuard::cancelAndWait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Set under the mutex, so no enter can raise the count once the wait has seen zero.
    m_cancelled.store(true, std::memory_order_release);
    if (m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_running == 0; }))
        return true;
    // A zero timeout only asks; a real wait that runs out is worth a line.
    if (timeoutMs > 0)
        qWarning("A segment's loading task still runs after %d ms", timeoutMs);
    return false;
}
