// The chroma key through the real renderer: keyed in the colour program, and through the pre-pass that the shadow
// and the shape border need, on RGBA pictures and on video planes.
#include "avframework/gl/avglchromakey.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QtTest>

namespace {

constexpr int kSide = 32;
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kTransparent = qRgba(0, 0, 0, 0);

// Green with a red square in the middle (columns and rows 8 to 23).
QImage greenWithRedCentre()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(kGreen);
    QPainter(&image).fillRect(8, 8, 16, 16, QColor::fromRgba(kRed));
    return image;
}

enum Pass { InProgram, ThroughShadowPrePass, ThroughStrokePrePass };

AVLayerRenderParams keyedOnGreen(Pass pass)
{
    AVLayerRenderParams params = testPlainParams();
    params.chromaThreshold = 0.3f;
    params.chromaSmoothing = 0.1f;
    params.keyColor = AVColor{0.0f, 1.0f, 0.0f, 1.0f};
    if (pass == ThroughShadowPrePass) {
        // A hard blue shadow 4 pixels to the right and down: cast by the red square alone, and shown where the
        // green was keyed out.
        params.shadowOpacity = 1.0f;
        params.shadowColor = AVColor{0.0f, 0.0f, 1.0f, 1.0f};
        params.shadowOffset[0] = params.shadowOffset[1] = 4.0f;
    } else if (pass == ThroughStrokePrePass) {
        params.shapeBorder = 1;
        params.borderWidth = 2.0f / kSide;
        params.borderColor = AVColor{1.0f, 1.0f, 1.0f, 1.0f};
        params.strokeStrength = 1.0f;
    }
    return params;
}

} // namespace

class TestAVGlChromaKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keyedColourBecomesTransparentAndOthersStay_data();
    void keyedColourBecomesTransparentAndOthersStay();
    void strokeFollowsTheKeyedShape();
    void preEffectProgramIsBuiltOncePerInputKind();

private:
    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

void TestAVGlChromaKey::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

void TestAVGlChromaKey::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

void TestAVGlChromaKey::keyedColourBecomesTransparentAndOthersStay_data()
{
    QTest::addColumn<int>("format"); // 0: an RGBA picture
    QTest::addColumn<int>("pass");
    const struct {
        const char *name;
        int format;
    } inputs[] = {{"rgba", 0}, {"I420", AVTextureFormat_YUV420P}, {"NV12", AVTextureFormat_NV12},
                  {"UYVY", AVTextureFormat_UYVY422}, {"P010", AVTextureFormat_P010},
                  {"10-bit planar", AVTextureFormat_YUV420P10}};
    for (const auto &input : inputs) {
        QTest::newRow(QByteArray(input.name).append(" in the colour program")) << input.format << int(InProgram);
        QTest::newRow(QByteArray(input.name).append(" through the shadow's pre-pass"))
            << input.format << int(ThroughShadowPrePass);
    }
}

void TestAVGlChromaKey::keyedColourBecomesTransparentAndOthersStay()
{
    QFETCH(int, format);
    QFETCH(int, pass);
    const AVLayerRenderParams params = keyedOnGreen(Pass(pass));
    QImage image;
    if (format == 0) {
        image = testDrawPicture(m_context, greenWithRedCentre(), params, kSide, kSide, kTransparent);
    } else {
        const TestPlanes planes(format, greenWithRedCentre(), false);
        image = testDrawPlanes(m_context, planes, params, kSide, kSide, kTransparent);
    }
    // Away from the boundary, where 4:2:0 chroma mixes the two colours.
    for (const QPoint &p : {QPoint(2, 2), QPoint(29, 3), QPoint(3, 29), QPoint(28, 28), QPoint(16, 3)})
        KLZ_COMPARE_PIXEL(image, p.x(), p.y(), kTransparent, 3);
    for (const QPoint &p : {QPoint(12, 12), QPoint(19, 19), QPoint(16, 12)})
        KLZ_COMPARE_PIXEL(image, p.x(), p.y(), kRed, 6);
    if (pass == ThroughShadowPrePass)
        KLZ_COMPARE_PIXEL(image, 25, 25, qRgba(0, 0, 255, 255), 6);
}

void TestAVGlChromaKey::strokeFollowsTheKeyedShape()
{
    // The key leaves a red square; the shape border must run around it, inside the picture, not around the picture.
    const QImage image = testDrawPicture(m_context, greenWithRedCentre(), keyedOnGreen(ThroughStrokePrePass), kSide,
                                         kSide, kTransparent);
    KLZ_COMPARE_PIXEL(image, 16, 16, kRed, 6);
    const QRgb ring = image.pixel(16, 7); // one pixel outside the red square's top edge
    QVERIFY2(qAlpha(ring) > 200 && qGreen(ring) > 200 && qBlue(ring) > 200, qPrintable(KlzTest::describeColor(ring)));
    KLZ_COMPARE_PIXEL(image, 16, 2, kTransparent, 3);
    KLZ_COMPARE_PIXEL(image, 2, 2, kTransparent, 3);
}

void TestAVGlChromaKey::preEffectProgramIsBuiltOncePerInputKind()
{
    const AVGlProgram *nv12 = AVGlContext_LoadPreEffectChromaKeyProgram(m_context, AVTextureFormat_NV12);
    QVERIFY(nv12 && nv12->name != 0);
    QVERIFY(nv12->uniforms[AVGlUniform_SamplerY] >= 0 && nv12->uniforms[AVGlUniform_SamplerU] >= 0);
    QCOMPARE(AVGlContext_LoadPreEffectChromaKeyProgram(m_context, AVTextureFormat_NV12), nv12);
    const AVGlProgram *rgb = AVGlContext_LoadPreEffectChromaKeyProgram(m_context, AVTextureFormat_RGBA);
    QVERIFY(rgb && rgb->name != nv12->name);
    QCOMPARE(AVGlContext_LoadPreEffectChromaKeyProgram(m_context, AVTextureFormat_PlatformBGRA), rgb);
}

KLZ_TEST_MAIN(TestAVGlChromaKey)
#include "tst_avglchromakey.moc"
