// Keyframe spans through the handle: the spans themselves and the values of their begin and end states.
#include "controller/quicksegment.h"

#include "controller/quicksegmentaccess.h"

// ---- 7. Keyframe spans ----

int QuickSegment::transitionCount()
{
    // The getters here hand read a lambda taking a const Segment, so they cannot call a setter on
    // it by mistake. Changes go through edit, whose lambda takes a mutable reference.
    return read([](const Segment &s) { return s.transitionCount(); });
}

// Takes a position in the sequence of spans, not an id. The id it returns is what the other span
// methods expect, so the two kinds of int must not be mixed up.
int QuickSegment::transitionIdAtIndex(int index)
{
    return read([index](const Segment &s) { return s.transitionIdAtIndex(index); });
}

// Steps on from a known id, where transitionIdAtIndex starts from a position.
int QuickSegment::nextTransitionId(int id)
{
    return read([id](const Segment &s) { return s.nextTransitionId(id); });
}

float QuickSegment::transitionStart(int id)
{
    return read([id](const Segment &s) { return s.transitionStart(id); });
}

float QuickSegment::transitionDuration(int id)
{
    return read([id](const Segment &s) { return s.transitionDuration(id); });
}

// The start is passed on as given, with no range or overlap check at this level.
void QuickSegment::setTransitionStart(int id, float start)
{
    edit([id, start](Segment &s) { s.setTransitionStart(id, start); });
}

// Start and duration are separate edits. Moving and resizing a span through these two methods
// therefore passes through a state in which only one of the values has changed.
void QuickSegment::setTransitionDuration(int id, float duration)
{
    edit([id, duration](Segment &s) { s.setTransitionDuration(id, duration); });
}

// The easing icon, hint and name methods use this number to pick their table row; values 1 to 16
// have one.
int QuickSegment::transitionEasingFunction(int id)
{
    return read([id](const Segment &s) { return s.transitionEasingFunction(id); });
}

// The value is not checked against the easing table here. A number outside 1 to 16 has no row, so
// a span reporting one would get an empty hint and name.
void QuickSegment::setTransitionEasingFunction(int id, int easing)
{
    edit([id, easing](Segment &s) { s.setTransitionEasingFunction(id, easing); });
}

// Duration comes before time. Both are floats, so swapped arguments compile without complaint.
int QuickSegment::addTransitionAfterTime(float duration, float time)
{
    // Stays 0 if the lambda is not run. The easing presentation methods treat 0 as no span and
    // fall back to linear.
    int id = 0;
    // The new id leaves the lambda through a captured reference. That reference is to a local, so
    // the lambda has to run before edit returns and must not be kept for later.
    edit([&id, duration, time](Segment &s) { id = s.addTransitionAfterTime(duration, time); });
    return id;
}

// Hands back the id of the copy, not the one passed in, so a caller that goes on to change the
// duplicate must use the returned value.
int QuickSegment::duplicateTransition(int id)
{
    // The same pattern as in addTransitionAfterTime: 0 remains the answer unless the lambda
    // assigns an id.
    int copy = 0;
    edit([&copy, id](Segment &s) { copy = s.duplicateTransition(id); });
    return copy;
}

void QuickSegment::removeTransition(int id)
{
    edit([id](Segment &s) { s.removeTransition(id); });
}

// A query only: it goes through read and adds no span. The argument order, duration then time,
// matches addTransitionAfterTime, so the same pair can be given to both.
float QuickSegment::findNextStartForTransitionAfterTime(float duration, float time)
{
    return read([duration, time](const Segment &s) { return s.findNextStartForTransitionAfterTime(duration, time); });
}

// The flag selects one of the span's two states, so resetting both takes two calls with opposite
// flags.
void QuickSegment::setTransitionAsDefault(int id, bool beginOrEnd)
{
    edit([id, beginOrEnd](Segment &s) { s.setTransitionAsDefault(id, beginOrEnd); });
}

// ---- 8. Keyframe state values ----

KLZ_SEGMENT_STATE_VALUE(QPointF, transitionTranslation, setTransitionTranslation)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionScale, setTransitionScale)
KLZ_SEGMENT_STATE_VALUE(float, transitionRotation, setTransitionRotation)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionAnchorPoint, setTransitionAnchorPoint)
KLZ_SEGMENT_STATE_VALUE(float, transitionTransparency, setTransitionTransparency)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionCropTopLeft, setTransitionCropTopLeft)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionCropBottomRight, setTransitionCropBottomRight)
KLZ_SEGMENT_STATE_VALUE(float, transitionFeatheringLeft, setTransitionFeatheringLeft)
KLZ_SEGMENT_STATE_VALUE(float, transitionFeatheringTop, setTransitionFeatheringTop)
KLZ_SEGMENT_STATE_VALUE(float, transitionFeatheringRight, setTransitionFeatheringRight)
KLZ_SEGMENT_STATE_VALUE(float, transitionFeatheringBottom, setTransitionFeatheringBottom)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionPoint0Offset, setTransitionPoint0Offset)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionPoint1Offset, setTransitionPoint1Offset)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionPoint2Offset, setTransitionPoint2Offset)
KLZ_SEGMENT_STATE_VALUE(QPointF, transitionPoint3Offset, setTransitionPoint3Offset)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorSaturation, setTransitionColorSaturation)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorBrightness, setTransitionColorBrightness)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorContrast, setTransitionColorContrast)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorWhiteBalance, setTransitionColorWhiteBalance)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorExposure, setTransitionColorExposure)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorHue, setTransitionColorHue)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorHighlights, setTransitionColorHighlights)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorShadows, setTransitionColorShadows)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorRed, setTransitionColorRed)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorGreen, setTransitionColorGreen)
KLZ_SEGMENT_STATE_VALUE(int, transitionColorBlue, setTransitionColorBlue)
KLZ_SEGMENT_STATE_VALUE(float, transitionMixVolume, setTransitionMixVolume)
KLZ_SEGMENT_STATE_VALUE(bool, transitionHorizontalFlip, setTransitionHorizontalFlip)
KLZ_SEGMENT_STATE_VALUE(bool, transitionVerticalFlip, setTransitionVerticalFlip)

float QuickSegment::transitionRotationX(int id, bool beginOrEnd)
{
    // Written out by hand because the macro above takes a getter together with a setter, while the
    // X and Y rotations have just a getter here.
    return read([id, beginOrEnd](const Segment &s) { return s.transitionRotationX(id, beginOrEnd); });
}

float QuickSegment::transitionRotationY(int id, bool beginOrEnd)
{
    return read([id, beginOrEnd](const Segment &s) { return s.transitionRotationY(id, beginOrEnd); });
}

// Takes no angle: the caller picks the span, the state and the direction, and Segment decides how
// far to turn. For a chosen angle there is setTransitionRotation.
void QuickSegment::setTransitionClockwiseRotation(int id, bool beginOrEnd)
{
    edit([id, beginOrEnd](Segment &s) { s.setTransitionClockwiseRotation(id, beginOrEnd); });
}

// The opposite direction is a method of its own, not a negative argument to the clockwise one.
void QuickSegment::setTransitionCounterclockwiseRotation(int id, bool beginOrEnd)
{
    edit([id, beginOrEnd](Segment &s) { s.setTransitionCounterclockwiseRotation(id, beginOrEnd); });
}
