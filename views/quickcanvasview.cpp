// The drawing canvas: its picture and painter, the paint the tools use, the choice of tool, the item's painting,
// and the history's undo and redo. Touches are in quickcanvasview_input.cpp, text and picture placing in
// quickcanvasview_placing.cpp.
#include "views/quickcanvasview.h"

#include "app/services/util.h"
#include "project/drawing/drawinghistory.h"
#include "project/drawing/ellipseshape.h"
#include "project/drawing/heartshape.h"
#include "project/drawing/lineshape.h"
#include "project/drawing/pencilshape.h"
#include "project/drawing/pentagramshape.h"
#include "project/drawing/pictureshape.h"
#include "project/drawing/polygonshape.h"
#include "project/drawing/rectshape.h"
#include "project/drawing/roundrectshape.h"
#include "project/drawing/shapecontext.h"
#include "project/drawing/sprayshape.h"
#include "project/drawing/textshape.h"

#include <QDateTime>
#include <QDebug>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

// In canvas pixels, not item units: setLineWidth() divides it by the current scale, so the stroke
// keeps this thickness in the stored picture whatever size the item is shown at.
constexpr float kInitialLineWidth = 30.0f;
const QColor kInitialColor(0, 255, 0);

} // namespace

// Builds no canvas: picture, painter, context, tools and history are made by initWithCanvasSize(),
// and until then the setters return early and the getters give empty or zero values. Size changes
// are followed from the start, because the item may be laid out before or after the canvas is
// made.
QuickCanvasView::QuickCanvasView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &QuickCanvasView::onViewWidthChanged);
    connect(this, &QQuickItem::heightChanged, this, &QuickCanvasView::onViewHeightChanged);
}

QuickCanvasView::~QuickCanvasView()
{
    // The painter goes before its picture; the tools (children) outlive the context only until the base class
    // deletes them, and none of them paints while it goes.
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_canvas = QImage();
    m_context.reset();
    m_backup = QImage();
}

void QuickCanvasView::initWithCanvasSize(int width, int height)
{
    // The canvas is made once; its tools hold its painter.
    if (m_painter) {
        qWarning("The drawing canvas is made already; it keeps its size of %d x %d", m_canvasWidth, m_canvasHeight);
        return;
    }
    // Kept as asked for, while the picture below is at least 1 x 1 so that a painter can open on
    // it. With a zero size updateCanvasScale() returns early and the scale stays 1.
    m_canvasWidth = width;
    m_canvasHeight = height;
    m_scaleX = 1.0f;
    m_scaleY = 1.0f;

    m_canvas = QImage(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before anything is painted or copied
    // from it.
    m_canvas.fill(Qt::transparent);
    m_painter = std::make_unique<QPainter>(&m_canvas);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_pen = QPen();
    m_pen.setCapStyle(Qt::RoundCap);
    m_pen.setJoinStyle(Qt::RoundJoin);
    m_painter->setPen(m_pen);
    m_brush = QBrush(Qt::SolidPattern);
    m_painter->setBrush(m_brush);

    // The one context is shared by all the tools and carries the painter, colour, widths and
    // style. Changing a field here therefore reaches each tool without telling it, and the context
    // must be made before the tools that take its pointer.
    m_context = std::make_unique<ShapeContext>(m_painter.get());
    m_drawing = false;
    m_dragging = false;

    ShapeContext *context = m_context.get();
    m_pencil = new PencilShape(COMMAND_ID_CANVAS_TOOL_PENCIL, context, this);
    m_spray = new SprayShape(COMMAND_ID_CANVAS_TOOL_SPRAY, context, this);
    m_line = new LineShape(COMMAND_ID_CANVAS_TOOL_LINE, context, this);
    m_rect = new RectShape(COMMAND_ID_CANVAS_TOOL_RECT1, context, this);
    m_roundRect = new RoundRectShape(COMMAND_ID_CANVAS_TOOL_ROUNDRECT1, context, this);
    m_pentagram = new PentagramShape(COMMAND_ID_CANVAS_TOOL_PENTAGRAM1, context, this);
    m_triangle = new PolygonShape(COMMAND_ID_CANVAS_TOOL_TRIANGLE1, context, 3, PolygonShape::Centred, this);
    m_rhombus = new PolygonShape(COMMAND_ID_CANVAS_TOOL_RHOMBUS1, context, 4, PolygonShape::InBox, this);
    m_pentagon = new PolygonShape(COMMAND_ID_CANVAS_TOOL_PENTAGON1, context, 5, PolygonShape::Centred, this);
    m_ellipse = new EllipseShape(COMMAND_ID_CANVAS_TOOL_ELLIPSE1, context, false, this);
    m_circle = new EllipseShape(COMMAND_ID_CANVAS_TOOL_CIRCLE1, context, true, this);
    m_heart = new HeartShape(COMMAND_ID_CANVAS_TOOL_HEART1, context, this);
    m_text = new TextShape(COMMAND_ID_CANVAS_TOOL_TEXT, context, this);
    m_picture = new PictureShape(COMMAND_ID_CANVAS_TOOL_PICTURE, context, this);
    // A tool created above must also be in this list, or its requests for repainting and for the
    // backup go unheard. The casts are needed because the elements of a braced list must all have
    // one type, and some tools are held by pointers to their own class.
    for (Shape *shape : {m_pencil, m_spray, static_cast<Shape *>(m_line), m_rect, m_roundRect, m_pentagram, m_triangle,
                         m_rhombus, m_pentagon, m_ellipse, m_circle, m_heart, static_cast<Shape *>(m_text),
                         static_cast<Shape *>(m_picture)}) {
        connect(shape, &Shape::shapeNeedDisplayInRect, this, &QuickCanvasView::shapeOnNeedDisplayInRect);
        connect(shape, &Shape::shapeNeedDisplay, this, &QuickCanvasView::shapeOnNeedDisplay);
        connect(shape, &Shape::shapeRequestBackupRestoreCanvasImage, this,
                &QuickCanvasView::shapeOnRequestBackupRestoreCanvasImage);
        connect(shape, &Shape::shapeRequestDiscardBackupCanvasImage, this,
                &QuickCanvasView::shapeOnRequestDiscardBackupCanvasImage);
    }
    // The frame questions answer through their reference argument: direct connections only.
    connect(m_text, &TextShape::textShapeGetFrameRect, this, &QuickCanvasView::textShapeOnGetFrameRect,
            Qt::DirectConnection);
    connect(m_text, &TextShape::textShapeRequestText, this, &QuickCanvasView::textShapeOnRequestText);
    connect(m_picture, &PictureShape::pictureShapeGetFrameRect, this, &QuickCanvasView::pictureShapeOnGetFrameRect,
            Qt::DirectConnection);
    connect(m_picture, &PictureShape::pictureShapeRequestPicture, this,
            &QuickCanvasView::pictureShapeOnRequestPicture);
    // Made together with the canvas, so a null m_history means there is no canvas yet; undo(),
    // redo(), canUndo() and canRedo() test it for that.
    m_history = new HistoryDataCompressionTaskManager(this);

    m_currentShape = m_pencil;
    // Worked out here for a scale of 1; updateCanvasScale() below computes the pen width again
    // once the item has a size. Both setters need the context, so they cannot move above its
    // creation.
    setLineWidth(kInitialLineWidth);
    setColor(kInitialColor);
    m_context->style = ShapeContext::StyleOutline;
    // The item may have its size already.
    updateCanvasScale();
    update();
}

QSize QuickCanvasView::getCanvasSize() const
{
    return QSize(m_canvasWidth, m_canvasHeight);
}

// Stretches the image over the whole canvas without keeping its aspect. The transform is reset
// because the target is given in canvas pixels, while the painter normally works in item
// coordinates. The composition mode is left alone, unlike in replacePicture(), so with the default
// mode transparent parts of the image let the present picture show. Nothing is pushed to the
// history here; a null image changes nothing.
void QuickCanvasView::setCanvasImage(const QPixmap &image)
{
    if (!m_painter || image.isNull())
        return;
    m_painter->save();
    m_painter->resetTransform();
    m_painter->drawPixmap(QRectF(0, 0, m_canvasWidth, m_canvasHeight), image, QRectF(image.rect()));
    m_painter->restore();
    update();
}

QPixmap QuickCanvasView::canvasImage() const
{
    // A deep copy: the painter keeps writing into the picture's own pixels.
    return m_canvas.isNull() ? QPixmap() : QPixmap::fromImage(m_canvas.copy());
}

// ---- The paint ----

void QuickCanvasView::setLineWidth(float width)
{
    if (!m_context)
        return;
    // Two widths are kept: lineWidth in canvas pixels, as the caller gave it, and penWidth in the
    // painter's item coordinates. With a canvas twice the item's size, 30 becomes a pen of 15,
    // which the painter's scale turns back into 30 canvas pixels.
    m_context->lineWidth = width;
    m_context->penWidth = width / meanScale();
    m_pen.setWidthF(double(m_context->penWidth));
    m_painter->setPen(m_pen);
}

float QuickCanvasView::lineWidth() const
{
    return m_context ? m_context->lineWidth : 0.0f;
}

void QuickCanvasView::setColor(const QColor &color)
{
    if (!m_context)
        return;
    QColor kept = color.toRgb();
    // The alpha belongs to setHardness(): the given colour's own alpha is dropped and the present
    // one stays, so choosing a colour does not change the hardness.
    kept.setAlpha(m_context->color.alpha());
    m_context->color = kept;
    applyColor();
    redrawPendingText();
}

QColor QuickCanvasView::color() const
{
    return m_context ? m_context->color : QColor();
}

void QuickCanvasView::setHardness(float hardness)
{
    if (!m_context)
        return;
    // Hardness from 0 to 1 is stored only as the colour's alpha, cut to a whole number and clamped
    // to 0..255. 0.5 gives int(127.5) = 127, so hardness() then returns about 0.498 rather than
    // 0.5.
    m_context->color.setAlpha(qBound(0, int(hardness * 255.0f), 255));
    applyColor();
    // applyColor() has just made pen and brush solid; with a pattern set, the texture has to be
    // built again with the new alpha and put back over them.
    if (!m_context->patternPicture.isNull())
        applyTexture();
    redrawPendingTextOrPicture();
}

float QuickCanvasView::hardness() const
{
    return m_context ? float(m_context->color.alpha()) / 255.0f : 0.0f;
}

void QuickCanvasView::setStyle(int style)
{
    if (m_context)
        m_context->style = style;
}

int QuickCanvasView::style() const
{
    return m_context ? m_context->style : 0;
}

void QuickCanvasView::setPatternImage(const QPixmap &image)
{
    if (!m_context)
        return;
    // A null image removes the pattern. Passing the present colour through setColor() puts the
    // solid pen and brush back and redraws pending text, which would otherwise keep the texture.
    if (image.isNull()) {
        m_context->patternPicture = QPixmap();
        m_texture = QPixmap();
        setColor(m_context->color);
        return;
    }
    // The largest size of the pattern's aspect that fits in the canvas.
    const QRectF fitted = Util::fitSizeInRect(QRectF(0, 0, m_canvasWidth, m_canvasHeight), float(image.width()),
                                              float(image.height()));
    // At least one pixel each way, since a pixmap with a zero side is null and cannot be painted
    // on. A 1000 x 1 image fitted into a 500 x 500 canvas would be 0.5 high, which int() cuts to
    // 0.
    QPixmap pattern(qMax(1, int(fitted.width())), qMax(1, int(fitted.height())));
    pattern.fill(Qt::transparent);
    {
        // The braces end this painter before the pattern is copied into the context; a pixmap
        // should not be shared while a painter is still open on it.
        QPainter painter(&pattern);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(pattern.rect()), image, QRectF(image.rect()));
    }
    m_context->patternPicture = pattern;
    applyTexture();
    redrawPendingText();
}

void QuickCanvasView::setPatternImageNull()
{
    setPatternImage(QPixmap());
}

QPixmap QuickCanvasView::patternImage() const
{
    return m_context ? m_context->patternPicture : QPixmap();
}

void QuickCanvasView::setRubberMode(bool rubber)
{
    if (m_context)
        m_context->eraser = rubber;
}

// Makes pen and brush solid in the context's colour. The brush is a new object, so its transform
// has to be set again, and QPainter keeps copies of pen and brush, so both are handed over after
// the change. Clearing m_penUsesTexture stops updateCanvasScale() from putting the brush into the
// pen at the next resize.
void QuickCanvasView::applyColor()
{
    m_pen.setColor(m_context->color);
    m_penUsesTexture = false;
    m_brush = QBrush(m_context->color, Qt::SolidPattern);
    applyBrushTransform();
    m_painter->setPen(m_pen);
    m_painter->setBrush(m_brush);
}

// Makes pen and brush paint with the pattern. A texture brush does not take the colour's alpha, so
// the alpha is painted into the texture itself. It is built from the untouched patternPicture each
// time, so repeated hardness changes do not fade it further and raising the hardness brings it
// back fully.
void QuickCanvasView::applyTexture()
{
    const int alpha = m_context->color.alpha();
    if (alpha == 255) {
        m_texture = m_context->patternPicture;
    } else {
        m_texture = QPixmap(m_context->patternPicture.size());
        m_texture.fill(Qt::transparent);
        QPainter painter(&m_texture);
        painter.setOpacity(double(alpha) / 255.0);
        painter.drawPixmap(0, 0, m_context->patternPicture);
    }
    m_brush = QBrush(m_texture);
    applyBrushTransform();
    // After applyBrushTransform(), because the pen takes a copy of the brush and would otherwise
    // keep one without the transform.
    m_pen.setBrush(m_brush);
    m_penUsesTexture = true;
    m_painter->setPen(m_pen);
    m_painter->setBrush(m_brush);
}

// For example, on a canvas twice the item's size the painter enlarges by 2 and the brush shrinks
// by 2, so one pattern pixel covers one canvas pixel. Only m_brush is changed: the caller must
// hand it to the painter again, and to the pen when that uses the texture.
void QuickCanvasView::applyBrushTransform()
{
    // Textures keep their pixel size: the brush undoes the painter's scale.
    m_brush.setTransform(QTransform::fromScale(1.0 / double(m_scaleX), 1.0 / double(m_scaleY)));
}

// A pen has one width but the two axes may be scaled differently, so widths and text sizes use the
// average. A 1600 x 1200 canvas in an 800 x 400 item has scales 2 and 3, mean 2.5, and a line
// width of 30 becomes a pen of 12.
float QuickCanvasView::meanScale() const
{
    return (m_scaleX + m_scaleY) / 2.0f;
}

// Turns the text size from canvas pixels into item units, never below 1. It uses the context
// without a test, so it may be called only once the canvas is made.
void QuickCanvasView::updateTextPixelSize()
{
    m_context->textPixelSize = qMax(1.0f, m_context->textSize / meanScale());
}

// Fits the painter to the item's size, so that tools draw in item coordinates while the picture
// keeps its own resolution. Everything is computed afresh from the canvas size, the item size and
// the unscaled widths, so any number of calls adds up no error.
void QuickCanvasView::updateCanvasScale()
{
    // An item of no size has no scale: the last one stays until it has a size again.
    if (width() <= 0 || height() <= 0 || m_canvasWidth <= 0 || m_canvasHeight <= 0)
        return;
    m_scaleX = float(m_canvasWidth / width());
    m_scaleY = float(m_canvasHeight / height());
    if (!m_painter)
        return;
    // Replaces the earlier transform instead of multiplying into it, so successive resizes do not
    // accumulate.
    m_painter->setWorldTransform(QTransform::fromScale(double(m_scaleX), double(m_scaleY)));
    applyBrushTransform();
    m_painter->setBrush(m_brush);
    // A textured pen holds its own copy of the brush and needs the one with the new transform; a
    // solid pen must be left with its colour.
    if (m_penUsesTexture)
        m_pen.setBrush(m_brush);
    m_context->penWidth = m_context->lineWidth / meanScale();
    m_pen.setWidthF(double(m_context->penWidth));
    m_painter->setPen(m_pen);
    updateTextPixelSize();
    // Text and picture have frames that depend on the item's size, so the tool in use works its
    // frame out again.
    if (m_currentShape == m_text)
        m_text->updateFrameRect();
    else if (m_currentShape == m_picture)
        m_picture->updateFrameRect();
}

// Width and height may change one after the other, so a resize can pass through a scale made of
// one new and one old side; the second signal corrects it.
void QuickCanvasView::onViewWidthChanged()
{
    updateCanvasScale();
}

void QuickCanvasView::onViewHeightChanged()
{
    updateCanvasScale();
}

// ---- The tools ----

void QuickCanvasView::setCurrentShapeById(int cmdId)
{
    if (!m_context)
        return;
    // Tool and style are gathered first and stored together at the end, so an id that selects no
    // tool leaves both as they were. The outline default also clears a filled style left by an
    // earlier shape when a tool such as the pencil is chosen.
    Shape *tool = nullptr;
    int style = ShapeContext::StyleOutline;
    switch (cmdId) {
    case COMMAND_ID_CANVAS_TOOL_PENCIL:
    // Pattern and gradient ids only select the pencil here; the paint it uses is set separately.
    case COMMAND_ID_CANVAS_TOOL_PATTERN:
    case COMMAND_ID_CANVAS_TOOL_LINEARGRADIENT:
    case COMMAND_ID_CANVAS_TOOL_RADIALGRADIENT:
        tool = m_pencil;
        break;
    case COMMAND_ID_CANVAS_TOOL_SPRAY:
        tool = m_spray;
        break;
    case COMMAND_ID_CANVAS_TOOL_LINE:
    case COMMAND_ID_CANVAS_TOOL_DASHED_LINE:
    case COMMAND_ID_CANVAS_TOOL_DOT_LINE:
    case COMMAND_ID_CANVAS_TOOL_ARROW_LINE:
        tool = m_line;
        // One tool serves all four line ids, so all three flags are written each time. Going from
        // dashed to arrow thus turns the dashes off as well as the arrow on.
        m_line->setDashed(cmdId == COMMAND_ID_CANVAS_TOOL_DASHED_LINE);
        m_line->setDotted(cmdId == COMMAND_ID_CANVAS_TOOL_DOT_LINE);
        m_line->setArrow(cmdId == COMMAND_ID_CANVAS_TOOL_ARROW_LINE);
        break;
    case COMMAND_ID_CANVAS_TOOL_RECT1:
    case COMMAND_ID_CANVAS_TOOL_RECT2:
        tool = m_rect;
        // The ids ending in 1 and 2 share one tool and differ only in the style: 1 draws the
        // outline, 2 the filled shape. The other closed shapes below follow the same rule.
        style = cmdId == COMMAND_ID_CANVAS_TOOL_RECT2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_ROUNDRECT1:
    case COMMAND_ID_CANVAS_TOOL_ROUNDRECT2:
        tool = m_roundRect;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_ROUNDRECT2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_CIRCLE1:
    case COMMAND_ID_CANVAS_TOOL_CIRCLE2:
        tool = m_circle;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_CIRCLE2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_ELLIPSE1:
    case COMMAND_ID_CANVAS_TOOL_ELLIPSE2:
        tool = m_ellipse;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_ELLIPSE2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_TRIANGLE1:
    case COMMAND_ID_CANVAS_TOOL_TRIANGLE2:
        tool = m_triangle;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_TRIANGLE2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_RHOMBUS1:
    case COMMAND_ID_CANVAS_TOOL_RHOMBUS2:
        tool = m_rhombus;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_RHOMBUS2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_PENTAGRAM1:
    case COMMAND_ID_CANVAS_TOOL_PENTAGRAM2:
        tool = m_pentagram;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_PENTAGRAM2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_PENTAGON1:
    case COMMAND_ID_CANVAS_TOOL_PENTAGON2:
        tool = m_pentagon;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_PENTAGON2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_HEART1:
    case COMMAND_ID_CANVAS_TOOL_HEART2:
        tool = m_heart;
        style = cmdId == COMMAND_ID_CANVAS_TOOL_HEART2 ? ShapeContext::StyleFilled : ShapeContext::StyleOutline;
        break;
    case COMMAND_ID_CANVAS_TOOL_TEXT:
        tool = m_text;
        break;
    case COMMAND_ID_CANVAS_TOOL_PICTURE:
        tool = m_picture;
        break;
    default:
        // Rubber, clear, undo, redo, line width, save, hardness, the pencil/rubber switch and anything else
        // select no tool.
        return;
    }
    m_currentShape = tool;
    m_context->style = style;
}

int QuickCanvasView::currentShapeKind() const
{
    return m_currentShape ? m_currentShape->kind() : 0;
}

// ---- Requests of the tools ----

void QuickCanvasView::shapeOnNeedDisplayInRect(Shape *, QRect rect)
{
    // Drawing coordinates are the item's; smooth scaling spreads a canvas pixel over its item neighbours.
    update(rect.adjusted(-2, -2, 2, 2));
}

void QuickCanvasView::shapeOnNeedDisplay(Shape *)
{
    update();
}

void QuickCanvasView::shapeOnRequestBackupRestoreCanvasImage(Shape *shape, bool backup)
{
    // The press has taken the backup already.
    if (backup)
        return;
    // Three answers are told apart: no value restores the whole canvas, an empty rectangle
    // restores nothing, and any other rectangle, converted from item coordinates to canvas pixels,
    // restores that part. The empty case must not reach restoreCanvasFromBackup(), which takes a
    // null rectangle to mean everything.
    const std::optional<QRect> area = shape ? shape->redrawArea() : std::nullopt;
    if (!area)
        restoreCanvasFromBackup();
    else if (!area->isEmpty())
        restoreCanvasFromBackup(Shape::canvasPixels(m_painter.get(), *area));
}

void QuickCanvasView::shapeOnRequestDiscardBackupCanvasImage(Shape *)
{
    // From here restoreCanvasFromBackup() does nothing until the next backupCanvas(). The picture
    // pushed to the history is not affected.
    m_backup = QImage();
}

// ---- Backup and history ----

void QuickCanvasView::restoreCanvasFromBackup(const QRect &pixels)
{
    if (m_backup.isNull() || !m_painter)
        return;
    // Clipped to the picture, so an area reaching past the edge is safe to pass; one wholly
    // outside restores nothing.
    const QRect part = pixels.isNull() ? m_canvas.rect() : pixels.intersected(m_canvas.rect());
    if (part.isEmpty())
        return;
    m_painter->save();
    m_painter->resetTransform();
    m_painter->setClipping(false);
    m_painter->setOpacity(1.0);
    // Source mode copies the pixels with their alpha. With normal blending, transparent backup
    // pixels would leave the stroke being undone visible. Transform, clipping and opacity are
    // neutralised for the same exact copy, and restore() gives the tools their own settings back.
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->drawImage(part, m_backup, part);
    m_painter->restore();
}

// Must run before the canvas is changed: the copy is both what a tool's preview is restored from
// and the picture that undo returns to.
void QuickCanvasView::backupCanvas()
{
    if (m_canvas.isNull())
        return;
    // The history shares the backup's pixels, which stay as they are until the next backup replaces them.
    m_backup = m_canvas.copy();
    m_history->push(QPixmap::fromImage(m_backup));
    emit canvasViewHistoryChanged(this);
}

// Paints the picture into the existing canvas rather than assigning m_canvas, because the painter
// that the tools hold is open on that image. Source mode makes transparent pixels replace what was
// there. The painter must exist; undo() and redo() ensure it by testing m_history.
void QuickCanvasView::replacePicture(const QImage &picture)
{
    m_painter->save();
    m_painter->resetTransform();
    m_painter->setClipping(false);
    m_painter->setOpacity(1.0);
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->drawImage(QRectF(m_canvas.rect()), picture, QRectF(picture.rect()));
    m_painter->restore();
}

void QuickCanvasView::clearCanvas()
{
    if (!m_painter)
        return;
    // Before the fill, so that clearing is itself a step that can be undone.
    backupCanvas();
    m_painter->save();
    m_painter->resetTransform();
    // With normal blending a transparent fill would change nothing; Source mode writes the
    // transparency.
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->fillRect(m_canvas.rect(), Qt::transparent);
    m_painter->restore();
    update();
}

// Waits until the history is idle, showing the indicator only when there is something to wait for.
// False means this object was destroyed while events ran, and the caller must then return without
// touching any member.
bool QuickCanvasView::waitForHistory()
{
    if (!m_history->isBusy())
        return true;
    // Taken before the first signal, since a receiver or an event handled in the loop may delete
    // the item. The loop tests it before m_history, which is itself a member.
    QPointer<QuickCanvasView> guard(this);
    emit canvasViewShowWaiting(this);
    // The writer is polled with the event loop running, so the waiting indicator shows and the window repaints;
    // user input waits, so nothing can start another step or take the canvas away meanwhile.
    while (guard && m_history->isBusy()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!guard)
        return false;
    emit canvasViewHideWaiting(this);
    return true;
}

// canPop() is asked before waiting, so an empty history shows no indicator. The history gets the
// present picture and returns the one to show; a null result leaves the canvas as it is.
void QuickCanvasView::undo()
{
    if (!m_history || !m_history->canPop())
        return;
    if (!waitForHistory())
        return;
    // Started after the wait, so the logged time covers only the history's step and putting the
    // picture back.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    const QPixmap picture = m_history->undo(canvasImage());
    if (!picture.isNull())
        replacePicture(picture.toImage());
    qDebug().nospace() << "Drawing history data uncompressing time: "
                       << QDateTime::currentMSecsSinceEpoch() - started;
    emit canvasViewHistoryChanged(this);
    update();
}

// The mirror of undo(), with the same order: check, wait, exchange the present picture for the
// returned one, then announce and repaint.
void QuickCanvasView::redo()
{
    if (!m_history || !m_history->canRedo())
        return;
    if (!waitForHistory())
        return;
    const QPixmap picture = m_history->redo(canvasImage());
    if (!picture.isNull())
        replacePicture(picture.toImage());
    emit canvasViewHistoryChanged(this);
    update();
}

bool QuickCanvasView::canUndo() const
{
    return m_history && m_history->canPop();
}

bool QuickCanvasView::canRedo() const
{
    return m_history && m_history->canRedo();
}

// ---- Painting ----

void QuickCanvasView::paint(QPainter *painter)
{
    if (m_canvas.isNull() || width() <= 0 || height() <= 0)
        return;
    // Cut to whole units, so an item 0.5 wide gives an empty rectangle. The empty target then
    // returns before the divisions by the item's size below.
    const QRectF item(0, 0, int(width()), int(height()));
    // Only the part being repainted, with a margin so that the smooth scaling near its edges reads the pixels
    // around it rather than repeating its own border.
    QRectF target = painter->hasClipping() ? painter->clipBoundingRect().adjusted(-2, -2, 2, 2) : item;
    // The margin may have reached past the item; cutting it back keeps the source rectangle inside
    // the canvas.
    target = target.intersected(item);
    if (target.isEmpty())
        return;
    // Canvas pixels per item unit, from the picture's real size and the truncated item size, so
    // they can differ slightly from m_scaleX and m_scaleY. A 1600 wide canvas in an 800 wide item
    // gives 2, and a target at x 100, 54 wide, reads from x 200, 108 wide.
    const double sx = double(m_canvas.width()) / item.width();
    const double sy = double(m_canvas.height()) / item.height();
    const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
    painter->save();
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Several canvas pixels to a pixel of the item's texture: shown from the canvas averaged down by a whole
    // factor, so that thin strokes show as they will once stored.
    const double texturePixels = painter->deviceTransform().m11();
    // The item's size is multiplied by the painter's horizontal device scale, so a high-density
    // screen is compared by its real pixels and is not given a coarser picture than it can show.
    const int factor = CanvasReduction::factorFor(m_canvas.size(), item.size() * texturePixels);
    if (factor == 1) {
        painter->drawImage(target, m_canvas, source);
    } else {
        // Only the area about to be shown is passed on, rounded outwards to whole pixels so that
        // partly covered ones at its edges are included.
        const QImage &reduced = m_reduction.refresh(m_canvas, factor, source.toAlignedRect());
        // The reduced image is smaller by the factor, so the source shrinks with it: x 200, width
        // 108 at factor 2 becomes x 100, width 54. The target stays the same.
        painter->drawImage(target, reduced,
                           QRectF(source.topLeft() / factor, source.size() / factor));
    }
    painter->restore();
}
