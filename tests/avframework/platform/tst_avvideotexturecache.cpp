// Pixel buffers and the texture cache on real GL: reference counting, padded rows, and the refusals.
#include "avframework/platform/avglfunctions.h"
#include "avframework/platform/avpixelbuffer.h"
#include "avframework/platform/avvideotexturecache.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

// Drives pixel buffers and the texture cache through their C-style calls and checks the results
// against a live GL context. That context is a member, so it is made with the test object, and
// initTestCase checks it before a test slot makes its first call. The tests create the buffers and
// caches they use and release them by hand, a texture before its cache and the buffer last. A
// failed check returns from the slot at once, so the releases below it are then not reached.
class TestAVVideoTextureCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pixelBufferRowsArePaddedAndZeroed();
    void retainAndReleaseCountReferences();
    void textureHoldsTheBuffersPixels();
    void withoutACacheNothingIsTouched();
    void planesAndSizesOutsideTheBufferAreRefused_data();
    void planesAndSizesOutsideTheBufferAreRefused();

private:
    KlzTest::GlTestContext m_gl;
};

// A failed check here makes QtTest skip the test functions, so none of them calls GL without a
// context.
void TestAVVideoTextureCache::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
}

void TestAVVideoTextureCache::pixelBufferRowsArePaddedAndZeroed()
{
    AVPixelBuffer *buffer = AVPixelBuffer_Create(5, 3);
    QVERIFY(buffer);
    QCOMPARE(AVPixelBuffer_GetWidth(buffer), 5);
    QCOMPARE(AVPixelBuffer_GetHeight(buffer), 3);
    // Five pixels of 4 bytes fill 20 bytes, yet a row takes 64: the other 44 are padding. Code
    // that walks the rows must step by this value and not by width x 4.
    QCOMPARE(AVPixelBuffer_GetBytesPerRow(buffer), 64);
    const uint8_t *pixels = AVPixelBuffer_GetBaseAddress(buffer);
    // Runs over all 192 bytes of the three rows, padding included, and not just over the 60 that
    // hold pixels.
    for (int i = 0; i < 64 * 3; ++i)
        QCOMPARE(int(pixels[i]), 0);
    AVPixelBuffer_Release(buffer);
    QVERIFY(!AVPixelBuffer_Create(0, 3));
    // 2^20 x 2^20 pixels of 4 bytes come to 2^42 bytes, far past what a 32-bit size can hold; the
    // answer must be null and not a small buffer from a wrapped product.
    QVERIFY(!AVPixelBuffer_Create(1 << 20, 1 << 20));
}

void TestAVVideoTextureCache::retainAndReleaseCountReferences()
{
    AVPixelBuffer *buffer = AVPixelBuffer_Create(2, 2);
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);
    // Retain hands back the pointer it was given, so it can be used inside an assignment or an
    // argument.
    QCOMPARE(AVPixelBuffer_Retain(buffer), buffer);
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 2);
    AVPixelBuffer_Release(buffer);
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);
    // Drops the last reference (the count went 1, 2, 1), so the buffer is not touched after this
    // line.
    AVPixelBuffer_Release(buffer);
    QVERIFY(!AVPixelBuffer_Retain(nullptr));
    AVPixelBuffer_Release(nullptr);
}

void TestAVVideoTextureCache::textureHoldsTheBuffersPixels()
{
    // Padded rows, one colour per row: the texture must take each row from its own start.
    AVPixelBuffer *buffer = AVPixelBuffer_Create(5, 3);
    uint8_t *pixels = AVPixelBuffer_GetBaseAddress(buffer);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The row start uses the padded length: row 2, pixel 4 lies at 2 x 64 + 4 x 4 = byte
            // 144.
            uint8_t *p = pixels + y * AVPixelBuffer_GetBytesPerRow(buffer) + 4 * x;
            // The first three bytes differ from row to row (row 2 holds 20, 102, 202), so an
            // upload that took the rows as 20 bytes apart would read padding and show wrong values
            // from row 1 on.
            p[0] = uint8_t(10 * y), p[1] = uint8_t(100 + y), p[2] = uint8_t(200 + y), p[3] = 255;
        }
    }
    AVVideoTextureCache *cache = AVVideoTextureCache_Create();
    QVERIFY(cache);
    GLenum target = 0;
    GLuint name = 0;
    AVVideoTexture *texture = AVVideoTextureCache_CreateTexture(cache, GL_TEXTURE_2D, GL_RGBA, 5, 3, GL_BGRA,
                                                                GL_UNSIGNED_BYTE, buffer, 0, &target, &name);
    QVERIFY(texture);
    QCOMPARE(target, GLenum(GL_TEXTURE_2D));
    QVERIFY(name != 0);
    QCOMPARE(AVVideoTexture_GetName(texture), name);
    // Still 1 after the upload: the texture takes no counted reference, so the caller's release
    // remains the one that ends the buffer.
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);

    // Read back through a framebuffer: storage keeps the buffer's byte order (the swizzle applies to sampling).
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    GLuint framebuffer = 0;
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    QCOMPARE(gl->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    // Row 2 must read back as red 20, green 102, blue 202: the buffer's first byte, blue in BGRA,
    // sits in the stored red channel.
    const QImage stored = KlzTest::readFramebuffer(5, 3);
    for (int y = 0; y < 3; ++y)
        KLZ_COMPARE_PIXEL(stored, 4, y, qRgba(10 * y, 100 + y, 200 + y, 255), 0);
    GLint swizzleRed = 0;
    gl->glBindTexture(GL_TEXTURE_2D, name);
    // Sampling red has to fetch the stored blue channel, which holds the buffer's red byte;
    // without this a shader would see red and blue exchanged.
    gl->glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, &swizzleRed);
    QCOMPARE(swizzleRed, GLint(GL_BLUE));
    // Bindings belong to the context that the tests share, so they go back to zero, and the
    // framebuffer is deleted before the texture attached to it is released.
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &framebuffer);

    AVCFObject_Release(texture);
    // The GL name must be gone as soon as the texture object is released, while the cache is still
    // alive.
    QVERIFY(!gl->glIsTexture(name));
    AVCFObject_Release(cache);
    AVPixelBuffer_Release(buffer);
}

void TestAVVideoTextureCache::withoutACacheNothingIsTouched()
{
    AVPixelBuffer *buffer = AVPixelBuffer_Create(2, 2);
    // A value the call would hardly produce, so the check below shows that a refused call leaves
    // the caller's variable as it was.
    GLuint name = 77;
    // Has to be announced before the call that prints it; QtTest also fails the test if the
    // message does not come.
    QTest::ignoreMessage(QtWarningMsg, "No video texture cache");
    QVERIFY(!AVVideoTextureCache_CreateTexture(nullptr, GL_TEXTURE_2D, GL_RGBA, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE,
                                               buffer, 0, nullptr, &name));
    QCOMPARE(name, GLuint(77));
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);
    AVPixelBuffer_Release(buffer);
}

void TestAVVideoTextureCache::planesAndSizesOutsideTheBufferAreRefused_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The buffer under test is 4 x 4 with plane 0 alone, so each row breaks one condition: plane
    // 1, a width one pixel too large, a width of zero.
    QTest::newRow("second plane of a one-plane buffer") << 1 << 4 << 4;
    QTest::newRow("wider than the buffer") << 0 << 5 << 4;
    QTest::newRow("empty") << 0 << 0 << 4;
}

void TestAVVideoTextureCache::planesAndSizesOutsideTheBufferAreRefused()
{
    QFETCH(int, plane);
    QFETCH(int, width);
    QFETCH(int, height);
    AVPixelBuffer *buffer = AVPixelBuffer_Create(4, 4);
    AVVideoTextureCache *cache = AVVideoTextureCache_Create();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error at creating texture")));
    QVERIFY(!AVVideoTextureCache_CreateTexture(cache, GL_TEXTURE_2D, GL_RGBA, width, height, GL_BGRA,
                                               GL_UNSIGNED_BYTE, buffer, plane, nullptr, nullptr));
    // Size, format and plane are good here, which leaves the null buffer as the one reason to
    // refuse.
    QVERIFY(!AVVideoTextureCache_CreateTexture(cache, GL_TEXTURE_2D, GL_RGBA, 4, 4, GL_BGRA, GL_UNSIGNED_BYTE,
                                               nullptr, 0, nullptr, nullptr));
    AVCFObject_Release(cache);
    AVPixelBuffer_Release(buffer);
}

KLZ_TEST_MAIN(TestAVVideoTextureCache)
#include "tst_avvideotexturecache.moc"
