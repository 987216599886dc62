/*
 * Turns an identifier change into a pool job and the job's result into a repaint. setImgId and
 * setVideoId go through startLoading, which raises the shared generation count and queues a
 * ThumbnailLoadingTask; the task posts its image to the GUI thread, where deliver compares
 * identifiers and emits updateImage. The constructor ties that signal to setImage, so paint then
 * draws the new picture. Two filters work together: the count stops jobs that have not begun, the
 * identifier check stops results already on their way.
 */
#include "media/quickimageview.h"

#include "media/assetservices.h"

#include "app/services/metrics.h"
#include "app/services/util.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

namespace {
// One thumbnail fetch with everything it needs copied in.
class ThumbnailLoadingTask : public QRunnable
{
public:
    using Deliver = std::function<void(const QImage &)>;

    ThumbnailLoadingTask(QString assetId, int edge, std::shared_ptr<std::atomic<int>> generation, Deliver deliver)
        : m_assetId(std::move(assetId))
        , m_edge(edge)
        , m_generation(std::move(generation))
        , m_startedAt(m_generation->load())
        , m_deliver(std::move(deliver))
    {
    }

    void run() override
    {
        // With the count at 4 when the job was made, one more identifier change makes it 5 and the
        // job ends without a fetch.
        if (m_generation->load() != m_startedAt)
            return;
        const QImage image = IOSAsset_thumbnailImage(m_assetId, m_edge, m_edge);
        QCoreApplication *application = QCoreApplication::instance();
        // Posted to the application object, not to the view, which may be destroyed while this
        // thread runs; the callback tests its QPointer on the GUI thread. Without an application
        // object the result is dropped.
        if (application)
            QMetaObject::invokeMethod(application, [deliver = m_deliver, image] { deliver(image); },
                                      Qt::QueuedConnection);
    }

private:
    const QString m_assetId;
    const int m_edge;
    // Must stay declared before m_startedAt, whose initialiser reads the count through it.
    const std::shared_ptr<std::atomic<int>> m_generation;
    const int m_startedAt;
    const Deliver m_deliver;
};
} // namespace

QuickImageView::QuickImageView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QuickImageView::updateImage, this, &QuickImageView::setImage);
}

void QuickImageView::setImage(const QImage &image)
{
    // QImage compares content, so an equal picture in another buffer causes neither a repaint nor
    // a signal.
    if (image == m_image)
        return;
    m_image = image;
    update();
    emit imageChanged();
}

void QuickImageView::setImgId(const QVariant &imgId)
{
    if (imgId == m_imgId)
        return;
    // Stored before startLoading, so that handlers of the signals it emits already read the new
    // identifier.
    m_imgId = imgId;
    startLoading(Kind::Picture, imgId.toString());
    emit imgIdChanged();
}

void QuickImageView::setVideoId(const QVariant &videoId)
{
    if (videoId == m_videoId)
        return;
    m_videoId = videoId;
    startLoading(Kind::Video, videoId.toString());
    emit videoIdChanged();
}

void QuickImageView::setRequestThumbnailSize(int size)
{
    if (size <= 0 || size == m_requestThumbnailSize)
        return;
    m_requestThumbnailSize = size;
    emit requestThumbnailSizeChanged();
}

void QuickImageView::setMode(ImageView_FillMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    update();
    emit modeChanged();
}

void QuickImageView::startLoading(Kind kind, const QString &assetId)
{
    if (assetId.isEmpty()) {
        // Emptying one identifier leaves the picture of the other, loading or shown, alone: a view is given one
        // kind and the other emptied, in either order.
        const QVariant &other = kind == Kind::Picture ? m_videoId : m_imgId;
        // Both identifiers begin as the integer 0, whose text "0" is not empty; the type test
        // keeps one that was never set from counting as a picture to preserve.
        if (other.type() == QVariant::String && !other.toString().isEmpty())
            return;
        ++*m_generation;
        setThumbnailFailed(false);
        setImage(QImage());
        return;
    }
    // Raised before the task is built: the task records the count it finds and would otherwise
    // take itself for outdated.
    ++*m_generation;
    setThumbnailFailed(false);
    // A size of 128 at a pixel ratio of 2 asks for an edge of 256 pixels.
    const int edge = int(Metrics::devicePixelRatio() * m_requestThumbnailSize);
    if (edge < 1)
        return;
    QPointer<QuickImageView> view(this);
    auto deliver = [view, kind, assetId](const QImage &image) {
        if (view)
            view->deliver(kind, assetId, image);
    };
    QThreadPool::globalInstance()->start(new ThumbnailLoadingTask(assetId, edge, m_generation, deliver));
}

void QuickImageView::deliver(Kind kind, const QString &assetId, const QImage &image)
{
    const QVariant &current = kind == Kind::Picture ? m_imgId : m_videoId;
    if (current.toString() != assetId)
        return;
    // Runs setImage; a null image from a failed fetch thereby clears the previous picture before
    // the failure is reported.
    emit updateImage(image);
    setThumbnailFailed(image.isNull());
}

void QuickImageView::setThumbnailFailed(bool failed)
{
    if (failed == m_thumbnailFailed)
        return;
    m_thumbnailFailed = failed;
    emit thumbnailFailedChanged();
}

QColor QuickImageView::getColorAtPosition(float percentX, float percentY) const
{
    if (m_image.isNull())
        return QColor();
    // In a picture 101 pixels wide, 0.5 gives column 50 and 1.0 the last column, 100; 1.5 gives
    // 150, which valid() rejects.
    const int x = int(float(m_image.width() - 1) * percentX);
    const int y = int(float(m_image.height() - 1) * percentY);
    if (!m_image.valid(x, y))
        return QColor();
    return m_image.pixelColor(x, y);
}

void QuickImageView::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF item(0, 0, width(), height());
    const QRectF picture(QPointF(0, 0), QSizeF(m_image.size()));
    switch (m_mode) {
    case FILLMODE_PRESERVE_ASPECT_FIT:
        painter->drawImage(Util::fitSizeInRect(item, float(picture.width()), float(picture.height())), m_image,
                           picture);
        break;
    case FILLMODE_PRESERVE_ASPECT_CROP:
        // The roles are swapped against the fit case: the item's proportions are fitted into the
        // picture to choose the part to draw, which then fills the item.
        painter->drawImage(item, m_image, Util::fitSizeInRect(picture, float(item.width()), float(item.height())));
        break;
    default:
        painter->drawImage(item, m_image, picture);
        break;
    }
}
