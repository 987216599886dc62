#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// The platform's picture loader: the bounded read of outside pictures (avframework/platform/boundedpicture.h),
// which picks the decoder from the file's content, refuses what is past the bounds, and turns the picture upright
// by its orientation metadata; wide-gamut colour spaces are then converted to sRGB. Pictures are scaled down to a
// bound (never up) so that memory follows the output size rather than the file.
//
// Any thread (the image loader's thread, the render thread and the GUI thread call it); only the engine's bitmaps
// share their decodes, under the shared pictures' lock (avframework/platform/sharedpicture.h).

enum class NativeImageScaling {
    DecodeScaled,      // the decoder reads at the fitted size (JPEG decodes at a fraction of its size cheaply)
    ScaleAfterReading, // full decode, then a smooth scale to the fitted size
};

// Result codes of nativeLoadImage, as the engine's picture statuses use them.
enum NativeImageStatus {
    NativeImageLoaded = 0,
    NativeImageReadFailed = 1, // the decoder recognised the file but could not read a picture from it
    NativeImageUnreadable = 2, // no decoder accepts the file (missing, not a picture)
    NativeImageTooLarge = 3,   // its header declares more pixels than any real picture has (BoundedPicture_*)
};

// The picture at `path`, upright, fitted inside boundWidth x boundHeight keeping its aspect when it is larger (a
// bound below 1 means no bound), in QImage::Format_ARGB32_Premultiplied or Format_RGB32 (both hold blue, green,
// red, alpha in memory, premultiplied). A null image when it cannot be loaded; `status` receives the result code.
QImage nativeLoadImage(const QString &path, int boundWidth, int boundHeight, NativeImageScaling scaling,
                       NativeImageStatus *status);

// The same picture as newly malloc'ed pixel memory (4 bytes a pixel, blue, green, red, alpha, premultiplied, rows
// tightly packed top to bottom), decoded at the fitted size, once for every caller asking for the same file at the
// same bound (SharedPicture_Read); its size goes to the outputs. Null when the file cannot be loaded. The caller
// frees the memory with free().
uint8_t *nativeLoadImageBitmap(const char *path, int boundWidth, int boundHeight, int *width, int *height);

// Copies a 32-bit image into newly malloc'ed, tightly packed pixel memory; null for a null image or when memory runs
// out. The caller frees the memory with free().
uint8_t *nativeCopyImagePixels(const QImage &image);

// Takes over `pixels` (malloc'ed as nativeCopyImagePixels makes them, width x height) and gives them back fitted
// inside boundWidth x boundHeight keeping the aspect: the same memory when they fit already, else newly malloc'ed
// pixels of the smaller picture (the old memory freed). The size goes to the outputs. Null, with the memory freed,
// when it runs out. The caller frees the result with free().
uint8_t *nativeFitPixelsWithin(uint8_t *pixels, int width, int height, int boundWidth, int boundHeight,
                               int *fittedWidth, int *fittedHeight);
