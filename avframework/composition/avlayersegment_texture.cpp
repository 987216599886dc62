// The layer's picture on the GPU: uploads of the bitmap or of pixels into the layer's texture, on the drawing thread.
#include "avframework/composition/avlayersegment.h"

#include "avframework/core/avbitmap.h"
#include "avframework/gl/avtexture.h"
#include "avframework/core/avtime.h"

#include <QDebug>
#include <QOpenGLContext>

// Clears the pointer whether or not the texture could be destroyed, so the next upload creates a
// fresh one and a second call does nothing.
void AVLayerSegment::releaseTexture()
{
    if (!m_texture)
        return;
    if (QOpenGLContext::currentContext())
        AVTexture2D_Destroy(m_texture);
    else
        qWarning() << "Layer" << id() << "released its texture without a current GL context; left to the context";
    m_texture = nullptr;
}

// Null pixels or a side of 0 or less count as no picture. The size then becomes 0 x 0, hasPicture
// turns false and updateAtTime skips the layer.
void AVLayerSegment::updateAVTextureWithData(const uint8_t *pixels, int width, int height, int, int64_t stamp)
{
    if (pixels && width > 0 && height > 0) {
        setPictureSize(width, height);
        if (!m_texture)
            m_texture = AVTexture2D_Create(width, height);
        // An existing texture is reused even when the picture's size has changed, which is why the
        // size is passed again with the pixels.
        if (m_texture)
            AVTexture2D_SetData(m_texture, pixels, width, height, false);
    } else {
        setPictureSize(0, 0);
        releaseTexture();
    }
    // Stamped last, once size and texture are updated, and also when the picture is gone, so that
    // work derived from the old picture is not kept.
    markChanged(stamp);
}

void AVLayerSegment::uploadBitmap()
{
    if (m_bitmap) {
        const int width = AVBitmap_GetWidth(m_bitmap), height = AVBitmap_GetHeight(m_bitmap);
        setPictureSize(width, height);
        if (AVBitmap_BitsPerPixel(m_bitmap) != 32) {
            qWarning() << "Layer" << id() << ": only 32-bit pictures are uploaded; this one has"
                       << AVBitmap_BitsPerPixel(m_bitmap) << "bits a pixel";
        } else if (width > 0 && height > 0) {
            if (!m_texture)
                m_texture = AVTexture2D_Create(width, height);
            if (m_texture) {
                AVTexture2D_SetData(m_texture, AVBitmap_GetData(m_bitmap), width, height, false);
                // Pictures and texts keep their bitmap for many frames: where they are transparent is worth knowing.
                int box[4];
                // The box is uninitialised until AVBitmap_VisibleBox fills it, so it is handed on
                // only when that call reports success.
                if (AVBitmap_VisibleBox(m_bitmap, box))
                    AVTexture2D_SetVisibleBox(m_texture, box);
            }
        }
    } else {
        setPictureSize(0, 0);
        releaseTexture();
    }
    markChanged(0);
}

// A plain layer has a single plane; any other index gives null, as does plane 0 while there is no
// texture.
const AVTexture2D *AVLayerSegment::texturePlane(int plane) const
{
    return plane == 0 ? m_texture : nullptr;
}

void AVLayerSegment::planeSourceSize(int *width, int *height) const
{
    *width = 0;
    *height = 0;
}
