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
            qWarning("Segment destroyed while its loading task still runs (waited %d ms)", timeoutMs);
            return false;
        }
    }
    return true;
}
