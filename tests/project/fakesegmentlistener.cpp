/*
 * Turns a segment's callbacks into a list that a test can read back. State, range and plot reports
 * all pass through record(), which appends under the mutex; readers get copies made under the same
 * mutex, so other threads may go on reporting meanwhile.
 */
#include "tests/project/fakesegmentlistener.h"

#include "project/segment.h"

#include <QMutexLocker>
#include <QPixmap>
#include <QStringList>

QVector<FakeSegmentListener::Report> FakeSegmentListener::reports() const
{
    QMutexLocker lock(&m_mutex);
    return m_reports;
}

QStringList FakeSegmentListener::kinds() const
{
    QMutexLocker lock(&m_mutex);
    QStringList kinds;
    for (const Report &report : m_reports)
        kinds << report.kind;
    return kinds;
}

void FakeSegmentListener::clear()
{
    QMutexLocker lock(&m_mutex);
    m_reports.clear();
}

void FakeSegmentListener::segmentStateChanged(Segment *segment, int newState)
{
    record(QStringLiteral("state"), segment, newState);
}

void FakeSegmentListener::segmentRangeChanged(Segment *segment)
{
    record(QStringLiteral("range"), segment, -1);
}

// The listener takes over the picture and has no use for it, so it is deleted and nothing is
// recorded.
void FakeSegmentListener::storeVideoThumbnail(Segment *, int, QPixmap *picture)
{
    delete picture;
}

void FakeSegmentListener::segmentAudioPlotDataDidReady(Segment *segment)
{
    record(QStringLiteral("plot"), segment, -1);
}

void FakeSegmentListener::record(const QString &kind, Segment *segment, int reportedState)
{
    // The segment is read before the mutex is taken, so no call into it runs with the lock held.
    const Report report{kind,
                        segment,
                        reportedState,
                        segment->state(),
                        segment->rangeStart(),
                        segment->duration(),
                        QThread::currentThread()};
    QMutexLocker lock(&m_mutex);
    m_reports.append(report);
}
