/*
 * Keeps the two end points of a drag and repaints the shape between them, leaving the geometry to
 * the subclass's paintGeometry. The backup is requested in begin; each delayed redraw requests a
 * restore before draw, so the previous state is gone when the new one is painted. The helpers at
 * the end derive box, length and angle from the same two points.
 */
#include "project/drawing/dragshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Redraws during a drag wait this long, so that a fast drag does not repaint on every touch event.
constexpr int kRedrawDelayMs = 10;

} // namespace

DragShape::DragShape(int kind, ShapeContext *context, QObject *parent)
    : Shape(kind, context, parent)
{
}

void DragShape::begin(const QPoint &point)
{
    m_start = point;
    m_current = point;
    m_repaintRect = QRect();
    emit shapeRequestBackupRestoreCanvasImage(this, true);
}

void DragShape::move(const QPoint &point)
{
    m_current = point;
    // The lambda reads m_current when it fires, so moves that arrive in the meantime are already
    // included.
    QTimer::singleShot(kRedrawDelayMs, this, [this] {
        emit shapeRequestBackupRestoreCanvasImage(this, false);
        draw();
    });
}

void DragShape::end(const QPoint &)
{
}

void DragShape::draw()
{
    QRectF bounds;
    {
        PaintFrame frame(context());
        bounds = paintGeometry(context()->painter);
    }
    // Uniting with the earlier area matters when the shape shrinks: the pixels it no longer covers
    // must be repainted too.
    m_repaintRect = repaintRect(bounds, repaintMargin()).united(m_repaintRect);
    emit shapeNeedDisplayInRect(this, m_repaintRect);
}

std::optional<QRect> DragShape::redrawArea() const
{
    return m_repaintRect;
}

bool DragShape::prepareClosedStyle(QPainter *painter) const
{
    switch (context()->style) {
    case ShapeContext::StyleOutline:
        painter->setBrush(Qt::NoBrush);
        return true;
    case ShapeContext::StyleFilled:
        painter->setPen(Qt::NoPen);
        return true;
    default:
        return false;
    }
}

QPointF DragShape::low() const
{
    return QPointF(qMin(m_start.x(), m_current.x()), qMin(m_start.y(), m_current.y()));
}

QPointF DragShape::high() const
{
    return QPointF(qMax(m_start.x(), m_current.x()), qMax(m_start.y(), m_current.y()));
}

QRect DragShape::box() const
{
    const QPointF lo = low();
    const QPointF size = high() - lo;
    return QRect(int(lo.x()), int(lo.y()), int(size.x()), int(size.y()));
}

QRectF DragShape::pointBounds(std::initializer_list<QPointF> points)
{
    Q_ASSERT(points.size() > 0);
    QPointF lo = *points.begin();
    QPointF hi = lo;
    for (const QPointF &p : points) {
        lo = QPointF(qMin(lo.x(), p.x()), qMin(lo.y(), p.y()));
        hi = QPointF(qMax(hi.x(), p.x()), qMax(hi.y(), p.y()));
    }
    return QRectF(lo, hi);
}

double DragShape::distance() const
{
    const QPointF d = m_current - m_start;
    return std::hypot(d.x(), d.y());
}

double DragShape::direction() const
{
    const double d = distance();
    if (d == 0)
        return 0;
    // Rounding could push the quotient just past 1, where acos gives NaN; hence the clamp.
    const double a = std::acos(std::clamp((m_current.x() - m_start.x()) / d, -1.0, 1.0));
    // acos covers only 0 to pi, so the sign comes from y: from (0,0) to (0,-10) it gives pi/2,
    // returned as -pi/2.
    return m_current.y() > m_start.y() ? a : -a;
}
