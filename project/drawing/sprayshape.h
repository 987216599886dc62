#pragma once

#include "project/drawing/shape.h"

#include <QPoint>
#include <QRect>
#include <QVector>

#include <random>

// The spray can: a mist of small dots scattered around the path of the touch, within half the line width of it,
// denser where the touch lingers, painted with the tool's paint (colour, pattern or gradient; the eraser clears
// them). Dots add up where the spray passes again, as paint from a can does, so a redraw paints only the dots of the
// moves since the last one and never restores the picture; a burst of moves is drawn once, 10 ms after the last of
// them, and the release draws at once. A press and release without a move sprays a small puff at the point. The
// scatter comes from a generator seeded once per tool, so every run of the same strokes paints the same dots.
// Threads and ownership as Shape.
class SprayShape : public Shape
{
    Q_OBJECT

public:
    SprayShape(int kind, ShapeContext *context, QObject *parent);

    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    void end(const QPoint &point) override;
    // Paints the dots sprayed since the last draw and asks for the repaint of the part they cover.
    void draw() override;

    // Dots for each canvas pixel of the area a stroke covers; and the dot count of a puff.
    static constexpr double kDotsPerPixel = 0.05;
    static constexpr int kPuffDots = 24;

private:
    void sprayAlong(const QPointF &from, const QPointF &to, int minimumDots);
    void scheduleDraw();
    // Canvas pixels per drawing unit.
    double canvasScale() const;

    QPoint m_last;
    bool m_moved = false;
    QVector<QPointF> m_pendingDots;
    QRect m_repaintRect;
    qint64 m_moveCount = 0;
    std::mt19937 m_random;
};
