#pragma once

#include "project/drawing/shape.h"

#include <QRect>

// The text tool: places the context's text as one word-wrapped block in the canvas's frame, centred by its bounding
// size and displaced by the text offset. While it is being placed every draw adds a guide frame around the block;
// committing paints it once more without the frame, leaving it in the canvas picture. A press inside the frame while
// there is no text asks the canvas for it. Threads and ownership as Shape.
class TextShape : public Shape
{
    Q_OBJECT

public:
    TextShape(int kind, ShapeContext *context, QObject *parent);

    // Asks for the text when there is none and the press lies inside the frame, edges included.
    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    void end(const QPoint &point) override;
    void draw() override;

    // With text present, keeps the canvas's frame as the frame rectangle.
    void updateFrameRect();
    // Commits the placed text (when there is some), then clears the frame rectangle and the text offset; the
    // canvas empties the text afterwards.
    void textDidSet();

    // The area the text was last laid out in (grown by 2 when the guide frame was drawn); null before a draw and
    // after a commit.
    QRect frameRect() const { return m_frameRect; }

signals:
    // The receiver writes the canvas's frame into rect, which arrives null; answered only through a direct
    // connection.
    void textShapeGetFrameRect(TextShape *shape, QRect &rect);
    void textShapeRequestText(TextShape *shape);

private:
    QRect canvasFrame();

    QRect m_frameRect;
    bool m_committing = false;
};
