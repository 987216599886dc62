/*
 * Paints a ring and a cross around the item's middle, and asks for a repaint and signals when a
 * different colour is set; that colour is the only state.
 */
#include "views/quickcolordropperview.h"

#include <QPainter>
#include <QPainterPath>

QuickColorDropperView::QuickColorDropperView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void QuickColorDropperView::setDropperColor(const QColor &color)
{
    if (m_dropperColor == color)
        return;
    m_dropperColor = color;
    update();
    emit dropperColorChanged();
}

void QuickColorDropperView::paint(QPainter *painter)
{
    const int w = int(width()), h = int(height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int cx = (w - 1) / 2, cy = (h - 1) / 2;
    // The radius follows the width alone, while the height only places the centre: 41 wide gives a
    // centre at 20 and r 19.5, so an outer circle of 18.5 and a hole of 14.625.
    const float r = float(w - 2) / 2;
    // Two circles filled odd-even: a ring.
    QPainterPath ring;
    ring.addEllipse(QPointF(cx, cy), r - 1, r - 1);
    ring.addEllipse(QPointF(cx, cy), 3 * r / 4, 3 * r / 4);
    painter->setPen(QPen(QColor(255, 0, 0), 1));
    painter->setBrush(m_dropperColor);
    painter->drawPath(ring);
    const QLine cross[] = {QLine(cx + 4, cy, cx + 12, cy), QLine(cx - 4, cy, cx - 12, cy),
                           QLine(cx, cy + 4, cx, cy + 12), QLine(cx, cy - 4, cx, cy - 12)};
    // The wider grey lines go first and are left as an edge around the red ones; in the other
    // order they would cover them.
    painter->setPen(QPen(QColor(128, 128, 128), 2));
    painter->drawLines(cross, 4);
    painter->setPen(QPen(QColor(255, 0, 0), 1));
    painter->drawLines(cross, 4);
    painter->restore();
}
