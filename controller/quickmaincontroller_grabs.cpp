// Saving a composed frame of a movie segment to the photo library (with the splash and the shutter sound), and
// saving a drawing canvas picture there. The messages tell what really happened.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "app/services/nativesavetolibrary.h"
#include "avframework/avengine.h"
#include "project/model/segment.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kShutterDelayMs = 100;

} // namespace

// Leaves the timeline's time in *pointer for the caller; a null segment returns before it is
// written. Only a time outside the segment's range gets a message, while a segment of another type
// is refused silently.
bool QuickMainController::pointerIsOnMovieSegment(QuickSegment *qsegment, float *pointer)
{
    const Segment *segment = qsegment ? qsegment->segment() : nullptr;
    if (!segment)
        return false;
    *pointer = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    const float start = segment->rangeStart();
    // Both ends count as inside: with start 2 and duration 3, times from 2.0 to 5.0 pass and 5.1
    // does not.
    if (*pointer < start || *pointer > start + segment->duration()) {
        emit showTextMessage(tr("Move timeline to the position to grab image"));
        return false;
    }
    return segment->type() == QLatin1String("MOVIE");
}

void QuickMainController::saveGrabbedFrame(const QImage &picture)
{
    if (picture.isNull()) {
        emit showTextMessage(tr("Operation failed"));
        return;
    }
    QTimer::singleShot(kShutterDelayMs, this, [this] { playShutterSound(); });
    // The picture's aspect in the splash box: the longer side takes the box's side.
    const QSize box = Metrics::screenshotSplashSize();
    const int side = std::max(box.width(), box.height());
    // Multiplying before dividing keeps the integer result close: with a side of 200, a 1920x1080
    // picture gives 200x112. The null check above keeps the divisor from being zero.
    const QSize splash = picture.width() >= picture.height()
                             ? QSize(side, picture.height() * side / picture.width())
                             : QSize(picture.width() * side / picture.height(), side);
    // The splash comes before the save, so only the message after it tells whether the library
    // took the picture.
    emit showSegmentScreenSplash(picture, splash);
    if (nativeSaveImageToPhotos(picture))
        emit showTextMessage(tr("Image saved to Photos successfully"));
    else
        emit showTextMessage(tr("Operation failed"));
}

void QuickMainController::grabSegmentScreen(QuickSegment *qsegment, bool playOnComplete)
{
    float pointer = 0.0f;
    if (!pointerIsOnMovieSegment(qsegment, &pointer))
        return;
    const QImage picture = getSegmentImage(qsegment);
    saveGrabbedFrame(picture);
    // saveGrabbedFrame() has already told the user of the failure; the seek, the control update
    // and the playback are skipped.
    if (picture.isNull())
        return;
    if (AVEngine *engine = this->engine())
        AVEngine_Seek(engine, 1, pointer);
    emit adjustEditingControlStates(pointer);
    emit hideMediaPreview();
    if (playOnComplete)
        playPause();
}

void QuickMainController::grabSegmentScreenAsync(QuickSegment *qsegment, bool playOnComplete)
{
    float pointer = 0.0f;
    if (!pointerIsOnMovieSegment(qsegment, &pointer))
        return;
    // The count gives each request an id of its own, so overlapping grabs do not take each other's
    // picture.
    const QString callbackId = QStringLiteral("grabSegmentScreen-%1").arg(++m_screenGrabCount);
    // The handle exists only after connect() returns, while the lambda needs it to disconnect
    // itself; both share it through this pointer. Connecting before the request also catches an
    // answer that comes at once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &QuickMainController::segmentImageReady, this,
                          [this, callbackId, connection, playOnComplete](QString id, QImage picture) {
                              if (id != callbackId)
                                  return;
                              disconnect(*connection);
                              saveGrabbedFrame(picture);
                              if (playOnComplete && !picture.isNull())
                                  playPause();
                          });
    getSegmentImageAsync(qsegment, callbackId);
}

void QuickMainController::saveCanvasImage(QPixmap image)
{
    if (image.isNull())
        return;
    // The save runs first, as part of the signal's argument, so the message reports its result.
    emit showTextMessage(nativeSaveImageToPhotos(image.toImage()) ? tr("Saved OK") : tr("Operation failed"));
}
