/*
 * Splits a cover into side-by-side painted tiles and keeps their number, place and size in step
 * with the cover's width and height. Subclasses call layoutTiles or dropTiles; layoutTiles gets
 * missing tiles from createTile and repaints them all, and each tile's paint comes back through
 * paintTile. The tile vector is the one record of the tiles, which tileCount, tileRect and update
 * all read.
 */
#include "views/quicksegmentcover.h"

#include "app/services/metrics.h"
#include "controller/quicksegment.h"
#include "views/segmentcovertiling.h"

#include <QtMath>

#include <cmath>

QuickSegmentCoverRenderFragment::QuickSegmentCoverRenderFragment(QuickSegmentCover *cover)
    : QQuickPaintedItem(cover), m_cover(cover)
{
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing);
}

void QuickSegmentCoverRenderFragment::paint(QPainter *painter)
{
    m_cover->paintTile(painter, this);
}

QuickSegmentCover::QuickSegmentCover(QQuickItem *parent)
    : QQuickItem(parent),
      m_tileWidth(SegmentCoverTiling_TileWidth(SegmentCoverTiling_MaxTextureSize(), Metrics::devicePixelRatio()))
{
}

void QuickSegmentCover::setQuickSegment(QuickSegment *segment)
{
    if (m_quickSegment == segment)
        return;
    m_quickSegment = segment;
    emit quickSegmentChanged();
}

void QuickSegmentCover::setCoverScale(float scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged();
}

void QuickSegmentCover::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
}

QRectF QuickSegmentCover::tileRect(int index) const
{
    if (index < 0 || index >= tileCount())
        return QRectF();
    const QQuickItem *tile = m_tiles[size_t(index)];
    return QRectF(tile->x(), tile->y(), tile->width(), tile->height());
}

void QuickSegmentCover::update()
{
    for (QuickSegmentCoverRenderFragment *tile : m_tiles)
        tile->update();
}

Segment *QuickSegmentCover::modelSegment() const
{
    // The QPointer turns null when the handle is destroyed, so a cover that outlives its handle
    // gets null here.
    return m_quickSegment ? m_quickSegment->segment() : nullptr;
}

float QuickSegmentCover::pointsPerSecond() const
{
    return m_scale * float(Metrics::defaultRulerSizeForOneSecond());
}

void QuickSegmentCover::layoutTiles()
{
    const qreal w = width();
    if (w < 0)
        return;
    const size_t before = m_tiles.size();
    // With a tile width of 1000 and a cover width of 2500 the loop places tiles at 0, 1000 and
    // 2000, the last one 500 wide, and used ends at 3.
    size_t used = 0;
    // The tile width is at least 1, so the loop ends; an exact multiple of it leaves a last tile of width 0.
    for (size_t i = 0; qreal(i) * m_tileWidth <= w; ++i, ++used) {
        if (i == m_tiles.size())
            m_tiles.push_back(createTile());
        QuickSegmentCoverRenderFragment *tile = m_tiles[i];
        const qreal x = qreal(i) * m_tileWidth;
        tile->setPosition(QPointF(x, 0));
        tile->setSize(QSizeF(qMin(qreal(m_tileWidth), w - x), height()));
    }
    while (m_tiles.size() > used) {
        delete m_tiles.back();
        m_tiles.pop_back();
    }
    // Tiles that kept their size are repainted too, because each shows a slice of a picture that
    // depends on the whole cover's size.
    update();
    if (m_tiles.size() != before)
        emit tileCountChanged();
}

void QuickSegmentCover::dropTiles()
{
    if (m_tiles.empty())
        return;
    for (QuickSegmentCoverRenderFragment *tile : m_tiles)
        delete tile;
    m_tiles.clear();
    emit tileCountChanged();
}
