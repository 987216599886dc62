// Frame accuracy of exports: a frame-indexed clip placed at timeline offsets that do and do not fall on frame
// boundaries, trimmed and untrimmed, exported at its own rate through both video layers (FFmpeg's stream and the
// platform reader), and every frame of the movie decoded: each output frame shows the source frame due at its time,
// floor of the exact media time, so that each source frame appears exactly once and in order. ctest runs each layer
// on its own, side by side (KLZ_TEST_VIDEO_LAYER "stream" or "reader"); without it, both.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/export/avexporter.h"
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdint>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

// floor(a / b) for integers of any sign, b > 0.
int64_t floorDivide(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The source frame that output frame k of a `rate` export shows, or -1 where the clip does not cover the frame's
// time. Times in hundredths of a second: the clip starts at `start`, shows `length` of media from `trimStart` on,
// at speed 1; the source has the export's rate. Exact integer arithmetic, as the frame due is defined.
int expectedIndex(int k, int rate, int start, int trimStart, int length)
{
    const int64_t t = int64_t(k) * 100; // output time x rate x 100
    if (t < int64_t(start) * rate || t >= int64_t(start + length) * rate)
        return -1;
    // media x rate = (k / rate - start + trimStart) x rate = (100 k - (start - trimStart) x rate) / 100
    return int(floorDivide(t - int64_t(start - trimStart) * rate, 100));
}

} // namespace

class TestAVExporterFrames : public QObject
{
    Q_OBJECT

private slots:
    void everySourceFrameIsExportedOnceAtAnyOffsetAndTrim_data();
    void everySourceFrameIsExportedOnceAtAnyOffsetAndTrim();
};

void TestAVExporterFrames::everySourceFrameIsExportedOnceAtAnyOffsetAndTrim_data()
{
    QTest::addColumn<bool>("software");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("clipLength"); // hundredths of a second
    QTest::addColumn<int>("start");      // hundredths
    QTest::addColumn<int>("trimStart");  // hundredths; 0 with trimLength 0: untrimmed
    QTest::addColumn<int>("trimLength"); // hundredths
    const struct {
        const char *clip;
        int rate;
        int length;
    } clips[] = {{"clip_24fps.mp4", 24, 200}, {"clip_30fps_longgop.mp4", 30, 400}, {"clip_60fps.mp4", 60, 200}};
    const QString layer = qEnvironmentVariable("KLZ_TEST_VIDEO_LAYER");
    for (const bool software : {true, false}) {
        if (!layer.isEmpty() && layer != QLatin1String(software ? "stream" : "reader"))
            continue;
        for (const auto &clip : clips) {
            for (const int start : {50, 100, 137}) {
                for (const bool trimmed : {false, true}) {
                    QTest::addRow("%s, %d fps, at %.2f s, %s", software ? "stream" : "reader", clip.rate,
                                  start / 100.0, trimmed ? "trimmed 0.25 s + 1.2 s" : "untrimmed")
                        << software << clip.clip << clip.rate << clip.length << start << (trimmed ? 25 : 0)
                        << (trimmed ? 120 : 0);
                }
            }
        }
    }
}

void TestAVExporterFrames::everySourceFrameIsExportedOnceAtAnyOffsetAndTrim()
{
    QFETCH(bool, software);
    QFETCH(QString, clip);
    QFETCH(int, rate);
    QFETCH(int, clipLength);
    QFETCH(int, start);
    QFETCH(int, trimStart);
    QFETCH(int, trimLength);
    const QString path = KlzTest::fixturePath(clip);
    QVERIFY(!path.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // As the editor builds a movie segment: the facade with the project's single-precision times.
    AVComposition composition(kWidth, kHeight, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount);
    composition.setSize(kWidth, kHeight, 1);
    AVEngine engine;
    AVEngine_Init(&engine, &composition, nullptr, nullptr);
    const int length = trimLength > 0 ? trimLength : clipLength;
    AVEngine_AddMovieSegment(&engine, 1, path.toUtf8().constData(), 0, software ? 1 : 0, double(float(start / 100.0)),
                             double(float(trimStart / 100.0)), double(float(trimLength / 100.0)));
    AVSegment *segment = composition.findSegment(1);
    QVERIFY(segment);
    QElapsedTimer waited;
    waited.start();
    while (segment->loadStatus() == AVSegment_StatusNotLoaded && waited.elapsed() < 30000)
        QThread::msleep(5);
    QCOMPARE(segment->loadStatus(), 0);
    // The untrimmed clip takes its media's length when it loads; the trimmed one plays its trim at speed 1.
    if (trimLength > 0)
        AVEngine_SetSegmentRangeDuration(&engine, 1, float(trimLength / 100.0));
    AVEngine_UpdateDuration(&engine);

    const QString output = dir.filePath(QStringLiteral("frames.mp4"));
    AVExporter exporter(kWidth, kHeight, 2000000, rate, AVExporterCodec_H264, false, 44100, 2, 128000,
                        output.toUtf8().constData());
    exporter.setComposition(&composition);
    exporter.setPath(AVExporterPath_FFmpeg);
    ExportRecorder recorder(&exporter);
    exporter.start();
    QVERIFY(recorder.waitFinished(120000));
    QCOMPARE(recorder.finishedValue(), 0.0);
    exporter.detachComposition();

    const QVector<QImage> frames = decodeMovieFrames(output, kWidth, kHeight);
    // Frames at n / rate before the end, which the project's single-precision times put a rounding after the
    // exact end: the frame at the end itself is not one of the movie.
    const int expectedFrames = int((int64_t(start + length) * rate + 99) / 100);
    QCOMPARE(frames.size(), expectedFrames);
    QStringList wrong;
    for (int k = 0; k < frames.size(); ++k) {
        const int shown = KlzTest::readFrameIndex(frames.at(k));
        const int due = expectedIndex(k, rate, start, trimStart, length);
        if (shown != due && wrong.size() < 8)
            wrong << QStringLiteral("frame %1 (%2 s) shows %3, %4 is due").arg(k).arg(double(k) / rate).arg(shown).arg(due);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

KLZ_TEST_MAIN(TestAVExporterFrames)
#include "tst_avexporter_frames.moc"
