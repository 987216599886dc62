/*
 * Stands in for a drawing canvas in tests: shapes paint through one long-lived painter onto an
 * in-memory image, and their signals are answered or recorded here. Attaching a shape wires its
 * signals, and pressing snapshots the image before the shape begins. A later restore request
 * copies pixels back from that snapshot. The counters and recorded rectangles accumulate until
 * they are cleared.
 */
#include "tests/project/drawing/testcanvas.h"

#include "project/drawing/pictureshape.h"
#include "project/drawing/shape.h"
#include "project/drawing/textshape.h"

TestCanvas::TestCanvas(const QSize &size)
    : m_picture(size, QImage::Format_ARGB32_Premultiplied)
    , m_frame(QPoint(0, 0), size)
{
    // A QImage built from a size holds uninitialised pixels, so it is cleared before anything is
    // painted or measured.
    m_picture.fill(Qt::transparent);
    m_painter.begin(&m_picture);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_context = std::make_unique<ShapeContext>(&m_painter);
    setTool(Qt::red, 4);
}

TestCanvas::~TestCanvas()
{
    // Painting has to end while the image still exists.
    m_painter.end();
}

void TestCanvas::setTool(const QColor &color, float width)
{
    m_context->color = color;
    m_context->lineWidth = width;
    m_context->penWidth = width;
    m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(color);
}

void TestCanvas::fill(const QColor &color)
{
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(m_picture.rect(), color);
    m_painter.restore();
    backUp();
}

void TestCanvas::setScale(qreal sx, qreal sy)
{
    m_painter.setWorldTransform(QTransform::fromScale(sx, sy));
}

void TestCanvas::paintOutsideBackup(const QRect &pixels, const QColor &color)
{
    m_painter.save();
    // The rectangle is in image pixels. With a scale of 2, (10, 10, 5, 5) would otherwise land on
    // (20, 20, 10, 10). The snapshot is not refreshed, so a restore covering these pixels wipes
    // them.
    m_painter.resetTransform();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(pixels, color);
    m_painter.restore();
}

void TestCanvas::attach(Shape *shape)
{
    connect(shape, &Shape::shapeNeedDisplayInRect, this, &TestCanvas::onNeedDisplayInRect);
    connect(shape, &Shape::shapeNeedDisplay, this, &TestCanvas::onNeedDisplay);
    connect(shape, &Shape::shapeRequestBackupRestoreCanvasImage, this, &TestCanvas::onBackupRestore);
}

void TestCanvas::attach(TextShape *shape)
{
    // The cast picks the base overload; without it this method would call itself endlessly.
    attach(static_cast<Shape *>(shape));
    // The direct connection fills the caller's rectangle before the emit returns.
    connect(shape, &TextShape::textShapeGetFrameRect, this,
            [this](TextShape *, QRect &rect) { answerFrame(rect); }, Qt::DirectConnection);
    connect(shape, &TextShape::textShapeRequestText, this, [this] { ++textRequests; });
}

void TestCanvas::attach(PictureShape *shape)
{
    attach(static_cast<Shape *>(shape));
    connect(shape, &PictureShape::pictureShapeGetFrameRect, this,
            [this](PictureShape *, QRect &rect) { answerFrame(rect); }, Qt::DirectConnection);
    connect(shape, &PictureShape::pictureShapeRequestPicture, this, [this] { ++pictureRequests; });
}

void TestCanvas::press(Shape *shape, const QPoint &point)
{
    backUp();
    shape->begin(point);
}

void TestCanvas::backUp()
{
    m_backup = m_picture.copy();
}

void TestCanvas::restoreBackup(const QRect &pixels)
{
    if (m_backup.isNull())
        return;
    // A null rectangle means the whole image. On a 100x100 image, (-5, -5, 20, 20) is clipped to
    // (0, 0, 15, 15).
    const QRect part = pixels.isNull() ? m_picture.rect() : pixels.intersected(m_picture.rect());
    m_painter.save();
    m_painter.resetTransform();
    // Source mode lets transparent snapshot pixels erase newer paint instead of blending over it.
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.drawImage(part, m_backup, part);
    m_painter.restore();
}

void TestCanvas::clearRecords()
{
    displayRects.clear();
    displayAllCount = 0;
    backupRequests = 0;
    restoreRequests = 0;
    textRequests = 0;
    pictureRequests = 0;
}

// Counts pixels whose alpha is strictly above the threshold; hits at (2, 3) and (5, 4) give (2, 3,
// 4, 2), and no hits give a null rectangle.
QRect TestCanvas::paintedBounds(int threshold) const
{
    QRect bounds;
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            if (qAlpha(m_picture.pixel(x, y)) > threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void TestCanvas::onNeedDisplayInRect(Shape *, QRect rect)
{
    displayRects.append(rect);
}

void TestCanvas::onNeedDisplay(Shape *)
{
    ++displayAllCount;
}

void TestCanvas::onBackupRestore(Shape *shape, bool backup)
{
    // Backup requests are only counted; snapshots come from press and fill.
    if (backup) {
        ++backupRequests;
        return;
    }
    ++restoreRequests;
    // As the canvas does: only the part the shape's redraw changes, when it names one.
    const std::optional<QRect> area = shape->redrawArea();
    // An empty area restores nothing, yet the request has already been counted.
    if (!area)
        restoreBackup();
    else if (!area->isEmpty())
        restoreBackup(Shape::canvasPixels(&m_painter, *area));
}

void TestCanvas::answerFrame(QRect &rect) const
{
    rect = m_frame;
}
