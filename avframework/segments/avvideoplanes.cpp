#include "avframework/segments/avvideoplanes.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avtexture.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>
#include <QOpenGLContext>

namespace {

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

void AVVideoPlanes::upload(int format, const uint8_t *const *planes, const int *rowBytes, int stride, int height,
                           int colorFlag)
{
    AV_ASSERT(isPlaneFormat(format));
    m_current = (m_current + 1) % kSets;
    AVTexture2D **set = m_sets[m_current];
    const int w = stride, h = height;
    switch (format) {
    case AVStreamFrameFormat_YUV420P: {
        // Drawn as two planes: Cb and Cr interleaved into one texture are two texture reads a pixel instead of
        // three, a third of the cost of a frame on a software rasterizer; the samples and their filtering are the
        // same, so is the picture.
        destroyTexture(set[2]);
        fillChroma(planes[1], rowBytes[1], 1, planes[2], rowBytes[2], 1, w / 2, h / 2);
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_NV12, w, h, &AVTexture2D_CreateLuminance,
                                          AVTextureFormat_NV12))
            withRows(rowBytes[0], w, 1, [&] { AVTexture2D_SetLuminanceData(y, planes[0], w, h, false, colorFlag); });
        if (AVTexture2D *uv = planeTexture(set[1], AVTextureFormat_NV12, w, h, &createUV, 0))
            AVTexture2D_SetUVData(uv, m_chroma.data(), w, h, false);
        break;
    }
    case AVStreamFrameFormat_UYVY422:
        destroyTexture(set[1]);
        destroyTexture(set[2]);
        if (AVTexture2D *packed = planeTexture(set[0], AVTextureFormat_UYVY422, w, h, &createYUV422, 0))
            withRows(rowBytes[0], w / 2, 4, [&] { AVTexture2D_SetYUV422Data(packed, planes[0], w, h, false); });
        break;
    case AVStreamFrameFormat_NV12:
        destroyTexture(set[2]);
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_NV12, w, h, &AVTexture2D_CreateLuminance,
                                          AVTextureFormat_NV12))
            withRows(rowBytes[0], w, 1, [&] { AVTexture2D_SetLuminanceData(y, planes[0], w, h, false, colorFlag); });
        fillChroma(planes[1], rowBytes[1], 2, planes[1] + 1, rowBytes[1], 2, w / 2, h / 2);
        if (AVTexture2D *uv = planeTexture(set[1], AVTextureFormat_NV12, w, h, &createUV, 0))
            AVTexture2D_SetUVData(uv, m_chroma.data(), w, h, false);
        break;
    case AVStreamFrameFormat_P010:
        // 16-bit samples: the row holds w / 2 of them.
        destroyTexture(set[2]);
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_P010, w / 2, h, &AVTexture2D_CreateLuminance_16bit,
                                          AVTextureFormat_P010))
            withRows(rowBytes[0], w / 2, 2,
                     [&] { AVTexture2D_SetLuminanceData_16bit(y, planes[0], w / 2, h, false, colorFlag); });
        if (AVTexture2D *uv = planeTexture(set[1], AVTextureFormat_P010, w / 2, h, &createUV16, 0))
            withRows(rowBytes[1], w / 4, 4, [&] { AVTexture2D_SetUVData_16bit(uv, planes[1], w / 2, h, false); });
        break;
    case AVStreamFrameFormat_YUV420P10:
        if (AVTexture2D *y = planeTexture(set[0], AVTextureFormat_YUV420P10, w / 2, h,
                                          &AVTexture2D_CreateLuminance_16bit, AVTextureFormat_YUV420P10))
            withRows(rowBytes[0], w / 2, 2,
                     [&] { AVTexture2D_SetLuminanceData_16bit(y, planes[0], w / 2, h, false, colorFlag); });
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

void AVVideoPlanes::uploadPacked(int format, const uint8_t *data, int stride, int height, int colorFlag)
{
    const size_t luma = size_t(stride) * size_t(height);
    const uint8_t *planes[3] = {data, data + luma, data + luma * 5 / 4};
    int rowBytes[3] = {stride, stride / 2, stride / 2};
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
    for (auto &set : m_sets) {
        for (AVTexture2D *&texture : set)
            destroyTexture(texture);
    }
}
