// The transform frame: its geometry (position, centre and pivot for anchors and rotations, four-point corners with
// mirroring), the hit test of every handle, the rotation snap table, the handle pictures' variants; then its
// gestures in a real window, driven by synthetic mouse and wheel events: moving the body (dead zone, centre lines,
// edges, a turned box snapping only its pivot), turning at a corner with the 45-degree snap and its taps, stretching
// at a side, moving the pivot, four-point corners refused when they would fold the quadrilateral, the wheel and the
// pinch reporting once, the double-clicks and the forwarded touches of the preview below.
#include "tests/testkit/testmain.h"
#include "views/quickcolordropperview.h"
#include "views/quicktransformview.h"
#include "views/transformframegeometry.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180;
}

bool near(const QPointF &a, const QPointF &b, double tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QString text(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

class TestQuickTransformView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void positionCentreAndPivot_data();
    void positionCentreAndPivot();
    void fourPointCornersFollowTheMirror();
    void hitTest_data();
    void hitTest();
    void smallBoxHasNoPivotHandle();
    void rotationSnap_data();
    void rotationSnap();
    void convexity_data();
    void convexity();
    void handleImageVariants_data();
    void handleImageVariants();

    void bodyDragMovesByTheDistanceAndReportsOnce();
    void bodyMoveWithinTheDeadZoneChangesNothing();
    void bodySnapsToCentreLinesAndEdges();
    void turnedBoxSnapsOnlyItsPivot();
    void cornerTurnsAboutThePivotAndSnaps();
    void cornerPressOnASnappedRotationTapsOnlyOnce();
    void sideStretchesAndStopsAtTheHandleSize();
    void pivotMovesTheAnchorAndSnapsToTheAxes();
    void pivotReleasedWhereItWasReportsNothing();
    void fourPointCornerMovesAndRefusesAFold();
    void wheelScalesAboutThePivotAndReportsOnce();
    void pinchScalesFromItsStart();
    void doubleClickAsksForTheMenuOnlyOnTheBox();
    void forwardedPressMovesTheBoxFromAnywhere();
    void activePointOnlyInFourPointMode();
    void interactingLastsFromATakenPressToItsRelease();
    void gesturesLeaveThePictureAFullRepaintDraws_data();
    void gesturesLeaveThePictureAFullRepaintDraws();

    void dropperPaintsARingAndACross();

private:
    // A frame over an 800 x 600 item: a 200 x 100 box centred at (400, 300), the bounds (100, 50, 600, 500).
    void setBox(QPointF position = QPointF(400, 300), QSizeF size = QSizeF(200, 100), double degrees = 0,
                QPointF anchor = QPointF(0.5, 0.5));
    QPoint global(QPointF p) const { return m_window->mapToGlobal(p.toPoint()); }
    void drag(QPointF from, QPointF to, int steps = 8);

    std::unique_ptr<QQuickWindow> m_window;
    QuickTransformView *m_view = nullptr;
    std::unique_ptr<QSignalSpy> m_reports;
    std::unique_ptr<QSignalSpy> m_taps;
};

void TestQuickTransformView::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(800, 600);
    m_view = new QuickTransformView(m_window->contentItem());
    m_view->setSize(QSizeF(800, 600));
    m_view->setLineColor(QColor(236, 236, 236, 128));
    m_view->setSnappingDist(5);
    m_view->setPlaybackBounds(QRectF(100, 50, 600, 500));
    connect(m_view, &QuickTransformView::checkPointInPreviewArea, m_view, [this](QPoint pt) {
        m_view->setReturnBool(QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size()).contains(pt));
    });
    m_reports = std::make_unique<QSignalSpy>(m_view, &QuickTransformView::transformViewContentLayerGeometryDidChange);
    m_taps = std::make_unique<QSignalSpy>(m_view, &QuickTransformView::generateImpactFeedback);
    setBox();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestQuickTransformView::cleanup()
{
    m_reports.reset();
    m_taps.reset();
    m_window.reset();
    m_view = nullptr;
}

void TestQuickTransformView::setBox(QPointF position, QSizeF size, double degrees, QPointF anchor)
{
    m_view->setCurrentContentGeometry(position, size, 0, 0, float(radians(degrees)), anchor, QPointF(), QPointF(),
                                      QPointF(), QPointF(), size, false);
}

void TestQuickTransformView::drag(QPointF from, QPointF to, int steps)
{
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_window.get(), (from + (to - from) * i / steps).toPoint(), 5);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 5);
}

// ---- geometry ----

void TestQuickTransformView::positionCentreAndPivot_data()
{
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QSizeF>("defaultSize");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("pivot");

    // Position (400, 300), size 200 x 100.
    QTest::newRow("centre anchor, no turn") << QPointF(0.5, 0.5) << 0.0 << QSizeF(200, 100) << QPointF(400, 300)
                                            << QPointF(400, 300);
    QTest::newRow("centre anchor, 37 degrees") << QPointF(0.5, 0.5) << 37.0 << QSizeF(100, 50) << QPointF(400, 300)
                                               << QPointF(400, 300);
    // The pivot is the anchor's place: the position less the anchor's offset at the default size, plus the offset
    // at the size, turned. At the default size and no turn, the pivot is the top-left corner.
    QTest::newRow("top-left anchor, no turn") << QPointF(0, 0) << 0.0 << QSizeF(200, 100) << QPointF(400, 300)
                                              << QPointF(300, 250);
    // Turned by 90 degrees about the anchor, the centre swings round it: the offset (-100, -50) becomes (50, -100).
    QTest::newRow("top-left anchor, 90 degrees") << QPointF(0, 0) << 90.0 << QSizeF(200, 100) << QPointF(250, 350)
                                                 << QPointF(300, 250);
    // At half the default size the offset counted in the position is the default size's.
    QTest::newRow("top-left anchor, scaled") << QPointF(0, 0) << 0.0 << QSizeF(400, 200) << QPointF(300, 250)
                                             << QPointF(200, 200);
}

void TestQuickTransformView::positionCentreAndPivot()
{
    QFETCH(QPointF, anchor);
    QFETCH(double, degrees);
    QFETCH(QSizeF, defaultSize);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, pivot);
    m_view->setCurrentContentGeometry(QPointF(400, 300), QSizeF(200, 100), 0, 0, float(radians(degrees)), anchor,
                                      QPointF(), QPointF(), QPointF(), QPointF(), defaultSize, false);
    QVERIFY2(near(m_view->currentContentGeometryCentre(), centre), qPrintable(text(m_view->currentContentGeometryCentre())));
    QVERIFY2(near(m_view->currentContentGeometryPivot(), pivot), qPrintable(text(m_view->currentContentGeometryPivot())));
    QVERIFY(near(m_view->currentContentGeometryPosition(), QPointF(400, 300)));
}

void TestQuickTransformView::fourPointCornersFollowTheMirror()
{
    TransformFrameBox box;
    box.centre = QPointF(400, 300);
    box.size = QSizeF(200, 100);
    box.offsets = {QPointF(0.1, 0.2), QPointF(), QPointF(), QPointF()};
    // The top-left corner moves right and down by its offset.
    QVERIFY(near(TransformFrame_FourPointCorners(box, false)[0], QPointF(320, 270)));
    // Mirrored horizontally, corner 0 lies on the right and its offset is applied mirrored (to the left).
    box.mirroredHorizontally = true;
    QVERIFY(near(TransformFrame_FourPointCorners(box, false)[0], QPointF(480, 270)));
    box.mirroredVertically = true;
    QVERIFY(near(TransformFrame_FourPointCorners(box, false)[0], QPointF(480, 330)));
    // Turned by 90 degrees about the centre.
    box.mirroredHorizontally = box.mirroredVertically = false;
    box.zRotation = float(radians(90));
    QVERIFY(near(TransformFrame_FourPointCorners(box, true)[0], QPointF(430, 220)));
}

void TestQuickTransformView::hitTest_data()
{
    QTest::addColumn<bool>("fourPoint");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("hit");

    // The 200 x 100 box at (400, 300): corners at x 300 and 500, y 250 and 350. Handles of 40 (or 30) points.
    QTest::newRow("pivot") << false << 0.0 << QPointF(405, 305) << int(TransformFrameHit_Pivot);
    QTest::newRow("top-left") << false << 0.0 << QPointF(290, 245) << int(TransformFrameHit_TopLeft);
    QTest::newRow("top") << false << 0.0 << QPointF(400, 240) << int(TransformFrameHit_Top);
    QTest::newRow("top-right") << false << 0.0 << QPointF(510, 250) << int(TransformFrameHit_TopRight);
    QTest::newRow("right") << false << 0.0 << QPointF(505, 300) << int(TransformFrameHit_Right);
    QTest::newRow("bottom-right") << false << 0.0 << QPointF(500, 350) << int(TransformFrameHit_BottomRight);
    QTest::newRow("bottom") << false << 0.0 << QPointF(400, 360) << int(TransformFrameHit_Bottom);
    QTest::newRow("bottom-left") << false << 0.0 << QPointF(300, 355) << int(TransformFrameHit_BottomLeft);
    QTest::newRow("left") << false << 0.0 << QPointF(295, 300) << int(TransformFrameHit_Left);
    QTest::newRow("body") << false << 0.0 << QPointF(350, 300) << int(TransformFrameHit_Body);
    QTest::newRow("outside") << false << 0.0 << QPointF(600, 300) << int(TransformFrameHit_None);
    // Turned by 90 degrees the right handle lies below the centre, the top-left corner at the top right.
    QTest::newRow("turned right") << false << 90.0 << QPointF(400, 400) << int(TransformFrameHit_Right);
    QTest::newRow("turned top-left") << false << 90.0 << QPointF(450, 200) << int(TransformFrameHit_TopLeft);
    QTest::newRow("turned body") << false << 90.0 << QPointF(400, 370) << int(TransformFrameHit_Body);
    QTest::newRow("turned outside") << false << 90.0 << QPointF(490, 300) << int(TransformFrameHit_None);
    // Four-point mode: only the corners (as 2 × their index), the pivot and the quadrilateral.
    QTest::newRow("4p corner 1") << true << 0.0 << QPointF(500, 250) << int(TransformFrameHit_TopRight);
    QTest::newRow("4p corner 3") << true << 0.0 << QPointF(300, 350) << int(TransformFrameHit_BottomLeft);
    QTest::newRow("4p side is body") << true << 0.0 << QPointF(400, 255) << int(TransformFrameHit_Body);
    QTest::newRow("4p pivot") << true << 0.0 << QPointF(400, 300) << int(TransformFrameHit_Pivot);
}

void TestQuickTransformView::hitTest()
{
    QFETCH(bool, fourPoint);
    QFETCH(double, degrees);
    QFETCH(QPointF, point);
    QFETCH(int, hit);
    setBox(QPointF(400, 300), QSizeF(200, 100), degrees);
    m_view->setFourPointPositioning(fourPoint);
    QCOMPARE(m_view->hitTest(point), hit);
}

void TestQuickTransformView::smallBoxHasNoPivotHandle()
{
    const double s = m_view->handleSize();
    // As high as a handle: the side handles cover the middle, the pivot is never hit.
    setBox(QPointF(400, 300), QSizeF(3 * s, s));
    QVERIFY(m_view->hitTest(QPointF(400, 300)) != int(TransformFrameHit_Pivot));
    setBox(QPointF(400, 300), QSizeF(3 * s, s + 1));
    QCOMPARE(m_view->hitTest(QPointF(400, 300)), int(TransformFrameHit_Pivot));
}

void TestQuickTransformView::rotationSnap_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<float>("snappingDist");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<double>("snapped");

    QTest::newRow("44.95 fine") << 44.95 << 0.5f << true << 45.0;
    QTest::newRow("-44.95 fine") << -44.95 << 0.5f << true << -45.0;
    QTest::newRow("44.1 fine") << 44.1 << 0.5f << false << 0.0;
    QTest::newRow("44.1 coarse") << 44.1 << 5.0f << true << 45.0;
    QTest::newRow("43.5 coarse") << 43.5 << 5.0f << false << 0.0;
    QTest::newRow("0.95 coarse") << 0.95 << 5.0f << true << 0.0;
    QTest::newRow("-0.95 coarse") << -0.95 << 5.0f << true << 0.0;
    QTest::newRow("90.9 coarse") << 90.9 << 5.0f << true << 90.0;
    QTest::newRow("-134.1 coarse") << -134.1 << 5.0f << true << -135.0;
    QTest::newRow("30 coarse") << 30.0 << 5.0f << false << 0.0;
}

void TestQuickTransformView::rotationSnap()
{
    QFETCH(double, degrees);
    QFETCH(float, snappingDist);
    QFETCH(bool, snaps);
    QFETCH(double, snapped);
    float result = 99;
    QCOMPARE(TransformFrame_SnapRotation(float(radians(degrees)), snappingDist, &result), snaps);
    if (snaps)
        QVERIFY2(std::abs(result - radians(snapped)) < 1e-6, qPrintable(QString::number(result)));
}

void TestQuickTransformView::convexity_data()
{
    QTest::addColumn<QPointF>("corner2");
    QTest::addColumn<bool>("convex");
    // A square (0,0) (100,0) (c2) (0,100) with its bottom-right corner moved.
    QTest::newRow("square") << QPointF(100, 100) << true;
    QTest::newRow("stretched") << QPointF(180, 150) << true;
    QTest::newRow("pushed in") << QPointF(30, 30) << false;
    QTest::newRow("crossed") << QPointF(-50, 150) << false;
}

void TestQuickTransformView::convexity()
{
    QFETCH(QPointF, corner2);
    QFETCH(bool, convex);
    QCOMPARE(TransformFrame_IsConvex({QPointF(0, 0), QPointF(100, 0), corner2, QPointF(0, 100)}), convex);
}

void TestQuickTransformView::handleImageVariants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("variant");
    QTest::newRow("plain at 1") << "dot" << 1.0 << "dot";
    QTest::newRow("plain at 2") << "dot" << 2.0 << "dot@2x";
    QTest::newRow("plain at 3") << "dot" << 3.0 << "dot@3x";
    QTest::newRow("pad at 1") << "dot-pad" << 1.0 << "dot-pad";
    QTest::newRow("pad at 3") << "dot-pad" << 3.0 << "dot-pad@2x";
}

void TestQuickTransformView::handleImageVariants()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QString, variant);
    QCOMPARE(TransformFrame_HandleImageName(name, ratio), variant);
    // Every variant the playback screen asks for is in the resources.
    for (const char *picture : {"transform_dot_normal", "transform_square_transition", "transform_central_point_normal"})
        for (const char *suffix : {"", "@2x", "@3x", "-pad", "-pad@2x"})
            QVERIFY(!QImage(QStringLiteral(":/images/%1%2").arg(QLatin1String(picture), QLatin1String(suffix))).isNull());
}

// ---- gestures ----

void TestQuickTransformView::bodyDragMovesByTheDistanceAndReportsOnce()
{
    drag(QPointF(340, 290), QPointF(377, 258));
    QCOMPARE(m_reports->count(), 1);
    QVERIFY(near(m_view->currentContentGeometryPosition(), QPointF(437, 268)));
    const QList<QVariant> report = m_reports->takeFirst();
    QVERIFY(near(report.at(0).toPointF(), QPointF(437, 268)));
    QCOMPARE(report.at(1).toSizeF(), QSizeF(200, 100));
}

void TestQuickTransformView::bodyMoveWithinTheDeadZoneChangesNothing()
{
    drag(QPointF(340, 290), QPointF(342, 292), 2);
    QCOMPARE(m_reports->count(), 0);
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(400, 300)));
}

void TestQuickTransformView::bodySnapsToCentreLinesAndEdges()
{
    // The bounds' centre is (400, 300): a box moved 3 points off it comes back, with one tap per line.
    setBox(QPointF(420, 330));
    drag(QPointF(350, 330), QPointF(333, 303));
    QVERIFY2(near(m_view->currentContentGeometryCentre(), QPointF(400, 300)),
             qPrintable(text(m_view->currentContentGeometryCentre())));
    QCOMPARE(m_taps->count(), 2);
    // The box's left edge (x 300 - 197) within 5 points of the bounds' left (100) lands on it; the top edge too.
    m_taps->clear();
    setBox(QPointF(250, 150));
    drag(QPointF(220, 150), QPointF(173, 103));
    QVERIFY2(near(m_view->currentContentGeometryCentre(), QPointF(200, 100)),
             qPrintable(text(m_view->currentContentGeometryCentre())));
    QCOMPARE(m_taps->count(), 2);
    // With a fine snapping distance (below 1) nothing taps.
    m_taps->clear();
    m_view->setSnappingDist(0.5f);
    setBox(QPointF(250, 150));
    drag(QPointF(220, 150), QPointF(173, 103));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(203, 103)));
    QCOMPARE(m_taps->count(), 0);
}

void TestQuickTransformView::turnedBoxSnapsOnlyItsPivot()
{
    // Turned by 30 degrees, the box's unturned left edge within reach of the bound does not snap; its pivot does.
    setBox(QPointF(250, 300), QSizeF(200, 100), 30);
    drag(QPointF(250, 328), QPointF(203, 328));
    QVERIFY2(near(m_view->currentContentGeometryCentre(), QPointF(203, 300)),
             qPrintable(text(m_view->currentContentGeometryCentre())));
    setBox(QPointF(250, 300), QSizeF(200, 100), 30);
    drag(QPointF(250, 328), QPointF(103, 328));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(100, 300)));
    // Turned by 90 degrees it snaps with its unturned width.
    setBox(QPointF(250, 300), QSizeF(200, 100), 90);
    drag(QPointF(250, 328), QPointF(203, 328));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(200, 300)));
}

void TestQuickTransformView::cornerTurnsAboutThePivotAndSnaps()
{
    // From the bottom-right corner (500, 350), a quarter turn about the centre ends at (350, 400).
    const QPointF centre(400, 300), corner(500, 350);
    const double reach = std::hypot(100, 50), start = std::atan2(50, 100);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    for (int step = 1; step <= 10; ++step) {
        const double a = start + radians(9 * step);
        QTest::mouseMove(m_window.get(), (centre + QPointF(std::cos(a), std::sin(a)) * reach).toPoint(), 5);
    }
    const double turned = m_view->currentContentGeometryZRotation();
    QVERIFY2(std::abs(turned - radians(90)) < 1e-6, qPrintable(QString::number(turned * 180 / kPi)));
    QVERIFY(m_taps->count() >= 1);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                        (centre + QPointF(std::cos(start + radians(90)), std::sin(start + radians(90))) * reach).toPoint(), 5);
    QCOMPARE(m_reports->count(), 1);
    QVERIFY(near(m_view->currentContentGeometryCentre(), centre));

    // The press shows that the present rotation (0) is snapped, with a tap; 40 degrees clears it; 44.6 snaps (within
    // a degree) with a tap, 45.4 stays snapped without one; back to 42 clears it and the next snap taps again.
    setBox();
    m_taps->clear();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    QCOMPARE(m_taps->count(), 1);
    const auto turnTo = [&](double degrees) {
        const double a = start + radians(degrees);
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * reach * 3;
        QTest::mouseMove(m_window.get(), p.toPoint(), 5);
        return p;
    };
    turnTo(40);
    QCOMPARE(m_taps->count(), 1);
    turnTo(44.6);
    QVERIFY(std::abs(m_view->currentContentGeometryZRotation() - radians(45)) < 1e-6);
    QCOMPARE(m_taps->count(), 2);
    turnTo(45.4);
    QCOMPARE(m_taps->count(), 2);
    turnTo(42);
    QVERIFY(std::abs(m_view->currentContentGeometryZRotation() - radians(45)) > radians(1));
    turnTo(44.7);
    QCOMPARE(m_taps->count(), 3);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, turnTo(44.7).toPoint(), 5);
}

void TestQuickTransformView::cornerPressOnASnappedRotationTapsOnlyOnce()
{
    setBox(QPointF(400, 300), QSizeF(200, 100), 45);
    const QPointF corner = TransformFrame_Rotate(QPointF(500, 350), QPointF(400, 300), float(radians(45)));
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    QCOMPARE(m_taps->count(), 1);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, corner.toPoint(), 5);
    // Nothing turned: nothing reported.
    QCOMPARE(m_reports->count(), 0);
}

void TestQuickTransformView::sideStretchesAndStopsAtTheHandleSize()
{
    // The right side dragged 60 points out: 260 wide, the centre half that way; the left side stays.
    drag(QPointF(500, 300), QPointF(560, 300));
    QCOMPARE(m_view->currentContentGeometrySize(), QSizeF(260, 100));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(430, 300)));
    QCOMPARE(m_reports->count(), 1);
    // The right side snaps to the bounds' right (700) from 3 points away.
    setBox();
    drag(QPointF(500, 300), QPointF(697, 300));
    QCOMPARE(m_view->currentContentGeometrySize().width(), 400.0);
    // Dragged inward past the left side: the width stays at the handle size.
    setBox();
    drag(QPointF(500, 300), QPointF(150, 300));
    QCOMPARE(m_view->currentContentGeometrySize().width(), double(m_view->handleSize()));
    // The bottom side of a box turned by 90 degrees lies on the left and stretches the height there.
    setBox(QPointF(400, 300), QSizeF(200, 100), 90);
    drag(QPointF(350, 300), QPointF(320, 300));
    QVERIFY(std::abs(m_view->currentContentGeometrySize().height() - 130) < 0.01);
}

void TestQuickTransformView::pivotMovesTheAnchorAndSnapsToTheAxes()
{
    // The pivot moved to 30 points right and 3 below the centre snaps onto the box's horizontal axis.
    drag(QPointF(400, 300), QPointF(430, 303));
    QCOMPARE(m_reports->count(), 1);
    QVERIFY2(near(m_view->currentContentGeometryPivot(), QPointF(430, 300)),
             qPrintable(text(m_view->currentContentGeometryPivot())));
    QVERIFY(near(m_view->currentContentGeometryAnchorPoint(), QPointF(0.65, 0.5)));
    // The box itself stays.
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(400, 300)));
}

void TestQuickTransformView::pivotReleasedWhereItWasReportsNothing()
{
    drag(QPointF(400, 300), QPointF(440, 340));
    m_reports->clear();
    drag(QPointF(440, 340), QPointF(460, 360));
    drag(QPointF(460, 360), QPointF(460, 360), 1);
    QCOMPARE(m_reports->count(), 1);
}

void TestQuickTransformView::fourPointCornerMovesAndRefusesAFold()
{
    m_view->setFourPointPositioning(true);
    QSignalSpy active(m_view, &QuickTransformView::transformViewActivePointIndexChanged);
    // Corner 1 (top-right, (500, 250)) dragged 20 right and 10 down: offset (0.1, 0.1) of the 200 x 100 box.
    drag(QPointF(500, 250), QPointF(520, 260));
    QCOMPARE(active.count(), 1);
    QCOMPARE(m_view->getActivePointIndex(), 1);
    QVERIFY2(near(m_view->currentContentGeometryPoint1Offset(), QPointF(0.1, 0.1), 1e-6),
             qPrintable(text(m_view->currentContentGeometryPoint1Offset())));
    QCOMPARE(m_reports->count(), 1);
    // Dragged across the opposite corner, the quadrilateral would fold: the corner stays where it was.
    drag(QPointF(520, 260), QPointF(250, 400), 1);
    QVERIFY(near(m_view->currentContentGeometryPoint1Offset(), QPointF(0.1, 0.1), 1e-6));
}

void TestQuickTransformView::wheelScalesAboutThePivotAndReportsOnce()
{
    QSizeF expected(200, 100);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(QPointF(350, 300), QPointF(global(QPointF(350, 300))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window.get(), &wheel);
        // A notch is 15 points over the mean side.
        expected *= 1 + 15 / ((expected.width() + expected.height()) / 2);
    }
    QVERIFY(std::abs(m_view->currentContentGeometrySize().width() - expected.width()) < 0.1);
    QVERIFY(near(m_view->currentContentGeometryPivot(), QPointF(400, 300)));
    QCOMPARE(m_reports->count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->count(), 1, 1000);
    QTest::qWait(300);
    QCOMPARE(m_reports->count(), 1);
    // Outside the box the wheel does nothing.
    QWheelEvent outside(QPointF(50, 50), QPointF(global(QPointF(50, 50))), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window.get(), &outside);
    QVERIFY(std::abs(m_view->currentContentGeometrySize().width() - expected.width()) < 0.1);
    // Scrolled down far, the box keeps its shape at the handle size.
    for (int i = 0; i < 40; ++i) {
        QWheelEvent down(QPointF(400, 300), QPointF(global(QPointF(400, 300))), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window.get(), &down);
    }
    const QSizeF smallest = m_view->currentContentGeometrySize();
    QCOMPARE(smallest.height(), double(m_view->handleSize()));
    QVERIFY(std::abs(smallest.width() / smallest.height() - 2) < 0.01);
}

void TestQuickTransformView::pinchScalesFromItsStart()
{
    const QPointF inside = QPointF(global(QPointF(400, 300)));
    QVERIFY(m_view->handlePinch2(1, inside, 1));
    QVERIFY(m_view->handlePinch2(2, inside, 1.5));
    QVERIFY(m_view->handlePinch2(2, inside, 2));
    QCOMPARE(m_view->currentContentGeometrySize(), QSizeF(400, 200));
    QVERIFY(m_view->handlePinch2(3, inside, 2));
    QTRY_COMPARE_WITH_TIMEOUT(m_reports->count(), 1, 1000);
    // A pinch outside the preview area is refused.
    QVERIFY(!m_view->handlePinch2(1, QPointF(global(QPointF(-500, -500))), 1));
}

void TestQuickTransformView::doubleClickAsksForTheMenuOnlyOnTheBox()
{
    QSignalSpy menu(m_view, &QuickTransformView::transformViewRequestContextMenu);
    QTest::mouseDClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 300));
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.first().at(1).toPoint(), global(QPointF(350, 300)));
    QTest::mouseDClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 500));
    QCOMPARE(menu.count(), 1);
    // Forwarded from the preview below, a double-click ends the touch and asks for nothing.
    QVERIFY(m_view->handleMousePressEventQML(global(QPointF(650, 500))));
    QVERIFY(m_view->handleMouseDoubleClickEventQML(global(QPointF(650, 500))));
    QCOMPARE(menu.count(), 1);
    QVERIFY(!m_view->handleMouseReleaseEventQML(global(QPointF(650, 500))));
}

void TestQuickTransformView::forwardedPressMovesTheBoxFromAnywhere()
{
    QVERIFY(m_view->handleMousePressEventQML(global(QPointF(650, 500))));
    QVERIFY(m_view->handleMouseMoveEventQML(global(QPointF(652, 501))));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(400, 300)));
    QVERIFY(m_view->handleMouseMoveEventQML(global(QPointF(620, 480))));
    QVERIFY(m_view->handleMouseReleaseEventQML(global(QPointF(620, 480))));
    QVERIFY(near(m_view->currentContentGeometryCentre(), QPointF(370, 280)));
    QCOMPARE(m_reports->count(), 1);
    QVERIFY(!m_view->handleMouseMoveEventQML(global(QPointF(600, 480))));
}

void TestQuickTransformView::activePointOnlyInFourPointMode()
{
    QSignalSpy active(m_view, &QuickTransformView::transformViewActivePointIndexChanged);
    m_view->setActivePointIndex(2);
    QCOMPARE(m_view->getActivePointIndex(), -1);
    m_view->setFourPointPositioning(true);
    m_view->setActivePointIndex(2);
    m_view->setActivePointIndex(2);
    QCOMPARE(active.count(), 1);
    QCOMPARE(m_view->getActivePointIndex(), 2);
}

void TestQuickTransformView::interactingLastsFromATakenPressToItsRelease()
{
    QSignalSpy changes(m_view, &QuickTransformView::interactingChanged);
    // A press beside the box is refused and reaches the preview below: no touch of the frame.
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 500));
    QVERIFY(!m_view->interacting());
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 500));
    QCOMPARE(changes.count(), 0);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(340, 290));
    QVERIFY(m_view->interacting());
    QTest::mouseMove(m_window.get(), QPoint(370, 280), 5);
    QVERIFY(m_view->interacting());
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(370, 280), 5);
    QVERIFY(!m_view->interacting());
    QCOMPARE(changes.count(), 2);
    // The preview's own touches forwarded to the frame.
    QVERIFY(m_view->handleMousePressEventQML(global(QPointF(650, 500))));
    QVERIFY(m_view->interacting());
    QVERIFY(m_view->handleMouseReleaseEventQML(global(QPointF(650, 500))));
    QVERIFY(!m_view->interacting());
    QCOMPARE(changes.count(), 4);
}

void TestQuickTransformView::gesturesLeaveThePictureAFullRepaintDraws_data()
{
    QTest::addColumn<bool>("fourPoint");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // Through the centre lines' snap (the guides across the item come and go) to a free place.
    QTest::newRow("body past the centre lines") << false << QPointF(340, 290) << QPointF(377, 258);
    // Onto the left edge of the bounds: its guide stays until the release takes it away.
    QTest::newRow("body onto an edge") << false << QPointF(340, 290) << QPointF(140, 290);
    QTest::newRow("corner turned") << false << QPointF(500, 350) << QPointF(470, 420);
    QTest::newRow("side stretched") << false << QPointF(500, 300) << QPointF(580, 300);
    QTest::newRow("pivot moved") << false << QPointF(400, 300) << QPointF(440, 330);
    QTest::newRow("four-point corner") << true << QPointF(300, 250) << QPointF(250, 210);
}

// A move repaints only the frame's neighbourhood, and the window draws only that of the item: what is left on the
// screen is what painting all of it gives.
void TestQuickTransformView::gesturesLeaveThePictureAFullRepaintDraws()
{
    QFETCH(bool, fourPoint);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    m_window->setColor(Qt::black);
    m_view->setLineColor(Qt::white);
    m_view->setDotImageRes(QStringLiteral(":/images/transform_dot_normal"));
    m_view->setSquareImageRes(QStringLiteral(":/images/transform_square_normal"));
    m_view->setCentralDotImageRes(QStringLiteral(":/images/transform_central_point_normal"));
    m_view->setFourPointPositioning(fourPoint);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 8; ++i) {
        QTest::mouseMove(m_window.get(), (from + (to - from) * i / 8).toPoint(), 5);
        // Each move drawn, as the window does between the pointer's moves.
        m_window->grabWindow();
    }
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 5);
    QVERIFY(m_reports->count() == 1);
    const QImage left = m_window->grabWindow();
    m_view->update();
    const QImage whole = m_window->grabWindow();
    if (left != whole) {
        left.save(QStringLiteral("transformframe-left.png"));
        whole.save(QStringLiteral("transformframe-whole.png"));
    }
    QVERIFY(left == whole);
    // The window shows all that painting the item draws, nothing cut away around the box.
    QImage painted(whole.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    m_view->paint(&painter);
    painter.end();
    int worst = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb a = whole.pixel(x, y), b = painted.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    // Something was drawn at all: the box's outline at its new place.
    const QPointF corner = m_view->currentContentGeometryCorners().at(0).toPointF();
    int brightest = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            brightest = std::max(brightest, qGray(whole.pixel(int(corner.x()) + dx, int(corner.y()) + dy)));
    QVERIFY2(brightest > 100, qPrintable(text(corner)));
}

// ---- the colour dropper ----

void TestQuickTransformView::dropperPaintsARingAndACross()
{
    QuickColorDropperView dropper;
    dropper.setSize(QSizeF(120, 120));
    QSignalSpy changed(&dropper, &QuickColorDropperView::dropperColorChanged);
    dropper.setDropperColor(QColor(20, 200, 40));
    dropper.setDropperColor(QColor(20, 200, 40));
    QCOMPARE(changed.count(), 1);
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    dropper.paint(&painter);
    painter.end();
    // The centre is (59, 59); the ring runs from 44.25 to 58 points out; the cross's arms from 4 to 12.
    const auto at = [&image](int dx, int dy) { return QColor::fromRgba(image.pixel(59 + dx, 59 + dy)); };
    QCOMPARE(at(51, 0), QColor(20, 200, 40));
    QCOMPARE(at(0, -51), QColor(20, 200, 40));
    QCOMPARE(at(30, 0).alpha(), 0);
    QCOMPARE(at(0, 0).alpha(), 0);
    // The red arm over its grey outline.
    QVERIFY(at(8, 0).red() > at(8, 0).green() + 80);
    QVERIFY(at(0, -8).red() > at(0, -8).green() + 80);
    QCOMPARE(at(60, 0).alpha(), 0);
}

KLZ_TEST_MAIN(TestQuickTransformView)
#include "tst_quicktransformview.moc"
