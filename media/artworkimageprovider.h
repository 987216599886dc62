#pragma once

#include <QImage>
#include <QQuickImageProvider>

#include <functional>
#include <mutex>

// "image://ios-artwork/<persistent id>": the cover picture of a music-library item, asked of the music library at
// an edge of the larger requested side (128 without a requested size); without a cover a placeholder, returned at
// its own size: the small one while either requested side is below 512, else the large one. The small placeholder
// comes in three resolutions, chosen by the device pixel ratio given at construction.
//
// The QML engine calls it on its image threads and on the GUI thread; each placeholder is read from the resources
// once, by whichever call needs it first (std::call_once). The engine owns the provider.
class ArtworkImageProvider : public QQuickImageProvider
{
public:
    // The music library's cover look-up (persistent id in decimal, edge in pixels) → picture, null for none. Called
    // on the provider's calling thread.
    using ArtworkLookup = std::function<QImage(const QString &persistentId, int edge)>;

    // A null look-up stands for a library without covers: every request gets a placeholder.
    ArtworkImageProvider(ArtworkLookup lookup, qreal devicePixelRatio);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The resources of the placeholders.
    static QString smallPlaceholderResource(qreal devicePixelRatio);
    static QString largePlaceholderResource();

private:
    const ArtworkLookup m_lookup;
    const qreal m_devicePixelRatio;
    std::once_flag m_smallLoaded;
    std::once_flag m_largeLoaded;
    QImage m_small;
    QImage m_large;
};
