/*
 * Runs a movie clip from construction through loading to painting. Each constructor ends by asking
 * for the loading task, and load() then gathers reports for two ids, the clip's own serial and
 * m_soundId, in whichever order they come. Once both parts are closed and the video has loaded, a
 * second task runs fetchThumbnails(), which stores the size and the pictures and sets StateLoaded.
 * drawStrip() tiles the cached pictures, and placement() computes the matrix behind the three
 * transform methods. Both tasks share m_tasks, which the destructor cancels and waits for.
 */
#include "project/segments/moviesegment.h"

#include "project/segments/segmentcover.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/trimwindow.h"
#include "project/segments/userhabits.h"
#include "project/segments/videothumbnails.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <mutex>

namespace K = SegmentKeys;

namespace {

const QString kMovieType = QStringLiteral("MOVIE");

// The engine's report codes.
constexpr int kStatusSuccess = 0;
// Both values arrive as loadingThumbnailStatus in load(): the first closes the video part, the
// second only announces that lengths can be asked for.
constexpr int kThumbnailsDone = 0;
constexpr int kMediaFactsKnown = 1;

} // namespace

MovieSegment::MovieSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew)
    : LayerSegment(std::move(properties), listener)
    , m_tasks(SegmentTaskGuard::create())
    , m_soundId(nextSerial())
{
    setNew(isNew);
    // Called for its side effect on the stored properties; the returned time is dropped.
    timeStamp();
    TrimWindow::boundStretch(this);
    // Queued last, because the task gets a raw pointer to this clip and may start on the pool at
    // once.
    queueMovieLoadingTask();
}

MovieSegment::MovieSegment(const QString &filePath, SegmentListener *listener, const UserHabits *habits,
                           float start)
    : LayerSegment(listener)
    , m_tasks(SegmentTaskGuard::create())
    , m_soundId(nextSerial())
{
    setType(kMovieType);
    setRangeStart(start);
    setFile(filePath);
    touchTimeStamp();
    if (habits)
        habits->applyHabitsToMovieSegment(this);
    // Together with isNew() this lets updateDurations() overwrite both lengths with the media's.
    // It has to be set before the task is queued, since load reports rely on it.
    m_newlyAdded = true;
    queueMovieLoadingTask();
}

// The copy draws its own sound id and task guard, so its reports and cancellation stay apart from
// those of other. m_newlyAdded stays false, so lengths that were copied as non-zero are kept when
// the media length arrives.
MovieSegment::MovieSegment(const Segment *other, SegmentListener *listener, float start)
    : LayerSegment(other, listener, start)
    , m_tasks(SegmentTaskGuard::create())
    , m_soundId(nextSerial())
{
    setType(kMovieType);
    queueMovieLoadingTask();
}

MovieSegment::~MovieSegment()
{
    // The tasks work on this object through a plain pointer, so they must be over before any
    // member is destroyed.
    m_tasks->cancelAndWait();
}

bool MovieSegment::stopLoadingTasks(int timeoutMs)
{
    return m_tasks->cancelAndWait(timeoutMs);
}

void MovieSegment::queueMovieLoadingTask()
{
    // A clip without a listener queues nothing here.
    if (listener())
        SegmentLoadingTask::queue(new MovieLoadingTask(this, m_tasks));
}

// ---- File and trim window ----

void MovieSegment::setFile(const QString &path)
{
    SegmentMediaFile::setSegmentFile(this, path);
}

QString MovieSegment::filePath() const
{
    return SegmentMediaFile::segmentFilePath(this, SegmentMediaFile::Rerooting::Documents);
}

QString MovieSegment::photoLibraryId() const { return stringProperty(properties(), K::PHLocalId, QString()); }
void MovieSegment::setPhotoLibraryId(const QString &id) { setStringProperty(properties(), K::PHLocalId, id); }

float MovieSegment::trimStart() const { return TrimWindow::start(this); }
float MovieSegment::trimDuration() const { return TrimWindow::duration(this); }
float MovieSegment::trimStartOnTimeline() const { return TrimWindow::startOnTimeline(this); }
float MovieSegment::trimDurationOnTimeline() const { return TrimWindow::durationOnTimeline(this); }
void MovieSegment::setTrimStartOnTimeline(float seconds) { TrimWindow::setStartOnTimeline(this, seconds); }
void MovieSegment::setTrimDurationOnTimeline(float seconds) { TrimWindow::setDurationOnTimeline(this, seconds); }

QSizeF MovieSegment::videoSize() const
{
    // The size is copied under the lock, so a reader cannot get the width of one write with the
    // height of another.
    std::lock_guard<std::mutex> lock(m_factsMutex);
    return m_videoSize;
}

float MovieSegment::mediaDuration() const
{
    std::lock_guard<std::mutex> lock(m_factsMutex);
    return m_mediaDuration;
}

// ---- Loading ----

void MovieSegment::load(int segId, int status, int loadingThumbnailStatus)
{
    // Once both parts are closed, further reports are dropped. This also keeps the thumbnail task
    // from being queued a second time.
    if (m_videoFinished && m_audioReported)
        return;

    const bool success = status == kStatusSuccess;
    if (segId == m_soundId)
        m_audioLoaded = success;
    else if (segId == serial())
        m_videoLoaded = success;
    // One failed part is not yet an error, as a clip may have no sound. Only a missing file is
    // reported at once; otherwise the verdict waits for both parts.
    if (!success && !QFileInfo::exists(filePath()))
        setError(MediaMissing);

    if (segId == serial()) {
        m_videoReported = true;
        if (loadingThumbnailStatus == kThumbnailsDone) {
            m_videoFinished = true;
        } else if (success && loadingThumbnailStatus == kMediaFactsKnown) {
            // The lengths are taken before the pictures are ready, so the timeline can show the
            // right size early. m_videoFinished stays false, so a later report must still close
            // the video part.
            updateDurations();
            setState(StateMediaOpened);
            return;
        }
    } else if (segId == m_soundId) {
        m_audioReported = true;
    }

    // Whichever part closes last carries on from here; the other one stops at this line.
    if (!(m_videoFinished && m_audioReported))
        return;
    // Set only when both parts failed, and never over an earlier error such as MediaMissing.
    if (!m_audioLoaded && !m_videoLoaded && error() == NoLoadError)
        setError(MediaUnreadable);
    if (m_videoLoaded) {
        // Lengths are taken over here on the GUI thread, so that the task normally finds nothing left to write in
        // the map while the timeline reads it.
        updateDurations();
        // The state is left alone here, because fetchThumbnails() sets StateLoaded when the
        // pictures are stored.
        SegmentLoadingTask::queue(new MovieFetchingThumbnailsTask(this, m_tasks));
        return;
    }
    // With sound alone there are no pictures to fetch, so the clip is finished here. A clip whose
    // two parts failed reaches StateLoaded too, with its error set.
    if (m_audioLoaded)
        updateDurations();
    setState(StateLoaded);
}

// Takes the media length from the engine and fills in the clip's lengths from it. It runs on the
// GUI thread from load() and on the pool from fetchThumbnails().
void MovieSegment::updateDurations()
{
    SegmentListener *listener = this->listener();
    const float media = listener ? std::max(listener->engineVideoDuration(this), listener->engineSoundDuration(this))
                                 : 0.0f;
    {
        std::lock_guard<std::mutex> lock(m_factsMutex);
        // An unchanged length ends the call before the map is touched. As the field starts at 0, a
        // length still unknown to the engine also stops here.
        if (media == m_mediaDuration)
            return;
        m_mediaDuration = media;
    }
    // The lock is released by now: it guards the two media facts, not the properties written
    // below.
    if (isNew() && m_newlyAdded) {
        setDuration(media);
        setTrimDurationOnTimeline(media);
        return;
    }
    // A clip read without a length shows the whole media; on the timeline that lasts media / speed.
    const float whole = media / speed();
    // Only a zero length is replaced. For 10 s of media at speed 2, whole is 5 s; a stored
    // duration of 3 s stays 3 s. The trim length is tested separately, so one can be filled while
    // the other is kept.
    setDuration(duration() != 0 ? duration() : whole);
    if (trimDurationOnTimeline() == 0)
        setTrimDurationOnTimeline(whole);
}

void MovieSegment::fetchThumbnails()
{
    updateDurations();
    SegmentListener *listener = this->listener();
    if (listener) {
        const QSizeF size = listener->engineVideoSize(this);
        {
            std::lock_guard<std::mutex> lock(m_factsMutex);
            m_videoSize = size;
        }
        const int count = listener->engineVideoThumbnailCount(this);
        // Cancellation is checked before each picture, so a waiting destructor is held up by one
        // picture at most in this loop.
        for (int index = 0; index < count && !m_tasks->isCancelled(); ++index) {
            QPixmap *picture = listener->engineVideoThumbnail(this, index);
            // A usable picture is handed to the listener; a null one is deleted here. The index is
            // passed along, so a skipped picture does not shift the following ones.
            if (picture && !picture->isNull())
                listener->storeVideoThumbnail(this, index, picture);
            else
                delete picture;
        }
        // Also reached after a cancelled loop, so the engine's pictures are released either way.
        listener->releaseEngineVideoThumbnails(this);
    }
    // A cancelled run must not announce a loaded clip, as its pictures may be incomplete.
    if (m_tasks->isCancelled())
        return;
    setState(StateLoaded);
}

// ---- Answers ----

int MovieSegment::avId2() const { return m_soundId; }
// Loaded needs only a first report for the video part, while ready waits until that part is
// closed. Between the two the lengths can be known with the pictures still to come.
bool MovieSegment::isLoaded() const { return m_audioReported && m_videoReported; }
bool MovieSegment::isReady() const { return m_audioReported && m_videoFinished; }
bool MovieSegment::hasAudio() const { return m_audioLoaded; }

float MovieSegment::durationVirtual() const
{
    const float media = mediaDuration();
    // 12 s of media at speed 2 give 6 s. The clip's own duration stands in while the media length
    // is 0.
    return media != 0 ? media / speed() : duration();
}

double MovieSegment::timeStamp() const
{
    // Filling in the file's time is a lazy read: the value stays what it would have been had it been stored.
    auto *self = const_cast<MovieSegment *>(this);
    return SegmentMediaFile::timeStampFromFile(self, filePath(), &m_hasTimeStamp);
}

// Returns the flag whose address timeStamp() passes on; asking here does not read the file.
bool MovieSegment::hasTimeStamp() const { return m_hasTimeStamp; }

QString MovieSegment::displayName() const
{
    return SegmentMediaFile::displayName(stringProperty(properties(), K::File, QString()));
}

LayerProperties MovieSegment::defaultLayerProperties(const QSizeF &destinationSize) const
{
    LayerProperties placement;
    const QSizeF size = videoSize();
    // The size is (-1, -1) until the thumbnail task has stored it, and a default placement is
    // returned until then.
    if (size.width() <= 0 || size.height() <= 0)
        return placement;
    // The smaller ratio fits the whole video inside: 1920x1080 into 1280x1280 gives min(0.667,
    // 1.185) = 0.667, centred at (640, 640).
    const float scale = float(std::min(destinationSize.width() / size.width(),
                                       destinationSize.height() / size.height()));
    placement.xscale = scale;
    placement.yscale = scale;
    placement.position = QPointF(destinationSize.width() * 0.5, destinationSize.height() * 0.5);
    return placement;
}

// ---- Trims ----

bool MovieSegment::trimLeftToTime(float &time)
{
    if (!TrimWindow::trimLeft(this, time))
        return false;
    qDebug("Range: (%f,%f), Trim: (%f,%f)", rangeStart(), duration(), trimStartOnTimeline(),
           trimDurationOnTimeline());
    return true;
}

bool MovieSegment::trimRightToTime(float &time)
{
    return TrimWindow::trimRight(this, time, mediaDuration());
}

// ---- Placement of legacy clips ----

QTransform MovieSegment::placement(const QSizeF &destinationSize, const QPointF &scale, const QPointF &translation,
                                   double degrees, bool mirrorHorizontally, bool mirrorVertically,
                                   QRectF *rect) const
{
    const QSizeF video = videoSize();
    // Without a size the result is the identity and rect is left untouched, so callers cannot
    // count on it being filled.
    if (video.width() <= 0 || video.height() <= 0)
        return QTransform();
    const QRectF source(QPointF(0, 0), video);
    const float fit = float(std::min(destinationSize.width() / video.width(),
                                     destinationSize.height() / video.height()));
    const qreal sx = fit * scale.x();
    const qreal sy = fit * scale.y();
    // Scaled about the middle: the scaled video is centred, then moved by a fraction of the destination.
    const qreal dx = (destinationSize.width() - video.width() * sx) / 2 + translation.x() * destinationSize.width();
    // A 1000x500 video in a 500x500 destination has fit 0.5. At scale 1 it becomes 500x250, so dx
    // is 0 and dy is 125; a translation of 0.1 in x adds 50 pixels.
    const qreal dy = (destinationSize.height() - video.height() * sy) / 2
                     + translation.y() * destinationSize.height();
    // In a QTransform product the left factor is applied first, so this scales and then moves.
    QTransform transform = QTransform::fromScale(sx, sy) * QTransform::fromTranslate(dx, dy);

    // The turn and the mirroring both pivot on this point. Turning about it leaves it in place, so
    // it still holds for the mirroring below.
    const QPointF centre = transform.mapRect(source).center();
    const QTransform toCentre = QTransform::fromTranslate(-centre.x(), -centre.y());
    const QTransform back = QTransform::fromTranslate(centre.x(), centre.y());
    if (degrees != 0)
        transform = transform * toCentre * QTransform().rotate(degrees) * back;
    // Applied after the turn, so the already turned picture is mirrored along the destination's
    // axes.
    if (mirrorHorizontally || mirrorVertically)
        transform = transform * toCentre
                    * QTransform::fromScale(mirrorHorizontally ? -1 : 1, mirrorVertically ? -1 : 1) * back;
    // mapRect gives the upright bounding box, which is larger than the video itself when it is
    // turned by an angle such as 45 degrees.
    if (rect)
        *rect = transform.mapRect(source);
    return transform;
}

QTransform MovieSegment::videoFitTransform(const QSizeF &destinationSize, QRectF *rect) const
{
    return placement(destinationSize, QPointF(1, 1), QPointF(0, 0), 0, false, false, rect);
}

QTransform MovieSegment::userTransform(const QSizeF &destinationSize, QRectF *rect) const
{
    // The general flip value acts as a switch: while it is 0, the horizontal and vertical flags
    // have no effect.
    const bool flipped = userTransformFlip() != 0;
    return placement(destinationSize, userTransformScale(), userTransformTranslation(), userTransformRotation(),
                     flipped && userTransformHorizontalFlip(), flipped && userTransformVerticalFlip(), rect);
}

QTransform MovieSegment::transitionTransform(int id, bool beginOrEnd, const QSizeF &destinationSize,
                                             QRectF *rect) const
{
    const bool flipped = transitionFlip(id, beginOrEnd) != 0;
    return placement(destinationSize, transitionScale(id, beginOrEnd), transitionTranslation(id, beginOrEnd),
                     transitionRotation(id, beginOrEnd), flipped && transitionHorizontalFlip(id, beginOrEnd),
                     flipped && transitionVerticalFlip(id, beginOrEnd), rect);
}

// ---- Cover ----

void MovieSegment::drawThumbnail(QPainter *painter, const QRect &rect, int, float pixelsPerSecond)
{
    if (SegmentCover::drawLoadErrorIfAny(this, painter, rect))
        return;
    drawStrip(painter, rect, pixelsPerSecond, int(trimStartOnTimeline() * pixelsPerSecond), true);
}

void MovieSegment::drawOverlay(QPainter *painter, const QRect &rect, int, float pixelsPerSecond)
{
    if (error() != NoLoadError)
        return;
    // Offset 0 starts the strip at the beginning of the media, whatever the trim.
    drawStrip(painter, rect, pixelsPerSecond, 0, false);
}

void MovieSegment::drawStrip(QPainter *painter, const QRect &rect, float pixelsPerSecond, int trimOffset,
                             bool clampLow)
{
    SegmentListener *listener = this->listener();
    const float media = mediaDuration();
    if (rect.isEmpty() || !listener || !(media > 0))
        return;
    VideoThumbnails *thumbnails = listener->cachedVideoThumbnails(this);
    const int count = thumbnails ? thumbnails->count() : 0;
    if (count == 0)
        return;
    // The first picture sets the proportions and the source rectangle for all tiles, so nothing is
    // drawn without it.
    const QPixmap *first = thumbnails->thumbnailAt(0);
    if (!first)
        return;

    const int height = rect.height();
    const QRect source(0, 0, first->width(), first->height());
    // Keeps the picture's proportions in whole pixels: a 160x90 picture in a strip 60 high gives
    // 9600 / 90 = 106.
    const int tileWidth = source.height() != 0 ? height * source.width() / source.height() : 0;
    if (tileWidth <= 0)
        return;
    // Pixels of the whole media that each picture stands for, and how many of those one tile covers.
    const int slotWidth = int(media * pixelsPerSecond) / count;
    // The quotient is the number of tiles that share one picture. With 10 s at 100 pixels per
    // second and 5 pictures, a slot is 200 pixels, so tiles 50 wide give 4. A slot of 20 pixels
    // gives the fraction 0.4 instead, which skips pictures.
    const int slotsPerTile = slotWidth / tileWidth;
    const float tileSpan = slotsPerTile > 0 ? float(slotsPerTile)
                           : slotWidth > 0  ? float(slotWidth) / float(tileWidth)
                                            : 0.0f;

    // Tile edges stay where they were on the untrimmed clip.
    const int right = rect.left() + rect.width();
    // With an offset of 130 and tiles 50 wide, the loop starts 30 pixels left of rect, and its
    // first tile is (130 - 30) / 50 = 2.
    for (int x = rect.left() - trimOffset % tileWidth; x < right; x += tileWidth) {
        const int tile = (trimOffset + x - rect.left()) / tileWidth;
        // With a span of 4, tile 7 shows picture 1 at speed 1 and picture 3 at speed 2. A span of
        // 0 shows picture 0 throughout.
        int index = tileSpan > 0 ? int(speed() * float(tile) / tileSpan) : 0;
        index = std::min(index, count - 1);
        // A negative offset can give negative tiles. They show the first picture when clampLow is
        // set and are left blank otherwise.
        if (clampLow)
            index = std::max(index, 0);
        if (index < 0)
            continue;
        if (const QPixmap *picture = thumbnails->thumbnailAt(index))
            painter->drawPixmap(QRect(x, 0, tileWidth, height), *picture, source);
    }
}
