/*
 * Turns an image id into a picture in two steps: the injected look-up gets the decoded id and a
 * pixel edge, and a null result falls back to a placeholder resource. The placeholders are kept as
 * members and loaded on first need, so a session in which every cover is found reads neither.
 */
#include "media/artworkimageprovider.h"

#include "media/imageproviderurl.h"

#include <algorithm>

namespace {
constexpr int kDefaultEdge = 128;
constexpr int kLargePlaceholderFrom = 512;
} // namespace

ArtworkImageProvider::ArtworkImageProvider(ArtworkLookup lookup, qreal devicePixelRatio)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_lookup(std::move(lookup))
    , m_devicePixelRatio(devicePixelRatio)
{
}

QString ArtworkImageProvider::smallPlaceholderResource(qreal devicePixelRatio)
{
    // Tested from the highest ratio down, as a ratio of 3 also passes the test for 2. A fractional
    // 2.5 gets the @2x picture.
    if (devicePixelRatio >= 3)
        return QStringLiteral(":/images/media-explorer/audio_placeholder_dark@3x");
    if (devicePixelRatio >= 2)
        return QStringLiteral(":/images/media-explorer/audio_placeholder_dark@2x");
    return QStringLiteral(":/images/media-explorer/audio_placeholder_dark");
}

QString ArtworkImageProvider::largePlaceholderResource()
{
    return QStringLiteral(":/images/media-explorer/music_preview_artwork_preview");
}

QImage ArtworkImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int larger = std::max(requestedSize.width(), requestedSize.height());
    QImage image = m_lookup ? m_lookup(ImageProviderUrl_DecodeId(id), larger > 0 ? larger : kDefaultEdge) : QImage();
    if (image.isNull()) {
        // A 600x300 request asks the look-up for edge 600, yet falls back to the small placeholder
        // because its height is below 512.
        if (requestedSize.width() < kLargePlaceholderFrom || requestedSize.height() < kLargePlaceholderFrom) {
            std::call_once(m_smallLoaded, [this] { m_small.load(smallPlaceholderResource(m_devicePixelRatio)); });
            image = m_small;
        } else {
            std::call_once(m_largeLoaded, [this] { m_large.load(largePlaceholderResource()); });
            image = m_large;
        }
    }
    if (size)
        *size = image.size();
    return image;
}
