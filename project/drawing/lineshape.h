#pragma once

#include "project/drawing/dragshape.h"

// The line tools: a straight line from the drag's start to the current point, plain, dashed or dotted, or an arrow
// whose head (five pen widths long) ends at the current point. The canvas sets at most one flag when the user picks
// one of the four line tools. Threads and ownership as Shape.
class LineShape : public DragShape
{
    Q_OBJECT

public:
    LineShape(int kind, ShapeContext *context, QObject *parent);

    bool dashed() const { return m_dashed; }
    void setDashed(bool dashed) { m_dashed = dashed; }
    bool dotted() const { return m_dotted; }
    void setDotted(bool dotted) { m_dotted = dotted; }
    bool arrow() const { return m_arrow; }
    void setArrow(bool arrow) { m_arrow = arrow; }

protected:
    QRectF paintGeometry(QPainter *painter) override;

private:
    bool m_dashed = false;
    bool m_dotted = false;
    bool m_arrow = false;
};
