/*
 * Turns an image id into a bounded decode of a local picture: the id becomes a file URL, the URL a
 * path, and the reader gets that path with a size. The class keeps no state of its own between
 * requests.
 */
#include "app/projects/projectcoverimageprovider.h"

#include "avframework/platform/boundedpicture.h"
#include "media/imageproviderurl.h"

#include <QDebug>
#include <QUrl>

ProjectCoverImageProvider::ProjectCoverImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

// A request with a side missing, such as 300x0, is read at 512x512.
QImage ProjectCoverImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = QUrl(ImageProviderUrl_DecodeId(id)).toLocalFile();
    // Never whole: a cover is only ever shown at the size of a cell.
    const QSize bound = requestedSize.width() > 0 && requestedSize.height() > 0
                            ? requestedSize
                            : QSize(kFallbackEdge, kFallbackEdge);
    BoundedPictureStatus status = BoundedPictureUnreadable;
    BoundedPictureHeader header;
    const QImage image = BoundedPicture_Read(path, bound, Qt::KeepAspectRatioByExpanding, false, &status, &header);
    if (status == BoundedPictureTooLarge)
        qWarning().noquote() << "Project cover" << path << "refused, too large:" << header.extent.width() << "x"
                             << header.extent.height();
    // size is optional and is written only for a decoded image.
    if (size && !image.isNull())
        *size = image.size();
    return image;
}
