/*
 * Keeps the shown window of a media-bounded segment in step with its edges on the timeline. The
 * window is stored in media seconds and converted by the speed at each read and write, so the
 * trims calculate in timeline seconds throughout. They write a corrected time back through their
 * reference argument, which tells the caller where the edge stopped.
 */
#include "project/segments/trimwindow.h"

#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentmediafile.h"

#include <QtGlobal>

namespace K = SegmentKeys;

namespace TrimWindow {

float start(const Segment *segment) { return Segment::floatProperty(segment->properties(), K::TrimStart, 0); }
float duration(const Segment *segment) { return Segment::floatProperty(segment->properties(), K::TrimDuration, 0); }
float startOnTimeline(const Segment *segment) { return start(segment) / segment->speed(); }
float durationOnTimeline(const Segment *segment) { return duration(segment) / segment->speed(); }

void setStartOnTimeline(Segment *segment, float seconds)
{
    Segment::setFloatProperty(segment->properties(), K::TrimStart, seconds * segment->speed());
}

void setDurationOnTimeline(Segment *segment, float seconds)
{
    Segment::setFloatProperty(segment->properties(), K::TrimDuration, seconds * segment->speed());
}

bool boundStretch(Segment *segment)
{
    // A range not yet known (0) is no stretch: the load gives it.
    const float media = duration(segment);
    const float range = Segment::floatProperty(segment->properties(), SegmentKeys::RangeDuration, 0);
    if (!(media > 0) || range == 0)
        return false;
    // A range of 10 s over a trim of 2 s is a stretch of 5, so the range becomes 2 s; a stretch of
    // exactly 4 is kept.
    const float stretch = range / media;
    if (stretch >= 0.25f && stretch <= 4.0f)
        return false;
    qWarning("Segment's range of %g s over a trim of %g s is out of bounds; the range becomes the trim",
             double(range), double(media));
    Segment::setFloatProperty(segment->properties(), SegmentKeys::RangeDuration, media);
    return true;
}

bool trimLeft(Segment *segment, float &time)
{
    const float oldStart = startOnTimeline(segment);
    // With the segment at 10 s and its window starting at 2 s, an edge moved to 7 s gives -1 and
    // is stopped at 8 s; moved to 11 s it gives 3 s.
    const float newStart = oldStart + (time - segment->rangeStart());
    if (newStart < 0) {
        // The edge would pass the media start: stop there and show the media from its beginning.
        time = segment->rangeStart() - oldStart;
        // The qualified name runs the base trim; a virtual call would lead back here through
        // SoundSegment::trimLeftToTime.
        segment->Segment::trimLeftToTime(time);
        setDurationOnTimeline(segment, durationOnTimeline(segment) + oldStart);
        setStartOnTimeline(segment, 0);
        return false;
    }
    segment->Segment::trimLeftToTime(time);
    setDurationOnTimeline(segment, durationOnTimeline(segment) - (newStart - oldStart));
    setStartOnTimeline(segment, newStart);
    return true;
}

bool trimRight(Segment *segment, float &time, float mediaDuration)
{
    float length = time - segment->rangeStart();
    const float end = length + startOnTimeline(segment);
    const float limit = mediaDuration / segment->speed();
    const bool limited = mediaDuration > 0 && end > limit;
    if (limited) {
        // With 12 s of media at speed 2 the limit is 6 s, so a window starting at 1 s can be at
        // most 5 s long.
        length = limit - startOnTimeline(segment);
        time = length + segment->rangeStart();
    }
    segment->setDuration(length);
    setDurationOnTimeline(segment, length);
    return !limited;
}

} // namespace TrimWindow
