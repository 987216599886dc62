#include "avframework/playback/avsoundoutput.h"
#include "tests/testkit/testmain.h"

#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avrender.h"
#include "avframework/core/avtime.h"

#include "tests/avframework/support/tst_avmix_support.h"
#include "tests/avframework/playback/tst_avsoundoutput_support.h"
#include "tests/testkit/fixturepath.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

namespace {

// A render playing one second of a tone on the silent device, its events recorded.
struct SilentPlayback {
    SilentPlayback() : composition(64, 36, 44100, 2), owner(&composition), render(nullptr, 64, 36)
    {
        const QByteArray path = KlzTest::fixturePath("tone_440_660_44100_stereo.wav").toUtf8();
        segment = new AVAudioSegment(path.constData(), 44100, 2, 0.0, 0.0, 1.0);
        composition.addSegment(segment, 1);
        owner.setRender(&render);
        render.setOwner(&owner);
        render.setComposition(&composition);
        render.setProgressCallback(&RenderEvents::callback, &events);
        QTest::ignoreMessage(QtWarningMsg, "No audio output device: playback goes on without sound");
        render.startThreads();
    }
    ~SilentPlayback()
    {
        render.stop(true);
        render.setComposition(nullptr);
    }

    AVComposition composition;
    RenderTestOwner owner;
    AVRender render;
    AVAudioSegment *segment = nullptr;
    RenderEvents events;
};

} // namespace

// Runs with PULSE_SERVER pointing nowhere (see CMakeLists.txt): Qt finds no output device at all.
class TestAVSoundOutputNoDevice : public QObject
{
    Q_OBJECT

private slots:
    void outputPlaysSilentlyInRealTime();
    void renderClockRunsToTheEnd();
    void renderPausedAfterItsSoundRanOutPlaysAgain();
};

void TestAVSoundOutputNoDevice::outputPlaysSilentlyInRealTime()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.0, 0.0, 1.0);
    QVERIFY(test.waitReady());
    MixPump pump(test.composition());
    StateRecorder states;
    QTest::ignoreMessage(QtWarningMsg, "No audio output device: playback goes on without sound");
    QTest::ignoreMessage(QtDebugMsg, "AVAudioSession setCategory error: no audio output device");
    AVSoundOutput output(test.composition(), 44100, 2);
    QVERIFY2(output.deviceName().contains("no audio device"), qPrintable(output.deviceName()));
    output.setListener(&states);

    QElapsedTimer timer;
    timer.start();
    output.play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QAudio::ActiveState), 2000);
    // The silent device takes the sound at the rate it would be heard: the one second of the composition plays
    // out, and the output suspends itself at its end, about a second after the start.
    QTRY_VERIFY2_WITH_TIMEOUT(states.last() == QAudio::SuspendedState, qPrintable(states.describe()), 5000);
    QVERIFY(test.composition()->isAudioAtDuration());
    QVERIFY2(timer.elapsed() > 900 && timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));

    // The owner's pause comes after the output has suspended itself at the end: there is nothing left to fade, and
    // the pause is answered without waiting for a state change that would never come.
    states.clear();
    output.pause();
    QTRY_VERIFY2_WITH_TIMEOUT(states.contains(QAudio::SuspendedState), qPrintable(states.describe()), 500);

    // From the start again, the output plays as before.
    states.clear();
    test.composition()->setAudioPosition(1, 0);
    output.play();
    QTRY_VERIFY2_WITH_TIMEOUT(states.contains(QAudio::ActiveState), qPrintable(states.describe()), 2000);
}

void TestAVSoundOutputNoDevice::renderClockRunsToTheEnd()
{
    SilentPlayback playback;
    AVRender &render = playback.render;
    RenderEvents &events = playback.events;
    QTRY_VERIFY_WITH_TIMEOUT(playback.segment->loadStatus() == 0, 5000);

    const double started = AVTime_MonotonicMicros() * 1e-6;
    render.play();
    QTRY_COMPARE_WITH_TIMEOUT(events.count(AVRenderEvent_Started), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(events.count(AVRenderEvent_EndReached), 1, 5000);
    const double elapsed = AVTime_MonotonicMicros() * 1e-6 - started;
    QVERIFY2(elapsed > 0.9 && elapsed < 2.5, qPrintable(QString::number(elapsed)));
    QCOMPARE(render.currentTime(), 1.0);
}

void TestAVSoundOutputNoDevice::renderPausedAfterItsSoundRanOutPlaysAgain()
{
    SilentPlayback playback;
    AVComposition &composition = playback.composition;
    AVRender &render = playback.render;
    RenderEvents &events = playback.events;
    QTRY_VERIFY_WITH_TIMEOUT(playback.segment->loadStatus() == 0, 5000);

    // Nobody takes the frames: the video thread stays on the first picture of the play, as a starved one does on a
    // loaded machine, and the clock does not get to the end while the sound plays out and suspends itself there.
    render.setWaitForFrameConsumed(true);
    render.play();
    QTRY_COMPARE_WITH_TIMEOUT(events.count(AVRenderEvent_Started), 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(composition.isAudioAtDuration(), 5000);
    // The silent device's quarter second of buffer drains, and the output suspends once it has.
    QTest::qWait(800);
    QVERIFY(render.isPlaying());
    QCOMPARE(events.count(AVRenderEvent_EndReached), 0);

    QElapsedTimer pausing;
    pausing.start();
    render.pause();
    QTRY_COMPARE_WITH_TIMEOUT(events.count(AVRenderEvent_Stopped), 1, 1000);
    QVERIFY2(pausing.elapsed() < 1000, qPrintable(QString::number(pausing.elapsed())));

    // The next play from the start is taken up at once, not refused as one behind a pause still in flight.
    render.seek(1, 0);
    render.play();
    QTRY_COMPARE_WITH_TIMEOUT(events.count(AVRenderEvent_Started), 2, 2000);
    QVERIFY(render.isPlaying());
    render.setWaitForFrameConsumed(false);
    render.setFrameConsumed(true);
}

KLZ_TEST_MAIN(TestAVSoundOutputNoDevice)
#include "tst_avsoundoutput_nodevice.moc"
