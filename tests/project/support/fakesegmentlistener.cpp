/*
 * Turns state, range and plot notifications into entries of one list, and serves thumbnails either
 * from the fixed engine facts or from an optional cache. The mutex guards only that list; engine,
 * thumbnailsCache and onStateChanged are read without it, so they must be set before other threads
 * report.
 */
#include "tests/project/support/fakesegmentlistener.h"

#include "project/segments/moviesegment.h"
#include "project/model/segment.h"
#include "project/segments/videothumbnailscache.h"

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
    // The lock taken in record() is already released here, so the callback may block or call
    // reports() without a deadlock, and it finds its own report in the list.
    if (onStateChanged)
        onStateChanged(segment, newState);
}

void FakeSegmentListener::segmentRangeChanged(Segment *segment)
{
    record(QStringLiteral("range"), segment, -1);
}

QPixmap *FakeSegmentListener::engineVideoThumbnail(Segment *, int index)
{
    if (index < 0 || index >= engine.videoThumbnails.size())
        return nullptr;
    // Each call allocates a new pixmap that the caller has to delete; an index out of range gives
    // null.
    return new QPixmap(QPixmap::fromImage(engine.videoThumbnails.at(index)));
}

void FakeSegmentListener::storeVideoThumbnail(Segment *segment, int index, QPixmap *picture)
{
    // The picture is deleted here unless setThumbnail() returns true, so the caller must not use
    // it afterwards. Segments that are not movies end in the delete too.
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    if (!thumbnailsCache || !movie || !thumbnailsCache->setThumbnail(movie->filePath(), picture, index))
        delete picture;
}

VideoThumbnails *FakeSegmentListener::cachedVideoThumbnails(Segment *segment)
{
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    if (!thumbnailsCache || !movie)
        return nullptr;
    return thumbnailsCache->thumbnailsFor(movie->filePath());
}

void FakeSegmentListener::segmentAudioPlotDataDidReady(Segment *segment)
{
    record(QStringLiteral("plot"), segment, -1);
}

void FakeSegmentListener::record(const QString &kind, Segment *segment, int reportedState)
{
    // The snapshot is filled before locking, so the segment's getters never run under m_mutex.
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
