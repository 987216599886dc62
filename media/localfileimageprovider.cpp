/*
 * Serves picture files to QML: the requested identifier is decoded back to a path, and the picture
 * is loaded with one fixed bound.
 */
#include "media/localfileimageprovider.h"

#include "media/imageproviderurl.h"

#include "app/services/util.h"

LocalFileImageProvider::LocalFileImageProvider(int screenEdge)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_screenEdge(screenEdge)
{
}

QImage LocalFileImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    const QImage image = Util::loadImage(ImageProviderUrl_DecodeId(id), m_screenEdge);
    // size stays untouched when loading fails.
    if (size && !image.isNull())
        *size = image.size();
    return image;
}
