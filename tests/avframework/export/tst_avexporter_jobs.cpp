// The running export job: pause and resume lose and repeat no frame, progress rises while the remaining time
// falls, a cancel leaves no file, movies shorter than the frames in flight keep every frame, an unwritable output
// fails and hands the composition back, the owner hands out the job's GL context, and a job without composition
// does nothing. What the movie holds is tst_avexporter.
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/platform/avengineowner.h"
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int videoBitrate = 4000000;
constexpr int audioBitrate = 128000;
constexpr int frameRate = 30;
constexpr double sceneSeconds = 2.0;

std::unique_ptr<AVExporter> makeExporter(ExportScene &scene, int width, int height, int codec, bool alpha,
                                         AVExporterPath path, const QString &output)
{
    return makeSceneExporter(scene, width, height, codec, alpha, path, output, frameRate);
}

// The editor's side of an export: no preview render holds a GL context, the running job's GL user is handed out.
class ExportingOwner : public AVEngineOwner
{
public:
    AVExporter *exporter = nullptr;
    AVComposition *attached = nullptr;
    AVGlUser *renderGlUser() override { return nullptr; }
    AVGlUser *exporterGlUser() override { return exporter ? exporter->glUser() : nullptr; }
    AVComposition *composition() override { return attached; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    uint8_t *loadSegmentImage(int, uint32_t, int, int, int *, int *) override { return nullptr; }
};

} // namespace

class TestAVExporterJobs : public QObject
{
    Q_OBJECT

private slots:
    void pauseAndResumeLoseAndRepeatNoFrame_data();
    void pauseAndResumeLoseAndRepeatNoFrame();
    void progressRisesAndRemainingTimeFalls_data();
    void progressRisesAndRemainingTimeFalls();
    void cancelReportsItsCodeAndLeavesNoFile_data();
    void cancelReportsItsCodeAndLeavesNoFile();
    void moviesShorterThanTheFramesInFlightKeepEveryFrame_data();
    void moviesShorterThanTheFramesInFlightKeepEveryFrame();
    void unwritableOutputFailsAndHandsTheCompositionBack_data();
    void unwritableOutputFailsAndHandsTheCompositionBack();
    void ownerHandsOutTheJobsGlContextAroundEveryFrame_data();
    void ownerHandsOutTheJobsGlContextAroundEveryFrame();
    void startWithoutCompositionAndPauseOutsideARunChangeNothing();

private:
    void addPathRows();
};

void TestAVExporterJobs::addPathRows()
{
    QTest::addColumn<int>("path");
    QTest::newRow("ffmpeg") << int(AVExporterPath_FFmpeg);
    QTest::newRow("writer") << int(AVExporterPath_Hardware);
}

void TestAVExporterJobs::pauseAndResumeLoseAndRepeatNoFrame_data()
{
    addPathRows();
}

void TestAVExporterJobs::pauseAndResumeLoseAndRepeatNoFrame()
{
    QFETCH(int, path);
    ExportScene scene(320, 180, sceneSeconds);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("paused.mp4"));
    auto exporter = makeExporter(scene, 320, 180, AVExporterCodec_H264, false, AVExporterPath(path), output);
    ExportRecorder recorder(exporter.get());
    exporter->start();
    QVERIFY(recorder.waitProgress(10));
    exporter->pause();
    QVERIFY(exporter->isPaused());
    // The step under way may still report; after that nothing moves until the resume.
    QTest::qWait(200);
    const int before = recorder.values(AVExporter_Msg_Progress).size();
    QTest::qWait(600);
    QCOMPARE(recorder.values(AVExporter_Msg_Progress).size(), before);
    exporter->resume();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.finishedValue(), 0.0);

    const QVector<double> times = probeVideoFrameTimes(output);
    QCOMPARE(times.size(), int(sceneSeconds * frameRate));
    for (int n = 0; n < times.size(); ++n)
        QVERIFY2(std::abs(times.at(n) - double(n) / frameRate) < 0.002, qPrintable(QString::number(n)));
    const QString motion = squareMotionError(decodeMovieFrames(output, 320, 180), 1.5);
    QVERIFY2(motion.isEmpty(), qPrintable(motion));
}

void TestAVExporterJobs::progressRisesAndRemainingTimeFalls_data()
{
    addPathRows();
}

void TestAVExporterJobs::progressRisesAndRemainingTimeFalls()
{
    QFETCH(int, path);
    ExportScene scene(160, 90, sceneSeconds);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("slow.mp4"));
    auto exporter = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path), output);
    ExportRecorder recorder(exporter.get());
    // About 65 steps of 100 ms: remaining-time reports start after 3 s and come once a second.
    recorder.setProgressDelayMs(100);
    exporter->start();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.finishedValue(), 0.0);

    const QVector<double> progress = recorder.values(AVExporter_Msg_Progress);
    QVERIFY(progress.size() > 60);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress.at(i) >= progress.at(i - 1), qPrintable(QString::number(i)));
    QVERIFY(progress.first() >= 0 && progress.last() <= 1.0);
    QVERIFY2(progress.last() > 0.98, qPrintable(QString::number(progress.last())));

    // Each estimate is the pace so far, the time taken over the share done: it says the time the job had taken at
    // the progress reported with it, which came after 3 s, a second after the one before, and never ahead of the
    // recorder's clock (started before the job). Whatever pace a loaded machine gives the steps.
    QVector<ExportRecorder::Event> remaining;
    QVector<double> taken;
    double fraction = 0;
    for (const ExportRecorder::Event &event : recorder.events()) {
        if (event.code == AVExporter_Msg_Progress)
            fraction = event.value;
        if (event.code != AVExporter_Msg_RemainingTime)
            continue;
        QVERIFY2(fraction > 0, qPrintable(QString::number(fraction)));
        // Done, nothing remains (and the share done says no more of the time taken).
        if (fraction >= 1)
            QCOMPARE(event.value, 0.0);
        remaining.append(event);
        taken.append(fraction < 1 ? event.value * fraction / (1 - fraction) : qQNaN());
    }
    QVERIFY2(remaining.size() >= 2, qPrintable(QString::number(remaining.size())));
    QVERIFY(remaining.first().at >= 3.0);
    for (int i = 0; i < remaining.size(); ++i) {
        QVERIFY(remaining.at(i).value >= 0);
        if (!qIsNaN(taken.at(i)))
            QVERIFY2(taken.at(i) > 3.0 - 1e-3 && taken.at(i) <= remaining.at(i).at + 1e-3,
                     qPrintable(QStringLiteral("%1 s taken at %2 s").arg(taken.at(i)).arg(remaining.at(i).at)));
        if (i > 0) {
            QVERIFY(remaining.at(i).at - remaining.at(i - 1).at >= 0.95);
            if (!qIsNaN(taken.at(i)))
                QVERIFY2(taken.at(i) - taken.at(i - 1) >= 1.0 - 1e-3,
                         qPrintable(QStringLiteral("%1 s then %2 s").arg(taken.at(i - 1)).arg(taken.at(i))));
        }
    }
    QVERIFY2(remaining.last().value < remaining.first().value,
             qPrintable(QStringLiteral("%1 then %2").arg(remaining.first().value).arg(remaining.last().value)));
}

void TestAVExporterJobs::cancelReportsItsCodeAndLeavesNoFile_data()
{
    addPathRows();
}

void TestAVExporterJobs::cancelReportsItsCodeAndLeavesNoFile()
{
    QFETCH(int, path);
    ExportScene scene(320, 180, sceneSeconds);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("cancelled.mp4"));
    {
        QFile earlier(output);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier movie");
    }
    auto exporter = makeExporter(scene, 320, 180, AVExporterCodec_H264, false, AVExporterPath(path), output);
    ExportRecorder recorder(exporter.get());
    exporter->start();
    QVERIFY(recorder.waitProgress(5));
    exporter->cancel();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.finishedValue(), double(AVExporterResult_Cancelled));
    // The earlier movie is untouched and nothing else is left beside it.
    QFile earlier(output);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier movie"));
    const QStringList left = QDir(scene.directory()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!left.contains(QStringLiteral(".cancelled.mp4.part")), qPrintable(left.join(QLatin1Char(' '))));
}

void TestAVExporterJobs::moviesShorterThanTheFramesInFlightKeepEveryFrame_data()
{
    // One and two frames: the frames in flight never fill their queue and all come out at the end; and no more
    // frames than x265 holds back for its B-frames, which it must not be asked for then.
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("frames");
    for (const int frames : {1, 2}) {
        QTest::addRow("h264, ffmpeg, %d", frames) << int(AVExporterCodec_H264) << int(AVExporterPath_FFmpeg) << frames;
        QTest::addRow("h264, writer, %d", frames) << int(AVExporterCodec_H264) << int(AVExporterPath_Hardware)
                                                  << frames;
        QTest::addRow("hevc, ffmpeg, %d", frames) << int(AVExporterCodec_HEVC) << int(AVExporterPath_FFmpeg) << frames;
        QTest::addRow("hevc, writer, %d", frames) << int(AVExporterCodec_HEVC) << int(AVExporterPath_Hardware)
                                                  << frames;
    }
}

void TestAVExporterJobs::moviesShorterThanTheFramesInFlightKeepEveryFrame()
{
    QFETCH(int, codec);
    QFETCH(int, path);
    QFETCH(int, frames);
    ExportScene scene(160, 90, double(frames) / frameRate);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("short.mp4"));
    auto exporter = makeExporter(scene, 160, 90, codec, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get()));
    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, frames);
    QVector<double> times = probeVideoFrameTimes(output);
    std::sort(times.begin(), times.end());
    QCOMPARE(times.size(), frames);
    for (int n = 0; n < frames; ++n)
        QVERIFY2(std::abs(times.at(n) - double(n) / frameRate) < 1e-3, qPrintable(QString::number(times.at(n))));
    // The square moves with the scene's time: each frame is the one composed for its own time, in order.
    const QVector<QImage> images = decodeMovieFrames(output, 160, 90);
    QCOMPARE(images.size(), frames);
    double previous = -1;
    for (const QImage &image : images) {
        const double centre = whiteSquareCentre(image);
        QVERIFY2(centre >= 0 && centre > previous, qPrintable(QStringLiteral("%1 %2").arg(previous).arg(centre)));
        previous = centre;
    }
}

void TestAVExporterJobs::unwritableOutputFailsAndHandsTheCompositionBack_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("ffmpeg, missing directory") << int(AVExporterPath_FFmpeg) << "missing/movie.mp4" << -11;
    QTest::newRow("ffmpeg, no container for the name") << int(AVExporterPath_FFmpeg) << "movie.nocontainer" << -2;
    // The writer's "Failed to start writing".
    QTest::newRow("writer, missing directory") << int(AVExporterPath_Hardware) << "missing/movie.mp4" << 1;
}

void TestAVExporterJobs::unwritableOutputFailsAndHandsTheCompositionBack()
{
    QFETCH(int, path);
    QFETCH(QString, name);
    QFETCH(int, code);
    ExportScene scene(160, 90, 0.5);
    QVERIFY(scene.isValid());
    auto failing = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path),
                                scene.filePath(name));
    ExportRecorder failed(failing.get());
    failing->start();
    QVERIFY(failed.waitFinished());
    QCOMPARE(failed.finishedValue(), double(code));
    QVERIFY(!QFile::exists(scene.filePath(name)));
    // The composition is free of the job's GL context, and the next job exports it.
    QVERIFY(!scene.composition()->hasGlContext());
    QVERIFY(!failing->isRunning());
    failing->detachComposition();

    const QString output = scene.filePath(QStringLiteral("next.mp4"));
    auto next = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(next.get()));
    QCOMPARE(probeMovie(output).stream(QStringLiteral("video"))->frames, 15);
}

void TestAVExporterJobs::ownerHandsOutTheJobsGlContextAroundEveryFrame_data()
{
    addPathRows();
}

void TestAVExporterJobs::ownerHandsOutTheJobsGlContextAroundEveryFrame()
{
    QFETCH(int, path);
    ExportScene scene(160, 90, 0.5);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("owned.mp4"));
    auto exporter = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path), output);
    ExportingOwner owner;
    owner.exporter = exporter.get();
    owner.attached = scene.composition();
    exporter->setOwner(&owner);
    QVERIFY(exportsSuccessfully(exporter.get()));
    const QVector<QImage> frames = decodeMovieFrames(output, 160, 90);
    QCOMPARE(frames.size(), 15);
    const QRgb corner = frames.last().pixel(4, 4);
    QVERIFY2(qBlue(corner) > 200 && qRed(corner) < 40, qPrintable(QString::number(corner, 16)));
}

void TestAVExporterJobs::startWithoutCompositionAndPauseOutsideARunChangeNothing()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("none.mp4"));
    AVExporter exporter(160, 90, videoBitrate, frameRate, AVExporterCodec_H264, false, 44100, 2, audioBitrate,
                        output.toUtf8().constData());
    ExportRecorder recorder(&exporter);
    exporter.pause();
    QVERIFY(!exporter.isPaused());
    exporter.start();
    QTest::qWait(200);
    QVERIFY(recorder.events().isEmpty());
    QVERIFY(!exporter.isRunning());
    QVERIFY(!QFile::exists(output));
}

KLZ_TEST_MAIN(TestAVExporterJobs)
#include "tst_avexporter_jobs.moc"
