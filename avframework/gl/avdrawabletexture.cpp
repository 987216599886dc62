/*
 * Builds and tears down framebuffers that own a single colour attachment, either a texture or a
 * multisample render buffer. Creation makes the attachment first, then a zeroed record, then the
 * framebuffer; resizing changes the attachment and attaches it again. Which of the two pointers is
 * set tells the kinds apart, so a target must be resized and destroyed by the functions of the
 * kind that created it.
 */
#include "avframework/gl/avdrawabletexture.h"

#include "avframework/core/avassert.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>

#include <cstdlib>

namespace {

// Makes the framebuffer the first time and reuses it afterwards, so its name stays the same across
// resizes. It is still bound on return, which isComplete relies on.
void attachTexture(AVDrawableTexture2D *dtex)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (dtex->framebuffer == 0)
        gl->glGenFramebuffers(1, &dtex->framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, dtex->framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, AVTexture2D_GetTarget(dtex->texture),
                               AVTexture2D_GetName(dtex->texture), 0);
}

void attachRenderBuffer(AVDrawableTexture2D *dtex)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (dtex->framebuffer == 0)
        gl->glGenFramebuffers(1, &dtex->framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, dtex->framebuffer);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  AVRenderBuffer_Multisample_GetName(dtex->renderBuffer));
}

AVDrawableTexture2D *createWithTexture(AVTexture2D *texture)
{
    if (!texture)
        return nullptr;
    // Zeroed memory matters: framebuffer 0 makes attachTexture generate one, and a null
    // renderBuffer marks this as a texture target.
    auto *dtex = static_cast<AVDrawableTexture2D *>(std::calloc(1, sizeof(AVDrawableTexture2D)));
    if (!dtex) {
        // The texture was handed over by the caller, so it is destroyed here when there is no
        // record to own it.
        AVTexture2D_Destroy(texture);
        return nullptr;
    }
    dtex->texture = texture;
    attachTexture(dtex);
    return dtex;
}

// Checks whatever framebuffer is bound now, so it must directly follow an attach; otherwise it
// would report on another target.
bool isComplete(const char *what)
{
    const GLenum status = AVGl_Functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
        return true;
    qWarning().nospace() << what << ": framebuffer incomplete (status 0x" << Qt::hex << status << ")";
    return false;
}

} // namespace

AVDrawableTexture2D *AVDrawableTexture2D_Create(int width, int height)
{
    return createWithTexture(AVTexture2D_Create(width, height));
}

AVDrawableTexture2D *AVDrawableTexture2D_SharableMemory_Create(int width, int height)
{
    AVDrawableTexture2D *dtex = createWithTexture(AVTexture2D_SharableMemory_Create(width, height));
    if (dtex && !isComplete("Export render target")) {
        AVDrawableTexture2D_Destroy(dtex);
        return nullptr;
    }
    return dtex;
}

int AVDrawableTexture2D_SharableMemory_Refresh(AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    AV_ASSERT(dtex->texture != NULL);
    // A fresh texture a frame would only matter to a movie writer that took the GPU memory of each frame. Ours get
    // every frame read back into their own buffers before the next one is drawn, so the target keeps its texture:
    // a new one cost an allocation and a clear of the whole picture (8 MB at 1080p) for every exported frame.
    attachTexture(dtex);
    return isComplete("Export render target") ? 0 : -1;
}

void AVDrawableTexture2D_Resize(AVDrawableTexture2D *dtex, int width, int height)
{
    AV_ASSERT(dtex != NULL);
    AV_ASSERT(dtex->texture != NULL);
    AVTexture2D_Resize(dtex->texture, width, height);
    // Attaching after the resize takes the texture's name and target as they are now.
    attachTexture(dtex);
}

int AVDrawableTexture2D_GetWidth(const AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    // Only one of the two pointers is set, so a null texture means the size is the render
    // buffer's.
    return dtex->texture ? dtex->texture->width : dtex->renderBuffer->width;
}

int AVDrawableTexture2D_GetHeight(const AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    return dtex->texture ? dtex->texture->height : dtex->renderBuffer->height;
}

GLuint AVDrawableTexture2D_GetFramebuffer(const AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    return dtex->framebuffer;
}

AVTexture2D *AVDrawableTexture2D_GetTexture(const AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    return dtex->texture;
}

void AVDrawableTexture2D_Destroy(AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    if (dtex->texture)
        AVTexture2D_Destroy(dtex->texture);
    // A framebuffer of 0 was never generated. Deleting one that is bound puts the binding back to
    // 0, so later drawing needs a target bound first.
    if (dtex->framebuffer != 0)
        AVGl_Functions()->glDeleteFramebuffers(1, &dtex->framebuffer);
    std::free(dtex);
}

AVDrawableTexture2D *AVDrawableTexture2D_Multisample_Create(int width, int height)
{
    AVRenderBuffer *buffer = AVRenderBuffer_Multisample_Create(width, height);
    if (!buffer)
        return nullptr;
    auto *dtex = static_cast<AVDrawableTexture2D *>(std::calloc(1, sizeof(AVDrawableTexture2D)));
    if (!dtex) {
        AVRenderBuffer_Multisample_Destroy(buffer);
        return nullptr;
    }
    dtex->renderBuffer = buffer;
    attachRenderBuffer(dtex);
    return dtex;
}

void AVDrawableTexture2D_Multisample_Resize(AVDrawableTexture2D *dtex, int width, int height)
{
    AV_ASSERT(dtex != NULL);
    AV_ASSERT(dtex->renderBuffer != NULL);
    AVRenderBuffer_Multisample_Resize(dtex->renderBuffer, width, height);
    attachRenderBuffer(dtex);
}

// Frees the render buffer but no texture, so it fits only targets from
// AVDrawableTexture2D_Multisample_Create.
void AVDrawableTexture2D_Multisample_Destroy(AVDrawableTexture2D *dtex)
{
    AV_ASSERT(dtex != NULL);
    if (dtex->renderBuffer)
        AVRenderBuffer_Multisample_Destroy(dtex->renderBuffer);
    if (dtex->framebuffer != 0)
        AVGl_Functions()->glDeleteFramebuffers(1, &dtex->framebuffer);
    std::free(dtex);
}
