/*
 * Test segments that let a test watch what the engine does to them: suspend, resume and update
 * calls are counted in an optional probe, and the layer passes its calls on to the real base class
 * first. The destructors write a last state to the probe, so it has to outlive the segment. The
 * sound also answers the mixer's reads and remembers between them how far it has delivered.
 */
#include "tests/avframework/support/testsegments.h"

#include "avframework/core/avbitmap.h"

#include <algorithm>
#include <cstring>

TestLayer::TestLayer(double start, double duration, TestSegmentProbe *probe, int compositionWidth,
                     int compositionHeight)
    : AVLayerSegment(compositionWidth, compositionHeight, start, duration), m_probe(probe)
{
    setBitmap(AVBitmap_Create(4, 4, AVBitmapFormat_32));
    setLoadStatus(0);
}

TestLayer::~TestLayer()
{
    if (m_probe) {
        // Stored before destroyed, so that a thread which sees destroyed set also reads the final
        // value here.
        m_probe->suspendedWhenDestroyed = isSuspended();
        m_probe->destroyed = true;
    }
}

void TestLayer::suspend(int mode)
{
    AVLayerSegment::suspend(mode);
    if (m_probe) {
        ++m_probe->suspends;
        m_probe->lastSuspendMode = mode;
    }
}

void TestLayer::resume()
{
    AVLayerSegment::resume();
    if (m_probe)
        ++m_probe->resumes;
}

void TestLayer::updateAtTime(double time, int passFlag, int playing)
{
    AVLayerSegment::updateAtTime(time, passFlag, playing);
    if (m_probe)
        ++m_probe->updates;
}

void TestLayer::compositionResized(int width, int height)
{
    AVLayerSegment::compositionResized(width, height);
    if (m_probe)
        ++m_probe->resizes;
}

void TestLayer::setStatusCallback(StatusCallback callback, void *user)
{
    // The callback is registered first, because an immediate status is reported before this call
    // returns and has to reach the new callback.
    AVLayerSegment::setStatusCallback(callback, user);
    if (m_immediateStatus != 1) {
        setLoadStatus(m_immediateStatus);
        notifyStatus(m_immediateStatus);
    }
}

TestSound::TestSound(double start, double duration, TestSegmentProbe *probe)
    : AVSoundSegment(start, duration), m_probe(probe)
{
    setLoadStatus(0);
}

TestSound::~TestSound()
{
    if (m_probe) {
        m_probe->suspendedWhenDestroyed = isSuspended();
        m_probe->destroyed = true;
    }
}

void TestSound::updateAtTime(double, int, int)
{
    if (m_probe)
        ++m_probe->updates;
}

void TestSound::suspend(int mode)
{
    AVSoundSegment::suspend(mode);
    if (m_probe) {
        ++m_probe->suspends;
        m_probe->lastSuspendMode = mode;
    }
}

void TestSound::resume()
{
    AVSoundSegment::resume();
    if (m_probe)
        ++m_probe->resumes;
}

int TestSound::readAudio(uint8_t *buffer, int capacity, double *firstFrame, uint8_t *windowDone, double windowStart,
                         double windowEnd)
{
    constexpr int rate = 44100;
    constexpr int frameBytes = 4;
    if (m_held) {
        *windowDone = 0;
        return 0;
    }
    *windowDone = 1;
    if (!m_deliversSilence)
        return 0;
    // Sample frames: the latest of window start, frames already delivered and segment start. For a
    // long segment from 1 s, a window of 40000 to 50000 and 4096 bytes of room, start is 44100 and
    // count is min(5900, 1024) = 1024; the next call continues at 45124.
    const int64_t start = std::max({int64_t(windowStart), m_deliveredUpTo, int64_t(rangeStart() * rate)});
    const int64_t end = std::min(int64_t(windowEnd), int64_t((rangeStart() + rangeDuration()) * rate));
    const int64_t count = std::min<int64_t>(end - start, capacity / frameBytes);
    // windowDone is still 1 here, so the call after the last piece is the one that closes the
    // window.
    if (count <= 0)
        return 0;
    std::memset(buffer, 0, size_t(count * frameBytes));
    *firstFrame = double(start);
    *windowDone = 0;
    m_deliveredUpTo = start + count;
    return int(count * frameBytes);
}
