/*
 * Holds what segments share: a time range, status and progress notifications, a suspended flag and
 * the transition sets that animate them. The segment owns its sets and guards their list with its
 * mutex, which subclasses also use for their own values. A set is edited between findTransitionSet
 * and releaseTransitionSet, with the mutex held throughout, while a subclass applies all sets
 * through applyTransitionSetsLocked with the mutex already taken. The virtual queries answer for a
 * segment without media until a subclass overrides them.
 */
#include "avframework/composition/avsegment.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avtime.h"
#include "avframework/composition/avtransition.h"
#include "avframework/composition/avtransitionset.h"

#include <algorithm>

AVSegment::AVSegment(double rangeStart, double rangeDuration)
    : m_rangeStart(rangeStart), m_rangeDuration(rangeDuration), m_mutex(AVMutex_Create())
{
    AV_ASSERT(m_mutex != nullptr);
}

// Deletes the sets without locking, so no other thread may still be using the segment.
AVSegment::~AVSegment()
{
    for (AVTransitionSet *set : m_transitionSets)
        delete set;
    AVMutex_Destroy(m_mutex);
}

void AVSegment::setRangeStart(double seconds)
{
    // The exchange returns the old value, so the hook runs only on a real change: setting 2.0
    // twice calls it once at most. It runs on the calling thread, after the new value is stored.
    if (m_rangeStart.exchange(seconds, std::memory_order_relaxed) != seconds && m_rangeHook)
        m_rangeHook(this, m_rangeUser);
}

void AVSegment::setRangeDuration(double seconds)
{
    if (m_rangeDuration.exchange(seconds, std::memory_order_relaxed) != seconds && m_rangeHook)
        m_rangeHook(this, m_rangeUser);
}

// The start belongs to the range and the end does not: with start 2 and duration 3, time 2 is
// covered and 5 is not, so of two adjoining segments only the later covers the joint. A duration
// of 0 covers nothing.
bool AVSegment::coversTime(double t) const
{
    const double start = rangeStart();
    return AVTime_Compare(t, start, AVTime_Tolerance) >= 0
        && AVTime_Compare(t, start + rangeDuration(), AVTime_Tolerance) < 0;
}

void AVSegment::setStatusCallback(StatusCallback callback, void *user)
{
    m_statusCallback = callback;
    m_statusUser = user;
}

void AVSegment::setProgressHook(ProgressHook hook, void *user)
{
    m_progressHook = hook;
    m_progressUser = user;
}

void AVSegment::setRangeHook(RangeHook hook, void *user)
{
    m_rangeHook = hook;
    m_rangeUser = user;
}

void AVSegment::notifyStatus(int status)
{
    if (m_statusCallback)
        m_statusCallback(this, status, m_statusUser);
}

void AVSegment::notifyProgress(double value)
{
    if (m_progressHook)
        m_progressHook(this, m_progressUser, value);
}

bool AVSegment::isReady() const
{
    return true;
}

bool AVSegment::isLoading() const
{
    return false;
}

// Reduces the load status to a failure code: a negative status is returned as it is, while
// AVSegment_StatusNotLoaded and statuses of 0 or more give 0.
int AVSegment::mediaFailure() const
{
    const int status = loadStatus();
    return status < 0 && status != AVSegment_StatusNotLoaded ? status : 0;
}

uint64_t AVSegment::mediaProgress() const
{
    return 0;
}

std::string AVSegment::mediaSource() const
{
    return std::string();
}

void AVSegment::suspend(int)
{
    m_suspended.store(true, std::memory_order_release);
}

void AVSegment::resume()
{
    m_suspended.store(false, std::memory_order_release);
}

bool AVSegment::isText() const
{
    return false;
}

bool AVSegment::isVideo() const
{
    return false;
}

bool AVSegment::isHardwareVideo() const
{
    return false;
}

// Takes ownership of the set and inserts it before the first one with a larger id. A set with an
// equal id goes behind those present: adding 3 to 1, 3, 7 puts it just before 7.
void AVSegment::addTransitionSet(AVTransitionSet *set)
{
    AV_ASSERT(set != nullptr);
    AVMutexLocker lock(m_mutex);
    const auto place = std::find_if(m_transitionSets.begin(), m_transitionSets.end(),
                                    [set](const AVTransitionSet *other) { return other->id() > set->id(); });
    m_transitionSets.insert(place, set);
}

void AVSegment::removeTransitionSet(int id)
{
    AVTransitionSet *removed = nullptr;
    {
        AVMutexLocker lock(m_mutex);
        const auto found = std::find_if(m_transitionSets.begin(), m_transitionSets.end(),
                                        [id](const AVTransitionSet *set) { return set->id() == id; });
        if (found == m_transitionSets.end())
            return;
        removed = *found;
        m_transitionSets.erase(found);
    }
    // Deleted after the lock has ended, so the mutex is held only for taking the set off the list.
    delete removed;
}

void AVSegment::removeAllTransitionSets()
{
    std::vector<AVTransitionSet *> removed;
    {
        AVMutexLocker lock(m_mutex);
        removed.swap(m_transitionSets);
    }
    for (AVTransitionSet *set : removed)
        delete set;
}

void AVSegment::changeTransitionSetId(int oldId, int newId)
{
    AVMutexLocker lock(m_mutex);
    for (AVTransitionSet *set : m_transitionSets) {
        if (set->id() == oldId) {
            set->setId(newId);
            return;
        }
    }
}

// On success this returns with the mutex still locked, so the same thread must call
// releaseTransitionSet when done; until then a layer's updateAtTime waits. When no set has the id,
// the mutex is released and null returned.
AVTransitionSet *AVSegment::findTransitionSet(int id)
{
    AVMutex_Lock(m_mutex);
    for (AVTransitionSet *set : m_transitionSets) {
        if (set->id() == id) {
            m_editedSet = set;
            return set;
        }
    }
    AVMutex_Unlock(m_mutex);
    return nullptr;
}

void AVSegment::releaseTransitionSet(AVTransitionSet *set)
{
    // Only the thread inside an edit holds the mutex, so only it can see its own set here.
    if (set == nullptr || set != m_editedSet)
        return;
    // Cleared before unlocking, because another thread may begin its own edit, and write this
    // member, as soon as the mutex is free.
    m_editedSet = nullptr;
    AVMutex_Unlock(m_mutex);
}

std::vector<int> AVSegment::transitionSetIds()
{
    AVMutexLocker lock(m_mutex);
    std::vector<int> ids;
    ids.reserve(m_transitionSets.size());
    for (const AVTransitionSet *set : m_transitionSets)
        ids.push_back(set->id());
    return ids;
}

// The caller holds the mutex, and tau counts from the segment's start. The sets run in list order
// and share both arrays, which have one entry per property.
void AVSegment::applyTransitionSetsLocked(double tau)
{
    AVTransition *held[AVPropertyIndex_Count] = {};
    uint8_t active[AVPropertyIndex_Count] = {};
    for (AVTransitionSet *set : m_transitionSets)
        set->apply(this, held, active, tau);
    // Waits until all sets have run, since a later one may still mark a property active. If one
    // set leaves a transition in held[2] and another sets active[2], the held end value is not
    // applied.
    for (int index = 0; index < AVPropertyIndex_Count; ++index) {
        if (!active[index] && held[index])
            held[index]->applyEndValue(this);
    }
}
