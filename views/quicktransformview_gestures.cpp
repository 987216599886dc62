// The transform frame's gestures: what a press, a drag and a release do at each handle, the wheel and the pinch, the
// snapping to the playback bounds, their centre lines and multiples of 45 degrees, the delayed display checks and the
// reports of finished changes.
#include "views/quicktransformview.h"

#include "app/services/metrics.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// This delay starts at the press on a four-point corner or a side handle; the body's check waits
// for the platform's double-click interval instead.
constexpr int kHandleCheckDelayMs = 200;
constexpr int kReportDelayMs = 200;

// Handle values alternate around the box, corners even and sides odd, so a corner's mode / 2 is
// its index among the four corners and offsets: mode 4 gives corner 2. Both this test and every
// mode / 2 below depend on that numbering.
bool isCorner(int mode)
{
    return mode >= TransformFrameHit_TopLeft && mode <= TransformFrameHit_Left && mode % 2 == 0;
}

bool isSide(int mode)
{
    return mode >= TransformFrameHit_TopLeft && mode <= TransformFrameHit_Left && mode % 2 == 1;
}

// True for the sides whose drag changes the width. The two remaining sides change the height, so
// callers may read false as "height" only after isSide has accepted the mode.
bool widthSide(int mode)
{
    return mode == TransformFrameHit_Right || mode == TransformFrameHit_Left;
}

// A change worth reporting: beyond a relative 1e-12 (an absolute one against zero).
bool differs(double a, double b)
{
    // A relative tolerance would shrink to nothing around zero, so zero gets the absolute one. For
    // larger values it scales: around 1000 the threshold is 1e-9.
    if (a == 0 || b == 0)
        return std::abs(a - b) > 1e-12;
    return std::abs(a - b) > 1e-12 * std::max(std::abs(a), std::abs(b));
}

bool differs(const QPointF &a, const QPointF &b)
{
    return differs(a.x(), b.x()) || differs(a.y(), b.y());
}

bool differs(const QSizeF &a, const QSizeF &b)
{
    return differs(a.width(), b.width()) || differs(a.height(), b.height());
}

double length(const QPointF &v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

// The angle between two sides of a triangle from the three lengths. Rounding may carry the cosine just past ±1 for
// points in a line; it is held there, so only a side of no length gives no angle (not a number).
double lawOfCosinesAngle(double adjacent1, double adjacent2, double opposite)
{
    const double cosine = (adjacent1 * adjacent1 + adjacent2 * adjacent2 - opposite * opposite)
                          / (2 * adjacent1 * adjacent2);
    return std::acos(std::max(-1.0, std::min(1.0, cosine)));
}

// The outward direction of a side handle for a box turned by theta.
QPointF outwardDirection(int side, double theta)
{
    const double c = std::cos(theta), s = std::sin(theta);
    switch (side) {
    case TransformFrameHit_Right:
        return QPointF(c, s);
    case TransformFrameHit_Left:
        return QPointF(-c, -s);
    case TransformFrameHit_Bottom:
        return QPointF(-s, c);
    default:
        return QPointF(s, -c);
    }
}

} // namespace

// The global position is rounded to whole units before it is mapped, so the item's own events and
// the forwarded ones yield points by the same rule.
QPointF QuickTransformView::pointFromGlobal(const QPointF &globalPos) const
{
    return mapFromGlobal(QPointF(globalPos.toPoint()));
}

// The signal has to reach its handler by a direct connection, and the handler has to set
// returnBool for both answers: the flag is not reset before the question, so a value left from an
// earlier one would otherwise be returned.
bool QuickTransformView::askPointInPreviewArea(const QPointF &globalPos)
{
    // The handler answers in returnBool before the emission returns.
    emit checkPointInPreviewArea(globalPos.toPoint());
    return m_returnBool;
}

// The latch is released only when the value returns to 0. Going from the low bound (1) straight to
// the high one (2) therefore changes the value and returns true, but gives no second tap; 1, 0, 2
// gives two. With a snapping distance below 1 the value is still kept, without a tap or a latch.
bool QuickTransformView::setIndicator(Indicator &indicator, int value)
{
    if (indicator.value == value)
        return false;
    indicator.value = value;
    if (!value) {
        indicator.latched = false;
    } else if (!indicator.latched && m_snappingDist >= 1) {
        indicator.latched = true;
        emit generateImpactFeedback();
    }
    return true;
}

// Turns the indicators off, which also frees their latches for the next snap, and tells whether
// any of them was on, that is, whether a guide line has to be painted away.
bool QuickTransformView::clearIndicators(std::initializer_list<Indicator *> indicators)
{
    bool wasOn = false;
    for (Indicator *indicator : indicators) {
        wasOn = wasOn || indicator->value != 0;
        setIndicator(*indicator, 0);
    }
    return wasOn;
}

void QuickTransformView::scheduleCheck(int delayMs, void (QuickTransformView::*check)())
{
    // The timer is not cancelled when the touch ends. It compares the mode at its end with the one
    // at the press instead, so a release, which resets the mode, makes it do nothing. The checks
    // can therefore use m_mode as a handle index. A body drag stops it through m_moved.
    const int pressed = m_mode;
    QTimer::singleShot(delayMs, this, [this, pressed, check] {
        if (m_moved || m_mode != pressed)
            return;
        (this->*check)();
    });
}

// ---- press ----

bool QuickTransformView::pressStep(const QPointF &globalPos)
{
    const QPointF p = pointFromGlobal(globalPos);
    setMode(hitTest(p));
    if (m_mode == TransformFrameHit_None)
        return false;
    // The drags compute from this snapshot and the total distance from the press point, not from
    // one move to the next, so rounding and snapping do not add up over a drag. releaseStep
    // compares against the same values to decide whether anything is to be reported.
    m_pressBox = m_box;
    m_pressPivot = m_pivot;
    m_pressRotatedAnchorOffset = m_rotatedAnchorOffset;
    m_pressPoint = p;
    m_moved = false;
    // The four-point case has to come before the plain corner case, because both satisfy isCorner:
    // the same handle distorts in one mode and rotates in the other.
    if (isCorner(m_mode) && m_fourPoint) {
        setActivePointIndex(m_mode / 2);
        scheduleCheck(kHandleCheckDelayMs, &QuickTransformView::runCornerCheck);
    } else if (isCorner(m_mode)) {
        // Only shows whether the present rotation is a snapped one; the geometry stays.
        float snapped = 0;
        if (setIndicator(m_rotationSnap, TransformFrame_SnapRotation(m_box.zRotation, m_snappingDist, &snapped)))
            updateFrame();
    } else if (isSide(m_mode)) {
        m_deadZoneArmed = true;
        scheduleCheck(kHandleCheckDelayMs, &QuickTransformView::runSideCheck);
    } else if (m_mode == TransformFrameHit_Pivot) {
        const bool vertical = TransformFrame_DistanceToAxis(m_verticalAxis, m_pivot) <= m_snappingDist;
        const bool horizontal = TransformFrame_DistanceToAxis(m_horizontalAxis, m_pivot) <= m_snappingDist;
        // The single | is deliberate in effect: with || the horizontal indicator would not be set
        // whenever the vertical one had changed.
        const bool changed = setIndicator(m_verticalAxisSnap, vertical) | setIndicator(m_horizontalAxisSnap, horizontal);
        if (changed)
            updateFrame();
    } else if (m_mode == TransformFrameHit_Body) {
        if (!askPointInPreviewArea(globalPos))
            return false;
        m_deadZoneArmed = true;
        // The guide lines of a resting press wait for the double-click interval. If the press is
        // released before that, the mode has changed and the check does not run.
        scheduleCheck(QGuiApplication::styleHints()->mouseDoubleClickInterval(), &QuickTransformView::runMoveCheck);
    }
    return true;
}

// Unlike pressStep this neither looks for a handle nor asks whether the point is in the preview
// area: the mode is the body's wherever the point lies, so the moves that follow shift the whole
// box.
void QuickTransformView::startForwardedPress(const QPointF &globalPos)
{
    setMode(TransformFrameHit_Body);
    m_pressBox = m_box;
    m_pressPivot = m_pivot;
    m_pressRotatedAnchorOffset = m_rotatedAnchorOffset;
    m_pressPoint = pointFromGlobal(globalPos);
    m_moved = false;
    m_deadZoneArmed = true;
    scheduleCheck(QGuiApplication::styleHints()->mouseDoubleClickInterval(), &QuickTransformView::runMoveCheck);
}

// ---- move ----

void QuickTransformView::moveStep(const QPointF &globalPos)
{
    if (m_mode == TransformFrameHit_None)
        return;
    const QPointF p = pointFromGlobal(globalPos);
    if (m_deadZoneArmed) {
        // Touch jitter: moves this close to the press point in both directions are no drag yet.
        const double deadZone = 3 * Metrics::devicePixelRatio();
        // The zone is a square tested per axis. At a device pixel ratio of 2 it reaches 6 to each
        // side: a move by (6, 6) is still ignored, one by (7, 0) starts the drag.
        if (std::abs(p.x() - m_pressPoint.x()) <= deadZone && std::abs(p.y() - m_pressPoint.y()) <= deadZone)
            return;
        // Once left, the zone stays off until the next press, so the box can be dragged back to
        // exactly where it started. It is armed for sides and the body only; corners and the pivot
        // follow the first move.
        m_deadZoneArmed = false;
    }
    if (isCorner(m_mode) && m_fourPoint)
        moveFourPointCorner(p);
    else if (isCorner(m_mode))
        rotateAtCorner(p);
    else if (isSide(m_mode))
        stretchAtSide(p);
    else if (m_mode == TransformFrameHit_Pivot)
        moveThePivot(p);
    else
        moveTheBody(p);
}

// Drags one corner of the quadrilateral. The offsets are fractions of the box's size in its own
// unrotated, unmirrored frame, whereas the bounds are in item points, so the drag and then the
// snap shift are each converted from points to that frame.
void QuickTransformView::moveFourPointCorner(const QPointF &p)
{
    const int index = m_mode / 2;
    const float theta = m_box.zRotation;
    const double mx = m_box.mirroredHorizontally ? -1 : 1, my = m_box.mirroredVertically ? -1 : 1;
    const double w = m_box.size.width(), h = m_box.size.height();
    const QPointF d = TransformFrame_Rotate(p - m_pressPoint, QPointF(), -theta);
    TransformFrameBox candidate = m_box;
    // For an unrotated box of 200 by 100, a drag by (20, 10) adds (0.1, 0.1) to the offset; with
    // horizontal mirroring it adds (-0.1, 0.1).
    candidate.offsets[index] = m_pressBox.offsets[index] + QPointF(mx * d.x() / w, my * d.y() / h);
    const QPointF corner = TransformFrame_FourPointCorners(candidate, true)[index];
    QPointF shift;
    int edgeX = 0, edgeY = 0;
    // The snap is tested on the corner's place in item points. The low bound comes first and wins
    // if both are within reach; the two directions are independent, so a corner can snap into a
    // corner of the bounds.
    if (std::abs(m_bounds.left() - corner.x()) <= m_snappingDist) {
        shift.setX(m_bounds.left() - corner.x());
        edgeX = 1;
    } else if (std::abs(m_bounds.right() - corner.x()) <= m_snappingDist) {
        shift.setX(m_bounds.right() - corner.x());
        edgeX = 2;
    }
    if (std::abs(m_bounds.top() - corner.y()) <= m_snappingDist) {
        shift.setY(m_bounds.top() - corner.y());
        edgeY = 1;
    } else if (std::abs(m_bounds.bottom() - corner.y()) <= m_snappingDist) {
        shift.setY(m_bounds.bottom() - corner.y());
        edgeY = 2;
    }
    // The shift runs along the item's axes, so it needs the same turn back, mirroring and division
    // as the drag before it can be added to an offset.
    const QPointF unrotatedShift = TransformFrame_Rotate(shift, QPointF(), -theta);
    candidate.offsets[index] += QPointF(mx * unrotatedShift.x() / w, my * unrotatedShift.y() / h);
    setIndicator(m_edgeXSnap, edgeX);
    setIndicator(m_edgeYSnap, edgeY);
    // A concave or self-crossing quadrilateral is refused: the corners stay.
    if (TransformFrame_IsConvex(TransformFrame_FourPointCorners(candidate, true)))
        m_box.offsets = candidate.offsets;
    updateFrame();
}

// Turns the box by the angle at the press pivot between the press point and the present point,
// added to the rotation at the press. That angle stays within half a turn either way, so a drag of
// 200 degrees clockwise counts as -160.
void QuickTransformView::rotateAtCorner(const QPointF &p)
{
    const QPointF u = m_pressPoint - m_pressPivot, v = p - m_pressPivot;
    double angle = lawOfCosinesAngle(length(u), length(v), length(p - m_pressPoint));
    if (std::isnan(angle))
        angle = 0;
    // The triangle gives only the size of the angle; the sign of the cross product gives its
    // direction. From u = (10, 0) to v = (0, 10) the product is 100, a positive turn, which is
    // clockwise on the screen as y grows downwards.
    if (u.x() * v.y() - u.y() * v.x() < 0)
        angle = -angle;
    float rotation = float(m_pressBox.zRotation + angle);
    float snapped = 0;
    const bool snaps = TransformFrame_SnapRotation(rotation, m_snappingDist, &snapped);
    if (snaps)
        rotation = snapped;
    setIndicator(m_rotationSnap, snaps);
    // The pivot stays: the position is held at its press value on whole points.
    const QPointF pressPosition = m_pressBox.centre + m_pressRotatedAnchorOffset - m_anchorOffset;
    const QPointF position(std::round(pressPosition.x()), std::round(pressPosition.y()));
    m_box.zRotation = rotation;
    // Run twice on purpose: the first call yields the rotated anchor offset for the new rotation,
    // which the next line needs for the centre, and the second brings the pivot in line with that
    // centre.
    updateDerived();
    // This is the position formula solved for the centre. The pivot is the centre plus the rotated
    // offset, hence always the position plus m_anchorOffset, which the rotation does not enter.
    m_box.centre = position - (m_rotatedAnchorOffset - m_anchorOffset);
    updateDerived();
    updateFrame();
}

// Changes the width or the height by the distance dragged along the line from the press centre to
// the press point; movement across that line has no effect. The centre is moved as well, since the
// box is stored by centre and size.
void QuickTransformView::stretchAtSide(const QPointF &p)
{
    const QPointF c0 = m_pressBox.centre, p0 = m_pressPoint;
    const double toPress = length(p0 - c0), toPoint = length(p - c0);
    // The drag's length projected on the press direction, less the press distance. With the centre
    // at (100, 100), the press at (150, 100) and the point at (170, 130), the projection is 70 and
    // m is 20.
    const double m = toPoint * std::cos(lawOfCosinesAngle(toPress, toPoint, length(p - p0))) - toPress;
    const bool width = widthSide(m_mode);
    const double pressExtent = width ? m_pressBox.size.width() : m_pressBox.size.height();
    double extent = pressExtent + m;
    if (std::isnan(extent))
        return;
    extent = std::max(extent, double(m_handleSize));
    const double theta = m_box.zRotation;
    const QPointF outward = outwardDirection(m_mode, theta);
    // Half the growth goes to the centre: with m = 20 an unrotated box's right side moves 20 and
    // its left side stays, as long as the extent is not held at the handle size.
    QPointF centre = c0 + outward * (m / 2);

    // The moved side's middle snaps to the bound it comes within reach of.
    const QPointF middle = centre + outward * (extent / 2);
    const double coordinate = width ? middle.x() : middle.y();
    const double low = width ? m_bounds.left() : m_bounds.top();
    const double high = width ? m_bounds.right() : m_bounds.bottom();
    int edge = 0;
    double delta = 0;
    if (std::abs(low - coordinate) <= m_snappingDist) {
        edge = 1;
        delta = low - coordinate;
    } else if (std::abs(high - coordinate) <= m_snappingDist) {
        edge = 2;
        delta = high - coordinate;
    }
    // A side turned nearly across its axis would need an unbounded growth to reach the bound: no snap then.
    const double cosine = std::cos(theta);
    if (edge && std::abs(cosine) < 0.1)
        edge = 0;
    if (edge) {
        const bool growsOutward = m_mode == TransformFrameHit_Right || m_mode == TransformFrameHit_Bottom;
        // Growing by g moves the side's middle by g along the outward direction, of which only the
        // cosine part counts towards the bound. At 60 degrees the cosine is 0.5, so a right side 3
        // points short of the bound needs 6 points of growth. Left and top sides point the other
        // way, hence the minus.
        const double growth = growsOutward ? delta / cosine : -delta / cosine;
        if (extent + growth < m_handleSize) {
            extent = m_handleSize;
        } else {
            extent += growth;
            centre += outward * (growth / 2);
        }
    }
    setIndicator(width ? m_edgeXSnap : m_edgeYSnap, edge);
    clearIndicators({&m_centreXSnap, &m_centreYSnap});
    m_box.centre = centre;
    if (width)
        m_box.size.setWidth(extent);
    else
        m_box.size.setHeight(extent);
    updateDerived();
    updateFrame();
}

// Moves only the anchor; the box's centre, size and rotation stay as they are. The horizontal axis
// is tested with the point already snapped to the vertical one, so the second snap continues from
// the first.
void QuickTransformView::moveThePivot(const QPointF &p)
{
    QPointF pivot = m_pressPivot + (p - m_pressPoint);
    const bool vertical = TransformFrame_DistanceToAxis(m_verticalAxis, pivot) <= m_snappingDist;
    if (vertical)
        pivot = TransformFrame_ClosestPointOnAxis(m_verticalAxis, pivot);
    const bool horizontal = TransformFrame_DistanceToAxis(m_horizontalAxis, pivot) <= m_snappingDist;
    if (horizontal)
        pivot = TransformFrame_ClosestPointOnAxis(m_horizontalAxis, pivot);
    setIndicator(m_verticalAxisSnap, vertical);
    setIndicator(m_horizontalAxisSnap, horizontal);
    const QPointF unrotated = TransformFrame_Rotate(pivot - m_pressBox.centre, QPointF(), -m_pressBox.zRotation);
    // The anchor is a fraction of the size with 0.5 at the centre. In an unrotated box 200 wide, a
    // pivot 50 points right of the centre gives 50 / 200 + 0.5 = 0.75. It is not limited to 0..1,
    // so the pivot may lie outside the box.
    m_anchor = QPointF(unrotated.x() / m_pressBox.size.width() + 0.5, unrotated.y() / m_pressBox.size.height() + 0.5);
    updateDerived();
    updateFrame();
}

// A shift of 0 is ambiguous: it may mean no snap or a point already exactly on the bound. Only the
// indicator tells the two apart.
double QuickTransformView::edgeShift(bool horizontal, const QPointF &candidateCentre, const QPointF &candidatePivot,
                                     const QSizeF &size, float rotation, int *indicator) const
{
    const double dist = m_snappingDist;
    const double low = horizontal ? m_bounds.left() : m_bounds.top();
    const double high = horizontal ? m_bounds.right() : m_bounds.bottom();
    const double pivot = horizontal ? candidatePivot.x() : candidatePivot.y();
    *indicator = 0;
    // In four-point mode the smallest shift over all corners and both bounds wins, and on a tie
    // the corner tested first. Size, rotation and pivot are not used here; the shape comes from
    // m_box with the candidate centre.
    if (m_fourPoint) {
        TransformFrameBox box = m_box;
        box.centre = candidateCentre;
        double best = 0;
        for (const QPointF &corner : TransformFrame_FourPointCorners(box, true)) {
            const double at = horizontal ? corner.x() : corner.y();
            for (int bound = 1; bound <= 2; ++bound) {
                const double shift = (bound == 1 ? low : high) - at;
                if (std::abs(shift) <= dist && (!*indicator || std::abs(shift) < std::abs(best))) {
                    best = shift;
                    *indicator = bound;
                }
            }
        }
        return best;
    }
    // The centre line has precedence over the edge tests. Its indicator is read from the member,
    // so callers must set the centre indicators before they call this.
    const bool centreLineOn = horizontal ? m_centreXSnap.value : m_centreYSnap.value;
    // A box turned off the quarter turns snaps only its pivot to the bounds.
    const bool quarterTurn = int(double(rotation) * 180 / kPi) % 90 == 0;
    if (!centreLineOn && quarterTurn) {
        const double extent = horizontal ? size.width() : size.height();
        const double lowEdge = (horizontal ? candidateCentre.x() : candidateCentre.y()) - extent / 2;
        const double highEdge = lowEdge + extent;
        const struct {
            double at;
            double bound;
            int indicator;
        } tests[] = {{lowEdge, low, 1}, {pivot, low, 1}, {highEdge, low, 1},
                     {highEdge, high, 2}, {pivot, high, 2}, {lowEdge, high, 2}};
        // The first match in list order is taken, not the nearest. With bounds 0 to 1000, a
        // distance of 5 and edges at 4 and 999, the shift is -4 to the low bound although the high
        // edge is only 1 away from its own.
        for (const auto &test : tests) {
            if (std::abs(test.bound - test.at) <= dist) {
                *indicator = test.indicator;
                return test.bound - test.at;
            }
        }
    }
    if (std::abs(low - pivot) <= dist) {
        *indicator = 1;
        return low - pivot;
    }
    if (std::abs(high - pivot) <= dist) {
        *indicator = 2;
        return high - pivot;
    }
    return 0;
}

// Moves the box by the whole distance since the press, snapping first the pivot to the bounds'
// centre lines and then the box to the bounds' edges.
void QuickTransformView::moveTheBody(const QPointF &p)
{
    // Tells the pending runMoveCheck that a drag has taken over the indicators.
    m_moved = true;
    const QPointF shift = p - m_pressPoint;
    QPointF centre = m_pressBox.centre + shift;
    QPointF pivot = m_pressPivot + shift;
    const bool onCentreX = std::abs(pivot.x() - m_boundsCentre.x()) <= m_snappingDist;
    const bool onCentreY = std::abs(pivot.y() - m_boundsCentre.y()) <= m_snappingDist;
    if (onCentreX) {
        // The centre gets the same correction as the pivot, which keeps their distance. With the
        // pivot at 497 and the centre line at 500, both move by 3.
        centre.rx() += m_boundsCentre.x() - pivot.x();
        pivot.setX(m_boundsCentre.x());
    }
    if (onCentreY) {
        centre.ry() += m_boundsCentre.y() - pivot.y();
        pivot.setY(m_boundsCentre.y());
    }
    setIndicator(m_centreXSnap, onCentreX);
    setIndicator(m_centreYSnap, onCentreY);
    int edgeX = 0, edgeY = 0;
    const double dx = edgeShift(true, centre, pivot, m_pressBox.size, m_pressBox.zRotation, &edgeX);
    const double dy = edgeShift(false, centre, pivot, m_pressBox.size, m_pressBox.zRotation, &edgeY);
    centre += QPointF(dx, dy);
    setIndicator(m_edgeXSnap, edgeX);
    setIndicator(m_edgeYSnap, edgeY);
    m_box.centre = QPointF(std::round(centre.x()), std::round(centre.y()));
    // A move changes neither size nor rotation, so the rotated anchor offset still holds and the
    // pivot can be set without updateDerived.
    m_pivot = m_box.centre + m_rotatedAnchorOffset;
    updateFrame();
}

// ---- release ----

bool QuickTransformView::releaseStep()
{
    const int mode = m_mode;
    if (mode == TransformFrameHit_None)
        return false;
    // The mode is reset before any report, so whoever receives one already finds interacting()
    // false; the local copy steers the rest.
    setMode(TransformFrameHit_None);
    m_deadZoneArmed = false;
    bool repaint = false;
    if (isCorner(mode)) {
        bool changed = differs(m_box.zRotation, m_pressBox.zRotation);
        if (m_fourPoint)
            for (int i = 0; i < 4; ++i)
                changed = changed || differs(m_box.offsets[i], m_pressBox.offsets[i]);
        if (changed) {
            reportGeometry();
            updateAxisLines();
        }
        if (!m_fourPoint)
            repaint = clearIndicators({&m_rotationSnap});
    } else if (isSide(mode)) {
        if (differs(m_box.size, m_pressBox.size)) {
            reportGeometry();
            updateAxisLines();
        }
    } else if (mode == TransformFrameHit_Pivot) {
        if (differs(m_rotatedAnchorOffset, m_pressRotatedAnchorOffset))
            reportGeometry();
        repaint = clearIndicators({&m_verticalAxisSnap, &m_horizontalAxisSnap});
    } else if (differs(m_box.centre, m_pressBox.centre)) {
        reportGeometry();
        updateAxisLines();
    }
    // The clearing must stand before the ||: were repaint tested first, a true value would skip it
    // and leave the indicators on.
    if (isSide(mode) || mode == TransformFrameHit_Body || (isCorner(mode) && m_fourPoint))
        repaint = clearIndicators({&m_centreXSnap, &m_centreYSnap, &m_edgeXSnap, &m_edgeYSnap}) || repaint;
    if (repaint)
        updateFrame();
    return true;
}

// ---- the delayed display checks ----

void QuickTransformView::runCornerCheck()
{
    const QPointF corner = TransformFrame_FourPointCorners(m_box, true)[m_mode / 2];
    const auto near = [this](double a, double b) { return std::abs(a - b) <= m_snappingDist; };
    const int x = near(corner.x(), m_bounds.left()) ? 1 : near(corner.x(), m_bounds.right()) ? 2 : 0;
    const int y = near(corner.y(), m_bounds.top()) ? 1 : near(corner.y(), m_bounds.bottom()) ? 2 : 0;
    setIndicator(m_edgeXSnap, x);
    setIndicator(m_edgeYSnap, y);
    if (x || y)
        updateFrame();
}

void QuickTransformView::runSideCheck()
{
    // The handle points are indexed by the mode itself, not by mode / 2, since they include the
    // sides.
    const QPointF middle = TransformFrame_HandlePoints(m_box, true)[m_mode];
    const auto near = [this](double a, double b) { return std::abs(a - b) <= m_snappingDist; };
    bool on = false;
    if (widthSide(m_mode)) {
        const int x = near(middle.x(), m_bounds.left()) ? 1 : near(middle.x(), m_bounds.right()) ? 2 : 0;
        setIndicator(m_edgeXSnap, x);
        on = x != 0;
    } else {
        const int y = near(middle.y(), m_bounds.top()) ? 1 : near(middle.y(), m_bounds.bottom()) ? 2 : 0;
        setIndicator(m_edgeYSnap, y);
        on = y != 0;
    }
    if (on)
        updateFrame();
}

// Shows the guide lines for a body press that has not been dragged. The geometry at the press is
// still the current one then, as moveTheBody would have set m_moved.
void QuickTransformView::runMoveCheck()
{
    setIndicator(m_centreXSnap, std::abs(m_pressPivot.x() - m_boundsCentre.x()) <= m_snappingDist);
    setIndicator(m_centreYSnap, std::abs(m_pressPivot.y() - m_boundsCentre.y()) <= m_snappingDist);
    int edgeX = 0, edgeY = 0;
    if (m_fourPoint) {
        // The first corner within reach of a bound, in corner order.
        const auto near = [this](double a, double b) { return std::abs(a - b) <= m_snappingDist; };
        for (const QPointF &corner : TransformFrame_FourPointCorners(m_pressBox, true)) {
            if (!edgeX)
                edgeX = near(corner.x(), m_bounds.left()) ? 1 : near(corner.x(), m_bounds.right()) ? 2 : 0;
            if (!edgeY)
                edgeY = near(corner.y(), m_bounds.top()) ? 1 : near(corner.y(), m_bounds.bottom()) ? 2 : 0;
        }
    } else {
        // Only the indicators are wanted, so the shifts are dropped. The centre indicators set
        // above already decide which edge tests edgeShift makes.
        edgeShift(true, m_pressBox.centre, m_pressPivot, m_pressBox.size, m_pressBox.zRotation, &edgeX);
        edgeShift(false, m_pressBox.centre, m_pressPivot, m_pressBox.size, m_pressBox.zRotation, &edgeY);
    }
    setIndicator(m_edgeXSnap, edgeX);
    setIndicator(m_edgeYSnap, edgeY);
    if (m_centreXSnap.value || m_centreYSnap.value || edgeX || edgeY)
        updateFrame();
}

// ---- the wheel and the pinch ----

QSizeF QuickTransformView::atLeastHandleSize(const QSizeF &size, const QSizeF &reference) const
{
    const double s = m_handleSize;
    if (size.width() < s)
        return QSizeF(s, reference.height() * s / reference.width());
    if (size.height() < s)
        return QSizeF(reference.width() * s / reference.height(), s);
    return size;
}

void QuickTransformView::scaleAboutPivot(const QSizeF &size, const QPointF &pivot)
{
    m_box.size = size;
    // The rotated anchor offset depends on the size, so it has to be renewed before the centre is
    // computed from it; the second call then updates what depends on the centre.
    updateDerived();
    m_box.centre = pivot - m_rotatedAnchorOffset;
    updateDerived();
    updateFrame();
}

void QuickTransformView::scheduleDelayedReport()
{
    // Every step starts its own timer, but only the one holding the latest number reports. Of five
    // quick steps the first four timers find a higher generation and return, and the fifth reports
    // the geometry as it is by then.
    const int generation = ++m_reportGeneration;
    QTimer::singleShot(kReportDelayMs, this, [this, generation] {
        if (generation != m_reportGeneration)
            return;
        reportGeometry();
        updateAxisLines();
    });
}

void QuickTransformView::wheelStep(float delta)
{
    // The delta is added to the mean of width and height: 300 by 100 has a mean of 200, so a delta
    // of 20 gives 1.1 and 330 by 110. A large negative delta can make the factor negative;
    // atLeastHandleSize then returns the smallest size instead.
    const float factor = 1 + delta / float((m_box.size.width() + m_box.size.height()) / 2);
    scaleAboutPivot(atLeastHandleSize(m_box.size * double(factor), m_box.size), m_pivot);
    scheduleDelayedReport();
}

bool QuickTransformView::handlePinch2(int type, QPointF centerPt, double scale)
{
    // A pinch ends a drag in progress, reporting its change, before its own start values are
    // taken. This happens even if the pinch's centre is then refused.
    if (type == 1)
        releaseStep();
    if (!askPointInPreviewArea(centerPt))
        return false;
    if (type == 1) {
        m_pinchStartSize = m_box.size;
        m_pinchStartPivot = m_pivot;
    } else if (type == 2) {
        // The scale counts from the start of the pinch, so it is applied to the stored size, not
        // the present one: 200 by 100 at 1.5 is 300 by 150 however many updates came before. An
        // update therefore needs an accepted begin.
        const QSizeF start = m_pinchStartSize;
        QSizeF size(start.width() * scale, start.height() * scale);
        if (size.width() < m_handleSize)
            size = QSizeF(m_handleSize, start.height() * m_handleSize / start.width());
        else if (size.height() < m_handleSize)
            size = QSizeF(start.width() * m_handleSize / start.height(), m_handleSize);
        // An end step changes nothing itself; the report comes from the timer of the last update.
        scaleAboutPivot(size, m_pinchStartPivot);
        scheduleDelayedReport();
    }
    return true;
}

// ---- the roads in ----

void QuickTransformView::mousePressEvent(QMouseEvent *event)
{
    // Refused presses reach the preview below, which forwards them as a move of the whole box.
    event->setAccepted(pressStep(event->screenPos()));
}

void QuickTransformView::mouseMoveEvent(QMouseEvent *event)
{
    moveStep(event->screenPos());
}

void QuickTransformView::mouseReleaseEvent(QMouseEvent *event)
{
    releaseStep();
    event->accept();
}

void QuickTransformView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!TransformFrame_BodyContains(m_box, m_fourPoint, event->localPos())) {
        event->ignore();
        return;
    }
    // The signal goes out before the touch is ended, so a directly connected handler still runs
    // within that touch.
    emit transformViewRequestContextMenu(this, event->screenPos().toPoint());
    releaseStep();
    event->accept();
}

void QuickTransformView::wheelEvent(QWheelEvent *event)
{
    const QPointF point = event->position();
    if (!TransformFrame_BodyContains(m_box, m_fourPoint, point)) {
        event->ignore();
        return;
    }
    // Pixel deltas are used where the device supplies them. Otherwise the angle, which Qt gives in
    // eighths of a degree, is turned into degrees: a usual wheel notch of 120 becomes 15.
    const float delta = !event->pixelDelta().isNull() ? float(event->pixelDelta().y())
                                                       : float(std::lround(event->angleDelta().y() / 8.0));
    wheelStep(delta);
    event->accept();
}

bool QuickTransformView::handleMousePressEventQML(QPointF globalPos, int, int, int)
{
    startForwardedPress(globalPos);
    return true;
}

// The result tells whether a touch is in progress, not whether the box moved: a move within the
// dead zone also returns true.
bool QuickTransformView::handleMouseMoveEventQML(QPointF globalPos, int, int, int)
{
    moveStep(globalPos);
    return m_mode != TransformFrameHit_None;
}

bool QuickTransformView::handleMouseReleaseEventQML(QPointF, int, int, int)
{
    return releaseStep();
}

bool QuickTransformView::handleMouseDoubleClickEventQML(QPointF, int, int, int)
{
    releaseStep();
    return true;
}
