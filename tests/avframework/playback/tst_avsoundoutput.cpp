/*
 * Checks an AVSoundOutput in two ways: its static fade and route-change arithmetic against tables
 * of expected values, and its behaviour on a running sound server. The device tests share one
 * path: a composition holds a tone, a MixPump works on it, a StateRecorder collects what the
 * output reports, and in the fade test the sink's recording is measured as well. The output
 * reports asynchronously, so the tests poll with timeouts instead of reading a state straight
 * after a call. Composition, pump and recorder are declared before the output, so they outlive it.
 */
#include "avframework/playback/avsoundoutput.h"
#include "tests/testkit/testmain.h"

#include "avframework/composition/avcomposition.h"

#include "tests/avframework/support/tst_avmix_support.h"
#include "tests/avframework/playback/tst_avsoundoutput_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/sinkrecorder.h"
#include "tests/testkit/testsoundserver.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// of its namesake. requireSoundServer stands outside the slots section, so it is not run as a test
// itself.
class TestAVSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void fadeVolumesFollowARaisedCosine_data();
    void fadeVolumesFollowARaisedCosine();
    void routeChangesWithin500msAreHandledOnce_data();
    void routeChangesWithin500msAreHandledOnce();

    void playFadesInAndPauseFadesOutOnTheDevice();
    void stoppedStateOfARelaunchIsNotReported();
    void routeChangeReachesTheListener();
    void outputGoesAwayWithAPauseStillQueued();

private:
    void requireSoundServer();
};

void TestAVSoundOutput::requireSoundServer()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the private sound server of scripts/with-test-env.sh");
}

void TestAVSoundOutput::fadeVolumesFollowARaisedCosine_data()
{
    QTest::addColumn<bool>("fadeIn");
    QTest::addColumn<float>("volume");
    QTest::addColumn<QVector<float>>("steps");
    // Each value is (1 - cos(pi * step / 10)) / 2 rounded to four places: step 1 gives 0.0245,
    // step 5 gives 0.5 and step 10 gives 1.
    const QVector<float> in = {0.0245f, 0.0955f, 0.2061f, 0.3455f, 0.5f, 0.6545f, 0.7939f, 0.9045f, 0.9755f, 1.0f};
    QVector<float> out;
    // The fade-out is the fade-in read backwards from its last but one value, so step 1 is already
    // down at 0.9755 and step 10 ends on the 0 appended below. That keeps ten values, one for each
    // step.
    for (int i = in.size() - 2; i >= 0; --i)
        out.append(in.at(i));
    out.append(0.0f);
    QTest::newRow("fade-in to 1") << true << 1.0f << in;
    QTest::newRow("fade-out from 1") << false << 1.0f << out;
    QVector<float> half;
    // The volume scales the whole curve: at volume 0.5, step 5 is expected at 0.25.
    for (float v : in)
        half.append(v / 2);
    QTest::newRow("fade-in to 0.5") << true << 0.5f << half;
}

void TestAVSoundOutput::fadeVolumesFollowARaisedCosine()
{
    QFETCH(bool, fadeIn);
    QFETCH(float, volume);
    QFETCH(QVector<float>, steps);
    // Steps count from 1, the lists from 0. The lists hold ten values, so a larger fadeSteps needs
    // longer lists, or at() runs past their end.
    for (int step = 1; step <= AVSoundOutput::fadeSteps; ++step) {
        const float actual = AVSoundOutput::fadeVolume(fadeIn, step, AVSoundOutput::fadeSteps, volume);
        // The tolerance is half a unit of the fourth decimal, the rounding error of the table.
        QVERIFY2(qAbs(actual - steps.at(step - 1)) < 5e-5f,
                 qPrintable(QString("step %1: %2, expected %3").arg(step).arg(actual).arg(steps.at(step - 1))));
    }
}

void TestAVSoundOutput::routeChangesWithin500msAreHandledOnce_data()
{
    QTest::addColumn<qint64>("lastHandled");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("accepted");
    // A last change at 0 needs no special case here: 1000 - 0 is already beyond the 500 ms window.
    QTest::newRow("first change") << qint64(0) << qint64(1000) << true;
    QTest::newRow("300 ms after") << qint64(1000) << qint64(1300) << false;
    QTest::newRow("499 ms after") << qint64(1000) << qint64(1499) << false;
    // The window is half open: a difference of 499 is refused, one of exactly 500 is accepted.
    QTest::newRow("500 ms after") << qint64(1000) << qint64(1500) << true;
    QTest::newRow("600 ms after") << qint64(1000) << qint64(1600) << true;
}

void TestAVSoundOutput::routeChangesWithin500msAreHandledOnce()
{
    QFETCH(qint64, lastHandled);
    QFETCH(qint64, now);
    QFETCH(bool, accepted);
    // No row expects -1, so a call that leaves the difference unwritten fails. It must be filled
    // in for refused changes too, such as 300 for the row at 1300.
    qint64 difference = -1;
    QCOMPARE(AVSoundOutput::acceptsRouteChange(now, lastHandled, &difference), accepted);
    QCOMPARE(difference, now - lastHandled);
}

void TestAVSoundOutput::playFadesInAndPauseFadesOutOnTheDevice()
{
    requireSoundServer();
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo_30s.flac"), 0.0);
    QVERIFY(test.waitReady());
    test.composition()->setAudioPosition(1, 0);
    MixPump pump(test.composition());
    StateRecorder states;
    AVSoundOutput output(test.composition(), 44100, 2);
    QCOMPARE(output.deviceName(), KlzTest::testSinkName());
    output.setListener(&states);

    // Recording starts before play, so that the recording holds the onset and the whole fade-in.
    KlzTest::SinkRecorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(200);
    output.play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QAudio::ActiveState), 3000);
    QElapsedTimer playing;
    playing.start();
    QTest::qWait(1000);
    // The time is measured because qWait may overrun; the played length is compared with this
    // value, not with a nominal second.
    const double asked = playing.elapsed() / 1000.0;
    output.pause();
    QTRY_VERIFY2_WITH_TIMEOUT(states.last() == QAudio::SuspendedState, qPrintable(states.describe()), 3000);
    // The recording must go on for more than ten 10 ms blocks past the last audible one, or
    // analyseRecordedTone leaves silentAfter false.
    QTest::qWait(300);
    const QByteArray recorded = recorder.stop();

    const RecordedTone tone = analyseRecordedTone(recorded, 440);
    QVERIFY2(tone.found, "the tone never reached the sink");
    // From the start to the pause, then the faded tail drains from the device's buffer.
    QVERIFY2(tone.playedSeconds > asked - 0.1 && tone.playedSeconds < asked + 0.8,
             qPrintable(QString("asked for %1 s; ").arg(asked) + tone.describe()));
    // 16384 is half of the 16-bit full scale; a wrong volume after the fade-in would show here.
    QVERIFY2(qAbs(tone.fullAmplitude - 16384) < 1000, qPrintable(QString::number(tone.fullAmplitude)));
    QVERIFY2(tone.fadesIn, qPrintable(tone.describe()));
    QVERIFY2(tone.fadesOut, qPrintable(tone.describe()));
    QVERIFY2(tone.silentAfter, qPrintable(tone.describe()));
    QVERIFY2(tone.continuous, qPrintable(tone.describe()));
}

void TestAVSoundOutput::stoppedStateOfARelaunchIsNotReported()
{
    requireSoundServer();
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo_30s.flac"), 0.0);
    QVERIFY(test.waitReady());
    MixPump pump(test.composition());
    StateRecorder states;
    AVSoundOutput output(test.composition(), 44100, 2);
    output.setListener(&states);
    output.play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QAudio::ActiveState), 3000);
    // A play while active relaunches the device: it is stopped and started again, and the stop is not news.
    QTest::ignoreMessage(QtDebugMsg, "Skip this StoppedState");
    // Drops the states of the first play, so the wait below can only be satisfied by one reported
    // after this point.
    states.clear();
    output.play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QAudio::ActiveState) || states.contains(QAudio::IdleState), 3000);
    QVERIFY(!states.contains(QAudio::StoppedState));
}

void TestAVSoundOutput::routeChangeReachesTheListener()
{
    requireSoundServer();
    SoundTestComposition test;
    QVERIFY(test.isValid());
    StateRecorder states;
    AVSoundOutput output(test.composition(), 44100, 2);
    output.setListener(&states);
    QTest::qWait(500); // the route monitor takes its first look

    KlzTest::ScopedNullSink phones("klz_phones");
    QVERIFY(phones.isLoaded());
    QVERIFY(KlzTest::setDefaultSink("klz_phones"));
    // The wait ends as soon as one route is recorded. It also guards first() below, since a failed
    // check returns from the test.
    QTRY_COMPARE_WITH_TIMEOUT(states.routes().size(), 1, 5000);
    QCOMPARE(states.routes().first(), QString("klz_phones (Speaker); "));
}

void TestAVSoundOutput::outputGoesAwayWithAPauseStillQueued()
{
    requireSoundServer();
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo_30s.flac"), 0.0);
    QVERIFY(test.waitReady());
    test.composition()->setAudioPosition(1, 0);
    MixPump pump(test.composition());
    StateRecorder states;
    // Held by pointer so that the test can destroy the output at a chosen moment and time it,
    // while the recorder, pump and composition still exist.
    auto output = std::make_unique<AVSoundOutput>(test.composition(), 44100, 2);
    output->setListener(&states);
    output->play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QAudio::ActiveState), 3000);
    // The pause is still queued when the output is destroyed: stopping the device runs the event loop, which
    // delivers it into the destruction. It must neither hang nor touch the device that is going.
    output->pause();
    QElapsedTimer destroying;
    destroying.start();
    output.reset();
    QVERIFY2(destroying.elapsed() < 2000, qPrintable(QString::number(destroying.elapsed())));
}

KLZ_TEST_MAIN(TestAVSoundOutput)
#include "tst_avsoundoutput.moc"
