// The composition's mix: its sound segments summed into a half-second window that the consumer takes.
#include "avframework/composition/avcomposition.h"

#include "avframework/composition/avcomposition_audio.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/core/avmutex.h"
#include "avframework/composition/avsoundsegment.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Knee of the volumes above 1.0: beyond it a sample grows by a thousandth of what the volume adds.
constexpr int64_t kneeLevel = 29490;

} // namespace

// Sizes follow from 16-bit samples and half a second: 48000 Hz stereo gives 4-byte frames, 24000
// frames and a 96000-byte buffer. The buffer's size reads frameBytes and framesPerWindow, so the
// class must declare those two before it.
AVCompositionAudio::AVCompositionAudio(int rate, int channelCount)
    : lock(AVMutex_Create()),
      sampleRate(rate),
      frameBytes(channelCount * 2),
      framesPerWindow(rate / 2),
      buffer(size_t(framesPerWindow) * size_t(frameBytes), 0),
      scratch(scratchSize, 0)
{
}

AVCompositionAudio::~AVCompositionAudio()
{
    AVMutex_Destroy(lock);
}

// Call with the audio lock held. A negative count keeps the number of marks, for callers that hold
// no sound-list lock and so cannot read the list's size. Position, buffer and fill level are left
// alone.
void AVCompositionAudio::resetWindowLocked(double duration, int segmentCount)
{
    // The window stops at the duration but never before the position. At 48000 Hz with position
    // 470400 and duration 10 s, it ends at 480000 instead of 494400, so each stereo mark becomes
    // 9600 * 4 = 38400 bytes; past the duration the marks are 0.
    windowEnd = std::max(position, std::min(position + framesPerWindow, int64_t(int(duration * sampleRate))));
    if (segmentCount >= 0)
        marks.resize(size_t(segmentCount));
    std::fill(marks.begin(), marks.end(), int((windowEnd - position) * frameBytes));
}

void AVMix_AddSamples(int16_t *mix, const int16_t *samples, int count, float volume)
{
    // Volume in steps of 1/128, truncated: 0.5 gives 64, and 1.005 still gives 128, which does not
    // count as loud.
    const int32_t u = int32_t(volume * 128.0f);
    const bool loud = u > 128;
    for (int i = 0; i < count; ++i) {
        const int64_t p = int64_t(samples[i]) * u;
        int64_t v = p / 128;
        if (loud) {
            // With volume 2.0 a sample of 20000 becomes 40000, then 29490 + 10510 / 1000 = 29500.
            if (v > kneeLevel)
                v = kneeLevel + (v - kneeLevel) / 1000;
            else if (v < -kneeLevel)
                v = -kneeLevel + (v + kneeLevel) / 1000;
        }
        // The sum saturates at each addition instead of wrapping: 30000 + 29500 is stored as
        // 32767.
        mix[i] = int16_t(std::clamp<int64_t>(int64_t(mix[i]) + v, -32768, 32767));
    }
}

void AVComposition::composeFrame(int passFlagA, int passFlagB, int what, int playing, int exporting, double t)
{
    if (what & AVComposeWhat_Mix)
        mixAudio(passFlagA, playing, exporting, t);
    if (what & AVComposeWhat_Draw)
        drawFrame(passFlagB, playing, exporting, t);
}

void AVComposition::mixAudio(int waitFlag, int playing, int exporting, double t)
{
    // Held for the whole pass: marks[k] belongs to the k-th sound segment, so the list must not
    // change while it is walked.
    AVMutexLocker soundLock(m_soundLock);
    AVMutexLocker audioLock(m_audio.lock);
    if (!hasGlContext())
        return;
    AVCompositionAudio &mix = m_audio;
    const int bufferSize = int(mix.buffer.size());
    if (m_soundSegments.empty()) {
        // With no sound segments the full buffer is offered at once, not just the part up to
        // windowEnd, so the position can keep advancing.
        mix.fillLevel = bufferSize;
        mix.end = true;
        return;
    }

    // The marks follow the sound list; every change of the list resets them, so this only guards the invariant.
    if (mix.marks.size() != m_soundSegments.size())
        mix.resetWindowLocked(duration(), int(m_soundSegments.size()));

    // Becomes the smallest mark among the segments that delivered or finished; with none of them
    // the whole buffer counts as filled.
    int low = bufferSize;
    int audible = 0;
    int ended = 0;
    mix.waitingFor = 0;
    const double lead = soundPrefetchLead(exporting != 0);
    for (size_t k = 0; k < m_soundSegments.size(); ++k) {
        AVSoundSegment *segment = m_soundSegments[k];
        // Runs before the load and enabled checks, so that skipped segments are resumed or
        // suspended too.
        applyPrefetch(segment, t, lead, exporting);
        if (segment->loadStatus() != 0 || !segment->isEnabled())
            continue;
        // Segments not loaded or disabled are left out of this count, so the window never waits
        // for them.
        ++audible;
        segment->updateAtTime(t, waitFlag, playing);

        double first = 0.0;
        uint8_t windowDone = 0;
        const int delivered = segment->readAudio(mix.scratch.data(), AVCompositionAudio::scratchSize, &first,
                                                 &windowDone, double(mix.position), double(mix.windowEnd));
        // Delivered samples are placed by their own timeline position: with the window at 48000
        // and first at 50400, stereo data lands 2400 * 4 = 9600 bytes in.
        if (delivered >= 1) {
            // Whole sample frames only: a fractional position must not shift the channels against each other.
            int64_t offset = int64_t(std::llround(first - double(mix.position))) * mix.frameBytes;
            int64_t end = offset + delivered / mix.frameBytes * mix.frameBytes;
            int64_t skip = 0;
            if (offset < 0) {
                qWarning() << "Mix: segment" << segment->id() << "delivered" << -offset / mix.frameBytes
                           << "sample frames before the window; dropped";
                skip = -offset;
                offset = 0;
            }
            if (end > bufferSize) {
                qWarning() << "Mix: segment" << segment->id() << "delivered" << (end - bufferSize) / mix.frameBytes
                           << "sample frames past the window; clipped";
                end = bufferSize;
            }
            if (end > offset) {
                // The count is in 16-bit samples over all channels, hence bytes / 2.
                AVMix_AddSamples(reinterpret_cast<int16_t *>(mix.buffer.data() + offset),
                                 reinterpret_cast<const int16_t *>(mix.scratch.data() + skip),
                                 int((end - offset) / 2), segment->currentVolume());
            }
            // A delivery lying wholly before the window has a negative end; this raises it to 0,
            // so that the mark is never negative.
            end = std::max(end, offset);
            low = std::min(low, int(end));
            mix.marks[k] = int(end);
        } else if (windowDone == 1) {
            // Nothing more to come for this window: the segment's mark stays where its last
            // delivery ended, or at the window's end if it delivered nothing. Marks of 96000 and
            // 38400 leave 38400 bytes to take.
            ++ended;
            low = std::min(low, mix.marks[k]);
        } else if (mix.waitingFor == 0) {
            // A segment still being waited for does not lower the fill level, so that level is
            // meaningful only once the end flag is set.
            mix.waitingFor = segment->id();
        }
    }
    mix.fillLevel = std::max(low, 0);
    // Every counted segment must report the window done in the same pass; one that just delivered
    // puts this off to a later pass. The flag is cleared only by readAudio or a reset in
    // setAudioPosition.
    if (audible == ended)
        mix.end = true;
}

// Does not look at the end flag itself; the consumer asks isAudioEnd first.
int AVComposition::readAudio(uint8_t *destination, int capacity, double *position)
{
    AVMutexLocker audioLock(m_audio.lock);
    AVCompositionAudio &mix = m_audio;
    int taken = mix.fillLevel;
    if (capacity < taken) {
        // The consumer's buffer is meant to hold a whole window; hand out what fits and keep the rest.
        qWarning() << "Mix: read of" << capacity << "bytes is smaller than the" << taken << "bytes ready";
        taken = capacity / mix.frameBytes * mix.frameBytes;
    }
    if (taken <= 0)
        return 0;
    const int bufferSize = int(mix.buffer.size());
    std::memcpy(destination, mix.buffer.data(), size_t(taken));
    std::memmove(mix.buffer.data(), mix.buffer.data() + taken, size_t(bufferSize - taken));
    // Mixing adds onto what the buffer holds, so the freed tail must be silent before the next
    // pass.
    std::memset(mix.buffer.data() + bufferSize - taken, 0, size_t(taken));
    if (position)
        *position = double(mix.position);
    mix.position += taken / mix.frameBytes;
    // A second read returns 0 until another mixing pass sets the level again.
    mix.fillLevel = 0;
    mix.end = false;
    mix.resetWindowLocked(duration());
    return taken;
}

void AVComposition::setAudioPosition(int reset, double time)
{
    // Without a reset the window and position stay as they are, and only the segments are told to
    // seek.
    if (reset) {
        AVMutexLocker audioLock(m_audio.lock);
        AVCompositionAudio &mix = m_audio;
        mix.position = int32_t(mix.sampleRate * time);
        mix.fillLevel = 0;
        std::fill(mix.buffer.begin(), mix.buffer.end(), 0);
        mix.end = false;
        mix.resetWindowLocked(duration());
    }
    // Segments are repositioned outside the audio lock, which ranks below the list locks.
    AVMutexLocker visualLock(m_visualLock);
    AVMutexLocker soundLock(m_soundLock);
    for (AVLayerSegment *segment : m_visualSegments)
        segment->seek(reset, time);
    for (AVSoundSegment *segment : m_soundSegments)
        segment->seek(reset, time);
}

bool AVComposition::isAudioEnd()
{
    AVMutexLocker audioLock(m_audio.lock);
    return m_audio.end;
}

bool AVComposition::isAudioAtDuration()
{
    AVMutexLocker audioLock(m_audio.lock);
    if (m_audio.sampleRate == 0)
        return false;
    // Both sides are cut to whole milliseconds, so a duration that falls between two samples can
    // still match: 480000 samples at 48000 Hz and a duration of 10.0004 s both give 10000.
    return uint64_t(m_audio.position) * 1000u / unsigned(m_audio.sampleRate) == uint64_t(unsigned(duration() * 1000));
}

double AVComposition::audioPosition()
{
    AVMutexLocker audioLock(m_audio.lock);
    return m_audio.sampleRate > 0 ? double(m_audio.position) / m_audio.sampleRate : 0.0;
}

bool AVComposition::hasLoadedSound()
{
    AVMutexLocker soundLock(m_soundLock);
    // Status 0 means loaded. Disabled segments count as well, and an empty list gives false.
    return std::any_of(m_soundSegments.begin(), m_soundSegments.end(),
                       [](const AVSoundSegment *segment) { return segment->loadStatus() == 0; });
}

// The new duration must be published before this call, since the window end is computed from it.
// Samples already mixed stay in the buffer.
void AVComposition::updateMixWindow()
{
    AVMutexLocker audioLock(m_audio.lock);
    m_audio.resetWindowLocked(duration(), int(m_soundSegments.size()));
}
