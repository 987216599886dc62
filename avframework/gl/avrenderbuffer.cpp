/*
 * Keeps a zeroed record and its GL render buffer in step: creating and resizing both store the
 * size first, then allocate storage from the record. The GL name is made once and survives a
 * resize, so a copy of it stays right until the record is destroyed.
 */
#include "avframework/gl/avrenderbuffer.h"

#include "avframework/core/avassert.h"
#include "avframework/platform/avglfunctions.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr GLint kSamples = 4;

void allocateStorage(AVRenderBuffer *tex)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (tex->name == 0)
        gl->glGenRenderbuffers(1, &tex->name);
    GLint maxSamples = kSamples;
    // Asking for more samples than the context allows is a GL error, so the request is capped: a
    // limit of 8 gives 4, a limit of 2 gives 2.
    gl->glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, tex->name);
    gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(kSamples, maxSamples), GL_RGBA8, tex->width,
                                         tex->height);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

} // namespace

AVRenderBuffer *AVRenderBuffer_Multisample_Create(int width, int height)
{
    // Zeroed memory means name 0, which tells allocateStorage to generate one.
    auto *tex = static_cast<AVRenderBuffer *>(std::calloc(1, sizeof(AVRenderBuffer)));
    if (!tex)
        return nullptr;
    tex->width = width;
    tex->height = height;
    allocateStorage(tex);
    return tex;
}

void AVRenderBuffer_Multisample_Resize(AVRenderBuffer *tex, int width, int height)
{
    AV_ASSERT(tex != NULL);
    if (tex->width == width && tex->height == height)
        return;
    tex->width = width;
    tex->height = height;
    allocateStorage(tex);
}

GLuint AVRenderBuffer_Multisample_GetName(const AVRenderBuffer *tex)
{
    AV_ASSERT(tex != NULL);
    return tex->name;
}

void AVRenderBuffer_Multisample_Destroy(AVRenderBuffer *tex)
{
    AV_ASSERT(tex != NULL);
    if (tex->name != 0)
        AVGl_Functions()->glDeleteRenderbuffers(1, &tex->name);
    std::free(tex);
}
