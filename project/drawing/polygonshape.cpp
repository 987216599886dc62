/*
 * Computes the vertices of a regular polygon at equal angles, either stretched into the dragged
 * box or on a circle around the drag's start. The returned bounds are those of the box or the full
 * circle, not the tighter bounds of the vertices.
 */
#include "project/drawing/polygonshape.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

PolygonShape::PolygonShape(int kind, ShapeContext *context, int sides, int placement, QObject *parent)
    : DragShape(kind, context, parent)
    , m_sides(sides)
    , m_placement(placement)
{
    Q_ASSERT(sides >= 3);
}

QRectF PolygonShape::paintGeometry(QPainter *painter)
{
    const double step = 2 * M_PI / m_sides;
    QPolygonF polygon;
    QRectF bounds;
    if (m_placement == InBox) {
        const QPointF lo = low();
        const QPointF hi = high();
        const QPointF middle = (lo + hi) / 2;
        const QPointF half = (hi - lo) / 2;
        for (int k = 0; k < m_sides; ++k) {
            // Starting at -90 degrees puts the first vertex at the top, as y grows downward: four
            // sides in a box from (0, 0) to (100, 60) give (50, 0), (100, 30), (50, 60) and (0,
            // 30).
            const double theta = -M_PI / 2 + k * step;
            polygon << middle + QPointF(half.x() * std::cos(theta), half.y() * std::sin(theta));
        }
        bounds = QRectF(lo, hi);
    } else {
        const QPointF centre = startPoint();
        const double r = distance();
        const double a = direction();
        for (int k = 0; k < m_sides; ++k)
            polygon << centre + QPointF(r * std::cos(a + k * step), r * std::sin(a + k * step));
        bounds = QRectF(centre - QPointF(r, r), centre + QPointF(r, r));
    }

    // Bounds without width or height paint nothing, so a purely horizontal drag in the box leaves
    // no line, yet the bounds are still returned.
    if (!bounds.isEmpty() && prepareClosedStyle(painter))
        painter->drawPolygon(polygon);
    return bounds;
}
