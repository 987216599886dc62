/*
 * Allocates reference-counted blocks of 4-byte pixels and hands out their geometry and memory.
 * Creation checks the size, allocates pixels and object, and installs the finalizer that frees
 * both, while retain and release go through the AVCFObject count. The dimensions are written only
 * during creation, so the getters read them without a lock.
 */
#include "avframework/platform/avpixelbuffer.h"

#include "avframework/core/avassert.h"

#include <cstdlib>
#include <limits>
#include <new>

struct AVPixelBuffer : AVCFObject {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    uint8_t *pixels = nullptr;
};

namespace {

// Row alignment that keeps every row start suitable for vector loads and for GL's unpack alignment.
constexpr int kRowAlignment = 64;

void finalizePixelBuffer(AVCFObject *object)
{
    auto *buffer = static_cast<AVPixelBuffer *>(object);
    // Pairs with the calloc in AVPixelBuffer_Create; the object itself came from new.
    std::free(buffer->pixels);
    delete buffer;
}

} // namespace

AVPixelBuffer *AVPixelBuffer_Create(int width, int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    // Rounds the row up to the alignment: 100 pixels are 400 bytes, and 463 / 64 = 7 gives 448.
    // The 64-bit arithmetic keeps width * 4 from overflowing.
    const int64_t rowBytes = (int64_t(width) * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    // The row is tested first, so its product with height cannot overflow 64 bits.
    if (rowBytes > std::numeric_limits<int>::max() || rowBytes * height > std::numeric_limits<int>::max())
        return nullptr;
    auto *pixels = static_cast<uint8_t *>(std::calloc(size_t(rowBytes) * size_t(height), 1));
    if (!pixels)
        return nullptr;
    auto *buffer = new (std::nothrow) AVPixelBuffer;
    if (!buffer) {
        // No object owns the pixels yet.
        std::free(pixels);
        return nullptr;
    }
    buffer->finalize = finalizePixelBuffer;
    buffer->width = width;
    buffer->height = height;
    buffer->bytesPerRow = int(rowBytes);
    buffer->pixels = pixels;
    return buffer;
}

AVPixelBuffer *AVPixelBuffer_Retain(AVPixelBuffer *buffer)
{
    AVCFObject_Retain(buffer);
    return buffer;
}

void AVPixelBuffer_Release(AVPixelBuffer *buffer)
{
    AVCFObject_Release(buffer);
}

int AVPixelBuffer_GetRetainCount(const AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    // Relaxed order is enough, as the count is only reported.
    return buffer->retainCount.load(std::memory_order_relaxed);
}

int AVPixelBuffer_GetWidth(const AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    return buffer->width;
}

int AVPixelBuffer_GetHeight(const AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    return buffer->height;
}

int AVPixelBuffer_GetBytesPerRow(const AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    return buffer->bytesPerRow;
}

uint8_t *AVPixelBuffer_GetBaseAddress(AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    return buffer->pixels;
}

const uint8_t *AVPixelBuffer_GetBaseAddress(const AVPixelBuffer *buffer)
{
    AV_ASSERT(buffer != nullptr);
    return buffer->pixels;
}
