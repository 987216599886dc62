#pragma once

#include "project/drawing/dragshape.h"

// The rectangle tool: the box spanned by the drag, outlined with mitred corners or filled. Threads and ownership as
// Shape.
class RectShape : public DragShape
{
    Q_OBJECT

public:
    RectShape(int kind, ShapeContext *context, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;
};
