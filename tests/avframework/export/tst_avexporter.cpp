// What an export writes: every frame of the scene in order, the sound, the codecs, formats and colour tags on both
// paths, a clip's frames under a picture and a title, the same frames in every run, straight colour beside alpha,
// a movie without sound or with a muted one, an odd size. The running job's side (pause, progress, cancel,
// failures, the owner's GL hand-over) is tst_avexporter_jobs.
#include "avframework/export/avexporter.h"
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr int frameRate = 30;
constexpr double sceneSeconds = 2.0;

std::unique_ptr<AVExporter> makeExporter(ExportScene &scene, int width, int height, int codec, bool alpha,
                                         AVExporterPath path, const QString &output, int rate = frameRate)
{
    return makeSceneExporter(scene, width, height, codec, alpha, path, output, rate);
}

} // namespace

class TestAVExporter : public QObject
{
    Q_OBJECT

private slots:
    void exportedMovieHoldsTheSceneFrameByFrame_data();
    void exportedMovieHoldsTheSceneFrameByFrame();
    void clipFramesKeepTheirIndexUnderPictureAndTitle_data();
    void clipFramesKeepTheirIndexUnderPictureAndTitle();
    void framesConvertedWhereTheyWereReadBackAreTheSameInEveryRun();
    void transparentExportKeepsStraightColourBesideItsAlpha_data();
    void transparentExportKeepsStraightColourBesideItsAlpha();
    void sceneWithoutSoundWritesVideoOnly_data();
    void sceneWithoutSoundWritesVideoOnly();
    void disabledSoundStillEndsWithSilence_data();
    void disabledSoundStillEndsWithSilence();
    void oddSizeIsRoundedDownToEven_data();
    void oddSizeIsRoundedDownToEven();

private:
    void addPathRows();
};

void TestAVExporter::addPathRows()
{
    QTest::addColumn<int>("path");
    QTest::newRow("ffmpeg") << int(AVExporterPath_FFmpeg);
    QTest::newRow("writer") << int(AVExporterPath_Hardware);
}

void TestAVExporter::exportedMovieHoldsTheSceneFrameByFrame_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("videoCodec");
    // As decoded: FFmpeg's ProRes decoder gives 4444 as 12-bit, whatever depth went in.
    QTest::addColumn<QString>("pixelFormat");
    // H.264 takes the FFmpeg path on this system, HEVC and ProRes the writer; each is also driven down the other.
    QTest::newRow("h264, own choice, 1280x720") << int(AVExporterCodec_H264) << int(AVExporterPath_Auto)
                                                << QSize(1280, 720) << "mp4" << "h264" << "yuv420p";
    QTest::newRow("h264, writer") << int(AVExporterCodec_H264) << int(AVExporterPath_Hardware) << QSize(320, 180)
                                  << "mp4" << "h264" << "yuv420p";
    QTest::newRow("hevc, own choice") << int(AVExporterCodec_HEVC) << int(AVExporterPath_Auto) << QSize(320, 180)
                                      << "mp4" << "hevc" << "yuv420p";
    QTest::newRow("hevc, ffmpeg") << int(AVExporterCodec_HEVC) << int(AVExporterPath_FFmpeg) << QSize(320, 180)
                                  << "mp4" << "hevc" << "yuv420p";
    QTest::newRow("prores, own choice") << int(AVExporterCodec_ProRes) << int(AVExporterPath_Auto)
                                        << QSize(320, 180) << "mov" << "prores" << "yuva444p12le";
    QTest::newRow("prores, ffmpeg") << int(AVExporterCodec_ProRes) << int(AVExporterPath_FFmpeg) << QSize(320, 180)
                                    << "mov" << "prores" << "yuv422p10le";
}

void TestAVExporter::exportedMovieHoldsTheSceneFrameByFrame()
{
    QFETCH(int, codec);
    QFETCH(int, path);
    QFETCH(QSize, size);
    QFETCH(QString, extension);
    QFETCH(QString, videoCodec);
    QFETCH(QString, pixelFormat);

    ExportScene scene(size.width(), size.height(), sceneSeconds);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("movie.") + extension);
    auto exporter = makeExporter(scene, size.width(), size.height(), codec, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get(), 120000));

    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    const ProbedStream *video = movie.stream(QStringLiteral("video"));
    const ProbedStream *audio = movie.stream(QStringLiteral("audio"));
    QVERIFY(video && audio);
    QCOMPARE(video->codec, videoCodec);
    QCOMPARE(video->pixelFormat, pixelFormat);
    QCOMPARE(QSize(video->width, video->height), size);
    QCOMPARE(video->frames, int(sceneSeconds * frameRate));
    QCOMPARE(video->frameRate, QStringLiteral("30/1"));
    // Players read an untagged picture as BT.601: every codec on both paths says what it holds.
    QCOMPARE(video->colorPrimaries, QStringLiteral("bt709"));
    QCOMPARE(video->colorTransfer, QStringLiteral("bt709"));
    QCOMPARE(video->colorSpace, QStringLiteral("bt709"));
    QCOMPARE(audio->codec, QStringLiteral("aac"));
    QCOMPARE(audio->sampleRate, 44100);
    QCOMPARE(audio->channels, 2);
    // AAC's priming and its last whole frame add a few tens of milliseconds at most.
    QVERIFY2(std::abs(movie.duration - sceneSeconds) < 0.1, qPrintable(QString::number(movie.duration)));
    QVERIFY2(std::abs(audio->duration - sceneSeconds) < 0.1, qPrintable(QString::number(audio->duration)));

    const QVector<QImage> frames = decodeMovieFrames(output, 320, 180);
    QCOMPARE(frames.size(), int(sceneSeconds * frameRate));
    const QRgb corner = frames.at(frames.size() / 2).pixel(4, 4);
    QVERIFY2(qBlue(corner) > 200 && qRed(corner) < 40 && qGreen(corner) < 40, qPrintable(QString::number(corner, 16)));
    const QString motion = squareMotionError(frames, 1.5);
    QVERIFY2(motion.isEmpty(), qPrintable(motion));

    QVector<qint16> sound;
    QString error;
    QVERIFY2(KlzTest::decodeAudio(output, 44100, 2, &sound, &error), qPrintable(error));
    const qint64 frames44 = sound.size() / 2;
    QVERIFY(frames44 > 44100);
    // The middle second: left is 440 Hz, right 660 Hz, each at half of full scale.
    const qint16 *middle = sound.constData() + 2 * 22050;
    const double left440 = KlzTest::toneAmplitude(middle, 44100, 2, 0, 44100, 440);
    const double left660 = KlzTest::toneAmplitude(middle, 44100, 2, 0, 44100, 660);
    const double right660 = KlzTest::toneAmplitude(middle, 44100, 2, 1, 44100, 660);
    QVERIFY2(left440 > 12000 && left660 < 1000, qPrintable(QStringLiteral("%1 %2").arg(left440).arg(left660)));
    QVERIFY2(right660 > 12000, qPrintable(QString::number(right660)));
    QVERIFY(std::abs(KlzTest::measureFrequency(middle, 44100, 2, 0, 44100) - 440) < 2);
}

void TestAVExporter::clipFramesKeepTheirIndexUnderPictureAndTitle_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QSize>("size");
    QTest::newRow("h264, ffmpeg, 30 fps") << int(AVExporterCodec_H264) << int(AVExporterPath_FFmpeg) << 30
                                          << "clip_30fps_longgop.mp4" << QSize(1280, 720);
    QTest::newRow("hevc, writer, 30 fps") << int(AVExporterCodec_HEVC) << int(AVExporterPath_Hardware) << 30
                                          << "clip_30fps_longgop.mp4" << QSize(1280, 720);
    // Above 30 fps the clip is told the output rate; every one of its frames is still exported.
    QTest::newRow("h264, ffmpeg, 60 fps") << int(AVExporterCodec_H264) << int(AVExporterPath_FFmpeg) << 60
                                          << "clip_60fps.mp4" << QSize(320, 180);
}

void TestAVExporter::clipFramesKeepTheirIndexUnderPictureAndTitle()
{
    QFETCH(int, codec);
    QFETCH(int, path);
    QFETCH(int, rate);
    QFETCH(QString, clip);
    QFETCH(QSize, size);
    ExportScene scene(size.width(), size.height(), sceneSeconds, ExportScene::WithTone, ExportScene::ClipAndTitle,
                      clip);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("clip.mp4"));
    auto exporter = makeExporter(scene, size.width(), size.height(), codec, false, AVExporterPath(path), output,
                                 rate);
    QVERIFY(exportsSuccessfully(exporter.get(), 120000));

    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, int(sceneSeconds * rate));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frameRate, QStringLiteral("%1/1").arg(rate));
    QCOMPARE(movie.stream(QStringLiteral("audio"))->sampleRate, 44100);
    const QVector<QImage> frames = decodeMovieFrames(output, 320, 180);
    QCOMPARE(frames.size(), int(sceneSeconds * rate));
    for (int n = 0; n < frames.size(); ++n)
        QCOMPARE(KlzTest::readFrameIndex(frames.at(n)), n);

    QVector<qint16> sound;
    QVERIFY(KlzTest::decodeAudio(output, 44100, 2, &sound));
    QVERIFY(sound.size() / 2 > 44100);
    QVERIFY(std::abs(KlzTest::measureFrequency(sound.constData() + 2 * 22050, 44100, 2, 1, 44100) - 660) < 3);
}

void TestAVExporter::framesConvertedWhereTheyWereReadBackAreTheSameInEveryRun()
{
    // The FFmpeg path's encode stage converts each frame, in slices on several threads, inside the buffer it was
    // read back into, while the export thread composes the next frames, queues their read-back and takes back the
    // buffers already converted. A buffer taken back or read into again before its conversion has ended, or frames
    // handed on out of order, change a few frames from one run to the next. At full size (many slices), with a clip,
    // a moving square and a title in every frame, and through ProRes, whose encoder gives the same bytes for the
    // same pictures (x264 does not under a rate cap: its threads share the rate control), two runs must agree on
    // every frame.
    const QSize size(1920, 1080);
    QStringList runs[2];
    for (QStringList &hashes : runs) {
        ExportScene scene(size.width(), size.height(), sceneSeconds, ExportScene::WithoutSound,
                          ExportScene::ClipAndTitle);
        QVERIFY(scene.isValid());
        const QString output = scene.filePath(QStringLiteral("run.mov"));
        auto exporter = makeExporter(scene, size.width(), size.height(), AVExporterCodec_ProRes, false,
                                     AVExporterPath_FFmpeg, output);
        QVERIFY(exportsSuccessfully(exporter.get(), 120000));
        hashes = decodedFrameHashes(output);
        QCOMPARE(hashes.size(), int(sceneSeconds * frameRate));
    }
    for (int n = 0; n < runs[0].size(); ++n)
        QVERIFY2(runs[0].at(n) == runs[1].at(n), qPrintable(QStringLiteral("frame %1 differs").arg(n)));
}

void TestAVExporter::transparentExportKeepsStraightColourBesideItsAlpha_data()
{
    addPathRows();
}

void TestAVExporter::transparentExportKeepsStraightColourBesideItsAlpha()
{
    QFETCH(int, path);
    ExportScene scene(160, 90, 1.0, ExportScene::WithoutSound, ExportScene::Transparent);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("alpha.mov"));
    auto exporter = makeExporter(scene, 160, 90, AVExporterCodec_ProRes, true, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get()));

    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    // ProRes 4444 with its alpha plane (decoded as 12-bit by FFmpeg's decoder).
    QCOMPARE(movie.stream(QStringLiteral("video"))->profile, QStringLiteral("4444"));
    QCOMPARE(movie.stream(QStringLiteral("video"))->pixelFormat, QStringLiteral("yuva444p12le"));
    const QVector<QImage> frames = decodeMovieFrames(output, 160, 90, 1);
    QCOMPARE(frames.size(), 1);
    const QImage &frame = frames.first();
    // Left: nothing at all. Right: red at half alpha, stored as full red (premultiplied it would be 128; the
    // round trip through limited-range YUV and the decoder's conversion costs a few tens of levels).
    const QColor empty = frame.pixelColor(40, 45);
    const QColor red = frame.pixelColor(120, 45);
    QVERIFY2(empty.alpha() <= 2, qPrintable(QString::number(empty.alpha())));
    QVERIFY2(std::abs(red.alpha() - 128) <= 3, qPrintable(QString::number(red.alpha())));
    QVERIFY2(red.red() >= 215 && red.green() <= 16 && red.blue() <= 16,
             qPrintable(QStringLiteral("%1 %2 %3").arg(red.red()).arg(red.green()).arg(red.blue())));
}

void TestAVExporter::sceneWithoutSoundWritesVideoOnly_data()
{
    addPathRows();
}

void TestAVExporter::sceneWithoutSoundWritesVideoOnly()
{
    QFETCH(int, path);
    ExportScene scene(160, 90, 1.0, ExportScene::WithoutSound);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("silent.mp4"));
    auto exporter = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get()));
    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.streams.size(), 1);
    QCOMPARE(movie.streams.first().type, QStringLiteral("video"));
    QCOMPARE(movie.streams.first().frames, frameRate);
}

void TestAVExporter::disabledSoundStillEndsWithSilence_data()
{
    addPathRows();
}

void TestAVExporter::disabledSoundStillEndsWithSilence()
{
    QFETCH(int, path);
    ExportScene scene(160, 90, 1.0, ExportScene::WithDisabledTone);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("muted.mp4"));
    auto exporter = makeExporter(scene, 160, 90, AVExporterCodec_H264, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get(), 30000));
    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, frameRate);
    const ProbedStream *audio = movie.stream(QStringLiteral("audio"));
    QVERIFY(audio);
    QVERIFY2(std::abs(audio->duration - 1.0) < 0.1, qPrintable(QString::number(audio->duration)));
    QVector<qint16> sound;
    QVERIFY(KlzTest::decodeAudio(output, 44100, 2, &sound));
    QVERIFY(KlzTest::peak(sound.constData(), sound.size() / 2, 2, 0) < 100);
}

void TestAVExporter::oddSizeIsRoundedDownToEven_data()
{
    addPathRows();
}

void TestAVExporter::oddSizeIsRoundedDownToEven()
{
    QFETCH(int, path);
    ExportScene scene(161, 91, 0.5, ExportScene::WithoutSound);
    QVERIFY(scene.isValid());
    const QString output = scene.filePath(QStringLiteral("odd.mp4"));
    auto exporter = makeExporter(scene, 161, 91, AVExporterCodec_H264, false, AVExporterPath(path), output);
    QVERIFY(exportsSuccessfully(exporter.get()));
    const ProbedMovie movie = probeMovie(output);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    const ProbedStream *video = movie.stream(QStringLiteral("video"));
    QCOMPARE(QSize(video->width, video->height), QSize(160, 90));
    QCOMPARE(video->frames, 15);
}

KLZ_TEST_MAIN(TestAVExporter)
#include "tst_avexporter.moc"
