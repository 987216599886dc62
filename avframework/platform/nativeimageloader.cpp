/*
 * Turns picture files into pixels the engine can take: 32-bit, premultiplied, in sRGB or close to
 * it. Both loaders start from a bounded read and pass its result through engineImage, which
 * settles the status, the colour space and the pixel format. nativeLoadImage hands back the
 * QImage, while nativeLoadImageBitmap starts from a shared decode and copies it out with
 * nativeCopyImagePixels. nativeFitPixelsWithin shrinks pixel memory that already exists. No state
 * is kept here between calls.
 */
#include "avframework/platform/nativeimageloader.h"

#include "avframework/platform/boundedpicture.h"
#include "avframework/platform/sharedpicture.h"

#include <QColorSpace>
#include <QDebug>

#include <cstdlib>
#include <cstring>

namespace {

// Which colour spaces are taken to sRGB. Qt states a plain transfer function as the exponent of decoding (2.2 for
// the usual display gamma); the range of "sRGB-like" gammas is the one of encoding exponents 0.4 to 0.55, that is
// decoding exponents 1/0.55 to 1/0.4.
bool needsSRgbConversion(const QColorSpace &space)
{
    // Named primaries settle the answer alone; only custom ones go on to the transfer function
    // below.
    switch (space.primaries()) {
    case QColorSpace::Primaries::AdobeRgb:
    case QColorSpace::Primaries::DciP3D65:
    case QColorSpace::Primaries::ProPhotoRgb:
        return true;
    case QColorSpace::Primaries::SRgb:
        return false;
    case QColorSpace::Primaries::Custom:
        break;
    }
    switch (space.transferFunction()) {
    case QColorSpace::TransferFunction::SRgb:
        return false;
    case QColorSpace::TransferFunction::Gamma: {
        // A gamma of 2.2 encodes at about 0.455 and is kept; 1.8 gives about 0.556, just past the
        // range, and is converted. Zero or less becomes 0, which also converts, without a division
        // by zero.
        const float encoding = space.gamma() > 0 ? 1.0f / space.gamma() : 0.0f;
        if (encoding < 0.4f || encoding > 0.55f) {
            qDebug() << "Custom color space with unusual gamma:" << space.gamma() << ", converting to sRGB";
            return true;
        }
        qDebug() << "Custom color space with sRGB-like gamma:" << space.gamma() << ", keeping original";
        return false;
    }
    default:
        qDebug() << "Custom color space with non-sRGB transfer function, converting";
        return true;
    }
}

// A picture as the bounded read gave it, made ready for the engine: sRGB, 32 bits a pixel, premultiplied.
QImage engineImage(QImage image, BoundedPictureStatus read, const BoundedPictureHeader &header,
                   NativeImageStatus *result)
{
    // Tested before the null image, since that branch would report a refused picture as unreadable
    // or failed.
    if (read == BoundedPictureTooLarge) {
        *result = NativeImageTooLarge;
        return QImage();
    }
    // A format name in the header means a decoder recognised the file, so the failure came later;
    // without one, nothing accepted it.
    if (image.isNull()) {
        *result = header.format.isEmpty() ? NativeImageUnreadable : NativeImageReadFailed;
        return QImage();
    }
    qDebug() << "Picture raw size " << header.extent.width() << header.extent.height();

    const QColorSpace space = image.colorSpace();
    if (space.isValid() && needsSRgbConversion(space)) {
        qDebug() << "Converting color space from" << space << "to sRGB";
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    // Done after the colour conversion, so whatever format that step leaves still ends as one of
    // the two 32-bit layouts nativeCopyImagePixels can copy.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        *result = NativeImageReadFailed;
        return QImage();
    }
    *result = NativeImageLoaded;
    return image;
}

QSize boundOf(int boundWidth, int boundHeight)
{
    // One side below 1 drops the whole bound: 0 x 720 gives the invalid QSize(), not a limit on
    // height alone.
    return boundWidth < 1 || boundHeight < 1 ? QSize() : QSize(boundWidth, boundHeight);
}

} // namespace

QImage nativeLoadImage(const QString &path, int boundWidth, int boundHeight, NativeImageScaling scaling,
                       NativeImageStatus *status)
{
    NativeImageStatus dummy;
    BoundedPictureStatus read = BoundedPictureUnreadable;
    BoundedPictureHeader header;
    QImage image = BoundedPicture_Read(path, boundOf(boundWidth, boundHeight), Qt::KeepAspectRatio,
                                       scaling == NativeImageScaling::ScaleAfterReading, &read, &header);
    return engineImage(std::move(image), read, header, status ? status : &dummy);
}

uint8_t *nativeCopyImagePixels(const QImage &image)
{
    if (image.isNull() || image.depth() != 32)
        return nullptr;
    // Widened to size_t before multiplying, so a large picture's byte count does not overflow int.
    const size_t rowBytes = size_t(image.width()) * 4;
    auto *pixels = static_cast<uint8_t *>(std::malloc(rowBytes * size_t(image.height())));
    if (!pixels)
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + rowBytes * size_t(y), image.constScanLine(y), rowBytes);
    return pixels;
}

uint8_t *nativeFitPixelsWithin(uint8_t *pixels, int width, int height, int boundWidth, int boundHeight,
                               int *fittedWidth, int *fittedHeight)
{
    if (width <= boundWidth && height <= boundHeight) {
        *fittedWidth = width;
        *fittedHeight = height;
        return pixels;
    }
    // This QImage only wraps the caller's memory, so pixels must stay allocated until the scaled
    // picture has been copied out. For example, 4000 x 3000 within 1000 x 1000 becomes 1000 x 750.
    const QImage full(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
    const QImage fitted = full.scaled(boundWidth, boundHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    uint8_t *copy = nativeCopyImagePixels(fitted);
    std::free(pixels);
    if (copy) {
        *fittedWidth = fitted.width();
        *fittedHeight = fitted.height();
    }
    return copy;
}

uint8_t *nativeLoadImageBitmap(const char *path, int boundWidth, int boundHeight, int *width, int *height)
{
    BoundedPictureStatus read = BoundedPictureUnreadable;
    BoundedPictureHeader header;
    const SharedPicture shared = SharedPicture_Read(QString::fromUtf8(path), boundOf(boundWidth, boundHeight),
                                                    Qt::KeepAspectRatio, false, &read, &header);
    NativeImageStatus status = NativeImageUnreadable;
    // A copy of the shared picture: converting it leaves the one the other readers hold as it is.
    const QImage image = engineImage(shared ? *shared : QImage(), read, header, &status);
    // The status is local and dropped: a caller sees a failure only as null, with width and height
    // left untouched.
    uint8_t *pixels = nativeCopyImagePixels(image);
    if (pixels) {
        if (width)
            *width = image.width();
        if (height)
            *height = image.height();
    }
    return pixels;
}
