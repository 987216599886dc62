#pragma once

#include <QObject>
#include <QRect>

#include <optional>

class QPainter;
class QPoint;
class QRectF;
struct ShapeContext;

// One tool of a drawing canvas. The canvas forwards its touches (press to begin, move, release to end; points in
// drawing coordinates, rounded by the canvas) and the shape paints straight into the canvas picture through the
// context's painter, asking the canvas for repaints and for backup and restore of its picture through signals.
//
// GUI thread only: deferred redraws run on the GUI thread's event loop with the shape as their context object, so
// a pending redraw dies with its shape. The canvas is the parent and owns the shape; the context is not owned.
class Shape : public QObject
{
    Q_OBJECT

public:
    // kind: the canvas's command id for the tool this object was made for.
    Shape(int kind, ShapeContext *context, QObject *parent);

    int kind() const { return m_kind; }
    ShapeContext *context() const { return m_context; }

    virtual void begin(const QPoint &point) = 0;
    virtual void move(const QPoint &point) = 0;
    virtual void end(const QPoint &point) = 0;
    // Paints the shape's current state.
    virtual void draw() = 0;

    // The part of the canvas picture (drawing coordinates) that the next redraw changes: on the restore request
    // before it the canvas copies back just the canvas pixels under it (canvasPixels). No value: the whole picture.
    virtual std::optional<QRect> redrawArea() const;

    // The canvas pixels under a rectangle of drawing coordinates, widened to whole pixels: what the canvas restores
    // for redrawArea, and what a shape that redraws only that part clips itself to.
    static QRect canvasPixels(const QPainter *painter, const QRect &area);

signals:
    // Repaint that rectangle of the canvas (drawing coordinates).
    void shapeNeedDisplayInRect(Shape *shape, QRect rect);
    void shapeNeedDisplay(Shape *shape);
    // true when a drag starts: the canvas keeps the picture as it was before the drag (it has copied it already
    // when the touch began). false before a redraw: the canvas copies that backup back over its picture, so the
    // redraw paints on the canvas as it was before the drag.
    void shapeRequestBackupRestoreCanvasImage(Shape *shape, bool backup);
    // The canvas drops its backup.
    void shapeRequestDiscardBackupCanvasImage(Shape *shape);

protected:
    // Saves the painter's state and selects the composition mode for the context's eraser flag (destination-out
    // clears where the shape would paint); the state is restored when the frame goes out of scope.
    class PaintFrame
    {
    public:
        explicit PaintFrame(const ShapeContext *context);
        ~PaintFrame();
        PaintFrame(const PaintFrame &) = delete;
        PaintFrame &operator=(const PaintFrame &) = delete;

    private:
        QPainter *m_painter;
    };

    // The thin frame around a block that is being placed, in its own painter state: XOR, gray, 0.5 wide, no fill.
    void paintGuideFrame(const QRectF &frame) const;

    // bounds grown by margin on every side, its top-left corner and its size each truncated toward zero.
    static QRect repaintRect(const QRectF &bounds, float margin);
    // The margin of repaint requests, in drawing coordinates: the line width + 1, or the pen width + 1 where the
    // pen is wider (a canvas shown larger than its picture), so that a request covers everything the pen painted.
    float repaintMargin() const;
    // Limits what the painter paints from now on to the canvas pixels of area (drawing coordinates); call it inside
    // a PaintFrame, which takes the clip away again.
    static void clipToCanvasPixels(QPainter *painter, const QRect &area);

private:
    int m_kind;
    ShapeContext *m_context;
};
