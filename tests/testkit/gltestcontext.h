#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

class QOffscreenSurface;
class QOpenGLContext;

namespace KlzTest {

// An offscreen OpenGL ES 3.0 context (the format the engine asks for), current on the creating thread from
// construction to destruction. Tests that draw need QTEST_MAIN and the xcb platform (ctest runs them under Xvfb on
// Mesa's llvmpipe). Check isValid() first: QVERIFY2(gl.isValid(), qPrintable(gl.error())).
class GlTestContext
{
public:
    GlTestContext();
    ~GlTestContext();
    GlTestContext(const GlTestContext &) = delete;
    GlTestContext &operator=(const GlTestContext &) = delete;

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QOpenGLContext *context() const { return m_context; }
    QOffscreenSurface *surface() const { return m_surface; }
    // Makes the context current again (after code under test released it).
    bool makeCurrent();

private:
    QOffscreenSurface *m_surface = nullptr;
    QOpenGLContext *m_context = nullptr;
    bool m_valid = false;
    QString m_error;
};

// Reads width x height pixels of the framebuffer bound now as premultiplied RGBA; row 0 of the framebuffer (the top
// of an engine render target's picture) is the image's first row. Needs a current context.
QImage readFramebuffer(int width, int height);

// Reads the framebuffer `framebuffer` (binding it, then restoring the previous binding).
QImage readFramebuffer(unsigned framebuffer, int width, int height);

// Largest difference of any of the four channels.
int maxChannelDifference(QRgb a, QRgb b);
// Largest channel difference over two images of one size; -1 when the sizes differ.
int maxImageDifference(const QImage &a, const QImage &b);
// "rgba(r, g, b, a)" for failure messages.
QString describeColor(QRgb color);

} // namespace KlzTest

// Fails the test unless the pixel (x, y) of `image` is within `tolerance` of `expected` on every channel, naming the
// place and both colours.
#define KLZ_COMPARE_PIXEL(image, x, y, expected, tolerance)                                                       \
    do {                                                                                                          \
        const QRgb klzActual_ = (image).pixel((x), (y));                                                          \
        const QRgb klzExpected_ = (expected);                                                                     \
        QVERIFY2(KlzTest::maxChannelDifference(klzActual_, klzExpected_) <= (tolerance),                          \
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4 within %5")                         \
                                .arg(x).arg(y).arg(KlzTest::describeColor(klzActual_))                            \
                                .arg(KlzTest::describeColor(klzExpected_)).arg(tolerance)));                      \
    } while (0)
