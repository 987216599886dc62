#include "app/services/util.h"

#include "avframework/core/avrect.h"

#include <QImageReader>
#include <QStandardPaths>

int Util::compareTime(float t1, float t2, float waver)
{
    const float d = t1 - t2;
    if (d > waver)
        return 1;
    if (d < -waver)
        return -1;
    return 0;
}

QRectF Util::fitSizeInRect(const QRectF &rect, float w, float h)
{
    const AVRect fitted = AVRect_FitSize(w, h, float(rect.x()), float(rect.y()), float(rect.width()),
                                         float(rect.height()));
    return QRectF(fitted.x, fitted.y, fitted.width, fitted.height);
}

QImage Util::loadImage(const QString &path, int maxSize)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return QImage();

    // The size before orientation: the reader scales the stored picture and turns it afterwards, and a square
    // bound does not care which side ends up longer.
    const QSize size = reader.size();
    if (size.isValid()) {
        const AVRect fitted = AVRect_FitAspect(AVRect{0, 0, float(maxSize), float(maxSize)}, float(size.width()),
                                               float(size.height()));
        const int fittedWidth = int(fitted.width);
        const int fittedHeight = int(fitted.height);
        if (fittedWidth < size.width() || fittedHeight < size.height())
            reader.setScaledSize(QSize(qMax(fittedWidth, 1), qMax(fittedHeight, 1)));
    }
    return reader.read();
}

QString Util::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
