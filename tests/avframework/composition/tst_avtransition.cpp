/*
 * Checks the transitions that animate a segment's properties. applyAtTime() turns the time within
 * the segment into a progress from 0 to 1 over the transition's span, eases it where the kind
 * allows, interpolates between begin and end, writes the current value and returns 1; outside the
 * span it writes nothing and returns 0. A finished span offers itself through the held pointer,
 * and applyEndValue() can then write its end value. Start and duration are fractions of the
 * segment's length: with the 10-second segments used here, 0.25 stands for 2.5 s.
 */
#include "avframework/composition/avtransitionkinds.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/testsegments.h"

#include <QTest>

#include <memory>

namespace {

// The values must be consecutive, with Volume first and FeatheringY1 last, because a data function
// loops from one to the other. A new kind also needs a case in make() and in writtenX(), whose
// default branches treat it as feathering.
enum Kind {
    Volume,
    Transparency,
    Position,
    Scale,
    Rotate,
    RotateX,
    RotateY,
    Anchor,
    CropTopLeft,
    CropBottomRight,
    EffectColor3,
    PointOffset2,
    FeatheringY1,
};

std::unique_ptr<AVTransition> make(int kind)
{
    switch (kind) {
    case Volume: return std::make_unique<AVVolumeTransition>();
    case Transparency: return std::make_unique<AVTransparencyTransition>();
    case Position: return std::make_unique<AVPositionTransition>();
    case Scale: return std::make_unique<AVScaleTransition>();
    case Rotate: return std::make_unique<AVRotateTransition>();
    case RotateX: return std::make_unique<AVRotateXTransition>();
    case RotateY: return std::make_unique<AVRotateYTransition>();
    case Anchor: return std::make_unique<AVAnchorTransition>();
    case CropTopLeft: return std::make_unique<AVCropTopLeftTransition>();
    case CropBottomRight: return std::make_unique<AVCropBottomRightTransition>();
    // Effects and point offsets are made with an index within their own group: effect 3 claims
    // property 14 and corner 2 property 22. The feathering transition below takes the property
    // number itself, 28.
    case EffectColor3: return std::make_unique<AVEffectColorTransition>(3);
    case PointOffset2: return std::make_unique<AVPointOffsetTransition>(2);
    default: return std::make_unique<AVFeatheringTransition>(28);
    }
}

// The first component of what a kind wrote into the layer.
float writtenX(const TestLayer &layer, int kind)
{
    // Volume has no case, because it writes into sound segments; asked for it, the function would
    // return a feathering value. The caller therefore asks for visual kinds only.
    switch (kind) {
    case Transparency: return layer.currentTransparency();
    case Position: return layer.currentTranslation().x;
    case Scale: return layer.currentScale().x;
    case Rotate: return layer.currentRotation();
    case RotateX: return layer.currentRotationX();
    case RotateY: return layer.currentRotationY();
    case Anchor: return layer.currentAnchor().x;
    case CropTopLeft: return layer.currentCropTopLeft().x;
    case CropBottomRight: return layer.currentCropBottomRight().x;
    // The layer keeps effect values as integers; the cast lets one function serve the other kinds
    // too.
    case EffectColor3: return float(layer.currentEffectColor(3));
    case PointOffset2: return layer.currentPointOffset(2).x;
    default: return layer.currentFeathering(AVFeathering_Y1);
    }
}

// A transition over the middle half of a 10-second segment: span 2.5 s to 7.5 s.
void spanMiddleHalf(AVTransition *t)
{
    t->setStart(0.25);
    t->setDuration(0.5);
}

} // namespace

class TestAVTransition : public QObject
{
    Q_OBJECT

private slots:
    void kindsStartNeutralAndClaimTheirProperty_data();
    void kindsStartNeutralAndClaimTheirProperty();
    void kindsWriteOnlyIntoTheirSortOfSegment_data();
    void kindsWriteOnlyIntoTheirSortOfSegment();
    void spanIncludesBothEnds_data();
    void spanIncludesBothEnds();
    void endOfSpanGivesTheEasedEndValue();
    void volumeAndTransparencyRiseLinearlyWhateverTheEasing();
    void transparencyStaysWithinZeroAndOne();
    void effectValueIsTruncatedTowardZero();
    void finishedSpanOffersItselfAsHeld();
    void equalEndsKeepTheFirstHeld();
    void wrongSortStillOffersHeld();
    void spanOfZeroLengthShowsItsEndValue();
    void anchorMovesTheTranslationOnlyOnText_data();
    void anchorMovesTheTranslationOnlyOnText();
    void textScaleKeepsOneScreenPixelPerBitmapPixel_data();
    void textScaleKeepsOneScreenPixelPerBitmapPixel();
    void easingCodeIsKeptEvenOutOfRange();
};

// The initial values are those that change nothing, such as 1 for volume and scale and 0 for the
// rotations. Kinds with a single component have 0 as their y. The property numbers are pinned
// here, so renumbering a property fails its row.
void TestAVTransition::kindsStartNeutralAndClaimTheirProperty_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("propertyIndex");
    QTest::addColumn<float>("initialX");
    QTest::addColumn<float>("initialY");

    QTest::newRow("volume") << int(Volume) << 1 << 1.0f << 0.0f;
    QTest::newRow("transparency") << int(Transparency) << 2 << 0.0f << 0.0f;
    QTest::newRow("position") << int(Position) << 3 << 0.0f << 0.0f;
    QTest::newRow("scale") << int(Scale) << 4 << 1.0f << 1.0f;
    QTest::newRow("rotate") << int(Rotate) << 5 << 0.0f << 0.0f;
    QTest::newRow("rotate x") << int(RotateX) << 6 << 0.0f << 0.0f;
    QTest::newRow("rotate y") << int(RotateY) << 7 << 0.0f << 0.0f;
    QTest::newRow("anchor") << int(Anchor) << 8 << 0.5f << 0.5f;
    QTest::newRow("crop top left") << int(CropTopLeft) << 9 << 0.0f << 0.0f;
    QTest::newRow("crop bottom right") << int(CropBottomRight) << 10 << 1.0f << 1.0f;
    QTest::newRow("effect colour 3") << int(EffectColor3) << 14 << 0.0f << 0.0f;
    QTest::newRow("point offset 2") << int(PointOffset2) << 22 << 0.0f << 0.0f;
    QTest::newRow("feathering y1") << int(FeatheringY1) << 28 << 0.0f << 0.0f;
}

void TestAVTransition::kindsStartNeutralAndClaimTheirProperty()
{
    QFETCH(int, kind);
    QFETCH(int, propertyIndex);
    QFETCH(float, initialX);
    QFETCH(float, initialY);
    const auto t = make(kind);
    QCOMPARE(t->propertyIndex(), propertyIndex);
    QCOMPARE(t->beginX(), initialX);
    QCOMPARE(t->beginY(), initialY);
    // Begin and end are equal at first, so a new transition shows the same value over its whole
    // span until one of them is set.
    QCOMPARE(t->endX(), initialX);
    QCOMPARE(t->endY(), initialY);
    QCOMPARE(t->easing(), int(AVEasing_SmoothInOut));
}

void TestAVTransition::kindsWriteOnlyIntoTheirSortOfSegment_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = Volume; kind <= FeatheringY1; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// Visual kinds write into a layer and the volume kind into a sound segment; with the wrong sort of
// segment the call returns 0 and changes nothing. Begin equals end, so neither easing nor time has
// a say in the 0.25.
void TestAVTransition::kindsWriteOnlyIntoTheirSortOfSegment()
{
    QFETCH(int, kind);
    const auto t = make(kind);
    t->setStart(0.0);
    t->setDuration(1.0);
    t->setBegin(0.25f, 0.25f);
    t->setEnd(0.25f, 0.25f);
    TestLayer layer(0.0, 10.0);
    TestSound sound(0.0, 10.0);
    // A marker that differs from 0.25 and has to survive the visual kinds.
    sound.setCurrentVolume(0.9f);
    const bool visual = kind != Volume;
    QCOMPARE(t->applyAtTime(&layer, nullptr, 5.0), visual ? 1 : 0);
    QCOMPARE(t->applyAtTime(&sound, nullptr, 5.0), visual ? 0 : 1);
    QCOMPARE(sound.currentVolume(), visual ? 0.9f : 0.25f);
    if (visual)
        QCOMPARE(writtenX(layer, kind), kind == EffectColor3 ? 0.0f : 0.25f);
}

void TestAVTransition::spanIncludesBothEnds_data()
{
    QTest::addColumn<double>("tau");
    QTest::addColumn<int>("active");
    QTest::addColumn<float>("x");
    // Linear position from 0 to 100 over 2.5 s .. 7.5 s of a 10-second segment.
    QTest::newRow("before") << 2.4 << 0 << -1.0f;
    QTest::newRow("at the start") << 2.5 << 1 << 0.0f;
    QTest::newRow("inside") << 5.0 << 1 << 50.0f;
    QTest::newRow("at the end") << 7.5 << 1 << 100.0f;
    QTest::newRow("after") << 7.6 << 0 << -1.0f;
}

// -1 is planted in the layer first, so the rows that expect -1 prove that nothing was written. At
// 5.0 the progress is (5.0 - 2.5) / 5.0 = 0.5, which makes 50 of 100.
void TestAVTransition::spanIncludesBothEnds()
{
    QFETCH(double, tau);
    QFETCH(int, active);
    QFETCH(float, x);
    AVPositionTransition t;
    spanMiddleHalf(&t);
    t.setEasing(AVEasing_Linear);
    t.setEnd(100.0f, 0.0f);
    TestLayer layer(0.0, 10.0);
    layer.setCurrentTranslation(-1.0f, -1.0f);
    // The held pointer may be null; a finished span then just returns 0.
    QCOMPARE(t.applyAtTime(&layer, nullptr, tau), active);
    QCOMPARE(layer.currentTranslation().x, x);
}

// The end can be reached in two ways. The last moment of an active span still goes through the
// easing and may miss 100 by a rounding error, while applyEndValue() skips the easing and writes
// the end value itself.
void TestAVTransition::endOfSpanGivesTheEasedEndValue()
{
    AVRotateTransition t;
    spanMiddleHalf(&t);
    t.setEasing(AVEasing_BounceOut); // its last polynomial reaches 1 only up to rounding
    t.setEnd(100.0f, 0.0f);
    TestLayer layer(0.0, 10.0);
    QCOMPARE(t.applyAtTime(&layer, nullptr, 7.5), 1);
    // Repeats the interpolation, begin + eased progress × (end - begin), with the begin value 0,
    // and narrows to float last.
    const float eased = float(0.0 + AVEasing_Function(AVEasing_BounceOut)(1.0) * 100.0f);
    QCOMPARE(layer.currentRotation(), eased);
    t.applyEndValue(&layer);
    QCOMPARE(layer.currentRotation(), 100.0f);
}

// These two kinds ignore the easing code, even the out-of-range 1000. Volume from 1 to 0 is 0.5 at
// half way; a cubic ease-in would have a progress of 0.5³ = 0.125 there and give 0.875. For
// transparency at 3.75 s the progress is 1.25 / 5 = 0.25.
void TestAVTransition::volumeAndTransparencyRiseLinearlyWhateverTheEasing()
{
    for (int easing : {int(AVEasing_ElasticIn), int(AVEasing_BounceOut), int(AVEasing_CubicIn), 1000}) {
        AVVolumeTransition volume;
        spanMiddleHalf(&volume);
        volume.setEasing(easing);
        volume.setBegin(1.0f, 0.0f);
        volume.setEnd(0.0f, 0.0f);
        TestSound sound(0.0, 10.0);
        QCOMPARE(volume.applyAtTime(&sound, nullptr, 5.0), 1);
        QCOMPARE(sound.currentVolume(), 0.5f);

        AVTransparencyTransition transparency;
        spanMiddleHalf(&transparency);
        transparency.setEasing(easing);
        transparency.setEnd(1.0f, 0.0f);
        TestLayer layer(0.0, 10.0);
        QCOMPARE(transparency.applyAtTime(&layer, nullptr, 3.75), 1);
        QCOMPARE(layer.currentTransparency(), 0.25f);
    }
}

// Begin and end may lie outside 0 to 1; what is written may not. From -1 to 2 the first moment
// gives 0 instead of -1 and the last 1 instead of 2, while the middle, -1 + 0.5 × 3 = 0.5, passes
// unchanged.
void TestAVTransition::transparencyStaysWithinZeroAndOne()
{
    AVTransparencyTransition t;
    spanMiddleHalf(&t);
    t.setBegin(-1.0f, 0.0f);
    t.setEnd(2.0f, 0.0f);
    TestLayer layer(0.0, 10.0);
    t.applyAtTime(&layer, nullptr, 2.5);
    QCOMPARE(layer.currentTransparency(), 0.0f);
    t.applyAtTime(&layer, nullptr, 7.5);
    QCOMPARE(layer.currentTransparency(), 1.0f);
    t.applyAtTime(&layer, nullptr, 5.0);
    QCOMPARE(layer.currentTransparency(), 0.5f);
}

// The fraction is dropped on both sides of zero: -5.5 becomes -5, where rounding down would give
// -6.
void TestAVTransition::effectValueIsTruncatedTowardZero()
{
    AVEffectColorTransition t(0);
    t.setStart(0.0);
    t.setDuration(1.0);
    t.setEasing(AVEasing_Linear);
    t.setEnd(10.0f, 0.0f);
    TestLayer layer(0.0, 10.0);
    t.applyAtTime(&layer, nullptr, 5.5); // p = 0.55: 5.5
    QCOMPARE(layer.currentEffectColor(0), 5);
    t.setEnd(-10.0f, 0.0f);
    t.applyAtTime(&layer, nullptr, 5.5); // -5.5
    QCOMPARE(layer.currentEffectColor(0), -5);
}

// Over a series of calls, held collects the finished span that ends last: a call replaces it if
// its own end is later. One span ends at 2 s and the other at 5 s, so the first cannot take the
// place back when it is asked again.
void TestAVTransition::finishedSpanOffersItselfAsHeld()
{
    TestLayer layer(0.0, 10.0);
    AVPositionTransition early; // 0 .. 2 s
    early.setStart(0.0);
    early.setDuration(0.2);
    AVPositionTransition later; // 3 .. 5 s
    later.setStart(0.3);
    later.setDuration(0.2);
    AVPositionTransition running; // 0 .. 10 s
    running.setStart(0.0);
    running.setDuration(1.0);

    AVTransition *held = nullptr;
    QCOMPARE(running.applyAtTime(&layer, &held, 6.0), 1);
    QCOMPARE(held, nullptr); // an active span never holds
    QCOMPARE(early.applyAtTime(&layer, &held, 6.0), 0);
    QCOMPARE(held, &early);
    QCOMPARE(later.applyAtTime(&layer, &held, 6.0), 0);
    QCOMPARE(held, &later); // the later end wins
    QCOMPARE(early.applyAtTime(&layer, &held, 6.0), 0);
    QCOMPARE(held, &later);
    // A fresh pointer, because held still contains the result of the calls above.
    AVTransition *notYet = nullptr;
    QCOMPARE(later.applyAtTime(&layer, &notYet, 2.9), 0);
    QCOMPARE(notYet, nullptr); // a span that has not begun holds nothing
}

// 0.1 + 0.2 and 0.2 + 0.1 round to the same double, so the ends are exactly equal although the
// starts differ. An equal end does not replace the held span, so the order of the calls decides.
void TestAVTransition::equalEndsKeepTheFirstHeld()
{
    TestLayer layer(0.0, 10.0);
    AVScaleTransition first;
    first.setStart(0.1);
    first.setDuration(0.2);
    AVScaleTransition second;
    second.setStart(0.2);
    second.setDuration(0.1);
    AVTransition *held = nullptr;
    first.applyAtTime(&layer, &held, 5.0);
    second.applyAtTime(&layer, &held, 5.0);
    QCOMPARE(held, &first);
}

// The offer depends on the time, not on the sort of segment, so a span claims held even where it
// cannot write. applyEndValue() can therefore be reached with such a segment and has to check the
// sort for itself.
void TestAVTransition::wrongSortStillOffersHeld()
{
    TestSound sound(0.0, 10.0);
    AVPositionTransition t;
    t.setStart(0.0);
    t.setDuration(0.1);
    AVTransition *held = nullptr;
    QCOMPARE(t.applyAtTime(&sound, &held, 5.0), 0);
    QCOMPARE(held, &t);
    t.applyEndValue(&sound); // writes nothing into a sound segment (and must not touch it as a layer)
}

// The span is the single moment 0.5 × 10 = 5.0 s. The progress would be 0 / 0 there, so the end
// value must be taken without a division, or the rotation would become NaN.
void TestAVTransition::spanOfZeroLengthShowsItsEndValue()
{
    AVRotateTransition t;
    t.setStart(0.5);
    t.setDuration(0.0);
    t.setBegin(10.0f, 0.0f);
    t.setEnd(20.0f, 0.0f);
    TestLayer layer(0.0, 10.0);
    QCOMPARE(t.applyAtTime(&layer, nullptr, 5.0), 1);
    QCOMPARE(layer.currentRotation(), 20.0f);
}

void TestAVTransition::anchorMovesTheTranslationOnlyOnText_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<float>("scaleX");
    QTest::addColumn<float>("anchorX");
    QTest::addColumn<float>("anchorY");
    QTest::addColumn<float>("translationX");
    QTest::addColumn<float>("translationY");

    QTest::newRow("picture") << false << 0.25f << 0.0f << 0.0f << 0.1f << 0.2f;
    // The move depends on how far the anchor is from the centre, so at (0.5, 0.5) the translation
    // stays as it was.
    QTest::newRow("text, centred anchor") << true << 0.25f << 0.5f << 0.5f << 0.1f << 0.2f;
    // 480 × 540 box fitted as 960 × 1080: moved by (-0.25, +0.25).
    QTest::newRow("text, top-left anchor") << true << 0.25f << 0.0f << 0.0f << -0.15f << 0.45f;
    // At scale 1 the 1920 × 540 box is fitted at its own size, so there is no difference in size
    // to make up for.
    QTest::newRow("text, uniform scale") << true << 1.0f << 0.0f << 0.0f << 0.1f << 0.2f;
}

// On text the transition adds to the current translation instead of replacing it, so that
// translation has to be in place before the call: in the top-left row 0.1 - 0.25 = -0.15 and 0.2 +
// 0.25 = 0.45.
void TestAVTransition::anchorMovesTheTranslationOnlyOnText()
{
    QFETCH(bool, text);
    QFETCH(float, scaleX);
    QFETCH(float, anchorX);
    QFETCH(float, anchorY);
    QFETCH(float, translationX);
    QFETCH(float, translationY);
    TestLayer layer(0.0, 10.0);
    layer.setText(text);
    // The set scale decides the text box, so it is this one that matters here and not the current
    // scale.
    layer.setScale(scaleX, 1.0f);
    layer.setCurrentTranslation(0.1f, 0.2f);
    AVAnchorTransition t;
    t.setStart(0.0);
    t.setDuration(1.0);
    t.setBegin(anchorX, anchorY);
    t.setEnd(anchorX, anchorY);
    QCOMPARE(t.applyAtTime(&layer, nullptr, 5.0), 1);
    QCOMPARE(layer.currentAnchor().x, anchorX);
    QCOMPARE(layer.currentAnchor().y, anchorY);
    QVERIFY(qAbs(layer.currentTranslation().x - translationX) < 1e-6f);
    QVERIFY(qAbs(layer.currentTranslation().y - translationY) < 1e-6f);
}

void TestAVTransition::textScaleKeepsOneScreenPixelPerBitmapPixel_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<float>("setScaleX");
    QTest::addColumn<float>("setScaleY");
    QTest::addColumn<float>("endX");
    QTest::addColumn<float>("endY");
    QTest::addColumn<float>("writtenX");
    QTest::addColumn<float>("writtenY");

    QTest::newRow("picture writes the value") << false << 0.25f << 1.0f << 0.25f << 1.0f << 0.25f << 1.0f;
    // The set scale gives a 480 × 540 box, fitted as 960 × 1080. Each value is multiplied by the
    // reference side over the fitted side: 0.25 × 1920 / 960 = 0.5 and 1 × 540 / 1080 = 0.5.
    QTest::newRow("text with narrow set scale") << true << 0.25f << 1.0f << 0.25f << 1.0f << 0.5f << 0.5f;
    // At half scale the box is fitted back to 1920 × 540, the reference box itself. Both factors
    // are then 1 and the value passes unchanged.
    QTest::newRow("text under uniform scale") << true << 0.5f << 0.5f << 2.0f << 1.5f << 2.0f << 1.5f;
}

void TestAVTransition::textScaleKeepsOneScreenPixelPerBitmapPixel()
{
    QFETCH(bool, text);
    QFETCH(float, setScaleX);
    QFETCH(float, setScaleY);
    QFETCH(float, endX);
    QFETCH(float, endY);
    QFETCH(float, writtenX);
    QFETCH(float, writtenY);
    TestLayer layer(0.0, 10.0);
    layer.setText(text);
    layer.setScale(setScaleX, setScaleY);
    AVScaleTransition t;
    t.setStart(0.0);
    // The span ends at 5.0 s, the moment used below, which still counts as active. With begin
    // equal to end, the easing does not affect the result.
    t.setDuration(0.5);
    t.setBegin(endX, endY);
    t.setEnd(endX, endY);
    // Active and held paths convert alike.
    QCOMPARE(t.applyAtTime(&layer, nullptr, 5.0), 1);
    QVERIFY(qAbs(layer.currentScale().x - writtenX) < 1e-6f);
    QVERIFY(qAbs(layer.currentScale().y - writtenY) < 1e-6f);
    // Wiped so that the checks below see what applyEndValue() writes and not what the active path
    // left.
    layer.setCurrentScale(0.0f, 0.0f);
    t.applyEndValue(&layer);
    QVERIFY(qAbs(layer.currentScale().x - writtenX) < 1e-6f);
    QVERIFY(qAbs(layer.currentScale().y - writtenY) < 1e-6f);
}

// The setter keeps an unknown code, and the fallback happens when the transition is evaluated: at
// 2.5 of 10 seconds the progress of 0.25 comes out unchanged.
void TestAVTransition::easingCodeIsKeptEvenOutOfRange()
{
    AVPositionTransition t;
    t.setStart(0.0);
    t.setDuration(1.0);
    t.setEnd(1.0f, 0.0f);
    t.setEasing(31);
    QCOMPARE(t.easing(), 31);
    TestLayer layer(0.0, 10.0);
    t.applyAtTime(&layer, nullptr, 2.5);
    QCOMPARE(layer.currentTranslation().x, 0.25f); // linear
}

KLZ_TEST_GUILESS_MAIN(TestAVTransition)
#include "tst_avtransition.moc"
