/*
 * Draws a composition on one offscreen GL context, hands its frames back as images, and serves
 * segment pictures from files. initialize and attach may come in either order: whichever comes
 * second gives the composition its context. renderFrame draws, waits for readiness, draws again
 * and reads the output texture back. The composition pointer and the GL state have no lock and
 * stay on the owner's thread; the two picture maps are shared with loading threads under
 * m_picturesLock.
 */
#include "avframework/playback/avgloffscreenowner.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avtexture.h"
#include "avframework/core/avthread.h"
#include "avframework/platform/avglfunctions.h"
#include "avframework/platform/gifimagesource.h"
#include "avframework/platform/nativeimageloader.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QOpenGLContext>

#include <cstdlib>
#include <cstring>

AVGlOffscreenOwner::AVGlOffscreenOwner()
{
    AVEngineOwner::setCurrent(this);
}

AVGlOffscreenOwner::~AVGlOffscreenOwner()
{
    // Detaching needs the context still alive to free the composition's GL objects, so it comes
    // first; the GL state goes next and the surface after it.
    attach(nullptr);
    if (m_gl.glContext)
        AVGlUser_ReleaseGl(&m_gl, nullptr);
    AVGlUser_DestroySurface(&m_gl);
    AVEngineOwner::clearCurrent(this);
}

bool AVGlOffscreenOwner::initialize()
{
    if (m_gl.glContext)
        return true;
    if (AVGlUser_CreateSurface(&m_gl, nullptr, AVGlShare_FormatOnly, nullptr) != 0)
        return false;
    if (!AVGlUser_InitGl(&m_gl, this)) {
        AVGlUser_DestroySurface(&m_gl);
        return false;
    }
    if (m_composition)
        m_composition->setGlContext(m_gl.glContext);
    return true;
}

void AVGlOffscreenOwner::attach(AVComposition *composition)
{
    if (composition == m_composition)
        return;
    if (m_composition && m_gl.glContext) {
        // The composition's targets and textures belong to this context: free them while it is current.
        AVGlContext_MakeCurrent(this);
        m_composition->releaseGlResources();
        AVGlContext_DoneCurrent(this);
        m_composition->setGlContext(nullptr);
    }
    m_composition = composition;
    if (m_composition && m_gl.glContext)
        m_composition->setGlContext(m_gl.glContext);
}

void AVGlOffscreenOwner::setSegmentPicture(int segmentId, const QString &path)
{
    QMutexLocker locker(&m_picturesLock);
    m_pictures.insert(segmentId, path);
    // The old source is forgotten, so the next load opens the new path; a load already running
    // keeps the old one alive through its own shared_ptr.
    m_animations.remove(segmentId);
}

void AVGlOffscreenOwner::drawFrame(double time, bool exporting)
{
    if (m_composition)
        m_composition->drawFrame(exporting ? 1 : 0, 0, exporting ? 1 : 0, time);
}

QImage AVGlOffscreenOwner::renderFrame(double time, bool exporting, int readyTimeoutMs)
{
    if (!m_composition || !m_gl.glContext)
        return QImage();
    drawFrame(time, exporting);
    QElapsedTimer waited;
    waited.start();
    // On timeout the loop just ends, and the second pass draws whatever is ready by then.
    while (!m_composition->isReadyAt(time) && waited.elapsed() < readyTimeoutMs)
        AVThread_Sleep(0.002);
    drawFrame(time, exporting);
    return readOutput();
}

QImage AVGlOffscreenOwner::readOutput()
{
    if (!m_composition || !m_gl.glContext)
        return QImage();
    AVGlContext_MakeCurrent(this);
    QImage image;
    if (AVTexture2D *output = m_composition->outputTexture()) {
        QOpenGLExtraFunctions *gl = AVGl_Functions();
        GLuint framebuffer = 0;
        gl->glGenFramebuffers(1, &framebuffer);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // OpenGL ES has no direct read of a texture's pixels, so the output is attached to a
        // temporary framebuffer while it is copied out.
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, output->name, 0);
        if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            int stride = 0;
            if (uint8_t *pixels = AVTexture2D_AllocAndCopyData(output, &stride)) {
                image = QImage(output->width, output->height, QImage::Format_RGBA8888_Premultiplied);
                // Each row copies stride bytes, so the stride must be no more than the image's own
                // line of width x 4 bytes.
                for (int y = 0; y < output->height; ++y)
                    std::memcpy(image.scanLine(y), pixels + size_t(y) * size_t(stride), size_t(stride));
                std::free(pixels);
            }
        }
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl->glDeleteFramebuffers(1, &framebuffer);
    }
    AVGlContext_DoneCurrent(this);
    return image;
}

uint8_t *AVGlOffscreenOwner::loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight,
                                              int *width, int *height)
{
    QString path;
    std::shared_ptr<GifImageSource> animation;
    {
        // Lookup and creation share one lock, so two threads asking for the same new segment end
        // up with one source; decoding happens after it is released. Still pictures keep a source
        // too, so their file is not probed again on each load.
        QMutexLocker locker(&m_picturesLock);
        path = m_pictures.value(segmentId);
        if (path.isEmpty())
            return nullptr;
        animation = m_animations.value(segmentId);
        if (!animation) {
            animation = std::make_shared<GifImageSource>(path);
            m_animations.insert(segmentId, animation);
        }
    }
    if (!animation->animatable())
        return nativeLoadImageBitmap(path.toUtf8().constData(), boundWidth, boundHeight, width, height);

    QSize size;
    // Milliseconds become seconds, and time past the end wraps: with two frames of 0.1 s, 250 ms
    // falls at 0.05 s of the loop and shows the first frame.
    uint8_t *frame = animation->frameImageAtTime(float(milliseconds) / 1000.0f, &size);
    if (!frame)
        return nullptr;
    // A frame larger than the bound is scaled down, keeping the aspect.
    return nativeFitPixelsWithin(frame, size.width(), size.height(), boundWidth, boundHeight, width, height);
}
