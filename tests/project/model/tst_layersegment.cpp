// Visual segments: rotations in radians with quarter turns on whole degrees, flips as half turns about the axes,
// and the placement record for a destination size.
#include "project/model/layersegment.h"
#include "project/model/segmentkeys.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <cmath>

namespace K = SegmentKeys;

namespace {

constexpr double kPi = 3.141592653589793;

// Inverse of the conversion used when setting a rotation, so results can be compared in the same
// unit as the table rows.
double degrees(double radians)
{
    return radians * 180.0 / kPi;
}

} // namespace

class TestLayerSegment : public QObject
{
    Q_OBJECT

private slots:
    void quarterTurnsRoundToWholeDegreesFirst_data();
    // Rounding happens before the 90 degree step, and only a full turn wraps. So 90.6 becomes 91
    // and then 181, while -270 turned counter-clockwise reaches -360 and reads as 0.
    void quarterTurnsRoundToWholeDegreesFirst();
    void quarterTurnFromZeroWritesSixteenDigits();
    void stateTurnsAddExactQuarterTurnsWithoutWrapping();
    void flipsAreHalfTurnsAboutTheAxes();
    void stateFlipsAreHalfTurnsAboutTheAxes();
    void placementForADestinationSize_data();
    void placementForADestinationSize();
    void statePlacementReadsTheKeyframeState();
};

void TestLayerSegment::quarterTurnsRoundToWholeDegreesFirst_data()
{
    QTest::addColumn<double>("fromDegrees");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<double>("toDegrees");
    QTest::newRow("90.4 rounds down, then turns") << 90.4 << true << 180.0;
    QTest::newRow("90.6 rounds up, then turns") << 90.6 << true << 181.0;
    QTest::newRow("270 wraps to 0") << 270.0 << true << 0.0;
    QTest::newRow("-270 counter-clockwise wraps to 0") << -270.0 << false << 0.0;
    QTest::newRow("-90 clockwise gives 0") << -90.0 << true << 0.0;
    // A negative result is kept rather than normalised: the answer is -90, not 270.
    QTest::newRow("0 counter-clockwise keeps its sign") << 0.0 << false << -90.0;
    // Halves go towards positive infinity: -2.5 becomes -2, and adding 90 gives 88. Rounding away
    // from zero would give 87, which is what the next row expects for -2.6.
    QTest::newRow("-2.5 rounds half upward") << -2.5 << true << 88.0;
    QTest::newRow("-2.6 rounds to -3") << -2.6 << true << 87.0;
}

void TestLayerSegment::quarterTurnsRoundToWholeDegreesFirst()
{
    QFETCH(double, fromDegrees);
    QFETCH(bool, clockwise);
    QFETCH(double, toDegrees);
    LayerSegment segment(nullptr);
    segment.setUserTransformRotation(fromDegrees * kPi / 180.0);
    if (clockwise)
        segment.setUserTransformClockwiseRotation();
    else
        segment.setUserTransformCounterclockwiseRotation();
    // The angle goes through radians and back, so a tiny tolerance absorbs the floating-point
    // error while still catching a missing whole-degree rounding.
    QVERIFY(std::abs(degrees(segment.userTransformRotation()) - toDegrees) < 1e-9);
    // The stored text is checked as well, since the tolerance above would accept a small residue
    // or a negative zero, and neither is written as plain "0".
    if (toDegrees == 0)
        QCOMPARE(segment.properties()->text(K::UserRotation), QStringLiteral("0"));
}

void TestLayerSegment::quarterTurnFromZeroWritesSixteenDigits()
{
    LayerSegment segment(nullptr);
    segment.setUserTransformClockwiseRotation();
    // The segment's own rotation keeps sixteen significant digits, unlike the keyframe states
    // below, which keep six.
    QCOMPARE(segment.properties()->text(K::UserRotation), QStringLiteral("1.570796326794897"));
    // Back to zero first, so that the counter-clockwise turn is measured from 0 and not from the
    // previous quarter turn.
    segment.setUserTransformRotation(0);
    segment.setUserTransformCounterclockwiseRotation();
    QCOMPARE(segment.properties()->text(K::UserRotation), QStringLiteral("-1.570796326794897"));
    QVERIFY(segment.isLayer());
}

// The boolean picks the keyframe state: true is the beginning, false the end. Each turn adds to
// the value already rounded in storage: 1.5708, 3.1416, 4.7124, then 6.2832. Rounding two pi just
// once would give 6.28319, so the expected text depends on the repeated rounding.
void TestLayerSegment::stateTurnsAddExactQuarterTurnsWithoutWrapping()
{
    LayerSegment segment(nullptr);
    segment.setDuration(10);
    const int id = segment.addTransitionAfterTime(2, 0);
    for (int turn = 0; turn < 4; ++turn)
        segment.setTransitionClockwiseRotation(id, true);
    // Each step is stored with six digits, so four steps land near two pi, not on 0.
    QCOMPARE(segment.transitionStateProperties(id, true)->text(K::UserRotation), QStringLiteral("6.2832"));
    // The end state still starts from 0, which shows that the four turns above touched only the
    // beginning.
    segment.setTransitionCounterclockwiseRotation(id, false);
    QCOMPARE(segment.transitionStateProperties(id, false)->text(K::UserRotation), QStringLiteral("-1.5708"));
}

// A horizontal flip is stored as a half turn about Y and a vertical one about X, both written as
// pi with six digits. The two are independent, so setting one must not make the other read as set.
void TestLayerSegment::flipsAreHalfTurnsAboutTheAxes()
{
    LayerSegment segment(nullptr);
    segment.setUserTransformHorizontalFlip(true);
    QCOMPARE(segment.properties()->text(K::UserRotationY), QStringLiteral("3.14159"));
    QVERIFY(segment.userTransformHorizontalFlip());
    QVERIFY(!segment.userTransformVerticalFlip());
    segment.setUserTransformVerticalFlip(true);
    QCOMPARE(segment.properties()->text(K::UserRotationX), QStringLiteral("3.14159"));
    // Flips live entirely in the rotation keys; the separate flip key must not appear.
    QVERIFY(!segment.properties()->contains(K::UserFlip));

    // Any rotation about the axis reads as a flip; clearing sets it to 0.
    segment.setUserTransformRotationY(0.1f);
    QVERIFY(segment.userTransformHorizontalFlip());
    segment.setUserTransformHorizontalFlip(false);
    QCOMPARE(segment.properties()->text(K::UserRotationY), QStringLiteral("0"));
    QVERIFY(!segment.userTransformHorizontalFlip());
}

void TestLayerSegment::stateFlipsAreHalfTurnsAboutTheAxes()
{
    LayerSegment segment(nullptr);
    segment.setDuration(10);
    const int id = segment.addTransitionAfterTime(2, 0);
    segment.setTransitionVerticalFlip(id, false, true);
    QCOMPARE(segment.transitionStateProperties(id, false)->text(K::UserRotationX), QStringLiteral("3.14159"));
    QVERIFY(segment.transitionVerticalFlip(id, false));
    QVERIFY(!segment.transitionHorizontalFlip(id, false));
    // The flip was applied to the end state only, so the beginning must not report it.
    QVERIFY(!segment.transitionVerticalFlip(id, true));
    segment.setTransitionVerticalFlip(id, false, false);
    QVERIFY(!segment.transitionVerticalFlip(id, false));
    // The state's separate flip value also has to be 0 once the flip is cleared.
    QCOMPARE(segment.transitionFlip(id, false), 0);
}

// Translation is a fraction of the destination measured from its centre, so position is (0.5 +
// translation) * size on each axis. For 1280x720 and (0.25, -0.5), that gives 0.75 * 1280 = 960
// and 0 * 720 = 0. The portrait row would expose width and height being swapped.
void TestLayerSegment::placementForADestinationSize_data()
{
    QTest::addColumn<QSizeF>("destination");
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("centred") << QSizeF(1280, 720) << QPointF(0, 0) << QPointF(640, 360);
    QTest::newRow("quarter right, half up") << QSizeF(1280, 720) << QPointF(0.25, -0.5) << QPointF(960, 0);
    QTest::newRow("portrait destination") << QSizeF(720, 1280) << QPointF(-0.5, 0.25) << QPointF(0, 960);
}

void TestLayerSegment::placementForADestinationSize()
{
    QFETCH(QSizeF, destination);
    QFETCH(QPointF, translation);
    QFETCH(QPointF, position);
    LayerSegment segment(nullptr);
    segment.setUserTransformTranslation(translation);
    // The negative x scale is deliberate: the placement record carries magnitudes, so -1 has to
    // come out as 1 while 2 is unchanged.
    segment.properties()->setText(K::UserScale, QStringLiteral("{-1,2}"));
    segment.setUserTransformRotation(kPi / 2);
    segment.setUserTransformRotationX(0.5f);
    segment.setUserTransformRotationY(0.25f);
    segment.setUserTransparency(0.3f);
    segment.setUserTransformAnchorPoint(QPointF(0, 1));
    segment.setUserPoint0Offset(QPointF(0.1, 0.2));
    segment.setUserPoint3Offset(QPointF(-0.1, -0.2));

    const LayerProperties layer = segment.layerProperties(destination);
    QCOMPARE(layer.position, position);
    QCOMPARE(layer.xscale, 1.0f);
    QCOMPARE(layer.yscale, 2.0f);
    // Expected values are narrowed to float because the record's angle is compared as one; the
    // double kPi / 2 is not exactly representable there.
    QCOMPARE(layer.zrotation, float(kPi / 2));
    QCOMPARE(layer.xrotation, 0.5f);
    QCOMPARE(layer.yrotation, 0.25f);
    QCOMPARE(layer.transparency, 0.3f);
    QCOMPARE(layer.anchorPoint, QPointF(0, 1));
    // The offsets lose precision to float on the way through. QPointF holds doubles, and 0.1f
    // differs from 0.1 by more than QCOMPARE's fuzzy comparison allows, so the expected points are
    // built from float literals.
    QCOMPARE(layer.point0Offset, QPointF(0.1f, 0.2f));
    // This corner was never set, so it must read as no offset.
    QCOMPARE(layer.point1Offset, QPointF(0, 0));
    QCOMPARE(layer.point3Offset, QPointF(-0.1f, -0.2f));
}

// Checks that a placement is built from the chosen keyframe state, using the same formula as for
// the whole segment.
void TestLayerSegment::statePlacementReadsTheKeyframeState()
{
    LayerSegment segment(nullptr);
    segment.setDuration(10);
    // Set before the transition is added; the beginning state, which is never given a translation
    // of its own, is expected to show this one.
    segment.setUserTransformTranslation(QPointF(0.5, 0.5));
    const int id = segment.addTransitionAfterTime(2, 0);
    segment.setTransitionTranslation(id, false, QPointF(-0.25, 0));
    segment.setTransitionScale(id, false, QPointF(3, -1));
    segment.setTransitionRotation(id, false, 1.25f);
    segment.setTransitionPoint2Offset(id, false, QPointF(0.05, 0.05));

    const LayerProperties begin = segment.transitionLayerProperties(id, true, QSizeF(1000, 500));
    // (0.5 + 0.5) of 1000x500 is the bottom-right corner.
    QCOMPARE(begin.position, QPointF(1000, 500));
    const LayerProperties end = segment.transitionLayerProperties(id, false, QSizeF(1000, 500));
    // The end state's own translation applies here: 0.25 * 1000 = 250 and 0.5 * 500 = 250.
    QCOMPARE(end.position, QPointF(250, 250));
    QCOMPARE(end.xscale, 3.0f);
    // Scale magnitudes are used for states too, so -1 reads as 1.
    QCOMPARE(end.yscale, 1.0f);
    QCOMPARE(end.zrotation, 1.25f);
    QCOMPARE(end.point2Offset, QPointF(0.05f, 0.05f));
    // No anchor was set in this test, so the centre is the expected default.
    QCOMPARE(end.anchorPoint, QPointF(0.5, 0.5));
}

KLZ_TEST_GUILESS_MAIN(TestLayerSegment)
#include "tst_layersegment.moc"
