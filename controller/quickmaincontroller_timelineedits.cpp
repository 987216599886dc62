// Timeline edits that change where segments lie: copying, splitting, removing and moving a segment, cutting room
// for a range in overwrite mode, removing a track and adopting a new track order. Each changes the model, the engine
// and the timeline views in step, and records one undo step before it changes anything.
#include "controller/quickmaincontroller.h"

#include "app/platform/nativenumberedfile.h"
#include "app/services/util.h"
#include "avframework/avengine.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/voicesegment.h"
#include "project/storage/projectmanager.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace {

// Segments that only touch a range by this much are left alone by an overwrite.
constexpr float kTouchTolerance = 0.001f;
// Wait before issueUpdate is emitted after a removal or a new track order.
constexpr int kIssueUpdateDelayMs = 500;
// Wait before the timeline is asked to close the gap left by splitting a segment that was not
// being edited.
constexpr int kSplitAdjustDelayMs = 200;
// A drop inside a segment moves that segment too: the shift starts just before its start.
constexpr float kInsideDropMargin = 1.0f / 30.0f;

// Compares two times in seconds with the tolerance included, so edges that differ only by float
// rounding count as the same edge.
bool within(float a, float b)
{
    return std::fabs(a - b) <= kTouchTolerance;
}

} // namespace

// ---- Helpers ----

Segment *QuickMainController::copySegmentAtTime(Segment *source, float time)
{
    // Builds a new segment of the same type starting at time, with the source's properties locked
    // throughout. The copy is in no track, no project list and has no handle yet: the caller does
    // that. Returns null for an unknown type or when a drawing's file cannot be copied, so each
    // caller must check.
    const QString type = source->type();
    std::lock_guard<std::recursive_mutex> locker(source->propertiesMutex());
    if (type == QLatin1String("MOVIE"))
        return new MovieSegment(source, this, time);
    if (type == QLatin1String("MUSIC"))
        return new MusicSegment(source, this, time);
    if (type == QLatin1String("VOICE"))
        return new VoiceSegment(source, this, time);
    if (type == QLatin1String("TEXT")) {
        auto *copy = new TextSegment(source, this, time);
        // Text and pictures have their length set explicitly here, while the movie and sound
        // branches above leave it to the constructor.
        copy->setDuration(source->duration());
        return copy;
    }
    // Null when the source is not an image segment; the IMAGE and DRAWING branches need the file
    // path and are skipped then.
    const auto *picture = dynamic_cast<const ImageSegment *>(source);
    if (type == QLatin1String("IMAGE") && picture) {
        auto *copy = new ImageSegment(source, picture->filePath(), this, time);
        copy->setDuration(source->duration());
        return copy;
    }
    if (type == QLatin1String("DRAWING") && picture) {
        // Each drawing owns its picture file: the copy gets a file of its own, its name taken by exclusive creation.
        QString error;
        const QString file = nativeCreateNumberedFile(
            projectDirectory(), [](int number) { return QStringLiteral("drawingImage-%1.png").arg(number); }, 1,
            &error);
        // The numbered file already exists at this point, as creating it is what reserves the
        // name, so the copy has to be allowed to overwrite it.
        if (file.isEmpty() || !Util::copyFile(picture->filePath(), file, true)) {
            qWarning().noquote() << "Cannot copy the drawing" << picture->filePath() << "to" << file << error;
            // Gives the reserved name back, otherwise a failed copy would leave a useless file in
            // the project directory.
            if (!file.isEmpty())
                QFile::remove(file);
            return nullptr;
        }
        auto *copy = new DrawingSegment(source, file, this, time);
        copy->setDuration(source->duration());
        return copy;
    }
    return nullptr;
}

// Drops the transitions that will not fit after a trim at time and returns the rest as absolute
// timeline begin and length. With fromTime, those beginning at or after time stay; without it,
// those ending at or before time. One that spans the cut is dropped either way. Must run before
// the trim, while the start still matches the stored offsets.
QuickMainController::TransitionTimes QuickMainController::keepTransitions(Segment *segment, float time,
                                                                          bool fromTime)
{
    TransitionTimes kept;
    QList<int> removals; // highest id first
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        const float start = segment->rangeStart();
        // Id 0 serves both as the request for the first transition and as the end mark.
        for (int id = segment->nextTransitionId(0); id != 0; id = segment->nextTransitionId(id)) {
            const float begin = start + segment->transitionStart(id);
            const float length = segment->transitionDuration(id);
            const bool keep = fromTime ? begin >= time : begin + length <= time;
            if (keep)
                kept.append(qMakePair(begin, length));
            else
                removals.prepend(id);
        }
        for (int id : removals)
            segment->removeTransition(id);
    }
    AVEngine *engine = this->engine();
    if (!engine)
        return kept;
    // The model has already lost the removed spans, so adding them back gives the number the
    // engine still holds.
    int count = segment->transitionCount() + removals.size();
    // Repeats the model's removals on both engine objects. With four transitions and 3 and 1
    // removed: 3 goes and 4 becomes 3; then, with three left, 1 goes, 2 becomes 1 and 3 becomes 2.
    for (int removed : removals) {
        for (int engineId : {segment->serial(), segment->avId2()}) {
            AVEngine_RemoveSegmentTransition(engine, engineId, removed);
            // The model numbers its spans from 1 without gaps: every later id moves down by one.
            for (int later = removed + 1; later <= count; ++later)
                AVEngine_ChangeSegmentTransitionId(engine, engineId, later, later - 1);
        }
        --count;
    }
    return kept;
}

// Second half of keepTransitions(), called after the trim. The surviving transitions are numbered
// from 1 in the same order as the list, so list index plus one is the id. Absolute times are
// turned back into offsets from the segment's new start, which leaves each transition where it was
// on the timeline.
void QuickMainController::restoreTransitionTimes(const TransitionTimes &times, Segment *segment)
{
    AVEngine *engine = this->engine();
    std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
    const float start = segment->rangeStart();
    const float duration = segment->duration();
    for (int index = 0; index < times.size(); ++index) {
        const int id = index + 1;
        segment->setTransitionStart(id, times.at(index).first - start);
        segment->setTransitionDuration(id, times.at(index).second);
        // The engine values are divided by the duration, so a segment without a length is updated
        // in the model only.
        if (!engine || !(duration > 0.0f))
            continue;
        for (int engineId : {segment->serial(), segment->avId2()}) {
            // The model stores seconds, the engine gets fractions of the segment's length. In a
            // segment from 12 to 20, a transition at 14 lasting 2 is stored as offset 2 and sent
            // as 0.25 and 0.25.
            AVEngine_SetSegmentTransitionStart(engine, engineId, id, segment->transitionStart(id) / duration);
            AVEngine_SetSegmentTransitionDuration(engine, engineId, id, times.at(index).second / duration);
        }
    }
}

// Needed after a start has changed in the model, because setSegmentAVTrimStartDuration() sends
// trims and length but not the start.
void QuickMainController::pushRangeStart(Segment *segment)
{
    if (AVEngine *engine = this->engine()) {
        for (int id : {segment->serial(), segment->avId2()})
            AVEngine_SetSegmentRangeStart(engine, id, segment->rangeStart());
    }
}

// Ends the segment at time. The order matters: transitions are sorted out first, then the model is
// trimmed, then the engine gets the new length, and the transition times come last because their
// engine fractions depend on that length. Without keepTimes the transitions are left untouched.
// The handle must belong to the same segment, since the engine update goes through it.
void QuickMainController::trimSegmentRight(Segment *segment, QuickSegment *handle, float time, bool keepTimes)
{
    TransitionTimes kept;
    if (keepTimes)
        kept = keepTransitions(segment, time, false);
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->trimRightToTime(time);
    }
    setSegmentAVTrimStartDuration(handle);
    if (keepTimes)
        restoreTransitionTimes(kept, segment);
}

// Counterpart of trimSegmentRight() for the front edge. Here the start moves too, so the engine
// needs the range start as well, and the stored transition offsets have to be rewritten even for
// transitions that did not move on the timeline.
void QuickMainController::trimSegmentLeft(Segment *segment, QuickSegment *handle, float time)
{
    const TransitionTimes kept = keepTransitions(segment, time, true);
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->trimLeftToTime(time);
    }
    pushRangeStart(segment);
    setSegmentAVTrimStartDuration(handle);
    restoreTransitionTimes(kept, segment);
}

// Has the track create a view for the handle, then gives the segment the track's tag. The segment
// must have its final start and length before this call, as the view is laid out at the end. Does
// not enter it in the project list; addSegmentToProject() does.
QQuickItem *QuickMainController::addSegmentToTrackView(QuickSegment *handle, QQuickItem *track, bool animated)
{
    QQuickItem *view =
        requestItem("trackView_addSegment", [this, track, handle] { emit trackView_addSegment(track, handle); });
    const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
    if (Segment *segment = handle->segment()) {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        // Later calls such as addTimeToSegmentsInTrack() match on this id, which is why
        // copySegment() and splitSegment() can read copy->trackId() right afterwards.
        segment->setTrackId(tag);
    }
    emit segmentView_updateSegmentWithScale(view, m_timelineScale, animated);
    return view;
}

// Finds the view at a position in the track, then asks that view for its handle. Writes *view in
// any case, also when it returns null, so view must point to a variable.
QuickSegment *QuickMainController::trackSegmentHandle(QQuickItem *track, int index, QQuickItem **view)
{
    *view = requestItem("trackView_segmentViewAtIndex",
                        [this, track, index] { emit trackView_segmentViewAtIndex(track, index); });
    QQuickItem *item = *view;
    return item ? requestQSegment("segmentView_getQSegment", [this, item] { emit segmentView_getQSegment(item); })
                : nullptr;
}

// Finds a segment from its view by comparing pointers in the project's list. A null item, no
// project or a view that is not listed gives null.
Segment *QuickMainController::segmentOfItem(const QObject *item) const
{
    ProjectManager *manager = projectManager();
    for (int index = 0; item && manager && index < manager->segmentCount(); ++index) {
        if (manager->itemAt(index) == item)
            return manager->segmentAt(index);
    }
    return nullptr;
}

// Enters segment and view as a pair, which lets itemForSegment() and segmentOfItem() go from one
// to the other, and then has the edit area watch the view. Expects an open project.
void QuickMainController::addSegmentToProject(Segment *segment, QQuickItem *view)
{
    projectManager()->insertSegment(segment, view);
    emit editAreaScrollView_registerStateObserverForSegmentView(view);
}

// While some segment is being edited, a newly added view is shown as not activated; otherwise
// nothing changes.
void QuickMainController::dimWhileEditing(QQuickItem *view)
{
    if (requestBool("editAreaScrollView_isEditing", [this] { emit editAreaScrollView_isEditing(); }))
        emit segmentView_setActivatedWithAnimation(view, false, true);
}

QQuickItem *QuickMainController::trackViewOfSegment(const Segment *segment)
{
    const int tag = segment->trackId();
    return requestItem("editAreaScrollView_trackByTag", [this, tag] { emit editAreaScrollView_trackByTag(tag); });
}

// Recomputes the project's length and resizes ruler and tracks only if it differs. Call it once
// the model holds the final positions.
void QuickMainController::updateDurationOnTimeline()
{
    ProjectManager *manager = projectManager();
    const float before = manager->duration();
    manager->updateDuration();
    if (manager->duration() == before)
        return;
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, manager->duration());
    emit editAreaScrollView_updateTracksByScale(m_timelineScale, manager->duration());
}

// Counts by the project's list, not by the views. The list and the track ids must therefore be up
// to date first, or a track still in use would lose its view and its gutter button.
void QuickMainController::removeTrackViewIfEmpty(QQuickItem *track, int tag)
{
    if (projectManager()->segmentCountInTrack(tag) > 0)
        return;
    emit gutterAreaScrollView_removeButton(tag);
    emit editAreaScrollView_removeTrack(track);
}

// Seeks the engine to the time under the pointer, since an edit may have changed what lies there,
// and adapts the editing controls to the same time.
void QuickMainController::seekToPointerAfterEdit()
{
    const float time = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    if (AVEngine *engine = this->engine())
        AVEngine_Seek(engine, 1, time);
    emit adjustEditingControlStates(time);
    emit hideMediaPreview();
}

void QuickMainController::issueUpdateSoon()
{
    QTimer::singleShot(kIssueUpdateDelayMs, this, [this] { emit issueUpdate(); });
}

// Sends the segment's own values, not its transitions, to the engine. Needed when they were
// changed in the model alone, as at the end of splitSegment().
void QuickMainController::pushSegmentBaseProperties(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    const QString type = segment->type();
    const int id = segment->serial();
    const auto send = [engine](int engineId, int property, float v1, float v2 = 0, float v3 = 0, float v4 = 0) {
        AVEngine_SetSegmentProperty(engine, engineId, property, v1, v2, v3, v4);
    };
    std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
    // Sound segments have only volume and pitch to send, and these go to serial().
    if (type == QLatin1String("MUSIC") || type == QLatin1String("VOICE")) {
        send(id, SEGMENT_PROP_VOLUME, segment->userMixVolume());
        send(id, SEGMENT_PROP_PITCH, segment->pitch());
        return;
    }
    if (type != QLatin1String("IMAGE") && type != QLatin1String("DRAWING") && type != QLatin1String("TEXT")
        && type != QLatin1String("MOVIE"))
        return;
    const auto sendPoint = [&send, id](int property, const QPointF &point) {
        send(id, property, float(point.x()), float(point.y()));
    };
    send(id, SEGMENT_PROP_TRANSPARENCY, segment->userTransparency());
    sendPoint(SEGMENT_PROP_TRANSLATION, segment->userTransformTranslation());
    sendPoint(SEGMENT_PROP_SCALE, segment->userTransformScale());
    send(id, SEGMENT_PROP_ROTATE, float(segment->userTransformRotation()));
    send(id, SEGMENT_PROP_ROTATE_X, segment->userTransformRotationX());
    send(id, SEGMENT_PROP_ROTATE_Y, segment->userTransformRotationY());
    sendPoint(SEGMENT_PROP_ANCHOR_POINT, segment->userTransformAnchorPoint());
    sendPoint(SEGMENT_PROP_POINT_0_OFFSET, segment->userPoint0Offset());
    sendPoint(SEGMENT_PROP_POINT_1_OFFSET, segment->userPoint1Offset());
    sendPoint(SEGMENT_PROP_POINT_2_OFFSET, segment->userPoint2Offset());
    sendPoint(SEGMENT_PROP_POINT_3_OFFSET, segment->userPoint3Offset());
    sendPoint(SEGMENT_PROP_CROP_TOP_LEFT, segment->cropTopLeft());
    sendPoint(SEGMENT_PROP_CROP_BOTTOM_RIGHT, segment->cropBottomRight());
    send(id, SEGMENT_PROP_FEATHERING_X0, segment->featheringLeft());
    send(id, SEGMENT_PROP_FEATHERING_Y0, segment->featheringTop());
    send(id, SEGMENT_PROP_FEATHERING_X1, segment->featheringRight());
    send(id, SEGMENT_PROP_FEATHERING_Y1, segment->featheringBottom());
    // Takes no lock itself; the one held here covers its reads.
    pushColorAdjustments(segment);
    // A movie's volume and pitch go to its second engine object, avId2(), whereas for pure sound
    // segments they go to serial().
    if (type == QLatin1String("MOVIE")) {
        send(segment->avId2(), SEGMENT_PROP_VOLUME, segment->userMixVolume());
        send(segment->avId2(), SEGMENT_PROP_PITCH, segment->pitch());
    }
}

void QuickMainController::pushColorAdjustments(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    // The order is fixed by the loop below, which adds the index to the saturation property's id:
    // index 3, white balance, goes to that id plus 3. Reordering the list or the property ids
    // alone would send values to the wrong effect.
    const int values[] = {segment->colorSaturation(), segment->colorBrightness(), segment->colorContrast(),
                          segment->colorWhiteBalance(), segment->colorExposure(), segment->colorHue(),
                          segment->colorRed(), segment->colorGreen(), segment->colorBlue()};
    for (int index = 0; index < 9; ++index)
        AVEngine_SetSegmentProperty(engine, segment->serial(), SEGMENT_PROP_EFFECT_COLOR_SATURATION + index,
                                    float(values[index]), 0, 0, 0);
}

// ---- Room for a segment arriving on a track ----

void QuickMainController::makeRoomOnTrack(float time, float length, QQuickItem *trackView, bool animated)
{
    // Called before the arriving segment is placed. In overwrite mode the range is cut free;
    // otherwise the segments from the drop point on move right, whether insert mode is on or not.
    ProjectManager *manager = projectManager();
    if (!trackView || !manager)
        return;
    if (getSegmentOverwriteMode()) {
        overwriteStartFromTime(time, length, trackView, nullptr);
        return;
    }
    const int tag = requestInt("trackView_fetchTag", [this, trackView] { emit trackView_fetchTag(trackView); });
    if (const Segment *under = segmentOfItem(manager->itemAtTrackAndTime(tag, time))) {
        const float coveredStart = under->rangeStart();
        // The segment under the drop point moves as well, until it starts where the new one ends.
        // For a drop at 5 with length 4 onto a segment starting at 3, the shift is 4 + (5 - 3) =
        // 6, so it goes to 9. Starting the shift a little before 3 gets it past the strict
        // comparison in addTimeToSegmentsInTrack().
        addTimeToSegmentsInTrack(length + (time - coveredStart), coveredStart - kInsideDropMargin, tag, animated);
    } else {
        addTimeToSegmentsInTrack(length, time, tag, animated);
    }
}

// ---- Overwrite placement ----

void QuickMainController::overwriteStartFromTime(float time, float length, QQuickItem *trackView,
                                                 QuickSegment *ignoreQSegment)
{
    // Clears the range from time to time + length on one track: segments inside it go, those
    // reaching in are trimmed and one covering it is cut in two. Nothing is shifted.
    // ignoreQSegment names a segment that is already on the track but must survive, such as the
    // copy just added by copySegment().
    if (!trackView || !projectManager())
        return;
    const float end = time + length;
    const Segment *ignored = ignoreQSegment ? ignoreQSegment->segment() : nullptr;
    QList<QuickSegment *> removed;
    // Copies added on the way are not visited; removed views leave the track after the loop.
    const int count =
        requestInt("trackView_segmentCount", [this, trackView] { emit trackView_segmentCount(trackView); });
    for (int index = 0; index < count; ++index) {
        QQuickItem *view = nullptr;
        QuickSegment *handle = trackSegmentHandle(trackView, index, &view);
        Segment *segment = handle ? handle->segment() : nullptr;
        if (!segment || segment == ignored)
            continue;
        const float a = segment->rangeStart();
        const float b = a + segment->duration();
        // Skips segments that merely touch the range at either edge or start after it. Without the
        // tolerance, rounding could cause a trim to almost nothing.
        if (within(a, end) || within(b, time) || a >= end)
            continue;
        // The segment starts inside the range or at its front edge, so there is no part before the
        // range to keep.
        if (a > time || within(a, time)) {
            if (b < end || within(b, end)) {
                // Wholly inside the range.
                emit editAreaScrollView_deregisterStateObserverForSegmentView(view);
                disposeSegment(segment);
                removed.append(handle);
            } else {
                // Only the tail reaches beyond the range: with a range of 4 to 7, a segment from 5
                // to 9 becomes 7 to 9.
                trimSegmentLeft(segment, handle, end);
                emit segmentView_updateSegmentWithScale(view, m_timelineScale, false);
            }
            continue;
        }
        // The segment starts before the range and does not reach past it. If it ends before the
        // range it stays whole; if it reaches in, its end is cut, so 2 to 5 becomes 2 to 4 for a
        // range starting at 4.
        if (b < end || within(b, end)) {
            if (time < b) {
                trimSegmentRight(segment, handle, time, true);
                emit segmentView_updateSegmentWithScale(view, m_timelineScale, false);
            }
            continue;
        }
        // The segment covers the whole range: its part after the range goes into a copy.
        if (Segment *copy = copySegmentAtTime(segment, a)) {
            QuickSegment *copyHandle = makeHandle(copy);
            // The copy starts at the same time as the original, so cutting it at the range's end
            // keeps its content in place. A segment from 2 to 10 with a range of 4 to 7 leaves the
            // original at 2 to 4 and the copy at 7 to 10. The copy has to be made before the
            // original is trimmed, or the tail would be gone.
            trimSegmentLeft(copy, copyHandle, end);
            QQuickItem *copyView = addSegmentToTrackView(copyHandle, trackView, false);
            addSegmentToProject(copy, copyView);
            m_quietLoadSegmentId = copy->serial();
        }
        trimSegmentRight(segment, handle, time, true);
        emit segmentView_updateSegmentWithScale(view, m_timelineScale, false);
    }
    for (QuickSegment *handle : removed)
        emit trackView_removeSegment(trackView, handle, false);
}

// ---- Copy ----

void QuickMainController::copySegment(QuickSegment *qsegment)
{
    // Places a copy directly behind the source on the same track. Does nothing if the segment has
    // no track view.
    Segment *source = qsegment ? qsegment->segment() : nullptr;
    QQuickItem *track = source ? trackViewOfSegment(source) : nullptr;
    if (!track)
        return;
    addUndo();
    const float start = source->rangeStart();
    const float length = source->duration();
    emit scrollEditAreaToTime(start + length, true);
    Segment *copy = copySegmentAtTime(source, start + length);
    if (!copy)
        return;
    QuickSegment *handle = makeHandle(copy);
    QQuickItem *view = addSegmentToTrackView(handle, track, true);
    // Insert mode moves the later segments right by the copy's length: for a source from 2 to 5,
    // one at 5 goes to 8. The source stays because the comparison with its own start is strict.
    // Overwrite mode clears 5 to 8 instead and passes the copy's handle, as its view is already on
    // the track.
    if (getSegmentInsertMode())
        addTimeToSegmentsInTrack(length, start, copy->trackId(), true); // the copy is not in the list yet
    else if (getSegmentOverwriteMode())
        overwriteStartFromTime(start + length, length, track, handle);
    addSegmentToProject(copy, view);
    dimWhileEditing(view);
}

// ---- Split ----

void QuickMainController::splitSegment_New(QuickSegment *qsegment, float time)
{
    splitSegment(qsegment, time, true);
}

void QuickMainController::splitSegment_Old(QuickSegment *qsegment, float time)
{
    splitSegment(qsegment, time, false);
}

// Cuts the segment at time. The original keeps the front, a copy becomes the rear part and is
// first laid behind the original's old end; the gap between them is closed by a later adjustment.
// keepTransitionTimes decides whether transitions are sorted between the two parts and kept at
// their times, or left to the plain trims.
void QuickMainController::splitSegment(QuickSegment *qsegment, float time, bool keepTransitionTimes)
{
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    if (!segment || !projectManager())
        return;
    const float start = segment->rangeStart();
    const float length = segment->duration();
    const float end = start + length;
    const float offset = time - start;

    // The timeline closes the gap after the first part in its end-of-editing adjustment.
    QQuickItem *editedView =
        requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); });
    QQuickItem *view = editedView;
    if (editedView) {
        // A segment being edited leaves editing here. Otherwise the else branch supplies the times
        // from before the split itself and starts the adjustment with a timer.
        emit segmentView_setEditing(editedView, false);
    } else {
        view = qobject_cast<QQuickItem *>(projectManager()->itemForSegment(segment));
        emit setSegmentStartTimeBeforeEditing(start);
        emit setSegmentEndTimeBeforeEditing(end);
        // The handle may be destroyed before the timer fires; the guarded pointer turns null then
        // and the adjustment is skipped.
        QPointer<QuickSegment> handle(qsegment);
        QTimer::singleShot(kSplitAdjustDelayMs, this, [this, handle] {
            if (handle)
                emit adjustTrackForEditingSegment(handle, true);
        });
    }
    QQuickItem *track = trackViewOfSegment(segment);
    if (!track)
        return;
    addUndo();

    // A loading copy must not get its keyframes pushed while they are being rewritten here.
    std::unique_lock<std::mutex> splitLock(m_splitLock, std::defer_lock);
    if (keepTransitionTimes) {
        // The flag is raised before waiting for the lock and lowered after its release, so it is
        // set for the whole time the lock is held.
        m_splitInProgress = true;
        splitLock.lock();
    }
    // Every return after this point has to call endSplit(). The lock would be released on its own,
    // but the flag would stay set.
    const auto endSplit = [this, &splitLock, keepTransitionTimes] {
        if (!keepTransitionTimes)
            return;
        splitLock.unlock();
        m_splitInProgress = false;
    };
    // The copy starts early by the length of the front part, so that the cut point falls exactly
    // on the old end. For a segment from 2 to 12 cut at 5, offset is 3: the copy runs from 9 to 19
    // and trimming its left edge to 12 leaves 12 to 19, the 7 seconds after the cut.
    Segment *copy = copySegmentAtTime(segment, end - offset);
    if (!copy) {
        endSplit();
        return;
    }
    QuickSegment *copyHandle = makeHandle(copy);
    TransitionTimes copyTimes;
    // Done on the untrimmed copy, where end is the cut point: a transition at 8 in the original
    // sits at 15 in the copy and is kept, one at 4 sits at 11 and is dropped.
    if (keepTransitionTimes)
        copyTimes = keepTransitions(copy, end, true);
    {
        std::lock_guard<std::recursive_mutex> locker(copy->propertiesMutex());
        float left = end;
        copy->trimLeftToTime(left);
    }
    if (keepTransitionTimes)
        restoreTransitionTimes(copyTimes, copy);
    QQuickItem *copyView = addSegmentToTrackView(copyHandle, track, false);
    // Makes room for the rear part: in the example later segments move by 10 - 3 = 7, so one at 12
    // goes to 19. The original starts exactly at start and stays.
    addTimeToSegmentsInTrack(length - offset, start, copy->trackId(), true); // the copy is not in the list yet
    addSegmentToProject(copy, copyView);
    dimWhileEditing(copyView);
    setSegmentAVTrimStartDuration(copyHandle);

    // Only now may the original lose its rear part, since the copy was taken from its full length.
    trimSegmentRight(segment, qsegment, time, keepTransitionTimes);
    emit segmentView_updateSegmentWithScale(view, m_timelineScale, false);
    if (keepTransitionTimes) {
        // Transitions still in the front part no longer exist in the copy. The copy's base values
        // are therefore taken from the last of them and pushed to the engine, so that the rear
        // part carries on from there.
        const int last = segment->transitionCount();
        if (last > 0) {
            {
                std::lock_guard<std::recursive_mutex> locker(copy->propertiesMutex());
                copy->setPropertiesFromTransition(last, segment, false);
            }
            pushSegmentBaseProperties(copy);
        }
    }
    endSplit();
    m_quietLoadSegmentId = copy->serial();
}

// ---- Remove ----

void QuickMainController::removeSegment(QuickSegment *qsegment)
{
    // Takes the segment off its track and out of the project. In insert mode the segments behind
    // it close the gap; otherwise the gap stays.
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    QQuickItem *track = segment ? trackViewOfSegment(segment) : nullptr;
    if (!track)
        return;
    addUndo();
    ProjectManager *manager = projectManager();
    // Tag, start and length are read now because the segment must not be used after
    // disposeSegment().
    const int tag = segment->trackId();
    const float start = segment->rangeStart();
    const float length = segment->duration();
    emit editAreaScrollView_deregisterStateObserverForSegmentView(
        qobject_cast<QQuickItem *>(manager->itemForSegment(segment)));
    emit trackView_removeSegment(track, qsegment, false);
    if (getSegmentInsertMode())
        addTimeToSegmentsInTrack(-length, start, tag, true);
    // Out of the project, the engine objects gone, every handle detached; the handle objects stay.
    disposeSegment(segment);
    updateDurationOnTimeline();
    removeTrackViewIfEmpty(track, tag);
    seekToPointerAfterEdit();
    issueUpdateSoon();
    manager->setModified(true);
}

// ---- Move ----

void QuickMainController::moveSegmentToTrack(QuickSegment *qsegment, QQuickItem *destTrackView, float time)
{
    // Takes the segment out of its track, closes the gap there in insert mode, makes room at the
    // target and puts it back with a new handle and view. The target may be the same track. The
    // segment object itself is kept, only its track and start change.
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    QQuickItem *source = segment ? trackViewOfSegment(segment) : nullptr;
    ProjectManager *manager = projectManager();
    if (!source || !destTrackView || !manager)
        return;
    addUndo();
    const int sourceTag = segment->trackId();
    const float start = segment->rangeStart();
    const float length = segment->duration();
    emit editAreaScrollView_deregisterStateObserverForSegmentView(
        qobject_cast<QQuickItem *>(manager->itemForSegment(segment)));
    emit trackView_removeSegment(source, qsegment, false);
    {
        // No track query finds it while the tracks make room.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->setTrackId(0);
    }
    const int destTag =
        requestInt("trackView_fetchTag", [this, destTrackView] { emit trackView_fetchTag(destTrackView); });
    // Moves along the same track are done without animation.
    const bool animated = destTrackView != source;
    if (getSegmentInsertMode()) {
        const int moved = addTimeToSegmentsInTrack(-length, start, sourceTag, animated);
        // Along its own track the drop point follows the segments that just moved left.
        if (destTrackView == source && moved > 0 && start < time - length)
            time -= length;
    }
    makeRoomOnTrack(time, length, destTrackView, animated);
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->setTrackId(destTag);
        segment->setRangeStart(time);
    }
    // The model's start was set directly above, so both engine objects have to be told.
    pushRangeStart(segment);

    QuickSegment *handle = makeHandle(segment);
    QQuickItem *view = addSegmentToTrackView(handle, destTrackView, false);
    // Out and in again, so that the list stays ordered by track and start.
    manager->removeSegment(segment);
    addSegmentToProject(segment, view);
    restoreDrawingOrder();
    updateDurationOnTimeline();
    // Comes after the segment is back in the list: when it was alone and moved along its own
    // track, the count is 1 again and the track stays.
    removeTrackViewIfEmpty(source, sourceTag);
    seekToPointerAfterEdit();
    manager->setModified(true);

    if (destTrackView != m_emptyTrackView)
        return;
    // The empty track has become a real one; a new empty track goes behind it.
    const QString type = segment->type();
    emit trackView_setType(destTrackView, type);
    emit gutterAreaScrollView_setButtonType(destTag, type);
    addTrack();
}

// ---- Tracks ----

void QuickMainController::removeTrack(QQuickItem *trackView)
{
    // Removes all segments of a track, then the track itself if the project's list holds no more
    // segments with its tag.
    ProjectManager *manager = projectManager();
    if (!trackView || !manager)
        return;
    addUndo();
    const int tag = requestInt("trackView_fetchTag", [this, trackView] { emit trackView_fetchTag(trackView); });
    const int count =
        requestInt("trackView_segmentCount", [this, trackView] { emit trackView_segmentCount(trackView); });
    // The segments are collected first and disposed afterwards, so the track is walked by index
    // while its handles still point to their segments.
    QList<Segment *> segments;
    for (int index = 0; index < count; ++index) {
        QQuickItem *view = nullptr;
        QuickSegment *handle = trackSegmentHandle(trackView, index, &view);
        if (!handle || !handle->segment())
            continue;
        emit editAreaScrollView_deregisterStateObserverForSegmentView(view);
        segments.append(handle->segment());
    }
    for (Segment *segment : segments)
        disposeSegment(segment);
    emit trackView_removeAllSegments(trackView);
    updateDurationOnTimeline();
    removeTrackViewIfEmpty(trackView, tag);
    issueUpdateSoon();
}

// Rebuilds the project's list from the track views after a drag. Each segment takes the tag its
// track has now, and the list follows the order of the tracks and of the views in them. Does
// nothing if the drag changed no tag.
void QuickMainController::doEndDraggingTrackView(QQuickItem *, bool tagsChanged)
{
    ProjectManager *manager = projectManager();
    if (!tagsChanged || !manager)
        return;
    addUndo();
    // Keeps segment and view pairs before the list is emptied, so that any segment not met below
    // can be put back with its view.
    QList<QPair<Segment *, QObject *>> before;
    for (int index = 0; index < manager->segmentCount(); ++index)
        before.append(qMakePair(manager->segmentAt(index), manager->itemAt(index)));
    manager->clearSegments();
    QList<int> tags;
    QStringList types;
    const int tracks = requestInt("editAreaScrollView_numberOfTrack", [this] { emit editAreaScrollView_numberOfTrack(); });
    for (int trackIndex = 0; trackIndex < tracks; ++trackIndex) {
        QQuickItem *track = requestItem("editAreaScrollView_trackByIndex", [this, trackIndex] {
            emit editAreaScrollView_trackByIndex(trackIndex);
        });
        if (!track)
            continue;
        const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
        const int count = requestInt("trackView_segmentCount", [this, track] { emit trackView_segmentCount(track); });
        QString firstType;
        for (int index = 0; index < count; ++index) {
            QQuickItem *view = nullptr;
            QuickSegment *handle = trackSegmentHandle(track, index, &view);
            Segment *segment = handle ? handle->segment() : nullptr;
            if (!segment)
                continue;
            {
                std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
                segment->setTrackId(tag);
            }
            manager->appendSegment(segment, view);
            // The first segment found decides the type shown for the track. A track without
            // segments gets no entry in tags and types, which keeps the two lists equally long and
            // matched by index.
            if (firstType.isEmpty())
                firstType = segment->type();
        }
        if (!firstType.isEmpty()) {
            tags.append(tag);
            types.append(firstType);
        }
    }
    // A segment whose view no track showed stays in the project, behind the others.
    for (const QPair<Segment *, QObject *> &entry : before) {
        if (!manager->containsSegment(entry.first))
            manager->appendSegment(entry.first, entry.second);
    }
    emit gutterAreaScrollView_updateTagsAndTypes(tags, types);
    // The list order has changed, so the drawing order is renewed once all segments, including
    // those put back last, are in it.
    restoreDrawingOrder();
    issueUpdateSoon();
    manager->setModified(true);
}
