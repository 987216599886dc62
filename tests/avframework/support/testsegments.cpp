#include "tests/avframework/support/testsegments.h"

#include "avframework/core/avbitmap.h"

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

int TestSound::readAudio(uint8_t *, int, double *, uint8_t *windowDone, double, double)
{
    *windowDone = 1;
    return 0;
}
