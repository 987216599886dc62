// The shape border: the distance field's size and flood schedule, its cache key, and a stroke drawn through the
// real renderer around an alpha shape.
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avgldistancefield.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/gl/avtexture.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Checks the distance field behind the shape border at two levels. Layout and flood steps are
// tested as plain arithmetic, with sizes in and expected numbers out. The rest draws small
// pictures through one shared AVGlContext and reads back either pixels or the key kept in its
// distanceField. That context is made once in initTestCase and released in cleanupTestCase, so
// field state left by one drawing test is still there when the next begins.
constexpr int kSide = 64;
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kTransparent = qRgba(0, 0, 0, 0);

// An opaque blue circle of radius 20 in the middle of a transparent 64 x 64 picture.
QImage circle()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kBlue));
    painter.drawEllipse(QPointF(32, 32), 20, 20);
    return image;
}

// A yellow shape border `width` picture pixels wide.
AVLayerRenderParams stroked(float width)
{
    AVLayerRenderParams params = testPlainParams();
    params.shapeBorder = 1;
    // borderWidth is a fraction of the picture's side: 4 pixels become 4 / 64 = 0.0625, and the
    // field's key is expected to hold 4 again.
    params.borderWidth = width / kSide;
    params.borderColor = AVColor{1.0f, 1.0f, 0.0f, 1.0f};
    params.strokeStrength = 1.0f;
    return params;
}

// The pixel holding the point at `angle` radians and `radius` pixels from the centre (32, 32):
// angle 0, radius 22 gives (54, 32). A radius below 32 stays inside the image.
QRgb at(const QImage &image, double angle, double radius)
{
    return image.pixel(int(std::floor(32 + radius * std::cos(angle))), int(std::floor(32 + radius * std::sin(angle))));
}

} // namespace

class TestAVGlDistanceField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fieldSizeKeepsTheLongerSideBelow1000_data();
    void fieldSizeKeepsTheLongerSideBelow1000();
    void floodStepsHalveDownToOneThenRepeatTwoAndOne();
    void strokeHugsAnAlphaCircle();
    void fieldIsRebuiltOnlyWhenItsKeyChanges();
    void opaqueVideoGetsNoShapeBorder();

private:
    KlzTest::GlTestContext m_gl;
    // Null until initTestCase succeeds in creating it, which is why cleanupTestCase tests it
    // first.
    AVGlContext *m_context = nullptr;
};

void TestAVGlDistanceField::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
    // These are the values before any draw, so they must be read before a test draws a stroke.
    QCOMPARE(m_context->distanceField.key.segmentId, -1);
    QCOMPARE(m_context->distanceField.downsample, 4);
}

void TestAVGlDistanceField::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

void TestAVGlDistanceField::fieldSizeKeepsTheLongerSideBelow1000_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("stroke");
    QTest::addColumn<int>("downsample");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<int>("fieldHeight");
    QTest::addColumn<float>("fieldMax");
    QTest::addColumn<float>("strokeMax");
    // 4000 / 4 is 1000, which is not below the limit, so the divisor is 5 and the field 800 x 600.
    // The distance is twice the stroke in field texels: 2 * 50 / 5 = 20.
    QTest::newRow("4000 x 3000") << 4000 << 3000 << 50.0f << 5 << 800 << 600 << 20.0f << 20.0f;
    QTest::newRow("999 x 10") << 999 << 10 << 4.0f << 1 << 999 << 10 << 8.0f << 8.0f;
    QTest::newRow("1000-pixel side") << 1000 << 20 << 4.0f << 2 << 500 << 10 << 4.0f << 4.0f;
    // Here 2 * 0.6 / 2 = 0.6: the stroke keeps that distance while the field's own is expected to
    // be 0.
    QTest::newRow("thin stroke: no normalising distance") << 1000 << 1000 << 0.6f << 2 << 500 << 500 << 0.0f << 0.6f;
    // 2 / 4 would round down to an empty side, so the height is held at 1.
    QTest::newRow("a side of at least one texel") << 3000 << 2 << 10.0f << 4 << 750 << 1 << 5.0f << 5.0f;
}

void TestAVGlDistanceField::fieldSizeKeepsTheLongerSideBelow1000()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, stroke);
    const AVGlDistanceFieldLayout layout = AVGlDistanceField_Layout(width, height, stroke);
    QTEST(layout.downsample, "downsample");
    QTEST(layout.width, "fieldWidth");
    QTEST(layout.height, "fieldHeight");
    QTEST(layout.fieldMaxDistance, "fieldMax");
    QTEST(layout.strokeMaxDistance, "strokeMax");
    QCOMPARE(layout.steps, std::max(layout.width, layout.height));
}

void TestAVGlDistanceField::floodStepsHalveDownToOneThenRepeatTwoAndOne()
{
    int steps[40];
    const int count = AVGlDistanceField_FloodSteps(1000, steps);
    // Halving drops the remainder (125 to 62, 31 to 15). Nine halvings and the closing 2 and 1
    // make eleven steps.
    QCOMPARE(QVector<int>(steps, steps + count), QVector<int>({500, 250, 125, 62, 31, 15, 7, 3, 1, 2, 1}));
    QCOMPARE(AVGlDistanceField_FloodSteps(1, steps), 2);
}

void TestAVGlDistanceField::strokeHugsAnAlphaCircle()
{
    const QImage image = testDrawPicture(m_context, circle(), stroked(4), kSide, kSide, kTransparent);
    const QRgb yellow = qRgb(255, 255, 0);
    // Nine angles, 0 to 5.6. The circle ends at radius 20 and the stroke at 24, so radii 16, 22
    // and 27 fall clearly inside, on and beyond the border.
    for (double angle = 0; angle < 6.28; angle += 0.7) {
        KLZ_COMPARE_PIXEL(image, 32, 32, kBlue, 2);
        const QRgb inside = at(image, angle, 16);
        QVERIFY2(KlzTest::maxChannelDifference(inside, kBlue) <= 2, qPrintable(KlzTest::describeColor(inside)));
        const QRgb ring = at(image, angle, 22);
        QVERIFY2(KlzTest::maxChannelDifference(ring, yellow) <= 40, qPrintable(KlzTest::describeColor(ring)));
        const QRgb outside = at(image, angle, 27);
        QVERIFY2(qAlpha(outside) <= 3, qPrintable(KlzTest::describeColor(outside)));
    }
    // The picture's corners stay empty: the border follows the shape, not the picture's rectangle.
    KLZ_COMPARE_PIXEL(image, 2, 2, kTransparent, 2);
    KLZ_COMPARE_PIXEL(image, 61, 61, kTransparent, 2);
}

void TestAVGlDistanceField::fieldIsRebuiltOnlyWhenItsKeyChanges()
{
    const QImage picture = circle();
    AVTexture2D *texture = AVTexture2D_Create(kSide, kSide);
    AVTexture2D_SetData(texture, picture.constBits(), kSide, kSide, false);
    // A reference, not a copy: each check below reads what the latest draw left in the context.
    const AVGlDistanceFieldKey &key = m_context->distanceField.key;
    testDrawTexture(m_context, texture, stroked(4), kSide, kSide, kTransparent, 7);
    QCOMPARE(key.changeStamp, int64_t(7));
    QCOMPARE(key.textureName, GLint(texture->name));
    QCOMPARE(key.strokeWidth, 4.0f);
    // A width 0.0005 away keeps the field; 0.002 away rebuilds it; so does a new picture.
    testDrawTexture(m_context, texture, stroked(4.0005f), kSide, kSide, kTransparent, 7);
    QCOMPARE(key.strokeWidth, 4.0f);
    testDrawTexture(m_context, texture, stroked(4.002f), kSide, kSide, kTransparent, 7);
    QVERIFY(std::fabs(key.strokeWidth - 4.002f) < 1e-5f);
    // The width stays the same and only the stamp moves from 7 to 8, so the stamp alone must cause
    // this rebuild.
    testDrawTexture(m_context, texture, stroked(4.002f), kSide, kSide, kTransparent, 8);
    QCOMPARE(key.changeStamp, int64_t(8));
    AVTexture2D_Destroy(texture);
}

void TestAVGlDistanceField::opaqueVideoGetsNoShapeBorder()
{
    // Video planes have no alpha shape: without a key to cut one out, the stroke is left out and the picture drawn.
    const QImage blue(kSide, kSide, QImage::Format_RGB32);
    QImage picture = blue;
    picture.fill(kBlue);
    const TestPlanes planes(AVTextureFormat_NV12, picture, false);
    const QImage image = testDrawPlanes(m_context, planes, stroked(4), kSide, kSide, kTransparent);
    KLZ_COMPARE_PIXEL(image, 32, 32, kBlue, 4);
    // A stroke following the picture's rectangle could show near this corner, so blue is checked
    // here as well as at the centre.
    KLZ_COMPARE_PIXEL(image, 1, 1, kBlue, 4);
}

KLZ_TEST_MAIN(TestAVGlDistanceField)
#include "tst_avgldistancefield.moc"
