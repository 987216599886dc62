// The drop shadow: the blur's sample radius and generated programs, the plan that keeps wide blurs finite, and
// shadows drawn through the real renderer: outside the layer only, offset as set, hard at radius 0 and falling off
// smoothly when blurred.
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avglshadow.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QByteArray>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kSide = 64;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kTransparent = qRgba(0, 0, 0, 0);

QImage solid(int side, QRgb color)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// An opaque white square of half the target's side in its middle, casting a red shadow. The offset is in pixels of
// the fitted picture, before the layer's scale of 0.5: 16 moves the shadow by 8 output pixels.
AVLayerRenderParams squareWithShadow(float dx, float dy, float radius)
{
    AVLayerRenderParams params = testPlainParams();
    params.scale[0] = params.scale[1] = 0.5f;
    params.shadowOpacity = 1.0f;
    params.shadowColor = AVColor{1.0f, 0.0f, 0.0f, 1.0f};
    params.shadowOffset[0] = dx;
    params.shadowOffset[1] = dy;
    params.shadowBlurRadius = radius;
    return params;
}

// The shadow's alpha along row `y` from column `from` to `to`.
QVector<int> alphaAlongRow(const QImage &image, int y, int from, int to)
{
    QVector<int> alphas;
    for (int x = from; x <= to; ++x)
        alphas.append(qAlpha(image.pixel(x, y)));
    return alphas;
}

} // namespace

class TestAVGlShadow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sampleRadiusDropsWeightsBelowOneIn256_data();
    void sampleRadiusDropsWeightsBelowOneIn256();
    void generatedBlurKeepsItsVaryingsWithinTheLimit();
    void everyRadiusGetsAFiniteBlurThatWidensWithIt();
    void programsAreSharedByRadius();
    void hardShadowFallsOutsideTheLayerOffsetAsSet();
    void blurredShadowFallsOffMonotonically();
    void wideBlurAtAReducedResolutionStaysFiniteAndWide();
    void shadowTurnsWithTheLayer();

private:
    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

void TestAVGlShadow::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

void TestAVGlShadow::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

void TestAVGlShadow::sampleRadiusDropsWeightsBelowOneIn256_data()
{
    QTest::addColumn<int>("sigma");
    QTest::addColumn<int>("radius");
    QTest::newRow("no blur") << 0 << 0;
    QTest::newRow("1: floor(3.04) = 3, made even") << 1 << 4;
    QTest::newRow("5: floor(12.28)") << 5 << 12;
    QTest::newRow("30: floor(46.96), made even") << 30 << 46;
}

void TestAVGlShadow::sampleRadiusDropsWeightsBelowOneIn256()
{
    QFETCH(int, sigma);
    QFETCH(int, radius);
    QCOMPARE(AVGlShadow_SampleRadius(sigma), radius);
}

void TestAVGlShadow::generatedBlurKeepsItsVaryingsWithinTheLimit()
{
    // sigma 1: two pairs, five coordinates.
    QByteArray vertex = AVGlShadow_VertexShaderForOptimizedBlur(4, 1);
    QVERIFY(vertex.startsWith("#version 100"));
    QVERIFY(vertex.contains("varying vec2 blurCoordinates[5];"));
    QVERIFY(!AVGlShadow_FragmentShaderForOptimizedBlur(4, 1, false).contains("depthSampler"));
    QVERIFY(AVGlShadow_FragmentShaderForOptimizedBlur(4, 1, true).contains("uniform sampler2D depthSampler;"));
    // sigma 30: 23 pairs, seven of them from varyings, the rest computed from the centre.
    vertex = AVGlShadow_VertexShaderForOptimizedBlur(46, 30);
    QVERIFY(vertex.contains("blurCoordinates[15];"));
    const QByteArray fragment = AVGlShadow_FragmentShaderForOptimizedBlur(46, 30, false);
    QCOMPARE(fragment.count("blurCoordinates[0] + singleStepOffset"), 16);
    QVERIFY(fragment.contains("blurCoordinates[14])"));
    QVERIFY(!fragment.contains("blurCoordinates[15])"));
}

void TestAVGlShadow::everyRadiusGetsAFiniteBlurThatWidensWithIt()
{
    double previousWidth = 0;
    for (int radius = 1; radius <= 400; ++radius) {
        const AVGlShadowBlurPlan plan = AVGlShadow_BlurPlan(radius);
        QVERIFY2(plan.sigma >= 1 && plan.sigma <= AVGlShadow_MaxDirectSigma, qPrintable(QString::number(radius)));
        const int sampleRadius = AVGlShadow_SampleRadius(plan.sigma);
        QVERIFY(sampleRadius > 0 && sampleRadius < 200);
        // The blur's reach in output pixels: close to the asked radius, and never narrower than a smaller one's.
        const double sigmaInOutput = double(plan.sigma) * plan.downsample;
        QVERIFY2(std::fabs(sigmaInOutput - radius) <= 0.05 * radius + 1, qPrintable(QString::number(radius)));
        const double width = double(sampleRadius) * plan.downsample;
        QVERIFY2(width >= previousWidth * 0.9, qPrintable(QString::number(radius)));
        previousWidth = std::max(previousWidth, width);
    }
}

void TestAVGlShadow::programsAreSharedByRadius()
{
    AVGlContext *context = AVGlContext_Create(nullptr);
    QVERIFY(context);
    const AVGlShadowBlurEntry *five = AVGlContext_FindShadowBlurProgramWithRadius(context, 5);
    QVERIFY(five && five->first.name != 0 && five->second.name != 0);
    const GLuint name = five->second.name;
    QCOMPARE(AVGlContext_FindShadowBlurProgramWithRadius(context, 5)->second.name, name);
    QCOMPARE(context->shadowBlurPrograms.count, 1);
    const AVGlShadowBlurEntry *hard = AVGlContext_FindShadowBlurProgramWithRadius(context, 0);
    QVERIFY(hard && hard->first.name == 0 && hard->second.name != 0);
    QVERIFY(hard->second.uniforms[AVGlUniform_DepthSampler] >= 0);
    const AVGlShadowBlurEntry *wide = AVGlContext_FindShadowBlurProgramWithRadius(context, 30);
    QVERIFY(wide && wide->first.name != 0);
    QCOMPARE(context->shadowBlurPrograms.count, 3);
    AVGlContext_Uninit(context);
}

void TestAVGlShadow::hardShadowFallsOutsideTheLayerOffsetAsSet()
{
    // The square covers 16..47; its shadow 24..55 in both directions, hidden where the square is.
    const QImage image = testDrawPicture(m_context, solid(16, kWhite), squareWithShadow(16, 16, 0), kSide, kSide,
                                         kTransparent);
    KLZ_COMPARE_PIXEL(image, 32, 32, kWhite, 2);
    KLZ_COMPARE_PIXEL(image, 46, 46, kWhite, 2);
    KLZ_COMPARE_PIXEL(image, 50, 50, qRgba(255, 0, 0, 255), 2);
    KLZ_COMPARE_PIXEL(image, 30, 52, qRgba(255, 0, 0, 255), 2);
    KLZ_COMPARE_PIXEL(image, 52, 30, qRgba(255, 0, 0, 255), 2);
    // Not on the side away from the offset, and a hard edge: full one pixel inside, nothing one pixel outside.
    KLZ_COMPARE_PIXEL(image, 12, 32, kTransparent, 2);
    KLZ_COMPARE_PIXEL(image, 32, 12, kTransparent, 2);
    KLZ_COMPARE_PIXEL(image, 54, 40, qRgba(255, 0, 0, 255), 2);
    KLZ_COMPARE_PIXEL(image, 56, 40, kTransparent, 2);
    KLZ_COMPARE_PIXEL(image, 20, 50, kTransparent, 2);
}

void TestAVGlShadow::blurredShadowFallsOffMonotonically()
{
    const QImage image = testDrawPicture(m_context, solid(16, kWhite), squareWithShadow(16, 16, 4), kSide, kSide,
                                         kTransparent);
    // Along row 40, from the square's right edge outwards: never rising, with soft values on the way.
    const QVector<int> alphas = alphaAlongRow(image, 40, 48, 63);
    int soft = 0;
    for (int i = 1; i < alphas.size(); ++i) {
        QVERIFY2(alphas[i] <= alphas[i - 1] + 1, qPrintable(QStringLiteral("row 40: %1").arg(
                                                     [&]() { QStringList l; for (int a : alphas) l << QString::number(a); return l.join(' '); }())));
        soft += alphas[i] > 10 && alphas[i] < 245 ? 1 : 0;
    }
    QVERIFY2(soft >= 4, qPrintable(QString::number(soft)));
    QVERIFY(alphas.first() > 150);
    QVERIFY(alphas.last() < 10);
    // Still nothing over the square itself.
    KLZ_COMPARE_PIXEL(image, 44, 44, kWhite, 2);
}

void TestAVGlShadow::wideBlurAtAReducedResolutionStaysFiniteAndWide()
{
    // A 120-pixel blur is drawn at a reduced resolution: a soft, finite shadow that reaches far.
    const int side = 256;
    AVLayerRenderParams params = squareWithShadow(0, 0, 120);
    params.scale[0] = params.scale[1] = 0.25f; // the square covers 96..159
    const QImage wide = testDrawPicture(m_context, solid(16, kWhite), params, side, side, kTransparent);
    params.shadowBlurRadius = 20;
    const QImage narrow = testDrawPicture(m_context, solid(16, kWhite), params, side, side, kTransparent);
    // 60 pixels right of the square: the narrow shadow is gone, the wide one still shows.
    QVERIFY2(qAlpha(narrow.pixel(220, 128)) < 3, qPrintable(KlzTest::describeColor(narrow.pixel(220, 128))));
    const QRgb far = wide.pixel(220, 128);
    QVERIFY2(qAlpha(far) > 5 && qAlpha(far) < 200, qPrintable(KlzTest::describeColor(far)));
    QCOMPARE(qGreen(far), 0);
    const QVector<int> alphas = alphaAlongRow(wide, 128, 160, 255);
    for (int i = 1; i < alphas.size(); ++i)
        QVERIFY(alphas[i] <= alphas[i - 1] + 1);
}

void TestAVGlShadow::shadowTurnsWithTheLayer()
{
    // Turned a quarter clockwise, an offset to the right falls downwards.
    AVLayerRenderParams params = squareWithShadow(16, 0, 0);
    params.rotation = float(3.14159265358979323846 / 2);
    const QImage image = testDrawPicture(m_context, solid(16, kWhite), params, kSide, kSide, kTransparent);
    KLZ_COMPARE_PIXEL(image, 32, 52, qRgba(255, 0, 0, 255), 2);
    KLZ_COMPARE_PIXEL(image, 52, 32, kTransparent, 2);
}

KLZ_TEST_MAIN(TestAVGlShadow)
#include "tst_avglshadow.moc"
