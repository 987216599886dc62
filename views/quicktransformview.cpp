/*
 * Draws a selection box with its handles, pivot dot and snapping guides, and converts between the
 * content's geometry and that box. setCurrentContentGeometry stores the content's values, derives
 * centre, pivot and axis lines and calls updateFrame; reportGeometry sends the same set of values
 * back out by signal. updateFrame records the area the picture covers, which serves both as the
 * next dirty rectangle and as the clip that updatePaintNode puts around the painted node. Code
 * that moves or reshapes the picture therefore has to set its state first and call updateFrame
 * last.
 */
#include "views/quicktransformview.h"

#include "app/services/metrics.h"
#include "controller/quicksegment.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGGeometry>
#include <QTransform>

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// A y rotation this close to pi mirrors the box horizontally, an x rotation vertically.
constexpr float kMirrorTolerance = 0.0001f;
constexpr double kPi = 3.14159265358979323846;

QRectF squareAround(const QPointF &p, float side)
{
    return QRectF(p.x() - side / 2, p.y() - side / 2, side, side);
}

} // namespace

QString TransformFrame_HandleImageName(const QString &name, qreal devicePixelRatio)
{
    // Names with "-pad" stop at the double-size picture: at a ratio of 3 "dot-pad" gives
    // "dot-pad@2x" while "dot" gives "dot@3x". At a ratio of 1 both stay as they are.
    if (name.contains(QLatin1String("-pad")))
        return devicePixelRatio > 1 ? name + QLatin1String("@2x") : name;
    if (devicePixelRatio > 2)
        return name + QLatin1String("@3x");
    return devicePixelRatio > 1 ? name + QLatin1String("@2x") : name;
}

QuickTransformView::QuickTransformView(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_handleSize(float(Metrics::cropViewDotSize()))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
}

void QuickTransformView::setSegment(QuickSegment *segment)
{
    // The box is left as it was: its geometry arrives separately through
    // setCurrentContentGeometry.
    if (m_segment == segment)
        return;
    m_segment = segment;
    emit segmentChanged();
}

void QuickTransformView::setLineColor(const QColor &color)
{
    if (m_lineColor == color)
        return;
    m_lineColor = color;
    updateFrame();
    emit lineColorChanged();
}

void QuickTransformView::setSnappingDist(float distance)
{
    if (qFuzzyCompare(m_snappingDist, distance))
        return;
    m_snappingDist = distance;
    emit snappingDistChanged();
}

void QuickTransformView::loadImage(const QString &name, QString *stored, QImage *image)
{
    // The stored name carries the suffix, so the comparison below is made on suffixed names, and
    // setting the same name again neither reads the file nor repaints.
    const QString suffixed = name.isEmpty() ? name : TransformFrame_HandleImageName(name, Metrics::devicePixelRatio());
    if (*stored == suffixed)
        return;
    *stored = suffixed;
    // A missing picture loads as a null image, which draws nothing.
    *image = suffixed.isEmpty() ? QImage() : QImage(suffixed);
    updateFrame();
}

void QuickTransformView::setDotImageRes(const QString &name)
{
    // loadImage does not say whether it changed anything, so the name is compared before and after
    // to decide on the signal.
    const QString before = m_dotImageRes;
    loadImage(name, &m_dotImageRes, &m_dotImage);
    if (before != m_dotImageRes)
        emit dotImageResChanged();
}

void QuickTransformView::setSquareImageRes(const QString &name)
{
    const QString before = m_squareImageRes;
    loadImage(name, &m_squareImageRes, &m_squareImage);
    if (before != m_squareImageRes)
        emit squareImageResChanged();
}

void QuickTransformView::setCentralDotImageRes(const QString &name)
{
    const QString before = m_centralDotImageRes;
    loadImage(name, &m_centralDotImageRes, &m_centralDotImage);
    if (before != m_centralDotImageRes)
        emit centralDotImageResChanged();
}

void QuickTransformView::setMode(int mode)
{
    // The signal follows the derived interacting state, not the mode: a change between two modes
    // that give the same answer is silent.
    const bool was = interacting();
    m_mode = mode;
    if (interacting() != was)
        emit interactingChanged();
}

void QuickTransformView::setReturnBool(bool value)
{
    if (m_returnBool == value)
        return;
    m_returnBool = value;
    emit returnBoolChanged();
}

// ---- geometry ----

QPointF QuickTransformView::rotatedAnchorOffset(const QSizeF &size, float zRotation) const
{
    // The anchor is a fraction of the size measured from the top left, so (0.5, 0.5) gives no
    // offset, and (1, 0.5) on a 200 by 100 box gives (100, 0) before the turn.
    const QPointF offset((m_anchor.x() - 0.5) * size.width(), (m_anchor.y() - 0.5) * size.height());
    return TransformFrame_Rotate(offset, QPointF(), zRotation);
}

void QuickTransformView::updateDerived()
{
    // This offset uses the default size and no rotation, while the rotated one below uses the
    // current size; the difference between the two is what separates the content's position from
    // the box centre.
    m_anchorOffset = QPointF(float((m_anchor.x() - 0.5) * m_defaultSize.width()),
                             float((m_anchor.y() - 0.5) * m_defaultSize.height()));
    const QPointF b = rotatedAnchorOffset(m_box.size, m_box.zRotation);
    m_rotatedAnchorOffset = QPointF(float(b.x()), float(b.y()));
    m_pivot = m_box.centre + m_rotatedAnchorOffset;
    // The comparison is strict and takes the shorter side: with a handle size of 20, a box of 40
    // by 20 gives false.
    m_handlesShown = std::min(m_box.size.width(), m_box.size.height()) > m_handleSize;
}

void QuickTransformView::updateAxisLines()
{
    // Needs the final centre and rotation, so it runs after the centre has been set and
    // updateDerived has been called.
    const std::array<QPointF, 8> handles = TransformFrame_HandlePoints(m_box, true);
    m_verticalAxis = TransformFrame_AxisLine(m_box.centre, handles[TransformFrameHit_Bottom], m_verticalAxis);
    m_horizontalAxis = TransformFrame_AxisLine(m_box.centre, handles[TransformFrameHit_Right], m_horizontalAxis);
}

void QuickTransformView::setCurrentContentGeometry(QPointF position, QSizeF size, float xRotation, float yRotation,
                                                   float zRotation, QPointF anchorPoint, QPointF point0Offset,
                                                   QPointF point1Offset, QPointF point2Offset, QPointF point3Offset,
                                                   QSizeF defaultSize, bool animated)
{
    Q_UNUSED(animated)
    m_box.size = size;
    m_defaultSize = defaultSize;
    m_anchor = anchorPoint;
    m_box.offsets = {point0Offset, point1Offset, point2Offset, point3Offset};
    m_xRotation = xRotation;
    m_yRotation = yRotation;
    m_box.zRotation = zRotation;
    // The tolerance is needed because a float cannot hold pi exactly: 3.1416 is about 0.000007
    // away and counts as mirrored, 0 does not.
    m_box.mirroredHorizontally = std::abs(double(yRotation) - kPi) <= kMirrorTolerance;
    m_box.mirroredVertically = std::abs(double(xRotation) - kPi) <= kMirrorTolerance;
    // Called twice on purpose. The first call yields the anchor offsets that the centre is
    // computed from; the second moves the pivot to the new centre. With anchor (1, 0.5), default
    // size 100 by 50, size 200 by 100 and no rotation the offsets are (50, 0) and (100, 0), so the
    // centre lies 50 left of the position and the pivot 50 right of it.
    updateDerived();
    m_box.centre = position - (m_rotatedAnchorOffset - m_anchorOffset);
    updateDerived();
    updateAxisLines();
    updateFrame();
}

QPointF QuickTransformView::currentContentGeometryPosition() const
{
    // The inverse of the centre computation in setCurrentContentGeometry; the two must change
    // together, or a geometry that is set and reported back would drift.
    return m_box.centre + m_rotatedAnchorOffset - m_anchorOffset;
}

QVariantList QuickTransformView::currentContentGeometryCorners() const
{
    QVariantList corners;
    if (m_fourPoint) {
        for (const QPointF &p : TransformFrame_FourPointCorners(m_box, true))
            corners << p;
    } else {
        const std::array<QPointF, 8> handles = TransformFrame_HandlePoints(m_box, true);
        // Even entries of the eight handle points are the corners, so a step of two picks out
        // four.
        for (int i = 0; i < 8; i += 2)
            corners << handles[i];
    }
    return corners;
}

void QuickTransformView::setPlaybackBounds(QRectF bounds)
{
    // Nothing is repainted here: the bounds and their centre are read by the guides in paint and
    // show with its next run.
    m_bounds = bounds;
    m_boundsCentre = bounds.center();
}

void QuickTransformView::reportGeometry()
{
    emit transformViewContentLayerGeometryDidChange(currentContentGeometryPosition(), m_box.size, m_xRotation,
                                                    m_yRotation, m_box.zRotation, m_anchor, m_box.offsets[0],
                                                    m_box.offsets[1], m_box.offsets[2], m_box.offsets[3]);
}

void QuickTransformView::notifyTransformViewContentLayerGeometryChange()
{
    reportGeometry();
}

void QuickTransformView::setFourPointPositioning(bool on)
{
    m_fourPoint = on;
    updateFrame();
}

void QuickTransformView::setActivePointIndex(int index)
{
    // Outside four-point mode the index cannot change, and selecting the same point again sends no
    // signal.
    if (!m_fourPoint || index == m_activePointIndex)
        return;
    m_activePointIndex = index;
    updateFrame();
    emit transformViewActivePointIndexChanged(this, index);
}

int QuickTransformView::hitTest(QPointF point) const
{
    // Uses the same pivot, visibility flag and handle size as paint, so that hits match what is
    // drawn.
    return TransformFrame_HitTest(m_box, m_fourPoint, m_pivot, m_handlesShown, m_handleSize, point);
}

// ---- painting ----

QRectF QuickTransformView::drawnArea() const
{
    const QRectF whole = boundingRect();
    // A guide runs across the item, so a single active one makes the whole item the drawn area.
    for (const Indicator *guide : {&m_verticalAxisSnap, &m_horizontalAxisSnap, &m_rotationSnap, &m_centreXSnap,
                                   &m_centreYSnap, &m_edgeXSnap, &m_edgeYSnap})
        if (guide->value)
            return whole;
    QPolygonF points;
    if (m_fourPoint) {
        for (const QPointF &p : TransformFrame_FourPointCorners(m_box, true))
            points << p;
    } else {
        for (const QPointF &p : TransformFrame_HandlePoints(m_box, true))
            points << p;
    }
    // A handle's square turned with the box reaches half its diagonal from its point; the pens' antialiasing a
    // point or two beyond.
    const qreal reach = m_handleSize * 0.7071068 + 2;
    QRectF area = points.boundingRect().adjusted(-reach, -reach, reach, reach);
    if (m_handlesShown)
        area |= squareAround(m_pivot, m_handleSize).adjusted(-2, -2, 2, 2);
    return area & whole;
}

void QuickTransformView::updateFrame()
{
    const QRectF area = drawnArea();
    // The old area is joined to the new one so that the frame's former place is erased as well: a
    // move from x 10 to 50 to x 60 to 100 repaints 10 to 100. The aligned rectangle rounds
    // outwards to whole points.
    const QRect dirty = (m_drawnArea | area).toAlignedRect();
    m_drawnArea = area;
    if (!dirty.isEmpty())
        update(dirty);
}

void QuickTransformView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    // A new size is a new picture: all of it is painted.
    if (newGeometry.size() != oldGeometry.size()) {
        m_drawnArea = drawnArea();
        update(boundingRect().toAlignedRect());
    }
}

namespace {

// A rectangular clip with the geometry a clip the renderer cannot scissor (under a turned parent) stencils with.
class DrawnAreaClip : public QSGClipNode
{
public:
    DrawnAreaClip() : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 4)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        QSGGeometry::updateRectGeometry(&m_geometry, QRectF());
        // The node keeps a pointer and, without the OwnsGeometry flag, does not delete it; the
        // geometry is a member and goes with the node.
        setGeometry(&m_geometry);
        setIsRectangular(true);
    }

    void setArea(const QRectF &area)
    {
        // An unchanged area returns early, so the renderer is not told of new geometry on each
        // update.
        if (area == clipRect())
            return;
        setClipRect(area);
        QSGGeometry::updateRectGeometry(&m_geometry, area);
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
};

} // namespace

QSGNode *QuickTransformView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // The cast holds because this method returns either a DrawnAreaClip or null, and the scene
    // graph hands back what was returned last.
    auto *clip = static_cast<DrawnAreaClip *>(oldNode);
    // The painted item's own node, made and updated by it; for an empty item it deletes the node (which leaves its
    // parent as it goes) and gives none.
    QSGNode *painted = QQuickPaintedItem::updatePaintNode(clip ? clip->firstChild() : nullptr, data);
    if (!painted) {
        delete clip;
        return nullptr;
    }
    // The painted node is attached once, when the clip is made; later calls find it again as the
    // clip's first child.
    if (!clip) {
        clip = new DrawnAreaClip;
        clip->appendChildNode(painted);
    }
    // The GUI thread is blocked while this runs, so reading m_drawnArea from the render thread
    // needs no lock.
    clip->setArea(m_drawnArea);
    return clip;
}

void QuickTransformView::paint(QPainter *painter)
{
    const float s = m_handleSize;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The painter's own transform carries the pixel-ratio scale; the box turns on top of it.
    const QTransform base = painter->transform();
    QTransform rotation;
    // The steps act on a point in reverse order: centre to origin, turn, and back. With the centre
    // at (100, 50) and a quarter turn, (110, 50) becomes (10, 0), then (0, 10), then (100, 60).
    rotation.translate(m_box.centre.x(), m_box.centre.y());
    rotation.rotate(m_box.zRotation * kDegreesPerRadian);
    rotation.translate(-m_box.centre.x(), -m_box.centre.y());
    // Qt applies the left factor first, so the box turns in item coordinates before the base
    // scale.
    painter->setTransform(rotation * base);

    QPen framePen(m_lineColor, 1);
    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    if (m_fourPoint) {
        // The points are asked for with false because the painter itself does the turning here;
        // drawnArea works without a painter and passes true.
        const TransformFrameQuad corners = TransformFrame_FourPointCorners(m_box, false);
        painter->drawPolygon(QPolygonF({corners[0], corners[1], corners[2], corners[3]}));
        for (int i = 0; i < 4; ++i) {
            painter->drawImage(squareAround(corners[i], s), m_squareImage);
            if (i != m_activePointIndex)
                continue;
            painter->save();
            const bool pad = Metrics::deviceClass() == Metrics::Tablet;
            // Off tablets the inset of 9 on both sides makes up the 18 taken off the side: a
            // handle size of 40 leaves a centred square of 22.
            const float inset = pad ? 12 : 9, side = pad ? s - 25 : s - 18;
            const QColor yellow(255, 255, 0, 128);
            painter->setPen(QPen(yellow, 2));
            painter->setBrush(yellow);
            painter->drawRoundedRect(QRectF(corners[i].x() - s / 2 + inset, corners[i].y() - s / 2 + inset, side, side),
                                     2, 2);
            painter->restore();
        }
    } else {
        painter->drawRect(QRectF(m_box.centre.x() - m_box.size.width() / 2, m_box.centre.y() - m_box.size.height() / 2,
                                 m_box.size.width(), m_box.size.height()));
        const std::array<QPointF, 8> handles = TransformFrame_HandlePoints(m_box, false);
        // Corners, at even indices, get the dot picture and the points between them the square
        // one.
        for (int i = 0; i < 8; ++i)
            painter->drawImage(squareAround(handles[i], s), i % 2 == 0 ? m_dotImage : m_squareImage);
    }

    // From here on coordinates are the item's own: the pivot already includes the rotation, and
    // the guides must not turn with the box.
    painter->setTransform(base);
    if (m_handlesShown) {
        painter->setOpacity(0.8);
        painter->drawImage(squareAround(m_pivot, s), m_centralDotImage);
        painter->setOpacity(1);
    }

    QColor guideColour = m_lineColor;
    // The frame colour may be translucent; guides are drawn at full alpha.
    guideColour.setAlpha(255);
    QPen guidePen(guideColour, 0.5);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : Metrics::devicePixelRatio();
    // Dash lengths count in pen widths, so at a ratio of 2 a dash and a gap are each 2 x 0.5 = 1
    // point long.
    guidePen.setDashPattern({ratio, ratio});
    painter->setPen(guidePen);
    const QSizeF itemSize(width(), height());
    if (m_verticalAxisSnap.value)
        painter->drawLine(TransformFrame_GuideLine(m_verticalAxis, itemSize));
    if (m_horizontalAxisSnap.value)
        painter->drawLine(TransformFrame_GuideLine(m_horizontalAxis, itemSize));
    if (m_rotationSnap.value) {
        // This guide is worked out from the box as it is now, whereas the two axis guides above
        // use the stored lines.
        const std::array<QPointF, 8> handles = TransformFrame_HandlePoints(m_box, true);
        const TransformFrameAxisLine axis = TransformFrame_AxisLine(m_box.centre, handles[TransformFrameHit_Right],
                                                                    m_horizontalAxis);
        painter->drawLine(TransformFrame_GuideLine(axis, itemSize));
    }
    if (m_centreXSnap.value)
        painter->drawLine(QLineF(m_boundsCentre.x(), 0, m_boundsCentre.x(), itemSize.height()));
    if (m_centreYSnap.value)
        painter->drawLine(QLineF(0, m_boundsCentre.y(), itemSize.width(), m_boundsCentre.y()));
    if (m_edgeXSnap.value) {
        // A value of 1 picks the left bound and another nonzero value the right one; the y guide
        // below does the same with top and bottom.
        const qreal x = m_edgeXSnap.value == 1 ? m_bounds.left() : m_bounds.right();
        painter->drawLine(QLineF(x, 0, x, itemSize.height()));
    }
    if (m_edgeYSnap.value) {
        const qreal y = m_edgeYSnap.value == 1 ? m_bounds.top() : m_bounds.bottom();
        painter->drawLine(QLineF(0, y, itemSize.width(), y));
    }
    painter->restore();
}
