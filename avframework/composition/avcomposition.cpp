/*
 * Keeps a composition's visual and sound segments, finds them by id, tracks the latest end as the
 * duration, and feeds the drawing side with the layers and values for a given time. Segments
 * report back through hooks, which update the duration or are passed on to listeners. Where both
 * list locks are held, the visual one is taken before the sound one; the removed-list and duration
 * locks come after them. A removed sound segment is destroyed at once, while a removed visual one
 * is parked until destroyRemovedSegments, because evaluation works on a copy of the list without
 * its lock.
 */
#include "avframework/composition/avcomposition.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/core/avmutex.h"
#include "avframework/composition/avsoundsegment.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// highestId is at least every id the list holds (it may stay above once that segment has gone).
template<typename Segment>
void insertById(std::vector<Segment *> &list, Segment *segment, int &highestId)
{
    const int id = segment->id();
    // An emptied list forgets its old maximum, so the next segment sets it afresh, even with a
    // lower id.
    if (list.empty())
        highestId = id;
    // Segments mostly come in the order of their ids: none greater in the list, the place is the end.
    if (id >= highestId) {
        highestId = id;
        list.push_back(segment);
        return;
    }
    // A linear search, since a reordered visual list need not be sorted by id: the place is before
    // the first greater id in list order. If the maximum is left over from a removed segment, none
    // may be greater, and the place is the end.
    const auto place =
        std::find_if(list.begin(), list.end(), [id](const Segment *other) { return other->id() > id; });
    list.insert(place, segment);
}

template<typename Segment>
typename std::vector<Segment *>::iterator findById(std::vector<Segment *> &list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const Segment *segment) { return segment->id() == id; });
}

// Effect integers run from -100 to 100 in the inspector; the two halves map onto different ranges.
float effectParameter(int effect, int v)
{
    constexpr float kPi = 3.14159265358979323846f;
    const float value = float(v);
    const float below = (value + 100.0f) / 100.0f; // 0 at -100, 1 at 0
    switch (effect) {
    case AVLayerEffect_Saturation:
        // At 50 the result is 1.5, at -50 it is 0.5; both halves meet at 1, the neutral value.
        return v > 0 ? 1.0f + value / 100.0f : below;
    case AVLayerEffect_Brightness:
        return v > 0 ? value / 100.0f : -1.0f + below;
    case AVLayerEffect_Contrast:
        // The upper half is steeper: 50 gives 2.5, while -50 gives 0.5.
        return v > 0 ? 1.0f + 3.0f * value / 100.0f : below;
    case AVLayerEffect_WhiteBalance:
        // Runs from 2500 at -100 through 5000 at 0 to 10000 at 100.
        return v > 0 ? 5000.0f + 5000.0f * value / 100.0f : 2500.0f + 2500.0f * below;
    case AVLayerEffect_Exposure:
        // Runs from -4 to 4; -50 gives -4 + 4 * 0.5 = -2.
        return v > 0 ? 4.0f * value / 100.0f : -4.0f + 4.0f * below;
    case AVLayerEffect_Hue:
        return v > 0 ? kPi * value / 100.0f : -kPi + kPi * below;
    default: // one channel of the RGB levels
        // Zero is a real input here, because a channel left at 0 is still converted when another
        // one is set; it must give exactly 1.
        return v > 0 ? 1.0f + value / 100.0f : v < 0 ? below : 1.0f;
    }
}

float radians(float degrees)
{
    // Computed in double and narrowed once at the end, so only the final result is rounded to
    // float.
    return float(double(degrees) * 3.14159265358979323846 / 180.0);
}

} // namespace

AVComposition::AVComposition(int width, int height, int sampleRate, int channelCount)
    : m_sampleRate(sampleRate), m_channelCount(channelCount), m_drawnSize(AVSize{width, height}),
      m_requestedSize(AVSize{width, height}), m_visualLock(AVMutex_Create()), m_soundLock(AVMutex_Create()),
      m_removedLock(AVMutex_Create()), m_listenerLock(AVMutex_Create()), m_durationLock(AVMutex_Create())
{
    AV_ASSERT(m_visualLock && m_soundLock && m_removedLock && m_listenerLock && m_durationLock);
}

// The composition owns its segments. Each visual one is in either the removed or the visual list,
// since removeSegment moves it from one to the other, so none is deleted twice.
AVComposition::~AVComposition()
{
    for (AVLayerSegment *segment : m_removedSegments)
        delete segment;
    for (AVLayerSegment *segment : m_visualSegments)
        delete segment;
    for (AVSoundSegment *segment : m_soundSegments)
        delete segment;
    // The locks go last: a sound segment's destructor waits for its loader, whose status report
    // still takes the list locks.
    AVMutex_Destroy(m_durationLock);
    AVMutex_Destroy(m_listenerLock);
    AVMutex_Destroy(m_removedLock);
    AVMutex_Destroy(m_soundLock);
    AVMutex_Destroy(m_visualLock);
}

void AVComposition::setBackgroundColor(AVColor color)
{
    AVMutexLocker lock(m_visualLock);
    m_backgroundColor = color;
}

AVColor AVComposition::backgroundColor() const
{
    AVMutexLocker lock(m_visualLock);
    return m_backgroundColor;
}

// Takes over the segment: it is deleted by removeSegment, destroyRemovedSegments or the
// destructor.
void AVComposition::addSegment(AVSegment *segment, int id)
{
    AV_ASSERT(segment != nullptr);
    // Must precede the insertion, which reads the id back from the segment to find its place.
    segment->setId(id);
    segment->setProgressHook(&AVComposition::progressHook, this);
    segment->setRangeHook(&AVComposition::rangeHook, this);
    // setSize tells only listed segments about exporting, so a newcomer gets the current state
    // here.
    if (segment->isVisual())
        static_cast<AVLayerSegment *>(segment)->compositionExportingChanged(m_exporting.load());
    {
        AVMutexLocker visualLock(m_visualLock);
        AVMutexLocker soundLock(m_soundLock);
        if (segment->isVisual())
            insertById(m_visualSegments, static_cast<AVLayerSegment *>(segment), m_highestVisualId);
        else
            insertById(m_soundSegments, static_cast<AVSoundSegment *>(segment), m_highestSoundId);
        // Several segments may share an id; the index then holds an entry for each of them.
        m_segmentsById.emplace(id, segment);
        // The end has to be counted before updateDuration publishes the maximum.
        countEnd(segment);
        updateDuration();
    }
    // Outside the list locks: media segments start loading here, and a loader that fails at once reports on this
    // thread, through the status hook, which takes the list locks itself.
    segment->setStatusCallback(&AVComposition::statusHook, this);
}

bool AVComposition::removeSegment(int id)
{
    AVSoundSegment *removedSound = nullptr;
    bool found = false;
    {
        AVMutexLocker visualLock(m_visualLock);
        AVMutexLocker soundLock(m_soundLock);
        AVMutexLocker removedLock(m_removedLock);
        // Every listed segment is indexed by its id: an id the index lacks names none (the editor removes each
        // id before it adds it, for thousands of segments), and neither list is walked for it.
        const size_t holders = m_segmentsById.count(id);
        if (holders == 0)
            return false;
        AVLayerSegment *removedVisual = nullptr;
        if (holders == 1) {
            AVSegment *segment = m_segmentsById.find(id)->second;
            if (segment->isVisual())
                removedVisual = static_cast<AVLayerSegment *>(segment);
            else
                removedSound = static_cast<AVSoundSegment *>(segment);
        } else {
            // Several segments share the id: the first of each list goes, as the lists order them.
            const auto visual = findById(m_visualSegments, id);
            // One call can remove two segments here: with id 7 on two visual segments and one
            // sound segment, the first visual and the sound go, and the second visual stays.
            removedVisual = visual != m_visualSegments.end() ? *visual : nullptr;
            const auto sound = findById(m_soundSegments, id);
            removedSound = sound != m_soundSegments.end() ? *sound : nullptr;
        }
        if (removedVisual) {
            m_visualSegments.erase(std::find(m_visualSegments.begin(), m_visualSegments.end(), removedVisual));
            // Not deleted here: an evaluation may still be using the pointer from its copy of the
            // list.
            m_removedSegments.push_back(removedVisual);
            forgetId(removedVisual);
            forgetEnd(removedVisual);
            found = true;
        }
        if (removedSound) {
            m_soundSegments.erase(std::find(m_soundSegments.begin(), m_soundSegments.end(), removedSound));
            forgetId(removedSound);
            forgetEnd(removedSound);
            found = true;
        }
        // Still under the list locks, after both ends are forgotten, so that the published
        // duration no longer counts the removed segments.
        updateDuration();
    }
    // Destroyed outside the list locks: a sound segment's destructor waits for its loader thread, whose status
    // report takes the list locks. The mixer holds the sound-list lock for a whole pass, so it cannot be inside
    // this segment any more.
    delete removedSound;
    // A grab waiting for this segment would wait forever: it completes now, with no pixels.
    if (found)
        cancelGrabOfSegment(id);
    return found;
}

void AVComposition::forgetId(const AVSegment *segment)
{
    // Matched by pointer, not by id alone, so that another segment sharing the id keeps its entry.
    // The loop ends at the erase, which invalidates the iterator.
    const auto range = m_segmentsById.equal_range(segment->id());
    for (auto entry = range.first; entry != range.second; ++entry) {
        if (entry->second == segment) {
            m_segmentsById.erase(entry);
            return;
        }
    }
}

// Listed visual segments come first, in the order given. For segments 1, 2, 3, 4 and ids 3, 1, 3
// the result is 3, 1, 2, 4: the repeated 3 is skipped, and the unlisted ones follow in their old
// order.
void AVComposition::reorderSegments(const int *ids, int count)
{
    AV_ASSERT(ids != nullptr || count == 0);
    AVMutexLocker visualLock(m_visualLock);
    AVMutexLocker soundLock(m_soundLock);
    std::vector<AVLayerSegment *> reordered;
    reordered.reserve(m_visualSegments.size());
    // Each listed segment is found by its id and marked taken; the list keeps the rest, in their order.
    std::unordered_set<const AVLayerSegment *> taken;
    taken.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        AVLayerSegment *segment = nullptr;
        if (m_segmentsById.count(ids[i]) == 1) {
            AVSegment *byId = m_segmentsById.find(ids[i])->second;
            // An id held only by a sound segment yields null and is passed over, since sound
            // segments have no place in this order.
            segment = byId->isVisual() ? static_cast<AVLayerSegment *>(byId) : nullptr;
            if (taken.count(segment))
                segment = nullptr;
        } else {
            // An id that several segments share: the first one of the list not taken yet.
            const auto found = std::find_if(m_visualSegments.begin(), m_visualSegments.end(),
                                            [&taken, id = ids[i]](const AVLayerSegment *candidate) {
                                                return candidate->id() == id && !taken.count(candidate);
                                            });
            segment = found != m_visualSegments.end() ? *found : nullptr;
        }
        if (!segment)
            continue;
        taken.insert(segment);
        reordered.push_back(segment);
    }
    if (reordered.size() < m_visualSegments.size()) {
        // A caller that forgets a segment must not lose it (or stop the program): it keeps being drawn.
        QDebug warning = qWarning().nospace();
        warning << "Reorder left out visual segments, kept after the listed ones:";
        for (AVLayerSegment *segment : m_visualSegments) {
            if (taken.count(segment))
                continue;
            warning << ' ' << segment->id();
            reordered.push_back(segment);
        }
    }
    // The same segments in another order: the index, the counted ends and the highest id all stay
    // valid.
    m_visualSegments.swap(reordered);
    updateDuration();
}

AVSegment *AVComposition::findSegment(int id)
{
    // One list lock is enough to read the index, because addSegment and removeSegment change it
    // only with both held. The locks end with this call, so the pointer is good only as long as
    // the segment is not removed.
    AVMutexLocker visualLock(m_visualLock);
    const auto range = m_segmentsById.equal_range(id);
    if (range.first == range.second)
        return nullptr;
    if (std::next(range.first) == range.second)
        return range.first->second;
    // Several segments share the id: the first of the visual list, else of the sound list.
    const auto visual = findById(m_visualSegments, id);
    if (visual != m_visualSegments.end())
        return *visual;
    AVMutexLocker soundLock(m_soundLock);
    const auto sound = findById(m_soundSegments, id);
    return sound != m_soundSegments.end() ? *sound : nullptr;
}

namespace {

double endOf(const AVSegment *segment)
{
    return segment->rangeStart() + segment->rangeDuration();
}

} // namespace

// Called with both list locks held. The maximum is normally up to date; the walk over all ends
// happens only after the segment that may have defined it was shortened or removed.
void AVComposition::updateDuration()
{
    {
        AVMutexLocker lock(m_durationLock);
        if (m_endsStale) {
            // Starts from 0, so a composition without segments has a duration of 0.
            m_latestEnd = 0.0;
            for (auto &[segment, end] : m_countedEnds) {
                end = endOf(segment);
                m_latestEnd = std::max(m_latestEnd, end);
            }
            m_endsStale = false;
        }
        m_duration.store(m_latestEnd, std::memory_order_release);
    }
    // Runs after the duration lock is released, but still under the caller's list locks.
    updateMixWindow();
}

void AVComposition::countEnd(const AVSegment *segment)
{
    AVMutexLocker lock(m_durationLock);
    const double end = endOf(segment);
    m_countedEnds[segment] = end;
    // A new segment can only raise the maximum, so no recount is needed.
    m_latestEnd = std::max(m_latestEnd, end);
}

void AVComposition::forgetEnd(const AVSegment *segment)
{
    AVMutexLocker lock(m_durationLock);
    const auto counted = m_countedEnds.find(segment);
    if (counted == m_countedEnds.end())
        return;
    // A tie also marks the maximum stale: with two ends at 10, removing one leads to a recount
    // that finds 10 again. That saves keeping track of how many segments share the latest end.
    if (counted->second >= m_latestEnd)
        m_endsStale = true;
    m_countedEnds.erase(counted);
}

// Changes only the bookkeeping; m_duration keeps its old value until the next updateDuration.
void AVComposition::recountEnd(const AVSegment *segment)
{
    AVMutexLocker lock(m_durationLock);
    // A segment not (or no longer) listed counts for nothing: a removed one may still change while it goes.
    const auto counted = m_countedEnds.find(segment);
    if (counted == m_countedEnds.end())
        return;
    const double before = counted->second;
    const double end = endOf(segment);
    counted->second = end;
    // With ends at 4 and 10, moving the 10 to 6 marks the maximum stale, and 10 stays as an upper
    // bound until the recount. Moving it on to 12 raises the maximum at once.
    if (end >= m_latestEnd)
        m_latestEnd = end;
    else if (before >= m_latestEnd)
        m_endsStale = true;
}

// For callers that hold neither list lock, such as statusHook.
void AVComposition::updateDurationLocked()
{
    AVMutexLocker visualLock(m_visualLock);
    AVMutexLocker soundLock(m_soundLock);
    updateDuration();
}

void AVComposition::setSize(int width, int height, int exporting)
{
    // Only the requested size changes here; fillLayerRenderParams keeps scaling by m_drawnSize.
    m_requestedSize.store(AVSize{width, height});
    m_exporting.store(exporting != 0);
    AVMutexLocker visualLock(m_visualLock);
    for (AVLayerSegment *segment : m_visualSegments) {
        segment->setCompositionSize(width, height);
        segment->compositionResized(width, height);
        segment->compositionExportingChanged(exporting != 0);
    }
}

void AVComposition::setOutputFrameRate(int framesPerSecond)
{
    AVMutexLocker visualLock(m_visualLock);
    for (AVLayerSegment *segment : m_visualSegments)
        segment->compositionFrameRateChanged(framesPerSecond);
}

bool AVComposition::isReadyAt(double t)
{
    AVMutexLocker visualLock(m_visualLock);
    AVMutexLocker soundLock(m_soundLock);
    // True as well when no visual segment covers t.
    return std::none_of(m_visualSegments.begin(), m_visualSegments.end(), [t](const AVLayerSegment *segment) {
        return segment->coversTime(t) && !segment->isReady();
    });
}

namespace {

// Adds one segment the export waits for: the first failure, else the first segment not ready, and the progress.
void noteWaitedSegment(AVCompositionWait *wait, const AVSegment *segment, bool ready)
{
    // The first failure settles the answer: later segments change nothing, not even the progress.
    if (wait->failedId != 0)
        return;
    if (const int failure = segment->mediaFailure()) {
        wait->failedId = segment->id();
        wait->failure = failure;
        // Overwrites the source and start of a segment noted earlier as waiting, so that they
        // belong to the failed one.
        wait->source = segment->mediaSource();
        wait->start = segment->rangeStart();
        wait->ready = false;
        return;
    }
    // A sum over the segments, not an average, so it can exceed the progress of a single one.
    wait->progress += segment->mediaProgress();
    if (!ready && wait->waitingId == 0) {
        wait->waitingId = segment->id();
        wait->source = segment->mediaSource();
        wait->start = segment->rangeStart();
        wait->ready = false;
    }
}

} // namespace

AVCompositionWait AVComposition::visualWaitAt(double t)
{
    AVMutexLocker visualLock(m_visualLock);
    AVCompositionWait wait;
    for (const AVLayerSegment *segment : m_visualSegments) {
        // Disabled segments are skipped, so a failure in one does not hold up the export.
        if (segment->isEnabled() && segment->coversTime(t))
            noteWaitedSegment(&wait, segment, segment->isReady());
    }
    return wait;
}

AVCompositionWait AVComposition::soundWait()
{
    AVMutexLocker soundLock(m_soundLock);
    double from = 0;
    double to = 0;
    bool complete = false;
    int waitingFor = 0;
    {
        // The mixer's state is copied in one go, so that position, window end and waiting id
        // belong together; the lock is free again before the segments are asked.
        AVMutexLocker audioLock(m_audio.lock);
        // Sample counts become seconds: position 96000 at 48000 samples a second is 2.0.
        from = double(m_audio.position) / m_audio.sampleRate;
        to = double(m_audio.windowEnd) / m_audio.sampleRate;
        complete = m_audio.end;
        waitingFor = m_audio.waitingFor;
    }
    AVCompositionWait wait;
    for (const AVSoundSegment *segment : m_soundSegments) {
        const double start = segment->rangeStart();
        // Only a real overlap counts: for a window from 2 to 3, a segment starting at 3 or ending
        // at 2 is left out. Among those inside, only the one the mixer names as waited for is
        // passed on as not ready.
        if (segment->isEnabled() && start < to && start + segment->rangeDuration() > from)
            noteWaitedSegment(&wait, segment, complete || segment->id() != waitingFor);
    }
    // Incomplete without a segment to blame (the pass that would name one has not run yet): still not ready.
    if (!complete && wait.failedId == 0 && wait.waitingId == 0)
        wait.ready = false;
    return wait;
}

// Looks at all enabled segments, whatever their time, visual ones first. Passing true for ready
// means that none is noted as waiting, so the answer carries only a failure and the summed
// progress.
AVCompositionWait AVComposition::failedSegment()
{
    AVMutexLocker visualLock(m_visualLock);
    AVMutexLocker soundLock(m_soundLock);
    AVCompositionWait wait;
    for (const AVLayerSegment *segment : m_visualSegments) {
        if (segment->isEnabled())
            noteWaitedSegment(&wait, segment, true);
    }
    for (const AVSoundSegment *segment : m_soundSegments) {
        if (segment->isEnabled())
            noteWaitedSegment(&wait, segment, true);
    }
    return wait;
}

void AVComposition::addListener(AVCompositionListener callback, void *user)
{
    AV_ASSERT(callback != nullptr);
    AVMutexLocker lock(m_listenerLock);
    // The function pointer alone identifies a listener: adding it again replaces its user pointer
    // and moves it to the end.
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [callback](const ListenerEntry &entry) { return entry.callback == callback; }),
                      m_listeners.end());
    m_listeners.push_back(ListenerEntry{callback, user});
}

// A notification already under way works on its own copy of the list and may still call the
// removed listener.
void AVComposition::removeListener(AVCompositionListener callback)
{
    AVMutexLocker lock(m_listenerLock);
    const auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                    [callback](const ListenerEntry &entry) { return entry.callback == callback; });
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void AVComposition::notifyListeners(AVSegment *segment, int event, double value)
{
    // Called outside the listener lock, so that a listener may add or remove listeners.
    std::vector<ListenerEntry> listeners;
    {
        AVMutexLocker lock(m_listenerLock);
        listeners = m_listeners;
    }
    for (const ListenerEntry &entry : listeners)
        entry.callback(this, segment, entry.user, event, value);
}

void AVComposition::statusHook(AVSegment *segment, int status, void *user)
{
    auto *composition = static_cast<AVComposition *>(user);
    // Status 0 is the loaded state that isPlayableAt asks for. The duration is published before
    // the listeners run, so that they read the new one. This takes both list locks, so a status
    // must not be reported while holding either.
    if (status == 0)
        composition->updateDurationLocked();
    composition->notifyListeners(segment, AVCompositionEvent_Status, status);
}

void AVComposition::rangeHook(AVSegment *segment, void *user)
{
    // Takes only the duration lock, so a range may change on a thread that already holds a list
    // lock.
    static_cast<AVComposition *>(user)->recountEnd(segment);
}

void AVComposition::progressHook(AVSegment *segment, void *user, double value)
{
    static_cast<AVComposition *>(user)->notifyListeners(segment, AVCompositionEvent_Progress, value);
}

// The copy lets a caller work on layers without blocking edits. Its pointers survive removeSegment
// but not destroyRemovedSegments, which must not run while a copy is in use.
std::vector<AVLayerSegment *> AVComposition::copyVisualSegments()
{
    AVMutexLocker lock(m_visualLock);
    return m_visualSegments;
}

void AVComposition::evaluateVisualSegments(double t, int passFlag, int playing, int exporting, AVLayerVisitor visit,
                                           void *user)
{
    AV_ASSERT(visit != nullptr);
    const double lead = visualPrefetchLead(exporting != 0);
    const std::vector<AVLayerSegment *> layers = copyVisualSegments();
    // Every layer is woken or put to sleep before any is brought to t: layers that wake start getting their media
    // ready side by side.
    for (AVLayerSegment *layer : layers)
        applyPrefetch(layer, t, lead, exporting);
    for (AVLayerSegment *layer : layers) {
        if (!isPlayableAt(layer, t))
            continue;
        // Comes before the visit, so that the visitor finds the layer's current values already at
        // t. No list lock is held during either call.
        layer->updateAtTime(t, passFlag, playing);
        visit(layer, user);
    }
}

void AVComposition::destroyRemovedSegments()
{
    std::vector<AVLayerSegment *> removed;
    {
        AVMutexLocker lock(m_removedLock);
        // The swap keeps the lock short: the segments are destroyed outside it, and removeSegment
        // can park others meanwhile.
        removed.swap(m_removedSegments);
    }
    for (AVLayerSegment *segment : removed) {
        segment->suspend(AVSuspend_Export);
        delete segment;
    }
}

bool AVComposition::isInPrefetchWindow(const AVSegment *segment, double t, double lead)
{
    const double start = segment->rangeStart();
    // For a start of 10, a duration of 5 and a lead of 2, the window runs from 8 to 15.25, both
    // included. The quarter second keeps a segment awake just past its end.
    return segment->isEnabled() && start - lead <= t && t <= start + segment->rangeDuration() + 0.25;
}

void AVComposition::applyPrefetch(AVSegment *segment, double t, double lead, int mode)
{
    if (isInPrefetchWindow(segment, t, lead))
        segment->resume();
    else
        segment->suspend(mode);
}

// Only wakes: segments outside the window are left as they are, unlike in applyPrefetch.
void AVComposition::wakeSegmentsAt(double t, int exporting)
{
    for (AVLayerSegment *layer : copyVisualSegments()) {
        if (isInPrefetchWindow(layer, t, visualPrefetchLead(exporting != 0)))
            layer->resume();
    }
    // Sound segments are visited under their lock rather than through a copy, because
    // removeSegment deletes them as soon as it has released it.
    AVMutexLocker soundLock(m_soundLock);
    for (AVSoundSegment *segment : m_soundSegments) {
        if (isInPrefetchWindow(segment, t, soundPrefetchLead(exporting != 0)))
            segment->resume();
    }
}

bool AVComposition::isPlayableAt(const AVSegment *segment, double t)
{
    // Narrower than the prefetch window: a segment within its lead is awake but not yet drawn.
    return segment->loadStatus() == 0 && segment->isEnabled() && segment->coversTime(t);
}

void AVComposition::fillLayerRenderParams(const AVLayerSegment *layer, AVLayerRenderParams *params) const
{
    AV_ASSERT(layer != nullptr);
    AV_ASSERT(params != nullptr);
    *params = AVLayerRenderParams{};
    // Read once, so that all lengths below are scaled by the same width even if the drawn size
    // changes meanwhile.
    const float width = float(m_drawnSize.load().width);

    params->orientation = layer->rotation();
    const AVPoint anchor = layer->currentAnchor();
    const AVPoint translation = layer->currentTranslation();
    const AVPoint scale = layer->currentScale();
    params->anchor[0] = anchor.x;
    params->anchor[1] = anchor.y;
    params->translation[0] = translation.x;
    params->translation[1] = translation.y;
    params->scale[0] = scale.x;
    params->scale[1] = scale.y;
    params->rotation = radians(layer->currentRotation());
    params->rotationX = radians(layer->currentRotationX());
    params->rotationY = radians(layer->currentRotationY());

    // Without perspective the offsets keep the defaults set by the reset above; the same holds for
    // the border and chroma key blocks.
    if (layer->perspectiveEnabled()) {
        for (int corner = 0; corner < 4; ++corner) {
            const AVPoint offset = layer->currentPointOffset(corner);
            params->cornerOffsets[corner * 2] = offset.x;
            params->cornerOffsets[corner * 2 + 1] = offset.y;
        }
    }

    // Stays a fraction, which the renderer multiplies by the target's width, while the corner
    // radius and the shadow lengths become pixels here.
    params->borderWidth = layer->borderWidth();
    if (params->borderWidth > 0) {
        params->borderColor = layer->borderColor();
        params->shapeBorder = layer->borderStroke() ? 1 : 0;
        if (params->shapeBorder) {
            params->strokeTolerance = float(layer->borderStrokeTolerance() / 100.0);
            params->strokeStrength = float(layer->borderStrokeStrength() / 100.0);
        }
    }

    params->cornerRadius = layer->cornerRadius() * width;
    params->shadowOpacity = layer->shadowOpacity();
    params->shadowColor = layer->shadowColor();
    const AVPoint shadowOffset = layer->shadowOffset();
    params->shadowOffset[0] = shadowOffset.x * width;
    params->shadowOffset[1] = shadowOffset.y * width;
    // Rounds to the nearest whole pixel: 0.005 of 1920 is 9.6 and becomes 10.
    params->shadowBlurRadius = std::floor(layer->shadowRadius() * width + 0.5f);

    // A transparency of 0.25 gives an opacity of 0.75.
    params->opacity = 1.0f - layer->currentTransparency();
    const AVPoint topLeft = layer->currentCropTopLeft();
    const AVPoint bottomRight = layer->currentCropBottomRight();
    // Stored as left, top, right, bottom, the order in which the renderer reads them.
    params->crop[0] = topLeft.x;
    params->crop[1] = topLeft.y;
    params->crop[2] = bottomRight.x;
    params->crop[3] = bottomRight.y;
    for (int edge = 0; edge < 4; ++edge)
        params->feathering[edge] = layer->currentFeathering(edge);

    if (layer->chromaKeyEnabled()) {
        params->chromaThreshold = float(layer->chromaKeySensitivity() / 100.0);
        // A sensitivity of 0 leaves the smoothing and the key colour at their defaults.
        if (params->chromaThreshold > 0) {
            params->chromaSmoothing = float(layer->chromaKeySmoothing() / 100.0);
            params->keyColor = layer->chromaKeyColor();
        }
    }

    // Relies on the enumerators from saturation to hue being consecutive; each also indexes the
    // parameter arrays.
    for (int effect = AVLayerEffect_Saturation; effect <= AVLayerEffect_Hue; ++effect) {
        const int v = layer->currentEffectColor(effect);
        // Zero is neutral, so the effect stays disabled.
        if (v != 0) {
            params->effectEnables[effect] = 1;
            params->effectParams[effect][0] = effectParameter(effect, v);
        }
    }
    const int rgb[3] = {layer->currentEffectColor(AVLayerEffectIndex_Red),
                        layer->currentEffectColor(AVLayerEffectIndex_Green),
                        layer->currentEffectColor(AVLayerEffectIndex_Blue)};
    // One changed channel enables the effect for all three, so each gets a value: red at 50 with
    // the others at 0 gives 1.5, 1 and 1.
    if (rgb[0] != 0 || rgb[1] != 0 || rgb[2] != 0) {
        params->effectEnables[AVLayerEffect_RGB] = 1;
        for (int channel = 0; channel < 3; ++channel)
            params->effectParams[AVLayerEffect_RGB][channel] = effectParameter(AVLayerEffect_RGB, rgb[channel]);
    }
}
