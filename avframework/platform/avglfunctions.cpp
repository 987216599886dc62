/*
 * Gives engine code the current context's GL functions and sets up textures through them. The
 * helpers work on whatever texture is bound to the target, so callers bind first.
 */
#include "avframework/platform/avglfunctions.h"

#include "avframework/core/avassert.h"

#include <QOpenGLContext>

QOpenGLExtraFunctions *AVGl_Functions()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    AV_ASSERT(context != nullptr);
    return context->extraFunctions();
}

void AVGl_TexImageBgra(QOpenGLExtraFunctions *gl, GLenum target, int width, int height, int rowPixels,
                       const void *pixels)
{
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows of 128 pixels for a width of 100 set 128, so the 28 extra pixels are skipped; 0 means
    // tightly packed.
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels == width ? 0 : rowPixels);
    gl->glTexImage2D(target, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // This setting belongs to the context, not the texture, and would skew later uploads.
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl->glTexParameteri(target, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    gl->glTexParameteri(target, GL_TEXTURE_SWIZZLE_B, GL_RED);
}

void AVGl_ResetSwizzle(QOpenGLExtraFunctions *gl, GLenum target)
{
    gl->glTexParameteri(target, GL_TEXTURE_SWIZZLE_R, GL_RED);
    gl->glTexParameteri(target, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
}

void AVGl_SetTextureParameters(QOpenGLExtraFunctions *gl, GLenum target, bool mipmaps)
{
    // With `mipmaps` the texture needs its full chain of levels, or it is incomplete and samples
    // as black.
    gl->glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl->glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
