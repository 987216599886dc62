/*
 * Paints the dragged box with the prepared closed style and returns the area between the drag's
 * corners, even when nothing was painted.
 */
#include "project/drawing/rectshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>

RectShape::RectShape(int kind, ShapeContext *context, QObject *parent)
    : DragShape(kind, context, parent)
{
}

QRectF RectShape::paintGeometry(QPainter *painter)
{
    const QRect rect = box();
    if (!rect.isEmpty() && prepareClosedStyle(painter)) {
        // The canvas's pen has round joins, which would round the corners; this must follow
        // prepareClosedStyle, since it alters the pen in force after that call.
        if (context()->style == ShapeContext::StyleOutline) {
            QPen pen = painter->pen();
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
        }
        painter->drawRect(QRectF(rect));
    }
    return QRectF(low(), high());
}
