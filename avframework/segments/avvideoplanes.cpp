/*
 * Turns decoded YUV frames into plane textures and, where wanted, into a converted pixel buffer in
 * memory. Each upload moves on to the next texture set. For YUV420P and NV12 it interleaves the
 * chroma and may start a conversion on worker threads; the textures then stay unfilled until
 * uploadDeferred, while pixels waits for the converted result. The workers read m_luma and
 * m_chroma and write m_pixels, so finishPixels has to run before those buffers are resized or
 * freed.
 */
#include "avframework/segments/avvideoplanes.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avparallel.h"
#include "avframework/gl/avglyuvpixels.h"
#include "avframework/gl/avtexture.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>
#include <QOpenGLContext>

#include <algorithm>
#include <cstring>

namespace {

// Fewer rows than this are not worth a thread of their own.
constexpr int kRowsABandAtLeast = 64;

// Takes the slot by reference and leaves it null on every path, which is what makes planeTexture
// create a new texture afterwards.
void destroyTexture(AVTexture2D *&texture)
{
    if (!texture)
        return;
    if (QOpenGLContext::currentContext())
        AVTexture2D_Destroy(texture);
    else
        qWarning() << "Video planes released a texture without a current GL context; left to the context";
    texture = nullptr;
}

// A plane texture of the format code and size: reused when it already has both, else made anew.
AVTexture2D *planeTexture(AVTexture2D *&slot, int format, int width, int height,
                          AVTexture2D *(*create)(int, int, int), int tag)
{
    // Storage is kept from frame to frame while format and size hold. The result can be null when
    // creation fails, so callers test it before uploading.
    if (slot && (slot->format != format || slot->width != width || slot->height != height))
        destroyTexture(slot);
    if (!slot)
        slot = create(width, height, tag);
    return slot;
}

AVTexture2D *createYUV422(int width, int height, int)
{
    return AVTexture2D_CreateYUV422(width, height);
}

AVTexture2D *createUV(int width, int height, int)
{
    return AVTexture2D_CreateUV(width, height);
}

AVTexture2D *createUV16(int width, int height, int)
{
    return AVTexture2D_CreateUV_16bit(width, height);
}

// Runs one upload of rows `rowBytes` apart into a texture `texelsWide` texels across of `texelBytes` bytes each.
template <typename Upload>
void withRows(int rowBytes, int texelsWide, int texelBytes, Upload upload)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    // GL counts the row length in texels, not bytes: rows of 2048 bytes holding 4-byte texels give
    // 512. It is context state, so it returns to 0 afterwards; otherwise later uploads of tightly
    // packed rows would be read with the wrong spacing.
    const bool tight = rowBytes == texelsWide * texelBytes;
    if (!tight)
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, rowBytes / texelBytes);
    upload();
    if (!tight)
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

AVVideoPlanes::~AVVideoPlanes()
{
    destroy();
}

bool AVVideoPlanes::isPlaneFormat(int format)
{
    return format == AVStreamFrameFormat_YUV420P || format == AVStreamFrameFormat_UYVY422
           || format == AVStreamFrameFormat_NV12 || format == AVStreamFrameFormat_P010
           || format == AVStreamFrameFormat_YUV420P10;
}

// `stride` counts luma samples for the 8-bit formats but bytes for the 16-bit ones, hence the
// halved widths in those cases. `planes` and `rowBytes` need entries only for the planes the
// format has.
void AVVideoPlanes::upload(int format, const uint8_t *const *planes, const int *rowBytes, int stride, int height,
                           int colorFlag)
{
    AV_ASSERT(isPlaneFormat(format));
    m_current = (m_current + 1) % kSets;
    // The computation under way reads the chroma about to be filled anew.
    finishPixels();
    AVTexture2D **set = m_sets[m_current];
    const int w = stride, h = height;
    // Zero makes pixels() return null for this frame unless startPixels succeeds, so the colours
    // of an earlier frame are not taken for it.
    m_pixelsRow = 0;
    m_deferred = false;
    switch (format) {
    case AVStreamFrameFormat_YUV420P: {
        // Drawn as two planes: Cb and Cr interleaved into one texture are two texture reads a pixel instead of
        // three, a third of the cost of a frame on a software rasterizer; the samples and their filtering are the
        // same, so is the picture.
        destroyTexture(set[2]);
        // The chroma must be complete before uploadTwoPlanes, which may start workers that read it
        // at once.
        fillChroma(planes[1], rowBytes[1], 1, planes[2], rowBytes[2], 1, w / 2, h / 2);
        uploadTwoPlanes(set, planes[0], rowBytes[0], w, h, colorFlag);
        break;
    }
    case AVStreamFrameFormat_UYVY422:
        destroyTexture(set[1]);
        destroyTexture(set[2]);
        // One 4-byte texel carries two pixels, so a row of 1920 pixels is 960 texels.
        if (AVTexture2D *packed = planeTexture(set[0], AVTextureFormat_UYVY422, w, h, &createYUV422, 0))
            withRows(rowBytes[0], w / 2, 4, [&] { AVTexture2D_SetYUV422Data(packed, planes[0], w, h, false); });
        break;
    case AVStreamFrameFormat_NV12:
        destroyTexture(set[2]);
        // Cb and Cr alternate in one plane: both pointers walk it two bytes at a time, Cr starting
        // one byte later.
        fillChroma(planes[1], rowBytes[1], 2, planes[1] + 1, rowBytes[1], 2, w / 2, h / 2);
        uploadTwoPlanes(set, planes[0], rowBytes[0], w, h, colorFlag);
        break;
    case AVStreamFrameFormat_P010:
        // 16-bit samples: the row holds w / 2 of them.
        destroyTexture(set[2]);
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_P010, w / 2, h, &AVTexture2D_CreateLuminance_16bit,
                                          AVTextureFormat_P010))
            withRows(rowBytes[0], w / 2, 2,
                     [&] { AVTexture2D_SetLuminanceData_16bit(y, planes[0], w / 2, h, false, colorFlag); });
        // A chroma texel is a Cb and Cr pair of 16-bit samples: a stride of 3840 bytes gives 1920
        // luma samples but 960 pairs a row.
        if (AVTexture2D *uv = planeTexture(set[1], AVTextureFormat_P010, w / 2, h, &createUV16, 0))
            withRows(rowBytes[1], w / 4, 4, [&] { AVTexture2D_SetUVData_16bit(uv, planes[1], w / 2, h, false); });
        break;
    case AVStreamFrameFormat_YUV420P10:
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_YUV420P10, w / 2, h,
                                          &AVTexture2D_CreateLuminance_16bit, AVTextureFormat_YUV420P10))
            withRows(rowBytes[0], w / 2, 2,
                     [&] { AVTexture2D_SetLuminanceData_16bit(y, planes[0], w / 2, h, false, colorFlag); });
        // The 10-bit planar format keeps its chroma in two separate textures, so all three slots
        // of the set are in use here.
        for (int i : {1, 2}) {
            if (AVTexture2D *c = planeTexture(set[i], AVTextureFormat_YUV420P10, w / 4, h / 2,
                                              &AVTexture2D_CreateLuminance_16bit, AVTextureFormat_YUV420P10))
                withRows(rowBytes[i], w / 4, 2, [&] {
                    AVTexture2D_SetLuminanceData_16bit(c, planes[i], w / 4, h / 2, false, colorFlag);
                });
        }
        break;
    default:
        break;
    }
}

// Packs each chroma pair into one 32-bit texel in m_chroma. The step is the distance in bytes
// between samples of one component: 1 for separate planes, 2 for interleaved ones. Cb 100 and Cr
// 150 become 0xff009664.
void AVVideoPlanes::fillChroma(const uint8_t *cb, int cbRowBytes, int cbStep, const uint8_t *cr, int crRowBytes,
                               int crStep, int width, int rows)
{
    m_chroma.resize(size_t(width) * size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const uint8_t *b = cb + size_t(cbRowBytes) * size_t(row);
        const uint8_t *r = cr + size_t(crRowBytes) * size_t(row);
        uint32_t *to = m_chroma.data() + size_t(width) * size_t(row);
        // Cb, Cr, 0, 255 in memory order on a little-endian machine.
        for (int x = 0; x < width; ++x)
            to[x] = uint32_t(b[x * cbStep]) | uint32_t(r[x * crStep]) << 8 | 0xff000000u;
    }
}

void AVVideoPlanes::uploadTwoPlanes(AVTexture2D **set, const uint8_t *luma, int lumaRowBytes, int width, int height,
                                    int colorFlag)
{
    // Both textures are obtained even if their filling is put off, since uploadDeferred fills
    // existing slots and creates none.
    AVTexture2D *y = planeTexture(set[0], AVTextureFormat_NV12, width, height, &AVTexture2D_CreateLuminance,
                                  AVTextureFormat_NV12);
    AVTexture2D *uv = planeTexture(set[1], AVTextureFormat_NV12, width, height, &createUV, 0);
    if (startPixels(luma, lumaRowBytes, width, height, colorFlag)) {
        // Its colours are most likely written in place of drawing it: the planes wait for a draw that needs them,
        // and are filled then from the copies the computation reads.
        if (y)
            y->extra = colorFlag;
        // The colour flag stored in `extra` above is what uploadDeferred passes on later, as it
        // has no other record of it.
        m_deferred = true;
        return;
    }
    if (y)
        withRows(lumaRowBytes, width, 1,
                 [&] { AVTexture2D_SetLuminanceData(y, luma, width, height, false, colorFlag); });
    if (uv)
        AVTexture2D_SetUVData(uv, m_chroma.data(), width, height, false);
}

void AVVideoPlanes::uploadDeferred()
{
    if (!m_deferred)
        return;
    // Cleared first, so several draws of the same frame upload it once. No wait for the workers is
    // needed: they only read the two buffers used here.
    m_deferred = false;
    AVTexture2D **set = m_sets[m_current];
    // m_luma holds exactly width × height bytes, so the height follows: 2073600 / 1920 = 1080. The
    // width cannot be zero, because a deferred upload implies that startPixels accepted the frame.
    const int width = m_pixelsRow, height = int(m_luma.size() / size_t(width));
    if (set[0])
        AVTexture2D_SetLuminanceData(set[0], m_luma.data(), width, height, false, set[0]->extra);
    if (set[1])
        AVTexture2D_SetUVData(set[1], m_chroma.data(), width, height, false);
}

bool AVVideoPlanes::startPixels(const uint8_t *luma, int lumaRowBytes, int width, int height, int colorFlag)
{
    // Below two pixels either way the halved chroma size would be zero, leaving the conversion no
    // chroma to read.
    if (!m_pixelsWanted || width < 2 || height < 2)
        return false;
    // The workers may still run after upload has returned, when the caller's planes need no longer
    // exist, so they get a copy. It is packed without row padding, which uploadDeferred relies on
    // as well.
    m_luma.resize(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row)
        std::memcpy(m_luma.data() + size_t(width) * size_t(row), luma + size_t(lumaRowBytes) * size_t(row),
                    size_t(width));
    m_pixels.resize(size_t(width) * size_t(height));
    const AVGlYuvPicture picture{m_luma.data(), width, m_chroma.data(), width / 2, height / 2, width, height,
                                 colorFlag};
    uint32_t *pixels = m_pixels.data();
    // In bands of rows at once, while the frame's planes are uploaded and the frame before is read back.
    const int bands = std::min(AVParallel_ProcessorCount(), std::max(1, height / kRowsABandAtLeast));
    // Each band ends where the next begins, so rows are neither skipped nor converted twice even
    // if the division is uneven: 200 rows in 3 bands give 0–66, 66–133 and 133–200, ends excluded.
    // The lambda captures raw pointers into the vectors, not the data.
    m_computing = AVParallel_Start(bands, [picture, pixels, bands](int band) {
        const int first = picture.height * band / bands, end = picture.height * (band + 1) / bands;
        AVGlYuvPixels_Convert(picture, first, end - first, pixels + size_t(picture.width) * size_t(first),
                              picture.width);
    });
    m_pixelsRow = width;
    return true;
}

void AVVideoPlanes::finishPixels()
{
    AVParallel_Wait(m_computing);
    m_computing.reset();
}

// Blocks until the conversion is done. The buffer belongs to this object and is overwritten when a
// later upload starts a conversion; `rowPixels` may be null.
const uint32_t *AVVideoPlanes::pixels(int *rowPixels)
{
    finishPixels();
    if (rowPixels)
        *rowPixels = m_pixelsRow;
    return m_pixelsRow > 0 ? m_pixels.data() : nullptr;
}

void AVVideoPlanes::uploadPacked(int format, const uint8_t *data, int stride, int height, int colorFlag)
{
    const size_t luma = size_t(stride) * size_t(height);
    // The planes lie back to back, each 4:2:0 chroma plane a quarter of the luma: at 1920 × 1080
    // they start at 0, 2073600 and 2592000. Formats with fewer planes ignore the extra pointers.
    const uint8_t *planes[3] = {data, data + luma, data + luma * 5 / 4};
    int rowBytes[3] = {stride, stride / 2, stride / 2};
    // Packed 4:2:2 takes two bytes a pixel. Interleaved chroma has half as many pairs as luma
    // samples but two samples in each, so its rows are as long as the luma rows.
    if (format == AVStreamFrameFormat_UYVY422)
        rowBytes[0] = stride * 2;
    else if (format == AVStreamFrameFormat_NV12 || format == AVStreamFrameFormat_P010)
        rowBytes[1] = stride;
    upload(format, planes, rowBytes, stride, height, colorFlag);
}

const AVTexture2D *AVVideoPlanes::plane(int index) const
{
    return index >= 0 && index < 3 ? m_sets[m_current][index] : nullptr;
}

void AVVideoPlanes::destroy()
{
    // The workers must be finished before the members go away, as the destructor comes through
    // here too. A current GL context is needed for the textures to be deleted.
    finishPixels();
    m_pixelsRow = 0;
    m_deferred = false;
    for (auto &set : m_sets) {
        for (AVTexture2D *&texture : set)
            destroyTexture(texture);
    }
}
