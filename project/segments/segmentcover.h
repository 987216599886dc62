#pragma once

#include <functional>

class QPainter;
class QRect;
class Segment;

// Pieces that the kinds' timeline covers share. GUI thread (they paint); the painter is the caller's.
namespace SegmentCover {

// Paints the listener's label for the segment's load error ("file not found" for error 2, "load error" for any
// other) and returns true; returns false, painting nothing, while there is no error. A segment without a
// listener paints nothing but still answers true for an error, so its cover stays empty.
bool drawLoadErrorIfAny(const Segment *segment, QPainter *painter, const QRect &rect);

// Runs draw twice: first in the listener's dark label colour with the painter moved up and left by its shadow
// offset, then in its light colour unmoved, so labels read on light and dark covers alike.
void drawTwoToneLabel(const Segment *segment, QPainter *painter, const std::function<void()> &draw);

} // namespace SegmentCover
