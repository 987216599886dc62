#pragma once

#include "tests/testkit/gltestcontext.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <thread>

class AVAudioSegment;
class AVComposition;
struct AVGlContext;

// A 44100 Hz stereo composition for sound tests, with the GL context attached that the composition insists on
// before it mixes (the context is current on the test thread, which is the thread that mixes in these tests).
class SoundTestComposition
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    SoundTestComposition();
    ~SoundTestComposition();

    bool isValid() const { return m_glContext != nullptr; }
    AVComposition *composition() const { return m_composition; }

    // Adds an audio segment (trimLength 0: the untrimmed clip) and returns it; the composition owns it.
    AVAudioSegment *addAudio(int id, const QString &path, double start, double trimStart = 0, double trimLength = 0);
    // Waits, at most timeoutMs, until every segment has reported its load. False on timeout. (A stream seeks only
    // while awake, and the mix wakes it: the first pass of a mix waits for the seek.)
    bool waitReady(int timeoutMs = 10000);

    // Mixes as an export does, as fast as it can: from `from` seconds for `seconds` seconds, or up to the
    // composition's end. Interleaved stereo samples; a window that does not complete within the time limit fails the
    // test (empty result).
    QVector<qint16> mixOffline(double from, double seconds, int timeoutMs = 60000);

private:
    KlzTest::GlTestContext m_gl;
    AVGlContext *m_glContext = nullptr;
    AVComposition *m_composition = nullptr;
};

// Runs the composition's mixing passes on a thread of its own, as the playback clock's audio thread does (ten
// passes, then 10 ms of sleep). The passes' time only places the prefetch window; it stays where the test puts it
// (the start), so that a slow machine does not move the window off the clips. Stops in its destructor.
class MixPump
{
public:
    explicit MixPump(AVComposition *composition);
    ~MixPump();

private:
    AVComposition *m_composition;
    const double m_time = 0.0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One channel of interleaved stereo samples.
QVector<qint16> channel(const QVector<qint16> &stereo, int index);
