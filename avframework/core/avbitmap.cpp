/*
 * Allocates, describes and frees pictures whose record, pixels and mutex are separate allocations.
 * Both creators check the size with dataSize and build the record through makeRecord, but differ
 * in who keeps the pixels when that fails. The getters return fields without locking; only
 * AVBitmap_SetData takes the mutex. Apart from AVBitmap_Destroy, the functions that take a bitmap
 * abort on null.
 */
#include "avframework/core/avbitmap.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avmutex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int bytesPerPixel(int format)
{
    switch (format) {
    case AVBitmapFormat_32:
        return 4;
    case AVBitmapFormat_24:
        return 3;
    case AVBitmapFormat_16:
        return 2;
    default:
        return 0;
    }
}

// The pixel byte count, or -1 when the size cannot be a bitmap.
int64_t dataSize(int width, int height, int format)
{
    if (width < 0 || height < 0)
        return -1;
    // Computed in 64 bits so that a large product can be compared: 30000 × 30000 at 4 bytes is
    // 3,600,000,000, above INT32_MAX, and gives -1. An unknown format gives 0, which passes as an
    // empty size.
    const int64_t size = int64_t(width) * height * bytesPerPixel(format);
    return size > INT32_MAX ? -1 : size;
}

// Leaves the pixels alone on failure: AVBitmap_Create then frees its own buffer, while
// AVBitmap_CreateWithData leaves the buffer with its caller.
AVBitmap *makeRecord(uint8_t *data, int width, int height, int format)
{
    auto *bmp = static_cast<AVBitmap *>(std::calloc(1, sizeof(AVBitmap)));
    if (!bmp)
        return nullptr;
    bmp->mutex = AVMutex_Create();
    if (!bmp->mutex) {
        std::free(bmp);
        return nullptr;
    }
    bmp->width = width;
    bmp->height = height;
    bmp->format = format;
    bmp->reserved = 0;
    bmp->data = data;
    return bmp;
}

} // namespace

AVBitmap *AVBitmap_Create(int width, int height, int format)
{
    const int64_t size = dataSize(width, height, format);
    if (size < 0)
        return nullptr;
    uint8_t *data = nullptr;
    // An empty size skips calloc, which may return null for 0 bytes and would then look like a
    // failed allocation.
    if (size > 0) {
        data = static_cast<uint8_t *>(std::calloc(1, size_t(size)));
        if (!data)
            return nullptr;
    }
    AVBitmap *bmp = makeRecord(data, width, height, format);
    if (!bmp)
        std::free(data);
    return bmp;
}

AVBitmap *AVBitmap_CreateWithData(uint8_t *data, int width, int height, int format)
{
    if (!data || dataSize(width, height, format) < 0)
        return nullptr;
    return makeRecord(data, width, height, format);
}

AVBitmap *AVBitmap_Destroy(AVBitmap *bmp)
{
    if (!bmp)
        return nullptr;
    AVMutex_Destroy(bmp->mutex);
    std::free(bmp->data);
    std::free(bmp);
    return nullptr;
}

int AVBitmap_GetWidth(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bmp->width;
}

int AVBitmap_GetHeight(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bmp->height;
}

int AVBitmap_GetFormat(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bmp->format;
}

uint8_t *AVBitmap_GetData(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bmp->data;
}

int AVBitmap_BitsPerPixel(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bytesPerPixel(bmp->format) * 8;
}

int AVBitmap_RowBytes(const AVBitmap *bmp)
{
    AV_ASSERT(bmp != nullptr);
    return bmp->width * bytesPerPixel(bmp->format);
}

void AVBitmap_SetData(AVBitmap *bmp, const uint8_t *source)
{
    AV_ASSERT(bmp != nullptr);
    const size_t size = size_t(bmp->height) * size_t(AVBitmap_RowBytes(bmp));
    // An empty bitmap may have null pixels, and its source may be null too, so this return comes
    // before the assertion and the copy.
    if (size == 0)
        return;
    AV_ASSERT(source != nullptr);
    AVMutexLocker lock(bmp->mutex);
    std::memcpy(bmp->data, source, size);
}

bool AVBitmap_VisibleBox(const AVBitmap *bmp, int *box)
{
    AV_ASSERT(bmp != NULL);
    if (AVBitmap_BitsPerPixel(bmp) != 32 || !AVBitmap_GetData(bmp))
        return false;
    const int width = AVBitmap_GetWidth(bmp), height = AVBitmap_GetHeight(bmp);
    const uint8_t *data = AVBitmap_GetData(bmp);
    const size_t rowBytes = size_t(AVBitmap_RowBytes(bmp));
    // The start values are inverted so that min and max settle on the first visible pixel. If no
    // row has one, right stays 0 and the final test reports an empty box. A single visible pixel
    // at (3, 2) gives 3, 2, 4, 3.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = data + rowBytes * size_t(y);
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (row[4 * x + 3] != 0) {
                first = x;
                break;
            }
        }
        if (first < 0)
            continue;
        // The scan ends at first, which is known to be visible, so last is always found and pixels
        // between the two are not read.
        for (int x = width - 1; x >= first; --x) {
            if (row[4 * x + 3] != 0) {
                last = x;
                break;
            }
        }
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) {
        box[0] = box[1] = box[2] = box[3] = 0;
        return true;
    }
    box[0] = left, box[1] = top, box[2] = right, box[3] = bottom;
    return true;
}
