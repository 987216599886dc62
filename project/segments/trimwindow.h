#pragma once

class Segment;

// The shown window of a segment bounded by its media (movies, music, voice): "TrimStart" and "TrimDuration" in
// media seconds, seen on the timeline divided by the segment's speed, and the trims of its edges that keep the
// window inside the media.
//
// Plain functions on the segment's map; the thread that owns the segment at the time (GUI thread for the trims).
namespace TrimWindow {

float start(const Segment *segment);
float duration(const Segment *segment);
float startOnTimeline(const Segment *segment);
float durationOnTimeline(const Segment *segment);
// Store the value x the speed.
void setStartOnTimeline(Segment *segment, float seconds);
void setDurationOnTimeline(Segment *segment, float seconds);

// A stored window whose timeline length ("RangeDuration") stretches its media length beyond the speeds (0.25 to 4,
// as "Speed" is read) comes from a damaged or hostile file: no trim or speed change makes one, since they set both.
// Its timeline length becomes the media length. Called on segments made from stored maps; true when it changed.
bool boundStretch(Segment *segment);

// Moves the left edge to the timeline time, taking the window's start along. A time before the media start is moved
// to it (the window then starts at 0) and the result is false; otherwise true.
bool trimLeft(Segment *segment, float &time);

// Moves the right edge to the timeline time; the window ends with the segment. A time past the media end is moved
// to it and the result is false; otherwise true. A media length that is not above 0 (not known yet, or the media
// failed to load) sets no limit.
bool trimRight(Segment *segment, float &time, float mediaDuration);

} // namespace TrimWindow
