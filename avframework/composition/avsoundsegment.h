#pragma once

#include "avframework/composition/avsegment.h"

#include <atomic>
#include <cstdint>

// Every engine segment that is heard: the set volume, the volume after transitions, and the reading of samples
// for the composition's mix (the audio segment implements the reading and the media side).
//
// Threads: the volume is set on the GUI thread under the segment's mutex; applyTransitionsAtTime and readAudio run
// on the mixing thread, which reads the current volume afterwards.
class AVSoundSegment : public AVSegment
{
public:
    explicit AVSoundSegment(double rangeStart, double rangeDuration = 0.0);

    bool isVisual() const final;

    // Negative values are stored as 0; there is no upper bound. Takes the mutex.
    void setVolume(float volume);
    float volume() const { return m_volume.load(std::memory_order_relaxed); }
    float currentVolume() const { return m_currentVolume.load(std::memory_order_relaxed); }
    // Called by the volume transition while applyTransitionsAtTime holds the mutex.
    void setCurrentVolume(float volume) { m_currentVolume.store(volume, std::memory_order_relaxed); }

    // Mixing thread, for the timeline time of the samples being delivered: under the mutex, the current volume
    // becomes the set volume and then the transition sets apply. A time before the start counts as the start.
    void applyTransitionsAtTime(double time);

    // Pitch factor for the media's playback (GUI thread).
    virtual void setPitch(float pitch) = 0;

    // Mixing thread, with no composition lock of the segment's own. Writes interleaved signed 16-bit samples in
    // the composition's format for the window [windowStart, windowEnd) (sample frames) into `buffer`, at most
    // `capacity` bytes, sets *firstFrame to the sample frame of the first sample written and returns the byte
    // count; 0 when nothing can be delivered now, with *windowDone = 1 when nothing more will come for this window.
    virtual int readAudio(uint8_t *buffer, int capacity, double *firstFrame, uint8_t *windowDone, double windowStart,
                          double windowEnd) = 0;

private:
    std::atomic<float> m_volume{1.0f};
    std::atomic<float> m_currentVolume{1.0f};
};
