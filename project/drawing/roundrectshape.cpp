/*
 * Paints the dragged box with rounded corners unless it is empty, and returns that box either way.
 */
#include "project/drawing/roundrectshape.h"

#include <QPainter>

namespace {

constexpr qreal kCornerRadius = 20;

} // namespace

RoundRectShape::RoundRectShape(int kind, ShapeContext *context, QObject *parent)
    : DragShape(kind, context, parent)
{
}

QRectF RoundRectShape::paintGeometry(QPainter *painter)
{
    const QRectF rect(low(), high());
    if (!rect.isEmpty() && prepareClosedStyle(painter))
        painter->drawRoundedRect(rect, kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    return rect;
}
