// What an export waits for: segments whose media cannot deliver (a file that went away, a decoder that does not
// open) fail it at once with a code and a message naming them; segments that make no progress at all fail it after
// the exporter's stall limit; slow segments that work are waited for, however long they take.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/export/avexporter.h"
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/avframework/support/testsegments.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 36;
constexpr double kSeconds = 1.0;

// How the segment under test behaves.
enum Case {
    VanishedClipStream,  // a movie whose file is gone before it loads (software path)
    VanishedClipReader,  // a movie whose file goes after the reader prepared it (platform reader path)
    VanishedMusic,       // a sound whose file is gone before it loads
    StuckLayer,          // a layer that never becomes ready and does no work
    SlowLayer,           // a layer that works for longer than the stall limit, then is ready
    StuckSound,          // a sound that keeps its mix window waiting and does no work
    SlowSound,           // a sound that works for longer than the stall limit, then delivers
};

bool waitLoaded(AVSegment *segment)
{
    QElapsedTimer waited;
    waited.start();
    while (segment->loadStatus() == AVSegment_StatusNotLoaded && waited.elapsed() < 30000)
        QThread::msleep(5);
    return segment->loadStatus() != AVSegment_StatusNotLoaded;
}

} // namespace

class TestAVExporterReadiness : public QObject
{
    Q_OBJECT

private slots:
    void segmentsThatCannotBeReadyFailTheExportAndSlowOnesAreWaitedFor_data();
    void segmentsThatCannotBeReadyFailTheExportAndSlowOnesAreWaitedFor();
};

void TestAVExporterReadiness::segmentsThatCannotBeReadyFailTheExportAndSlowOnesAreWaitedFor_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<double>("withinSeconds"); // how soon the export ends
    const double stall = AVExporter::stallLimit;
    // Media that is gone fails the export at once, before the stall limit could: a loaded machine may take seconds
    // to get there, never the limit.
    QTest::newRow("clip gone before it loaded") << int(VanishedClipStream) << int(AVExporterPath_FFmpeg) << false
                                                << stall;
    QTest::newRow("clip gone after the reader prepared it, ffmpeg")
        << int(VanishedClipReader) << int(AVExporterPath_FFmpeg) << false << stall;
    QTest::newRow("clip gone after the reader prepared it, writer")
        << int(VanishedClipReader) << int(AVExporterPath_Hardware) << false << stall;
    QTest::newRow("music gone before it loaded") << int(VanishedMusic) << int(AVExporterPath_FFmpeg) << false << stall;
    QTest::newRow("stuck layer, ffmpeg") << int(StuckLayer) << int(AVExporterPath_FFmpeg) << false << stall + 2.0;
    QTest::newRow("stuck layer, writer") << int(StuckLayer) << int(AVExporterPath_Hardware) << false << stall + 2.0;
    QTest::newRow("slow layer") << int(SlowLayer) << int(AVExporterPath_FFmpeg) << true << stall + 10.0;
    QTest::newRow("stuck sound") << int(StuckSound) << int(AVExporterPath_FFmpeg) << false << stall + 2.0;
    QTest::newRow("slow sound") << int(SlowSound) << int(AVExporterPath_Hardware) << true << stall + 10.0;
}

void TestAVExporterReadiness::segmentsThatCannotBeReadyFailTheExportAndSlowOnesAreWaitedFor()
{
    QFETCH(int, which);
    QFETCH(int, path);
    QFETCH(bool, succeeds);
    QFETCH(double, withinSeconds);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AVComposition composition(kWidth, kHeight, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount);
    composition.setSize(kWidth, kHeight, 1);
    AVEngine engine;
    AVEngine_Init(&engine, &composition, nullptr, nullptr);
    // Every scene has a layer and a sound that are always ready, besides the segment under test (id 5).
    composition.addSegment(new TestLayer(0.0, kSeconds, nullptr, kWidth, kHeight), 1);
    auto *sound = new TestSound(0.0, kSeconds);
    sound->setDeliversSilence(true);
    composition.addSegment(sound, 2);

    const QString missing = dir.filePath(QStringLiteral("gone.mp4"));
    TestLayer *layer = nullptr;
    TestSound *waited = nullptr;
    switch (Case(which)) {
    case VanishedClipStream:
        AVEngine_AddMovieSegment(&engine, 5, missing.toUtf8().constData(), 0, 1, 0.2, 0.0, 0.5);
        QVERIFY(waitLoaded(composition.findSegment(5)));
        break;
    case VanishedClipReader: {
        const QString copy = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(QFile::copy(KlzTest::fixturePath("clip_25fps_gop25.mp4"), copy));
        AVEngine_AddMovieSegment(&engine, 5, copy.toUtf8().constData(), 0, 0, 0.2, 0.0, 0.5);
        QVERIFY(waitLoaded(composition.findSegment(5)));
        QCOMPARE(composition.findSegment(5)->loadStatus(), 0);
        QVERIFY(QFile::remove(copy));
        break;
    }
    case VanishedMusic:
        AVEngine_AddAudioSegment(&engine, 5, missing.toUtf8().constData(), 0.2, 0.0, 0.5);
        QVERIFY(waitLoaded(composition.findSegment(5)));
        break;
    case StuckLayer:
    case SlowLayer:
        layer = new TestLayer(0.2, 0.5, nullptr, kWidth, kHeight);
        layer->setReady(false);
        composition.addSegment(layer, 5);
        break;
    case StuckSound:
    case SlowSound:
        waited = new TestSound(0.2, 0.5);
        waited->setDeliversSilence(true);
        waited->setHeld(true);
        composition.addSegment(waited, 5);
        break;
    }
    AVEngine_UpdateDuration(&engine);

    // The slow segments work (their progress moves every 200 ms) for 1.5 stall limits, then are ready.
    std::atomic<bool> done{false};
    std::thread worker;
    if (which == SlowLayer || which == SlowSound) {
        worker = std::thread([&] {
            QElapsedTimer working;
            working.start();
            for (uint64_t progress = 1; !done && working.elapsed() < AVExporter::stallLimit * 1500; ++progress) {
                if (layer)
                    layer->setMediaProgress(progress);
                if (waited)
                    waited->setMediaProgress(progress);
                QThread::msleep(200);
            }
            if (layer)
                layer->setReady(true);
            if (waited)
                waited->setHeld(false);
        });
    }

    const QString output = dir.filePath(QStringLiteral("movie.mp4"));
    AVExporter exporter(kWidth, kHeight, 1000000, 30, AVExporterCodec_H264, false, 44100, 2, 128000,
                        output.toUtf8().constData());
    exporter.setComposition(&composition);
    exporter.setPath(AVExporterPath(path));
    ExportRecorder recorder(&exporter);
    QElapsedTimer exporting;
    exporting.start();
    exporter.start();
    const bool finished = recorder.waitFinished(60000);
    const double took = exporting.elapsed() / 1000.0;
    done = true;
    if (worker.joinable())
        worker.join();
    QVERIFY(finished);
    exporter.detachComposition();
    qInfo("the export ended after %.2f s: %s", took, exporter.failureMessage().c_str());
    QVERIFY2(took < withinSeconds, qPrintable(QString::number(took)));
    if (succeeds) {
        QCOMPARE(recorder.finishedValue(), 0.0);
        QVERIFY(exporter.failureMessage().empty());
        QVERIFY(QFile::exists(output));
        QVERIFY(took > AVExporter::stallLimit);
    } else {
        QCOMPARE(recorder.finishedValue(), double(AVExporterResult_SegmentNotReady));
        const QString message = QString::fromStdString(exporter.failureMessage());
        QVERIFY2(message.startsWith(QLatin1String("segment 5 (")), qPrintable(message));
        if (which == VanishedClipStream || which == VanishedMusic)
            QVERIFY2(message.contains(missing), qPrintable(message));
        QVERIFY(!QFile::exists(output));
    }
}

KLZ_TEST_MAIN(TestAVExporterReadiness)
#include "tst_avexporter_readiness.moc"
