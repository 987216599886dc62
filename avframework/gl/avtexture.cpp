/*
 * Creates, fills, reads back and frees GL textures described by plain records. Plane and packed
 * video data goes through upload(), guided by a Layout, while BGRA pictures go through
 * uploadBgra(), which relies on a red-blue swizzle. Both paths compare the record's stored size,
 * format and type with the new data to choose between replacing texels and allocating again, so
 * these fields must change together with the GL storage. A set cacheTexture means the GL name
 * belongs to the texture cache, which decides how the record is destroyed.
 */
#include "avframework/gl/avtexture.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/platform/avglfunctions.h"
#include "avframework/platform/avpixelbuffer.h"
#include "avframework/platform/avvideotexturecache.h"

#include <cstdlib>
#include <new>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

// How a texture's storage is laid out: GL format and type, and how many picture pixels one texel holds across and
// down. The 16-bit kinds carry sample bits in an 8-bit format, so filtering must never blend two texels.
struct Layout {
    GLenum format;
    GLenum type;
    // Divisors from picture size to texel size: a 1920 x 1080 picture has 960 x 540 texels in kUv
    // and 960 x 1080 in kYuv422. Integer division rounds down.
    int pixelsPerTexelX;
    int pixelsPerTexelY;
    // Also rules out mipmaps, whose smaller levels would be blends of texels.
    bool nearest;
};

constexpr Layout kRgba{GL_RGBA, GL_UNSIGNED_BYTE, 1, 1, false};
constexpr Layout kLuminance{GL_LUMINANCE, GL_UNSIGNED_BYTE, 1, 1, false};
constexpr Layout kYuv422{GL_RGBA, GL_UNSIGNED_BYTE, 2, 1, false};
constexpr Layout kUv{GL_RGBA, GL_UNSIGNED_BYTE, 2, 2, false};
constexpr Layout kLuminance16{GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 1, 1, true};
// Averaging the samples 255 and 256 byte by byte in 8-bit steps would round the high byte's 0.5 to
// 0 or 1, putting the result about 128 off.
constexpr Layout kUv16{GL_RGBA, GL_UNSIGNED_BYTE, 2, 2, true};

void setParameters(QOpenGLExtraFunctions *gl, const Layout &layout, bool mipmaps)
{
    // Works on the texture bound now. The minifying filter has to be set because GL's default one
    // expects mipmaps, and a texture with level 0 alone would count as incomplete.
    if (layout.nearest) {
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        AVGl_SetTextureParameters(gl, GL_TEXTURE_2D, mipmaps);
    }
}

// (Re)allocates or fills level 0 of `tex` with `layout`; `data` may be null (storage only).
void upload(AVTexture2D *tex, const Layout &layout, int width, int height, const void *data, bool mipmaps)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (tex->name == 0)
        gl->glGenTextures(1, &tex->name);
    gl->glBindTexture(GL_TEXTURE_2D, tex->name);
    setParameters(gl, layout, mipmaps && !layout.nearest);
    // The swizzle belongs to the texture object and outlives its storage, so one left by an
    // earlier BGRA upload would exchange red and blue in these texels.
    AVGl_ResetSwizzle(gl, GL_TEXTURE_2D);
    // Rows are tightly packed. With GL's default alignment of 4, a luminance row of 5 bytes would
    // be read as if the next one began at byte 8.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int texelsX = width / layout.pixelsPerTexelX;
    const int texelsY = height / layout.pixelsPerTexelY;
    // Sizes are compared in texels, as GL sees them. Storage marked kStoredBgra matches no layout
    // here, so a texture that changes from BGRA to another kind is allocated again. Null data also
    // takes the other branch, since there is nothing to copy.
    if (data && tex->storedWidth == texelsX && tex->storedHeight == texelsY && tex->storedFormat == layout.format
        && tex->storedType == layout.type) {
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texelsX, texelsY, layout.format, layout.type, data);
    } else {
        // The unsized internal format has to equal the data's format in OpenGL ES, hence
        // layout.format twice. With null data the texels stay undefined until something is
        // uploaded or drawn.
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout.format), texelsX, texelsY, 0, layout.format, layout.type,
                         data);
        tex->storedWidth = texelsX;
        tex->storedHeight = texelsY;
        tex->storedFormat = layout.format;
        tex->storedType = layout.type;
    }
    // Pixel-store settings belong to the context, not the texture; 4 is GL's default, which other
    // uploads may count on.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (mipmaps && data && !layout.nearest)
        gl->glGenerateMipmap(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
}

AVTexture2D *create(const Layout &layout, int width, int height, int format)
{
    // Zeroed memory matters: name 0 makes upload() generate a texture, and the null cacheTexture
    // marks that name as the record's own.
    auto *tex = static_cast<AVTexture2D *>(std::calloc(1, sizeof(AVTexture2D)));
    if (!tex)
        return nullptr;
    tex->target = GL_TEXTURE_2D;
    tex->width = width;
    tex->height = height;
    tex->format = format;
    // Allocating at once gives the texture storage before any data comes, as a framebuffer
    // attachment needs.
    upload(tex, layout, width, height, nullptr, false);
    return tex;
}

void setData(AVTexture2D *tex, const Layout &layout, const void *data, int width, int height, bool mipmaps)
{
    AV_ASSERT(tex != NULL);
    if (!data || width < 1 || height < 1)
        return;
    // The recorded box described the old pixels. It is dropped only after the checks, so a
    // rejected call leaves the record as it was.
    tex->visibleKnown = false;
    tex->width = width;
    tex->height = height;
    upload(tex, layout, width, height, data, mipmaps);
}

} // namespace

AVTexture2D *AVTexture2D_Create(int width, int height)
{
    return create(kRgba, width, height, AVTextureFormat_RGBA);
}

AVTexture2D *AVTexture2D_CreateLuminance(int width, int height, int tag)
{
    return create(kLuminance, width, height, tag);
}

AVTexture2D *AVTexture2D_CreateYUV422(int width, int height)
{
    return create(kYuv422, width, height, AVTextureFormat_UYVY422);
}

AVTexture2D *AVTexture2D_CreateUV(int width, int height)
{
    return create(kUv, width, height, AVTextureFormat_NV12);
}

AVTexture2D *AVTexture2D_CreateLuminance_16bit(int width, int height, int tag)
{
    return create(kLuminance16, width, height, tag);
}

AVTexture2D *AVTexture2D_CreateUV_16bit(int width, int height)
{
    return create(kUv16, width, height, AVTextureFormat_P010);
}

AVTexture2D *AVTexture2D_CreateFromPixelBuffer(AVPixelBuffer *buffer, int width, int height, int tag, int extra)
{
    if (!buffer || width < 1 || height < 1)
        return nullptr;
    GLenum target = GL_TEXTURE_2D;
    GLuint name = 0;
    // The cache object owns the GL name written to `name`; the record must hold that object for as
    // long as it uses the name.
    AVVideoTexture *cacheTexture = AVVideoTextureCache_CreateTexture(
        AVPlatform_GetVideoTextureCache(), GL_TEXTURE_2D, GL_RGBA, width, height, GL_BGRA, GL_UNSIGNED_BYTE, buffer, 0,
        &target, &name);
    if (!cacheTexture)
        return nullptr;
    auto *tex = static_cast<AVTexture2D *>(std::calloc(1, sizeof(AVTexture2D)));
    if (!tex) {
        // No record took over the cache object, so it has to be released here or it would leak.
        AVCFObject_Release(cacheTexture);
        return nullptr;
    }
    tex->width = width;
    tex->height = height;
    tex->target = target;
    tex->name = name;
    tex->format = tag;
    tex->extra = extra;
    tex->cacheTexture = cacheTexture;
    // Balanced by the release in AVTexture2D_Destroy. The stored size and format stay zero, so
    // AVTexture2D_WriteRgba refuses such a texture.
    tex->pixelBuffer = AVPixelBuffer_Retain(buffer);
    return tex;
}

AVTexture2D *AVTexture2D_SharableMemory_Create(int width, int height)
{
    return AVTexture2D_Create(width, height);
}

namespace {

// Marks storage that holds BGRA bytes as RGBA texels behind a red-blue swizzle (AVGl_TexImageBgra).
constexpr GLenum kStoredBgra = GL_BGRA;

// Replaces the top-left width x height texels of the bound texture's RGBA-laid storage with 4-byte pixels, rows
// rowPixels apart.
void replaceFourByteTexels(QOpenGLExtraFunctions *gl, const void *pixels, int width, int height, int rowPixels)
{
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Lets GL skip the padding at row ends: with width 100 and rowPixels 128, each row starts 512
    // bytes after the last and 28 pixels are passed over. Zero means rows as long as the width.
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels == width ? 0 : rowPixels);
    // The bytes are copied in the order they have, even for BGRA pixels; the texture's swizzle,
    // not this call, puts red and blue right.
    gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // A row length left set would skew later uploads in this context that expect packed rows.
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Fills level 0 from BGRA rows of `rowPixels` pixels: in place when the storage already is BGRA of this size.
void uploadBgra(AVTexture2D *tex, const void *pixels, int width, int height, int rowPixels, bool mipmaps)
{
    tex->visibleKnown = false;
    tex->width = width;
    tex->height = height;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (tex->name == 0)
        gl->glGenTextures(1, &tex->name);
    gl->glBindTexture(GL_TEXTURE_2D, tex->name);
    AVGl_SetTextureParameters(gl, GL_TEXTURE_2D, mipmaps);
    // Plain RGBA storage of the same size must not match: BGRA bytes written there without the
    // swizzle would show red and blue exchanged.
    if (tex->storedWidth == width && tex->storedHeight == height && tex->storedFormat == kStoredBgra
        && tex->storedType == GL_UNSIGNED_BYTE) {
        replaceFourByteTexels(gl, pixels, width, height, rowPixels);
    } else {
        AVGl_TexImageBgra(gl, GL_TEXTURE_2D, width, height, rowPixels, pixels);
        tex->storedWidth = width;
        tex->storedHeight = height;
        tex->storedFormat = kStoredBgra;
        tex->storedType = GL_UNSIGNED_BYTE;
    }
    if (mipmaps)
        gl->glGenerateMipmap(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace

void AVTexture2D_SetData(AVTexture2D *tex, const void *pixels, int width, int height, bool mipmaps)
{
    AV_ASSERT(tex != NULL);
    if (!pixels || width < 1 || height < 1)
        return;
    uploadBgra(tex, pixels, width, height, width, mipmaps);
}

void AVTexture2D_WriteRgba(AVTexture2D *tex, const void *pixels, int width, int height, int rowPixels)
{
    AV_ASSERT(tex != NULL);
    // BGRA storage is refused because its swizzle would exchange the red and blue of RGBA bytes.
    // The size is checked against the stored texels, since writing outside them is a GL error.
    if (!pixels || width < 1 || height < 1 || tex->name == 0 || tex->storedFormat != GL_RGBA
        || tex->storedType != GL_UNSIGNED_BYTE || width > tex->storedWidth || height > tex->storedHeight)
        return;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glBindTexture(GL_TEXTURE_2D, tex->name);
    replaceFourByteTexels(gl, pixels, width, height, rowPixels);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
}

void AVTexture2D_SetPixelBufferData(AVTexture2D *tex, const AVPixelBuffer *buffer, int width, int height, int tag,
                                    int extra)
{
    AV_ASSERT(tex != NULL);
    // A texture with a cacheTexture is refused because its storage is the cache's, not the
    // engine's to replace.
    if (!buffer || width < 1 || height < 1 || width > AVPixelBuffer_GetWidth(buffer)
        || height > AVPixelBuffer_GetHeight(buffer) || tex->cacheTexture)
        return;
    tex->format = tag;
    tex->extra = extra;
    // The buffer's stride is in bytes and GL wants pixels: 512 bytes a row make 128 four-byte
    // pixels, even if the picture is only 100 wide.
    uploadBgra(tex, AVPixelBuffer_GetBaseAddress(buffer), width, height, AVPixelBuffer_GetBytesPerRow(buffer) / 4,
               false);
}

void AVTexture2D_SetLuminanceData(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps,
                                  int extra)
{
    AV_ASSERT(tex != NULL);
    // setData() makes the same test, but it is needed here too so that a rejected call leaves
    // `extra` alone.
    if (!data || width < 1 || height < 1)
        return;
    tex->extra = extra;
    setData(tex, kLuminance, data, width, height, mipmaps);
}

void AVTexture2D_SetYUV422Data(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps)
{
    setData(tex, kYuv422, data, width, height, mipmaps);
}

void AVTexture2D_SetUVData(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps)
{
    setData(tex, kUv, data, width, height, mipmaps);
}

void AVTexture2D_SetLuminanceData_16bit(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps,
                                        int extra)
{
    AV_ASSERT(tex != NULL);
    if (!data || width < 1 || height < 1)
        return;
    tex->extra = extra;
    setData(tex, kLuminance16, data, width, height, mipmaps);
}

void AVTexture2D_SetUVData_16bit(AVTexture2D *tex, const void *data, int width, int height, bool mipmaps)
{
    setData(tex, kUv16, data, width, height, mipmaps);
}

void AVTexture2D_SetVisibleBox(AVTexture2D *tex, const int *box)
{
    AV_ASSERT(tex != NULL);
    // Call this after the upload, because uploading clears the flag. Null zeroes the four numbers
    // as well.
    tex->visibleKnown = box != nullptr;
    for (int i = 0; i < 4; ++i)
        tex->visible[i] = box ? box[i] : 0;
}

void AVTexture2D_Resize(AVTexture2D *tex, int width, int height)
{
    AV_ASSERT(tex != NULL);
    // Compares picture sizes, not stored texels, so a texture of another layout with this picture
    // size keeps its layout.
    if (tex->width == width && tex->height == height)
        return;
    tex->width = width;
    tex->height = height;
    upload(tex, kRgba, width, height, nullptr, false);
}

uint8_t *AVTexture2D_AllocAndCopyData(AVTexture2D *tex, int *stride)
{
    AV_ASSERT(tex != NULL);
    if (tex->width < 1 || tex->height < 1 || tex->name == 0)
        return nullptr;
    // Widened before multiplying so the total is computed in size_t: 1920 x 1080 gives 7680 bytes
    // a row and 8294400 in all.
    const size_t rowBytes = size_t(tex->width) * 4;
    auto *pixels = static_cast<uint8_t *>(std::malloc(rowBytes * size_t(tex->height)));
    if (!pixels)
        return nullptr;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The pixels come from the bound framebuffer; the record supplies just the size. GL returns
    // the row at y = 0 first.
    gl->glReadPixels(0, 0, tex->width, tex->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (stride)
        *stride = int(rowBytes);
    return pixels;
}

AVPixelBuffer *AVTexture2D_GetSharableMemoryData(AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    if (tex->width < 1 || tex->height < 1 || tex->name == 0)
        return nullptr;
    // No extra reference is taken: a caller that needs the buffer beyond the texture's life must
    // retain it.
    return tex->pixelBuffer;
}

int AVTexture2D_GetWidth(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    // Picture pixels, not texels: a kUv texture of a picture 1920 wide answers 1920 though its
    // storage is 960 across.
    return tex->width;
}

int AVTexture2D_GetHeight(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    return tex->height;
}

GLenum AVTexture2D_GetTarget(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    return tex->target;
}

GLuint AVTexture2D_GetName(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    // Uploads and resizes generate a name only when it is 0, so a name once made stays the same
    // until the texture is destroyed.
    return tex->name;
}

int AVTexture2D_GetFormat(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    return tex->format;
}

int AVTexture2D_GetExtra(const AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    return tex->extra;
}

void AVTexture2D_Destroy(AVTexture2D *tex)
{
    AV_ASSERT(tex != NULL);
    // Exactly one owner frees the name: deleting a cached one here would take it from under the
    // cache object.
    if (tex->cacheTexture)
        AVCFObject_Release(tex->cacheTexture);
    else if (tex->name != 0)
        AVGl_Functions()->glDeleteTextures(1, &tex->name);
    // Released after the texture, which may be a view of this buffer's pixels.
    if (tex->pixelBuffer)
        AVPixelBuffer_Release(tex->pixelBuffer);
    std::free(tex);
}
