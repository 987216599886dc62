#include "project/segments/imagesegment.h"

#include "app/services/util.h"
#include "avframework/platform/boundedpicture.h"
#include "avframework/platform/gifimagesource.h"
#include "avframework/platform/sharedpicture.h"
#include "project/segments/segmentcover.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/userhabits.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace K = SegmentKeys;

namespace {

const QString kImageType = QStringLiteral("IMAGE");

// The largest side of the picture that fileImage decodes.
constexpr int kFileImageSide = 600;

// Orientations 5 to 8 of a file turn the picture by a quarter, which swaps its sides.
bool swapsSides(QImageIOHandler::Transformations transformation)
{
    return transformation & QImageIOHandler::TransformationRotate90;
}

} // namespace

ImageSegment::ImageSegment(SegmentListener *listener)
    : LayerSegment(listener)
    , m_tasks(SegmentTaskGuard::create())
{
    setType(kImageType);
}

ImageSegment::ImageSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew,
                           NoTask)
    : LayerSegment(std::move(properties), listener)
    , m_tasks(SegmentTaskGuard::create())
{
    setNew(isNew);
    timeStamp();
}

ImageSegment::ImageSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew)
    : ImageSegment(std::move(properties), listener, isNew, NoTask())
{
    queueImageLoadingTask();
}

ImageSegment::ImageSegment(const QString &filePath, SegmentListener *listener, const UserHabits *habits,
                           float start, float length)
    : LayerSegment(listener)
    , m_tasks(SegmentTaskGuard::create())
{
    setFile(filePath);
    setType(kImageType);
    setRangeStart(start);
    setDuration(length);
    touchTimeStamp();
    if (habits)
        habits->applyHabitsToImageSegment(this);
    queueImageLoadingTask();
}

ImageSegment::ImageSegment(const Segment *other, const QString &filePath, SegmentListener *listener, float start,
                           NoTask)
    : LayerSegment(other, listener, start)
    , m_tasks(SegmentTaskGuard::create())
{
    setFile(filePath);
    setType(kImageType);
}

ImageSegment::ImageSegment(const Segment *other, const QString &filePath, SegmentListener *listener, float start)
    : ImageSegment(other, filePath, listener, start, NoTask())
{
    queueImageLoadingTask();
}

ImageSegment::~ImageSegment()
{
    // First of all: a task still reading the picture must be done before any member goes.
    m_tasks->cancelAndWait();
}

bool ImageSegment::stopLoadingTasks(int timeoutMs)
{
    return m_tasks->cancelAndWait(timeoutMs);
}

void ImageSegment::queueImageLoadingTask()
{
    if (listener())
        SegmentLoadingTask::queue(new ImageLoadingTask(this, m_tasks));
}

void ImageSegment::setFile(const QString &path)
{
    SegmentMediaFile::setSegmentFile(this, path);
}

QString ImageSegment::filePath() const
{
    return SegmentMediaFile::segmentFilePath(this, SegmentMediaFile::Rerooting::Documents);
}

void ImageSegment::loadImage()
{
    setState(StateLoading);
    QString path;
    {
        // On the loading pool, while the editor may be editing the map.
        std::lock_guard<std::recursive_mutex> lock(propertiesMutex());
        path = filePath();
    }

    int error = NoLoadError;
    SharedPicture image;
    QSizeF displayedSize(-1, -1);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        error = MediaMissing;
    } else if (!SegmentMediaFile::isReadableLocalFile(path)) {
        error = MediaUnreadable;
    } else {
        // Only the header is read here; the pixels come through the bounds of outside pictures, scaled while
        // decoding where the format can, and a picture past them is refused before a pixel is decoded. Every
        // segment of the same file shares one decode.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead()) {
            error = MediaUnreadable;
        } else {
            // Pictures are only ever scaled down, to the timeline's thumbnail height in device pixels, worked out
            // on the displayed (upright) sides.
            const QSize stored = reader.size();
            const QSize displayed = swapsSides(reader.transformation()) ? stored.transposed() : stored;
            QSize target;
            if (displayed.width() > 0 && displayed.height() > 0) {
                const float height = std::trunc(thumbnailHeight());
                const float ratio = listener() ? listener()->devicePixelRatio() : 1.0f;
                // A panorama's width is capped before the conversion: headers may declare any side.
                const double width = std::min(double(ratio) * displayed.width() * height / displayed.height(), 1e6);
                target = QSize(int(width), int(ratio * height));
                if (target.width() < 1 || target.height() < 1)
                    target = QSize();
            }
            image = SharedPicture_Read(path, target, Qt::KeepAspectRatio, false);
            if (!image)
                error = MediaUnreadable;
            else
                displayedSize = displayed;
        }
    }
    if (m_tasks->isCancelled())
        return;

    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        m_picture = image;
        if (error == NoLoadError)
            m_originalSize = displayedSize;
    }
    setError(error);
    setState(StateLoaded);
}

void ImageSegment::reload(const QString &path)
{
    // A picture replaced in an existing segment keeps the segment's length.
    m_adoptAnimationLength.store(false);
    setFile(path);
    closeAnimatedSource();
    loadImage();
}

QImage ImageSegment::fileImage() const
{
    const QString path = filePath();
    if (!SegmentMediaFile::isReadableLocalFile(path))
        return QImage();
    return Util::loadImage(path, kFileImageSide);
}

QSizeF ImageSegment::originalImageSize() const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    return m_originalSize;
}

QImage ImageSegment::picture() const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    return m_picture ? *m_picture : QImage();
}

void ImageSegment::setOriginalImageSize(const QSizeF &size)
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    m_originalSize = size;
}

void ImageSegment::refreshPicture(const QImage &picture)
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    if (!m_picture)
        return;
    QImage scaled = picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture = scaled.isNull() ? nullptr : std::make_shared<const QImage>(std::move(scaled));
}

void ImageSegment::setAnimated()
{
    // The loading task starts with the segment: the source may have opened before the editor marked it.
    std::unique_lock<std::mutex> lock(m_animatedMutex);
    const double loop = m_animatedSource ? m_animatedSource->totalTime() : 0.0;
    if (!m_animatedSource) {
        m_adoptAnimationLength.store(true);
        return;
    }
    lock.unlock();
    if (loop > 0)
        setDuration(float(loop));
}

bool ImageSegment::openAnimatedImage()
{
    std::unique_lock<std::mutex> lock(m_animatedMutex);
    if (m_animatedSource)
        return true;
    // The editor opens the source once it has the engine object made, which may come after the load has ended:
    // the first opening takes the mark, whatever it finds.
    const bool adopt = m_adoptAnimationLength.exchange(false);
    const QString path = filePath();
    if (!SegmentMediaFile::isReadableLocalFile(path))
        return false;
    auto source = std::make_unique<GifImageSource>(path);
    if (!source->animatable())
        return false;
    const double loop = source->totalTime();
    m_animatedSource = std::move(source);
    lock.unlock();
    if (adopt && loop > 0)
        setDuration(float(loop));
    return true;
}

uint8_t *ImageSegment::animatedFrameAt(int milliseconds, QSize *size)
{
    std::lock_guard<std::mutex> lock(m_animatedMutex);
    if (!m_animatedSource)
        return nullptr;
    return m_animatedSource->frameImageAtTime(float(milliseconds / 1000.0), size);
}

void ImageSegment::closeAnimatedSource()
{
    std::lock_guard<std::mutex> lock(m_animatedMutex);
    m_animatedSource.reset();
}

void ImageSegment::setProperties(std::unique_ptr<SegmentPropertyMap> properties)
{
    // Paths are resolved (which asks the file system) only when the stored file has changed: an undo step hands
    // thousands of pictures the file they already have.
    const QString storedBefore = Segment::stringProperty(this->properties(), SegmentKeys::File, QString());
    LayerSegment::setProperties(std::move(properties));
    const QString storedAfter = Segment::stringProperty(this->properties(), SegmentKeys::File, QString());
    if (storedAfter != storedBefore
        && filePath() != SegmentMediaFile::segmentFilePath(this, storedBefore, SegmentMediaFile::Rerooting::Documents)) {
        closeAnimatedSource();
        loadImage();
    }
}

bool ImageSegment::isReady() const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    return m_picture || error() != NoLoadError;
}

bool ImageSegment::isLoaded() const { return isReady(); }

double ImageSegment::timeStamp() const
{
    // Filling in the file's time is a lazy read: the value stays what it would have been had it been stored.
    auto *self = const_cast<ImageSegment *>(this);
    return SegmentMediaFile::timeStampFromFile(self, filePath(), &m_hasTimeStamp);
}

bool ImageSegment::hasTimeStamp() const { return m_hasTimeStamp; }

void ImageSegment::drawThumbnail(QPainter *painter, const QRect &rect, int, float)
{
    if (SegmentCover::drawLoadErrorIfAny(this, painter, rect))
        return;
    const QImage cover = picture();
    if (cover.isNull() || rect.isEmpty())
        return;
    // A picture far taller than wide gives tiles no width, and so the strip no step: nothing is drawn then.
    const int tileWidth = int(float(rect.height()) * float(cover.width()) / float(cover.height()));
    if (tileWidth <= 0)
        return;
    const int right = rect.left() + rect.width();
    for (int x = rect.left(); x < right; x += tileWidth)
        painter->drawImage(QRect(x, 0, tileWidth, rect.height()), cover);
}

LayerProperties ImageSegment::defaultLayerProperties(const QSizeF &destinationSize) const
{
    LayerProperties placement;
    const QSizeF size = originalImageSize();
    if (size.width() <= 0 || size.height() <= 0)
        return placement;
    const float scale = float(std::min(destinationSize.width() / size.width(),
                                       destinationSize.height() / size.height()));
    placement.xscale = scale;
    placement.yscale = scale;
    placement.position = QPointF(destinationSize.width() * 0.5, destinationSize.height() * 0.5);
    return placement;
}

QString ImageSegment::displayName() const
{
    return SegmentMediaFile::displayName(stringProperty(properties(), K::File, QString()));
}
