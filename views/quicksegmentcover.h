#pragma once

#include "controller/quicksegment.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>

#include <vector>

class QuickSegmentCover;
class Segment;

// One tile of a segment cover: a painted child of its cover (parent item and owner) that paints the cover's whole
// picture shifted by its own x, so that only its slice lands on its texture. The texture is drawn when the cover
// asks (update) and reused by every frame in between. GUI thread.
class QuickSegmentCoverRenderFragment : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit QuickSegmentCoverRenderFragment(QuickSegmentCover *cover);

    void paint(QPainter *painter) override;

private:
    QuickSegmentCover *m_cover;
};

// What the front and the back cover of a segment on the timeline share: the segment shown, the zoom, the background
// colour, and the split of the cover's width into tiles no wider than the largest texture (a segment can be far
// wider than that). Painting is the kinds' own (paintTile). Setters compare first and never repaint: the segment
// view calls update() once it has changed what the cover shows. GUI thread.
class QuickSegmentCover : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QuickSegment *quickSegment READ quickSegment WRITE setQuickSegment NOTIFY quickSegmentChanged)
    // The timeline zoom: one second of the segment is scale x 24 points. Not the item's visual scale.
    Q_PROPERTY(float scale READ coverScale WRITE setCoverScale NOTIFY scaleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(int tileWidth READ tileWidth CONSTANT)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY tileCountChanged)

public:
    explicit QuickSegmentCover(QQuickItem *parent = nullptr);

    QuickSegment *quickSegment() const { return m_quickSegment.data(); }
    void setQuickSegment(QuickSegment *segment);
    float coverScale() const { return m_scale; }
    void setCoverScale(float scale);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // Fixed at construction from the driver's largest texture and the pixel ratio.
    int tileWidth() const { return m_tileWidth; }
    int tileCount() const { return int(m_tiles.size()); }
    // The tile's rectangle in the cover, for tests and probes; empty outside 0 ... tileCount - 1.
    Q_INVOKABLE QRectF tileRect(int index) const;

    // Paints the cover's picture for one of its tiles (the tile's paint, GUI thread).
    virtual void paintTile(QPainter *painter, QQuickPaintedItem *tile) = 0;

public slots:
    // Repaints every tile in full.
    void update();

signals:
    void quickSegmentChanged();
    void scaleChanged();
    void backgroundColorChanged();
    void tileCountChanged();

protected:
    // The model segment behind the handle; null without a handle or once the handle is detached.
    Segment *modelSegment() const;
    // Points per second of the segment on the timeline.
    float pointsPerSecond() const;
    // Creates, places and sizes the tiles for the cover's width and height, deleting those beyond the width; a
    // negative width leaves them as they are. Then repaints them all.
    void layoutTiles();
    void dropTiles();
    virtual QuickSegmentCoverRenderFragment *createTile() = 0;

private:
    QPointer<QuickSegment> m_quickSegment;
    float m_scale = 1.0f;
    QColor m_backgroundColor = QColor(51, 51, 51);
    const int m_tileWidth;
    std::vector<QuickSegmentCoverRenderFragment *> m_tiles;
};
