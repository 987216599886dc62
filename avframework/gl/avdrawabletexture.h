#pragma once

#include "avframework/gl/avrenderbuffer.h"
#include "avframework/gl/avtexture.h"

// A render target: a framebuffer whose colour attachment is an owned texture (plain and export targets) or an owned
// multisample render buffer (the multisample target that the composition draws into and then resolves). No render
// target has a depth attachment. Plain record owned by its creator.
//
// Threads: GL thread only (the thread whose context is current), no locks. A null handle is a programming error
// (assertion "dtex != NULL"). Creation and resizing leave the target's framebuffer bound.
struct AVDrawableTexture2D {
    AVTexture2D *texture;         // colour attachment of plain and export targets, else null
    AVRenderBuffer *renderBuffer; // colour attachment of multisample targets, else null
    GLuint framebuffer;
};

// A plain target of width x height; null when the texture or the record cannot be made. Completeness is checked
// when the target is made current (AVGlContext_SetRenderTarget).
AVDrawableTexture2D *AVDrawableTexture2D_Create(int width, int height);

// An export target (colour texture from AVTexture2D_SharableMemory_Create). Null, with a log line, when the
// framebuffer is not complete.
AVDrawableTexture2D *AVDrawableTexture2D_SharableMemory_Create(int width, int height);

// Readies an export target for the next exported frame: binds its framebuffer with the colour texture attached.
// The texture is kept, since every frame is read back before the next one is drawn. 0 on success; -1, with a log
// line, when the framebuffer is not complete.
int AVDrawableTexture2D_SharableMemory_Refresh(AVDrawableTexture2D *dtex);

// Resizes the colour texture and reattaches it (making the framebuffer when it is 0).
void AVDrawableTexture2D_Resize(AVDrawableTexture2D *dtex, int width, int height);

int AVDrawableTexture2D_GetWidth(const AVDrawableTexture2D *dtex);
int AVDrawableTexture2D_GetHeight(const AVDrawableTexture2D *dtex);
GLuint AVDrawableTexture2D_GetFramebuffer(const AVDrawableTexture2D *dtex);
// The colour texture (owned by the target); null for a multisample target.
AVTexture2D *AVDrawableTexture2D_GetTexture(const AVDrawableTexture2D *dtex);

// Destroys the colour texture, deletes the framebuffer and frees the record.
void AVDrawableTexture2D_Destroy(AVDrawableTexture2D *dtex);

// A multisample target of width x height; null when a record cannot be allocated.
AVDrawableTexture2D *AVDrawableTexture2D_Multisample_Create(int width, int height);
void AVDrawableTexture2D_Multisample_Resize(AVDrawableTexture2D *dtex, int width, int height);
void AVDrawableTexture2D_Multisample_Destroy(AVDrawableTexture2D *dtex);
