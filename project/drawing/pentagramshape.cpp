/*
 * Draws a five-pointed star by walking ten vertices around the drag's start, alternating outer and
 * inner radius, and returns the square around its outer circle.
 */
#include "project/drawing/pentagramshape.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// With this ratio the edges on either side of a point continue in straight lines through the star,
// as in a regular pentagram; another value would bend them.
constexpr double kInnerRadiusRatio = 0.38196601125010515;

} // namespace

PentagramShape::PentagramShape(int kind, ShapeContext *context, QObject *parent)
    : DragShape(kind, context, parent)
{
}

QRectF PentagramShape::paintGeometry(QPainter *painter)
{
    const QPointF centre = startPoint();
    const double outer = distance();
    if (outer > 0 && prepareClosedStyle(painter)) {
        const double a = direction();
        QPainterPath path(currentPoint());
        // The path already starts at the outer point j = 0, so nine vertices remain, 36 degrees
        // apart, odd ones inner: an outer radius of 100 puts them at about 38.2.
        for (int j = 1; j < 10; ++j) {
            const double r = (j % 2) ? outer * kInnerRadiusRatio : outer;
            const double angle = a + j * M_PI / 5;
            path.lineTo(centre + QPointF(r * std::cos(angle), r * std::sin(angle)));
        }
        path.closeSubpath();
        painter->drawPath(path);
    }
    return QRectF(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
}
