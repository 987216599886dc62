#pragma once

#include "project/drawing/shape.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <initializer_list>

// A tool drawn by dragging from a start point to the current point: lines, rectangles, ellipses, polygons, the
// pentagram and the heart. Every move schedules its own redraw 10 ms later, which restores the canvas from its
// backup and paints the geometry from the start to the latest point, so only the last state stays in the picture.
// A press and release without a move paints nothing. Threads and ownership as Shape.
class DragShape : public Shape
{
    Q_OBJECT

public:
    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    // The redraw of the last move leaves the final state in the canvas.
    void end(const QPoint &point) override;
    // Paints start to current and asks for the repaint of everything painted since the drag began.
    void draw() override;
    // Everything painted since the drag began, which the next redraw wipes; nothing before the first redraw.
    std::optional<QRect> redrawArea() const override;

protected:
    DragShape(int kind, ShapeContext *context, QObject *parent);

    QPoint startPoint() const { return m_start; }
    QPoint currentPoint() const { return m_current; }

    // Paints the geometry from start to current inside the paint frame and returns its bounds, which are asked to
    // be repainted even when nothing was painted (a style that paints nothing, a degenerate drag).
    virtual QRectF paintGeometry(QPainter *painter) = 0;

    // Sets the painter up for a closed shape in the context's style: outline drops the brush, filled drops the pen.
    // False for a style that paints nothing.
    bool prepareClosedStyle(QPainter *painter) const;

    // The componentwise minimum and maximum of start and current.
    QPointF low() const;
    QPointF high() const;
    // The box from low to high with its corner and size truncated to whole units.
    QRect box() const;
    // The smallest rectangle holding every point (a single point gives an empty rectangle at it).
    static QRectF pointBounds(std::initializer_list<QPointF> points);
    // Euclidean distance from start to current.
    double distance() const;
    // The angle of current seen from start in the y-down drawing plane; 0 when the points coincide.
    double direction() const;

private:
    QPoint m_start;
    QPoint m_current;
    QRect m_repaintRect;
};
