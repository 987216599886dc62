#include "project/drawing/lineshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

LineShape::LineShape(int kind, ShapeContext *context, QObject *parent)
    : DragShape(kind, context, parent)
{
}

QRectF LineShape::paintGeometry(QPainter *painter)
{
    const QPointF start = startPoint();
    const QPointF current = currentPoint();
    const QRectF bounds(low(), high());
    if (start == current)
        return bounds;

    if (m_dashed || m_dotted) {
        QPen pen = painter->pen();
        pen.setStyle(m_dashed ? Qt::DashLine : Qt::DotLine);
        painter->setPen(pen);
    }

    if (!m_arrow) {
        painter->drawLine(start, current);
        return bounds;
    }

    // The head is five pen widths long and five wide; on a line shorter than its head the shaft runs backwards
    // from the start, and the head still ends at the current point.
    const double w = context()->penWidth;
    const QPointF delta = current - start;
    const double length = std::hypot(delta.x(), delta.y());
    const QPointF u = delta / length;
    const QPointF base = start + (length - 5 * w) * u;
    const QPointF normal(u.y(), -u.x());
    const QPointF corner1 = base + 2.5 * w * normal;
    const QPointF corner2 = base - 2.5 * w * normal;

    painter->drawLine(start, base);
    QPainterPath head(current);
    head.lineTo(corner1);
    head.lineTo(corner2);
    head.closeSubpath();
    painter->fillPath(head, painter->brush());

    return pointBounds({low(), high(), corner1, corner2});
}
