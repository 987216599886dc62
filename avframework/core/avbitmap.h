#pragma once

#include <cstdint>

struct AVMutex;

// Pixel formats of AVBitmap: bytes a pixel 4, 3 and 2. Any other value counts as 0 bytes a pixel.
enum AVBitmapFormat {
    AVBitmapFormat_32 = 1,
    AVBitmapFormat_24 = 2,
    AVBitmapFormat_16 = 3,
};

// A picture in memory: rows tightly packed (row bytes = width × bytes a pixel), the pixels owned by the bitmap.
// Readers do not lock; a producer replaces whole bitmaps rather than rewriting one a reader may hold.
struct AVBitmap {
    int32_t width;
    int32_t height;
    int32_t format;
    int32_t reserved; // 0; kept so the record has the layout other engine parts expect
    uint8_t *data;    // malloc'ed, freed by AVBitmap_Destroy; null when the size is 0
    AVMutex *mutex;   // guards the pixels during AVBitmap_SetData
};

// Any thread. A zero-filled bitmap that the caller owns, or null when an allocation fails or the size is negative
// or too large to address.
AVBitmap *AVBitmap_Create(int width, int height, int format);
// Any thread. Takes ownership of `data` (malloc'ed, height × row bytes) on success; null, freeing nothing, when
// `data` is null or the record cannot be made.
AVBitmap *AVBitmap_CreateWithData(uint8_t *data, int width, int height, int format);
// Any thread; frees the pixels and the record and returns null. A null bitmap is ignored.
AVBitmap *AVBitmap_Destroy(AVBitmap *bmp);

int AVBitmap_GetWidth(const AVBitmap *bmp);
int AVBitmap_GetHeight(const AVBitmap *bmp);
int AVBitmap_GetFormat(const AVBitmap *bmp);
uint8_t *AVBitmap_GetData(const AVBitmap *bmp);
// 32, 24 or 16 for the three formats, 0 otherwise.
int AVBitmap_BitsPerPixel(const AVBitmap *bmp);
// width × bytes a pixel.
int AVBitmap_RowBytes(const AVBitmap *bmp);
// The smallest rectangle (left, top, right, bottom; right and bottom exclusive) that holds every pixel of a 32-bit
// bitmap whose alpha (byte 3) is not 0; an empty rectangle (0, 0, 0, 0) when there is none. False for other formats.
bool AVBitmap_VisibleBox(const AVBitmap *bmp, int *box);
// Any thread; copies height × row bytes from `source` under the bitmap's mutex.
void AVBitmap_SetData(AVBitmap *bmp, const uint8_t *source);
