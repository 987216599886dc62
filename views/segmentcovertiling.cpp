/*
 * Supplies the arithmetic for cutting a cover into tiles a texture can hold and for placing spans
 * on it. The driver's texture limit is queried once per process and then served from a static. A
 * failed query yields 0, which the tile width calculation accepts and replaces with the fallback
 * edge.
 */
#include "views/segmentcovertiling.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cmath>

int SegmentCoverTiling_TileWidth(int maxTextureSize, qreal devicePixelRatio)
{
    // A ratio that is zero, negative or NaN counts as 1, which keeps the division below defined.
    const float ratio = devicePixelRatio > 0 ? float(devicePixelRatio) : 1.0f;
    const int edge = (maxTextureSize <= 0 || float(maxTextureSize) < ratio) ? kSegmentCoverFallbackTextureSize
                                                                             : maxTextureSize;
    // An edge of 4096 at ratio 1.5 gives 2730.67, cut to 2730; 2731 points would need 4096.5
    // pixels.
    const int width = int(float(edge) / ratio);
    return width >= 1 ? width : 1;
}

int SegmentCoverTiling_MaxTextureSize()
{
    static const int size = [] {
        // Whatever context the thread had current (the window's, under the basic render loop) is current again after.
        QOpenGLContext *previous = QOpenGLContext::currentContext();
        QSurface *previousSurface = previous ? previous->surface() : nullptr;
        // Stays 0 if any step below fails, and the static keeps that answer too, without a retry.
        GLint edge = 0;
        {
            QOffscreenSurface surface;
            surface.create();
            QOpenGLContext context;
            if (surface.isValid() && context.create() && context.makeCurrent(&surface)) {
                context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &edge);
                context.doneCurrent();
            }
        }
        if (previous && previousSurface)
            previous->makeCurrent(previousSurface);
        return int(edge);
    }();
    return size;
}

QRect SegmentCoverTiling_SpanRect(float start, float duration, int width, int height, float segmentDuration)
{
    if (width <= 0 || !(segmentDuration > 0))
        return QRect();
    const float w = float(width);
    const int x = int(std::floor(start * w / segmentDuration + 0.5f));
    const int n = int(std::floor(duration * w / segmentDuration + 0.5f));
    return QRect(x, 0, n, height);
}
