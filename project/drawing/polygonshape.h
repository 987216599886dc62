#pragma once

#include "project/drawing/dragshape.h"

// The regular polygon tools. Centred (triangle, pentagon): the centre is the drag's start and one vertex the current
// point. In the box (rhombus): the vertices lie on the ellipse inscribed in the box spanned by the drag, the first at
// the middle of its top edge. Threads and ownership as Shape.
class PolygonShape : public DragShape
{
    Q_OBJECT

public:
    enum Placement { Centred = 0, InBox = 1 };

    // sides: 3 or more.
    PolygonShape(int kind, ShapeContext *context, int sides, int placement, QObject *parent);

protected:
    QRectF paintGeometry(QPainter *painter) override;

private:
    int m_sides;
    int m_placement;
};
