#pragma once

#include "project/drawing/dragshape.h"

// The ellipse tool, inscribed in the box spanned by the drag; with the square flag (the circle tool) both sides of
// the box shrink to the shorter one, its top-left corner staying put. Threads and ownership as Shape.
class EllipseShape : public DragShape
{
    Q_OBJECT

public:
    EllipseShape(int kind, ShapeContext *context, bool square, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;

private:
    bool m_square;
};
