// The scene tool's export mode: a scene of a frame-index clip, a picture and a title exported to a movie file,
// checked on the file itself.
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

using Run = KlzTest::ToolRun;

Run runTool(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_SCENE_TOOL), arguments, 120000);
}

} // namespace

class TestSceneToolExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sceneIsExportedToAMovie_data();
    void sceneIsExportedToAMovie();
    void exportNeedsAnOutputAndAKnownCodec_data();
    void exportNeedsAnOutputAndAKnownCodec();
    void exportCarriesTheMixedSoundOfVideosAndSounds();

private:
    QTemporaryDir m_dir;
    QString m_scene;
};

void TestSceneToolExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(Qt::white);
    QVERIFY(square.save(m_dir.filePath(QStringLiteral("square.png"))));
    const QString clip = KlzTest::fixturePath(QStringLiteral("clip_30fps_longgop.mp4"));
    QVERIFY(!clip.isEmpty());
    // One second of the clip over the whole output, a small square in the middle and a title.
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 320}, {"height", 180}, {"background", QJsonArray{0, 0, 0, 1}}}},
        {"segments",
         QJsonArray{
             QJsonObject{{"kind", "video"}, {"id", 1}, {"start", 0}, {"duration", 1}, {"file", clip},
                         {"trimStart", 0}, {"trimDuration", 1}},
             QJsonObject{{"kind", "picture"}, {"id", 2}, {"start", 0}, {"duration", 1}, {"file", "square.png"},
                         {"properties", QJsonArray{QJsonObject{{"code", 3}, {"values", QJsonArray{0.1, 0.1}}}}}},
             QJsonObject{{"kind", "text"}, {"id", 3}, {"start", 0}, {"duration", 1}, {"text", "Klipzar"},
                         {"font", QJsonObject{{"family", "DejaVu Sans"}, {"style", ""}}}},
         }},
    };
    m_scene = m_dir.filePath(QStringLiteral("scene.json"));
    QFile file(m_scene);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
}

void TestSceneToolExport::sceneIsExportedToAMovie_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("videoCodec");
    QTest::newRow("default codec") << QString() << "movie.mp4" << "h264";
    QTest::newRow("prores") << "prores" << "movie.mov" << "prores";
}

void TestSceneToolExport::sceneIsExportedToAMovie()
{
    QFETCH(QString, codec);
    QFETCH(QString, file);
    QFETCH(QString, videoCodec);
    const QString movie = m_dir.filePath(file);
    QStringList arguments{QStringLiteral("--mode"), QStringLiteral("export"), QStringLiteral("--output"), movie};
    if (!codec.isEmpty())
        arguments << QStringLiteral("--codec") << codec;
    const Run run = runTool(arguments << m_scene);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(report.value(QLatin1String("movie")).toString(), movie);
    QCOMPARE(report.value(QLatin1String("duration")).toDouble(), 1.0);
    // The first progress line comes with the first frames written (timings start there), the last at the end.
    QList<QByteArray> progress;
    for (const QByteArray &line : run.err.split('\n')) {
        if (line.startsWith("klz_scene: exported"))
            progress.append(line);
    }
    QVERIFY2(progress.size() >= 2, run.err.constData());
    // One frame of 30 written: 3 %.
    QCOMPARE(progress.first(), QByteArray("klz_scene: exported 3%"));
    QCOMPARE(progress.last(), QByteArray("klz_scene: exported 100%"));

    const ProbedMovie probed = probeMovie(movie);
    QVERIFY2(probed.valid, qPrintable(probed.error));
    const ProbedStream *video = probed.stream(QStringLiteral("video"));
    QVERIFY(video);
    QCOMPARE(video->codec, videoCodec);
    QCOMPARE(QSize(video->width, video->height), QSize(320, 180));
    QCOMPARE(video->frames, 30);
    const QVector<QImage> frames = decodeMovieFrames(movie, 320, 180);
    QCOMPARE(frames.size(), 30);
    for (int n = 0; n < frames.size(); ++n)
        QCOMPARE(KlzTest::readFrameIndex(frames.at(n)), n);
}

void TestSceneToolExport::exportNeedsAnOutputAndAKnownCodec_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no output") << QStringList{QStringLiteral("--mode"), QStringLiteral("export")}
                               << QByteArray("--output");
    QTest::newRow("unknown codec") << QStringList{QStringLiteral("--mode"), QStringLiteral("export"),
                                                  QStringLiteral("--output"), QStringLiteral("x.mp4"),
                                                  QStringLiteral("--codec"), QStringLiteral("vp8")}
                                   << QByteArray("vp8");
    QTest::newRow("bad audio bit rate") << QStringList{QStringLiteral("--mode"), QStringLiteral("export"),
                                                       QStringLiteral("--output"), QStringLiteral("x.mp4"),
                                                       QStringLiteral("--audio-bitrate"), QStringLiteral("fast")}
                                        << QByteArray("--audio-bitrate");
}

void TestSceneToolExport::exportNeedsAnOutputAndAKnownCodec()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Run run = runTool(arguments << m_scene);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
}

void TestSceneToolExport::exportCarriesTheMixedSoundOfVideosAndSounds()
{
    const QString clip = KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4")); // 440 Hz left, 660 right
    const QString tone = KlzTest::fixturePath(QStringLiteral("tone_440_44100_mono.wav")); // 440 Hz on both
    QVERIFY(!clip.isEmpty() && !tone.isEmpty());
    const auto volume = [](double value) { return QJsonObject{{"code", 15}, {"values", QJsonArray{value}}}; };
    const auto pitch = [](double value) { return QJsonObject{{"code", 65}, {"values", QJsonArray{value}}}; };
    // Each sound takes a frequency of its own on the left channel, so that the mix can be taken apart:
    // the video's sound at half volume (440 Hz, 0 to 3 s), a voice-over played twice as fast an octave down
    // (220 Hz, 0.2 to 0.7 s), music a fifth up fading out over its second (660 Hz, 1 to 2 s), and a sound effect
    // an octave up at a quarter volume (880 Hz, 2 to 3 s).
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 160}, {"height", 90}}},
        {"segments",
         QJsonArray{
             QJsonObject{{"kind", "video"}, {"id", 1}, {"start", 0}, {"file", clip}, {"software", true},
                         {"trimStart", 0}, {"trimDuration", 3}, {"properties", QJsonArray{volume(0.5)}}},
             QJsonObject{{"kind", "voice"}, {"id", 2}, {"start", 0.2}, {"duration", 0.5}, {"file", tone},
                         {"trimStart", 0}, {"trimDuration", 1}, {"properties", QJsonArray{pitch(0.5)}}},
             QJsonObject{{"kind", "music"}, {"id", 3}, {"start", 1}, {"file", tone}, {"trimStart", 0.5},
                         {"trimDuration", 1}, {"properties", QJsonArray{pitch(1.5)}},
                         {"keyframes", QJsonArray{QJsonObject{{"easing", 1}, {"start", 0}, {"duration", 1},
                                                              {"begin", QJsonArray{volume(1)}},
                                                              {"end", QJsonArray{volume(0)}}}}}},
             QJsonObject{{"kind", "sound"}, {"id", 4}, {"start", 2}, {"file", tone}, {"trimDuration", 1},
                         {"properties", QJsonArray{pitch(2), volume(0.25)}}},
         }},
    };
    const QString scenePath = m_dir.filePath(QStringLiteral("sound_scene.json"));
    QFile file(scenePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
    file.close();

    const QString movie = m_dir.filePath(QStringLiteral("sound.mp4"));
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("export"), QStringLiteral("--output"), movie,
                             scenePath});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const ProbedMovie probed = probeMovie(movie);
    QVERIFY2(probed.valid, qPrintable(probed.error));
    QVERIFY(probed.stream(QStringLiteral("audio")));
    QVector<qint16> sound;
    QString error;
    QVERIFY2(KlzTest::decodeAudio(movie, 44100, 2, &sound, &error), qPrintable(error));
    QVERIFY(sound.size() / 2 >= 3 * 44100 - 2048);

    const auto amplitude = [&sound](double from, double to, double frequency) {
        const qint64 first = qint64(from * 44100);
        return KlzTest::toneAmplitude(sound.constData() + 2 * first, qint64((to - from) * 44100), 2, 0, 44100,
                                      frequency);
    };
    const auto near = [](double measured, double expected) { return std::abs(measured - expected) < expected * 0.12; };
    QStringList wrong;
    const auto expect = [&](double from, double to, double frequency, double expected) {
        const double measured = amplitude(from, to, frequency);
        const bool ok = expected == 0 ? measured < 600 : near(measured, expected);
        if (!ok)
            wrong << QStringLiteral("%1 Hz from %2 to %3 s: %4, %5 expected")
                         .arg(frequency).arg(from).arg(to).arg(measured).arg(expected);
    };
    // The mono tone reaches each stereo channel at -3 dB, as the resampler spreads one channel over two.
    const double mono = 16384 / std::sqrt(2.0);
    expect(0.25, 0.65, 440, 8192);  // the video's sound at half volume
    expect(0.25, 0.65, 220, mono);  // the voice-over, faster and lower
    expect(0.25, 0.65, 660, 0);
    expect(1.1, 1.9, 440, 8192);
    expect(1.1, 1.9, 220, 0);
    expect(2.2, 2.8, 880, mono / 4); // the sound effect, higher and quieter
    expect(2.2, 2.8, 660, 0);
    // The music fades out along its keyframe: about three quarters of full early in its second, a quarter late.
    expect(1.15, 1.35, 660, mono * 0.75);
    expect(1.65, 1.85, 660, mono * 0.25);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

KLZ_TEST_GUILESS_MAIN(TestSceneToolExport)
#include "tst_scenetool_export.moc"
