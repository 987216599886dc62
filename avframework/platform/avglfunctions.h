#pragma once

#include <QOpenGLExtraFunctions>

// GL entry points of the engine. Every GL call of the engine goes through the function table of the context that is
// current on the calling thread (OpenGL ES 3.0 with its extensions resolved by Qt), so that two threads with two
// contexts can never pick up each other's table.

// The current context's function table. Calling it on a thread without a current GL context is a programming error
// (assertion): engine GL work happens only between making a context current and releasing it.
QOpenGLExtraFunctions *AVGl_Functions();

// Uploads `pixels` (4 bytes a pixel, blue, green, red, alpha in memory; rows of `rowPixels` pixels, 0 = `width`) as the
// level-0 image of the texture bound to `target`. OpenGL ES accepts BGRA data only into BGRA storage by an
// extension, so the bytes are stored as they are in RGBA storage and the texture's swizzle exchanges red and blue
// when sampling: shaders read true RGBA. Textures later reused as plain RGBA must reset the swizzle
// (AVGl_ResetSwizzle).
void AVGl_TexImageBgra(QOpenGLExtraFunctions *gl, GLenum target, int width, int height, int rowPixels,
                       const void *pixels);

// Identity swizzle on the texture bound to `target`.
void AVGl_ResetSwizzle(QOpenGLExtraFunctions *gl, GLenum target);

// The engine's texture parameters: linear filtering (trilinear when `mipmaps`), clamped to the edge on both axes.
void AVGl_SetTextureParameters(QOpenGLExtraFunctions *gl, GLenum target, bool mipmaps);
