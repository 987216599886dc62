#pragma once

#include "project/drawing/dragshape.h"

// The rounded rectangle tool: the box spanned by the drag with corners of radius 20 drawing units. Threads and
// ownership as Shape.
class RoundRectShape : public DragShape
{
    Q_OBJECT

public:
    RoundRectShape(int kind, ShapeContext *context, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;
};
