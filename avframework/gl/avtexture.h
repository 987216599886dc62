#pragma once

#include <qopengl.h>

#include <cstdint>

struct AVPixelBuffer;
struct AVVideoTexture;

// One OpenGL ES texture of the engine: made by the engine, or borrowed from a pixel buffer through the texture cache.
// A plain record driven by the AVTexture2D_ functions; whoever creates one owns it and destroys it.
//
// Threads: every function runs on the thread whose GL context is current (the render's video thread or the export
// thread) and issues its GL calls there; no locks. A null handle given to any function but the creators is a
// programming error (assertion "tex != NULL"). The texture functions leave no texture bound.
struct AVTexture2D {
    int32_t width;                // picture size (for plane and packed textures the picture's, not the GL texture's)
    int32_t height;
    GLenum target;                // GL_TEXTURE_2D, or the texture cache's target
    GLuint name;                  // 0 until a GL texture exists
    int32_t format;               // 0 for RGBA pictures, else the frame format code of the video plane it carries
    AVPixelBuffer *pixelBuffer;   // kept pixel buffer, or null
    AVVideoTexture *cacheTexture; // texture-cache object owning the GL name, or null (then the name is ours)
    int32_t extra;                // the video frame's colour code, read by the layer renderer; 0 unless given
    // The storage the GL texture has now (texels, format, type): a frame of the same shape replaces the texels in
    // place instead of reallocating, which a software rasterizer pays for on every video frame.
    int32_t storedWidth;
    int32_t storedHeight;
    GLenum storedFormat;
    GLenum storedType;
    // Where the picture's texels with alpha above 0 lie, when its owner knows it (AVTexture2D_SetVisibleBox): left,
    // top, right, bottom in texels, right and bottom exclusive. The layer renderer draws transparent margins as
    // nothing. Every upload forgets it.
    bool visibleKnown;
    int32_t visible[4];
};

// Frame format codes that textures carry in `format`.
enum AVTextureFormat {
    AVTextureFormat_RGBA = 0,
    AVTextureFormat_YUV420P = 1,
    AVTextureFormat_UYVY422 = 2,
    AVTextureFormat_NV12 = 3,
    AVTextureFormat_P010 = 7,
    AVTextureFormat_YUV420P10 = 8,
    AVTextureFormat_PlatformBGRA = 12,
};

// Creators: a texture with GL storage of the size and no data; null when the record cannot be allocated.
AVTexture2D *AVTexture2D_Create(int width, int height);                      // RGBA, width x height
AVTexture2D *AVTexture2D_CreateLuminance(int width, int height, int tag);    // 8-bit luminance, width x height
AVTexture2D *AVTexture2D_CreateYUV422(int width, int height);                // RGBA, width/2 x height, format 2
// Chroma of 8-bit 4:2:0 video: one RGBA texel (Cb, Cr, 0, 255) a sample pair, width/2 x height/2. RGBA rather than
// a two-channel format, since a software rasterizer filters 8-bit RGBA texels on a fast integer path.
AVTexture2D *AVTexture2D_CreateUV(int width, int height);
AVTexture2D *AVTexture2D_CreateLuminance_16bit(int width, int height, int tag); // one 16-bit sample a 5-6-5 texel
AVTexture2D *AVTexture2D_CreateUV_16bit(int width, int height);              // a 16-bit pair an RGBA texel, format 7

// A texture over plane 0 of a BGRA pixel buffer (through the current thread's texture cache), keeping the buffer
// retained until destroyed. Null for a null buffer, a side below 1, no texture cache, or a failed upload.
AVTexture2D *AVTexture2D_CreateFromPixelBuffer(AVPixelBuffer *buffer, int width, int height, int tag, int extra);

// Fills a texture the engine made (AVTexture2D_Create) with the top-left width x height pixels of a BGRA pixel buffer,
// in place when its storage already has that size, and sets its format tag and extra: a video layer shows the
// platform reader's frames one after the other in one texture this way. The buffer is not kept. Nothing for a null
// buffer, a size outside it, or a texture of the texture cache.
void AVTexture2D_SetPixelBufferData(AVTexture2D *tex, const AVPixelBuffer *buffer, int width, int height, int tag,
                                    int extra);

// The colour texture of an export target. This platform has no movie writer that reads GPU memory directly (the
// export reads pixels back), so this is a plain AVTexture2D_Create; AVTexture2D_GetSharableMemoryData then answers
// null.
AVTexture2D *AVTexture2D_SharableMemory_Create(int width, int height);

// Uploads. Each returns at once for null data or a side below 1; otherwise it stores the size (and `extra` where
// given), makes the GL name when it is 0 and uploads, generating mipmaps when asked: in place (glTexSubImage2D) when
// the storage already has the size and layout, else into new storage. Rows are tightly packed unless the caller
// has set GL_UNPACK_ROW_LENGTH.
void AVTexture2D_SetData(AVTexture2D *tex, const void *pixels, int width, int height, bool mipmaps); // BGRA bytes
void AVTexture2D_SetLuminanceData(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps,
                                  int extra);
void AVTexture2D_SetYUV422Data(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps);
void AVTexture2D_SetUVData(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps);
void AVTexture2D_SetLuminanceData_16bit(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps,
                                        int extra);
void AVTexture2D_SetUVData_16bit(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps);

// Replaces the top-left width x height texels of a texture of RGBA storage (a render target's colour texture) with
// RGBA bytes, rows rowPixels apart, in place, keeping its size and state. Nothing for null pixels or a texture whose
// storage is not RGBA of at least that size.
void AVTexture2D_WriteRgba(AVTexture2D *tex, const void *pixels, int width, int height, int rowPixels);

// Records where the texels with alpha above 0 lie (left, top, right, bottom; see AVTexture2D::visible) after an
// upload of a picture whose owner has measured it (AVBitmap_VisibleBox); null forgets it.
void AVTexture2D_SetVisibleBox(AVTexture2D *tex, const int *box);

// Nothing when the size is unchanged; otherwise reallocates RGBA storage of the new size without data, whatever
// the format (render targets resize their colour texture this way).
void AVTexture2D_Resize(AVTexture2D *tex, int width, int height);

// Reads width x height RGBA bytes from the framebuffer bound now (the caller binds the render target first) into
// newly malloc'ed memory that the caller frees; the row stride (width x 4) goes to `stride` when given. Null for an
// empty texture, no GL name, or no memory.
uint8_t *AVTexture2D_AllocAndCopyData(AVTexture2D *tex, int *stride);

// The kept pixel buffer for a texture with a size and a GL name, else null.
AVPixelBuffer *AVTexture2D_GetSharableMemoryData(AVTexture2D *tex);

int AVTexture2D_GetWidth(const AVTexture2D *tex);
int AVTexture2D_GetHeight(const AVTexture2D *tex);
GLenum AVTexture2D_GetTarget(const AVTexture2D *tex);
GLuint AVTexture2D_GetName(const AVTexture2D *tex);
int AVTexture2D_GetFormat(const AVTexture2D *tex);
int AVTexture2D_GetExtra(const AVTexture2D *tex);

// Deletes the GL texture (or releases the cache's texture object, which owns the name), releases a kept pixel
// buffer and frees the record.
void AVTexture2D_Destroy(AVTexture2D *tex);
