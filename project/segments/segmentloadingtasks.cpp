/*
 * Runs segment preparation on pool threads, with one shared frame around differing bodies. The
 * base class marks a task as queued, hands it to the pool and, once running, calls work only
 * between entering and leaving the guard. The derived tasks add a plain segment pointer and touch
 * it only inside work, where the guard has let them in.
 */
#include "project/segments/segmentloadingtasks.h"

#include "project/model/assetloadingthreadpool.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/textsegment.h"
#include "project/segments/voicesegment.h"

void SegmentLoadingTask::queue(SegmentLoadingTask *task)
{
    // Stored before the start, since a pool thread may run the task at once. After the start the
    // task may already be deleted, so nothing may touch it here.
    task->m_queued.store(true, std::memory_order_release);
    AssetLoadingThreadPool::instance()->start(task, 0);
}

SegmentLoadingTask::SegmentLoadingTask(std::shared_ptr<SegmentTaskGuard> guard)
    : m_guard(std::move(guard))
{
    // The pool deletes the task after the run, so tasks must be created with new.
    setAutoDelete(true);
}

void SegmentLoadingTask::run()
{
    // A refused entry returns without leave, which belongs only to a successful enter. The shared
    // pointer keeps the guard alive even when the segment is gone.
    if (!m_queued.load(std::memory_order_acquire) || !m_guard->enter())
        return;
    work();
    m_guard->leave();
}

ImageLoadingTask::ImageLoadingTask(ImageSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void ImageLoadingTask::work() { m_segment->loadImage(); }

DrawingLoadingTask::DrawingLoadingTask(DrawingSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void DrawingLoadingTask::work() { m_segment->loadImage(); }

MovieLoadingTask::MovieLoadingTask(MovieSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
// Ends in the loading state; unlike TextLoadingTask, it does not set the loaded state itself.
void MovieLoadingTask::work() { m_segment->setState(Segment::StateLoading); }

MovieFetchingThumbnailsTask::MovieFetchingThumbnailsTask(MovieSegment *segment,
                                                         std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void MovieFetchingThumbnailsTask::work() { m_segment->fetchThumbnails(); }

MusicLoadingTask::MusicLoadingTask(MusicSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void MusicLoadingTask::work() { m_segment->setState(Segment::StateLoading); }

PlotDataGeneratingTask::PlotDataGeneratingTask(MusicSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void PlotDataGeneratingTask::work() { m_segment->generatePlotData(); }

TextLoadingTask::TextLoadingTask(TextSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
// Passes through the loading state rather than skipping it, so both changes are made in the same
// order as for other kinds.
void TextLoadingTask::work()
{
    m_segment->setState(Segment::StateLoading);
    m_segment->setState(Segment::StateLoaded);
}

VoiceLoadingTask::VoiceLoadingTask(VoiceSegment *segment, std::shared_ptr<SegmentTaskGuard> guard)
    : SegmentLoadingTask(std::move(guard)), m_segment(segment) {}
void VoiceLoadingTask::work() { m_segment->setState(Segment::StateLoading); }
