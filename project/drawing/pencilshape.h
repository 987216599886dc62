#pragma once

#include "project/drawing/shape.h"

#include <QPoint>
#include <QRect>
#include <QVector>

// The pencil (also the pattern and gradient brushes): a free stroke smoothed by quadratic curves through the
// midpoints of successive touch points. A redraw repaints, over the canvas restored from its backup, every piece of
// the stroke that reaches into the part the new pieces cover, clipped to that part: so a translucent colour keeps
// one even opacity where the stroke crosses itself, the eraser clears along all of it, and a long stroke costs no
// more per move than a short one. A burst of moves is drawn once, 10 ms after the last of them; the release draws
// at once. A press and release without a move paints nothing. Threads and ownership as Shape.
class PencilShape : public Shape
{
    Q_OBJECT

public:
    PencilShape(int kind, ShapeContext *context, QObject *parent);

    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    void end(const QPoint &point) override;
    // Paints the stroke where the pieces added since the last draw lie and asks for the repaint of that part.
    void draw() override;
    // The pieces added since the last draw, with the repaint margin.
    std::optional<QRect> redrawArea() const override;

private:
    // One quadratic piece of the stroke and the bounds of its control points.
    struct Piece
    {
        QPoint from;
        QPoint control;
        QPoint to;
        QRect hull;
    };

    void extend(const QPoint &point);
    void redraw();

    QPoint m_beforePrevious;
    QPoint m_previous;
    QPoint m_current;
    QVector<Piece> m_pieces;
    // The corners of the bounds of every piece's points: equal while the stroke has not left its press point.
    QPoint m_low;
    QPoint m_high;
    // Tells a pending redraw whether a later move has taken its place.
    qint64 m_moveCount = 0;
    QRect m_repaintRect;
};
