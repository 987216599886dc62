/*
 * Computes where the handles, corners and guide lines of a rotatable box lie, and what a point on
 * it hits. Hit testing turns the point back by the box's rotation, tries the pivot, then the
 * handles, then the body. A second group describes the line through the centre and a side's
 * middle, and measures, projects onto or draws that line. The functions keep no state between
 * calls; an axis line is passed back in by the caller.
 */
#include "views/transformframegeometry.h"

#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The side is the full width, so a handle of size 20 reaches 10 from its point in each direction.
QRectF squareAround(const QPointF &p, float side)
{
    return QRectF(p.x() - side / 2, p.y() - side / 2, side, side);
}

// The corner sign pairs (top-left, top-right, bottom-right, bottom-left).
constexpr int kCornerSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

} // namespace

// With y pointing down, a positive angle turns clockwise on screen: (1, 0) about the origin by a
// quarter turn becomes (0, 1).
QPointF TransformFrame_Rotate(const QPointF &p, const QPointF &about, float radians)
{
    const double c = std::cos(double(radians)), s = std::sin(double(radians));
    const QPointF d = p - about;
    return about + QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
}

// Runs clockwise from the top-left before rotation, so even indexes are corners and odd ones side
// middles. The hit test returns these indexes, so the order must not change.
std::array<QPointF, 8> TransformFrame_HandlePoints(const TransformFrameBox &box, bool rotated)
{
    const double l = box.centre.x() - box.size.width() / 2, r = box.centre.x() + box.size.width() / 2;
    const double t = box.centre.y() - box.size.height() / 2, b = box.centre.y() + box.size.height() / 2;
    const double mx = box.centre.x(), my = box.centre.y();
    std::array<QPointF, 8> points{QPointF(l, t), QPointF(mx, t), QPointF(r, t), QPointF(r, my),
                                  QPointF(r, b), QPointF(mx, b), QPointF(l, b), QPointF(l, my)};
    if (rotated)
        for (QPointF &p : points)
            p = TransformFrame_Rotate(p, box.centre, box.zRotation);
    return points;
}

// Offsets are fractions of the box size, and mirroring flips both the corner's side and its
// offset. With centre x 0, width 100 and an x offset of 0.1, corner 0 lies at -50 + 10 = -40, or
// mirrored horizontally at 50 - 10 = 40.
TransformFrameQuad TransformFrame_FourPointCorners(const TransformFrameBox &box, bool rotated)
{
    const double mx = box.mirroredHorizontally ? -1 : 1, my = box.mirroredVertically ? -1 : 1;
    const double hw = box.size.width() / 2, hh = box.size.height() / 2;
    TransformFrameQuad corners;
    for (int i = 0; i < 4; ++i) {
        const QPointF corner(box.centre.x() + kCornerSigns[i][0] * mx * hw
                                 + mx * box.offsets[i].x() * box.size.width(),
                             box.centre.y() + kCornerSigns[i][1] * my * hh
                                 + my * box.offsets[i].y() * box.size.height());
        corners[i] = rotated ? TransformFrame_Rotate(corner, box.centre, box.zRotation) : corner;
    }
    return corners;
}

// Compares the turn direction at each corner. Either winding passes, so mirrored corners are
// accepted, while a zero cross product (three corners in line, or two coinciding) counts for
// neither side and makes the answer false.
bool TransformFrame_IsConvex(const TransformFrameQuad &corners)
{
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const QPointF e1 = corners[(i + 1) % 4] - corners[i];
        const QPointF e2 = corners[(i + 2) % 4] - corners[(i + 1) % 4];
        const double cross = e1.x() * e2.y() - e1.y() * e2.x();
        if (cross > 0)
            ++positive;
        else if (cross < 0)
            ++negative;
    }
    return positive == 4 || negative == 4;
}

bool TransformFrame_BodyContains(const TransformFrameBox &box, bool fourPoint, const QPointF &p)
{
    if (fourPoint) {
        const TransformFrameQuad corners = TransformFrame_FourPointCorners(box, true);
        return QPolygonF({corners[0], corners[1], corners[2], corners[3]}).containsPoint(p, Qt::OddEvenFill);
    }
    // On whole points, as the box is drawn: the integer rectangle ends one point before its right and bottom.
    const int left = int(std::lround(box.centre.x() - box.size.width() / 2));
    const int top = int(std::lround(box.centre.y() - box.size.height() / 2));
    const int right = int(std::lround(box.centre.x() + box.size.width() / 2));
    const int bottom = int(std::lround(box.centre.y() + box.size.height() / 2));
    // QPolygon places the far corner at x + width: for left 10 and right 110 the rectangle's last
    // column is 109, its width 100, and the polygon again reaches 110.
    const QPolygon rect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    QTransform rotation;
    // Calls on a QTransform apply to points in reverse order: the centre moves to the origin, the
    // box turns, then it moves back.
    rotation.translate(box.centre.x(), box.centre.y());
    rotation.rotateRadians(box.zRotation);
    rotation.translate(-box.centre.x(), -box.centre.y());
    return rotation.map(QPolygonF(rect)).containsPoint(QPointF(p.toPoint()), Qt::OddEvenFill);
}

int TransformFrame_HitTest(const TransformFrameBox &box, bool fourPoint, const QPointF &pivot, bool pivotShown,
                           float handleSize, const QPointF &p)
{
    // The pivot comes first, so it stays grabbable when it lies over a handle or the body.
    if (pivotShown && squareAround(pivot, handleSize).contains(p))
        return TransformFrameHit_Pivot;
    // The handle squares turn with the box: test the point turned back into the box's frame.
    const QPointF unrotated = TransformFrame_Rotate(p, box.centre, -box.zRotation);
    if (fourPoint) {
        const TransformFrameQuad corners = TransformFrame_FourPointCorners(box, false);
        // Doubling the corner index gives 0, 2, 4 or 6, the numbers the same corners have among
        // the eight handles.
        for (int i = 0; i < 4; ++i)
            if (squareAround(corners[i], handleSize).contains(unrotated))
                return i * 2;
    } else {
        const std::array<QPointF, 8> handles = TransformFrame_HandlePoints(box, false);
        for (int i = 0; i < 8; ++i)
            if (squareAround(handles[i], handleSize).contains(unrotated))
                return i;
    }
    // Takes the original point, because the body test applies the rotation itself.
    return TransformFrame_BodyContains(box, fourPoint, p) ? TransformFrameHit_Body : TransformFrameHit_None;
}

TransformFrameAxisLine TransformFrame_AxisLine(const QPointF &centre, const QPointF &sideMiddle,
                                               const TransformFrameAxisLine &previous)
{
    // Vertical and horizontal lines keep the previous a, b and c, which the functions here read
    // only for sloped lines. If both points coincide, the line counts as vertical.
    TransformFrameAxisLine line = previous;
    line.centre = centre;
    const double dx = sideMiddle.x() - centre.x(), dy = sideMiddle.y() - centre.y();
    if (dx == 0) {
        line.kind = TransformFrameAxisLine::Vertical;
    } else if (dy == 0) {
        line.kind = TransformFrameAxisLine::Horizontal;
    } else {
        line.kind = TransformFrameAxisLine::Sloped;
        // From (x - cx) / dx = (y - cy) / dy. Centre (10, 20) and side middle (14, 22) give a =
        // 0.25, b = -0.5, c = 7.5, and both points satisfy a·x + b·y + c = 0.
        line.a = float(1 / dx);
        line.b = float(-1 / dy);
        line.c = float(centre.y() / dy - centre.x() / dx);
    }
    return line;
}

float TransformFrame_DistanceToAxis(const TransformFrameAxisLine &line, const QPointF &p)
{
    switch (line.kind) {
    case TransformFrameAxisLine::Vertical:
        return float(std::abs(p.x() - line.centre.x()));
    case TransformFrameAxisLine::Horizontal:
        return float(std::abs(p.y() - line.centre.y()));
    case TransformFrameAxisLine::Sloped:
        break;
    }
    const float x = float(p.x()), y = float(p.y());
    return std::abs(line.a * x + line.b * y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
}

QPointF TransformFrame_ClosestPointOnAxis(const TransformFrameAxisLine &line, const QPointF &p)
{
    switch (line.kind) {
    case TransformFrameAxisLine::Vertical:
        return QPointF(line.centre.x(), p.y());
    case TransformFrameAxisLine::Horizontal:
        return QPointF(p.x(), line.centre.y());
    case TransformFrameAxisLine::Sloped:
        break;
    }
    const double a = line.a, b = line.b, c = line.c;
    const double k = (a * p.x() + b * p.y() + c) / (a * a + b * b);
    return QPointF(p.x() - a * k, p.y() - b * k);
}

// Works in whole tenths of a degree, cut toward zero, and looks for a multiple of 45° nearby. The
// output is written only when the answer is true, and full turns are kept, not wrapped.
bool TransformFrame_SnapRotation(float radians, float snappingDist, float *snapped)
{
    const int r = int(double(radians) * 1800 / kPi);
    const int q = r / 450;
    // The remainder has the sign of the angle, hence the separate test for negative angles: 44.25°
    // gives 442 and snaps up to 450 with the wide window, -44.25° gives -442 and snaps to -450.
    const int m = r - 450 * q;
    const int window = snappingDist > 1 ? 10 : 1;
    int tenths;
    if (std::abs(m) <= window)
        tenths = 450 * q;
    else if (m >= 450 - window)
        tenths = 450 * q + 450;
    else if (m <= -(450 - window))
        tenths = 450 * q - 450;
    else
        return false;
    *snapped = float(tenths * kPi / 1800);
    return true;
}

QLineF TransformFrame_GuideLine(const TransformFrameAxisLine &line, const QSizeF &itemSize)
{
    const double w = itemSize.width(), h = itemSize.height();
    switch (line.kind) {
    case TransformFrameAxisLine::Vertical:
        return QLineF(line.centre.x(), 0, line.centre.x(), h);
    case TransformFrameAxisLine::Horizontal:
        return QLineF(0, line.centre.y(), w, line.centre.y());
    case TransformFrameAxisLine::Sloped:
        break;
    }
    // Dividing by the larger coefficient keeps the end points from running far outside the item.
    // For 0.25, -0.5, 7.5 and width 100 the line goes from (0, 15) to (100, 65).
    const double a = line.a, b = line.b, c = line.c;
    // a·x + b·y + c = 0 runs more horizontally than vertically when |b| > |a| (its slope -a/b is below 1).
    if (std::abs(b) > std::abs(a))
        return QLineF(0, -c / b, w, -(a * w + c) / b);
    return QLineF(-c / a, 0, -(b * h + c) / a, h);
}
