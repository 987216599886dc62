// Textures and render targets through the real GL (OpenGL ES 3 on llvmpipe): storage sizes per kind, uploads that
// must not change anything, resizing, read-back, and multisample resolve.
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avrenderbuffer.h"
#include "avframework/gl/avtexture.h"
#include "avframework/platform/avglfunctions.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// What GL itself holds for level 0, as opposed to the picture size recorded in AVTexture2D. The
// two differ for the halving kinds: a 7 x 5 UV texture has 3 x 2 texels.
struct TexelStorage {
    int width;
    int height;
    GLint internalFormat;
};

// Asks GL rather than the texture's own fields, so a size that was recorded but never allocated
// shows up. It leaves no 2D texture bound on the active unit.
TexelStorage storageOf(const AVTexture2D *tex)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    TexelStorage storage{};
    gl->glBindTexture(GL_TEXTURE_2D, tex->name);
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &storage.width);
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &storage.height);
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &storage.internalFormat);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    return storage;
}

// Clears whatever framebuffer is bound. The tests bind none beforehand and rely on the create,
// resize or refresh call just made to have left its target bound.
void clearBound(float r, float g, float b, float a)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glClearColor(r, g, b, a);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

class TestAVTexture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void creatorsRecordPictureSizeAndAllocateTexels_data();
    void creatorsRecordPictureSizeAndAllocateTexels();
    void uploadWithoutDataOrSizeChangesNothing_data();
    void uploadWithoutDataOrSizeChangesNothing();
    void resizeReallocatesRgbaOnlyWhenTheSizeChanges();
    void planeUploadsFollowEverySizeChange();
    void allocAndCopyDataReadsTheBoundTarget();
    void allocAndCopyDataRefusesAnEmptyTexture();
    void renderTargetResizeKeepsItComplete();
    void multisampleTargetResolvesIntoPlainTarget();
    void exportTargetStaysUsableAcrossRefreshes();

private:
    // One context serves all test functions, so bindings and unread GL errors carry over from one
    // to the next.
    KlzTest::GlTestContext m_gl;
};

// When this fails, Qt Test runs none of the other functions, so they can take a working context
// for granted.
void TestAVTexture::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
}

// The kind selects the creator in the switch of the test. The format column is the code the
// texture must report: the luminance creators are given theirs (8), the others set their own.
void TestAVTexture::creatorsRecordPictureSizeAndAllocateTexels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("texelWidth");
    QTest::addColumn<int>("texelHeight");
    QTest::addColumn<int>("format");
    // A 7 x 5 picture: the halving kinds round toward zero.
    QTest::newRow("rgba") << 0 << 7 << 5 << 0;
    QTest::newRow("luminance") << 1 << 7 << 5 << 8;
    // Only the width is halved, since one texel carries two neighbouring pixels: 7 / 2 = 3, with
    // all 5 rows kept.
    QTest::newRow("uyvy 4:2:2") << 2 << 3 << 5 << 2;
    // Chroma is halved both ways: 7 / 2 = 3 and 5 / 2 = 2.
    QTest::newRow("uv") << 3 << 3 << 2 << 3;
    QTest::newRow("luminance 16-bit") << 4 << 7 << 5 << 8;
    QTest::newRow("uv 16-bit") << 5 << 3 << 2 << 7;
}

void TestAVTexture::creatorsRecordPictureSizeAndAllocateTexels()
{
    QFETCH(int, kind);
    QFETCH(int, texelWidth);
    QFETCH(int, texelHeight);
    QFETCH(int, format);
    AVTexture2D *tex = nullptr;
    switch (kind) {
    case 0: tex = AVTexture2D_Create(7, 5); break;
    case 1: tex = AVTexture2D_CreateLuminance(7, 5, 8); break;
    case 2: tex = AVTexture2D_CreateYUV422(7, 5); break;
    case 3: tex = AVTexture2D_CreateUV(7, 5); break;
    case 4: tex = AVTexture2D_CreateLuminance_16bit(7, 5, 8); break;
    case 5: tex = AVTexture2D_CreateUV_16bit(7, 5); break;
    }
    QVERIFY(tex);
    // The recorded size stays that of the picture, 7 x 5, even where the storage checked below is
    // smaller.
    QCOMPARE(AVTexture2D_GetWidth(tex), 7);
    QCOMPARE(AVTexture2D_GetHeight(tex), 5);
    QCOMPARE(AVTexture2D_GetFormat(tex), format);
    QCOMPARE(AVTexture2D_GetTarget(tex), GLenum(GL_TEXTURE_2D));
    QVERIFY(AVTexture2D_GetName(tex) != 0);
    const TexelStorage storage = storageOf(tex);
    QCOMPARE(storage.width, texelWidth);
    QCOMPARE(storage.height, texelHeight);
    // Read last, so that it covers the creation as well as the queries.
    QCOMPARE(AVGl_Functions()->glGetError(), GLenum(GL_NO_ERROR));
    AVTexture2D_Destroy(tex);
}

void TestAVTexture::uploadWithoutDataOrSizeChangesNothing_data()
{
    QTest::addColumn<bool>("withData");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The size is valid in this row, so only the missing data can stop the upload; in the other
    // two rows only the size can.
    QTest::newRow("null pixels") << false << 4 << 4;
    QTest::newRow("width 0") << true << 0 << 4;
    QTest::newRow("negative height") << true << 4 << -1;
}

void TestAVTexture::uploadWithoutDataOrSizeChangesNothing()
{
    QFETCH(bool, withData);
    QFETCH(int, width);
    QFETCH(int, height);
    AVTexture2D *tex = AVTexture2D_Create(2, 3);
    const GLuint name = tex->name;
    // Holds a full 4 x 4 RGBA picture. That size differs from the texture's 2 x 3, so an upload
    // that went through would be visible in the sizes below.
    const uint8_t pixels[4 * 4 * 4] = {};
    AVTexture2D_SetData(tex, withData ? pixels : nullptr, width, height, false);
    AVTexture2D_SetLuminanceData(tex, withData ? pixels : nullptr, width, height, false, 10);
    QCOMPARE(tex->width, 2);
    QCOMPARE(tex->height, 3);
    // Must still be 0 although the luminance upload was passed 10 as its last argument.
    QCOMPARE(tex->extra, 0);
    QCOMPARE(tex->name, name);
    const TexelStorage storage = storageOf(tex);
    QCOMPARE(storage.width, 2);
    QCOMPARE(storage.height, 3);
    AVTexture2D_Destroy(tex);
}

// The luminance format serves as a marker. Resizing allocates RGBA, so a texture that is still
// GL_LUMINANCE after the 8 x 8 call was not reallocated, while the change to 4 x 6 must turn it
// into GL_RGBA.
void TestAVTexture::resizeReallocatesRgbaOnlyWhenTheSizeChanges()
{
    AVTexture2D *tex = AVTexture2D_CreateLuminance(8, 8, 1);
    AVTexture2D_Resize(tex, 8, 8);
    QCOMPARE(storageOf(tex).internalFormat, GLint(GL_LUMINANCE));
    AVTexture2D_Resize(tex, 4, 6);
    const TexelStorage storage = storageOf(tex);
    QCOMPARE(storage.internalFormat, GLint(GL_RGBA));
    QCOMPARE(storage.width, 4);
    QCOMPARE(storage.height, 6);
    QCOMPARE(tex->width, 4);
    QCOMPARE(tex->height, 6);
    AVTexture2D_Destroy(tex);
}

// Frames of one size replace the texels in place; a frame of another size must still get storage of its own.
void TestAVTexture::planeUploadsFollowEverySizeChange()
{
    AVTexture2D *tex = AVTexture2D_CreateLuminance(8, 4, AVTextureFormat_YUV420P);
    QVERIFY(tex);
    // Sized for the largest frame, 64 x 64 with one byte per texel; the smaller frames read only
    // its beginning.
    const std::vector<uint8_t> pixels(64 * 64, 0x80);
    // 8 x 4 and 16 x 2 both have 32 texels, so a check that compared only the amount of data would
    // miss the change. The repeated sizes exercise the in-place path, and the return to 8 x 4
    // shows that shrinking counts as a change too.
    const struct {
        int width;
        int height;
    } frames[] = {{8, 4}, {8, 4}, {16, 2}, {16, 2}, {8, 4}, {64, 64}};
    for (const auto &frame : frames) {
        AVTexture2D_SetLuminanceData(tex, pixels.data(), frame.width, frame.height, false, 0);
        const TexelStorage storage = storageOf(tex);
        QCOMPARE(storage.width, frame.width);
        QCOMPARE(storage.height, frame.height);
        QCOMPARE(AVGl_Functions()->glGetError(), GLenum(GL_NO_ERROR));
    }
    // The size given is the picture's, so the 8 pixels across become 4 chroma texels.
    AVTexture2D_SetUVData(tex, pixels.data(), 8, 4, false); // another layout on the same texture
    QCOMPARE(storageOf(tex).width, 4);
    QCOMPARE(AVGl_Functions()->glGetError(), GLenum(GL_NO_ERROR));
    AVTexture2D_Destroy(tex);
}

// Creating the target leaves its framebuffer bound, and the status check, the clear and the copy
// all work on that binding. Binding something else in between would make the copy read the wrong
// pixels.
void TestAVTexture::allocAndCopyDataReadsTheBoundTarget()
{
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(100, 50);
    QVERIFY(target);
    QCOMPARE(AVGl_Functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    clearBound(1.0f, 0.0f, 0.0f, 1.0f);
    int stride = 0;
    uint8_t *pixels = AVTexture2D_AllocAndCopyData(AVDrawableTexture2D_GetTexture(target), &stride);
    QVERIFY(pixels);
    // 100 pixels of 4 bytes with no padding, which is why the loop below can index pixels straight
    // through as 4 * i.
    QCOMPARE(stride, 400);
    for (int i = 0; i < 100 * 50; ++i) {
        if (pixels[4 * i] != 255 || pixels[4 * i + 1] != 0 || pixels[4 * i + 2] != 0 || pixels[4 * i + 3] != 255)
            QFAIL(qPrintable(QStringLiteral("pixel %1 is not opaque red").arg(i)));
    }
    // The copy belongs to the caller and is released with free, not delete.
    std::free(pixels);
    AVDrawableTexture2D_Destroy(target);
}

void TestAVTexture::allocAndCopyDataRefusesAnEmptyTexture()
{
    AVTexture2D *tex = AVTexture2D_Create(0, 0);
    // An arbitrary value that no real stride could have, to show that a refused copy leaves the
    // output argument untouched.
    int stride = -7;
    QVERIFY(!AVTexture2D_AllocAndCopyData(tex, &stride));
    QCOMPARE(stride, -7);
    AVTexture2D_Destroy(tex);
}

void TestAVTexture::renderTargetResizeKeepsItComplete()
{
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(16, 16);
    const GLuint framebuffer = AVDrawableTexture2D_GetFramebuffer(target);
    AVDrawableTexture2D_Resize(target, 24, 10);
    QCOMPARE(AVDrawableTexture2D_GetWidth(target), 24);
    QCOMPARE(AVDrawableTexture2D_GetHeight(target), 10);
    // The framebuffer keeps its name across a resize, so code that stored the name can go on using
    // it.
    QCOMPARE(AVDrawableTexture2D_GetFramebuffer(target), framebuffer);
    QCOMPARE(AVGl_Functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    clearBound(0.0f, 0.0f, 1.0f, 1.0f);
    const QImage image = KlzTest::readFramebuffer(24, 10);
    // The last pixel of the new size. Column 23 lies outside the old width of 16, so it can be
    // blue only if the storage really grew.
    KLZ_COMPARE_PIXEL(image, 23, 9, qRgba(0, 0, 255, 255), 0);
    AVDrawableTexture2D_Destroy(target);
}

void TestAVTexture::multisampleTargetResolvesIntoPlainTarget()
{
    AVDrawableTexture2D *samples = AVDrawableTexture2D_Multisample_Create(20, 12);
    QVERIFY(samples);
    QCOMPARE(AVDrawableTexture2D_GetWidth(samples), 20);
    // A multisample target has no texture to sample from; its picture becomes readable only by
    // resolving it into a plain target.
    QVERIFY(!AVDrawableTexture2D_GetTexture(samples));
    QCOMPARE(AVGl_Functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    AVDrawableTexture2D_Multisample_Resize(samples, 8, 6);
    QCOMPARE(AVDrawableTexture2D_GetHeight(samples), 6);
    clearBound(0.0f, 1.0f, 0.0f, 1.0f);

    // Created after the clear, because creating a target binds its framebuffer and the green would
    // otherwise land in this one.
    AVDrawableTexture2D *plain = AVDrawableTexture2D_Create(8, 6);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, samples->framebuffer);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain->framebuffer);
    // Blitting from a multisampled framebuffer to a plain one resolves the samples. OpenGL ES
    // demands identical source and destination rectangles for this, so both targets are 8 x 6.
    gl->glBlitFramebuffer(0, 0, 8, 6, 0, 0, 8, 6, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    QCOMPARE(gl->glGetError(), GLenum(GL_NO_ERROR));
    const QImage image = KlzTest::readFramebuffer(plain->framebuffer, 8, 6);
    KLZ_COMPARE_PIXEL(image, 4, 3, qRgba(0, 255, 0, 255), 0);
    AVDrawableTexture2D_Destroy(plain);
    AVDrawableTexture2D_Multisample_Destroy(samples);
}

void TestAVTexture::exportTargetStaysUsableAcrossRefreshes()
{
    AVDrawableTexture2D *target = AVDrawableTexture2D_SharableMemory_Create(12, 8);
    QVERIFY(target);
    for (int frame = 0; frame < 3; ++frame) {
        // A refresh returns 0 on success and must leave the target bound, complete and at its old
        // size, ready for the next frame.
        QCOMPARE(AVDrawableTexture2D_SharableMemory_Refresh(target), 0);
        QCOMPARE(AVDrawableTexture2D_GetWidth(target), 12);
        QCOMPARE(AVDrawableTexture2D_GetHeight(target), 8);
        QCOMPARE(AVGl_Functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
        // Blue goes 0, 0.5, 1 over the three frames, so a picture left from the frame before would
        // be noticed. The expected bytes are 0, 127 and 255; as 0.5 is really 127.5, the
        // comparison allows a difference of 1.
        clearBound(0.0f, 0.0f, frame / 2.0f, 1.0f);
        const QImage image = KlzTest::readFramebuffer(12, 8);
        KLZ_COMPARE_PIXEL(image, 11, 7, qRgba(0, 0, frame * 255 / 2, 255), 1);
    }
    // No movie writer reads GPU memory here: export targets carry no pixel buffer.
    QVERIFY(!AVTexture2D_GetSharableMemoryData(AVDrawableTexture2D_GetTexture(target)));
    AVDrawableTexture2D_Destroy(target);
}

KLZ_TEST_MAIN(TestAVTexture)
#include "tst_avtexture.moc"
