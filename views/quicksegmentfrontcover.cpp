/*
 * Composes the front cover's picture for each tile and ties the life of the tiles to the window
 * check. Geometry changes and x changes of the parent both ask isOnScreen, which decides between
 * layoutTiles and dropTiles. The tiles call back into paintTile, which takes a short path for a
 * segment that is null or not ready and otherwise adds clip, thumbnail, label and border. The
 * property setters only store and signal, so a new label or drag state shows with the next
 * repaint.
 */
#include "views/quicksegmentfrontcover.h"

#include "project/model/segment.h"
#include "views/segmentcovertiling.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace {

constexpr qreal kCornerRadius = 3.0;
constexpr qreal kDraggedOpacity = 0.4;

} // namespace

QuickSegmentFrontCoverRenderFragment::QuickSegmentFrontCoverRenderFragment(QuickSegmentFrontCover *cover)
    : QuickSegmentCoverRenderFragment(cover)
{
    setOpaquePainting(true);
}

QuickSegmentFrontCover::QuickSegmentFrontCover(QQuickItem *parent) : QuickSegmentCover(parent)
{
    connect(this, &QQuickItem::parentChanged, this, &QuickSegmentFrontCover::onParentChanged);
    // The base constructor set the parent before the connection above existed, so the parent's x
    // is hooked up by hand here.
    if (parent)
        onParentChanged(parent);
}

void QuickSegmentFrontCover::setSpeedString(const QString &text)
{
    if (m_speedString == text)
        return;
    m_speedString = text;
    emit speedStringChanged();
}

void QuickSegmentFrontCover::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

void QuickSegmentFrontCover::setDragMoving(bool moving)
{
    if (m_dragMoving == moving)
        return;
    m_dragMoving = moving;
    emit dragMovingChanged();
}

bool QuickSegmentFrontCover::isOnScreen() const
{
    const QQuickWindow *window = this->window();
    if (!window)
        return false;
    const QRectF scene = mapRectToScene(QRectF(0, 0, width(), height()));
    // With a window 800 wide, a cover whose left edge lies at 800 still counts as on screen and
    // one at 801 does not.
    return !(scene.left() > window->width() || scene.left() + scene.width() < 0);
}

void QuickSegmentFrontCover::updateSceneVisibility()
{
    const bool onScreen = isOnScreen();
    if (onScreen && tileCount() == 0)
        layoutTiles();
    else if (!onScreen && tileCount() > 0)
        dropTiles();
}

void QuickSegmentFrontCover::onParentXChanged()
{
    updateSceneVisibility();
}

void QuickSegmentFrontCover::onParentChanged(QQuickItem *parent)
{
    disconnect(m_parentXConnection);
    if (parent)
        m_parentXConnection = connect(parent, &QQuickItem::xChanged, this, &QuickSegmentFrontCover::onParentXChanged);
}

void QuickSegmentFrontCover::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QuickSegmentCover::geometryChanged(newGeometry, oldGeometry);
    // Tiles of the old size would show until the next check after the cover came back: an off-screen cover lets
    // them go at once.
    if (isOnScreen())
        layoutTiles();
    else
        dropTiles();
}

QuickSegmentCoverRenderFragment *QuickSegmentFrontCover::createTile()
{
    return new QuickSegmentFrontCoverRenderFragment(this);
}

void QuickSegmentFrontCover::paintTile(QPainter *painter, QQuickPaintedItem *tile)
{
    const QRect rect(0, 0, int(width()), int(height()));
    painter->save();
    // Both flags must be set for the faded look; dragging without dragMoving keeps full opacity.
    painter->setOpacity(m_dragging && m_dragMoving ? kDraggedOpacity : 1.0);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(-tile->x(), 0);

    Segment *segment = modelSegment();
    // A null or unready segment gets a plain square-cornered background, without label or border.
    // The spans are still asked for, and drawKeyframeSpans returns by itself on null.
    if (!segment || !segment->isReady()) {
        painter->fillRect(rect, backgroundColor());
        drawKeyframeSpans(painter, rect);
        painter->restore();
        return;
    }

    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    // The path is in cover coordinates, already shifted by the tile's x, so rounded corners appear
    // only at the cover's own ends and not at the seams between tiles.
    painter->setClipPath(rounded, Qt::ReplaceClip);
    painter->fillRect(rect, backgroundColor());
    segment->drawThumbnail(painter, rect, 255, pointsPerSecond());
    drawKeyframeSpans(painter, rect);

    if (segment->speed() != 1.0f && !m_speedString.isEmpty()) {
        QFont font = painter->font();
        font.setWeight(75);
        font.setItalic(true);
        // The label scales with the cover: a height of 34 gives 9 pixels, 68 gives 18.
        font.setPixelSize(int(float(rect.height()) / 34.0f * 9.0f));
        painter->setFont(font);
        // The dark copy goes first and one point to the left, so it shows as a shadow beside the
        // light text.
        painter->setPen(QColor(0, 0, 0, 192));
        painter->drawText(QPoint(4, rect.height() - 5), m_speedString);
        painter->setPen(QColor(255, 255, 255, 192));
        painter->drawText(QPoint(5, rect.height() - 5), m_speedString);
    }

    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    // The rounded clip is still in force, so the outer half of the border's pen is cut off along
    // the edge.
    painter->drawRoundedRect(QRectF(rect), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    painter->restore();
}

void QuickSegmentFrontCover::drawKeyframeSpans(QPainter *painter, const QRect &rect) const
{
    const Segment *segment = modelSegment();
    if (!segment)
        return;
    const float duration = segment->duration();
    painter->setPen(QColor(0, 0, 0, 77));
    painter->setBrush(QColor(27, 190, 243, 52));
    for (int index = 0; index < segment->transitionCount(); ++index) {
        const int id = segment->transitionIdAtIndex(index);
        const QRect span = SegmentCoverTiling_SpanRect(segment->transitionStart(id), segment->transitionDuration(id),
                                                       rect.width(), rect.height(), duration);
        if (!span.isNull())
            painter->drawRect(span);
    }
}
