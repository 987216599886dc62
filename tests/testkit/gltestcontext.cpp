/*
 * Sets up an offscreen OpenGL ES context for tests, then reads back and compares what was drawn.
 * The constructor stops at the first step that fails and keeps its message, leaving m_valid false,
 * after which makeCurrent refuses. The readFramebuffer functions use whichever context is current
 * rather than a GlTestContext passed to them, while the comparison helpers work on plain pixels
 * and need no context.
 */
#include "tests/testkit/gltestcontext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <algorithm>
#include <cstdlib>

namespace KlzTest {

GlTestContext::GlTestContext()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);

    m_surface = new QOffscreenSurface;
    m_surface->setFormat(format);
    m_surface->create();
    m_context = new QOpenGLContext;
    m_context->setFormat(format);
    if (!m_surface->isValid()) {
        m_error = QStringLiteral("no offscreen surface (is a display there?)");
    } else if (!m_context->create()) {
        m_error = QStringLiteral("no OpenGL ES 3.0 context");
    } else if (!m_context->isOpenGLES() || m_context->format().majorVersion() < 3) {
        m_error = QStringLiteral("the context is not OpenGL ES 3");
    } else if (!m_context->makeCurrent(m_surface)) {
        m_error = QStringLiteral("the context cannot be made current");
    } else {
        m_valid = true;
    }
}

GlTestContext::~GlTestContext()
{
    // Releases only its own context, since a test may have made another one current.
    if (QOpenGLContext::currentContext() == m_context)
        m_context->doneCurrent();
    // The context goes before the surface it was made current on.
    delete m_context;
    delete m_surface;
}

bool GlTestContext::makeCurrent()
{
    return m_valid && m_context->makeCurrent(m_surface);
}

QImage readFramebuffer(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    QOpenGLExtraFunctions *gl = QOpenGLContext::currentContext()->extraFunctions();
    // Rows of 4-byte pixels are multiples of 4 at every width, so with this alignment GL's rows
    // match the image's 32-bit aligned scan lines without padding.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image;
}

QImage readFramebuffer(unsigned framebuffer, int width, int height)
{
    QOpenGLExtraFunctions *gl = QOpenGLContext::currentContext()->extraFunctions();
    GLint previous = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    QImage image = readFramebuffer(width, height);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

int maxChannelDifference(QRgb a, QRgb b)
{
    // The channels are compared apart, not summed: (10, 20, 30, 255) against (12, 20, 25, 255)
    // gives 5.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

int maxImageDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, maxChannelDifference(a.pixel(x, y), b.pixel(x, y)));
    }
    return worst;
}

QString describeColor(QRgb color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color)).arg(qAlpha(color));
}

} // namespace KlzTest
