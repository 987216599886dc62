#pragma once

#include "project/drawing/dragshape.h"

// The pentagram tool: a five-pointed star centred on the drag's start with one outer point at the current point;
// the inner points lie on 0.382 of the outer radius (the golden ratio squared, inverted). Threads and ownership as
// Shape.
class PentagramShape : public DragShape
{
    Q_OBJECT

public:
    PentagramShape(int kind, ShapeContext *context, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;
};
