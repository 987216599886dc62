#pragma once

#include "project/model/segment.h"

#include <atomic>
#include <memory>

class SegmentTaskGuard;

// The base of the audible timeline items without a picture (music and voice). They share the movie's trim window
// ("TrimStart", "TrimDuration" in media seconds), learn the media length from the engine's load report (taken once
// per loading, in state 1), and are bounded by it when trimmed.
//
// Threads: constructed on the GUI thread, where load reports, trims and painting run; their tasks run on the asset
// loading pool. The media length is read by the waveform task and so is kept atomic; readers of the map on other
// threads hold its lock (Segment::propertiesMutex). Each concrete kind's destructor waits for its running task
// (SegmentTaskGuard).
class SoundSegment : public Segment
{
public:
    // The trim window on the timeline ("TrimStart" / "TrimDuration" divided by the speed; stored x the speed).
    virtual float trimStartOnTimeline() const;
    virtual void setTrimStartOnTimeline(float seconds);
    virtual float trimDurationOnTimeline() const;
    virtual void setTrimDurationOnTimeline(float seconds);

    float trimStart() const;
    float trimDuration() const;
    // Seconds of the media as the engine reported it; 0 until then. Any thread.
    float mediaDuration() const { return m_mediaDuration.load(); }

    bool hasAudio() const override;
    float durationVirtual() const override;
    bool trimLeftToTime(float &time) override;
    bool trimRightToTime(float &time) override;
    bool stopLoadingTasks(int timeoutMs) override;

protected:
    explicit SoundSegment(SegmentListener *listener);
    SoundSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener);
    SoundSegment(const Segment *other, SegmentListener *listener, float start);

    // The shared part of a load report. False when the report is not taken (the segment is not in state 1).
    // Otherwise a failure sets the load error (1 when the file exists, else 2) and a success takes over the media
    // length, keeping a stored length and trim window.
    bool takeLoadReport(int status, const QString &resolvedPath);

    const std::shared_ptr<SegmentTaskGuard> &taskGuard() const { return m_tasks; }

private:
    std::shared_ptr<SegmentTaskGuard> m_tasks;
    std::atomic<float> m_mediaDuration{0};
};
