/*
 * Paints the ellipse that fits the drag's box, cut to a square first for circles.
 */
#include "project/drawing/ellipseshape.h"

#include <QPainter>

EllipseShape::EllipseShape(int kind, ShapeContext *context, bool square, QObject *parent)
    : DragShape(kind, context, parent)
    , m_square(square)
{
}

QRectF EllipseShape::paintGeometry(QPainter *painter)
{
    QRect rect = box();
    if (m_square) {
        // A 60 by 40 box becomes 40 by 40.
        const int side = qMin(rect.width(), rect.height());
        rect.setSize(QSize(side, side));
    }
    if (!rect.isEmpty() && prepareClosedStyle(painter))
        painter->drawEllipse(QRectF(rect));
    return QRectF(rect);
}
