// What the engine reports when a segment's media has opened or failed to: a movie the hardware reader cannot open
// goes to the software decoder, a library movie or song whose file is not there is fetched from the library and
// loaded again from the fetched file, every other report goes to the segment.
#include "controller/quickmaincontroller.h"

#include "avframework/avengine.h"
#include "media/assetvideofetcher.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <mutex>

namespace {

// The engine's codes for media it could not open.
constexpr int kMediaMissing = -1;
constexpr int kMediaUnavailable = -2;
// The fetch's code for a fetched file that cannot be opened.
constexpr int kFetchedFileUnreadable = -1;
// How long a fetched movie waits for its old sound object to finish opening before it is replaced anyway.
constexpr int kSoundLoadWaitMs = 5000;

QString photoLibraryIdOf(const Segment *segment)
{
    if (const auto *movie = dynamic_cast<const MovieSegment *>(segment))
        return movie->photoLibraryId();
    if (const auto *music = dynamic_cast<const MusicSegment *>(segment))
        return music->photoLibraryId();
    return QString();
}

} // namespace

void QuickMainController::onAVSegmentLoadStatusUpdated(int segId, int status, int loadingThumbnailStatus,
                                                       int hardOrSoftVideo)
{
    // Reports for engine objects of no project segment (tools and tests add such) concern nobody.
    ProjectManager *manager = projectManager();
    Segment *segment = manager ? manager->segmentWithId(segId) : nullptr;
    if (!segment)
        return;
    const QString type = segment->type();
    if (hardOrSoftVideo == 1 && status != 0 && status != kMediaUnavailable && type == QLatin1String("MOVIE")
        && segId == segment->serial()) {
        reloadMovieWithSoftwareDecoder(segment);
        return;
    }
    // Only a segment that is loading takes reports; one loaded already keeps its state.
    const int state = segment->state();
    if (state != Segment::StateLoading && state != Segment::StateMediaOpened)
        return;
    if ((status == kMediaMissing || status == kMediaUnavailable) && state == Segment::StateLoading) {
        const QString videoId = photoLibraryIdOf(segment);
        if (!videoId.isEmpty() && type == QLatin1String("MOVIE")) {
            // The sound part fails with the picture: one fetch serves both.
            if (segId == segment->serial())
                m_assetVideoFetcher->addVideoFetchTask(videoId, segId);
            return;
        }
        if (!videoId.isEmpty() && type == QLatin1String("MUSIC")) {
            m_assetVideoFetcher->addVideoFetchTask(videoId, segId);
            return;
        }
    }
    qDebug().noquote()
        << QStringLiteral("Notify asset ready %1 %2 %3").arg(segId).arg(status).arg(loadingThumbnailStatus);
    deliverLoadReport(segment, segId, status, loadingThumbnailStatus);
}

void QuickMainController::deliverLoadReport(Segment *segment, int segId, int status, int loadingThumbnailStatus)
{
    segment->load(segId, status, loadingThumbnailStatus);
    // A movie counts as loaded once both its parts have reported, which changes no load state of its own.
    if (ProjectManager *manager = projectManager())
        manager->segmentLoadChanged(segment);
}

void QuickMainController::reloadMovieWithSoftwareDecoder(Segment *segment)
{
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    AVEngine *engine = this->engine();
    if (!movie || !engine)
        return;
    AVEngine_RemoveSegment(engine, movie->serial());
    QByteArray path;
    float start = 0.0f;
    float trimStart = 0.0f;
    float trimLength = 0.0f;
    float length = 0.0f;
    {
        std::lock_guard<std::recursive_mutex> locker(movie->propertiesMutex());
        path = movie->filePath().toUtf8();
        start = movie->rangeStart();
        trimStart = movie->trimStart();
        trimLength = movie->trimDuration();
        length = movie->duration();
    }
    qWarning().noquote() << "Hardware codec opening error (" + QString::fromUtf8(path) + ")";
    const bool cached = m_thumbnailsCache && m_thumbnailsCache->hasThumbnails(QString::fromUtf8(path));
    const int thumbnailHeight = cached ? 0 : int(devicePixelRatio() * Segment::thumbnailHeight());
    AVEngine_AddMovieSegment(engine, movie->serial(), path.constData(), thumbnailHeight, 1, start, trimStart,
                             trimLength);
    AVEngine_SetSegmentRangeDuration(engine, movie->serial(), length);
    setSegmentAVProperties(movie);
}

void QuickMainController::onFetchVideoAssetPathComplete(QString path, QString videoId, int segId, int error)
{
    ProjectManager *manager = projectManager();
    Segment *segment = manager ? manager->segmentWithId(segId) : nullptr;
    if (!segment)
        return;
    const QString type = segment->type();
    const bool movie = type == QLatin1String("MOVIE");
    if ((!movie && type != QLatin1String("MUSIC")) || photoLibraryIdOf(segment) != videoId)
        return;
    if (error == 0) {
        reloadFetchedMedia(segment->serial(), path);
        return;
    }
    if (error == kFetchedFileUnreadable)
        emit showTextMessage(tr("Open file failed"));
    else
        emit showTextMessage(tr("Download file from iCloud failed (code=%1)").arg(error));
    if (movie) {
        deliverLoadReport(segment, segment->serial(), error, 0);
        deliverLoadReport(segment, segment->avId2(), error, 0);
    } else {
        deliverLoadReport(segment, segId, error, 0);
    }
}

void QuickMainController::reloadFetchedMedia(int serial, const QString &path)
{
    Segment *segment = projectSegmentWithSerial(serial);
    AVEngine *engine = this->engine();
    if (!segment || !engine)
        return;
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    auto *music = dynamic_cast<MusicSegment *>(segment);
    const QString current = movie ? movie->filePath() : music ? music->filePath() : QString();
    if (path != current) {
        qDebug("iCloud video file path changed");
        {
            std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
            if (movie)
                movie->setFile(path);
            else if (music)
                music->setFile(path);
        }
        projectManager()->setModified(true);
    }
    AVEngine_RemoveSegment(engine, serial);
    if (movie) {
        const int soundId = movie->avId2();
        const QDeadlineTimer deadline(kSoundLoadWaitMs);
        while (AVEngine_IsSegmentLoading(engine, soundId)) {
            if (deadline.hasExpired()) {
                qWarning("The sound of segment %d still opens after %d ms; it is replaced anyway", serial,
                         kSoundLoadWaitMs);
                break;
            }
            qDebug("Still wait until audio segment async loading completed...");
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(10);
            // Events ran meanwhile: the segment, or the whole engine, may have gone.
            engine = this->engine();
            if (!engine || projectSegmentWithSerial(serial) != segment)
                return;
        }
        AVEngine_RemoveSegment(engine, soundId);
    }
    addSegmentToEngine(segment);
    setSegmentAVProperties(segment);
}
