/*
 * Sets up and tears down the offscreen OpenGL ES contexts that the render and the export draw
 * with, and loads shader text from Qt resources. A user goes through four steps in order:
 * CreateSurface, InitGl on its own thread, ReleaseGl on that thread, DestroySurface. In between,
 * MakeCurrent and DoneCurrent bracket the GL work by picking the owner's active user. The texture
 * cache is kept per thread, outside AVGlUser, so it is found only from the thread that ran InitGl.
 */
#include "avframework/gl/avframework_qt_imp.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/core/avtext.h"
#include "avframework/platform/avengineowner.h"
#include "avframework/platform/avglfunctions.h"
#include "avframework/platform/avvideotexturecache.h"

#include <QDebug>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

#include <cstring>

namespace {

// One texture cache per GL thread: the render's video thread and an export thread each make their own, so the two
// never share one even if their lifetimes overlap.
thread_local AVVideoTextureCache *t_textureCache = nullptr;

// The owner's render when it already holds its AVGlContext, else its running export.
AVGlUser *activeUser(AVEngineOwner *owner)
{
    if (!owner)
        return nullptr;
    AVGlUser *render = owner->renderGlUser();
    // A render without its glContext is passed over, so before its InitGl and after its ReleaseGl
    // the exporter's user is chosen.
    if (render && render->glContext)
        return render;
    return owner->exporterGlUser();
}

} // namespace

int AVGlContext_GetShaderSourceByName(const char *name, char *destination, int size)
{
    AV_ASSERT(name != nullptr && destination != nullptr && size > 0);
    QFile file(QStringLiteral(":/shaders/shaders/%1").arg(QString::fromUtf8(name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().nospace() << "Cannot open shader " << name;
        return 0;
    }
    const QByteArray text = file.readAll();
    if (text.isEmpty()) {
        qDebug().nospace() << "Read shader failed " << name;
        return 0;
    }
    // The stored text must itself be shorter than the buffer, before any decoding: with a size of
    // 4096, 4096 stored bytes are refused and 4095 go on.
    if (text.size() >= size) {
        qDebug().nospace() << "Shader is too long " << name;
        return 0;
    }
    // The call without a destination yields the decoded length, so that the check below can refuse
    // a text that leaves no byte for the closing NUL: for a size of 4096 at most 4095 decoded
    // bytes pass.
    const int needed = AVText_Descramble(text.constData(), text.size(), nullptr, 0, nullptr);
    if (needed < 0) {
        qDebug().nospace() << "Read shader failed " << name;
        return 0;
    }
    if (needed >= size) {
        qDebug().nospace() << "Shader is too long " << name;
        return 0;
    }
    const int written = AVText_Descramble(text.constData(), text.size(), reinterpret_cast<uint8_t *>(destination),
                                          size - 1, nullptr);
    if (written < 0) {
        qDebug().nospace() << "Read shader failed " << name;
        return 0;
    }
    destination[written] = '\0';
    return written;
}

QSurfaceFormat AVPlatform_DefaultGlFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}

int AVGlUser_CreateSurface(AVGlUser *user, QOpenGLContext *windowContext, AVGlShare share, QThread *thread)
{
    AV_ASSERT(user != nullptr);
    AV_ASSERT(user->surface == nullptr && user->context == nullptr);
    QSurfaceFormat surfaceFormat = AVPlatform_DefaultGlFormat();
    QSurfaceFormat contextFormat = surfaceFormat;
    if (windowContext) {
        contextFormat = windowContext->format();
        // A context has a surface only while it is current, so one that is current nowhere lends
        // its own format instead.
        surfaceFormat = windowContext->surface() ? windowContext->surface()->format() : contextFormat;
    }

    auto *surface = new QOffscreenSurface;
    surface->setFormat(surfaceFormat);
    surface->create();
    if (!surface->isValid()) {
        qWarning() << "GL set-up: the offscreen surface could not be created";
        delete surface;
        return -1;
    }

    // Some drivers refuse to share with a context that is current while the new one is created; the window's
    // context is released for that moment and made current again, so that a scene-graph thread calling this keeps
    // its state.
    QSurface *windowSurface = nullptr;
    if (windowContext && QOpenGLContext::currentContext() == windowContext) {
        // Read before doneCurrent, after which the context no longer reports a surface to return
        // to.
        windowSurface = windowContext->surface();
        windowContext->doneCurrent();
    }
    auto *context = new QOpenGLContext;
    context->setFormat(contextFormat);
    if (windowContext && share == AVGlShare_WithWindow)
        context->setShareContext(windowContext);
    const bool created = context->create();
    // Done before the failure check, so that the caller gets its context back on both paths.
    if (windowSurface)
        windowContext->makeCurrent(windowSurface);
    if (!created) {
        qWarning() << "GL set-up: the OpenGL ES context could not be created";
        delete context;
        delete surface;
        return -1;
    }
    // A context can be made current only on the thread it belongs to, so it must be moved before
    // that thread calls AVGlUser_InitGl.
    if (thread && thread != context->thread())
        context->moveToThread(thread);
    // The user is filled in only once nothing more can fail, so an error leaves both pointers
    // null.
    user->surface = surface;
    user->context = context;
    return 0;
}

AVGlContext *AVGlUser_InitGl(AVGlUser *user, AVEngineOwner *owner)
{
    AV_ASSERT(user != nullptr);
    if (!user->context || !user->surface || !user->context->makeCurrent(user->surface)) {
        qWarning() << "GL set-up: the context cannot be made current";
        return nullptr;
    }
    if (!t_textureCache)
        t_textureCache = AVVideoTextureCache_Create();
    user->glContext = AVGlContext_Create(owner);
    if (!user->glContext)
        qWarning() << "GL set-up: the engine's GL programs could not be built";
    // Reached on failure too, so the thread is left without a current context either way.
    user->context->doneCurrent();
    return user->glContext;
}

void AVGlUser_ReleaseGl(AVGlUser *user, AVGlDrawing *drawing)
{
    AV_ASSERT(user != nullptr);
    if (!user->context || !user->surface || !user->context->makeCurrent(user->surface)) {
        qWarning() << "GL release: the context cannot be made current; GL objects are left to the context";
        if (drawing)
            drawing->setGlContext(nullptr);
        return;
    }
    // Order matters: the drawing frees its GPU objects while glContext and the current context
    // still exist, and forgets glContext before it is destroyed.
    if (drawing) {
        drawing->releaseGlResources();
        drawing->setGlContext(nullptr);
    }
    if (user->glContext) {
        AVGlContext_Uninit(user->glContext);
        user->glContext = nullptr;
    }
    AVCFObject_Release(t_textureCache);
    t_textureCache = nullptr;
    user->context->doneCurrent();
}

void AVGlUser_DestroySurface(AVGlUser *user)
{
    AV_ASSERT(user != nullptr);
    // The context goes before the surface, since it might still be current on it.
    if (user->context) {
        if (QOpenGLContext::currentContext() == user->context)
            user->context->doneCurrent();
        // Deleted where we are: the context's thread has finished with it (or never ran), so no event can reach it.
        delete user->context;
        user->context = nullptr;
    }
    if (user->surface) {
        // A surface belongs to the GUI thread.
        if (user->surface->thread() == QThread::currentThread())
            delete user->surface;
        else
            user->surface->deleteLater();
        user->surface = nullptr;
    }
    // Clears the pointer without destroying the AVGlContext; AVGlUser_ReleaseGl does that, so it
    // has to run before.
    user->glContext = nullptr;
}

void AVGlContext_MakeCurrent(AVEngineOwner *owner)
{
    // The user is chosen again in each call, so a render must not gain or lose its glContext
    // between MakeCurrent and the matching DoneCurrent, or the two would act on different
    // contexts.
    AVGlUser *user = activeUser(owner);
    if (user && user->context && user->surface)
        user->context->makeCurrent(user->surface);
}

void AVGlContext_DoneCurrent(AVEngineOwner *owner)
{
    AVGlUser *user = activeUser(owner);
    if (user && user->context)
        user->context->doneCurrent();
}

void AVGlContext_Flush(bool wait)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (wait)
        gl->glFinish();
    else
        gl->glFlush();
}

AVVideoTextureCache *AVPlatform_GetVideoTextureCache()
{
    return t_textureCache;
}
