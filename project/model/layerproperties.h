#pragma once

#include <QPointF>

// The placement of one visual layer in a destination picture, as the interface shows it. Default-constructed it is
// the neutral placement: centred at the origin, unscaled, unrotated, opaque, anchored at its middle.
struct LayerProperties
{
    QPointF position{0, 0};       // centre of the layer in destination pixels
    float xscale = 1;
    float yscale = 1;
    float xrotation = 0;          // radians, about the X axis
    float yrotation = 0;          // radians, about the Y axis
    float zrotation = 0;          // radians, in the picture plane
    float transparency = 0;
    QPointF anchorPoint{0.5, 0.5}; // normalised to the layer
    QPointF point0Offset{0, 0};    // perspective corner offsets: top-left, top-right, bottom-right, bottom-left
    QPointF point1Offset{0, 0};
    QPointF point2Offset{0, 0};
    QPointF point3Offset{0, 0};
};
