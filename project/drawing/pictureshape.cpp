/*
 * Places the context's picture on the canvas and keeps the last painted region, so that the next
 * repaint request also covers the place the picture has left. A press only asks for a picture;
 * draw takes the placement from pictureRect, which asks the canvas for its frame through a signal
 * each time. pictureDidSet ends the placing by running the same draw with the guide frame switched
 * off and then resetting the placement state.
 */
#include "project/drawing/pictureshape.h"

#include "app/services/util.h"
#include "project/drawing/shapecontext.h"

#include <QPainter>

PictureShape::PictureShape(int kind, ShapeContext *context, QObject *parent)
    : Shape(kind, context, parent)
{
    qRegisterMetaType<PictureShape *>("PictureShape*");
}

void PictureShape::begin(const QPoint &point)
{
    if (!context()->picture.isNull())
        return;
    // A null frame contains no point, so nothing is requested when the frame signal goes
    // unanswered.
    if (canvasFrame().contains(point))
        emit pictureShapeRequestPicture(this);
}

void PictureShape::move(const QPoint &)
{
}

void PictureShape::end(const QPoint &)
{
}

void PictureShape::draw()
{
    const ShapeContext *ctx = context();
    const QRect placed = pictureRect();
    // With nothing to place, the whole canvas is repainted, which also covers the last region, so
    // that can be forgotten.
    if (placed.isEmpty()) {
        emit shapeNeedDisplay(this);
        m_repaintRect = QRect();
        return;
    }

    {
        // The block ends the paint frame before the guide frame is drawn, so the guide does not
        // inherit the picture's opacity.
        PaintFrame frame(ctx);
        ctx->painter->setOpacity(ctx->color.alphaF());
        ctx->painter->drawPixmap(placed, ctx->picture);
    }

    QRect region = placed;
    if (!m_committing) {
        paintGuideFrame(placed.adjusted(-1, -1, 1, 1));
        // The guide lies 1 unit outside the picture; 3 units of growth keep its line inside the
        // repainted region.
        region = placed.adjusted(-3, -3, 3, 3);
    }
    emit shapeNeedDisplayInRect(this, region.united(m_repaintRect));
    m_repaintRect = region;
}

void PictureShape::updateFrameRect()
{
    if (!context()->picture.isNull())
        m_repaintRect = canvasFrame();
}

void PictureShape::pictureDidSet()
{
    if (!context()->picture.isNull()) {
        // The offset must still hold its value here, because draw reads it through pictureRect; it
        // is cleared only afterwards.
        m_committing = true;
        draw();
    }
    m_repaintRect = QRect();
    context()->pictureOffset = QPointF(0, 0);
    m_committing = false;
}

QRect PictureShape::pictureRect()
{
    const ShapeContext *ctx = context();
    if (ctx->picture.isNull())
        return QRect();
    const QRect frame = canvasFrame();
    if (frame.isEmpty())
        return QRect();

    const QRectF fit = Util::fitSizeInRect(QRectF(0, 0, frame.width(), frame.height()), ctx->picture.width(),
                                           ctx->picture.height());
    // The offset is added to the centred position: a frame 400 wide with w = 240 and an x offset
    // of 0.25 gives x = 100 + 80 = 180. The frame's own corner is not added, so the result is
    // relative to the origin.
    const int w = int(fit.width() * ctx->pictureSize);
    const int h = int(fit.height() * ctx->pictureSize);
    // The halving is integer division, toward zero, before the offset is added.
    const int x = int(ctx->pictureOffset.x() * frame.width() + (frame.width() - w) / 2);
    const int y = int(ctx->pictureOffset.y() * frame.height() + (frame.height() - h) / 2);
    return QRect(x, y, w, h);
}

QRect PictureShape::canvasFrame()
{
    QRect frame;
    emit pictureShapeGetFrameRect(this, frame);
    return frame;
}
