/*
 * Paints the back cover's picture: the background colour, the segment's overlay, then a half-black
 * veil over both. The constructor and each geometry change lay the tiles out; the base class calls
 * back createTile for missing tiles and paintTile for each repaint.
 */
#include "views/quicksegmentbackcover.h"

#include "project/model/segment.h"

#include <QPainter>

#include <cmath>

QuickSegmentBackCoverRenderFragment::QuickSegmentBackCoverRenderFragment(QuickSegmentBackCover *cover)
    : QuickSegmentCoverRenderFragment(cover)
{
}

QuickSegmentBackCover::QuickSegmentBackCover(QQuickItem *parent) : QuickSegmentCover(parent)
{
    // One tile with no geometry until the first layout.
    layoutTiles();
}

void QuickSegmentBackCover::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QuickSegmentCover::geometryChanged(newGeometry, oldGeometry);
    layoutTiles();
}

QuickSegmentCoverRenderFragment *QuickSegmentBackCover::createTile()
{
    return new QuickSegmentBackCoverRenderFragment(this);
}

void QuickSegmentBackCover::paintTile(QPainter *painter, QQuickPaintedItem *tile)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(-tile->x(), 0);
    // Rounding the width up covers a last, partly filled pixel column: 100.4 becomes 101.
    const QRect rect(0, 0, int(std::ceil(width())), int(height()));
    painter->fillRect(rect, backgroundColor());
    if (Segment *segment = modelSegment())
        segment->drawOverlay(painter, rect, true, pointsPerSecond());
    painter->fillRect(rect, QColor(0, 0, 0, 128));
    painter->restore();
}
