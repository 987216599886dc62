#pragma once

#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsoundsegment.h"

#include <atomic>

// Engine segments for tests: real layer and sound segments whose media side only counts what the engine asks.

// What a test segment reports about itself; outlives the segment, so that its destruction can be checked.
struct TestSegmentProbe {
    std::atomic<int> suspends{0};
    std::atomic<int> resumes{0};
    std::atomic<int> lastSuspendMode{-1};
    std::atomic<int> updates{0};
    std::atomic<int> resizes{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> suspendedWhenDestroyed{false};
};

// A layer with a 4 × 4 picture (so that it is evaluated), optionally a text layer, optionally not ready.
class TestLayer : public AVLayerSegment
{
public:
    TestLayer(double start, double duration, TestSegmentProbe *probe = nullptr, int compositionWidth = 1920,
              int compositionHeight = 1080);
    ~TestLayer() override;

    void setText(bool text) { m_text = text; }
    void setReady(bool ready) { m_ready = ready; }
    void setOrientation(int degrees) { m_orientation = degrees; }
    // Makes setStatusCallback report this status at once, on the calling thread, as a loader that fails early does.
    void setImmediateStatus(int status) { m_immediateStatus = status; }

    bool isText() const override { return m_text; }
    bool isReady() const override { return m_ready; }
    int rotation() const override { return m_orientation; }
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int passFlag, int playing) override;
    void compositionResized(int width, int height) override;
    void setStatusCallback(StatusCallback callback, void *user) override;

private:
    TestSegmentProbe *m_probe;
    int m_immediateStatus = 1; // 1: none
    bool m_text = false;
    std::atomic<bool> m_ready{true};
    int m_orientation = 0;
};

// A sound segment without media: delivers nothing.
class TestSound : public AVSoundSegment
{
public:
    TestSound(double start, double duration, TestSegmentProbe *probe = nullptr);
    ~TestSound() override;

    void updateAtTime(double time, int passFlag, int playing) override;
    void seek(int, double) override {}
    void suspend(int mode) override;
    void resume() override;
    void setPitch(float pitch) override { m_pitch = pitch; }
    float pitch() const { return m_pitch; }
    int readAudio(uint8_t *, int, double *, uint8_t *windowDone, double, double) override;

private:
    TestSegmentProbe *m_probe;
    float m_pitch = 1.0f;
};
