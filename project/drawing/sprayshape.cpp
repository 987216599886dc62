#include "project/drawing/sprayshape.h"

#include "project/drawing/shapecontext.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kRedrawDelayMs = 10;
// The scatter's seed: fixed, so that the same strokes paint the same dots.
constexpr unsigned kSeed = 20240613u;
// A dot's radius in canvas pixels, and the most dots one move may add (a long jump of the pointer).
constexpr double kDotRadiusPixels = 1.2;
constexpr int kMaxDotsPerMove = 4000;

} // namespace

SprayShape::SprayShape(int kind, ShapeContext *context, QObject *parent)
    : Shape(kind, context, parent)
    , m_random(kSeed)
{
}

void SprayShape::begin(const QPoint &point)
{
    m_last = point;
    m_moved = false;
    m_pendingDots.clear();
    m_repaintRect = QRect();
    emit shapeRequestBackupRestoreCanvasImage(this, true);
}

void SprayShape::move(const QPoint &point)
{
    sprayAlong(m_last, point, 1);
    m_last = point;
    m_moved = true;
    scheduleDraw();
}

void SprayShape::end(const QPoint &point)
{
    // A tap sprays a puff where it touched.
    sprayAlong(m_last, point, m_moved ? 0 : kPuffDots);
    m_last = point;
    ++m_moveCount;
    draw();
}

void SprayShape::scheduleDraw()
{
    const qint64 count = ++m_moveCount;
    QTimer::singleShot(kRedrawDelayMs, this, [this, count] {
        if (count == m_moveCount)
            draw();
    });
}

void SprayShape::sprayAlong(const QPointF &from, const QPointF &to, int minimumDots)
{
    const ShapeContext *ctx = context();
    // The scatter spans the stroke's width on the canvas: half the pen width (drawing coordinates) each side.
    const double radius = qMax(1.0, double(ctx->penWidth) / 2.0);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const double area = length * canvasScale() * double(ctx->lineWidth);
    const int dots = qBound(minimumDots, int(area * kDotsPerPixel), kMaxDotsPerMove);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < dots; ++i) {
        const double along = unit(m_random);
        // Uniform over the disc: the square root spreads the dots evenly rather than bunching them at the centre.
        const double r = radius * std::sqrt(unit(m_random));
        const double angle = 2 * M_PI * unit(m_random);
        m_pendingDots.append(QPointF(from.x() + (to.x() - from.x()) * along + r * std::cos(angle),
                                     from.y() + (to.y() - from.y()) * along + r * std::sin(angle)));
    }
    const double reach = radius + repaintMargin();
    const QRectF bounds = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    m_repaintRect = repaintRect(bounds, 0).united(m_repaintRect);
}

void SprayShape::draw()
{
    if (!m_pendingDots.isEmpty()) {
        PaintFrame frame(context());
        QPainter *painter = context()->painter;
        // Dots of a fixed size on the canvas, whatever the item's zoom.
        const double dot = kDotRadiusPixels / canvasScale();
        QPainterPath mist;
        mist.setFillRule(Qt::WindingFill);
        for (const QPointF &p : qAsConst(m_pendingDots))
            mist.addEllipse(p, dot, dot);
        painter->setPen(Qt::NoPen);
        painter->drawPath(mist);
        m_pendingDots.clear();
    }
    emit shapeNeedDisplayInRect(this, m_repaintRect);
    m_repaintRect = QRect();
}

double SprayShape::canvasScale() const
{
    const QTransform world = context()->painter->worldTransform();
    const double scale = (std::abs(world.m11()) + std::abs(world.m22())) / 2.0;
    return scale > 0 ? scale : 1.0;
}
