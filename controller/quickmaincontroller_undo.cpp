// Undo and redo: a whole-project snapshot read back and the model, the engine and the timeline rebuilt from it,
// every segment that survives kept by its UId.
#include "controller/quickmaincontroller.h"

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentfactory.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/voicesegment.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// While the render is busy an undo step waits in steps of this long, at most kRenderIdleWaitMs in all.
constexpr int kRenderIdleRetryMs = 100;
constexpr int kRenderIdleWaitMs = 5000;
// Segments a rebuild made anew get their engine objects when they start loading: the drawing order is put right
// once they all have them, looked at this often, for at most this long.
constexpr int kOrderCheckMs = 20;
constexpr int kOrderWaitMs = 10000;
// Transitions are matched again by start and length within this many seconds.
constexpr float kTransitionMatchSeconds = 0.01f;

// The trim of a segment's media; (0, 0) for kinds without one. Under the segment's lock.
void trimOf(const Segment *segment, float *start, float *length)
{
    if (const auto *movie = dynamic_cast<const MovieSegment *>(segment)) {
        *start = movie->trimStart();
        *length = movie->trimDuration();
    } else if (const auto *music = dynamic_cast<const MusicSegment *>(segment)) {
        *start = music->trimStart();
        *length = music->trimDuration();
    } else if (const auto *voice = dynamic_cast<const VoiceSegment *>(segment)) {
        *start = voice->trimStart();
        *length = voice->trimDuration();
    }
}

// What was being edited before a rebuild, to be restored after it.
struct EditingState {
    bool transitionEditing = false;
    QString uid;
    int transitionId = 0;
    float transitionStart = 0.0f;
    float transitionLength = 0.0f;
    int beginOrEnd = -1;
    int popupCmdId = 0;
};

} // namespace

void QuickMainController::undoRedo(bool undo)
{
    undoRedoAttempt(undo, QDeadlineTimer(kRenderIdleWaitMs));
}

void QuickMainController::undoRedoAttempt(bool undo, QDeadlineTimer deadline)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    // The engine's segment set changes from this thread: both render threads must be waiting.
    if (AVEngine *engine = this->engine(); engine && !AVEngine_IsRenderIdle(engine)) {
        if (deadline.hasExpired()) {
            qWarning("The render was not idle within %d ms; the undo step is not made", kRenderIdleWaitMs);
            emit showTextMessage(tr("The preview is busy. Please try again."));
            return;
        }
        AVEngine_ForceRenderIdle(engine);
        QTimer::singleShot(kRenderIdleRetryMs, this, [this, undo, deadline] { undoRedoAttempt(undo, deadline); });
        return;
    }
    std::unique_ptr<SegmentPropertyMapList> snapshot =
        undo ? manager->loadUndoSnapshot() : manager->loadRedoSnapshot();
    if (!snapshot) {
        emit showTextMessage(undo ? tr("No operation to undo") : tr("No operation to redo"));
        return;
    }
    rebuildFromSnapshot(std::move(*snapshot));
}

void QuickMainController::rebuildFromSnapshot(SegmentPropertyMapList maps)
{
    ProjectManager *manager = projectManager();
    AVEngine *engine = this->engine();
    emit setAnimationEnabled(false);

    // What is being edited, to return to it afterwards.
    EditingState editing;
    editing.transitionEditing = requestBool("transitionEditing", [this] { emit transitionEditing(); });
    if (QQuickItem *view = requestItem("editAreaScrollView_editingSegmentView",
                                       [this] { emit editAreaScrollView_editingSegmentView(); })) {
        QuickSegment *handle =
            requestQSegment("segmentView_getQSegment", [this, view] { emit segmentView_getQSegment(view); });
        editing.transitionId =
            requestInt("segmentView_getTransitionId", [this, view] { emit segmentView_getTransitionId(view); });
        Segment *segment = handle ? handle->segment() : nullptr;
        if (segment && editing.transitionId >= 1) {
            editing.transitionStart = segment->transitionStart(editing.transitionId);
            editing.transitionLength = segment->transitionDuration(editing.transitionId);
            editing.beginOrEnd = requestInt("getEditingTransitionBeginOrEnd",
                                            [this] { emit getEditingTransitionBeginOrEnd(); });
        }
        if (segment)
            editing.uid = segment->uid();
        emit saveSegmentEditingViewState();
        emit resetPointerTimeOnEditingSegment();
        emit segmentView_setEditing(view, false);
    }
    editing.popupCmdId = std::max(0, requestInt("getPopupCmdId", [this] { emit getPopupCmdId(); }));
    emit setPopupCmdId(0);
    const QPoint savedOffset = request(ReplyPoint, "editAreaScrollView_contentOffset",
                                       [this] { emit editAreaScrollView_contentOffset(); })
                                   ? m_returnPoint
                                   : QPoint();

    // The timeline goes; every live segment is off its track until the snapshot names it.
    for (int index = 0; index < manager->segmentCount(); ++index)
        emit editAreaScrollView_deregisterStateObserverForSegmentView(qobject_cast<QQuickItem *>(manager->itemAt(index)));
    emit editAreaScrollView_removeAllTracks();
    emit gutterAreaScrollView_removeAllButtons();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *segment = manager->segmentAt(index);
        {
            std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
            segment->setTrackId(0);
        }
        // The handles of the views that went: detached now (neutral to whoever still holds one) and deleted at the
        // next pass, so that step after step does not pile them up. Every segment that stays gets a new one.
        for (QuickSegment *handle : m_handles.take(segment)) {
            handle->clearSegment();
            handle->deleteLater();
        }
    }
    m_emptyTrackView = nullptr;

    // A track for each stored track id, made when first met. Any id an imported file may hold is a key here.
    QHash<int, QPointer<QQuickItem>> tracks;

    // The live segments by UId, looked up once each (a project may hold thousands).
    QHash<QString, Segment *> live;
    live.reserve(manager->segmentCount() + int(maps.size()));
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *segment = manager->segmentAt(index);
        live.insert(segment->uid(), segment);
    }
    QHash<Segment *, QObject *> views;
    views.reserve(int(maps.size()));
    QList<int> created;
    for (std::unique_ptr<SegmentPropertyMap> &map : maps) {
        const QString uid = map->text(SegmentKeys::UId);
        const QString type = map->text(SegmentKeys::Type);
        const int trackId = map->text(SegmentKeys::TrackId).toInt();
        Segment *segment = uid.isEmpty() ? nullptr : live.value(uid);
        if (!segment) {
            segment = createSegment(std::move(map), this);
            if (!segment)
                continue;
            QQuickItem *view = placeOnTrack(segment, trackForStoredId(&tracks, trackId, type), false);
            // In its place among the others once all are placed (below).
            manager->appendSegment(segment, view);
            emit editAreaScrollView_registerStateObserverForSegmentView(view);
            views.insert(segment, view);
            live.insert(segment->uid(), segment);
            created << segment->serial();
            continue;
        }
        {
            std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
            segment->setProperties(std::move(map));
        }
        QQuickItem *view = placeOnTrack(segment, trackForStoredId(&tracks, trackId, segment->type()), false);
        views.insert(segment, view);
        emit editAreaScrollView_registerStateObserverForSegmentView(view);
        refreshSegmentInEngine(segment);
    }

    // What the snapshot does not hold leaves the project.
    QList<Segment *> gone;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        if (manager->segmentAt(index)->trackId() < 1)
            gone.append(manager->segmentAt(index));
    }
    for (Segment *segment : qAsConst(gone))
        disposeSegment(segment);

    // The list in track, then start order, each segment with its new view, and the engine's drawing order with it.
    if (manager->segmentCount() > 0) {
        sortSegmentList(views);
        restoreDrawingOrder();
    }
    if (!created.isEmpty())
        restoreDrawingOrderOnceInEngine(created, QDeadlineTimer(kOrderWaitMs));

    manager->updateDuration();
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, manager->duration());
    emit editAreaScrollView_updateTracksByScale(m_timelineScale, manager->duration());
    if (engine)
        AVEngine_UpdateDuration(engine);
    const float t = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    if (engine)
        AVEngine_Seek(engine, 1, t);
    emit adjustEditingControlStates(t);
    emit hideMediaPreview();
    emit issueUpdate();

    QQuickItem *empty = addTrack();
    QQuickItem *target = nullptr;
    if (manager->segmentCount() > 0 && m_functionButtonTag != 0)
        target = requestItem("editAreaScrollView_trackByTag",
                             [this] { emit editAreaScrollView_trackByTag(m_functionButtonTag); });
    m_targetTrackView = target ? target : empty;

    if (!editing.uid.isEmpty()) {
        Segment *segment = manager->segmentAt(manager->indexOfSegmentWithUId(editing.uid));
        auto *view = segment ? qobject_cast<QQuickItem *>(manager->itemForSegment(segment)) : nullptr;
        if (!view) {
            emit dismissPopupBox();
        } else {
            emit setStickPointerTimeOnEnterEditing(true);
            emit segmentView_setEditing(view, true);
            emit setStickPointerTimeOnEnterEditing(false);
            QQuickItem *edited = requestItem("editAreaScrollView_editingSegmentView",
                                             [this] { emit editAreaScrollView_editingSegmentView(); });
            if (editing.popupCmdId > 0) {
                emit setScrollableToolbarButtonHighlightedByCommandId(editing.popupCmdId);
                emit setPopupCmdId(editing.popupCmdId);
            }
            if (editing.transitionEditing) {
                emit setTransitionEditing();
                emit editAreaScrollView_enterIntoTransitionEditing();
                emit hideTransformView();
                if (editing.transitionId < 1) {
                    emit dismissPopupBox();
                } else if (edited && requestInt("segmentView_getTransitionId", [this, edited] {
                               emit segmentView_getTransitionId(edited);
                           }) < 1) {
                    if (segment->transitionCount() < 1)
                        emit dismissPopupBox();
                    for (int i = 0; i < segment->transitionCount(); ++i) {
                        const int id = segment->transitionIdAtIndex(i);
                        if (std::fabs(segment->transitionStart(id) - editing.transitionStart) <= kTransitionMatchSeconds
                            && std::fabs(segment->transitionDuration(id) - editing.transitionLength)
                                   <= kTransitionMatchSeconds) {
                            emit segmentView_setTransitionId(edited, id, editing.beginOrEnd != 0);
                            break;
                        }
                    }
                }
            }
            emit restoreSegmentEditingViewState();
        }
    }

    emit editAreaScrollView_setContentOffset(savedOffset, false);
    emit setAnimationEnabled(true);
    manager->setModified(true);
    emit dismissPopupBox();
    emit editAreaScrollView_updateSelections();
}

void QuickMainController::sortSegmentList(const QHash<Segment *, QObject *> &views)
{
    ProjectManager *manager = projectManager();
    struct Entry {
        int track;
        float start;
        Segment *segment;
        QObject *view;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(manager->segmentCount()));
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *segment = manager->segmentAt(index);
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        entries.push_back({segment->trackId(), segment->rangeStart(), segment,
                           views.value(segment, manager->itemAt(index))});
    }
    // Stable: a segment starting with others of its track stays after them, as one insertion after another would
    // leave it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.track != b.track ? a.track < b.track : a.start < b.start;
    });
    manager->clearSegments();
    for (const Entry &entry : entries)
        manager->appendSegment(entry.segment, entry.view);
}

void QuickMainController::restoreDrawingOrderOnceInEngine(const QList<int> &serials, QDeadlineTimer deadline)
{
    AVComposition *composition = this->composition();
    if (!composition)
        return;
    // A segment that has left the project meanwhile, or has failed to load, is waited for no more.
    const bool ready = std::all_of(serials.cbegin(), serials.cend(), [this, composition](int serial) {
        Segment *segment = projectSegmentWithSerial(serial);
        return !segment || segment->error() != Segment::NoLoadError || composition->findSegment(serial);
    });
    if (ready || deadline.hasExpired()) {
        restoreDrawingOrder();
        return;
    }
    QTimer::singleShot(kOrderCheckMs, this,
                       [this, serials, deadline] { restoreDrawingOrderOnceInEngine(serials, deadline); });
}

void QuickMainController::refreshSegmentInEngine(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    const QString type = segment->type();
    float start = 0.0f;
    float length = 0.0f;
    float trimStart = 0.0f;
    float trimLength = 0.0f;
    QByteArray text;
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        start = segment->rangeStart();
        length = segment->duration();
        trimOf(segment, &trimStart, &trimLength);
        if (const auto *title = dynamic_cast<const TextSegment *>(segment))
            text = title->text().toUtf8();
    }
    const int ids[] = {segment->serial(), segment->avId2()};
    for (int id : ids)
        AVEngine_SetSegmentRangeStart(engine, id, start);
    if (type == QLatin1String("MOVIE")) {
        for (int id : ids) {
            AVEngine_SetSegmentTrimStart(engine, id, trimStart);
            AVEngine_SetSegmentTrimDuration(engine, id, trimLength);
        }
    } else if (type == QLatin1String("MUSIC") || type == QLatin1String("VOICE")) {
        AVEngine_SetSegmentTrimStart(engine, segment->serial(), trimStart);
        AVEngine_SetSegmentTrimDuration(engine, segment->serial(), trimLength);
    }
    for (int id : ids)
        AVEngine_SetSegmentRangeDuration(engine, id, length);
    if (type == QLatin1String("TEXT"))
        AVEngine_SetText(engine, segment->serial(), text.constData());
    setSegmentAVProperties(segment);
}
