/*
 * Builds the heart from two cubic curves, tip to notch and back, with control points placed by the
 * drag's length and angle.
 */
#include "project/drawing/heartshape.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Point at distance d from origin in direction angle.
QPointF polar(const QPointF &origin, double d, double angle)
{
    return origin + QPointF(d * std::cos(angle), d * std::sin(angle));
}

QPointF truncated(const QPointF &p)
{
    return QPointF(std::trunc(p.x()), std::trunc(p.y()));
}

} // namespace

HeartShape::HeartShape(int kind, ShapeContext *context, QObject *parent)
    : DragShape(kind, context, parent)
{
}

QRectF HeartShape::paintGeometry(QPainter *painter)
{
    const QPointF tip = startPoint();
    const QPointF notch = currentPoint();
    const double d = distance();
    const double a = direction();
    // The angles mirror each other around the drag's direction, which makes the lobes symmetrical.
    // For a drag from (0,0) to (100,0) the first point is about (50,-86.6) and the last (50,86.6).
    const QPointF controls[4] = {
        polar(tip, d, a - M_PI / 3),
        polar(notch, d, a - 2 * M_PI / 7),
        polar(notch, d, a + 2 * M_PI / 7),
        polar(tip, d, a + M_PI / 3),
    };

    if (d > 0 && prepareClosedStyle(painter)) {
        QPainterPath path(tip);
        path.cubicTo(controls[0], controls[1], notch);
        path.cubicTo(controls[2], controls[3], tip);
        path.closeSubpath();
        painter->drawPath(path);
    }

    // A cubic curve stays within the hull of its ends and control points, so the path itself need
    // not be measured.
    return pointBounds({low(), high(), truncated(controls[0]), truncated(controls[1]), truncated(controls[2]),
                        truncated(controls[3])});
}
