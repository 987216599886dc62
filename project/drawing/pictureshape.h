#pragma once

#include "project/drawing/shape.h"

#include <QRect>

// The picture tool: places the context's picture fitted into the canvas's frame, scaled by the picture size and
// displaced by the picture offset, at the opacity of the tool colour's alpha. While it is being placed every draw
// adds a guide frame; committing paints it once more without the frame. A press inside the frame while there is no
// picture asks the canvas for one. Threads and ownership as Shape.
class PictureShape : public Shape
{
    Q_OBJECT

public:
    PictureShape(int kind, ShapeContext *context, QObject *parent);

    // Asks for a picture when there is none and the press lies inside the frame.
    void begin(const QPoint &point) override;
    void move(const QPoint &point) override;
    void end(const QPoint &point) override;
    void draw() override;

    // With a picture present, makes the canvas's frame the repaint rectangle, so the next draw repaints all of it.
    void updateFrameRect();
    // Commits the placed picture (when there is one), then clears the repaint rectangle and the picture offset; the
    // canvas empties the picture afterwards.
    void pictureDidSet();

    // Where the picture is placed in drawing coordinates; null without a picture or with an empty frame.
    QRect pictureRect();

signals:
    // The receiver writes the canvas's frame into rect, which arrives null; answered only through a direct
    // connection.
    void pictureShapeGetFrameRect(PictureShape *shape, QRect &rect);
    void pictureShapeRequestPicture(PictureShape *shape);

private:
    QRect canvasFrame();

    QRect m_repaintRect;
    bool m_committing = false;
};
