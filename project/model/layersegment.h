#pragma once

#include "project/model/segment.h"

// The base of every visual segment (pictures, drawings, movies, texts). It adds no data: rotation is kept in
// radians and flips as half turns about the Y and X axes, and it builds the layer placement for a destination size.
// Threads, locking and ownership as Segment.
class LayerSegment : public Segment
{
public:
    explicit LayerSegment(SegmentListener *listener);
    LayerSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener);
    LayerSegment(const Segment *other, SegmentListener *listener, float start);

    bool isLayer() const override;

    // Quarter turns: the rotation rounded to whole degrees (halves upward), turned by 90, kept within one turn.
    void setUserTransformClockwiseRotation() override;
    void setUserTransformCounterclockwiseRotation() override;
    // Flips: "UserRotationY" (horizontal) or "UserRotationX" (vertical) is pi when on, 0 when off.
    void setUserTransformHorizontalFlip(bool on) override;
    bool userTransformHorizontalFlip() const override;
    void setUserTransformVerticalFlip(bool on) override;
    bool userTransformVerticalFlip() const override;

    // A keyframe state turns by exactly pi/2 each time, with no rounding and no wrap-around.
    void setTransitionClockwiseRotation(int id, bool beginOrEnd) override;
    void setTransitionCounterclockwiseRotation(int id, bool beginOrEnd) override;
    void setTransitionHorizontalFlip(int id, bool beginOrEnd, bool on) override;
    bool transitionHorizontalFlip(int id, bool beginOrEnd) const override;
    void setTransitionVerticalFlip(int id, bool beginOrEnd, bool on) override;
    bool transitionVerticalFlip(int id, bool beginOrEnd) const override;

    // The placement from the segment's own values, or from a keyframe state, for a destination size in pixels.
    LayerProperties layerProperties(const QSizeF &destinationSize) const override;
    LayerProperties transitionLayerProperties(int id, bool beginOrEnd, const QSizeF &destinationSize) const override;
};
