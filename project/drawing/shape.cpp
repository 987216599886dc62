/*
 * Supplies what the drawing tools share: a scoped painter state with the paint or erase mode, the
 * guide frame, and the arithmetic that turns drawing coordinates into repaint rectangles and
 * canvas pixels. Restoring and clipping both go through canvasPixels, so they agree on the pixels
 * of a partial redraw.
 */
#include "project/drawing/shape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>

Shape::Shape(int kind, ShapeContext *context, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_context(context)
{
    Q_ASSERT(context);
    qRegisterMetaType<Shape *>("Shape*");
}

Shape::PaintFrame::PaintFrame(const ShapeContext *context)
    : m_painter(context->painter)
{
    m_painter->save();
    m_painter->setCompositionMode(context->eraser ? QPainter::CompositionMode_DestinationOut
                                                  : QPainter::CompositionMode_SourceOver);
}

Shape::PaintFrame::~PaintFrame()
{
    // This also undoes any opacity, pen, font or clip set while the frame was alive; saves and
    // restores made in between must be balanced.
    m_painter->restore();
}

void Shape::paintGuideFrame(const QRectF &frame) const
{
    QPainter *painter = m_context->painter;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Xor);
    painter->setPen(QPen(QColor(Qt::gray), 0.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

std::optional<QRect> Shape::redrawArea() const
{
    return std::nullopt;
}

QRect Shape::canvasPixels(const QPainter *painter, const QRect &area)
{
    // Without this, a null area mapped to a fractional position could be widened to a whole pixel.
    if (area.isNull())
        return QRect();
    // At a scale of 1.5, an area at 1 with a width of 3 maps to 1.5 up to 6 and becomes the pixels
    // from 1 up to 6, a width of 5.
    return painter->worldTransform().mapRect(QRectF(area)).toAlignedRect();
}

void Shape::clipToCanvasPixels(QPainter *painter, const QRect &area)
{
    // Set in canvas pixels, under no transform, so that the clip is exactly the pixels canvasPixels names (a clip
    // given in drawing coordinates would be rounded by the paint engine, not widened).
    const QRect pixels = canvasPixels(painter, area);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->setClipRect(pixels);
    painter->setWorldTransform(world);
}

float Shape::repaintMargin() const
{
    return qMax(m_context->lineWidth, m_context->penWidth) + 1;
}

QRect Shape::repaintRect(const QRectF &bounds, float margin)
{
    const QRectF grown = bounds.adjusted(-margin, -margin, margin, margin);
    // Left 10.7 and width 20.5 with a margin of 3 grow to 7.7 and 26.5, giving 7 and 26.
    return QRect(int(grown.left()), int(grown.top()), int(grown.width()), int(grown.height()));
}
