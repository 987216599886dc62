#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

// The plain geometry of the transform frame (QuickTransformView): where its corners, side middles and handles lie
// for a centre, a size, a rotation about the centre and the four-point offsets, which handle lies under a point, the
// box's two axis lines, the rotation snap to multiples of 45 degrees and the convexity of a four-point quadrilateral.
// Coordinates are the item's points; rotations are radians, positive clockwise as QPainter::rotate turns (y down).
// Pure functions, any thread.

// The hit-test numbers: 0 to 7 the handles (corners 0, 2, 4, 6 from the top-left clockwise, sides 1, 3, 5, 7 from
// the top), then the pivot, the body and nothing.
enum TransformFrameHit {
    TransformFrameHit_TopLeft = 0,
    TransformFrameHit_Top = 1,
    TransformFrameHit_TopRight = 2,
    TransformFrameHit_Right = 3,
    TransformFrameHit_BottomRight = 4,
    TransformFrameHit_Bottom = 5,
    TransformFrameHit_BottomLeft = 6,
    TransformFrameHit_Left = 7,
    TransformFrameHit_Pivot = 8,
    TransformFrameHit_Body = 9,
    TransformFrameHit_None = 10
};

using TransformFrameQuad = std::array<QPointF, 4>;

struct TransformFrameBox {
    QPointF centre;
    QSizeF size;
    float zRotation = 0; // radians
    bool mirroredHorizontally = false;
    bool mirroredVertically = false;
    // Four-point offsets of the corners top-left, top-right, bottom-right, bottom-left, as fractions of the size.
    TransformFrameQuad offsets;
};

// An axis line of the box, a·x + b·y + c = 0. A line that runs exactly vertically or horizontally keeps the
// coefficients it had before (they are then not used): its kind says which, and it runs through the centre.
struct TransformFrameAxisLine {
    enum Kind { Sloped, Vertical, Horizontal };
    Kind kind = Vertical;
    float a = 0, b = 0, c = 0;
    QPointF centre;
};

// p turned by `radians` about `about`.
QPointF TransformFrame_Rotate(const QPointF &p, const QPointF &about, float radians);

// The unrotated handle points of the box in hit-test order 0 to 7 (corners and side middles), rotated with the box
// when `rotated`.
std::array<QPointF, 8> TransformFrame_HandlePoints(const TransformFrameBox &box, bool rotated);

// The four displayed corners of the four-point mode (top-left, top-right, bottom-right, bottom-left): the mirrored
// corner of the box moved by its offset (mirrored too), then rotated with the box when `rotated`.
TransformFrameQuad TransformFrame_FourPointCorners(const TransformFrameBox &box, bool rotated);

// Whether the quadrilateral turns the same way at each of its corners (all cross products of consecutive edges of
// one sign): convex and not self-crossing.
bool TransformFrame_IsConvex(const TransformFrameQuad &corners);

// Which handle lies under p for a handle size `handleSize`, the pivot being `pivot` (only tested when
// `pivotShown`); in four-point mode only the pivot, the corners (as 0, 2, 4, 6) and the quadrilateral are tested.
int TransformFrame_HitTest(const TransformFrameBox &box, bool fourPoint, const QPointF &pivot, bool pivotShown,
                           float handleSize, const QPointF &p);

// Whether p lies inside the box (the body test of the hit test, in either mode).
bool TransformFrame_BodyContains(const TransformFrameBox &box, bool fourPoint, const QPointF &p);

// The line through the box's centre and the given (rotated) side middle; `previous` gives the coefficients kept
// when the line is exactly vertical or horizontal.
TransformFrameAxisLine TransformFrame_AxisLine(const QPointF &centre, const QPointF &sideMiddle,
                                               const TransformFrameAxisLine &previous);
// The distance from p to the line (for a vertical or horizontal line the plain coordinate difference to its centre).
float TransformFrame_DistanceToAxis(const TransformFrameAxisLine &line, const QPointF &p);
// The point of the line closest to p.
QPointF TransformFrame_ClosestPointOnAxis(const TransformFrameAxisLine &line, const QPointF &p);

// The rotation snap: a rotation within 1 degree (0.1 degree when `snappingDist` is 1 or less) of a multiple of 45
// degrees, counted in truncated tenths of a degree, snaps to it exactly. True and *snapped set when it snaps.
bool TransformFrame_SnapRotation(float radians, float snappingDist, float *snapped);

// The ends of a guide line across an item of this size (vertical and horizontal lines straight through the centre).
QLineF TransformFrame_GuideLine(const TransformFrameAxisLine &line, const QSizeF &itemSize);
