#pragma once

#include "avframework/composition/avsoundsegment.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class AVAudioStream;
class AVContent;
class AVStreamBase;
struct AVMutex;

// The engine's sound clip (music, sound effects, voice-overs, the sound of movie clips): a sound segment that owns an
// AVAudioStream producing 16-bit interleaved samples at the composition's rate and channel count. The mixer asks it,
// window by window, for the samples of a span of output sample positions; the segment pulls decoded buffers into a
// frame cache, places the cache on the timeline, hands over the part the window covers, fades the last 5 ms out
// at the clip's end, and applies its volume keyframes at the time of what it delivers.
//
// Positions: output sample frame p is timeline time p / sample rate. The stream's buffer times count samples of the
// stretched media (media seconds x scaled rate, the scaled rate being sample rate x speed ratio).
//
// Threads: the mixer (render audio thread or export thread) pulls and reads; the stream's decode thread reports seek
// completion and its loader thread the load; the facade sets trims, range, pitch and seeks from the GUI thread. The
// cache mutex guards the frame cache everywhere; it is taken before, never inside, the segment's own mutex.
class AVAudioSegment : public AVSoundSegment
{
public:
    // `path` is UTF-8. The untrimmed clip plays its whole media from its start; the trimmed one plays trimDuration
    // seconds of media from trimStart.
    AVAudioSegment(const char *path, int sampleRate, int channelCount, double rangeStart);
    AVAudioSegment(const char *path, int sampleRate, int channelCount, double rangeStart, double trimStart,
                   double trimDuration);
    ~AVAudioSegment() override;

    void setRangeDuration(double seconds) override;
    void setStatusCallback(StatusCallback callback, void *user) override;
    bool isReady() const override;
    bool isLoading() const override;
    int mediaFailure() const override;
    uint64_t mediaProgress() const override;
    std::string mediaSource() const override;
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int waitFlag, int playing) override;
    void seek(int reset, double time) override;
    void setPitch(float pitch) override;
    // The pitch factor as the stream keeps it (within 0.1 to 10).
    double pitch() const;
    int readAudio(uint8_t *buffer, int capacity, double *firstFrame, uint8_t *windowDone, double windowStart,
                  double windowEnd) override;

    // GUI thread. The media time at which the clip begins, kept within the media; repositions the stream.
    void setTrimStart(double seconds);
    // GUI thread. The media length the clip plays; the timeline duration follows it, so the speed returns to 1.
    void setTrimDuration(double seconds);
    double trimStart() const { return m_trimStart.load(); }
    double trimDuration() const { return m_trimDuration.load(); }
    // The timeline duration over the trim duration, held within 0.25 to 4 (the speeds editing gives).
    double speedRatio() const { return m_speedRatio.load(); }

    // After loading; any thread.
    double mediaDuration() const;
    QString title() const;
    QString artist() const;

private:
    static void loadCompleted(AVStreamBase *stream, int result, void *owner);
    static void seekCompleted(AVContent *content, const uint8_t *data, int size, void *user, double time);
    void dropCacheLocked();
    // Output sample frames; truncated as the mixer's window positions are.
    int64_t segmentEndFrame() const;
    int64_t segmentStartFrame() const;
    int64_t framesAt(double seconds) const;

    std::atomic<double> m_trimStart{0.0};
    std::atomic<double> m_trimDuration{0.0};
    std::atomic<int> m_scaledRate;
    const int m_channelCount;
    const int m_sampleRate;
    AVAudioStream *m_stream;
    // The frame cache: bytes pulled from the stream and not yet delivered, starting at output sample frame
    // m_cacheStart. Its storage keeps the capacity it grew to, so steady play does not allocate.
    std::vector<uint8_t> m_cache;
    size_t m_cacheBegin = 0; // delivered bytes at the front of m_cache, not yet removed
    int64_t m_cacheStart = 0;
    AVMutex *m_cacheMutex;
    std::atomic<bool> m_seekCompleted{false};
    std::atomic<double> m_speedRatio{1.0};
};
