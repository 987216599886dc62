// The timeline's small helpers: placement mode, duration, modified flag and zoom, the segment views by segment and
// by time, shifting a track and pushing a segment's trims to the engine.
#include "controller/quickmaincontroller.h"

#include "avframework/avengine.h"
#include "project/model/segment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/soundsegment.h"
#include "project/storage/projectmanager.h"

// With no project open this and getSegmentOverwriteMode() both return false, so "not insert" must
// not be read as "overwrite".
bool QuickMainController::getSegmentInsertMode()
{
    ProjectManager *manager = projectManager();
    return manager && manager->segmentMode() == 0;
}

bool QuickMainController::getSegmentOverwriteMode()
{
    ProjectManager *manager = projectManager();
    return manager && manager->segmentMode() == 1;
}

// Mode 0 is insert and mode 1 is overwrite, so 1 - mode swaps the two.
void QuickMainController::toggleInsertOverwriteMode()
{
    if (ProjectManager *manager = projectManager())
        manager->setSegmentMode(1 - manager->segmentMode());
}

float QuickMainController::getDuration()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->duration() : 0.0f;
}

// Recomputes the stored duration only; updateDurationOnTimeline() also resizes the ruler and the
// tracks.
void QuickMainController::updateDuration()
{
    if (ProjectManager *manager = projectManager())
        manager->updateDuration();
}

void QuickMainController::setModified(bool modified)
{
    if (ProjectManager *manager = projectManager())
        manager->setModified(modified);
}

// Only stores the value. Views pick it up with the next segmentView_updateSegmentWithScale that is
// emitted for them.
void QuickMainController::setScale(float scale)
{
    m_timelineScale = scale;
}

QQuickItem *QuickMainController::segmentViewBySegment(QuickSegment *segment)
{
    ProjectManager *manager = projectManager();
    if (!manager || !segment || !segment->segment())
        return nullptr;
    return qobject_cast<QQuickItem *>(manager->itemForSegment(segment->segment()));
}

QQuickItem *QuickMainController::segmentViewContainsTime(float time, int trackId)
{
    ProjectManager *manager = projectManager();
    return manager ? qobject_cast<QQuickItem *>(manager->itemAtTrackAndTime(trackId, time)) : nullptr;
}

// Returns how many segments lie on the track, not an index; 0 without a project.
int QuickMainController::segmentNumberAtTrack(int trackId)
{
    ProjectManager *manager = projectManager();
    return manager ? manager->segmentCountInTrack(trackId) : 0;
}

// Shifts by duration, which may be negative to close a gap, and returns how many segments moved.
// It walks the project's list, so a segment not yet inserted there stays put.
int QuickMainController::addTimeToSegmentsInTrack(float duration, float after, int trackId, bool animated)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return 0;
    AVEngine *engine = this->engine();
    int moved = 0;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *segment = manager->segmentAt(index);
        // The comparison is strict: a segment starting exactly at after does not move. With after
        // 5 and duration 3, one at 5 stays and one at 6 goes to 9.
        if (!segment || segment->trackId() != trackId || !(segment->rangeStart() > after))
            continue;
        const float start = segment->rangeStart() + duration;
        segment->setRangeStart(start);
        // A segment can have two engine objects, serial() and avId2(); both must start at the same
        // time.
        if (engine) {
            AVEngine_SetSegmentRangeStart(engine, segment->serial(), start);
            AVEngine_SetSegmentRangeStart(engine, segment->avId2(), start);
        }
        emit segmentView_updateSegmentWithScale(qobject_cast<QQuickItem *>(manager->itemAt(index)), m_timelineScale,
                                                animated);
        ++moved;
    }
    return moved;
}

void QuickMainController::setSegmentAVTrimStartDuration(QuickSegment *qsegment)
{
    AVEngine *engine = this->engine();
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    if (!engine || !segment)
        return;
    // A movie's trims go to both of its engine objects, a sound's only to serial(). Other types
    // have no trims to send and get just the range duration below.
    if (const auto *movie = dynamic_cast<const MovieSegment *>(segment)) {
        for (int id : {segment->serial(), segment->avId2()}) {
            AVEngine_SetSegmentTrimStart(engine, id, movie->trimStart());
            AVEngine_SetSegmentTrimDuration(engine, id, movie->trimDuration());
        }
    } else if (const auto *sound = dynamic_cast<const SoundSegment *>(segment)) {
        AVEngine_SetSegmentTrimStart(engine, segment->serial(), sound->trimStart());
        AVEngine_SetSegmentTrimDuration(engine, segment->serial(), sound->trimDuration());
    }
    // Sent for every segment type, so this call is also what tells the engine the new length of a
    // picture or text after a trim.
    for (int id : {segment->serial(), segment->avId2()})
        AVEngine_SetSegmentRangeDuration(engine, id, segment->duration());
}
