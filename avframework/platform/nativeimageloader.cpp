#include "avframework/platform/nativeimageloader.h"

#include <QColorSpace>
#include <QDebug>
#include <QImageReader>

#include <cstdlib>
#include <cstring>

namespace {

// Fits `size` inside the bound keeping its aspect; unchanged when it already fits or there is no bound.
QSize fittedDown(const QSize &size, int boundWidth, int boundHeight)
{
    if (boundWidth < 1 || boundHeight < 1 || (size.width() <= boundWidth && size.height() <= boundHeight))
        return size;
    return size.scaled(boundWidth, boundHeight, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Which colour spaces are taken to sRGB. Qt states a plain transfer function as the exponent of decoding (2.2 for
// the usual display gamma); the range of "sRGB-like" gammas is the one of encoding exponents 0.4 to 0.55, that is
// decoding exponents 1/0.55 to 1/0.4.
bool needsSRgbConversion(const QColorSpace &space)
{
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

} // namespace

QImage nativeLoadImage(const QString &path, int boundWidth, int boundHeight, NativeImageScaling scaling,
                       NativeImageStatus *status)
{
    NativeImageStatus dummy;
    NativeImageStatus &result = status ? *status : dummy;

    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        result = NativeImageUnreadable;
        return QImage();
    }

    // The reader scales in the file's own orientation and turns the picture upright afterwards, so the bound is
    // applied to the upright size and the fitted size turned back for the reader.
    const QSize rawSize = reader.size();
    const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize fitted;
    if (rawSize.isValid()) {
        qDebug() << "Picture raw size " << rawSize.width() << rawSize.height();
        const QSize upright = quarterTurn ? rawSize.transposed() : rawSize;
        fitted = fittedDown(upright, boundWidth, boundHeight);
        if (fitted != upright && scaling == NativeImageScaling::DecodeScaled)
            reader.setScaledSize(quarterTurn ? fitted.transposed() : fitted);
    }

    QImage image = reader.read();
    if (image.isNull()) {
        qDebug() << "Read image error: (" << reader.error() << ") " << reader.errorString();
        result = NativeImageReadFailed;
        return QImage();
    }
    // Formats that do not report their size up front, and the scale-after-reading mode, are fitted here.
    const QSize target = fittedDown(image.size(), boundWidth, boundHeight);
    if (target != image.size())
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const QColorSpace space = image.colorSpace();
    if (space.isValid() && needsSRgbConversion(space)) {
        qDebug() << "Converting color space from" << space << "to sRGB";
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        result = NativeImageReadFailed;
        return QImage();
    }
    result = NativeImageLoaded;
    return image;
}

uint8_t *nativeCopyImagePixels(const QImage &image)
{
    if (image.isNull() || image.depth() != 32)
        return nullptr;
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
    const QImage image = nativeLoadImage(QString::fromUtf8(path), boundWidth, boundHeight,
                                         NativeImageScaling::DecodeScaled, nullptr);
    uint8_t *pixels = nativeCopyImagePixels(image);
    if (pixels) {
        if (width)
            *width = image.width();
        if (height)
            *height = image.height();
    }
    return pixels;
}
