#pragma once

#include <QPixmap>

class QQuickItem;

// What the controller needs of the drawing canvas, which lives in the views layer above it: the item, and the
// picture being painted, which the colour dropper's picture of the preview shows over the video. The canvas item
// implements it; the playback screen registers it through QuickMainController::setCanvasView while a drawing is
// edited. GUI thread.
class CanvasSurface
{
public:
    virtual QQuickItem *canvasItem() = 0;
    // A copy of the canvas picture at its own pixel size; null before the canvas is made.
    virtual QPixmap canvasImage() const = 0;

protected:
    ~CanvasSurface() = default;
};
