#include "avframework/segments/avaudiosegment.h"

#include "avframework/media/avaudiostream.h"
#include "avframework/core/avmutex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// The fade at a clip's end: 5 ms of the scaled rate.
constexpr int endFadeMs = 5;

// The stretches editing can give a clip: the project's speeds 0.25 to 4. A timeline length that stretches the media
// further comes from a damaged or hostile project and plays at the nearest of them: the stream's tempo chain and
// each pull grow with the stretch, and the scaled rate has to stay an int.
constexpr double minSpeedRatio = 0.25;
constexpr double maxSpeedRatio = 4.0;

double boundedSpeedRatio(double ratio)
{
    return std::isnan(ratio) ? 1.0 : std::clamp(ratio, minSpeedRatio, maxSpeedRatio);
}
} // namespace

AVAudioSegment::AVAudioSegment(const char *path, int sampleRate, int channelCount, double rangeStart)
    : AVSoundSegment(rangeStart),
      m_scaledRate(sampleRate),
      m_channelCount(channelCount),
      m_sampleRate(sampleRate),
      m_stream(new AVAudioStream(path, sampleRate, channelCount)),
      m_cacheMutex(AVMutex_Create())
{
}

AVAudioSegment::AVAudioSegment(const char *path, int sampleRate, int channelCount, double rangeStart,
                               double trimStart, double trimDuration)
    : AVAudioSegment(path, sampleRate, channelCount, rangeStart)
{
    m_trimStart = trimStart;
    seek(1, rangeStart);
    m_trimDuration = std::max(trimDuration, 0.0);
    setRangeDuration(m_trimDuration);
}

AVAudioSegment::~AVAudioSegment()
{
    // The stream's threads end first: its loader and decode thread call back into this segment.
    delete m_stream;
    AVMutex_Destroy(m_cacheMutex);
}

void AVAudioSegment::setRangeDuration(double seconds)
{
    AVSoundSegment::setRangeDuration(seconds);
    const double trim = m_trimDuration;
    if (trim != 0.0)
        m_speedRatio = boundedSpeedRatio(seconds / trim);
    m_stream->setTimeScale(m_speedRatio);
    m_scaledRate = int(m_speedRatio * m_sampleRate);
}

void AVAudioSegment::setStatusCallback(StatusCallback callback, void *user)
{
    AVSoundSegment::setStatusCallback(callback, user);
    if (!m_stream->isOpen()) {
        m_seekCompleted = false;
        m_stream->startLoading(&AVAudioSegment::loadCompleted, this);
    }
}

void AVAudioSegment::loadCompleted(AVStreamBase *, int result, void *owner)
{
    auto *self = static_cast<AVAudioSegment *>(owner);
    self->setLoadStatus(result);
    if (result == 0) {
        // The untrimmed clip starts where the stream starts; a trimmed one is moved to its trim first.
        const bool trimmed = self->m_trimDuration > 0 || self->m_trimStart > 0;
        if (!(self->m_trimDuration > 0)) {
            // Without a trim length the clip runs from its trim start to the media's end.
            const double media = std::max(self->m_stream->duration(), 0.0);
            self->m_trimDuration = std::max(media - self->m_trimStart, 0.0);
            self->setRangeDuration(self->m_trimDuration);
        }
        if (trimmed)
            self->seek(1, self->rangeStart());
        else
            self->m_seekCompleted = true;
    }
    self->notifyStatus(result);
}

bool AVAudioSegment::isReady() const
{
    return m_seekCompleted;
}

bool AVAudioSegment::isLoading() const
{
    return m_stream->isLoading();
}

int AVAudioSegment::mediaFailure() const
{
    const int loadFailure = AVSoundSegment::mediaFailure();
    return loadFailure != 0 ? loadFailure : m_stream->failure();
}

uint64_t AVAudioSegment::mediaProgress() const
{
    return m_stream->progress();
}

std::string AVAudioSegment::mediaSource() const
{
    return m_stream->path();
}

void AVAudioSegment::suspend(int mode)
{
    AVSoundSegment::suspend(mode);
    {
        AVMutexLocker locker(m_cacheMutex);
        dropCacheLocked();
    }
    m_stream->sleep();
}

void AVAudioSegment::resume()
{
    AVSoundSegment::resume();
    m_stream->awaken();
}

void AVAudioSegment::dropCacheLocked()
{
    m_cache.clear();
    m_cacheBegin = 0;
    m_cacheStart = 0;
}

int64_t AVAudioSegment::segmentEndFrame() const
{
    return framesAt(rangeStart() + rangeDuration());
}

int64_t AVAudioSegment::segmentStartFrame() const
{
    return framesAt(rangeStart());
}

int64_t AVAudioSegment::framesAt(double seconds) const
{
    // A range from a hostile project may reach past what an int64_t counts: it stops at a count that differences
    // of two positions still hold (a length that is not a number, at the far end).
    constexpr int64_t farthest = INT64_MAX / 2;
    const double frames = seconds * m_scaledRate / m_speedRatio;
    if (!(frames < double(farthest)))
        return farthest;
    return frames > double(-farthest) ? int64_t(frames) : -farthest;
}

void AVAudioSegment::seek(int, double time)
{
    m_seekCompleted = false;
    {
        AVMutexLocker locker(m_cacheMutex);
        dropCacheLocked();
    }
    const double target = std::max((time - rangeStart()) / m_speedRatio + m_trimStart, double(m_trimStart));
    m_stream->seek(&AVAudioSegment::seekCompleted, this, true, target);
}

void AVAudioSegment::seekCompleted(AVContent *, const uint8_t *data, int, void *user, double time)
{
    auto *self = static_cast<AVAudioSegment *>(user);
    if (!data)
        return;
    {
        AVMutexLocker locker(self->m_cacheMutex);
        self->dropCacheLocked();
    }
    self->notifyProgress(time);
    self->m_seekCompleted = true;
}

void AVAudioSegment::setPitch(float pitch)
{
    m_stream->setPitch(pitch);
}

double AVAudioSegment::pitch() const
{
    return m_stream->pitch();
}

void AVAudioSegment::setTrimStart(double seconds)
{
    if (m_stream->duration() > 0)
        seconds = std::clamp(seconds, 0.0, m_trimStart + m_trimDuration);
    m_trimStart = seconds;
    seek(1, rangeStart());
}

void AVAudioSegment::setTrimDuration(double seconds)
{
    m_trimDuration = std::max(seconds, 0.0);
    setRangeDuration(m_trimDuration);
}

double AVAudioSegment::mediaDuration() const
{
    return m_stream->duration();
}

QString AVAudioSegment::title() const
{
    return m_stream->title();
}

QString AVAudioSegment::artist() const
{
    return m_stream->artist();
}

void AVAudioSegment::updateAtTime(double, int waitFlag, int)
{
    {
        AVMutexLocker locker(m_cacheMutex);
        if (m_cache.size() > m_cacheBegin)
            return;
    }
    const double speedRatio = m_speedRatio;
    const int scaledRate = m_scaledRate;
    const int frameBytes = m_channelCount * 2;
    // Faster clips get several stream buffers a pull, so that the cache covers at least a buffer of timeline time.
    const int pulls = std::max(1, int(1.0 / speedRatio + 0.5));
    for (int i = 0; i < pulls; ++i) {
        uint8_t *data = nullptr;
        int size = 0;
        double time = 0;
        m_stream->getFrame(&data, &size, &time, nullptr, nullptr, nullptr, nullptr, nullptr, waitFlag != 0);
        if (!data)
            continue;
        int skip = 0;
        if (time < 0) {
            // The buffer begins before the media start: the part before it is not played.
            skip = int(std::min<int64_t>(int64_t(-time) * frameBytes, size));
            time = 0;
        }
        const int usable = (size - skip) / frameBytes * frameBytes;
        AVMutexLocker locker(m_cacheMutex);
        if (m_cacheBegin > 0) {
            m_cache.erase(m_cache.begin(), m_cache.begin() + long(m_cacheBegin));
            m_cacheBegin = 0;
        }
        // The first buffer that arrives in an empty cache places it: its media position, less the trim, plus the
        // clip's start, all in output sample frames. Later buffers of the pull follow it without a gap.
        if (m_cache.empty()) {
            m_cacheStart = int64_t(time) - int64_t(m_trimStart * scaledRate)
                + int64_t(rangeStart() * scaledRate / speedRatio);
        }
        m_cache.insert(m_cache.end(), data + skip, data + skip + usable);
        delete[] data;
    }
}

int AVAudioSegment::readAudio(uint8_t *buffer, int capacity, double *firstFrame, uint8_t *windowDone,
                              double windowStart, double windowEnd)
{
    *windowDone = 1;
    const int frameBytes = m_channelCount * 2;
    int64_t deliveredStart = 0;
    int delivered = 0;
    {
        AVMutexLocker locker(m_cacheMutex);
        const int64_t segmentEnd = segmentEndFrame();
        const int64_t start = int64_t(windowStart);
        if (segmentEnd < start)
            return 0;
        const int64_t end = std::min(int64_t(windowEnd), segmentEnd);
        int64_t frames = int64_t(m_cache.size() - m_cacheBegin) / frameBytes;
        if (frames == 0) {
            // Nothing more comes for this window when the media has ended (the pull just before this read found
            // nothing) or when the window ends before the clip starts.
            if (!m_stream->isDecodeEnd() && end >= segmentStartFrame())
                *windowDone = 0;
            return 0;
        }
        int64_t cacheStart = m_cacheStart;
        if (cacheStart + frames <= start) {
            // Wholly before the window: its window has been handed out already.
            dropCacheLocked();
            *windowDone = 0;
            return 0;
        }
        if (cacheStart < start) {
            const int64_t late = start - cacheStart;
            m_cacheBegin += size_t(late * frameBytes);
            frames -= late;
            cacheStart = start;
            m_cacheStart = cacheStart;
        }
        if (cacheStart >= end)
            return 0;
        uint8_t *cached = m_cache.data() + m_cacheBegin;
        if (end == segmentEnd && cacheStart + frames > segmentEnd) {
            // The clip ends inside its media: only what lies before its end plays.
            frames = segmentEnd - cacheStart;
            m_cache.resize(m_cacheBegin + size_t(frames * frameBytes));
        }
        const int64_t count = std::min({frames, end - cacheStart, int64_t(capacity / frameBytes)});
        if (count <= 0)
            return 0;
        std::memcpy(buffer, cached, size_t(count * frameBytes));
        // The last 5 ms before the clip's end fade out, whichever deliveries they arrive in: frame e - m + i gets
        // (m - i) / m, truncated toward zero, on every channel.
        const int64_t fade = std::min<int64_t>(int64_t(m_scaledRate / 1000) * endFadeMs,
                                               segmentEnd - segmentStartFrame());
        const int64_t fadeStart = segmentEnd - fade;
        auto *samples = reinterpret_cast<int16_t *>(buffer);
        for (int64_t p = std::max(cacheStart, fadeStart); p < cacheStart + count && fade > 0; ++p) {
            const int64_t gain = segmentEnd - p;
            for (int c = 0; c < m_channelCount; ++c) {
                int16_t &sample = samples[(p - cacheStart) * m_channelCount + c];
                sample = int16_t(sample * gain / fade);
            }
        }
        if (count == frames) {
            dropCacheLocked();
        } else {
            m_cacheBegin += size_t(count * frameBytes);
            m_cacheStart = cacheStart + count;
        }
        *firstFrame = double(cacheStart);
        *windowDone = 0;
        deliveredStart = cacheStart;
        delivered = int(count * frameBytes);
    }
    // The keyframed volume at the timeline time of the first delivered sample; the mix reads it right after.
    applyTransitionsAtTime(m_speedRatio * double(deliveredStart) / m_scaledRate);
    return delivered;
}
