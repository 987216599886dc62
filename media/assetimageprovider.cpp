/*
 * Serves library pictures to QML by a blocking read that reports its progress back into the
 * provider. The provider passes itself as the opaque user pointer, and the static callback casts
 * it back to reach the two HUD functions.
 */
#include "media/assetimageprovider.h"

#include "media/assetprogress.h"
#include "media/assetservices.h"
#include "media/imageproviderurl.h"

#include <QDebug>

AssetImageProvider::AssetImageProvider(int screenEdge, ShowProgress showProgress, HideProgress hideProgress)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_showProgress(std::move(showProgress))
    , m_hideProgress(std::move(hideProgress))
    , m_screenEdge(screenEdge)
{
}

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    const QImage image = IOSAsset_readImage(ImageProviderUrl_DecodeId(id), m_screenEdge, &AssetImageProvider::onProgress, this);
    if (size)
        *size = image.isNull() ? QSize(0, 0) : image.size();
    return image;
}

void AssetImageProvider::onProgress(void *user, double progress)
{
    const auto *provider = static_cast<AssetImageProvider *>(user);
    qDebug() << "Download asset progress " << progress;
    // A report of 0.4 shows the HUD. A transfer that reports 1 and then the end mark -1 hides it
    // twice, so the hide function must bear repeated calls.
    if (AssetProgress_hidesHud(progress)) {
        if (provider->m_hideProgress)
            provider->m_hideProgress();
    } else if (provider->m_showProgress) {
        provider->m_showProgress(AssetProgress_message(), float(progress));
    }
}
