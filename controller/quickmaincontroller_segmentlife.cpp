// A segment's life in the editor, on the GUI thread: its engine objects when it starts loading, its load states on
// the timeline (loading indicator, drawing order, the play head on a new segment, the conversion of a legacy movie's
// placement), the project duration growing with it, its waveform, its handles, and its disposal when it leaves the
// project.
#include "controller/quickmaincontroller.h"

#include "app/services/usersettings.h"
#include "avframework/avengine.h"
#include "controller/legacymovieplacement.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/videothumbnailscache.h"
#include "project/segments/voicesegment.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace {

// A new segment puts the play head just inside its start, so that its first frame shows.
constexpr float kPlayHeadInset = 0.01f;
// How often a disposed segment whose loading task outlived the disposal's wait is looked at again.
constexpr int kDisposalRetryMs = 50;

// A movie or sound whose length is not known yet (0: its media is still to be read) keeps the one the engine gives it
// when it has read the media, which may have happened already: the load runs on its own thread.
void setKnownRangeDuration(AVEngine *engine, std::initializer_list<int> ids, float length)
{
    if (!(length > 0.0f))
        return;
    for (int id : ids)
        AVEngine_SetSegmentRangeDuration(engine, id, length);
}

} // namespace

bool QuickMainController::onGuiThread() const
{
    return QThread::currentThread() == m_guiThread;
}

Segment *QuickMainController::projectSegmentWithSerial(int serial) const
{
    ProjectManager *manager = projectManager();
    Segment *segment = manager ? manager->segmentWithId(serial) : nullptr;
    return segment && segment->serial() == serial ? segment : nullptr;
}

// ---- Engine objects ----

void QuickMainController::startSegmentInEngine(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    // A segment reloading in place has engine objects already: exactly one object per id afterwards.
    AVEngine_RemoveSegment(engine, segment->serial());
    AVEngine_RemoveSegment(engine, segment->avId2());
    addSegmentToEngine(segment);
    setSegmentAVProperties(segment);
}

void QuickMainController::addSegmentToEngine(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    const QString type = segment->type();
    QByteArray path;
    QByteArray text;
    bool animated = false;
    float trimStart = 0.0f;
    float trimLength = 0.0f;
    float start = 0.0f;
    float length = 0.0f;
    {
        // The loading task may still be reading the map on its thread.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        // An animated picture's source opens first: it may take the animation's length as the segment's.
        if (type == QLatin1String("IMAGE")) {
            if (auto *picture = dynamic_cast<ImageSegment *>(segment))
                animated = picture->openAnimatedImage();
        }
        start = segment->rangeStart();
        length = segment->duration();
        if (const auto *movie = dynamic_cast<const MovieSegment *>(segment)) {
            path = movie->filePath().toUtf8();
            trimStart = movie->trimStart();
            trimLength = movie->trimDuration();
        } else if (const auto *picture = dynamic_cast<const ImageSegment *>(segment)) {
            path = picture->filePath().toUtf8();
        } else if (const auto *music = dynamic_cast<const MusicSegment *>(segment)) {
            path = music->filePath().toUtf8();
            trimStart = music->trimStart();
            trimLength = music->trimDuration();
        } else if (const auto *voice = dynamic_cast<const VoiceSegment *>(segment)) {
            path = voice->filePath().toUtf8();
            trimStart = voice->trimStart();
            trimLength = voice->trimDuration();
        } else if (const auto *title = dynamic_cast<const TextSegment *>(segment)) {
            text = title->text().toUtf8();
        }
    }

    const int id = segment->serial();
    if (type == QLatin1String("MOVIE")) {
        // Thumbnails the cache holds already are not made again.
        const bool cached = m_thumbnailsCache && m_thumbnailsCache->hasThumbnails(QString::fromUtf8(path));
        const int thumbnailHeight = cached ? 0 : int(devicePixelRatio() * Segment::thumbnailHeight());
        const int software = UserSettings::instance()->hardwareCodec() ? 0 : 1;
        AVEngine_AddMovieSegment(engine, id, path.constData(), thumbnailHeight, software, start, trimStart,
                                 trimLength);
        AVEngine_AddAudioSegment(engine, segment->avId2(), path.constData(), start, trimStart, trimLength);
        setKnownRangeDuration(engine, {id, segment->avId2()}, length);
    } else if (type == QLatin1String("IMAGE") || type == QLatin1String("DRAWING")) {
        AVEngine_AddImageSegment(engine, id, path.constData(), animated, start, length);
    } else if (type == QLatin1String("MUSIC") || type == QLatin1String("VOICE")) {
        AVEngine_AddAudioSegment(engine, id, path.constData(), start, trimStart, trimLength);
        setKnownRangeDuration(engine, {id}, length);
    } else if (type == QLatin1String("TEXT")) {
        AVEngine_AddTextSegment(engine, id, text.constData(), start, length);
    }
}

void QuickMainController::restoreDrawingOrder()
{
    AVEngine *engine = this->engine();
    ProjectManager *manager = projectManager();
    if (!engine || !manager)
        return;
    std::vector<int> ids(size_t(manager->segmentCount()));
    const int count = manager->visualSegmentIds(ids.data(), int(ids.size()));
    AVEngine_ReorderSegments(engine, ids.data(), count);
}

// ---- Reports on the GUI thread ----

void QuickMainController::onSegmentStateChanged(Segment *segment, int newState)
{
    ProjectManager *manager = projectManager();
    // A report made before the segment left the project (or took its place in it) changes nothing. Disposed
    // segments are deleted only after every report queued before, so the pointer cannot name another one yet.
    if (!manager || !manager->containsSegment(segment))
        return;
    auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(segment));
    if (view)
        emit segmentView_updateSegmentWithScale(view, m_timelineScale, true);
    if (newState == Segment::StateLoading || newState == Segment::StateMediaOpened) {
        if (view)
            emit segmentView_showLoadingIndicator(view);
        return;
    }
    if (view)
        emit segmentView_hideLoadingIndicator(view);
    if (newState != Segment::StateLoaded)
        return;

    AVEngine *engine = this->engine();
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    if (movie && manager->version() < LegacyMoviePlacement::kLayerPlacementVersion && movie->type() == QLatin1String("MOVIE")
        && LegacyMoviePlacement::convert(movie, engine))
        manager->setModified(true);
    if (!segment->isNew()) {
        emit issueUpdate();
        return;
    }
    // A movie made from a file knows its lengths only now.
    if (movie && movie->isNewlyAdded() && engine) {
        for (int id : {movie->serial(), movie->avId2()})
            AVEngine_SetSegmentTrimDuration(engine, id, movie->trimDuration());
        for (int id : {movie->serial(), movie->avId2()})
            AVEngine_SetSegmentRangeDuration(engine, id, movie->duration());
    }
    restoreDrawingOrder();
    // The halves of a split and what an overwrite leaves stay where the user works.
    if (m_quietLoadSegmentId != 0 && m_quietLoadSegmentId == segment->serial()) {
        m_quietLoadSegmentId = 0;
        return;
    }
    const float t = segment->rangeStart() + kPlayHeadInset;
    if (engine) {
        // A seek stops at the composition's end, which otherwise grows only as segments finish loading: the new
        // segment (and any other still loading) must count first, or the play head would stop short of it.
        AVEngine_UpdateDuration(engine);
        AVEngine_Seek(engine, 1, t);
    }
    emit adjustEditingControlStates(t);
    emit hideMediaPreview();
    // A video inserted as its sound only, which turned out to have none: the insertion is taken back.
    if (m_audioOnlyInsertPending && segment->type() == QLatin1String("MUSIC")) {
        m_audioOnlyInsertPending = false;
        if (!(segment->durationVirtual() > 0.0f)) {
            emit showTextMessage(tr("No audio contained"));
            takeBackSoundOnlyInsertion(segment);
        }
    }
}

void QuickMainController::growProjectDuration(Segment *segment, float end)
{
    ProjectManager *manager = projectManager();
    if (!manager || !(end > manager->duration()))
        return;
    manager->setDuration(end);
    emit segmentListener_segmentRangeChanged(segment, end);
}

void QuickMainController::onSegmentRangeChanged(Segment *, float newDuration)
{
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, newDuration);
    emit editAreaScrollView_updateTracksByScale(m_timelineScale, newDuration);
}

void QuickMainController::onSegmentAudioPlotDataDidReady(Segment *segment)
{
    ProjectManager *manager = projectManager();
    if (!manager || !manager->containsSegment(segment))
        return;
    if (auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(segment)))
        emit segmentView_updateSegmentWithScale(view, m_timelineScale, true);
}

// ---- Handles and disposal ----

QuickSegment *QuickMainController::makeHandle(Segment *segment)
{
    auto *handle = new QuickSegment(segment, this);
    if (segment)
        m_handles[segment].append(handle);
    return handle;
}

void QuickMainController::disposeSegment(Segment *segment)
{
    if (!segment)
        return;
    if (ProjectManager *manager = projectManager())
        manager->removeSegment(segment);
    for (QuickSegment *handle : m_handles.take(segment))
        handle->clearSegment();
    // Its engine objects go only once no task of it can ask the engine about them any more. A task that outlives
    // the wait keeps them, disabled, until it ends.
    const bool stopped = segment->stopLoadingTasks(SegmentTaskGuard::kWaitBoundMs);
    if (AVEngine *engine = this->engine()) {
        for (int id : {segment->serial(), segment->avId2()}) {
            if (stopped)
                AVEngine_RemoveSegment(engine, id);
            else
                AVEngine_SetSegmentEnabled(engine, id, false);
        }
    }
    m_disposedSegments.append({segment, stopped});
    if (!m_deletionQueued) {
        m_deletionQueued = true;
        QMetaObject::invokeMethod(this, &QuickMainController::deleteDisposedSegments, Qt::QueuedConnection);
    }
}

void QuickMainController::deleteDisposedSegments()
{
    m_deletionQueued = false;
    QList<DisposedSegment> waiting;
    for (DisposedSegment &disposed : m_disposedSegments) {
        if (disposed.engineObjectsRemoved) {
            delete disposed.segment;
            continue;
        }
        // Its task has ended since: the engine objects go now, the segment at the next pass, after what the task
        // reported before it ended.
        if (disposed.segment->stopLoadingTasks(0)) {
            if (AVEngine *engine = this->engine()) {
                AVEngine_RemoveSegment(engine, disposed.segment->serial());
                AVEngine_RemoveSegment(engine, disposed.segment->avId2());
            }
            disposed.engineObjectsRemoved = true;
        }
        waiting.append(disposed);
    }
    m_disposedSegments = waiting;
    if (m_disposedSegments.isEmpty())
        return;
    m_deletionQueued = true;
    const bool ready = std::any_of(m_disposedSegments.cbegin(), m_disposedSegments.cend(),
                                   [](const DisposedSegment &disposed) { return disposed.engineObjectsRemoved; });
    if (ready)
        QMetaObject::invokeMethod(this, &QuickMainController::deleteDisposedSegments, Qt::QueuedConnection);
    else
        QTimer::singleShot(kDisposalRetryMs, this, &QuickMainController::deleteDisposedSegments);
}
