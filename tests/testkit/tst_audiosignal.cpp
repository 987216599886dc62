/*
 * Checks the test kit's sound helpers against tones whose frequency and level are known in
 * advance. The tests load a WAV fixture into a local WavAudio with readWav, pass its interleaved
 * samples, or a damaged or remixed copy, to a measuring function, and compare the result with a
 * number worked out by hand. Methods ending in _data supply the rows for the test of the same
 * name. No test shares state with another, so their order does not matter.
 */
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/wavfile.h"

#include <QTest>

#include <cmath>

// The sound measurements of the test kit, on the generated tones and on damaged copies of them.
class TestAudioSignal : public QObject
{
    Q_OBJECT

private slots:
    void tonesMeasureTheirFrequencyAndLevel_data();
    void tonesMeasureTheirFrequencyAndLevel();
    void toneAmplitudeSeparatesTheChannels();
    void continuityCheckFindsJumpsGapsAndRepeats_data();
    void continuityCheckFindsJumpsGapsAndRepeats();
    void continuityCheckAcceptsFadesAndSumsOfTheSameTone();
    void rampHoldsTheSamplePosition();
    void wavReaderKeepsWholeFramesOfATruncatedFile();
    void wavReaderRejectsWhatIsNotPcm16();
};

void TestAudioSignal::tonesMeasureTheirFrequencyAndLevel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    for (int rate : {44100, 48000, 22050}) {
        QTest::addRow("mono %d", rate) << QStringLiteral("tone_440_%1_mono.wav").arg(rate) << rate << 1;
        QTest::addRow("stereo %d", rate) << QStringLiteral("tone_440_660_%1_stereo.wav").arg(rate) << rate << 2;
    }
}

void TestAudioSignal::tonesMeasureTheirFrequencyAndLevel()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(int, channels);
    KlzTest::WavAudio wav;
    QString error;
    QVERIFY2(KlzTest::readWav(KlzTest::fixturePath(file), &wav, &error), qPrintable(error));
    QCOMPARE(wav.sampleRate, rate);
    QCOMPARE(wav.channels, channels);
    QCOMPARE(wav.frames(), qint64(3 * rate));

    const double expected[2] = {440, 660};
    for (int channel = 0; channel < channels; ++channel) {
        const double frequency = KlzTest::measureFrequency(wav.samples.constData(), wav.frames(), channels, channel,
                                                           rate);
        // Counting whole periods over 3 s would resolve only 1/3 Hz, so the limit of 0.05 Hz also
        // demands that fractions of a period are measured.
        QVERIFY2(std::abs(frequency - expected[channel]) < 0.05, qPrintable(QString::number(frequency)));
        // Half of full scale: peak 16384, RMS 16384 / sqrt(2).
        QVERIFY(std::abs(KlzTest::peak(wav.samples.constData(), wav.frames(), channels, channel) - 16384) <= 1);
        QVERIFY(std::abs(KlzTest::rms(wav.samples.constData(), wav.frames(), channels, channel) - 11585.2) < 2);
        const auto report = KlzTest::checkSineContinuity(wav.samples.constData(), wav.frames(), channels, channel,
                                                         rate, expected[channel], 4);
        QVERIFY2(report.continuous, qPrintable(QStringLiteral("break at %1").arg(report.firstBreak)));
    }
}

void TestAudioSignal::toneAmplitudeSeparatesTheChannels()
{
    KlzTest::WavAudio wav;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"), &wav));
    const qint16 *s = wav.samples.constData();
    // Three seconds hold exactly 1320 periods of 440 Hz and 1980 of 660 Hz, so over the whole file
    // the two tones are orthogonal. The 50 allowed for the absent tone is about 0.3 % of the 16384
    // of the present one.
    QVERIFY(std::abs(KlzTest::toneAmplitude(s, wav.frames(), 2, 0, 44100, 440) - 16384) < 20);
    QVERIFY(KlzTest::toneAmplitude(s, wav.frames(), 2, 0, 44100, 660) < 50);
    QVERIFY(std::abs(KlzTest::toneAmplitude(s, wav.frames(), 2, 1, 44100, 660) - 16384) < 20);
    QVERIFY(KlzTest::toneAmplitude(s, wav.frames(), 2, 1, 44100, 440) < 50);

    KlzTest::WavAudio silence;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("silence_44100_stereo.wav"), &silence));
    QCOMPARE(KlzTest::peak(silence.samples.constData(), silence.frames(), 2, 0), 0);
    // Silence has no period and must give exactly 0: the fuzzy comparison in QCOMPARE leaves no
    // slack around zero.
    QCOMPARE(KlzTest::measureFrequency(silence.samples.constData(), silence.frames(), 2, 0, 44100), 0.0);
}

void TestAudioSignal::continuityCheckFindsJumpsGapsAndRepeats_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("at");
    QTest::newRow("block of silence") << "gap" << 30000;
    QTest::newRow("ten samples missing") << "skip" << 40000;
    QTest::newRow("block played twice") << "repeat" << 50000;
    QTest::newRow("one clipped sample") << "spike" << 60001;
}

void TestAudioSignal::continuityCheckFindsJumpsGapsAndRepeats()
{
    QFETCH(QString, damage);
    QFETCH(int, at);
    KlzTest::WavAudio wav;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("tone_440_44100_mono.wav"), &wav));
    QVector<qint16> s = wav.samples;
    if (damage == "gap") {
        std::fill(s.begin() + at, s.begin() + at + 441, qint16(0));
    } else if (damage == "skip") {
        // Ten samples are 10 * 440 / 44100, about 0.1 of a period, so the level stays the same and
        // only the phase jumps, by some 36 degrees.
        s.remove(at, 10);
    } else if (damage == "repeat") {
        // The block is copied out before the vector changes, then inserted behind itself. It spans
        // 333 * 440 / 44100 = 3.32 periods; a block of whole periods would join on without a break
        // to find.
        const QVector<qint16> block = s.mid(at - 333, 333);
        for (int i = 0; i < block.size(); ++i)
            s.insert(at + i, block[i]);
    } else {
        // The tone peaks at about 16384, so full scale stands out by some 16383 or more wherever
        // in the wave this sample falls.
        s[at] = 32767;
    }
    const auto report = KlzTest::checkSineContinuity(s.constData(), s.size(), 1, 0, 44100, 440, 100);
    QVERIFY(!report.continuous);
    // Samples before the position are untouched in all four cases, so the break has the same index
    // in the damaged copy as in the table.
    QVERIFY2(std::abs(report.firstBreak - at) <= 2, qPrintable(QString::number(report.firstBreak)));
    QVERIFY(report.worstResidual > 500);
}

void TestAudioSignal::continuityCheckAcceptsFadesAndSumsOfTheSameTone()
{
    KlzTest::WavAudio wav;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("tone_440_44100_mono.wav"), &wav));
    const QVector<qint16> &tone = wav.samples;
    // One clip at half level that starts at 1 s with the engine's 5 ms fade-in, and from 2 s a second clip of the
    // same tone at another phase, fading in over top: the sum stays one sine of 440 Hz.
    QVector<qint16> s(tone.size(), 0);
    for (int i = 44100; i < s.size(); ++i) {
        // The gain rises linearly over 220 samples: 0 at sample 44100, 0.5 at 44210 and 1 from
        // 44320 on.
        const double fadeIn = qMin(1.0, (i - 44100) / 220.0);
        double value = fadeIn * tone[i] / 2;
        if (i >= 88200)
            value += qMin(1.0, (i - 88200) / 220.0) * tone[i - 37] / 2;
        // Both clips are at half level, so their sum stays within about 16384 and the cast cannot
        // overflow. The delay of 37 samples is 0.37 of a period, so the level sinks as the second
        // clip comes in, but without a jump.
        s[i] = qint16(std::lround(value));
    }
    const auto report = KlzTest::checkSineContinuity(s.constData(), s.size(), 1, 0, 44100, 440, 100);
    QVERIFY2(report.continuous, qPrintable(QStringLiteral("break at %1, residual %2")
                                               .arg(report.firstBreak).arg(report.worstResidual)));
}

void TestAudioSignal::rampHoldsTheSamplePosition()
{
    KlzTest::WavAudio wav;
    QVERIFY(KlzTest::readWav(KlzTest::fixturePath("ramp_index_44100_stereo.wav"), &wav));
    QCOMPARE(wav.frames(), qint64(441000));
    // One 16-bit sample has 65536 values, so 65535 and 65536 test the step past what a single
    // channel could tell apart; 440999 is the last frame. The factor 2 turns a frame number into
    // an index of interleaved samples.
    for (qint64 n : {qint64(0), qint64(1), qint64(65535), qint64(65536), qint64(300001), qint64(440999)})
        QCOMPARE(KlzTest::rampIndex(wav.samples.constData() + n * 2), n);

    // The FLAC copy decodes to the same samples.
    QVector<qint16> flac;
    QString error;
    QVERIFY2(KlzTest::decodeAudio(KlzTest::fixturePath("ramp_index_44100_stereo.flac"), 44100, 2, &flac, &error),
             qPrintable(error));
    QCOMPARE(flac, wav.samples);
}

void TestAudioSignal::wavReaderKeepsWholeFramesOfATruncatedFile()
{
    KlzTest::WavAudio wav;
    QString error;
    QVERIFY2(KlzTest::readWav(KlzTest::fixturePath("truncated_tone.wav"), &wav, &error), qPrintable(error));
    QCOMPARE(wav.channels, 2);
    // More than one second has to survive the cut, but not the full three. The even sample count
    // checked next means that no left sample is kept without its right one.
    QVERIFY(wav.frames() > 44100 && wav.frames() < 3 * 44100);
    QCOMPARE(wav.samples.size() % 2, 0);
}

void TestAudioSignal::wavReaderRejectsWhatIsNotPcm16()
{
    KlzTest::WavAudio wav;
    QString error;
    // Because readWav writes to its output only on success, one object can serve both failing
    // reads.
    QVERIFY(!KlzTest::readWav(KlzTest::fixturePath("corrupt.wav"), &wav, &error));
    QVERIFY(error.contains("RIFF"));
    QVERIFY(!KlzTest::readWav(KlzTest::fixturesDirectory() + "/no-such-file.wav", &wav, &error));
    QVERIFY(error.contains("cannot open"));
}

KLZ_TEST_GUILESS_MAIN(TestAudioSignal)
#include "tst_audiosignal.moc"
