#include "project/drawing/pencilshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int kRedrawDelayMs = 10;

QPoint midpoint(const QPoint &a, const QPoint &b)
{
    return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

// The smallest rectangle holding the three points, as a rectangle of edges (a single point gives an empty one).
QRect hullOf(const QPoint &a, const QPoint &b, const QPoint &c)
{
    const int left = qMin(a.x(), qMin(b.x(), c.x()));
    const int top = qMin(a.y(), qMin(b.y(), c.y()));
    const int right = qMax(a.x(), qMax(b.x(), c.x()));
    const int bottom = qMax(a.y(), qMax(b.y(), c.y()));
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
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
    m_pieces.clear();
    m_low = point;
    m_high = point;
    m_repaintRect = QRect();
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
    // A redraw still pending for the last moves has nothing left to do.
    ++m_moveCount;
    redraw();
}

void PencilShape::draw()
{
    // A stroke that never left its press point has no extent (a pen with round caps would still leave a dot), and
    // a draw with no new pieces has nothing to change.
    if (m_low != m_high && !m_repaintRect.isNull()) {
        PaintFrame frame(context());
        QPainter *painter = context()->painter;
        painter->setBrush(Qt::NoBrush);
        // Only the pieces whose paint can reach into the part being redrawn; the clip keeps the others' paint,
        // already in the picture, from being laid on twice.
        clipToCanvasPixels(painter, m_repaintRect);
        const int margin = int(repaintMargin()) + 1;
        const QRect reach = m_repaintRect.adjusted(-margin, -margin, margin, margin);
        QPainterPath path;
        for (const Piece &piece : qAsConst(m_pieces)) {
            if (!piece.hull.adjusted(0, 0, 1, 1).intersects(reach))
                continue;
            path.moveTo(piece.from);
            path.quadTo(piece.control, piece.to);
        }
        painter->drawPath(path);
    }
    emit shapeNeedDisplayInRect(this, m_repaintRect);
    m_repaintRect = QRect();
}

std::optional<QRect> PencilShape::redrawArea() const
{
    return m_repaintRect;
}

void PencilShape::extend(const QPoint &point)
{
    m_beforePrevious = m_previous;
    m_previous = m_current;
    m_current = point;

    const QPoint from = midpoint(m_beforePrevious, m_previous);
    const QPoint to = midpoint(m_previous, m_current);
    const QRect hull = hullOf(from, m_previous, to);
    m_pieces.append(Piece{from, m_previous, to, hull});
    m_low = QPoint(qMin(m_low.x(), hull.left()), qMin(m_low.y(), hull.top()));
    m_high = QPoint(qMax(m_high.x(), hull.left() + hull.width()), qMax(m_high.y(), hull.top() + hull.height()));

    const QRect pieceBounds = hullOf(m_beforePrevious, m_previous, m_current);
    m_repaintRect = repaintRect(QRectF(pieceBounds), repaintMargin()).united(m_repaintRect);
}

void PencilShape::redraw()
{
    emit shapeRequestBackupRestoreCanvasImage(this, false);
    draw();
}
