#include "project/drawing/pencilshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>
#include <QRectF>
#include <QTimer>

namespace {

constexpr int kRedrawDelayMs = 10;

QPoint midpoint(const QPoint &a, const QPoint &b)
{
    return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

} // namespace

PencilShape::PencilShape(int kind, ShapeContext *context, QObject *parent)
    : Shape(kind, context, parent)
{
}

void PencilShape::begin(const QPoint &point)
{
    m_beforePrevious = point;
    m_previous = point;
    m_current = point;
    m_path = QPainterPath();
    emit shapeRequestBackupRestoreCanvasImage(this, true);
}

void PencilShape::move(const QPoint &point)
{
    extend(point);
    const qint64 count = ++m_moveCount;
    QTimer::singleShot(kRedrawDelayMs, this, [this, count] {
        if (count == m_moveCount)
            redraw();
    });
}

void PencilShape::end(const QPoint &point)
{
    extend(point);
    redraw();
}

void PencilShape::draw()
{
    // A stroke that never left its press point has no extent; a pen with round caps would still leave a dot.
    const QRectF extent = m_path.boundingRect();
    if (extent.width() > 0 || extent.height() > 0) {
        PaintFrame frame(context());
        QPainter *painter = context()->painter;
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_path);
    }
    emit shapeNeedDisplayInRect(this, m_repaintRect);
    m_repaintRect = QRect();
}

void PencilShape::extend(const QPoint &point)
{
    m_beforePrevious = m_previous;
    m_previous = m_current;
    m_current = point;

    m_path.moveTo(midpoint(m_beforePrevious, m_previous));
    m_path.quadTo(m_previous, midpoint(m_previous, m_current));

    const int left = qMin(m_beforePrevious.x(), qMin(m_previous.x(), m_current.x()));
    const int top = qMin(m_beforePrevious.y(), qMin(m_previous.y(), m_current.y()));
    const int right = qMax(m_beforePrevious.x(), qMax(m_previous.x(), m_current.x()));
    const int bottom = qMax(m_beforePrevious.y(), qMax(m_previous.y(), m_current.y()));
    const QRectF pieceBounds(QPointF(left, top), QPointF(right, bottom));
    m_repaintRect = repaintRect(pieceBounds, context()->lineWidth + 1).united(m_repaintRect);
}

void PencilShape::redraw()
{
    emit shapeRequestBackupRestoreCanvasImage(this, false);
    draw();
}
