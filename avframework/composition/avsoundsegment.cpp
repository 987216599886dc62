/*
 * Derives the volume used for mixing from the set volume and the transition sets, under the
 * segment's mutex.
 */
#include "avframework/composition/avsoundsegment.h"

#include "avframework/core/avmutex.h"

#include <algorithm>

AVSoundSegment::AVSoundSegment(double rangeStart, double rangeDuration) : AVSegment(rangeStart, rangeDuration) {}

bool AVSoundSegment::isVisual() const
{
    return false;
}

void AVSoundSegment::setVolume(float volume)
{
    AVMutexLocker lock(mutex());
    m_volume.store(std::max(volume, 0.0f), std::memory_order_relaxed);
}

void AVSoundSegment::applyTransitionsAtTime(double time)
{
    AVMutexLocker lock(mutex());
    // Starting again from the set volume keeps the previous evaluation's result from lingering
    // when no volume span writes.
    setCurrentVolume(std::max(volume(), 0.0f));
    const double start = rangeStart();
    // The clamp keeps tau at 0 or more.
    applyTransitionSetsLocked(std::max(time, start) - start);
}
