/*
 * Turns picture files, and pictures an engine's owner supplies for a segment, into 32-bit bitmaps
 * the caller owns. The three functions differ in where the pixels come from, but all hand them to
 * wrapPixels, which settles ownership and the status in one place. Files are bounded by the
 * current composition's longer side, or by a default when there is no composition.
 */
#include "avframework/segments/avimagebitmap.h"

#include "avframework/core/avbitmap.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/platform/avengineowner.h"
#include "avframework/platform/nativeimageloader.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// The composition of the current engine, or null.
AVComposition *currentComposition()
{
    AVEngineOwner *owner = AVEngineOwner::current();
    return owner ? owner->composition() : nullptr;
}

int pictureBound()
{
    // A 1080 × 1920 composition gives 1920, used for both sides of the bound, so that upright and
    // wide pictures are treated alike.
    if (AVComposition *composition = currentComposition())
        return std::max(composition->width(), composition->height());
    return AVImageBitmap_DefaultBound;
}

// Wraps decoded pixels as a bitmap, freeing them when they cannot be kept.
AVBitmap *wrapPixels(uint8_t *pixels, int width, int height, int *status)
{
    // The buffer must come from malloc. From here it belongs to the bitmap or is freed, so callers
    // do not touch it again.
    if (!pixels) {
        *status = AVImageBitmap_Unreadable;
        return nullptr;
    }
    if (width < 1 || height < 1) {
        std::free(pixels);
        *status = AVImageBitmap_Empty;
        return nullptr;
    }
    AVBitmap *bitmap = AVBitmap_CreateWithData(pixels, width, height, AVBitmapFormat_32);
    if (!bitmap) {
        std::free(pixels);
        *status = AVImageBitmap_Empty;
        return nullptr;
    }
    *status = AVImageBitmap_Loaded;
    return bitmap;
}

} // namespace

AVBitmap *AVImageBitmap_Create(const char *path, int *rotation, int *status, bool scaleAfterReading)
{
    int dummyStatus = 0;
    // A caller may pass null for the status; pointing it at a local lets the code below write it
    // unchecked.
    status = status ? status : &dummyStatus;
    if (rotation)
        *rotation = 0;
    if (!path || !*path) {
        *status = AVImageBitmap_Unreadable;
        return nullptr;
    }
    // The path is not empty here, so path[1] is at least the terminator and can be read.
    if (path[0] == ':' && path[1] == '/')
        return AVImageBitmap_CreateWithQt(path, rotation, status, scaleAfterReading);

    QElapsedTimer timer;
    timer.start();
    // scaleAfterReading has no effect from here on; it only reaches the Qt reader.
    const int bound = pictureBound();
    int width = 0, height = 0;
    uint8_t *pixels = nativeLoadImageBitmap(path, bound, bound, &width, &height);
    AVBitmap *bitmap = wrapPixels(pixels, width, height, status);
    qDebug() << "Create bitmap time " << timer.elapsed();
    return bitmap;
}

AVBitmap *AVImageBitmap_CreateWithQt(const char *path, int *rotation, int *status, bool scaleAfterReading)
{
    int dummyStatus = 0;
    status = status ? status : &dummyStatus;
    if (rotation)
        *rotation = 0;
    QElapsedTimer timer;
    timer.start();
    const int bound = pictureBound();
    NativeImageStatus readStatus = NativeImageUnreadable;
    const QImage image = nativeLoadImage(QString::fromUtf8(path ? path : ""), bound, bound,
                                         scaleAfterReading ? NativeImageScaling::ScaleAfterReading
                                                           : NativeImageScaling::DecodeScaled,
                                         &readStatus);
    // Just the unreadable status maps to status 2; every other reason for a null image counts as
    // empty.
    if (image.isNull()) {
        *status = readStatus == NativeImageUnreadable ? AVImageBitmap_Unreadable : AVImageBitmap_Empty;
        return nullptr;
    }
    AVBitmap *bitmap = wrapPixels(nativeCopyImagePixels(image), image.width(), image.height(), status);
    qDebug() << "Create bitmap time " << timer.elapsed();
    return bitmap;
}

AVBitmap *AVSegmentImageBitmap_Create(int segmentId, unsigned milliseconds, int *status)
{
    int dummyStatus = 0;
    status = status ? status : &dummyStatus;
    AVEngineOwner *owner = AVEngineOwner::current();
    // Taken from the owner in hand, as the same owner must load the image below.
    AVComposition *composition = owner ? owner->composition() : nullptr;
    if (!composition) {
        *status = AVImageBitmap_Unreadable;
        return nullptr;
    }
    int width = 0, height = 0;
    uint8_t *pixels = owner->loadSegmentImage(segmentId, milliseconds, composition->width(), composition->height(),
                                              &width, &height);
    return wrapPixels(pixels, width, height, status);
}
