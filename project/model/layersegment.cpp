/*
 * Expresses the rotation and flip commands of visual segments as angles in radians, and gathers a
 * segment's stored values into a LayerProperties for a given destination size. The commands read
 * and write through accessors inherited from Segment and hold no state here. Segment-level values
 * and the begin or end state of a transition have parallel methods, and both kinds of placement
 * are built by one shared helper.
 */
#include "project/model/layersegment.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Whole degrees after a quarter turn of a rotation in radians: rounding to the degree comes first, halves upward
// (-2.5 gives -2), then the turn, then the remainder by 360 with the sign of the dividend.
double quarterTurnRadians(double radians, double step)
{
    // Rounding to a degree stops error from building up over repeated turns: a stored 1.5707964
    // reads as exactly 90 before the step is added.
    const double degrees = std::floor(radians * 180.0 / kPi + 0.5);
    // The result may be negative: 270 + 90 gives 0, 300 + 90 gives 30, and 0 - 90 stays -90 rather
    // than becoming 270.
    return std::fmod(degrees + step, 360.0) * kPi / 180.0;
}

// Both layerProperties and transitionLayerProperties end here, so a change to the mapping affects
// segments and keyframes alike.
LayerProperties placement(const QSizeF &destination, const QPointF &translation, const QPointF &scale,
                          float zRotation, float xRotation, float yRotation, float transparency,
                          const QPointF &anchor, const QPointF (&corners)[4])
{
    // With a destination of 1920 by 1080, a translation of (0.25, -0.5) gives the position (1440,
    // 0), and (0, 0) gives the centre (960, 540).
    LayerProperties layer;
    // The translation is a fraction of the destination, measured from its centre.
    layer.position = QPointF(destination.width() * 0.5 + destination.width() * translation.x(),
                             destination.height() * 0.5 + destination.height() * translation.y());
    layer.xscale = float(scale.x());
    layer.yscale = float(scale.y());
    layer.zrotation = zRotation;
    layer.xrotation = xRotation;
    layer.yrotation = yRotation;
    layer.transparency = transparency;
    layer.anchorPoint = anchor;
    // The corners array must be in the order of the point offsets, 0 to 3; the callers build it
    // that way.
    layer.point0Offset = corners[0];
    layer.point1Offset = corners[1];
    layer.point2Offset = corners[2];
    layer.point3Offset = corners[3];
    return layer;
}

} // namespace

LayerSegment::LayerSegment(SegmentListener *listener)
    : Segment(listener)
{
}

LayerSegment::LayerSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener)
    : Segment(std::move(properties), listener)
{
}

LayerSegment::LayerSegment(const Segment *other, SegmentListener *listener, float start)
    : Segment(other, listener, start)
{
}

bool LayerSegment::isLayer() const { return true; }

void LayerSegment::setUserTransformClockwiseRotation()
{
    setUserTransformRotation(quarterTurnRadians(userTransformRotation(), 90));
}

void LayerSegment::setUserTransformCounterclockwiseRotation()
{
    setUserTransformRotation(quarterTurnRadians(userTransformRotation(), -90));
}

void LayerSegment::setUserTransformHorizontalFlip(bool on)
{
    // The flip has no flag of its own: it overwrites the Y rotation, so switching it off also
    // clears any other angle held there.
    setUserTransformRotationY(on ? float(kPi) : 0.0f);
}

// Any Y rotation other than zero reads as flipped, not just a half turn. The exact comparison
// works because switching off writes exactly 0.
bool LayerSegment::userTransformHorizontalFlip() const { return userTransformRotationY() != 0; }

void LayerSegment::setUserTransformVerticalFlip(bool on)
{
    // A vertical flip uses the X rotation, so it is independent of the horizontal one and both can
    // be on together.
    setUserTransformRotationX(on ? float(kPi) : 0.0f);
}

bool LayerSegment::userTransformVerticalFlip() const { return userTransformRotationX() != 0; }

void LayerSegment::setTransitionClockwiseRotation(int id, bool beginOrEnd)
{
    // The sum is made in double and narrowed once. Four turns from 0 end near 6.283, not 0, so the
    // value keeps the number of turns made.
    setTransitionRotation(id, beginOrEnd, float(double(transitionRotation(id, beginOrEnd)) + kPi / 2));
}

void LayerSegment::setTransitionCounterclockwiseRotation(int id, bool beginOrEnd)
{
    setTransitionRotation(id, beginOrEnd, float(double(transitionRotation(id, beginOrEnd)) - kPi / 2));
}

void LayerSegment::setTransitionHorizontalFlip(int id, bool beginOrEnd, bool on)
{
    // As with the segment's own flip, this replaces the Y rotation of the chosen state; the
    // transition's other state is addressed separately through beginOrEnd.
    setTransitionRotationY(id, beginOrEnd, on ? float(kPi) : 0.0f);
}

bool LayerSegment::transitionHorizontalFlip(int id, bool beginOrEnd) const
{
    return transitionRotationY(id, beginOrEnd) != 0;
}

void LayerSegment::setTransitionVerticalFlip(int id, bool beginOrEnd, bool on)
{
    setTransitionRotationX(id, beginOrEnd, on ? float(kPi) : 0.0f);
}

bool LayerSegment::transitionVerticalFlip(int id, bool beginOrEnd) const
{
    // Again any angle but zero counts as flipped.
    return transitionRotationX(id, beginOrEnd) != 0;
}

LayerProperties LayerSegment::layerProperties(const QSizeF &destinationSize) const
{
    const QPointF corners[4] = {userPoint0Offset(), userPoint1Offset(), userPoint2Offset(), userPoint3Offset()};
    // The segment's rotation is narrowed to float here, because placement takes its angles as
    // float.
    return placement(destinationSize, userTransformTranslation(), userTransformScale(),
                     float(userTransformRotation()), userTransformRotationX(), userTransformRotationY(),
                     userTransparency(), userTransformAnchorPoint(), corners);
}

LayerProperties LayerSegment::transitionLayerProperties(int id, bool beginOrEnd, const QSizeF &destinationSize) const
{
    // Each value is read with the same id and beginOrEnd; mixing them would blend two keyframe
    // states into one placement.
    const QPointF corners[4] = {transitionPoint0Offset(id, beginOrEnd), transitionPoint1Offset(id, beginOrEnd),
                                transitionPoint2Offset(id, beginOrEnd), transitionPoint3Offset(id, beginOrEnd)};
    return placement(destinationSize, transitionTranslation(id, beginOrEnd), transitionScale(id, beginOrEnd),
                     transitionRotation(id, beginOrEnd), transitionRotationX(id, beginOrEnd),
                     transitionRotationY(id, beginOrEnd), transitionTransparency(id, beginOrEnd),
                     transitionAnchorPoint(id, beginOrEnd), corners);
}
