// The GL back end's context: every fixed program builds from the stored shader sources, the shader loader's
// refusals, render-target completeness, clearing, and the Y'CbCr programs turning planes into the right colours.
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// Zeroing switches the optional features off. The fields set afterwards are those whose neutral
// value is not 0: a centred anchor, unit scale, a crop that reaches 1 on both axes, and full
// opacity. With scale or opacity left at 0 the layer would not be visible.
AVLayerRenderParams plainParams()
{
    AVLayerRenderParams params;
    std::memset(&params, 0, sizeof(params));
    params.anchor[0] = params.anchor[1] = 0.5f;
    params.scale[0] = params.scale[1] = 1.0f;
    params.crop[2] = params.crop[3] = 1.0f;
    params.opacity = 1.0f;
    return params;
}

// Planes of an 8 x 8 picture of one colour, in the layout each frame format stores.
struct Planes {
    // Slots, not strictly planes: packed UYVY uses y alone, and the two-plane formats keep their
    // joint chroma in u. The struct owns the textures and has to be passed by reference, since a
    // copy would destroy them a second time.
    AVTexture2D *y = nullptr;
    AVTexture2D *u = nullptr;
    AVTexture2D *v = nullptr;
    ~Planes()
    {
        for (AVTexture2D *t : {y, u, v}) {
            if (t)
                AVTexture2D_Destroy(t);
        }
    }
};

constexpr int kSide = 8;

// Fills an empty Planes; existing pointers would be overwritten without being destroyed. Y, U and
// V are code values at the format's own depth, so the 10-bit formats take 0 .. 1023.
void makePlanes(Planes &planes, int format, int Y, int U, int V, int colorCode)
{
    // For the 8 x 8 picture these are 64 luma samples and 16 chroma samples, one for each block of
    // 2 x 2 pixels.
    const int n = kSide * kSide, c = n / 4;
    switch (format) {
    case AVTextureFormat_YUV420P: {
        const std::vector<uint8_t> y(n, uint8_t(Y)), u(c, uint8_t(U)), v(c, uint8_t(V));
        planes.y = AVTexture2D_CreateLuminance(kSide, kSide, format);
        planes.u = AVTexture2D_CreateLuminance(kSide / 2, kSide / 2, format);
        planes.v = AVTexture2D_CreateLuminance(kSide / 2, kSide / 2, format);
        AVTexture2D_SetLuminanceData(planes.y, y.data(), kSide, kSide, false, colorCode);
        AVTexture2D_SetLuminanceData(planes.u, u.data(), kSide / 2, kSide / 2, false, colorCode);
        AVTexture2D_SetLuminanceData(planes.v, v.data(), kSide / 2, kSide / 2, false, colorCode);
        break;
    }
    case AVTextureFormat_NV12: {
        const std::vector<uint8_t> y(n, uint8_t(Y));
        std::vector<uint8_t> uv;
        // Chroma goes up as four bytes a texel, with U and V in the first two and fixed filler in
        // the others: 16 texels, 64 bytes.
        for (int i = 0; i < c; ++i)
            uv.insert(uv.end(), {uint8_t(U), uint8_t(V), 0, 255});
        planes.y = AVTexture2D_CreateLuminance(kSide, kSide, format);
        // Takes the size of the picture, not of the chroma plane, although the data that follows
        // holds only 4 x 4 texels.
        planes.u = AVTexture2D_CreateUV(kSide, kSide);
        AVTexture2D_SetLuminanceData(planes.y, y.data(), kSide, kSide, false, colorCode);
        AVTexture2D_SetUVData(planes.u, uv.data(), kSide, kSide, false);
        break;
    }
    case AVTextureFormat_UYVY422: {
        std::vector<uint8_t> packed;
        // One group of four bytes covers two pixels, which share U and V: 32 groups make the 128
        // bytes of the picture. The colour code has no place in this upload, so it is ignored for
        // this format.
        for (int i = 0; i < n / 2; ++i)
            packed.insert(packed.end(), {uint8_t(U), uint8_t(Y), uint8_t(V), uint8_t(Y)});
        planes.y = AVTexture2D_CreateYUV422(kSide, kSide);
        AVTexture2D_SetYUV422Data(planes.y, packed.data(), kSide, kSide, false);
        break;
    }
    case AVTextureFormat_YUV420P10: {
        // Samples in the low 10 bits, little-endian.
        const std::vector<uint16_t> y(n, uint16_t(Y)), u(c, uint16_t(U)), v(c, uint16_t(V));
        planes.y = AVTexture2D_CreateLuminance_16bit(kSide, kSide, format);
        planes.u = AVTexture2D_CreateLuminance_16bit(kSide / 2, kSide / 2, format);
        planes.v = AVTexture2D_CreateLuminance_16bit(kSide / 2, kSide / 2, format);
        AVTexture2D_SetLuminanceData_16bit(planes.y, y.data(), kSide, kSide, false, colorCode);
        AVTexture2D_SetLuminanceData_16bit(planes.u, u.data(), kSide / 2, kSide / 2, false, colorCode);
        AVTexture2D_SetLuminanceData_16bit(planes.v, v.data(), kSide / 2, kSide / 2, false, colorCode);
        break;
    }
    case AVTextureFormat_P010: {
        // Samples in the high 10 bits.
        const std::vector<uint16_t> y(n, uint16_t(Y << 6));
        std::vector<uint16_t> uv;
        // Here a chroma texel is just the two 16-bit values, without the filler the 8-bit
        // two-plane upload needs.
        for (int i = 0; i < c; ++i)
            uv.insert(uv.end(), {uint16_t(U << 6), uint16_t(V << 6)});
        planes.y = AVTexture2D_CreateLuminance_16bit(kSide, kSide, format);
        planes.u = AVTexture2D_CreateUV_16bit(kSide, kSide);
        // The colour code travels with the luma plane; the upload of the joint chroma does not
        // take one.
        AVTexture2D_SetLuminanceData_16bit(planes.y, y.data(), kSide, kSide, false, colorCode);
        AVTexture2D_SetUVData_16bit(planes.u, uv.data(), kSide, kSide, false);
        break;
    }
    }
}

} // namespace

// The drawing tests share one context and one 8 x 8 target, and set and clear that target
// themselves before they draw. The release tests create contexts of their own, because they have
// to destroy one and look at what is left in GL.
class TestAVGlContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyFixedProgramBuildsAndLimitsAreReported();
    void shaderLoaderReturnsTheReadableSource();
    void shaderLoaderRefusesMissingAndOversizedSources();
    void setRenderTargetReportsAnIncompleteFramebuffer();
    void clearToColorFillsTheTarget();
    void yuvProgramsProduceTheEncodedColour_data();
    void yuvProgramsProduceTheEncodedColour();
    void yuvLayerWithAMissingPlaneDrawsNothing_data();
    void yuvLayerWithAMissingPlaneDrawsNothing();
    void releaseFreesTheFixedPrograms();
    void releaseFreesGeneratedProgramsAndWorkingTextures();

private:
    QImage drawPlanes(const Planes &planes);

    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
    AVDrawableTexture2D *m_target = nullptr;
};

void TestAVGlContext::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
    m_target = AVDrawableTexture2D_Create(kSide, kSide);
}

// Also runs when initTestCase failed half-way, so both pointers may still be null here.
void TestAVGlContext::cleanupTestCase()
{
    if (m_target)
        AVDrawableTexture2D_Destroy(m_target);
    if (m_context)
        AVGlContext_Uninit(m_context);
}

void TestAVGlContext::everyFixedProgramBuildsAndLimitsAreReported()
{
    // Program name 0 means the build failed; the index in the message tells which of the fixed
    // programs it was.
    for (int i = 0; i < AVGlProgram_FixedCount; ++i)
        QVERIFY2(m_context->programs[i].name != 0, qPrintable(QStringLiteral("program %1").arg(i)));
    GLint maxTextureSize = 0, maxVaryings = 0;
    // The driver is asked directly, so the test holds on any machine and needs no fixed limits.
    AVGl_Functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    AVGl_Functions()->glGetIntegerv(GL_MAX_VARYING_VECTORS, &maxVaryings);
    QCOMPARE(AVGlContext_GetMaxTextureSize(m_context), maxTextureSize);
    QCOMPARE(AVGlContext_GetMaxVaryingVectors(m_context), maxVaryings);
    // The layer programs find the uniforms the renderer sets.
    const AVGlProgram &main = m_context->programs[AVGlProgram_Main];
    // A location of -1 means that the name is missing from the shader or that the compiler removed
    // it as unused. Setting such a uniform has no effect and raises no GL error, so a mismatch
    // would otherwise go unnoticed.
    for (int slot : {AVGlUniform_Sampler, AVGlUniform_RenderTransform, AVGlUniform_ProjectionTransform,
                     AVGlUniform_Opacity, AVGlUniform_Feathering, AVGlUniform_TexCoordBounds,
                     AVGlUniform_CornerRadius})
        QVERIFY2(main.uniforms[slot] >= 0, qPrintable(QStringLiteral("slot %1").arg(slot)));
    QVERIFY(m_context->programs[AVGlProgram_Nv12].uniforms[AVGlUniform_SamplerU] >= 0);
    QVERIFY(m_context->programs[AVGlProgram_Yuv10].uniforms[AVGlUniform_IsSt2084] >= 0);
}

void TestAVGlContext::shaderLoaderReturnsTheReadableSource()
{
    char source[32 * 1024];
    const int length = AVGlContext_GetShaderSourceByName("fragment_main.glsl", source, sizeof(source));
    QVERIFY(length > 0);
    // The returned length leaves out the terminator, and the text holds no zero byte before its
    // end.
    QCOMPARE(int(std::strlen(source)), length);
    // GLSL wants the version line ahead of the rest of the code, so this also shows that decoding
    // begins at the right byte.
    QVERIFY(QByteArray(source).startsWith("#version 100"));
    QVERIFY(QByteArray(source).contains("layerMask"));
}

void TestAVGlContext::shaderLoaderRefusesMissingAndOversizedSources()
{
    char source[32 * 1024];
    // Has to be announced before the call that logs it. It also acts as a check: Qt Test fails the
    // function if the message never comes.
    QTest::ignoreMessage(QtDebugMsg, "Cannot open shader no_such_shader.glsl");
    QCOMPARE(AVGlContext_GetShaderSourceByName("no_such_shader.glsl", source, sizeof(source)), 0);

    // The stored (scrambled) text must be shorter than the buffer, although it decodes to fewer bytes.
    QFile stored(QStringLiteral(":/shaders/shaders/vertex.glsl"));
    // Text mode turns CRLF line ends into LF, so the length counted here is that of the translated
    // text.
    QVERIFY(stored.open(QIODevice::ReadOnly | QIODevice::Text));
    const int storedLength = int(stored.readAll().size());
    QTest::ignoreMessage(QtDebugMsg, "Shader is too long vertex.glsl");
    QCOMPARE(AVGlContext_GetShaderSourceByName("vertex.glsl", source, storedLength), 0);
    // One byte more is enough. Together with the refusal above, this pins the limit exactly:
    // stored length n is refused with a buffer of n and accepted with n + 1.
    QVERIFY(AVGlContext_GetShaderSourceByName("vertex.glsl", source, storedLength + 1) > 0);
}

void TestAVGlContext::setRenderTargetReportsAnIncompleteFramebuffer()
{
    // A texture without any pixels cannot make a framebuffer complete.
    AVDrawableTexture2D *empty = AVDrawableTexture2D_Create(0, 0);
    QVERIFY(empty);
    QCOMPARE(AVGlContext_SetRenderTarget(m_context, empty), GLuint(0));
    // The target is recorded even though it was refused with 0, so the caller cannot assume that
    // the earlier one is still set.
    QCOMPARE(AVGlContext_GetRenderTarget(m_context), empty);
    // Has to come before the empty texture is destroyed, or the context would keep pointing at it.
    QCOMPARE(AVGlContext_SetRenderTarget(m_context, m_target), AVDrawableTexture2D_GetFramebuffer(m_target));
    AVDrawableTexture2D_Destroy(empty);
}

void TestAVGlContext::clearToColorFillsTheTarget()
{
    QVERIFY(AVGlContext_SetRenderTarget(m_context, m_target));
    AVGlContext_ClearToColor(m_context, 0.0f, 0.5f, 1.0f, 1.0f);
    const QImage image = KlzTest::readFramebuffer(kSide, kSide);
    // 0.5 falls between two 8-bit values, 127.5, and may be rounded to either side, hence the
    // tolerance of 1. The two opposite corners show that the clear reached across the target.
    KLZ_COMPARE_PIXEL(image, 0, 0, qRgba(0, 128, 255, 255), 1);
    KLZ_COMPARE_PIXEL(image, 7, 7, qRgba(0, 128, 255, 255), 1);
    QVERIFY(!AVGl_Functions()->glIsEnabled(GL_DEPTH_TEST));
}

QImage TestAVGlContext::drawPlanes(const Planes &planes)
{
    AVGlContext_SetRenderTarget(m_context, m_target);
    // Blue marks pixels that no layer covered; none of the expected colours in the tests below is
    // blue, except where nothing may be drawn.
    AVGlContext_ClearToColor(m_context, 0.0f, 0.0f, 1.0f, 1.0f);
    const AVLayerRenderParams params = plainParams();
    // The format of the first texture chooses the renderer, because packed UYVY has its own entry
    // point. The other formats share one call, and a null u or v is handed over as it is.
    if (planes.y && planes.y->format == AVTextureFormat_UYVY422)
        AVGlContext_RenderUYVY422Texture(m_context, 1, 1, false, planes.y, 0, 0, &params, false);
    else
        AVGlContext_RenderYUV420Texture(m_context, 1, 1, false, planes.y, planes.u, planes.v, 0, 0, &params, false);
    return KlzTest::readFramebuffer(kSide, kSide);
}

// Expected values follow from the BT.709 weights. Video-range grey: (126 - 16) / 219 * 255 is
// about 128. Video-range red: Y = 16 + 219 * 0.2126, about 63, with V at its upper end of 240. The
// 10-bit rows do the same with 64 and 876: (504 - 64) / 876 * 255 is again about 128.
void TestAVGlContext::yuvProgramsProduceTheEncodedColour_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("colorCode");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("U");
    QTest::addColumn<int>("V");
    QTest::addColumn<QRgb>("expected");
    const QRgb grey = qRgba(128, 128, 128, 255), red = qRgba(255, 0, 0, 255);
    // BT.709: video-range 8-bit grey and red, full-range red, and 10-bit video range (64..940).
    for (int format : {AVTextureFormat_YUV420P, AVTextureFormat_NV12, AVTextureFormat_UYVY422}) {
        // The format's number goes into the row name so that the rows of the different formats
        // stay apart.
        const QByteArray name = QByteArray::number(format);
        QTest::newRow(name + " grey") << format << 0 << 126 << 128 << 128 << grey;
        QTest::newRow(name + " red") << format << 0 << 63 << 102 << 240 << red;
    }
    // In full range the luma of red is 0.2126 * 255, about 54, and V reaches the top of the scale.
    // Colour code 10 goes with this reading and 0 with video range; a program that ignored the
    // code would miss red by more than the tolerance.
    QTest::newRow("1 full-range red") << int(AVTextureFormat_YUV420P) << 10 << 54 << 99 << 255 << red;
    QTest::newRow("3 full-range red") << int(AVTextureFormat_NV12) << 10 << 54 << 99 << 255 << red;
    for (int format : {AVTextureFormat_YUV420P10, AVTextureFormat_P010}) {
        const QByteArray name = QByteArray::number(format);
        QTest::newRow(name + " grey") << format << 0 << 504 << 512 << 512 << grey;
        QTest::newRow(name + " red") << format << 0 << 250 << 409 << 960 << red;
    }
}

void TestAVGlContext::yuvProgramsProduceTheEncodedColour()
{
    QFETCH(int, format);
    QFETCH(int, colorCode);
    QFETCH(int, Y);
    QFETCH(int, U);
    QFETCH(int, V);
    QFETCH(QRgb, expected);
    Planes planes;
    makePlanes(planes, format, Y, U, V, colorCode);
    const QImage image = drawPlanes(planes);
    // Two opposite corners and two points by the centre: the picture has one colour, so a
    // difference between them would point to wrong coverage or plane sizes. The tolerance of 4
    // takes up the rounding of the code values.
    for (const QPoint &p : {QPoint(0, 0), QPoint(3, 4), QPoint(4, 3), QPoint(7, 7)})
        KLZ_COMPARE_PIXEL(image, p.x(), p.y(), expected, 4);
}

void TestAVGlContext::yuvLayerWithAMissingPlaneDrawsNothing_data()
{
    QTest::addColumn<int>("format");
    // 2 stands for the u slot and 3 for v. The two-plane formats have nothing in v, so only their
    // joint chroma can be dropped, and packed UYVY has no second plane to lose.
    QTest::addColumn<int>("dropped");
    QTest::newRow("three-plane without V") << int(AVTextureFormat_YUV420P) << 3;
    QTest::newRow("three-plane without U") << int(AVTextureFormat_YUV420P) << 2;
    QTest::newRow("10-bit three-plane without V") << int(AVTextureFormat_YUV420P10) << 3;
    QTest::newRow("two-plane without UV") << int(AVTextureFormat_NV12) << 2;
    QTest::newRow("10-bit two-plane without UV") << int(AVTextureFormat_P010) << 2;
}

void TestAVGlContext::yuvLayerWithAMissingPlaneDrawsNothing()
{
    QFETCH(int, format);
    QFETCH(int, dropped);
    Planes planes;
    // The values are 8-bit grey for the 10-bit formats too; that does not matter, since none of it
    // may reach the target.
    makePlanes(planes, format, 126, 128, 128, 0);
    // A reference to the pointer inside planes, so that clearing it below changes the struct
    // itself. With a copy, the destructor of Planes would destroy the same texture again.
    AVTexture2D *&plane = dropped == 2 ? planes.u : planes.v;
    if (plane)
        AVTexture2D_Destroy(plane);
    plane = nullptr;
    const QImage image = drawPlanes(planes);
    // Tolerance 0: the pixel must be exactly the clear colour, so even a faint trace of the layer
    // fails.
    KLZ_COMPARE_PIXEL(image, 4, 4, qRgba(0, 0, 255, 255), 0);
}

void TestAVGlContext::releaseFreesTheFixedPrograms()
{
    AVGlContext *fresh = AVGlContext_Create(nullptr);
    QVERIFY(fresh);
    // The names are copied out first, because the context that holds them is gone after
    // AVGlContext_Uninit.
    std::vector<GLuint> names;
    for (const AVGlProgram &program : fresh->programs)
        names.push_back(program.name);
    AVGlContext_Uninit(fresh);
    for (GLuint name : names)
        QVERIFY(!AVGl_Functions()->glIsProgram(name));
}

void TestAVGlContext::releaseFreesGeneratedProgramsAndWorkingTextures()
{
    AVGlContext *fresh = AVGlContext_Create(nullptr);
    QVERIFY(fresh);
    // One layer that needs every generated program and working texture: effects, the key's pre-pass, the shape
    // border's distance field and a blurred shadow.
    std::vector<uint8_t> pixels(kSide * kSide * 4, 255);
    AVTexture2D *texture = AVTexture2D_Create(kSide, kSide);
    AVTexture2D_SetData(texture, pixels.data(), kSide, kSide, false);
    AVLayerRenderParams params = plainParams();
    params.effectEnables[AVLayerEffect_Saturation] = 1;
    // A threshold above zero together with the green key colour brings in the keying pre-pass,
    // which has a generated program of its own.
    params.chromaThreshold = 0.2f;
    params.keyColor = AVColor{0.0f, 1.0f, 0.0f, 1.0f};
    params.shapeBorder = 1;
    params.borderWidth = 0.25f;
    params.shadowOpacity = 1.0f;
    params.shadowBlurRadius = 2.0f;
    AVGlContext_SetRenderTarget(fresh, m_target);
    AVGlContext_RenderTexture(fresh, 1, 1, true, texture, 0, 0, &params, true);
    AVTexture2D_Destroy(texture);

    std::vector<GLuint> programs, textures;
    for (const AVGlEffectColorCache &cache : fresh->effectColorPrograms) {
        for (int i = 0; i < cache.count; ++i)
            programs.push_back(cache.entries[i].program.name);
    }
    // Slots for variants that were not requested still hold 0 and are left out, so the count below
    // covers built programs only.
    for (const AVGlProgram &program : fresh->chromaKeyPrograms) {
        if (program.name)
            programs.push_back(program.name);
    }
    // A blur entry holds a pair of programs, one for each of its two passes.
    for (int i = 0; i < fresh->shadowBlurPrograms.count; ++i)
        programs.insert(programs.end(), {fresh->shadowBlurPrograms.entries[i].first.name,
                                         fresh->shadowBlurPrograms.entries[i].second.name});
    for (const AVGlWorkTarget *target : {&fresh->prePass, &fresh->depthMask, &fresh->shadow, &fresh->shadowBlur,
                                         &fresh->distanceField.field, &fresh->distanceField.flood[0],
                                         &fresh->distanceField.flood[1]})
        textures.push_back(target->texture);
    // Guards the test itself: if the layer stopped using one of these features, its program would
    // be missing here and the checks after the release would prove nothing about it.
    QCOMPARE(int(programs.size()), 4); // effects, pre-pass, blur A and B
    // glIsTexture is false for 0 and for a name that was never bound, so this shows that the draw
    // really created the seven working textures.
    for (GLuint name : textures)
        QVERIFY(AVGl_Functions()->glIsTexture(name));
    AVGlContext_Uninit(fresh);
    // GL keeps a deleted program alive while it is the current one, so this also requires that the
    // release leaves none of them in use.
    for (GLuint name : programs)
        QVERIFY(!AVGl_Functions()->glIsProgram(name));
    for (GLuint name : textures)
        QVERIFY(!AVGl_Functions()->glIsTexture(name));
}

KLZ_TEST_MAIN(TestAVGlContext)
#include "tst_avglcontext.moc"
