#pragma once

#include "controller/canvassurface.h"
#include "views/canvasreduction.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>

#include <memory>

class HistoryDataCompressionTaskManager;
class LineShape;
class PictureShape;
class Shape;
class TextShape;
struct ShapeContext;

// The surface a drawing segment is painted on (QML type "CanvasView"): a picture of a fixed pixel size (the
// project's video size at the largest export size the machine handles) with a painter that stays active on it, one
// tool of the Shape family per drawing tool (pencil, spray, lines, closed shapes, text, picture), and an undo and redo history of whole pictures kept on disk by a worker
// thread. The item shows the picture scaled into its own rectangle (averaged down first where it is many times
// smaller, CanvasReduction); tools receive item coordinates and paint in
// canvas pixels through the painter's world transform, so a stroke is the chosen number of canvas pixels wide at
// any zoom. Presses, moves and releases of the left button (a mouse, or a touch the host passes on as one) go to the
// current tool; the wheel and a pinch resize a text or picture being placed.
//
// Painting stays local: a move restores from the backup and redraws only the part the tool's new geometry covers,
// and the item repaints and uploads only that part of its texture.
//
// GUI thread, but for paint(), which the scene graph calls while the GUI thread waits for it; the history writes
// its pictures on its own thread. The host calls initWithCanvasSize first, before anything else.
class QuickCanvasView : public QQuickPaintedItem, public CanvasSurface
{
    Q_OBJECT

public:
    // The drawing commands of the tool panels; setCurrentShapeById acts on those that select a tool.
    enum Canvas_Cmd_Id {
        COMMAND_ID_CANVAS_TOOL_PENCIL = 10301,
        COMMAND_ID_CANVAS_TOOL_SPRAY = 10302,
        COMMAND_ID_CANVAS_TOOL_PATTERN = 10303,
        COMMAND_ID_CANVAS_TOOL_RUBBER = 10304,
        COMMAND_ID_CANVAS_TOOL_CLEAR = 10305,
        COMMAND_ID_CANVAS_TOOL_UNDO = 10306,
        COMMAND_ID_CANVAS_TOOL_REDO = 10307,
        COMMAND_ID_CANVAS_TOOL_LINEWIDTH = 10308,
        COMMAND_ID_CANVAS_TOOL_LINE = 10309,
        COMMAND_ID_CANVAS_TOOL_RECT1 = 10310,
        COMMAND_ID_CANVAS_TOOL_RECT2 = 10311,
        COMMAND_ID_CANVAS_TOOL_ROUNDRECT1 = 10312,
        COMMAND_ID_CANVAS_TOOL_ROUNDRECT2 = 10313,
        COMMAND_ID_CANVAS_TOOL_CIRCLE1 = 10314,
        COMMAND_ID_CANVAS_TOOL_CIRCLE2 = 10315,
        COMMAND_ID_CANVAS_TOOL_ELLIPSE1 = 10316,
        COMMAND_ID_CANVAS_TOOL_ELLIPSE2 = 10317,
        COMMAND_ID_CANVAS_TOOL_TRIANGLE1 = 10318,
        COMMAND_ID_CANVAS_TOOL_TRIANGLE2 = 10319,
        COMMAND_ID_CANVAS_TOOL_RHOMBUS1 = 10320,
        COMMAND_ID_CANVAS_TOOL_RHOMBUS2 = 10321,
        COMMAND_ID_CANVAS_TOOL_PENTAGRAM1 = 10322,
        COMMAND_ID_CANVAS_TOOL_PENTAGRAM2 = 10323,
        COMMAND_ID_CANVAS_TOOL_PENTAGON1 = 10324,
        COMMAND_ID_CANVAS_TOOL_PENTAGON2 = 10325,
        COMMAND_ID_CANVAS_TOOL_HEART1 = 10326,
        COMMAND_ID_CANVAS_TOOL_HEART2 = 10327,
        COMMAND_ID_CANVAS_TOOL_SAVETOALBUM = 10328,
        COMMAND_ID_CANVAS_TOOL_TEXT = 10329,
        COMMAND_ID_CANVAS_TOOL_PICTURE = 10330,
        COMMAND_ID_CANVAS_TOOL_HARDNESS = 10331,
        COMMAND_ID_CANVAS_TOOL_LINEARGRADIENT = 10332,
        COMMAND_ID_CANVAS_TOOL_RADIALGRADIENT = 10333,
        COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER = 10334,
        COMMAND_ID_CANVAS_TOOL_DASHED_LINE = 10335,
        COMMAND_ID_CANVAS_TOOL_DOT_LINE = 10336,
        COMMAND_ID_CANVAS_TOOL_ARROW_LINE = 10337,
    };
    Q_ENUM(Canvas_Cmd_Id)

    explicit QuickCanvasView(QQuickItem *parent = nullptr);
    ~QuickCanvasView() override;

    // Makes the transparent picture of that size, its painter and the tools; the pencil is current, 30 pixels wide,
    // in opaque green.
    Q_INVOKABLE void initWithCanvasSize(int width, int height);
    Q_INVOKABLE QSize getCanvasSize() const;
    // Draws image over the whole picture, scaled to it (the host calls it while the scale is still 1).
    Q_INVOKABLE void setCanvasImage(const QPixmap &image);

    // CanvasSurface. canvasImage is a copy that later painting leaves alone.
    QQuickItem *canvasItem() override { return this; }
    Q_INVOKABLE QPixmap canvasImage() const override;

    // The paint: width in canvas pixels, colour (its alpha belongs to the hardness), hardness (0..1, the alpha),
    // style of closed shapes (1 outline, 2 filled), the pattern picture strokes are textured with (null: the plain
    // colour), and the rubber, with which tools erase.
    Q_INVOKABLE void setLineWidth(float width);
    Q_INVOKABLE float lineWidth() const;
    Q_INVOKABLE void setColor(const QColor &color);
    Q_INVOKABLE QColor color() const;
    Q_INVOKABLE void setHardness(float hardness);
    Q_INVOKABLE float hardness() const;
    Q_INVOKABLE void setStyle(int style);
    Q_INVOKABLE int style() const;
    Q_INVOKABLE void setPatternImage(const QPixmap &image);
    Q_INVOKABLE void setPatternImageNull();
    Q_INVOKABLE QPixmap patternImage() const;
    Q_INVOKABLE void setRubberMode(bool rubber);

    // Selects the tool (and the closed shapes' style) of a Canvas_Cmd_Id; commands that select no tool change
    // nothing.
    Q_INVOKABLE void setCurrentShapeById(int cmdId);

    // Text placing: font, size in canvas pixels, Qt alignment flags; the host's text dialog is asked for through
    // canvasViewShowTextInputDialog and answers with setTextInputComplete; setTextComplete commits the text.
    Q_INVOKABLE void setTextFont(const QString &name, const QString &style);
    Q_INVOKABLE void setTextSize(float size);
    Q_INVOKABLE void setTextAlign(int align);
    Q_INVOKABLE void showTextInput();
    Q_INVOKABLE void setTextInputComplete(const QString &text);
    Q_INVOKABLE void setTextComplete();

    // Picture placing: the host's picture dialog is asked for through canvasViewShowOpenPictureDialog and answers
    // with setOpenPictureComplete; size is relative to the picture fitted in the canvas; setPictureComplete commits.
    Q_INVOKABLE void showPicturePickerInRect(const QRect &rect);
    Q_INVOKABLE void setPictureSize(float size);
    Q_INVOKABLE void setOpenPictureComplete(const QString &pictureFileUrl);
    Q_INVOKABLE void setPictureComplete();

    // Clearing is one undoable step. Undo brings back the picture before the newest step and keeps the one it
    // replaces for redo; any new step forgets what could be redone. Both wait (events flowing, user input held)
    // while the history is still writing, between canvasViewShowWaiting and canvasViewHideWaiting.
    Q_INVOKABLE void clearCanvas();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE bool canUndo() const;
    Q_INVOKABLE bool canRedo() const;

    // A pinch resizes a pending text or picture: type 1 begins, 2 updates with the scale since the beginning, 3
    // ends. Always true.
    Q_INVOKABLE bool handlePinch(int type, QPointF centerPt, double scale);

    // The current tool's command id (for the panels and the tests).
    int currentShapeKind() const;

    void paint(QPainter *painter) override;

signals:
    void canvasViewDrawBegan(QuickCanvasView *canvas);
    // After text was entered (the text) and after it was committed (empty).
    void canvasViewTextChanged(QuickCanvasView *canvas, QString text);
    // After a picture was picked (false) and after it was committed (true).
    void canvasViewPictureChanged(QuickCanvasView *canvas, bool isImgNull);
    void canvasViewTextSizeChangedByGesture(QuickCanvasView *canvas, float size);
    void canvasViewPictureSizeChangedByGesture(QuickCanvasView *canvas, float size);
    void canvasViewShowWaiting(QuickCanvasView *canvas);
    void canvasViewHideWaiting(QuickCanvasView *canvas);
    void canvasViewShowTextInputDialog(QuickCanvasView *canvas, QString text);
    void canvasViewShowOpenPictureDialog(QuickCanvasView *canvas);
    // The undo or redo history gained or lost an entry.
    void canvasViewHistoryChanged(QuickCanvasView *canvas);

public slots:
    void shapeOnNeedDisplayInRect(Shape *shape, QRect rect);
    void shapeOnNeedDisplay(Shape *shape);
    void shapeOnRequestBackupRestoreCanvasImage(Shape *shape, bool backup);
    void shapeOnRequestDiscardBackupCanvasImage(Shape *shape);
    void textShapeOnGetFrameRect(TextShape *shape, QRect &rect);
    void textShapeOnRequestText(TextShape *shape);
    void pictureShapeOnGetFrameRect(PictureShape *shape, QRect &rect);
    void pictureShapeOnRequestPicture(PictureShape *shape);
    void onViewWidthChanged();
    void onViewHeightChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The canvas painter's pen and brush, and the texture strokes take from the pattern.
    void applyColor();
    void applyTexture();
    void applyBrushTransform();
    void updateCanvasScale();
    float meanScale() const;
    void updateTextPixelSize();

    // Copies the backup over the picture: all of it, or only the canvas pixels given.
    void restoreCanvasFromBackup(const QRect &pixels = QRect());
    // Keeps the picture as it is in the backup and pushes a copy to the history: one undoable step.
    void backupCanvas();
    // Paints picture over the whole canvas, as it is, in place of what is there.
    void replacePicture(const QImage &picture);

    bool textPending() const;
    bool picturePending() const;
    // Draws the pending text again from the backup (or the pending picture, when textOrPicture allows it).
    void redrawPendingText();
    void redrawPendingPicture();
    void redrawPendingTextOrPicture();
    // Applies a text or picture size that a wheel step or a pinch asked for.
    void resizePendingByGesture(float factor, float base);

    // Waits while the history writes, between the waiting signals; false when the canvas went away meanwhile.
    bool waitForHistory();
    QPoint touchPoint(const QPointF &position) const;
    void beginTouch(QMouseEvent *event);
    void later(int delayMs, void (QuickCanvasView::*signal)(QuickCanvasView *));

    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    QImage m_canvas;
    // What paint() shows the canvas from when the item is many times smaller than it (render thread only).
    CanvasReduction m_reduction;
    QImage m_backup;
    std::unique_ptr<QPainter> m_painter;
    QPen m_pen;
    QBrush m_brush;
    // The pattern as strokes use it, with the hardness's alpha; null without a pattern.
    QPixmap m_texture;
    bool m_penUsesTexture = false;
    std::unique_ptr<ShapeContext> m_context;

    bool m_drawing = false;
    qint64 m_lastMoveTime = 0;
    QPointF m_dragStartOffset;
    QPoint m_dragStartPoint;
    bool m_dragging = false;

    Shape *m_pencil = nullptr;
    Shape *m_spray = nullptr;
    LineShape *m_line = nullptr;
    Shape *m_rect = nullptr;
    Shape *m_roundRect = nullptr;
    Shape *m_pentagram = nullptr;
    Shape *m_triangle = nullptr;
    Shape *m_rhombus = nullptr;
    Shape *m_pentagon = nullptr;
    Shape *m_ellipse = nullptr;
    Shape *m_circle = nullptr;
    Shape *m_heart = nullptr;
    TextShape *m_text = nullptr;
    PictureShape *m_picture = nullptr;
    Shape *m_currentShape = nullptr;
    HistoryDataCompressionTaskManager *m_history = nullptr;
};
