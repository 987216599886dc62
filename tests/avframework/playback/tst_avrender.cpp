#include "avframework/playback/avrender.h"
#include "tests/testkit/testmain.h"

#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/avengine.h"
#include "avframework/core/avtime.h"

#include "tests/avframework/playback/tst_avsoundoutput_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/sinkrecorder.h"
#include "tests/testkit/testsoundserver.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

// A composition of one tone clip with a running render, as the editor builds it (without the preview).
struct Playback {
    explicit Playback(const QString &file, double trimLength = 0)
        : composition(64, 36, 44100, 2), owner(&composition), render(nullptr, 64, 36)
    {
        const QByteArray path = file.toUtf8();
        segment = trimLength > 0 ? new AVAudioSegment(path.constData(), 44100, 2, 0.0, 0.0, trimLength)
                                 : new AVAudioSegment(path.constData(), 44100, 2, 0.0);
        composition.addSegment(segment, 1);
        owner.setRender(&render);
        render.setOwner(&owner);
        render.setComposition(&composition);
        render.setProgressCallback(&RenderEvents::callback, &events);
        render.startThreads();
        render.requestRender(1);
    }
    ~Playback()
    {
        render.stop(true);
        render.setComposition(nullptr);
    }

    bool waitLoaded(int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (segment->loadStatus() == AVSegment_StatusNotLoaded && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return segment->loadStatus() == 0;
    }

    AVComposition composition;
    RenderTestOwner owner;
    AVRender render;
    AVAudioSegment *segment = nullptr;
    RenderEvents events;
};

const QString longTone()
{
    return KlzTest::fixturePath("tone_440_660_44100_stereo_30s.flac");
}

// The front texture of each frame the render hands over, read as the frame goes out (the render may compose the
// next one right after). Any thread.
class HandedOverFrames
{
public:
    static void callback(AVRender *render, int event, void *user, double)
    {
        if (event != AVRenderEvent_Frame)
            return;
        auto *self = static_cast<HandedOverFrames *>(user);
        const unsigned name = render->outputTextureName();
        std::lock_guard<std::mutex> locker(self->m_mutex);
        self->m_names.append(name);
    }
    QList<unsigned> names() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_names;
    }
    int count() const { return names().size(); }

private:
    mutable std::mutex m_mutex;
    QList<unsigned> m_names;
};

} // namespace

class TestAVRender : public QObject
{
    Q_OBJECT

private slots:
    void playingRunsTheClockAndPlaysTheTone();
    void endGivesItsEventsOnce();
    void secondRefusedPlayResetsTheSoundOutput();
    void unconsumedFrameHoldsTheVideoThread();
    void nextFrameIsComposedWhileTheLastWaitsWhenThereIsRoom_data();
    void nextFrameIsComposedWhileTheLastWaitsWhenThereIsRoom();
    void playingComposesOneFrameASlotOfTheFrameRate_data();
    void playingComposesOneFrameASlotOfTheFrameRate();
    void seekWhilePlayingIsShownAtOnce();
    void stopWithFinishedThreadsReturnsAtOnce();
    void seekClampsToTheComposition();
    void seekWhilePlayingMovesPictureAndSoundTogether_data();
    void seekWhilePlayingMovesPictureAndSoundTogether();
    void facadePlaybackFunctionsDriveTheRender();
    void routeChangePausesAndPlaysOnTheNewDevice();

private:
    void requireSoundServer();
};

void TestAVRender::requireSoundServer()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the private sound server of scripts/with-test-env.sh");
}

void TestAVRender::playingRunsTheClockAndPlaysTheTone()
{
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    KlzTest::SinkRecorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(200);

    const int before = playback.events.size();
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 1, 3000);
    QTest::qWait(2000);
    const double pausedAt = AVTime_MonotonicMicros() * 1e-6;
    playback.render.pause();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Stopped), 1, 3000);
    QVERIFY(!playback.render.isPlaying());

    // Frames after the start: increasing times that keep pace with the elapsed time.
    const QList<RenderEvents::Event> events = playback.events.since(before);
    int started = -1;
    int stopped = -1;
    for (int i = 0; i < events.size(); ++i) {
        if (events.at(i).code == AVRenderEvent_Started && started < 0)
            started = i;
        if (events.at(i).code == AVRenderEvent_Stopped)
            stopped = i;
    }
    QVERIFY(started >= 0 && stopped > started);
    const double startedAt = events.at(started).received;
    double lastTime = -1;
    int frames = 0;
    // A frame is reported once drawn, so its time trails its arrival by the drawing, which a loaded machine can
    // stretch now and then; the clock itself must keep pace: in every half second some frame is close behind.
    QVector<double> closest(8, 1e9);
    for (int i = started + 1; i < stopped; ++i) {
        const RenderEvents::Event &event = events.at(i);
        if (event.code != AVRenderEvent_Frame)
            continue;
        ++frames;
        QVERIFY2(event.time >= lastTime,
                 qPrintable(QString("time went back: %1 after %2").arg(event.time).arg(lastTime)));
        lastTime = event.time;
        const double elapsed = event.received - startedAt;
        QVERIFY2(event.time <= elapsed + 0.01,
                 qPrintable(QString("time %1 s ahead at %2 s").arg(event.time).arg(elapsed)));
        const int bucket = int(elapsed / 0.5);
        if (bucket < closest.size())
            closest[bucket] = std::min(closest[bucket], elapsed - event.time);
    }
    int buckets = 0;
    for (int bucket = 1; bucket < 4; ++bucket) {
        if (closest.at(bucket) > 1e8)
            continue; // no frame drawn in that half second (a very slow machine)
        ++buckets;
        QVERIFY2(closest.at(bucket) < 0.03 * (bucket + 1) * 0.5 + 0.03,
                 qPrintable(QString("%1 s behind around %2 s").arg(closest.at(bucket)).arg(bucket * 0.5)));
    }
    QVERIFY(buckets >= 2);
    QVERIFY2(frames > 50, qPrintable(QString::number(frames)));
    QVERIFY(lastTime > 1.9);

    // Paused: no more frames.
    QTest::qWait(300);
    const int settled = playback.events.size();
    QTest::qWait(300);
    QCOMPARE(playback.events.size(), settled);

    const RecordedTone tone = analyseRecordedTone(recorder.stop(), 440);
    QVERIFY2(tone.found, "the tone never reached the sink");
    // The sound lasts from the start to the pause, and then the faded tail drains from the device's buffer.
    const double asked = pausedAt - startedAt;
    QVERIFY2(tone.playedSeconds > asked - 0.1 && tone.playedSeconds < asked + 0.8,
             qPrintable(QString("asked for %1 s; ").arg(asked) + tone.describe()));
    QVERIFY2(qAbs(tone.fullAmplitude - 16384) < 1000, qPrintable(tone.describe()));
    QVERIFY2(tone.fadesIn && tone.fadesOut && tone.silentAfter && tone.continuous, qPrintable(tone.describe()));
}

void TestAVRender::endGivesItsEventsOnce()
{
    requireSoundServer();
    Playback playback(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.6);
    QVERIFY(playback.waitLoaded());
    QCOMPARE(playback.composition.duration(), 0.6);
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_EndReached), 1, 5000);
    QVERIFY(!playback.render.isPlaying());
    QCOMPARE(playback.render.currentTime(), 0.6);
    QTest::qWait(300);
    const QList<RenderEvents::Event> events = playback.events.events();
    QCOMPARE(playback.events.count(AVRenderEvent_Stopped), 1);
    QCOMPARE(playback.events.count(AVRenderEvent_EndReached), 1);
    int end = -1;
    for (int i = 0; i < events.size(); ++i)
        if (events.at(i).code == AVRenderEvent_EndReached)
            end = i;
    QCOMPARE(events.at(end - 1).code, int(AVRenderEvent_Stopped));

    // Another pass at the end composes the last picture again without repeating the end.
    const int before = playback.events.size();
    playback.render.requestRender(1);
    QTRY_VERIFY_WITH_TIMEOUT(playback.events.size() > before, 2000);
    QTest::qWait(100);
    QCOMPARE(playback.events.count(AVRenderEvent_EndReached), 1);
    QCOMPARE(playback.events.since(before).first().code, int(AVRenderEvent_Frame));
    QCOMPARE(playback.events.since(before).first().time, 0.6);
}

void TestAVRender::secondRefusedPlayResetsTheSoundOutput()
{
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    // The sound output answers a play through the event loop, so these come before its answer.
    playback.render.play();
    playback.render.play(); // refused
    QCOMPARE(playback.events.count(AVRenderEvent_Started), 0);
    QTest::ignoreMessage(QtDebugMsg, "Render: sound output state change lost, resetting the sound output");
    playback.render.play(); // refused again: the output is reset and asked to play afresh
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 1, 3000);
    QVERIFY(playback.render.isPlaying());
    QTest::qWait(300);
    QCOMPARE(playback.events.count(AVRenderEvent_Started), 1);
}

void TestAVRender::unconsumedFrameHoldsTheVideoThread()
{
    Playback playback(longTone());
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.isVideoWaiting(), 2000);
    playback.render.setWaitForFrameConsumed(true);
    const int before = playback.events.size();
    playback.render.requestRender(3);
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.size(), before + 1, 2000);
    // Nobody takes the frame: the thread stays on it.
    QTest::qWait(200);
    QCOMPARE(playback.events.size(), before + 1);
    QVERIFY(!playback.render.isVideoWaiting());
    playback.render.setFrameConsumed(true);
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.size(), before + 2, 2000);
    // Stopping releases a thread that waits for its frame to be taken.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!playback.render.stop(true));
    QVERIFY(timer.elapsed() < 1000);
}

void TestAVRender::nextFrameIsComposedWhileTheLastWaitsWhenThereIsRoom_data()
{
    QTest::addColumn<bool>("tripleBuffered");
    QTest::addColumn<int>("targets");
    QTest::newRow("double-buffered: the thread waits") << false << 2;
    QTest::newRow("triple-buffered: the thread composes on") << true << 3;
}

void TestAVRender::nextFrameIsComposedWhileTheLastWaitsWhenThereIsRoom()
{
    QFETCH(bool, tripleBuffered);
    QFETCH(int, targets);
    Playback playback(longTone());
    playback.composition.setDoubleBuffered(true);
    playback.composition.setTripleBuffered(tripleBuffered);
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.isVideoWaiting(), 2000);
    HandedOverFrames frames;
    playback.render.setProgressCallback(&HandedOverFrames::callback, &frames);
    playback.render.setWaitForFrameConsumed(true);
    const int passes = 2 * targets;
    playback.render.requestRender(passes);
    QTRY_COMPARE_WITH_TIMEOUT(frames.count(), 1, 2000);
    QVERIFY2(frames.names().first() != 0, "the composition draws");
    // Nobody takes the frame: it stays the only one handed over, and the front target tells whether the next one
    // has been composed meanwhile.
    QTest::qWait(200);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(playback.render.outputTextureName() != frames.names().first(), tripleBuffered);

    // Each frame taken lets one more out.
    for (int frame = 1; frame < passes; ++frame) {
        playback.render.setFrameConsumed(true);
        QTRY_COMPARE_WITH_TIMEOUT(frames.count(), frame + 1, 2000);
    }
    QTest::qWait(100);
    QCOMPARE(frames.count(), passes);
    // The targets go round: a frame is never drawn into the target of the one handed over before it, nor, with the
    // third target, into that of the one before that, which the consumer may still show.
    const QList<unsigned> names = frames.names();
    for (int frame = targets; frame < passes; ++frame) {
        QCOMPARE(names.at(frame), names.at(frame - targets));
        for (int before = 1; before < targets; ++before)
            QVERIFY(names.at(frame) != names.at(frame - before));
    }
}

namespace {

// The slot of the frame rate a movie time lies in.
qint64 slotOf(double time, double frameRate)
{
    return qint64(std::floor(time * frameRate + 1e-6));
}

// The frames reported between the first Started and the Stopped after it.
QList<RenderEvents::Event> framesWhilePlaying(const QList<RenderEvents::Event> &events)
{
    QList<RenderEvents::Event> frames;
    bool started = false;
    for (const RenderEvents::Event &event : events) {
        if (event.code == AVRenderEvent_Started)
            started = true;
        else if (started && event.code == AVRenderEvent_Stopped)
            break;
        else if (started && event.code == AVRenderEvent_Frame)
            frames.append(event);
    }
    return frames;
}

} // namespace

void TestAVRender::playingComposesOneFrameASlotOfTheFrameRate_data()
{
    QTest::addColumn<double>("frameRate");
    QTest::newRow("10 fps") << 10.0;
    QTest::newRow("25 fps") << 25.0;
    QTest::newRow("60 fps") << 60.0;
}

void TestAVRender::playingComposesOneFrameASlotOfTheFrameRate()
{
    QFETCH(double, frameRate);
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    playback.render.setFrameRate(frameRate);
    const int before = playback.events.size();
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 1, 3000);
    // A second and a half of the clock, as the frames report it: a loaded machine may give the play less of the
    // wall time.
    const auto playedSeconds = [&] {
        const QList<RenderEvents::Event> shown = framesWhilePlaying(playback.events.since(before));
        return shown.isEmpty() ? 0.0 : shown.last().time - shown.first().time;
    };
    QTRY_VERIFY_WITH_TIMEOUT(playedSeconds() >= 1.5, 20000);
    playback.render.pause();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Stopped), 1, 3000);

    const QList<RenderEvents::Event> frames = framesWhilePlaying(playback.events.since(before));
    QVERIFY(frames.size() > 1);
    // At most one frame a slot, in the movie's order, and none handed over before the clock reached its time: the
    // clock runs from the start of the play, whenever the first frame came.
    double startedAt = 0;
    for (const RenderEvents::Event &event : playback.events.since(before)) {
        if (event.code == AVRenderEvent_Started) {
            startedAt = event.received;
            break;
        }
    }
    for (int i = 1; i < frames.size(); ++i) {
        QVERIFY2(slotOf(frames.at(i).time, frameRate) > slotOf(frames.at(i - 1).time, frameRate),
                 qPrintable(QString("frames at %1 s and %2 s").arg(frames.at(i - 1).time).arg(frames.at(i).time)));
        QVERIFY2(frames.at(i).received - startedAt >= frames.at(i).time - 0.02,
                 qPrintable(QString("the frame of %1 s went out at %2 s")
                                .arg(frames.at(i).time)
                                .arg(frames.at(i).received - startedAt)));
    }
    // The clock stopped at the frame the picture shows.
    QCOMPARE(playback.render.currentTime(), frames.last().time);
    // And no slot is left without one on a machine that keeps up with a tone.
    const qint64 slotCount = slotOf(frames.last().time, frameRate) - slotOf(frames.first().time, frameRate) + 1;
    QVERIFY2(slotCount >= qint64(frameRate) && frames.size() >= 0.8 * slotCount,
             qPrintable(QString("%1 frames over %2 slots").arg(frames.size()).arg(slotCount)));
}

void TestAVRender::seekWhilePlayingIsShownAtOnce()
{
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    // Slots of a second: the frame of the next slot waits for it, but a seek's frame does not.
    playback.render.setFrameRate(1.0);
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 1, 3000);
    QTest::qWait(300);
    const int before = playback.events.size();
    const double seekedAt = AVTime_MonotonicMicros() * 1e-6;
    playback.render.seek(1, 5.0);
    QTRY_VERIFY_WITH_TIMEOUT(!playback.events.since(before).isEmpty()
                                 && playback.events.since(before).last().time >= 5.0,
                             5000);
    // The seek's own frame, at the clock's time when it went out: the clock runs on from the seek, and the frame
    // never waits for the next slot's start (6 s).
    const RenderEvents::Event shown = playback.events.since(before).last();
    QVERIFY2(shown.time <= 5.0 + (shown.received - seekedAt) + 0.001 && shown.time < 6.0,
             qPrintable(QStringLiteral("%1 s, %2 s after the seek").arg(shown.time).arg(shown.received - seekedAt)));
    playback.render.pause();
}

void TestAVRender::stopWithFinishedThreadsReturnsAtOnce()
{
    Playback playback(longTone());
    QVERIFY(!playback.render.stop(true));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!playback.render.stop(true));
    QVERIFY(timer.elapsed() < 100);
    // And threads can be started again.
    playback.render.startThreads();
    const int before = playback.events.size();
    playback.render.requestRender(1);
    QTRY_VERIFY_WITH_TIMEOUT(playback.events.size() > before, 2000);
}

void TestAVRender::seekClampsToTheComposition()
{
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    QTRY_COMPARE_WITH_TIMEOUT(playback.composition.duration(), 30.0, 2000);
    playback.render.seek(1, 12.5);
    QCOMPARE(playback.render.currentTime(), 12.5);
    playback.render.seek(1, 99.0);
    QCOMPARE(playback.render.currentTime(), 30.0);
    playback.render.seek(1, -3.0);
    QCOMPARE(playback.render.currentTime(), 0.0);
    // The seek's pass reports its frame at the new time.
    const int before = playback.events.size();
    playback.render.seek(1, 7.0);
    QTRY_VERIFY_WITH_TIMEOUT(playback.events.size() > before, 2000);
    QCOMPARE(playback.events.since(before).first().time, 7.0);
}

void TestAVRender::seekWhilePlayingMovesPictureAndSoundTogether_data()
{
    QTest::addColumn<bool>("throughFacade"); // the editor's seek pauses first; a bare seek lands while playing
    QTest::newRow("facade seek") << true;
    QTest::newRow("seek while playing") << false;
}

void TestAVRender::seekWhilePlayingMovesPictureAndSoundTogether()
{
    QFETCH(bool, throughFacade);
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    AVEngine engine;
    AVEngine_Init(&engine, &playback.composition, nullptr, &playback.render);
    playback.render.seek(1, 10.0);
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 1, 3000);
    // A second of the clock played (its ticks may come late on a busy machine).
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.currentTime() > 11.0, 5000);

    const int before = playback.events.size();
    const double seekedAt = AVTime_MonotonicMicros() * 1e-6;
    if (throughFacade)
        AVEngine_Seek(&engine, 1, 2.0);
    else
        playback.render.seek(1, 2.0);
    // The clock takes the seek's time at once, whatever tick was under way.
    QVERIFY2(std::abs(playback.render.currentTime() - 2.0) < 0.002,
             qPrintable(QString::number(playback.render.currentTime())));
    QTest::qWait(400);
    QList<RenderEvents::Event> frames;
    for (const RenderEvents::Event &event : playback.events.since(before)) {
        if (event.code == AVRenderEvent_Frame)
            frames.append(event);
    }
    // The tick that was drawing when the seek came reports its frame of the old time; nothing after it does.
    if (!frames.isEmpty() && frames.first().time > 10.0)
        frames.removeFirst();
    QVERIFY(!frames.isEmpty());
    if (throughFacade) {
        // Paused at the seek: every frame since shows 2.0 s, the clock stays there, the mix stands there.
        QVERIFY(!playback.render.isPlaying());
        for (const RenderEvents::Event &frame : frames)
            QVERIFY2(std::abs(frame.time - 2.0) < 1e-9, qPrintable(QString::number(frame.time)));
        QCOMPARE(playback.render.currentTime(), 2.0);
        QCOMPARE(playback.composition.audioPosition(), 2.0);
    } else {
        // Still playing, on from the seek's time: the frames run from 2.0 s, never from where the clock was, and
        // none is ahead of the time since the seek.
        QVERIFY(playback.render.isPlaying());
        for (const RenderEvents::Event &frame : frames)
            QVERIFY2(frame.time >= 2.0 && frame.time <= 2.0 + (frame.received - seekedAt) + 0.001,
                     qPrintable(QStringLiteral("%1 s, %2 s after the seek").arg(frame.time).arg(frame.received - seekedAt)));
        const double clock = playback.render.currentTime();
        const double mix = playback.composition.audioPosition();
        // The time since the seek, as it really passed on this machine.
        const double sinceSeek = AVTime_MonotonicMicros() * 1e-6 - seekedAt;
        // The clock has run on from the seek as long as it really was (its last tick at most a few slots ago); the
        // mix runs ahead of it by what the sound output buffers, never by seconds.
        QVERIFY2(clock > 2.0 + sinceSeek - 0.2 && clock <= 2.0 + sinceSeek + 0.001 && mix >= clock - 0.6
                     && mix < clock + 1.5,
                 qPrintable(QStringLiteral("clock %1 s, mix %2 s, %3 s after the seek").arg(clock).arg(mix).arg(sinceSeek)));
        playback.render.pause();
    }
}

void TestAVRender::facadePlaybackFunctionsDriveTheRender()
{
    AVEngine withoutRender;
    QCOMPARE(AVEngine_TogglePlay(&withoutRender), 0);
    QCOMPARE(AVEngine_Seek(&withoutRender, 1, 3.0), 0);
    QCOMPARE(AVEngine_GetPlaybackTime(&withoutRender), 0.0f);
    QVERIFY(AVEngine_IsRenderIdle(&withoutRender));

    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    AVEngine engine;
    AVEngine_Init(&engine, &playback.composition, nullptr, &playback.render);
    QCOMPARE(AVEngine_GetComposition(&engine), &playback.composition);
    QTRY_VERIFY_WITH_TIMEOUT(AVEngine_IsRenderIdle(&engine), 2000);

    AVEngine_Seek(&engine, 1, 4.0);
    QCOMPARE(AVEngine_GetPlaybackTime(&engine), 4.0f);
    AVEngine_TogglePlay(&engine);
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.isPlaying(), 3000);
    QVERIFY(!AVEngine_IsRenderIdle(&engine));
    QTRY_VERIFY_WITH_TIMEOUT(AVEngine_GetPlaybackTime(&engine) > 4.1f, 5000);
    AVEngine_TogglePlay(&engine);
    QTRY_VERIFY_WITH_TIMEOUT(!playback.render.isPlaying(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(AVEngine_IsRenderIdle(&engine), 2000);

    // Seeking pauses first.
    AVEngine_TogglePlay(&engine);
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.isPlaying(), 3000);
    AVEngine_Seek(&engine, 1, 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(!playback.render.isPlaying(), 3000);
}

void TestAVRender::routeChangePausesAndPlaysOnTheNewDevice()
{
    requireSoundServer();
    Playback playback(longTone());
    QVERIFY(playback.waitLoaded());
    playback.render.play();
    QTRY_VERIFY_WITH_TIMEOUT(playback.render.isPlaying(), 3000);
    QTest::qWait(300);

    KlzTest::ScopedNullSink phones("klz_phones");
    QVERIFY(phones.isLoaded());
    QVERIFY(KlzTest::setDefaultSink("klz_phones"));
    // The render pauses and builds a new sound output for the new device.
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Stopped), 1, 5000);
    QVERIFY(!playback.render.isPlaying());

    KlzTest::SinkRecorder recorder("klz_phones.monitor");
    QVERIFY(recorder.start());
    playback.render.play();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Started), 2, 3000);
    QTest::qWait(800);
    playback.render.pause();
    QTRY_COMPARE_WITH_TIMEOUT(playback.events.count(AVRenderEvent_Stopped), 2, 3000);
    const RecordedTone tone = analyseRecordedTone(recorder.stop(), 440);
    QVERIFY2(tone.found && tone.playedSeconds > 0.5, qPrintable(tone.describe()));
}

KLZ_TEST_MAIN(TestAVRender)
#include "tst_avrender.moc"
