/*
 * Checks how a visual layer keeps two sets of values: those given by its setters and the current
 * ones that updateAtTime() derives from them for one moment. Many cases set a value, update at a
 * time and read the current value back; others probe when an update leaves the current values
 * alone, and the picture size, the change stamp and the text box. Each test builds its own layer,
 * so no state passes between tests. Qt Test runs a function ending in _data first and then its
 * namesake once per row.
 */
#include "avframework/core/avbitmap.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avtransitionset.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/testsegments.h"

#include <QTest>
#include <QThread>

class TestAVLayerSegment : public QObject
{
    Q_OBJECT

private slots:
    void newLayerHasDefaultsButZeroCurrentValues();
    void unanimatedValuesEqualTheirSetValues();
    void layerWithoutPictureKeepsItsCurrentValues();
    void layerOutsideItsWindowKeepsItsCurrentValues();
    void transparencyIsClampedToZeroAndOne_data();
    void transparencyIsClampedToZeroAndOne();
    void outOfRangeIndicesAreIgnored();
    void bitmapGivesThePictureSize();
    void chromaKeyChangesMoveTheChangeStamp();
    void textBoxFitsTheComposition_data();
    void textBoxFitsTheComposition();
};

// The current values start at zero, not at the defaults, because no update has run yet. QCOMPARE
// compares floats with a relative tolerance, so a comparison with 0.0f passes for an exact zero
// only.
void TestAVLayerSegment::newLayerHasDefaultsButZeroCurrentValues()
{
    AVLayerSegment layer(1920, 1080, 1.0, 2.0);
    QCOMPARE(layer.scale().x, 1.0f);
    QCOMPARE(layer.anchor().y, 0.5f);
    QCOMPARE(layer.currentScale().x, 0.0f);
    QCOMPARE(layer.currentCropBottomRight().x, 0.0f);
    QCOMPARE(layer.currentAnchor().x, 0.0f);
    QCOMPARE(layer.borderColor().alpha, 1.0f);
    QCOMPARE(layer.shadowColor().red, 0.0f);
    QCOMPARE(layer.changeStamp(), int64_t(0));
    QVERIFY(!layer.hasPicture());
    QCOMPARE(layer.bitmap(), nullptr);
    QCOMPARE(layer.compositionWidth(), 1920);
    QCOMPARE(layer.rotation(), 0);
}

// With no transition set added, updateAtTime() takes each set value over as the current one. The
// time 5.0 lies inside the window of 0 to 10; outside it nothing would be taken over.
void TestAVLayerSegment::unanimatedValuesEqualTheirSetValues()
{
    TestLayer layer(0, 10);
    layer.setAnchor(0.1f, 0.2f);
    layer.setTranslation(0.3f, -0.4f);
    layer.setScale(2.0f, 3.0f);
    layer.setRotation(45.0f);
    layer.setRotationX(10.0f);
    layer.setRotationY(-10.0f);
    layer.setTransparency(0.25f);
    layer.setCropTopLeft(0.1f, 0.1f);
    layer.setCropBottomRight(0.9f, 0.8f);
    // Edges, corners and effects each get a value of their own (edges 0.01 to 0.04, effects -50,
    // -45 and so on), so a mixed-up index shows as a wrong number.
    for (int edge = 0; edge < 4; ++edge)
        layer.setFeathering(edge, 0.01f * (edge + 1));
    for (int corner = 0; corner < 4; ++corner)
        layer.setPointOffset(corner, 0.1f * corner, -0.1f * corner);
    for (int i = 0; i < AVLayerSegment_EffectCount; ++i)
        layer.setEffectColor(i, i * 5 - 50);
    layer.updateAtTime(5.0, 0, 0);

    QCOMPARE(layer.currentAnchor().x, 0.1f);
    QCOMPARE(layer.currentTranslation().y, -0.4f);
    QCOMPARE(layer.currentScale().y, 3.0f);
    QCOMPARE(layer.currentRotation(), 45.0f);
    QCOMPARE(layer.currentRotationX(), 10.0f);
    QCOMPARE(layer.currentRotationY(), -10.0f);
    QCOMPARE(layer.currentTransparency(), 0.25f);
    QCOMPARE(layer.currentCropBottomRight().y, 0.8f);
    for (int edge = 0; edge < 4; ++edge)
        QCOMPARE(layer.currentFeathering(edge), 0.01f * (edge + 1));
    for (int corner = 0; corner < 4; ++corner)
        QCOMPARE(layer.currentPointOffset(corner).y, -0.1f * corner);
    for (int i = 0; i < AVLayerSegment_EffectCount; ++i)
        QCOMPARE(layer.currentEffectColor(i), i * 5 - 50);
}

void TestAVLayerSegment::layerWithoutPictureKeepsItsCurrentValues()
{
    // Set value 0.5 and current value 0.1 differ on purpose: had an update gone through, 0.5 would
    // be read back.
    AVLayerSegment layer(1920, 1080, 0, 10);
    layer.setTranslation(0.5f, 0.5f);
    layer.setCurrentTranslation(0.1f, 0.1f);
    layer.updateAtTime(5.0, 0, 0);
    QCOMPARE(layer.currentTranslation().x, 0.1f);
    layer.setBitmap(AVBitmap_Create(0, 4, AVBitmapFormat_32)); // 0 × 4 still has no picture
    layer.updateAtTime(5.0, 0, 0);
    QCOMPARE(layer.currentTranslation().x, 0.1f);
}

void TestAVLayerSegment::layerOutsideItsWindowKeepsItsCurrentValues()
{
    // The window is 2.0 to 5.0. The first update is refused and leaves the planted 1.0 in place;
    // the second comes half a microsecond early, is accepted and brings in the 30.0.
    TestLayer layer(2.0, 3.0);
    layer.setRotation(30.0f);
    layer.setCurrentRotation(1.0f);
    layer.updateAtTime(5.0, 0, 0); // its end is outside
    QCOMPARE(layer.currentRotation(), 1.0f);
    layer.updateAtTime(1.9999995, 0, 0); // within the tolerance of its start
    QCOMPARE(layer.currentRotation(), 30.0f);
}

void TestAVLayerSegment::transparencyIsClampedToZeroAndOne_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("stored");
    QTest::newRow("1.5") << 1.5f << 1.0f;
    QTest::newRow("-0.2") << -0.2f << 0.0f;
    QTest::newRow("0.3") << 0.3f << 0.3f;
}

// Both ways into the current value clamp: setTransparency() followed by an update, and
// setCurrentTransparency() directly. A clamp on just one of them would fail the rows 1.5 and -0.2.
void TestAVLayerSegment::transparencyIsClampedToZeroAndOne()
{
    QFETCH(float, value);
    QFETCH(float, stored);
    TestLayer layer(0, 10);
    layer.setTransparency(value);
    layer.updateAtTime(1.0, 0, 0);
    QCOMPARE(layer.currentTransparency(), stored);
    layer.setCurrentTransparency(value);
    QCOMPARE(layer.currentTransparency(), stored);
}

// Bad indices are dropped on writing and read back as 0. Edges run from 0 to 3, so 4 is the first
// one past the end. A 7 that had landed in a valid effect slot would show up in the final loop.
void TestAVLayerSegment::outOfRangeIndicesAreIgnored()
{
    TestLayer layer(0, 10);
    layer.setEffectColor(20, 7);
    layer.setEffectColor(-1, 7);
    layer.setFeathering(4, 1.0f);
    layer.setPointOffset(-1, 1.0f, 1.0f);
    layer.setCurrentEffectColor(20, 7);
    layer.updateAtTime(1.0, 0, 0);
    QCOMPARE(layer.currentEffectColor(20), 0);
    QCOMPARE(layer.currentEffectColor(-1), 0);
    QCOMPARE(layer.currentFeathering(4), 0.0f);
    for (int i = 0; i < AVLayerSegment_EffectCount; ++i)
        QCOMPARE(layer.currentEffectColor(i), 0);
}

void TestAVLayerSegment::bitmapGivesThePictureSize()
{
    // Width and height of the bitmap differ, so a swap would show. The bitmap goes to the layer;
    // the test does not free it.
    AVLayerSegment layer(100, 100, 0, 1);
    layer.setBitmap(AVBitmap_Create(6, 5, AVBitmapFormat_32));
    QCOMPARE(layer.pictureWidth(), 6);
    QCOMPARE(layer.pictureHeight(), 5);
    layer.setBitmap(nullptr); // drops the bitmap; the picture size stays for the texture that holds it
    QCOMPARE(layer.bitmap(), nullptr);
    QCOMPARE(layer.pictureWidth(), 6);
}

void TestAVLayerSegment::chromaKeyChangesMoveTheChangeStamp()
{
    TestLayer layer(0, 10);
    int64_t stamp = layer.changeStamp();
    // Compares with the last stamp seen and then makes the new one the base, so each call reports
    // what has happened since the call before. An equal stamp counts as no change.
    auto moved = [&]() {
        const int64_t now = layer.changeStamp();
        const bool changed = now > stamp;
        stamp = now;
        return changed;
    };
    layer.setChromaKeyEnabled(true);
    QVERIFY(moved());
    // Two changes in quick succession could get equal stamps, which moved() would take for no
    // change; the pause lets the stamp move on.
    QThread::usleep(2);
    layer.setChromaKeySensitivity(40);
    QVERIFY(moved());
    QThread::usleep(2);
    layer.setChromaKeySmoothing(10);
    QVERIFY(moved());
    QThread::usleep(2);
    layer.setChromaKeyColor(AVColor_Make(0, 1, 0));
    QVERIFY(moved());
    layer.setShadowRadius(0.1f); // not derived from the picture
    QVERIFY(!moved());
    // A stamp that is passed in is stored as it is.
    layer.markChanged(42);
    QCOMPARE(layer.changeStamp(), int64_t(42));
}

void TestAVLayerSegment::textBoxFitsTheComposition_data()
{
    QTest::addColumn<float>("scaleX");
    QTest::addColumn<float>("scaleY");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("fittedWidth");
    QTest::addColumn<float>("fittedHeight");
    // 1920 × 1080 composition: the text box is 1920 × 540 at scale 1.
    QTest::newRow("scale 1") << 1.0f << 1.0f << true << 1920.0f << 540.0f << 1920.0f << 540.0f;
    // 960 × 270 could grow 2 times in width (1920 / 960) and 4 times in height (1080 / 270). The
    // smaller factor wins, which gives 1920 × 540 and keeps the proportions.
    QTest::newRow("half") << 0.5f << 0.5f << true << 960.0f << 270.0f << 1920.0f << 540.0f;
    // Here the height is the limit: 480 × 540 could grow 4 times across but 2 times down, so it
    // becomes 960 × 1080.
    QTest::newRow("narrow") << 0.25f << 1.0f << true << 480.0f << 540.0f << 960.0f << 1080.0f;
    // 0.3333 × 1920 = 639.936 is cut to 639 before the fit, so the fitted width is 2 × 639 = 1278.
    QTest::newRow("truncated") << 0.3333f << 1.0f << true << 639.0f << 540.0f << 1278.0f << 1080.0f;
    // A side of 0 has no growth factor, so the fit is reported as invalid and the test skips the
    // last two columns.
    QTest::newRow("zero scale") << 0.0f << 1.0f << false << 0.0f << 540.0f << 0.0f << 0.0f;
    // A mirrored text fits as its unmirrored box does; the signed side stays, so keyframes keep the mirror.
    QTest::newRow("mirrored") << -0.5f << 0.5f << true << -960.0f << 270.0f << 1920.0f << 540.0f;
}

void TestAVLayerSegment::textBoxFitsTheComposition()
{
    QFETCH(float, scaleX);
    QFETCH(float, scaleY);
    QFETCH(bool, valid);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, fittedWidth);
    QFETCH(float, fittedHeight);
    AVLayerSegment layer(1920, 1080, 0, 1);
    layer.setScale(scaleX, scaleY);
    const AVTextBoxFit fit = layer.textBoxFit();
    QCOMPARE(fit.valid, valid);
    // The reference box does not depend on the row's scale and is filled in for an invalid fit
    // too.
    QCOMPARE(fit.referenceWidth, 1920.0f);
    QCOMPARE(fit.referenceHeight, 540.0f);
    QCOMPARE(fit.width, width);
    QCOMPARE(fit.height, height);
    if (valid) {
        QVERIFY(qAbs(fit.fittedWidth - fittedWidth) < 1e-3f);
        QVERIFY(qAbs(fit.fittedHeight - fittedHeight) < 1e-3f);
    }
}

KLZ_TEST_GUILESS_MAIN(TestAVLayerSegment)
#include "tst_avlayersegment.moc"
