#pragma once

#include "views/quicksegmentcover.h"

#include <QMetaObject>
#include <QString>

class QuickSegmentFrontCover;

// A tile of the front cover: painted opaque.
class QuickSegmentFrontCoverRenderFragment : public QuickSegmentCoverRenderFragment
{
    Q_OBJECT

public:
    explicit QuickSegmentFrontCoverRenderFragment(QuickSegmentFrontCover *cover);
};

// The body of a segment on the timeline ("AVSegmentFrontCover"): the background, the segment's own timeline picture
// (thumbnails, picture, text, waveform), its keyframe spans, the speed label and the border. It keeps tiles only
// while it is on screen horizontally, so a long timeline holds textures only for the segments in view: tiles are
// made by a geometry change or a visibility check that finds it on screen and dropped by one that finds it off
// screen. A move of its parent (the segment view) triggers only that check; a visible cover with tiles is not
// repainted by it. GUI thread.
class QuickSegmentFrontCover : public QuickSegmentCover
{
    Q_OBJECT
    Q_PROPERTY(QString speedString READ speedString WRITE setSpeedString NOTIFY speedStringChanged)
    Q_PROPERTY(bool dragging READ dragging WRITE setDragging NOTIFY draggingChanged)
    Q_PROPERTY(bool dragMoving READ dragMoving WRITE setDragMoving NOTIFY dragMovingChanged)

public:
    explicit QuickSegmentFrontCover(QQuickItem *parent = nullptr);

    QString speedString() const { return m_speedString; }
    void setSpeedString(const QString &text);
    bool dragging() const { return m_dragging; }
    void setDragging(bool dragging);
    bool dragMoving() const { return m_dragMoving; }
    void setDragMoving(bool moving);

    // Whether the cover's horizontal extent meets the window (touching edges count as meeting it).
    Q_INVOKABLE bool isOnScreen() const;

    void paintTile(QPainter *painter, QQuickPaintedItem *tile) override;

public slots:
    void updateSceneVisibility();
    void onParentXChanged();
    // Follows the x of the new parent only: the connection to the previous one is dropped, so that a segment view
    // moved into the root view for a drag and back does not leave the cover answering both.
    void onParentChanged(QQuickItem *parent);

signals:
    void speedStringChanged();
    void draggingChanged();
    void dragMovingChanged();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QuickSegmentCoverRenderFragment *createTile() override;

private:
    void drawKeyframeSpans(QPainter *painter, const QRect &rect) const;

    QString m_speedString;
    bool m_dragging = false;
    bool m_dragMoving = false;
    QMetaObject::Connection m_parentXConnection;
};
