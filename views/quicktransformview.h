#pragma once

#include "controller/quicksegment.h"
#include "views/transformframegeometry.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>

class QMouseEvent;

// The name of the handle picture's variant for a device pixel ratio: "-pad" pictures come in "@2x" only, the others
// in "@2x" and "@3x".
QString TransformFrame_HandleImageName(const QString &name, qreal devicePixelRatio);

// The transform frame ("TransformView"): the selection box the preview shows around the visual segment being
// edited, a rotated rectangle with eight handles and a pivot, or in four-point (perspective) mode a quadrilateral
// with four corner handles. The user moves the box by its body (or anywhere on the preview, forwarded by the playback
// screen), turns it at its corners about the pivot, stretches it at its sides, moves the pivot, drags single corners
// in four-point mode, and scales it with the wheel or a pinch; moves snap to the playback bounds' edges and centre
// lines and rotations to multiples of 45 degrees, with guide lines and haptic taps. Each finished change is reported
// once with transformViewContentLayerGeometryDidChange (a series of wheel steps or pinch updates 200 ms after the
// last); the playback screen writes it into the segment and the engine.
//
// Coordinates are the item's points. The position reported and taken is the segment's: the pivot less the anchor's
// offset at the default size (with the anchor at the centre, the box's centre).
//
// GUI thread only; the delayed checks and reports are single-shot timers with the item as context.
class QuickTransformView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QuickSegment *segment READ segment WRITE setSegment NOTIFY segmentChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(float snappingDist READ snappingDist WRITE setSnappingDist NOTIFY snappingDistChanged)
    Q_PROPERTY(QString dotImageRes READ dotImageRes WRITE setDotImageRes NOTIFY dotImageResChanged)
    Q_PROPERTY(QString squareImageRes READ squareImageRes WRITE setSquareImageRes NOTIFY squareImageResChanged)
    Q_PROPERTY(QString centralDotImageRes READ centralDotImageRes WRITE setCentralDotImageRes NOTIFY
                   centralDotImageResChanged)
    Q_PROPERTY(bool returnBool READ returnBool WRITE setReturnBool NOTIFY returnBoolChanged)
    // A touch of the frame is in progress: from a press that took a handle or the body (or a forwarded press) until
    // its release. The editor draws what cannot change meanwhile from cached layers.
    Q_PROPERTY(bool interacting READ interacting NOTIFY interactingChanged)

public:
    explicit QuickTransformView(QQuickItem *parent = nullptr);

    QuickSegment *segment() const { return m_segment.data(); }
    void setSegment(QuickSegment *segment);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    float snappingDist() const { return m_snappingDist; }
    void setSnappingDist(float distance);
    QString dotImageRes() const { return m_dotImageRes; }
    void setDotImageRes(const QString &name);
    QString squareImageRes() const { return m_squareImageRes; }
    void setSquareImageRes(const QString &name);
    QString centralDotImageRes() const { return m_centralDotImageRes; }
    void setCentralDotImageRes(const QString &name);
    bool returnBool() const { return m_returnBool; }
    void setReturnBool(bool value);
    bool interacting() const { return m_mode != TransformFrameHit_None; }

    // Replaces the whole geometry. `animated` is accepted for the callers' sake and changes nothing.
    Q_INVOKABLE void setCurrentContentGeometry(QPointF position, QSizeF size, float xRotation, float yRotation,
                                               float zRotation, QPointF anchorPoint, QPointF point0Offset,
                                               QPointF point1Offset, QPointF point2Offset, QPointF point3Offset,
                                               QSizeF defaultSize, bool animated);
    Q_INVOKABLE QPointF currentContentGeometryPosition() const;
    Q_INVOKABLE QSizeF currentContentGeometrySize() const { return m_box.size; }
    Q_INVOKABLE float currentContentGeometryZRotation() const { return m_box.zRotation; }
    Q_INVOKABLE QPointF currentContentGeometryAnchorPoint() const { return m_anchor; }
    Q_INVOKABLE QPointF currentContentGeometryPoint0Offset() const { return m_box.offsets[0]; }
    Q_INVOKABLE QPointF currentContentGeometryPoint1Offset() const { return m_box.offsets[1]; }
    Q_INVOKABLE QPointF currentContentGeometryPoint2Offset() const { return m_box.offsets[2]; }
    Q_INVOKABLE QPointF currentContentGeometryPoint3Offset() const { return m_box.offsets[3]; }
    // The box's centre and its pivot (the point that stays while the box turns or scales), in item points.
    Q_INVOKABLE QPointF currentContentGeometryCentre() const { return m_box.centre; }
    Q_INVOKABLE QPointF currentContentGeometryPivot() const { return m_pivot; }
    // The four corners as shown (four-point corners in four-point mode), in item points.
    Q_INVOKABLE QVariantList currentContentGeometryCorners() const;

    // The area the video occupies in the item, for snapping; nothing is repainted.
    Q_INVOKABLE void setPlaybackBounds(QRectF bounds);
    // Reports the current geometry at once, as a finished change does.
    Q_INVOKABLE void notifyTransformViewContentLayerGeometryChange();
    Q_INVOKABLE void setFourPointPositioning(bool on);
    Q_INVOKABLE bool isFourPointPositioning() const { return m_fourPoint; }
    // Only in four-point mode and only for a new index.
    Q_INVOKABLE void setActivePointIndex(int index);
    Q_INVOKABLE int getActivePointIndex() const { return m_activePointIndex; }

    // Touches of the preview below the frame, forwarded by the playback screen: a press moves the whole box wherever
    // it lands; a double-click ends the touch and never asks for the context menu.
    Q_INVOKABLE bool handleMousePressEventQML(QPointF globalPos, int button = 0, int buttons = 0, int modifiers = 0);
    Q_INVOKABLE bool handleMouseMoveEventQML(QPointF globalPos, int button = 0, int buttons = 0, int modifiers = 0);
    Q_INVOKABLE bool handleMouseReleaseEventQML(QPointF globalPos, int button = 0, int buttons = 0,
                                                int modifiers = 0);
    Q_INVOKABLE bool handleMouseDoubleClickEventQML(QPointF globalPos, int button = 0, int buttons = 0,
                                                    int modifiers = 0);
    // A pinch step: type 1 begin, 2 update (scale from the pinch's start), 3 end; false when the pinch's centre lies
    // outside the preview area.
    Q_INVOKABLE bool handlePinch2(int type, QPointF centerPt, double scale);

    // Which handle lies under a point of the item (TransformFrameHit).
    Q_INVOKABLE int hitTest(QPointF point) const;
    // The handle size in points (also the smallest width and height the wheel and the pinch leave).
    float handleSize() const { return m_handleSize; }

    void paint(QPainter *painter) override;

signals:
    void segmentChanged();
    void lineColorChanged();
    void snappingDistChanged();
    void dotImageResChanged();
    void squareImageResChanged();
    void centralDotImageResChanged();
    void returnBoolChanged();
    void interactingChanged();
    // A change by the user is finished: the whole geometry.
    void transformViewContentLayerGeometryDidChange(QPointF position, QSizeF size, float xRotation, float yRotation,
                                                    float zRotation, QPointF anchorPoint, QPointF point0Offset,
                                                    QPointF point1Offset, QPointF point2Offset, QPointF point3Offset);
    // A double-click inside the box; pos is global.
    void transformViewRequestContextMenu(QuickTransformView *transformView, QPoint pos);
    void transformViewActivePointIndexChanged(QuickTransformView *transformView, int index);
    // A snap was reached (only with a snapping distance of 1 or more).
    void generateImpactFeedback();
    // Asks whether a global point lies in the preview area: the handler sets returnBool before it returns.
    void checkPointInPreviewArea(QPoint pt);

protected:
    // The painted picture under a clip to the area painting draws into: the rest of the item is transparent, and
    // the window blends only the box's neighbourhood over the preview, not the whole item, every frame.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // A snap indicator with its haptic latch: a tap when it turns on with the latch clear.
    struct Indicator {
        int value = 0;
        bool latched = false;
    };

    void loadImage(const QString &name, QString *stored, QImage *image);
    // Repaints what the frame covered and what it covers now (the whole item while a guide line is shown): a move
    // re-rasterises and uploads only the box's neighbourhood, not the whole preview.
    void updateFrame();
    // The part of the item that painting draws into.
    QRectF drawnArea() const;
    void setMode(int mode);
    // A, B, the pivot and the handles-shown flag from the geometry.
    void updateDerived();
    void updateAxisLines();
    void reportGeometry();
    void scheduleDelayedReport();
    // Sets an indicator, tapping when it turns on with its latch clear; whether the value changed.
    bool setIndicator(Indicator &indicator, int value);
    bool clearIndicators(std::initializer_list<Indicator *> indicators);
    QPointF pointFromGlobal(const QPointF &globalPos) const;
    bool askPointInPreviewArea(const QPointF &globalPos);
    QPointF rotatedAnchorOffset(const QSizeF &size, float zRotation) const;

    // The steps of a touch (the gestures' own file).
    bool pressStep(const QPointF &globalPos);
    void startForwardedPress(const QPointF &globalPos);
    void moveStep(const QPointF &globalPos);
    bool releaseStep();
    void wheelStep(float delta);
    void moveFourPointCorner(const QPointF &p);
    void rotateAtCorner(const QPointF &p);
    void stretchAtSide(const QPointF &p);
    void moveThePivot(const QPointF &p);
    void moveTheBody(const QPointF &p);
    // The edge snap of a body move in one direction: the shift that puts the tested point on a bound, with its
    // indicator (0 none, 1 the low bound, 2 the high one).
    double edgeShift(bool horizontal, const QPointF &candidateCentre, const QPointF &candidatePivot,
                     const QSizeF &size, float rotation, int *indicator) const;
    void runCornerCheck();
    void runSideCheck();
    void runMoveCheck();
    void scheduleCheck(int delayMs, void (QuickTransformView::*check)());
    // Keeps the size at least the handle size, scaling the other side alike.
    QSizeF atLeastHandleSize(const QSizeF &size, const QSizeF &reference) const;
    void scaleAboutPivot(const QSizeF &size, const QPointF &pivot);

    QPointer<QuickSegment> m_segment;
    QColor m_lineColor;
    float m_snappingDist = 5.0f;
    QString m_dotImageRes, m_squareImageRes, m_centralDotImageRes;
    QImage m_dotImage, m_squareImage, m_centralDotImage;
    bool m_returnBool = false;
    float m_handleSize;

    // Geometry.
    TransformFrameBox m_box;
    float m_xRotation = 0, m_yRotation = 0;
    QPointF m_anchor{0.5, 0.5};
    QSizeF m_defaultSize;
    bool m_fourPoint = false;
    int m_activePointIndex = -1;
    QRectF m_bounds;
    QPointF m_boundsCentre;
    bool m_handlesShown = false;
    QPointF m_anchorOffset;        // A: the anchor's offset from the centre at the default size
    QPointF m_rotatedAnchorOffset; // B: the anchor's offset from the centre at the size, rotated
    QPointF m_pivot;
    TransformFrameAxisLine m_verticalAxis, m_horizontalAxis;
    QRectF m_drawnArea; // what the last repaint asked for drew into

    // The touch.
    int m_mode = TransformFrameHit_None;
    TransformFrameBox m_pressBox;
    QPointF m_pressPivot, m_pressRotatedAnchorOffset, m_pressPoint;
    bool m_moved = false;
    bool m_deadZoneArmed = false;
    Indicator m_verticalAxisSnap, m_horizontalAxisSnap, m_rotationSnap, m_centreXSnap, m_centreYSnap, m_edgeXSnap,
        m_edgeYSnap;
    int m_reportGeneration = 0;
    QSizeF m_pinchStartSize;
    QPointF m_pinchStartPivot;
};
