#pragma once

#include "project/drawing/dragshape.h"

// The heart tool: the drag's start is the tip of the heart and its current point the notch between the lobes; the
// two lobes are cubic curves whose control points lie one drag length away from their ends. Threads and ownership
// as Shape.
class HeartShape : public DragShape
{
    Q_OBJECT

public:
    HeartShape(int kind, ShapeContext *context, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;
};
