/*
 * Runs the audio stream on generated fixtures and compares the samples, positions and codes it
 * hands out with values worked out in the tests. openAwake takes a file through loading and
 * waking, pullAll then drains its buffers, and seekAndWait puts a seek and its report in between
 * where a test needs one. Loads and seeks report through callbacks into atomics, which the test
 * thread polls. Buffer times count output frames at 44100 Hz, while seek targets are in seconds. A
 * function ending in _data fills the rows that the function of the same name fetches by column
 * name.
 */
#include "avframework/media/avaudiostream.h"
#include "avframework/media/avaudiostream_tempo.h"
#include "tests/avframework/media/tst_avstream_support.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/wavfile.h"

#include <QFile>
#include <QTest>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include <cmath>
#include <memory>

namespace {

constexpr int kRate = 44100;
// 44100 × 0.005 is 220.5; the whole number 220 is what the fade check divides by.
constexpr int kFadeFrames = 220; // 5 ms at 44100 Hz

// Receives the outcome of one load. The result starts at 1, so a load that has not reported cannot
// be taken for a success, which is 0.
struct Loaded
{
    std::atomic<bool> done{false};
    std::atomic<int> result{1};

    static void callback(AVStreamBase *, int result, void *owner)
    {
        auto *self = static_cast<Loaded *>(owner);
        // The result is stored before the flag: a waiter that sees done set then reads the code of
        // this load and not the initial 1.
        self->result.store(result);
        self->done.store(true);
    }
};

// A 44100 Hz stereo stream of a fixture, loaded through its loader thread and awake.
std::unique_ptr<AVAudioStream> openAwake(const QString &file, double timeScale = 1, double pitch = 1)
{
    auto stream = std::make_unique<AVAudioStream>(KlzTest::fixturePath(file).toUtf8().constData(), kRate, 2);
    // Speed and pitch are set while the stream is still asleep, so the first sound it decodes
    // already goes through them.
    stream->setTimeScale(timeScale);
    stream->setPitch(pitch);
    Loaded loaded;
    stream->startLoading(&Loaded::callback, &loaded);
    // A load that fails and one that does not report in time both give a null pointer, so each
    // caller checks the stream before using it.
    if (!StreamTest::waitFor([&] { return loaded.done.load(); }) || loaded.result.load() != 0)
        return nullptr;
    // The report and the end of loading are two separate events, so both are waited for before the
    // stream is woken.
    StreamTest::waitFor([&] { return !stream->isLoading(); });
    stream->awaken();
    return stream;
}

// Seeks and waits for the report; the report's time, or -1 when none came.
double seekAndWait(AVAudioStream *stream, StreamTest::SeekReports *reports, double target)
{
    // The count is read before the seek is sent. One SeekReports object can serve several seeks in
    // a row, and only a count above this one shows that a new report has come.
    const int before = reports->count.load();
    stream->seek(&StreamTest::SeekReports::callback, reports, true, target);
    if (!StreamTest::waitFor([&] { return reports->count.load() > before; }))
        return -1;
    return reports->time.load();
}

// Reads the frame number that the ramp fixtures encode in their samples. Left and right alternate,
// so frame n starts at value 2n; the caller must keep the frame inside the pulled samples, as
// nothing is checked here.
qint64 rampAt(const QVector<qint16> &samples, qint64 frame)
{
    return KlzTest::rampIndex(samples.constData() + frame * 2);
}

} // namespace

// The audio stream on generated media: exact samples and positions, seeks to the sample, frames larger than the
// buffer, resampling, time stretch and pitch, tags and covers, and broken files.
class TestAVAudioStream : public QObject
{
    Q_OBJECT

private slots:
    void losslessFilesArriveSampleExactWithTheirPositions_data();
    void losslessFilesArriveSampleExactWithTheirPositions();
    void seekLandsOnTheTargetSampleAfterAFadeIn_data();
    void seekLandsOnTheTargetSampleAfterAFadeIn();
    void mediaTimeZeroIsTheStreamsFirstSample();
    void framesLargerThanTheBufferArriveSplitAndContinuous();
    void otherRatesAndLayoutsAreResampledToTheOutput_data();
    void otherRatesAndLayoutsAreResampledToTheOutput();
    void tempoKeepsThePitchAndPitchShiftsTheFrequency_data();
    void tempoKeepsThePitchAndPitchShiftsTheFrequency();
    void tempoChainsStayWithinTheFiltersRange_data();
    void tempoChainsStayWithinTheFiltersRange();
    void graphsAreBuiltOnlyWhenNeeded();
    void pitchAndTimeScaleAreKeptInRange();
    void tempoChangeWhilePlayingKeepsPositionsInOrder();
    void seekPastTheEndStillCompletes();
    void lastOfManyQuickSeeksWins();
    void titleArtistAndCoverOfATaggedFile();
    void brokenFilesGiveTheirCodesAndEndCleanly_data();
    void brokenFilesGiveTheirCodesAndEndCleanly();
};

void TestAVAudioStream::losslessFilesArriveSampleExactWithTheirPositions_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "ramp_index_44100_stereo.wav";
    QTest::newRow("flac with 16384-sample frames") << "ramp_index_44100_stereo.flac";
    // Matroska keeps timestamps in milliseconds; the positions still follow the samples exactly.
    QTest::newRow("matroska starting at 5 s") << "ramp_index_start5s.mkv";
}

// Walks the buffers in order and adds up their sizes to know which frame each one must start with.
// A lost, doubled or shifted sample then shows as a wrong time or a wrong ramp value.
void TestAVAudioStream::losslessFilesArriveSampleExactWithTheirPositions()
{
    QFETCH(QString, file);
    auto stream = openAwake(file);
    QVERIFY(stream);
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get());
    QVERIFY(buffers.ended);
    // 10 s × 44100 frames × 2 channels gives 882000 values, with no allowance for a missing tail.
    QCOMPARE(buffers.samples.size(), 10 * kRate * 2);
    qint64 frame = 0;
    for (int i = 0; i < buffers.times.size(); ++i) {
        // A buffer's time is the position of its first sample; no resampler, no fade without a seek.
        QCOMPARE(buffers.times[i], double(frame));
        QCOMPARE(rampAt(buffers.samples, frame), frame);
        // The limit is in bytes: 32768 bytes are 8192 stereo frames of 16 bits.
        QVERIFY(buffers.sizes[i] <= 32768);
        QCOMPARE(buffers.formats[i], int(AVStreamFrameFormat_BGRA));
        // A frame is 4 bytes, two channels of 2 bytes each, so a full buffer moves the position on
        // by 8192.
        frame += buffers.sizes[i] / 4;
    }
    // The loop above looks at the first frame of each buffer; this one also samples their insides.
    // The step of 997 is prime, so the checks do not keep falling on the same place in buffers of
    // 8192 frames.
    for (qint64 n = 0; n < 10 * kRate; n += 997)
        QCOMPARE(rampAt(buffers.samples, n), n);
}

void TestAVAudioStream::seekLandsOnTheTargetSampleAfterAFadeIn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("target");
    QTest::newRow("wav at 0.5 s") << "ramp_index_44100_stereo.wav" << 0.5;
    QTest::newRow("wav at 1.2345 s") << "ramp_index_44100_stereo.wav" << 1.2345;
    QTest::newRow("wav at the start") << "ramp_index_44100_stereo.wav" << 0.0;
    QTest::newRow("flac inside a 16384-sample frame") << "ramp_index_44100_stereo.flac" << 1.2345;
    QTest::newRow("flac near the end") << "ramp_index_44100_stereo.flac" << 9.9;
    // Without a seek table FFmpeg's search for 9.5 s fails; reading starts over and cuts forward.
    QTest::newRow("flac where the demuxer cannot seek") << "ramp_index_44100_stereo.flac" << 9.5;
}

// Checks three things after one seek: the reported position, the time of the first buffer, and the
// sound itself, first through the fade and then at full level.
void TestAVAudioStream::seekLandsOnTheTargetSampleAfterAFadeIn()
{
    QFETCH(QString, file);
    QFETCH(double, target);
    auto stream = openAwake(file);
    QVERIFY(stream);
    StreamTest::SeekReports reports;
    const double reported = seekAndWait(stream.get(), &reports, target);
    // One seek must give one report, and that report must carry sound and not the end marker.
    QCOMPARE(reports.count.load(), 1);
    QVERIFY(!reports.nullData.load() && !reports.endMarker.load());

    // The target is cut down to a whole frame: 1.2345 s × 44100 is 54441.45, so the report must
    // say 54441.
    QCOMPARE(reported, std::floor(target * kRate));
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get(), 20000, 4 * kRate);
    // More than 880 values means more than 440 frames, twice the fade, so the loop after the fade
    // has sound to compare. Even the row at 9.9 s has 0.1 s, or 4410 frames, left.
    QVERIFY(buffers.samples.size() > 2 * kFadeFrames * 2);
    QCOMPARE(buffers.times.first(), reported);
    const qint64 first = qint64(buffers.times.first());
    // The first 5 ms rise from silence: sample i is the ramp value scaled by i / 220.
    for (int i = 0; i < kFadeFrames; ++i) {
        // The fade scales the samples, so they no longer decode with rampAt; the left value is
        // worked out from the frame number instead. For a seek to 0.5 s and i = 110, n is 22050 +
        // 110 = 22160, the ramp value is 22160 - 32768 = -10608, and half of it, -5304, is
        // expected.
        const qint16 *s = buffers.samples.constData() + i * 2;
        const qint64 n = first + i;
        const int left = int((n % 65536) - 32768);
        QCOMPARE(int(s[0]), int(qint64(left) * i / kFadeFrames));
    }
    // From then on every sample is the one at its position.
    for (qint64 i = kFadeFrames; i < buffers.samples.size() / 2; ++i)
        QCOMPARE(rampAt(buffers.samples, i), first + i);
}

// The containers used here start their timestamps at 5 s and 10 s, yet the first sample must be at
// position 0, and seek targets must count from there as well.
void TestAVAudioStream::mediaTimeZeroIsTheStreamsFirstSample()
{
    auto mkv = openAwake("ramp_index_start5s.mkv");
    QVERIFY(mkv);
    const StreamTest::Buffers ramp = StreamTest::pullAll(mkv.get(), 20000, 16384);
    QCOMPARE(ramp.times.first(), 0.0);
    QCOMPARE(rampAt(ramp.samples, 0), qint64(0));
    // Seeking there lands within the container's millisecond timestamps of the target sample.
    StreamTest::SeekReports reports;
    const double reported = seekAndWait(mkv.get(), &reports, 2.0);
    // 2 s is frame 88200, and the report may be off by one frame to either side.
    QVERIFY2(std::abs(reported - 2 * kRate) <= 1, qPrintable(QString::number(reported)));
    const StreamTest::Buffers after = StreamTest::pullAll(mkv.get(), 20000, 16384);
    QCOMPARE(after.times.first(), reported);
    // The content is compared just after the fade, where samples are at full level and decode
    // again. 44100 / 1000 allows 44 frames, which is one millisecond.
    QVERIFY(std::abs(rampAt(after.samples, kFadeFrames) - (2 * kRate + kFadeFrames)) <= kRate / 1000);

    // MP2 at 48000 Hz, resampled: the first buffer is at 0 within the resampler's delay.
    auto ts = openAwake("clip_start10s.ts");
    QVERIFY(ts);
    const StreamTest::Buffers tone = StreamTest::pullAll(ts.get());
    QVERIFY(tone.ended);
    // 64 frames are about 1.5 ms at 44100 Hz.
    QVERIFY2(std::abs(tone.times.first()) < 64, qPrintable(QString::number(tone.times.first())));
    const qint64 frames = tone.samples.size() / 2;
    // The clip holds 2 s of sound, 88200 frames; the length may differ by less than 2048 frames,
    // about 46 ms.
    QVERIFY2(std::abs(frames - 2 * kRate) < 2048, qPrintable(QString::number(frames)));
}

// Looks for seams where one decoded frame is cut into several buffers: by position, by comparison
// with the same tone in a WAV file, and by following the sine through each channel.
void TestAVAudioStream::framesLargerThanTheBufferArriveSplitAndContinuous()
{
    // 16384 sample frames decode to 65536 bytes each, twice the buffer.
    auto stream = openAwake("tone_flac_frame16384.flac");
    QVERIFY(stream);
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get());
    QVERIFY(buffers.ended);
    QCOMPARE(buffers.samples.size(), 3 * kRate * 2);
    for (int i = 0; i < buffers.sizes.size(); ++i) {
        QVERIFY(buffers.sizes[i] <= 32768);
        // The first buffer has no predecessor. Every later one must start exactly where the one
        // before ended, so after a full buffer of 32768 bytes the time grows by 8192.
        if (i > 0)
            QCOMPARE(buffers.times[i], buffers.times[i - 1] + buffers.sizes[i - 1] / 4);
    }
    // Integer division gives 132300 / 16384 = 8 whole codec frames, and each needs at least two
    // buffers, so 16 is the least number possible.
    QVERIFY(buffers.sizes.size() >= 2 * (3 * kRate / 16384));

    KlzTest::WavAudio reference;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), &reference));
    // FLAC is lossless, so the split buffers joined together must equal the WAV samples value for
    // value.
    QCOMPARE(buffers.samples, reference.samples);
    for (int channel = 0; channel < 2; ++channel) {
        const auto report = KlzTest::checkSineContinuity(buffers.samples.constData(), 3 * kRate, 2, channel, kRate,
                                                         channel ? 660 : 440, 4);
        QVERIFY2(report.continuous, qPrintable(QString::number(report.firstBreak)));
    }
}

// The tolerance follows how much the path changes the sound: 8 where the rate already fits, 40
// where it is resampled, 400 for the lossy codecs.
void TestAVAudioStream::otherRatesAndLayoutsAreResampledToTheOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("right");     // Hz on the right channel (440 for mono sources)
    QTest::addColumn<double>("amplitude"); // of each output channel; mono spreads over both at -3 dB
    QTest::addColumn<double>("tolerance"); // continuity tolerance, sample units
    QTest::newRow("48000 stereo wav") << "tone_440_660_48000_stereo.wav" << 660.0 << 16384.0 << 40.0;
    QTest::newRow("22050 stereo wav") << "tone_440_660_22050_stereo.wav" << 660.0 << 16384.0 << 40.0;
    // A mono tone of amplitude 16384 at -3 dB is 16384 × 0.7071, or 11585, on each output channel.
    QTest::newRow("48000 mono wav") << "tone_440_48000_mono.wav" << 440.0 << 11585.0 << 40.0;
    QTest::newRow("22050 mono wav") << "tone_440_22050_mono.wav" << 440.0 << 11585.0 << 40.0;
    QTest::newRow("44100 mono wav") << "tone_440_44100_mono.wav" << 440.0 << 11585.0 << 8.0;
    // MP3 at 128 kb/s comes out 5 % quieter, as FFmpeg decodes it on its own too.
    QTest::newRow("mp3") << "tone_440_660_44100_stereo.mp3" << 660.0 << 15569.0 << 400.0;
    QTest::newRow("aac") << "audio_only.m4a" << 660.0 << 16384.0 << 400.0;
}

// Resampled or lossy sound cannot be compared sample by sample, so the tone is measured instead:
// its length, then frequency, level and continuity on each channel.
void TestAVAudioStream::otherRatesAndLayoutsAreResampledToTheOutput()
{
    QFETCH(QString, file);
    QFETCH(double, right);
    QFETCH(double, amplitude);
    QFETCH(double, tolerance);
    auto stream = openAwake(file);
    QVERIFY(stream);
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get());
    QVERIFY(buffers.ended);
    const qint64 frames = buffers.samples.size() / 2;
    // 3 s are 132300 frames. Resamplers and codecs may add or drop a little at the ends, so fewer
    // than 2048 frames of difference pass.
    QVERIFY2(std::abs(frames - 3 * kRate) < 2048, qPrintable(QString::number(frames)));
    // Unlike the lossless test, this one lets a buffer start later than the end of the one before,
    // but not earlier: gaps pass, overlaps fail.
    for (int i = 1; i < buffers.times.size(); ++i)
        QVERIFY(buffers.times[i] >= buffers.times[i - 1] + buffers.sizes[i - 1] / 4);

    // The middle of the sound, clear of codec start-up and of the end.
    const qint16 *middle = buffers.samples.constData() + 4096 * 2;
    // 4096 frames are left out at the start and as many at the end, hence 8192. About 124000 of
    // the 132300 frames remain to be measured.
    const qint64 span = frames - 8192;
    const double expected[2] = {440, right};
    for (int channel = 0; channel < 2; ++channel) {
        const double frequency = KlzTest::measureFrequency(middle, span, 2, channel, kRate);
        QVERIFY2(std::abs(frequency - expected[channel]) < 0.5, qPrintable(QString::number(frequency)));
        const double level = KlzTest::toneAmplitude(middle, span, 2, channel, kRate, expected[channel]);
        // The level may be 5 % off: for a mono source, up to about 579 around 11585.
        QVERIFY2(std::abs(level - amplitude) < 0.05 * amplitude, qPrintable(QString::number(level)));
        const auto report = KlzTest::checkSineContinuity(middle, span, 2, channel, kRate, expected[channel],
                                                         tolerance);
        QVERIFY2(report.continuous, qPrintable(QStringLiteral("break at %1, residual %2")
                                                   .arg(report.firstBreak).arg(report.worstResidual)));
    }
}

// The time scale multiplies the length, so 2.0 is half speed and 0.25 is four times as fast.
void TestAVAudioStream::tempoKeepsThePitchAndPitchShiftsTheFrequency_data()
{
    QTest::addColumn<double>("timeScale");
    QTest::addColumn<double>("pitch");
    QTest::newRow("half speed") << 2.0 << 1.0;
    QTest::newRow("double speed") << 0.5 << 1.0;
    QTest::newRow("four times as fast") << 0.25 << 1.0;
    QTest::newRow("quarter speed") << 4.0 << 1.0;
    QTest::newRow("pitch 2") << 1.0 << 2.0;
    QTest::newRow("pitch 0.5") << 1.0 << 0.5;
    QTest::newRow("half speed, pitch 2") << 2.0 << 2.0;
    QTest::newRow("double speed, pitch 0.75") << 0.5 << 0.75;
}

// Time scale must change the length and leave the frequency alone; pitch must do the opposite.
// Each row checks both, so an effect leaking from one setting into the other fails.
void TestAVAudioStream::tempoKeepsThePitchAndPitchShiftsTheFrequency()
{
    QFETCH(double, timeScale);
    QFETCH(double, pitch);
    auto stream = openAwake("tone_440_660_44100_stereo.wav", timeScale, pitch);
    QVERIFY(stream);
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get(), 60000);
    QVERIFY(buffers.ended);

    // The sound lasts the stretched length, and the positions run over the stretched timeline.
    const double frames = buffers.samples.size() / 2;
    // At time scale 2 the 132300 frames become 264600, and the allowance is 2 % of that plus 2048,
    // or 7340 frames.
    const double stretched = 3 * kRate * timeScale;
    QVERIFY2(std::abs(frames - stretched) < 0.02 * stretched + 2048,
             qPrintable(QStringLiteral("%1 frames for %2").arg(frames).arg(stretched)));
    QVERIFY(std::abs(buffers.times.first()) < 64);
    // The end position is the start of the last buffer plus its length, so the timeline is checked
    // apart from the number of samples delivered.
    const double end = buffers.times.last() + buffers.sizes.last() / 4;
    QVERIFY2(std::abs(end - stretched) < 0.02 * stretched + 2048, qPrintable(QString::number(end)));
    // The size limit grows and shrinks with the time scale: 65536 bytes at 2, 16384 bytes at 0.5.
    for (int i = 0; i < buffers.sizes.size(); ++i)
        QVERIFY(buffers.sizes[i] <= int(32768 * timeScale));

    const qint64 skip = 4096;
    const qint64 span = qint64(frames) - 2 * skip;
    const qint16 *middle = buffers.samples.constData() + skip * 2;
    for (int channel = 0; channel < 2; ++channel) {
        // Only the pitch enters the expected frequency: 440 Hz at pitch 0.75 must measure 330 Hz,
        // whatever the time scale.
        const double expected = (channel ? 660 : 440) * pitch;
        const double frequency = KlzTest::measureFrequency(middle, span, 2, channel, kRate);
        QVERIFY2(std::abs(frequency - expected) < 0.01 * expected,
                 qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(frequency).arg(expected)));
    }
}

void TestAVAudioStream::tempoChainsStayWithinTheFiltersRange_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QVector<double>>("chain");
    QTest::newRow("4") << 4.0 << QVector<double>{2, 2};
    QTest::newRow("3") << 3.0 << QVector<double>{2, 1.5};
    QTest::newRow("0.1") << 0.1 << QVector<double>{0.5, 0.5, 0.5, 0.8};
    QTest::newRow("0.75") << 0.75 << QVector<double>{0.75};
    QTest::newRow("1.0005") << 1.0005 << QVector<double>{};
}

void TestAVAudioStream::tempoChainsStayWithinTheFiltersRange()
{
    QFETCH(double, factor);
    QFETCH(QVector<double>, chain);
    const std::vector<double> got = AVAudioTempoFilter::tempoChain(factor);
    // The lengths are compared first, because the loop indexes both lists with the same counter.
    QCOMPARE(int(got.size()), chain.size());
    for (int i = 0; i < chain.size(); ++i)
        QVERIFY(std::abs(got[size_t(i)] - chain[i]) < 1e-9);
}

// Checks when a filter graph counts as active, which filters it consists of, and what a filter
// without a graph answers.
void TestAVAudioStream::graphsAreBuiltOnlyWhenNeeded()
{
    // A difference of 0.0005 from 1 counts as unchanged, one of 0.002 does not, for time scale and
    // pitch alike.
    QVERIFY(!AVAudioTempoFilter::isActive(1.0005, 1));
    QVERIFY(!AVAudioTempoFilter::isActive(1, 0.9995));
    QVERIFY(AVAudioTempoFilter::isActive(1.002, 1));
    QVERIFY(AVAudioTempoFilter::isActive(1, 2));

    // The frame only describes the input by rate, sample format and layout; it holds no sound.
    AVFrame *frame = av_frame_alloc();
    frame->sample_rate = kRate;
    frame->format = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&frame->ch_layout, 2);
    AVAudioTempoFilter filter;
    // The tempo factor is 1 / (time scale × pitch): here 1 / 0.25 = 4, split into two stages of 2.
    // The same filter object is then built again with other settings.
    QCOMPARE(filter.build(frame, 1, kRate, 0.25, 1), 0);
    QCOMPARE(QString::fromStdString(filter.description()), QStringLiteral("atempo=tempo=2.000000,atempo=tempo=2.000000"));
    // Pitch 2 plays the samples at 88200 Hz, which doubles the frequency and halves the length;
    // the tempo stage of 0.5 brings the length back.
    QCOMPARE(filter.build(frame, 1, kRate, 1, 2), 0);
    QCOMPARE(QString::fromStdString(filter.description()),
             QStringLiteral("asetrate=sample_rate=88200,atempo=tempo=0.500000"));
    // At 22050 Hz the sound is already twice as long, just what time scale 2 asks for. The tempo
    // factor is 1 / (2 × 0.5) = 1, so no tempo stage follows.
    QCOMPARE(filter.build(frame, 1, kRate, 2, 0.5), 0);
    QCOMPARE(QString::fromStdString(filter.description()),
             QStringLiteral("asetrate=sample_rate=22050"));
    filter.reset();
    QVERIFY(!filter.isBuilt());
    QCOMPARE(filter.pull(frame), AVERROR(EINVAL));
    av_frame_free(&frame);
}

// The two setters treat bad values differently: pitch is moved to the nearest limit, 0.1 or 10,
// while a time scale of zero or less is ignored and the last good value stays. No file needs to be
// open for either.
void TestAVAudioStream::pitchAndTimeScaleAreKeptInRange()
{
    AVAudioStream stream(KlzTest::fixturePath("tone_440_44100_mono.wav").toUtf8().constData(), kRate, 2);
    stream.setPitch(20);
    QCOMPARE(stream.pitch(), 10.0);
    stream.setPitch(0);
    QCOMPARE(stream.pitch(), 0.1);
    stream.setPitch(1.5);
    QCOMPARE(stream.pitch(), 1.5);
    stream.setTimeScale(2);
    stream.setTimeScale(0);
    stream.setTimeScale(-1);
    QCOMPARE(stream.timeScale(), 2.0);
}

void TestAVAudioStream::tempoChangeWhilePlayingKeepsPositionsInOrder()
{
    auto stream = openAwake("tone_440_660_44100_stereo.wav");
    QVERIFY(stream);
    StreamTest::Buffers before = StreamTest::pullAll(stream.get(), 20000, kRate * 4 / 2);
    stream->setTimeScale(2);
    const StreamTest::Buffers after = StreamTest::pullAll(stream.get(), 40000);
    QVERIFY(after.ended);
    // Both lists are joined so that the pair of buffers on either side of the change is compared
    // too.
    QVector<double> times = before.times + after.times;
    QVector<int> sizes = before.sizes + after.sizes;
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times[i] >= times[i - 1] + sizes[i - 1] / 4, qPrintable(QString::number(i)));
    // Positions after the change are on the new, doubled timeline: the end lies near 2 × 3 s.
    const double end = after.times.last() + after.sizes.last() / 4;
    // 6 s are 264600 frames; 5 % of that allows 13230 either way.
    QVERIFY2(std::abs(end - 6 * kRate) < 0.05 * 6 * kRate, qPrintable(QString::number(end)));
}

// A seek beyond the media must still answer its caller, with an end marker of size 0 in place of
// sound, and must leave the stream able to seek back.
void TestAVAudioStream::seekPastTheEndStillCompletes()
{
    auto stream = openAwake("tone_440_660_44100_stereo.wav");
    QVERIFY(stream);
    StreamTest::SeekReports reports;
    const double reported = seekAndWait(stream.get(), &reports, 10.0);
    // The file lasts 3 s, so the target of 10 is cut to 3.0, and that is the value reported; the
    // seek to 1 s below reports the frame position 44100.
    QCOMPARE(reported, 3.0);
    QVERIFY(stream->isSeekPastEnd());
    QVERIFY(reports.endMarker.load());
    QCOMPARE(reports.size.load(), 0);
    // The end of decoding is waited for by itself, as the report alone does not show that the flag
    // is set.
    QVERIFY(StreamTest::waitFor([&] { return stream->isDecodeEnd(); }));
    const StreamTest::Buffers rest = StreamTest::pullAll(stream.get());
    QVERIFY(rest.ended);
    QVERIFY(rest.samples.isEmpty());

    // And back into the media.
    const double again = seekAndWait(stream.get(), &reports, 1.0);
    QCOMPARE(again, double(kRate));
    // The marker must describe the latest report, so it has to be clear again after a seek that
    // found sound.
    QVERIFY(!reports.endMarker.load());
}

// Sends 31 seeks without waiting, some of them past the 10 s of the file, such as 0.37 × 29 =
// 10.73. What counts is that the last target is reported and delivered.
void TestAVAudioStream::lastOfManyQuickSeeksWins()
{
    auto stream = openAwake("ramp_index_44100_stereo.flac");
    QVERIFY(stream);
    StreamTest::SeekReports reports;
    for (int i = 0; i < 30; ++i)
        stream->seek(&StreamTest::SeekReports::callback, &reports, true, 0.37 * i);
    stream->seek(&StreamTest::SeekReports::callback, &reports, true, 4.321);
    const double expected = std::floor(4.321 * kRate);
    // Waits for the time of the last seek and not for 31 reports, so seeks overtaken by later ones
    // may go unreported. 4.321 × 44100 is 190556.1, so 190556 is expected.
    QVERIFY(StreamTest::waitFor([&] { return reports.count.load() > 0 && reports.time.load() == expected; }));
    const StreamTest::Buffers buffers = StreamTest::pullAll(stream.get(), 20000, kRate * 4);
    QCOMPARE(buffers.times.first(), expected);
    QCOMPARE(rampAt(buffers.samples, kFadeFrames), qint64(expected) + kFadeFrames);
}

void TestAVAudioStream::titleArtistAndCoverOfATaggedFile()
{
    AVAudioStream tagged(KlzTest::fixturePath("music_tagged.mp3").toUtf8().constData(), kRate, 2);
    // The tags come from the file, so before it is opened the title is a null string.
    QVERIFY(tagged.title().isNull());
    QCOMPARE(tagged.openFile(), 0);
    QCOMPARE(tagged.title(), QStringLiteral("Klipzar Test Tone"));
    QCOMPARE(tagged.artist(), QStringLiteral("Korvane Fixtures"));
    QFile cover(KlzTest::fixturePath("music_cover.jpg"));
    QVERIFY(cover.open(QIODevice::ReadOnly));
    // The cover must come back byte for byte as the JPEG file that serves as reference.
    QCOMPARE(tagged.readCoverJpeg(), cover.readAll());

    AVAudioStream plain(KlzTest::fixturePath("tone_440_660_44100_stereo.mp3").toUtf8().constData(), kRate, 2);
    QCOMPARE(plain.openFile(), 0);
    QVERIFY(plain.title().isNull());
    QVERIFY(plain.artist().isNull());
    QVERIFY(plain.readCoverJpeg().isEmpty()); // the first packet is sound

    // Once the stream's own threads read the file, the cover reader keeps out.
    auto running = openAwake("music_tagged.mp3");
    QVERIFY(running);
    QVERIFY(running->readCoverJpeg().isEmpty());
    QCOMPARE(running->title(), QStringLiteral("Klipzar Test Tone"));
}

// Code 0 marks damaged files that still open; for these maxSeconds limits how much sound may come
// out. For the others it is not used.
void TestAVAudioStream::brokenFilesGiveTheirCodesAndEndCleanly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("maxSeconds"); // of sound delivered when the file opens
    QTest::newRow("missing") << "no-such-file.mp3" << AVERROR(ENOENT) << 0.0;
    QTest::newRow("video only") << "video_only.mp4" << int(AVStreamError_NoAudioStream) << 0.0;
    QTest::newRow("noise") << "corrupt.mp3" << AVERROR(EINVAL) << 0.0;
    QTest::newRow("empty") << "empty.mp3" << AVERROR(EINVAL) << 0.0;
    QTest::newRow("mp4 without index") << "truncated_noindex.mp4" << AVERROR_INVALIDDATA << 0.0;
    QTest::newRow("cut mp4 with index first") << "truncated_faststart.m4a" << 0 << 1.5;
    QTest::newRow("cut wav") << "truncated_tone.wav" << 0 << 1.3;
    QTest::newRow("cut mp3") << "truncated_tone.mp3" << 0 << 1.5;
}

// A file that fails to load must report its exact code and refuse to wake. One that is merely cut
// short must play what it has, reach its end and still answer a seek.
void TestAVAudioStream::brokenFilesGiveTheirCodesAndEndCleanly()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    QFETCH(double, maxSeconds);
    const QString path = file.startsWith("no-such") ? KlzTest::fixturesDirectory() + "/" + file
                                                    : KlzTest::fixturePath(file);
    AVAudioStream stream(path.toUtf8().constData(), kRate, 2);
    Loaded loaded;
    stream.startLoading(&Loaded::callback, &loaded);
    QVERIFY(StreamTest::waitFor([&] { return loaded.done.load(); }));
    QCOMPARE(loaded.result.load(), code);
    // After a failed load the stream is not open, and awaken returns 0 because there was nothing
    // to wake.
    if (code != 0) {
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.awaken(), 0);
        return;
    }
    QCOMPARE(stream.awaken(), 1);
    const StreamTest::Buffers buffers = StreamTest::pullAll(&stream);
    QVERIFY(buffers.ended);
    const double seconds = buffers.samples.size() / 2.0 / kRate;
    // The lower limit matters as well: a stream that gave up at once would end properly but
    // deliver less than 0.5 s.
    QVERIFY2(seconds > 0.5 && seconds < maxSeconds, qPrintable(QString::number(seconds)));
    // A seek into the missing part completes too.
    StreamTest::SeekReports reports;
    // seekAndWait gives -1 when no report comes, so any value from 0 up shows that the seek was
    // answered.
    QVERIFY(seekAndWait(&stream, &reports, 2.5) >= 0);
}

KLZ_TEST_GUILESS_MAIN(TestAVAudioStream)
#include "tst_avaudiostream.moc"
