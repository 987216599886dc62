#include "project/model/segmenttaskguard.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

bool SegmentTaskGuard::enter()
{
    QMutexLocker lock(&m_mutex);
    if (m_cancelled.load(std::memory_order_relaxed))
        return false;
    ++m_running;
    return true;
}

void SegmentTaskGuard::leave()
{
    QMutexLocker lock(&m_mutex);
    if (--m_running == 0)
        m_idle.wakeAll();
}

bool SegmentTaskGuard::cancelAndWait(int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    m_cancelled.store(true, std::memory_order_release);
    QDeadlineTimer deadline(timeoutMs);
    while (m_running > 0) {
        if (!m_idle.wait(&m_mutex, deadline)) {
            // A zero timeout only asks; a real wait that runs out is worth a line.
            if (timeoutMs > 0)
                qWarning("A segment's loading task still runs after %d ms", timeoutMs);
            return false;
        }
    }
    return true;
}
