#pragma once

#include <qopengl.h>

// An offscreen framebuffer with one colour texture of its own, kept by the GL context for the passes that draw into
// textures (the chroma-key pre-pass, the distance field, the shadow's mask, silhouette and blur). Plain record,
// zero-filled when unused; GL thread only, no locks; owned by the AVGlContext that holds it.
struct AVGlWorkTarget {
    GLuint framebuffer;
    GLuint texture;
    int width;
    int height;
};

// How a work target's texture is stored.
struct AVGlWorkTargetFormat {
    GLint internalFormat; // GL_RGBA8 or GL_RGBA16F
    GLenum format;
    GLenum type;
    GLint filter; // GL_LINEAR or GL_NEAREST
};

constexpr AVGlWorkTargetFormat AVGlWorkTarget_Rgba8{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR};

// Makes the framebuffer and texture when missing, re-allocates the texture when the size changes (a target keeps one
// format for its life), binds the framebuffer and lifts the scissor. True when it is complete. Leaves texture unit 0 with no texture bound.
bool AVGlWorkTarget_Prepare(AVGlWorkTarget *target, int width, int height, const AVGlWorkTargetFormat &format);

// Deletes the texture and framebuffer that exist and zeroes the record.
void AVGlWorkTarget_Release(AVGlWorkTarget *target);
