#pragma once

#include "avframework/platform/avcfobject.h"
#include "avframework/platform/avpixelbuffer.h"

#include <qopengl.h>

// The texture cache of the engine's GL context: turns a pixel buffer (avpixelbuffer.h) into a GL texture. Here the
// texture is a plain upload of the buffer's pixels; the engine only relies on getting a texture name that it does
// not delete itself, which belongs to the returned texture object until that object is released.
//
// Threads: the cache is created on, and used and released only on, the thread whose GL context is current (the
// render's video thread or the export thread); it has no lock. Texture objects must be released on that thread too,
// because releasing one deletes its GL texture.
class QOpenGLContext;

// Both are reference-counted platform objects: release them with AVCFObject_Release.
struct AVVideoTextureCache : AVCFObject {
    QOpenGLContext *context = nullptr; // the context the cache's textures belong to
};

struct AVVideoTexture : AVCFObject {
    GLenum target = 0;
    GLuint name = 0; // deleted when the object is finalised
};

// A cache bound to the calling thread's current GL context; null when no context is current. The caller releases
// it with AVCFObject_Release.
AVVideoTextureCache *AVVideoTextureCache_Create();

// Makes a texture of `target` from plane `plane` of `buffer`: `internalFormat`, `format` and `type` describe the
// storage and the data as for glTexImage2D; GL_BGRA with GL_UNSIGNED_BYTE (the buffer's own layout) is stored as RGBA
// that samples as true RGBA. `width` x `height` (at most the buffer's size) is uploaded from the buffer's top-left
// corner. Writes the texture's GL target and name to the outputs given and returns the texture object, which the
// caller releases with AVCFObject_Release. Null, with a log line, without a cache, for a plane the buffer does not
// have, a size outside the buffer, or a GL error; null without a buffer. The buffer is not retained: the pixels are
// copied.
AVVideoTexture *AVVideoTextureCache_CreateTexture(AVVideoTextureCache *cache, GLenum target, GLint internalFormat,
                                                  int width, int height, GLenum format, GLenum type,
                                                  const AVPixelBuffer *buffer, int plane, GLenum *targetOut,
                                                  GLuint *nameOut);

// The GL name of a texture object.
GLuint AVVideoTexture_GetName(const AVVideoTexture *texture);
