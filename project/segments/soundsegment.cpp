/*
 * Connects a sound's stored trim window with the media length that the engine reports after
 * loading. The window accessors and edge trims pass through to TrimWindow, which works on the
 * segment's map. takeLoadReport fills m_mediaDuration, and trimRightToTime and durationVirtual
 * read it. Until a successful report that length is 0: the right edge then has no media limit, and
 * durationVirtual answers with the segment's own duration.
 */
#include "project/segments/soundsegment.h"

#include "project/model/segmentlistener.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/trimwindow.h"

#include <QFileInfo>

SoundSegment::SoundSegment(SegmentListener *listener)
    : Segment(listener)
    , m_tasks(SegmentTaskGuard::create())
{
}

SoundSegment::SoundSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener)
    : Segment(std::move(properties), listener)
    , m_tasks(SegmentTaskGuard::create())
{
}

SoundSegment::SoundSegment(const Segment *other, SegmentListener *listener, float start)
    : Segment(other, listener, start)
    , m_tasks(SegmentTaskGuard::create())
{
}

bool SoundSegment::stopLoadingTasks(int timeoutMs)
{
    return m_tasks->cancelAndWait(timeoutMs);
}

float SoundSegment::trimStartOnTimeline() const { return TrimWindow::startOnTimeline(this); }
void SoundSegment::setTrimStartOnTimeline(float seconds) { TrimWindow::setStartOnTimeline(this, seconds); }
float SoundSegment::trimDurationOnTimeline() const { return TrimWindow::durationOnTimeline(this); }
void SoundSegment::setTrimDurationOnTimeline(float seconds) { TrimWindow::setDurationOnTimeline(this, seconds); }
float SoundSegment::trimStart() const { return TrimWindow::start(this); }
float SoundSegment::trimDuration() const { return TrimWindow::duration(this); }

bool SoundSegment::hasAudio() const { return true; }

float SoundSegment::durationVirtual() const
{
    // The length of the whole media on the timeline, whatever the trim: 12 s of media at speed 2
    // give 6 s.
    const float media = mediaDuration();
    return media != 0 ? media / speed() : duration();
}

bool SoundSegment::trimLeftToTime(float &time)
{
    return TrimWindow::trimLeft(this, time);
}

bool SoundSegment::trimRightToTime(float &time)
{
    return TrimWindow::trimRight(this, time, mediaDuration());
}

bool SoundSegment::takeLoadReport(int status, const QString &resolvedPath)
{
    if (state() != StateLoading)
        return false;
    if (status != 0) {
        setError(QFileInfo::exists(resolvedPath) ? MediaUnreadable : MediaMissing);
        return true;
    }
    // Without a listener there is no engine to ask, so the media length and the whole derived from
    // it are both 0.
    const float media = listener() ? listener()->engineSoundDuration(this) : 0.0f;
    m_mediaDuration.store(media);
    // A sound read without a length plays all of its media, which lasts media / speed on the timeline.
    const float whole = media / speed();
    // Only a length of 0 is filled in: a stored 4 s stays 4 s even when the whole media would last
    // 6 s.
    setDuration(duration() != 0 ? duration() : whole);
    if (trimDurationOnTimeline() == 0)
        setTrimDurationOnTimeline(whole);
    return true;
}
