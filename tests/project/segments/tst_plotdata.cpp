// The waveform of a sound file: group counts from a real decode, conversion of every sample format and channel
// count (including frames far larger than any encoder makes), the drawing of one and two channels, silence and
// single groups, level meter values, and files that give nothing.
#include "project/segments/plotdata.h"
#include "project/segments/plotdatareducer.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// av_frame_free() wants the address of the pointer and sets it to null. Here that is the
// parameter's own copy, and the unique_ptr looks after its own pointer.
struct FrameDeleter
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;

// A frame of samples whose absolute value is level everywhere (signs alternating), in any format and layout.
Frame syntheticFrame(AVSampleFormat format, int channels, int samples, int rate, double level)
{
    // Format, sample count and layout have to be set before av_frame_get_buffer(), which works out
    // the planes and their sizes from them. The result is null when the buffer cannot be had or
    // the format is not one of the four handled below, so callers check it where that matters.
    Frame frame(av_frame_alloc());
    frame->format = format;
    frame->nb_samples = samples;
    frame->sample_rate = rate;
    av_channel_layout_default(&frame->ch_layout, channels);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    const bool planar = av_sample_fmt_is_planar(format);
    for (int position = 0; position < samples; ++position) {
        const double value = (position % 2 ? -level : level);
        for (int channel = 0; channel < channels; ++channel) {
            const int plane = planar ? channel : 0;
            // Planar formats keep one plane per channel, interleaved ones a single plane. For
            // position 3 and channel 1 in stereo that is index 3 of plane 1, or index 3 x 2 + 1 =
            // 7 of plane 0.
            const size_t at = planar ? size_t(position) : size_t(position) * channels + channel;
            switch (format) {
            case AV_SAMPLE_FMT_S16:
            case AV_SAMPLE_FMT_S16P:
                // Goes through extended_data because data has room for eight planes, and the
                // planar frame with 24 channels needs more.
                reinterpret_cast<int16_t *>(frame->extended_data[plane])[at] = int16_t(value * 32768);
                break;
            case AV_SAMPLE_FMT_FLT:
            case AV_SAMPLE_FMT_FLTP:
                reinterpret_cast<float *>(frame->extended_data[plane])[at] = float(value);
                break;
            default:
                return nullptr;
            }
        }
    }
    return frame;
}

// A 16-bit PCM WAV with a different constant-amplitude square wave on each channel.
bool writeSquareWav(const QString &path, int rate, const QVector<int16_t> &levels, int frames)
{
    const int channels = levels.size();
    QByteArray data;
    data.reserve(frames * channels * 2);
    for (int n = 0; n < frames; ++n) {
        for (int16_t level : levels) {
            // The sign changes after 50 frames, which at 8000 frames a second makes a tone of 80
            // Hz. The absolute value stays constant, so the mean of a group is exactly the level,
            // wherever the group begins.
            const int16_t sample = qToLittleEndian<int16_t>((n / 50) % 2 ? int16_t(-level) : level);
            data.append(reinterpret_cast<const char *>(&sample), 2);
        }
    }
    QByteArray header;
    // The value comes in as a copy, is turned to little-endian order as WAV requires, and is then
    // appended byte by byte.
    auto put32 = [&header](quint32 v) { v = qToLittleEndian(v); header.append(reinterpret_cast<char *>(&v), 4); };
    auto put16 = [&header](quint16 v) { v = qToLittleEndian(v); header.append(reinterpret_cast<char *>(&v), 2); };
    header.append("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36. For 8000
    // stereo frames the data is 32000 bytes and the field holds 32036.
    put32(36 + data.size());
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(channels * 2);
    put16(16);
    header.append("data");
    put32(data.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

QImage draw(const PlotData &plot, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // Black has no red, so any trace of the white waveform can be found by its red value, and
    // white at alpha 0x40 reads back as exactly 0x40.
    image.fill(Qt::black);
    QPainter painter(&image);
    plot.drawInRect(&painter, QRect(QPoint(0, 0), size));
    return image;
}

// The rows of column x that the waveform covers: (first, last), or (-1, -1).
QPair<int, int> coveredRows(const QImage &image, int x)
{
    // Gives the outer rows and does not notice gaps between them. A column without waveform keeps
    // both at -1.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (qRed(image.pixel(x, y)) > 0) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// The reducer keeps its values as raw bytes, two for each channel of a group, so the byte count is
// groups x channels x 2.
const int16_t *valuesOf(const PlotDataReducer &reducer)
{
    return reinterpret_cast<const int16_t *>(reducer.values().constData());
}

} // namespace

// Two levels are tested: PlotDataReducer directly, with frames made in memory, and PlotData from a
// file through decoding to the drawn picture. The frames reach sizes and layouts that the fixture
// files do not offer.
class TestPlotData : public QObject
{
    Q_OBJECT

private slots:
    void sixtySecondStereoFileGivesTheStatedGroups();
    void framesOfAnySizeAndLayoutAreReduced_data();
    void framesOfAnySizeAndLayoutAreReduced();
    void framesAlreadyInTheOutputFormatNeedNoConverter();
    void aFrameThatChangesLayoutGetsANewConverter();
    void fullScaleNegativeGroupStaysPositive();
    void monoFileIsMirrored();
    void stereoFileDrawsLeftAboveAndRightBelow();
    void silenceAndSingleGroupsDrawWithoutDividingByZero();
    void meterValuesAreNormalised();
    void filesWithoutSoundLeaveItUnfilled_data();
    void filesWithoutSoundLeaveItUnfilled();
    void noValuesAskedFillsNothing();
    void stoppingEndsTheDecodingUnfilled();
};

void TestPlotData::sixtySecondStereoFileGivesTheStatedGroups()
{
    PlotData plot(2048.9f);
    // The fraction of the wanted count is cut off, not rounded.
    QCOMPARE(plot.desiredCount(), 2048);
    plot.generateFromFile(KlzTest::fixturePath("tone_440_660_44100_stereo_60s.wav"));
    QVERIFY(plot.isGenerated());
    QCOMPARE(plot.channels(), 2);
    // 60 x 44100 / 2048 gives 1291 samples a group: 2049 full groups and one of 741.
    QCOMPARE(plot.groupCount(), 2050);
    // 2050 groups x 2 channels x 2 bytes. The group size is rounded down, which is why there are
    // two groups more than the 2048 asked for; a buffer sized by the wanted count would be too
    // small.
    QCOMPARE(plot.values().size(), 8200);
    // The mean absolute value of a sine of peak 16384 is 16384 x 2 / pi, give or take the part of a period that a
    // group holds beyond its whole periods.
    QVERIFY2(std::abs(plot.maxValue() - 10430) < 200, qPrintable(QString::number(plot.maxValue())));
}

void TestPlotData::framesOfAnySizeAndLayoutAreReduced_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frameChannels");
    QTest::addColumn<int>("reducerChannels");
    QTest::addColumn<int>("samples");
    // Each far above the 1 MiB that a fixed conversion buffer would hold.
    QTest::newRow("8 channels of planar float") << int(AV_SAMPLE_FMT_FLTP) << 8 << 8 << 200000;
    // Converted to 16 bits this is 50000 x 24 x 2 = 2.4 million bytes from a single frame.
    QTest::newRow("24 channels of planar 16-bit") << int(AV_SAMPLE_FMT_S16P) << 24 << 24 << 50000;
    QTest::newRow("stereo 16-bit, 600000 samples") << int(AV_SAMPLE_FMT_S16) << 2 << 2 << 600000;
    QTest::newRow("stereo frame into 6 channels") << int(AV_SAMPLE_FMT_FLT) << 2 << 6 << 200000;
}

void TestPlotData::framesOfAnySizeAndLayoutAreReduced()
{
    QFETCH(int, format);
    QFETCH(int, frameChannels);
    QFETCH(int, reducerChannels);
    QFETCH(int, samples);
    Frame frame = syntheticFrame(AVSampleFormat(format), frameChannels, samples, 48000, 0.25);
    QVERIFY(frame);
    PlotDataReducer reducer(reducerChannels, 48000, 1000);
    QVERIFY(reducer.addFrame(frame.get()));
    // Closes a last group that is not yet full; without it, samples at the end could be missing
    // from the values.
    reducer.finish();
    QCOMPARE(reducer.totalSamples(), uint64_t(samples));
    QCOMPARE(reducer.channels(), reducerChannels);
    const int groups = (samples + 999) / 1000;
    QCOMPARE(reducer.values().size(), groups * reducerChannels * 2);
    // Channels that the frame carries show its level; an upmix may spread it, but never above it.
    const int16_t *values = valuesOf(reducer);
    // 0.25 x 32768 = 8192, with two steps of room for rounding in the conversion. The first value
    // belongs to a channel that the frame carries, so it must show the full level even in the
    // upmix.
    QVERIFY2(std::abs(values[0] - 8192) <= 2, qPrintable(QString::number(values[0])));
    for (int i = 0; i < groups * reducerChannels; ++i)
        QVERIFY(values[i] >= 0 && values[i] <= 8194);
    QVERIFY(std::abs(reducer.maxValue() - 8192) <= 2);
}

void TestPlotData::framesAlreadyInTheOutputFormatNeedNoConverter()
{
    Frame frame = syntheticFrame(AV_SAMPLE_FMT_S16, 2, 4410, 44100, 0.5);
    PlotDataReducer reducer(2, 44100, 441);
    QVERIFY(reducer.addFrame(frame.get()));
    // The frame already has the layout, rate and interleaved 16-bit format that the reducer works
    // in, so it is read directly. The planar frame below holds the same samples, has to be
    // converted, and must give the same value.
    QVERIFY(!reducer.usedConverter());
    // 4410 samples make exactly ten groups of 441, so the values are complete without finish().
    QCOMPARE(reducer.values().size(), 10 * 2 * 2);
    QCOMPARE(valuesOf(reducer)[0], int16_t(16384));

    Frame planar = syntheticFrame(AV_SAMPLE_FMT_S16P, 2, 4410, 44100, 0.5);
    PlotDataReducer converting(2, 44100, 441);
    QVERIFY(converting.addFrame(planar.get()));
    QVERIFY(converting.usedConverter());
    QCOMPARE(valuesOf(converting)[0], int16_t(16384));
}

void TestPlotData::aFrameThatChangesLayoutGetsANewConverter()
{
    PlotDataReducer reducer(2, 48000, 100);
    Frame stereo = syntheticFrame(AV_SAMPLE_FMT_FLTP, 2, 1000, 48000, 0.5);
    Frame wide = syntheticFrame(AV_SAMPLE_FMT_FLTP, 8, 100000, 48000, 0.5);
    QVERIFY(reducer.addFrame(stereo.get()));
    // A converter set up for two channels would read an eight-channel frame wrongly, so the layout
    // is compared for the new frame too. The samples counted so far stay: 1000 + 100000 = 101000.
    QVERIFY(reducer.addFrame(wide.get()));
    QCOMPARE(reducer.totalSamples(), uint64_t(101000));
    QVERIFY(reducer.values().size() >= 1000 * 2 * 2);
}

void TestPlotData::fullScaleNegativeGroupStaysPositive()
{
    Frame frame = syntheticFrame(AV_SAMPLE_FMT_S16, 1, 10, 8000, 1.0);
    // Every sample full-scale negative.
    for (int i = 0; i < 10; ++i)
        reinterpret_cast<int16_t *>(frame->extended_data[0])[i] = -32768;
    PlotDataReducer reducer(1, 8000, 10);
    QVERIFY(reducer.addFrame(frame.get()));
    // The absolute value 32768 does not fit into 16 bits and would wrap round to -32768. It is
    // held at 32767, so the drawing can rely on values that are not negative.
    QCOMPARE(valuesOf(reducer)[0], int16_t(32767));
}

void TestPlotData::monoFileIsMirrored()
{
    PlotData plot(200);
    plot.generateFromFile(KlzTest::fixturePath("tone_440_44100_mono.wav"));
    QVERIFY(plot.isGenerated());
    QCOMPARE(plot.channels(), 1);
    // An odd height gives a true middle row, 20, with twenty rows on either side, so the mirror
    // can be checked by comparing distances.
    const QImage image = draw(plot, QSize(200, 41));
    for (int x = 1; x < 199; x += 13) {
        const QPair<int, int> rows = coveredRows(image, x);
        QVERIFY(rows.first >= 0);
        QVERIFY2(std::abs((20 - rows.first) - (rows.second - 20)) <= 1,
                 qPrintable(QStringLiteral("x %1: rows %2..%3").arg(x).arg(rows.first).arg(rows.second)));
        // 0.9 of the half height for the largest value.
        QVERIFY(rows.first >= 1);
    }
    // White at alpha 0x40, no outline.
    QCOMPARE(qRed(image.pixel(100, 20)), 0x40);
}

void TestPlotData::stereoFileDrawsLeftAboveAndRightBelow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("loud_left.wav");
    QVERIFY(writeSquareWav(path, 8000, {20000, 5000}, 8000));
    PlotData plot(100);
    plot.generateFromFile(path);
    QVERIFY(plot.isGenerated());
    // One maximum for both channels, taken from the louder one. Both halves are scaled by it,
    // which keeps their relative loudness visible.
    QCOMPARE(plot.maxValue(), 20000);
    const QImage image = draw(plot, QSize(100, 41));
    const QPair<int, int> rows = coveredRows(image, 50);
    // Left reaches 0.9 of the half height above the middle, right a quarter of that below.
    QVERIFY2(std::abs(rows.first - (20 - 18)) <= 1, qPrintable(QString::number(rows.first)));
    // 0.9 of the half height is 18 rows, and 5000 / 20000 of that is 4.5, so the last row is 24
    // within the tolerance of one.
    QVERIFY2(std::abs(rows.second - (20 + 4)) <= 1, qPrintable(QString::number(rows.second)));
}

void TestPlotData::silenceAndSingleGroupsDrawWithoutDividingByZero()
{
    PlotData silence(50);
    silence.generateFromFile(KlzTest::fixturePath("silence_44100_stereo.wav"));
    QVERIFY(silence.isGenerated());
    // The maximum is what the drawing and the levels are divided by. At 0 nothing is drawn and the
    // levels are 0, not NaN.
    QCOMPARE(silence.maxValue(), 0);
    const QImage quiet = draw(silence, QSize(100, 40));
    QCOMPARE(coveredRows(quiet, 50), qMakePair(-1, -1));
    QVector<float> levels;
    silence.appendNormalizedValues(levels, -1);
    // One level for each group, although the file has two channels.
    QCOMPARE(levels.size(), silence.groupCount());
    QCOMPARE(levels.value(3), 0.0f);

    PlotData single(1);
    single.generateFromFile(KlzTest::fixturePath("tone_440_44100_mono.wav"));
    QVERIFY(single.isGenerated());
    QCOMPARE(single.groupCount(), 1);
    const QImage one = draw(single, QSize(100, 40));
    // A single group has no neighbour to span the width with, and a spacing of width / (groups -
    // 1) would divide by zero, so nothing is drawn.
    QCOMPARE(coveredRows(one, 60), qMakePair(-1, -1));
}

void TestPlotData::meterValuesAreNormalised()
{
    PlotData plot(30);
    QVector<float> levels{7};
    plot.appendNormalizedValues(levels, -1);
    // Before a file is read there is nothing to append, and what the vector already holds is kept.
    // That is also why it is cleared before the next call.
    QCOMPARE(levels, QVector<float>({7}));

    plot.generateFromFile(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QVERIFY(plot.isGenerated());
    levels.clear();
    plot.appendNormalizedValues(levels, -1);
    QCOMPARE(levels.size(), plot.groupCount());
    float largest = 0;
    for (float level : levels) {
        QVERIFY(level >= 0 && level <= 1);
        largest = std::max(largest, level);
    }
    QVERIFY(largest > 0.95f);
    QVector<float> raw;
    // The second argument is the divisor. -1 stands for the plot's own maximum and gives levels
    // from 0 to 1; with 1 the values come out in their 16-bit size.
    plot.appendNormalizedValues(raw, 1);
    QVERIFY(raw.value(5) > 1000);
}

void TestPlotData::filesWithoutSoundLeaveItUnfilled_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << "/nonexistent/tone.wav";
    QTest::newRow("corrupt") << KlzTest::fixturePath("corrupt.wav");
    QTest::newRow("empty") << KlzTest::fixturePath("empty.mp3");
    QTest::newRow("video only") << KlzTest::fixturePath("video_only.mp4");
    // FFmpeg would take the prefix as a protocol and play the good file behind it. The whole text
    // has to count as a file name, and no file has that name.
    QTest::newRow("a protocol, not a file") << "concat:" + KlzTest::fixturePath("tone_440_44100_mono.wav");
    QTest::newRow("a directory") << KlzTest::fixturesDirectory();
}

void TestPlotData::filesWithoutSoundLeaveItUnfilled()
{
    QFETCH(QString, path);
    PlotData plot(100);
    plot.generateFromFile(path);
    QVERIFY(!plot.isGenerated());
    QCOMPARE(plot.groupCount(), 0);
    // Drawing a plot that was not filled is allowed and leaves the picture untouched, so callers
    // need not ask isGenerated() first.
    QImage image = draw(plot, QSize(50, 20));
    QCOMPARE(coveredRows(image, 25), qMakePair(-1, -1));
}

void TestPlotData::noValuesAskedFillsNothing()
{
    // The file itself is good, so the count of 0 alone is the reason. It must be caught before the
    // sample total is divided by it to get the group size.
    PlotData plot(0);
    plot.generateFromFile(KlzTest::fixturePath("tone_440_44100_mono.wav"));
    QVERIFY(!plot.isGenerated());
}

void TestPlotData::stoppingEndsTheDecodingUnfilled()
{
    PlotData plot(2048);
    int asked = 0;
    // The callback is asked again and again during decoding and says stop when it returns true.
    // Here that is the fourth time, when asked goes from 3 to 4; the file is long enough for that.
    plot.generateFromFile(KlzTest::fixturePath("tone_440_660_44100_stereo_60s.wav"), [&asked] { return ++asked > 3; });
    QVERIFY(!plot.isGenerated());
    // Exactly four: after the first true the decoding ends without asking again, and the groups
    // gathered up to then do not count as a result.
    QCOMPARE(asked, 4);
}

KLZ_TEST_MAIN(TestPlotData)
#include "tst_plotdata.moc"
