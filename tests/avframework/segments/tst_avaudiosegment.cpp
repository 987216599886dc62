/*
 * Mixes audio clips offline and checks the 16-bit stereo samples that come out. Each test builds a
 * fresh SoundTestComposition, places clips on its tracks, calls mixOffline() and reads the
 * interleaved result through frames() and at(). Ramp fixtures carry their own frame index in the
 * samples, so they prove position to the exact frame. Tone fixtures show level, pitch and gaps
 * instead, where stretching or mixing changes the individual values. Comparisons of exact samples
 * leave out the 5 ms ramps at clip edges, because a faded sample no longer matches its source.
 */
#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/core/aveasing.h"
#include "avframework/media/avstream.h"
#include "avframework/composition/avtransitionset.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/tst_avmix_support.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/wavfile.h"

#include <QTest>

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace {

// The fixtures are recorded at 44100 Hz and the tests equate mix frames with media frames, so the
// ramp and tone comparisons hold only while this rate equals theirs.
constexpr int rate = SoundTestComposition::sampleRate;
// The stream fades the first 5 ms in after every seek, the segment the last 5 ms out where it cuts its media.
constexpr int fadeFrames = rate / 1000 * 5;

// Counts sample frames, not samples: one frame is a left and a right value, so 88200 values are
// 44100 frames, or one second.
qint64 frames(const QVector<qint16> &stereo)
{
    return stereo.size() / 2;
}

// Points at the left sample of a frame, with the right one at index 1. There is no bounds check,
// and the pointer is valid only while the vector lives unchanged.
const qint16 *at(const QVector<qint16> &stereo, qint64 frame)
{
    return stereo.constData() + 2 * frame;
}

// Measures the left channel between two times in seconds of the mix. The default of 440 Hz is the
// left tone of the stereo fixture; the right one is 660 Hz.
double amplitudeAt(const QVector<qint16> &stereo, double from, double to, double frequency = 440)
{
    // Times become frame offsets by truncation: from 0.1 s gives frame 4410, and the span to 0.9 s
    // is about 35280 frames.
    const qint64 first = qint64(from * rate);
    return KlzTest::toneAmplitude(at(stereo, first), qint64((to - from) * rate), 2, 0, rate, frequency);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// fill the rows for the test of the same name. A renamed test must keep that pair together. Since
// the class is declared in a .cpp file, the .moc include at the end is needed for its meta-object.
class TestAVAudioSegment : public QObject
{
    Q_OBJECT

private slots:
    void placedClipIsSilentBeforeItsStartThenPlaysFromItsTrim_data();
    void placedClipIsSilentBeforeItsStartThenPlaysFromItsTrim();
    void trimStartAlonePlaysToTheEndOfTheMedia();
    void cutEndFadesOutOverFiveMilliseconds();
    void volumeKeyframeScalesFromTheTimeOfItsSpan();
    void tempoKeepsPitchAndPitchShiftsFrequency_data();
    void tempoKeepsPitchAndPitchShiftsFrequency();
    void aStretchBeyondTheSpeedsPlaysAtTheNearestOne_data();
    void aStretchBeyondTheSpeedsPlaysAtTheNearestOne();
    void slowedClipPlaysWithoutGaps_data();
    void slowedClipPlaysWithoutGaps();
    void sixtySecondsOfOverlappingClipsAreContinuous();
    void seekLandsOnTheRightSample_data();
    void seekLandsOnTheRightSample();
    void brokenMediaReportsItsStatusAndStaysSilent_data();
    void brokenMediaReportsItsStatusAndStaysSilent();
    void truncatedFilePlaysWhatItHas();
};

void TestAVAudioSegment::placedClipIsSilentBeforeItsStartThenPlaysFromItsTrim_data()
{
    // The start decides where the clip falls relative to the half-second mix windows, 22050 frames
    // each: 2.0 s is the exact end of the fourth window, while 2.3 s lies inside the fifth.
    QTest::addColumn<double>("start");
    QTest::newRow("at a window boundary") << 2.0;
    QTest::newRow("inside a window") << 2.3;
    // 500 sample frames before the end of a half-second mix window: the clip's first cache straddles it.
    QTest::newRow("just before a window end") << 109750.0 / rate;
}

void TestAVAudioSegment::placedClipIsSilentBeforeItsStartThenPlaysFromItsTrim()
{
    QFETCH(double, start);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    // After the track number and the path come the start on the timeline, the trim start and the
    // trim length, so media from 1.0 s to 2.5 s is heard.
    test.addAudio(1, KlzTest::fixturePath("ramp_index_44100_stereo.wav"), start, 1.0, 1.5);
    QVERIFY(test.waitReady());
    QCOMPARE(test.composition()->duration(), start + 1.5);

    const QVector<qint16> mixed = test.mixOffline(0, 4.0);
    const qint64 first = qint64(start * rate);
    // The mix ends with the composition, not with the 4 s asked for: a start of 2.0 s gives 3.5 s,
    // or 154350 frames.
    QCOMPARE(frames(mixed), qint64((start + 1.5) * rate));
    // The silence must be exact on both channels up to the last frame before the clip; a clip
    // placed one frame early would already fail here.
    for (qint64 frame = 0; frame < first; ++frame)
        QVERIFY2(at(mixed, frame)[0] == 0 && at(mixed, frame)[1] == 0, qPrintable(QString::number(frame)));
    // Every sample of the clip is there, from its very start: position start + k holds media sample 1 s + k.
    for (qint64 k = fadeFrames; k < qint64(1.5 * rate) - fadeFrames; ++k)
        QCOMPARE(KlzTest::rampIndex(at(mixed, first + k)), rate + k);
}

void TestAVAudioSegment::trimStartAlonePlaysToTheEndOfTheMedia()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    // 10 s of media from 7 s on, without a trim length: the last 3 s, placed at 0.5 s.
    auto *segment = new AVAudioSegment(KlzTest::fixturePath("ramp_index_44100_stereo.wav").toUtf8().constData(), rate,
                                       2, 0.5, 7.0, 0.0);
    // The segment is built by hand here because the test needs a trim length of 0.0 together with
    // a trim start, and reads the resolved length back from the segment.
    test.composition()->addSegment(segment, 1);
    QVERIFY(test.waitReady());
    // A trim length of zero stands for the rest of the media: 10 s less the 7 s trim start. This
    // is read after waitReady(), since the length has to come from the opened file.
    QCOMPARE(segment->trimDuration(), 3.0);
    QCOMPARE(test.composition()->duration(), 3.5);

    const QVector<qint16> mixed = test.mixOffline(0, 4.0);
    QCOMPARE(frames(mixed), qint64(3.5 * rate));
    const qint64 first = qint64(0.5 * rate);
    // A stride of 997 frames spot-checks the three seconds. The contiguous check of every frame is
    // done by the placed-clip test.
    for (qint64 k = fadeFrames; k < qint64(3.0 * rate) - fadeFrames; k += 997)
        QCOMPARE(KlzTest::rampIndex(at(mixed, first + k)), 7 * rate + k);
}

void TestAVAudioSegment::cutEndFadesOutOverFiveMilliseconds()
{
    KlzTest::WavAudio source;
    QString error;
    // The source file is read independently of the engine, so that the mix can be compared with it
    // sample by sample.
    QVERIFY2(KlzTest::readWav(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), &source, &error),
             qPrintable(error));
    SoundTestComposition test;
    QVERIFY(test.isValid());
    // The trim stops at 1.0 s of a 3 s file, so the segment cuts the media and has to fade the end
    // itself.
    test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.0, 0.0, 1.0);
    const QVector<qint16> mixed = test.mixOffline(0, 1.0);
    QCOMPARE(frames(mixed), qint64(rate));

    const qint64 end = rate;
    // Away from the ramps a clip at its own speed and full volume must come through bit for bit,
    // without a gain or resampling error.
    for (qint64 frame = fadeFrames; frame < end - fadeFrames; ++frame) {
        QCOMPARE(at(mixed, frame)[0], source.samples.at(int(2 * frame)));
        QCOMPARE(at(mixed, frame)[1], source.samples.at(int(2 * frame + 1)));
    }
    // The gain falls linearly over 220 frames: the first keeps 220/220 of its value and the last
    // 1/220. A source value of 16384 thus ends at 16384 / 220 = 74, as integer division drops the
    // fraction. The engine has to round the same way, because equality is exact.
    for (int i = 0; i < fadeFrames; ++i) {
        const qint64 frame = end - fadeFrames + i;
        for (int c = 0; c < 2; ++c) {
            const int expected = source.samples.at(int(2 * frame + c)) * (fadeFrames - i) / fadeFrames;
            QVERIFY2(int(at(mixed, frame)[c]) == expected,
                     qPrintable(QString("frame %1 of the fade, channel %2: %3, expected %4 (source %5)")
                                    .arg(i).arg(c).arg(at(mixed, frame)[c]).arg(expected)
                                    .arg(source.samples.at(int(2 * frame + c)))));
        }
    }
}

void TestAVAudioSegment::volumeKeyframeScalesFromTheTimeOfItsSpan()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.0);
    QVERIFY(test.waitReady());
    // With no trim given, the clip spans the whole 3 s file. The thirds used for the keyframe
    // below are fractions of this range, so they cover 1 s to 2 s.
    QCOMPARE(segment->rangeDuration(), 3.0);
    // Volume 1 -> 0.5 over the middle second; before it the set volume holds, after it the span's end value.
    auto *set = new AVTransitionSet(1, 1.0 / 3, 1.0 / 3);
    set->setEasing(AVEasing_Linear);
    set->setVolumeBegin(1.0f);
    set->setVolumeEnd(0.5f);
    segment->addTransitionSet(set);

    const QVector<qint16> mixed = test.mixOffline(0, 3.0);
    QCOMPARE(frames(mixed), qint64(3 * rate));
    // The level is measured before the span, where it must be the fixture's own amplitude of
    // 16384, and then serves as the reference for the others.
    const double full = amplitudeAt(mixed, 0.1, 0.9);
    QVERIFY2(qAbs(full - 16384) < 200, qPrintable(QString::number(full)));
    const double half = amplitudeAt(mixed, 2.1, 2.9);
    QVERIFY2(qAbs(half - full / 2) < 100, qPrintable(QString::number(half)));
    // Inside the span the volume moves linearly. Around 1.2 s it is 0.9, an amplitude of about
    // 14700, and around 1.8 s it is 0.6, about 9800. The margin of 300 separates both from the
    // full and the halved level, so a jump at either end of the span fails.
    const double early = amplitudeAt(mixed, 1.1, 1.3);
    const double late = amplitudeAt(mixed, 1.7, 1.9);
    QVERIFY2(early < full - 300 && early > late && late > half + 300,
             qPrintable(QString("%1 %2").arg(early).arg(late)));
}

void TestAVAudioSegment::tempoKeepsPitchAndPitchShiftsFrequency_data()
{
    // The ratio is timeline length over trim length, so a larger number is slower: 4.0 spreads 2 s
    // of media over 8 s. Tempo alone must leave 440 Hz as it is, while pitch multiplies it.
    QTest::addColumn<double>("speedRatio");
    QTest::addColumn<float>("pitch");
    QTest::addColumn<double>("frequency");
    QTest::newRow("twice as fast") << 0.5 << 1.0f << 440.0;
    QTest::newRow("half speed") << 2.0 << 1.0f << 440.0;
    QTest::newRow("quarter speed") << 4.0 << 1.0f << 440.0;
    QTest::newRow("normal speed, pitch 2") << 1.0 << 2.0f << 880.0;
    QTest::newRow("half speed, pitch 2") << 2.0 << 2.0f << 880.0;
}

void TestAVAudioSegment::tempoKeepsPitchAndPitchShiftsFrequency()
{
    QFETCH(double, speedRatio);
    QFETCH(float, pitch);
    QFETCH(double, frequency);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.0, 0.5, 2.0);
    // Stretching is asked for only by making the range differ from the 2 s trim; no speed is set
    // directly.
    segment->setRangeDuration(2.0 * speedRatio);
    segment->setPitch(pitch);
    // The range changed after the segment had been added, so the composition's duration is
    // recomputed before it is compared and mixed.
    test.composition()->updateDurationLocked();
    QCOMPARE(test.composition()->duration(), 2.0 * speedRatio);

    const QVector<qint16> mixed = test.mixOffline(0, 2.0 * speedRatio);
    QCOMPARE(frames(mixed), qint64(2.0 * speedRatio * rate));
    // The first and last tenth of the stretched clip are left out, which keeps the fades and the
    // stretcher's start and end away from the measurement. At ratio 2.0 that means 0.4 s to 3.6 s
    // of a 4 s mix.
    const qint64 first = qint64(0.2 * speedRatio * rate);
    const qint64 count = qint64(1.6 * speedRatio * rate);
    const double measured = KlzTest::measureFrequency(at(mixed, first), count, 2, 0, rate);
    // One percent allows 4.4 Hz at 440 Hz, far less than the octave a wrong pitch would give.
    QVERIFY2(qAbs(measured - frequency) < frequency * 0.01,
             qPrintable(QString("measured %1 Hz, expected %2 Hz").arg(measured).arg(frequency)));
}

void TestAVAudioSegment::aStretchBeyondTheSpeedsPlaysAtTheNearestOne_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("speedRatio");
    // The trim is 2 s, so 1000 s asks for a ratio of 500 and is held at 4.0, the slowest speed.
    // The tiny and the negative range are held at 0.25, the fastest.
    QTest::newRow("a thousand seconds over 2 s") << 1000.0 << 4.0;
    QTest::newRow("twenty thousand times the trim") << 4e4 << 4.0;
    QTest::newRow("a microsecond over 2 s") << 1e-6 << 0.25;
    QTest::newRow("a negative range") << -50.0 << 0.25;
}

void TestAVAudioSegment::aStretchBeyondTheSpeedsPlaysAtTheNearestOne()
{
    // A timeline length no editing gives the clip: the tempo chain, the pull and the scaled rate stay those of the
    // nearest speed, and the tone keeps its pitch.
    QFETCH(double, range);
    QFETCH(double, speedRatio);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), 0.0, 0.5, 2.0);
    segment->setRangeDuration(range);
    test.composition()->updateDurationLocked();
    // The held ratio is what the segment reports, not the quotient of the two lengths.
    QCOMPARE(segment->speedRatio(), speedRatio);

    if (range < 2.0)
        return; // the clip lasts no longer than its range: nothing to hear

    // The peak is taken just before the mix and compared just after it, so the limit of 100 MB
    // applies to what the mix adds. Buffers sized by the requested range rather than by the held
    // speed would show up here.
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    // Two seconds of the timeline are enough: at ratio 4.0 they use about half a second of media,
    // however long the range is.
    const QVector<qint16> mixed = test.mixOffline(0, 2.0);
    QCOMPARE(frames(mixed), qint64(2 * rate));
    const double measured = KlzTest::measureFrequency(at(mixed, rate / 10), qint64(1.8 * rate), 2, 0, rate);
    QVERIFY2(qAbs(measured - 440) < 440 * 0.01, qPrintable(QString("measured %1 Hz").arg(measured)));
    QVERIFY2(KlzTest::peakResidentMegabytes() - peakBefore < 100,
             qPrintable(QString("%1 MB more").arg(KlzTest::peakResidentMegabytes() - peakBefore)));
}

void TestAVAudioSegment::slowedClipPlaysWithoutGaps_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "tone_440_660_44100_stereo.wav";
    // 16384-sample frames: stretched four times, one stream buffer holds more than a mix delivery may.
    QTest::newRow("flac") << "tone_440_660_44100_stereo_30s.flac";
}

void TestAVAudioSegment::slowedClipPlaysWithoutGaps()
{
    // At a quarter of the speed the cache outgrows what one delivery holds and straddles window ends: all of it
    // must still be heard.
    QFETCH(QString, file);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, KlzTest::fixturePath(file), 0.0, 0.0, 2.0);
    // Eight seconds over a 2 s trim is the ratio 4.0, the slowest that the segment plays.
    segment->setRangeDuration(8.0);
    test.composition()->updateDurationLocked();
    const QVector<qint16> mixed = test.mixOffline(0, 8.0);
    QCOMPARE(frames(mixed), qint64(8 * rate));
    const qint64 block = rate / 50; // 20 ms
    // Each 20 ms block, 882 frames, is judged by itself, because a short gap would vanish in an
    // average over the whole clip. A sine of amplitude 16384 has an rms near 11600, so the limit
    // of 5000 allows for stretching artefacts but not for a mostly silent block.
    for (qint64 start = rate / 10; start + block < 8 * rate - rate / 10; start += block) {
        const double level = KlzTest::rms(at(mixed, start), block, 2, 0);
        QVERIFY2(level > 5000, qPrintable(QString("rms %1 at %2 s").arg(level).arg(double(start) / rate)));
    }
}

void TestAVAudioSegment::sixtySecondsOfOverlappingClipsAreContinuous()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    const QString tone = KlzTest::fixturePath("tone_440_660_44100_stereo_30s.flac");
    // The clips cover 0 to 25 s, 17.5 to 42.5 s and 35 to 60 s. Neighbours overlap for 7.5 s and
    // play media 18.5 s and 15.5 s apart, whole numbers of cycles at both 440 and 660 Hz. They
    // therefore add in phase; other trims or starts could make them cancel and fail the level
    // check.
    test.addAudio(1, tone, 0.0, 2.0, 25.0);
    test.addAudio(2, tone, 17.5, 1.0, 25.0);
    test.addAudio(3, tone, 35.0, 3.0, 25.0);
    QVERIFY(test.waitReady());
    QCOMPARE(test.composition()->duration(), 60.0);

    const QVector<qint16> mixed = test.mixOffline(0, 60.0);
    QCOMPARE(frames(mixed), qint64(60 * rate));
    // Clips start and end with 5 ms ramps, so the first and last ramps are excluded; in between the left channel
    // is one 440 Hz sine, alone or summed with the next clip's.
    for (int c = 0; c < 2; ++c) {
        const double frequency = c == 0 ? 440 : 660;
        const KlzTest::ContinuityReport report = KlzTest::checkSineContinuity(
            at(mixed, fadeFrames), frames(mixed) - 2 * fadeFrames, 2, c, rate, frequency, 300);
        // The break is counted from the pointer that was passed in, so the skipped ramp is added
        // back to report a time in the mix.
        QVERIFY2(report.continuous,
                 qPrintable(QString("channel %1: break at %2 s (residual %3)")
                                .arg(c).arg(double(report.firstBreak + fadeFrames) / rate)
                                .arg(report.worstResidual)));
    }
    // The level is checked in 10 ms blocks as well, to name the place of a dropout directly.
    const qint64 block = rate / 100;
    for (qint64 start = fadeFrames; start + block < frames(mixed) - fadeFrames; start += block)
        QVERIFY2(KlzTest::rms(at(mixed, start), block, 2, 0) > 3000,
                 qPrintable(QString("dropout at %1 s").arg(double(start) / rate)));
}

void TestAVAudioSegment::seekLandsOnTheRightSample_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("time");
    QTest::newRow("wav, whole second") << "ramp_index_44100_stereo.wav" << 3.0;
    // 1.23456 s is 54444.096 frames, and the expected position is the truncated 54444, not the
    // nearest frame or a later one.
    QTest::newRow("wav, between samples") << "ramp_index_44100_stereo.wav" << 1.23456;
    // 7.77 s lies roughly 15000 frames past a multiple of 16384, so the decoder has to start at an
    // earlier frame and drop what precedes the target.
    QTest::newRow("flac, inside a 16384-sample frame") << "ramp_index_44100_stereo.flac" << 7.77;
}

void TestAVAudioSegment::seekLandsOnTheRightSample()
{
    QFETCH(QString, file);
    QFETCH(double, time);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.addAudio(1, KlzTest::fixturePath(file), 0.0);
    QVERIFY(test.waitReady());
    const QVector<qint16> mixed = test.mixOffline(time, 1.0);
    QCOMPARE(frames(mixed), qint64(rate));
    // The position is cut to an int in the same way for each row; the first frame of the mix must
    // be this frame of the media.
    const qint64 position = qint64(int(rate * time));
    // Only the fade-in after the seek is skipped. The mix stops after one second while the clip
    // goes on, so there is no fade at its end.
    for (qint64 k = fadeFrames; k < rate; ++k)
        QCOMPARE(KlzTest::rampIndex(at(mixed, k)), position + k);
}

void TestAVAudioSegment::brokenMediaReportsItsStatusAndStaysSilent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("missing file") << KlzTest::fixturesDirectory() + "/no-such-file.wav" << AVERROR(ENOENT);
    QTest::newRow("directory") << KlzTest::fixturesDirectory() << AVERROR(EINVAL);
    // concat: is an FFmpeg protocol prefix. The existing file behind it must not be opened through
    // it: the expected status is the one for a file that does not exist.
    QTest::newRow("protocol in a project file")
        << "concat:" + KlzTest::fixturePath("tone_440_44100_mono.wav") << AVERROR(ENOENT);
    QTest::newRow("noise") << KlzTest::fixturePath("corrupt.mp3") << AVERROR(EINVAL);
    // The container is valid but holds no sound, so this status is the stream's own code and not
    // an FFmpeg error.
    QTest::newRow("video only") << KlzTest::fixturePath("video_only.mp4") << int(AVStreamError_NoAudioStream);
    QTest::newRow("index cut off") << KlzTest::fixturePath("truncated_noindex.mp4") << AVERROR_INVALIDDATA;
    QTest::newRow("empty file") << KlzTest::fixturePath("empty.mp3") << AVERROR(EINVAL);
}

void TestAVAudioSegment::brokenMediaReportsItsStatusAndStaysSilent()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, path, 0.0, 0.0, 1.0);
    // Waiting succeeds although the load failed: a failed segment counts as settled, even though
    // its own isReady() stays false.
    QVERIFY(test.waitReady());
    QCOMPARE(segment->loadStatus(), status);
    QVERIFY(!segment->isReady());
    // A failed segment is silent and holds nothing back: the mix completes at once.
    const QVector<qint16> mixed = test.mixOffline(0, 1.0, 5000);
    // The clip keeps its place of 1 s on the timeline, so the mix has full length and is filled
    // with silence.
    QCOMPARE(frames(mixed), qint64(rate));
    QVERIFY(std::all_of(mixed.begin(), mixed.end(), [](qint16 s) { return s == 0; }));
}

void TestAVAudioSegment::truncatedFilePlaysWhatItHas()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    AVAudioSegment *segment = test.addAudio(1, KlzTest::fixturePath("truncated_tone.wav"), 0.0);
    QVERIFY(test.waitReady());
    // A file that stops early is no load error; the segment plays what can be read.
    QCOMPARE(segment->loadStatus(), 0);
    const double duration = test.composition()->duration();
    // The duration may follow the header's 3 s or the data that is there, so a range is accepted.
    // The mix below runs to whichever was reported.
    QVERIFY2(duration > 1.0 && duration <= 3.0, qPrintable(QString::number(duration)));
    // Whatever the header claims, the mix ends and holds the tone for the 40 % that are there (1.2 s).
    const QVector<qint16> mixed = test.mixOffline(0, duration, 20000);
    QVERIFY(frames(mixed) > rate);
    // The window ends at 1.1 s, before the data runs out at 1.2 s, so neither the end nor a fade
    // lowers the amplitude.
    QVERIFY(qAbs(amplitudeAt(mixed, 0.1, 1.1) - 16384) < 300);
}

KLZ_TEST_MAIN(TestAVAudioSegment)
#include "tst_avaudiosegment.moc"
