#pragma once

#include <QRunnable>

#include <atomic>
#include <memory>

class DrawingSegment;
class ImageSegment;
class MovieSegment;
class MusicSegment;
class SegmentTaskGuard;
class TextSegment;
class VoiceSegment;

// The jobs in which segments do the slow part of their preparation off the GUI thread, on AssetLoadingThreadPool.
// Each works for one segment (not owned) and runs its body only while the segment's guard lets it in, so a segment
// deleted while its task waits or runs is never touched afterwards (SegmentTaskGuard).
//
// Threads: made on the GUI thread (constructors and load reports), run on a pool thread, deleted by the pool after
// the run. Queue them with SegmentLoadingTask::queue; the pool owns them from then on.
class SegmentLoadingTask : public QRunnable
{
public:
    // Hands the task to the pool with priority 0.
    static void queue(SegmentLoadingTask *task);

    void run() final;

protected:
    explicit SegmentLoadingTask(std::shared_ptr<SegmentTaskGuard> guard);
    virtual void work() = 0;

private:
    std::shared_ptr<SegmentTaskGuard> m_guard;
    // Set as the task goes to the pool and read first when it runs: the hand-over through the pool's queue in a
    // form that thread checkers see (Qt's own locks are built without their instrumentation).
    std::atomic<bool> m_queued{false};
};

// ImageSegment::loadImage: state 1, the picture at thumbnail size, the load error, state 4.
class ImageLoadingTask final : public SegmentLoadingTask
{
public:
    ImageLoadingTask(ImageSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    ImageSegment *m_segment;
};

// The same loading for a drawing made on the canvas.
class DrawingLoadingTask final : public SegmentLoadingTask
{
public:
    DrawingLoadingTask(DrawingSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    DrawingSegment *m_segment;
};

// State 1: the listener hands the clip to the engine.
class MovieLoadingTask final : public SegmentLoadingTask
{
public:
    MovieLoadingTask(MovieSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    MovieSegment *m_segment;
};

// MovieSegment::fetchThumbnails: media lengths, video size, engine thumbnails into the cache, state 4.
class MovieFetchingThumbnailsTask final : public SegmentLoadingTask
{
public:
    MovieFetchingThumbnailsTask(MovieSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    MovieSegment *m_segment;
};

// State 1.
class MusicLoadingTask final : public SegmentLoadingTask
{
public:
    MusicLoadingTask(MusicSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    MusicSegment *m_segment;
};

// MusicSegment::generatePlotData: the waveform, made once.
class PlotDataGeneratingTask final : public SegmentLoadingTask
{
public:
    PlotDataGeneratingTask(MusicSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    MusicSegment *m_segment;
};

// State 1, then at once state 4: a title has nothing to load.
class TextLoadingTask final : public SegmentLoadingTask
{
public:
    TextLoadingTask(TextSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    TextSegment *m_segment;
};

// State 1.
class VoiceLoadingTask final : public SegmentLoadingTask
{
public:
    VoiceLoadingTask(VoiceSegment *segment, std::shared_ptr<SegmentTaskGuard> guard);

private:
    void work() override;
    VoiceSegment *m_segment;
};
