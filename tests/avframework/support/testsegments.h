#pragma once

#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsoundsegment.h"

#include <atomic>
#include <cstdint>
#include <string>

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
    // What an export that waits for the layer sees of its media: a failure code and a count of work done.
    void setMediaFailure(int failure) { m_mediaFailure = failure; }
    void setMediaProgress(uint64_t progress) { m_mediaProgress = progress; }

    bool isText() const override { return m_text; }
    bool isReady() const override { return m_ready; }
    int rotation() const override { return m_orientation; }
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int passFlag, int playing) override;
    void compositionResized(int width, int height) override;
    void setStatusCallback(StatusCallback callback, void *user) override;
    int mediaFailure() const override { return m_mediaFailure; }
    uint64_t mediaProgress() const override { return m_mediaProgress; }
    std::string mediaSource() const override { return "test layer"; }

private:
    TestSegmentProbe *m_probe;
    std::atomic<int> m_mediaFailure{0};
    std::atomic<uint64_t> m_mediaProgress{0};
    int m_immediateStatus = 1; // 1: none
    bool m_text = false;
    std::atomic<bool> m_ready{true};
    int m_orientation = 0;
};

// A sound segment without media: delivers nothing, or silence for its time span (44100 Hz stereo), or, while
// held, keeps every mix window waiting for it.
class TestSound : public AVSoundSegment
{
public:
    TestSound(double start, double duration, TestSegmentProbe *probe = nullptr);
    ~TestSound() override;

    void setDeliversSilence(bool delivers) { m_deliversSilence = delivers; }
    void setHeld(bool held) { m_held = held; }
    void setMediaProgress(uint64_t progress) { m_mediaProgress = progress; }
    uint64_t mediaProgress() const override { return m_mediaProgress; }
    std::string mediaSource() const override { return "test sound"; }

    void updateAtTime(double time, int passFlag, int playing) override;
    void seek(int, double time) override { m_deliveredUpTo = int64_t(time * 44100); }
    void suspend(int mode) override;
    void resume() override;
    void setPitch(float pitch) override { m_pitch = pitch; }
    float pitch() const { return m_pitch; }
    int readAudio(uint8_t *, int, double *, uint8_t *windowDone, double, double) override;

private:
    TestSegmentProbe *m_probe;
    float m_pitch = 1.0f;
    std::atomic<bool> m_deliversSilence{false};
    std::atomic<bool> m_held{false};
    std::atomic<uint64_t> m_mediaProgress{0};
    int64_t m_deliveredUpTo = 0; // sample frame; mixing thread
};
