#pragma once

#include "project/drawing/shape.h"

#include <QPainterPath>
#include <QPoint>
#include <QRect>

// The pencil (also the pattern and gradient brushes): a free stroke smoothed by quadratic curves through the
// midpoints of successive touch points. The whole stroke is repainted in one pass over the restored backup, so a
// translucent colour keeps one even opacity where the stroke crosses itself and the eraser clears along all of it.
// A burst of moves is drawn once, 10 ms after the last of them; the release draws at once. A press and release
// without a move paints nothing. Threads and ownership as Shape.
class PencilShape : public Shape
{
    Q_OBJECT

public:
    PencilShape(int kind, ShapeContext *context, QObject *parent);

    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    void end(const QPoint &point) override;
    // Paints the whole stroke and asks for the repaint of the pieces added since the last draw.
    void draw() override;

private:
    void extend(const QPoint &point);
    void redraw();

    QPoint m_beforePrevious;
    QPoint m_previous;
    QPoint m_current;
    QPainterPath m_path;
    // Tells a pending redraw whether a later move has taken its place.
    qint64 m_moveCount = 0;
    QRect m_repaintRect;
};
