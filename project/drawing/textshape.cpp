#include "project/drawing/textshape.h"

#include "project/drawing/shapecontext.h"

#include <QFont>
#include <QPainter>

namespace {

// The layout height that never cuts a block short.
constexpr qreal kLayoutHeight = 99999;

} // namespace

TextShape::TextShape(int kind, ShapeContext *context, QObject *parent)
    : Shape(kind, context, parent)
{
    qRegisterMetaType<TextShape *>("TextShape*");
}

void TextShape::begin(const QPoint &point)
{
    if (!context()->text.isEmpty())
        return;
    if (canvasFrame().contains(point))
        emit textShapeRequestText(this);
}

void TextShape::move(const QPoint &)
{
}

void TextShape::end(const QPoint &)
{
}

void TextShape::draw()
{
    const ShapeContext *ctx = context();
    const QRect frame = ctx->text.isEmpty() ? QRect() : canvasFrame();
    if (frame.isEmpty()) {
        emit shapeNeedDisplay(this);
        m_frameRect = QRect();
        return;
    }

    QRectF layout;
    QRectF bounding;
    {
        PaintFrame paintFrame(ctx);
        QPainter *painter = ctx->painter;
        QFont font;
        if (!ctx->fontFamily.isEmpty())
            font.setFamily(ctx->fontFamily);
        if (!ctx->fontStyle.isEmpty())
            font.setStyleName(ctx->fontStyle);
        font.setPixelSize(qMax(1, int(ctx->textPixelSize)));
        painter->setFont(font);

        // Only the horizontal flags: the block is placed vertically by its own height, and a vertical flag would
        // push the text to the far end of the 99999-high layout area, out of sight.
        const int flags = (ctx->textAlignment & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap;
        bounding = painter->boundingRect(QRectF(0, 0, frame.width(), kLayoutHeight), flags, ctx->text);
        // Centred in the frame by the block's own size; the frame's corner is not added because the canvas's
        // frame starts at its origin.
        const qreal x = (frame.width() - bounding.width()) / 2 + frame.width() * ctx->textOffset.x();
        const qreal y = (frame.height() - bounding.height()) / 2 + frame.height() * ctx->textOffset.y();
        layout = QRectF(x, y, bounding.width(), kLayoutHeight);
        painter->drawText(layout, flags, ctx->text);
    }

    if (!m_committing) {
        paintGuideFrame(QRectF(int(layout.x()), int(layout.y()), int(bounding.width() + 2), int(bounding.height())));
        layout.adjust(-2, -2, 2, 2);
    }
    emit shapeNeedDisplay(this);
    m_frameRect = QRect(int(layout.x()), int(layout.y()), int(layout.width()), int(layout.height()));
}

void TextShape::updateFrameRect()
{
    if (!context()->text.isEmpty())
        m_frameRect = canvasFrame();
}

void TextShape::textDidSet()
{
    if (!context()->text.isEmpty()) {
        m_committing = true;
        draw();
    }
    m_frameRect = QRect();
    context()->textOffset = QPointF(0, 0);
    m_committing = false;
}

QRect TextShape::canvasFrame()
{
    QRect frame;
    emit textShapeGetFrameRect(this, frame);
    return frame;
}
