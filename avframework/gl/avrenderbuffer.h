#pragma once

#include <qopengl.h>

#include <cstdint>

// A multisample colour render buffer (4 samples, RGBA8), the colour storage of a multisample render target. Plain
// record owned by its creator. GL thread only (the thread whose context is current), no locks; a null handle is a
// programming error (assertion "tex != NULL").
struct AVRenderBuffer {
    int32_t width;
    int32_t height;
    GLuint name;
};

// Null when the record cannot be allocated.
AVRenderBuffer *AVRenderBuffer_Multisample_Create(int width, int height);
// Nothing when the size is unchanged; otherwise reallocates the storage (making the GL name when it is 0).
void AVRenderBuffer_Multisample_Resize(AVRenderBuffer *tex, int width, int height);
GLuint AVRenderBuffer_Multisample_GetName(const AVRenderBuffer *tex);
// Deletes the GL render buffer and frees the record.
void AVRenderBuffer_Multisample_Destroy(AVRenderBuffer *tex);
