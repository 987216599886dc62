#pragma once

#include "views/quicksegmentcover.h"

class QuickSegmentBackCover;

// A tile of the back cover: painted with transparency.
class QuickSegmentBackCoverRenderFragment : public QuickSegmentCoverRenderFragment
{
    Q_OBJECT

public:
    explicit QuickSegmentBackCoverRenderFragment(QuickSegmentBackCover *cover);
};

// The whole media of a video or sound behind its trimmed body ("AVSegmentBackCover"), dimmed; the segment view makes
// it only while the user trims. It starts with one tile and re-tiles on every geometry change. GUI thread.
class QuickSegmentBackCover : public QuickSegmentCover
{
    Q_OBJECT

public:
    explicit QuickSegmentBackCover(QQuickItem *parent = nullptr);

    void paintTile(QPainter *painter, QQuickPaintedItem *tile) override;

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QuickSegmentCoverRenderFragment *createTile() override;
};
