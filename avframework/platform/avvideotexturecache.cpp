/*
 * Uploads pixel buffers into GL textures and wraps each GL name in a reference-counted object
 * whose finalizer deletes it. The cache keeps no list of textures: it records the context current
 * at its creation, and uploads are refused while another one is current. After an upload, buffer
 * and texture have separate lifetimes.
 */
#include "avframework/platform/avvideotexturecache.h"

#include "avframework/core/avassert.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>
#include <QOpenGLContext>

#include <new>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

void finalizeCache(AVCFObject *object)
{
    delete static_cast<AVVideoTextureCache *>(object);
}

void finalizeTexture(AVCFObject *object)
{
    auto *texture = static_cast<AVVideoTexture *>(object);
    if (texture->name != 0) {
        // Deleting a GL name needs a current context; without one the name is given up and logged,
        // and the object is still freed.
        if (QOpenGLContext::currentContext())
            AVGl_Functions()->glDeleteTextures(1, &texture->name);
        else
            qWarning() << "Video texture released without a current GL context; GL name leaked" << texture->name;
    }
    delete texture;
}

} // namespace

AVVideoTextureCache *AVVideoTextureCache_Create()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    auto *cache = new (std::nothrow) AVVideoTextureCache;
    if (!cache)
        return nullptr;
    cache->finalize = finalizeCache;
    cache->context = context;
    return cache;
}

AVVideoTexture *AVVideoTextureCache_CreateTexture(AVVideoTextureCache *cache, GLenum target, GLint internalFormat,
                                                  int width, int height, GLenum format, GLenum type,
                                                  const AVPixelBuffer *buffer, int plane, GLenum *targetOut,
                                                  GLuint *nameOut)
{
    if (!cache) {
        qWarning() << "No video texture cache";
        return nullptr;
    }
    if (!buffer)
        return nullptr;
    if (plane != 0 || width < 1 || height < 1 || width > AVPixelBuffer_GetWidth(buffer)
        || height > AVPixelBuffer_GetHeight(buffer)) {
        qWarning() << "Error at creating texture from pixel buffer: plane" << plane << "size" << width << "x"
                   << height << "outside the buffer";
        return nullptr;
    }
    if (QOpenGLContext::currentContext() != cache->context) {
        qWarning() << "Error at creating texture from pixel buffer: the cache's GL context is not current";
        return nullptr;
    }

    QOpenGLExtraFunctions *gl = AVGl_Functions();
    // Drains errors left by earlier GL calls, which the check after the upload would otherwise
    // blame on this texture.
    while (gl->glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    gl->glGenTextures(1, &name);
    gl->glBindTexture(target, name);
    AVGl_SetTextureParameters(gl, target, false);
    // GL counts the row length in pixels: a 100-pixel row padded to 448 bytes gives 112. The
    // 64-byte alignment makes the division exact.
    const int rowPixels = AVPixelBuffer_GetBytesPerRow(buffer) / 4;
    if (format == GL_BGRA && type == GL_UNSIGNED_BYTE) {
        AVGl_TexImageBgra(gl, target, width, height, rowPixels, AVPixelBuffer_GetBaseAddress(buffer));
    } else {
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
        gl->glTexImage2D(target, 0, internalFormat, width, height, 0, format, type,
                         AVPixelBuffer_GetBaseAddress(buffer));
        // The row length is context state, so it goes back to 0, or later uploads would read their
        // rows with this stride.
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    gl->glBindTexture(target, 0);
    const GLenum error = gl->glGetError();
    if (error != GL_NO_ERROR) {
        qWarning() << "Error at creating texture from pixel buffer" << error;
        gl->glDeleteTextures(1, &name);
        return nullptr;
    }

    auto *texture = new (std::nothrow) AVVideoTexture;
    if (!texture) {
        // No texture object owns the name yet, so it is deleted by hand.
        gl->glDeleteTextures(1, &name);
        return nullptr;
    }
    texture->finalize = finalizeTexture;
    texture->target = target;
    texture->name = name;
    // The outputs are written only on success; each failure above leaves them untouched.
    if (targetOut)
        *targetOut = target;
    if (nameOut)
        *nameOut = name;
    return texture;
}

GLuint AVVideoTexture_GetName(const AVVideoTexture *texture)
{
    AV_ASSERT(texture != nullptr);
    return texture->name;
}
