// Movie export through the editor probe, as the export popup drives the controller: resolutions, frame rates and
// codecs checked with ffprobe (codec, size, rate, duration, AAC 44100 Hz stereo); the progress never above 0.99 before
// delivery; the cached movie delivered again without encoding until a save with changes; a cancelled export leaving
// no file; a paused export not advancing; a transparent background giving ProRes with alpha; a second request during an export doing nothing; the
// composition back at the preview size after every end.
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject op(const char *name, QJsonObject arguments = QJsonObject())
{
    arguments.insert("op", QLatin1String(name));
    return arguments;
}

QJsonObject exportOp(int resolution, int frameRate, const char *codec = nullptr, QJsonObject more = QJsonObject())
{
    more.insert("resolution", resolution);
    more.insert("frameRate", frameRate);
    if (codec)
        more.insert("codec", QLatin1String(codec));
    return op("export", more);
}

} // namespace

class TestEditorProbeExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportsThroughTheController();

private:
    QTemporaryDir m_dir;
    QString m_videos;
};

void TestEditorProbeExport::initTestCase()
{
    // The photo library (Videos/Klipzar) of a user of the test's own; the probe inherits it.
    m_videos = KlzTest::isolateUserDirectories() + QStringLiteral("/Videos/Klipzar");
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    ProjectFixtures::Settings settings; // 16:9 landscape
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Trip"), settings));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 0, 1, 1,
                                               KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("1"));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 1, 2,
                                               KlzTest::fixturePath(QStringLiteral("still_red_halfalpha.png"))));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Trip"), maps));
}

void TestEditorProbeExport::exportsThroughTheController()
{
    const QJsonArray script{
        op("openWindow"), op("open"), op("beforeExport"),
        exportOp(1, 24),                                            // 0: h264, the project's choice
        exportOp(2, 25, "hevc"),                                    // 1
        exportOp(3, 30, "prores"),                                  // 2
        exportOp(3, 60, nullptr, {{"secondRequest", true}}),        // 3: the second request does nothing
        exportOp(1, 24),                                            // 4: cached
        op("setSettings", {{"frameRate", 25}}), op("beforeExport"), // the save with changes clears the cache
        exportOp(1, 24),                                            // 5: encoded again
        exportOp(2, 30, nullptr, {{"cancelAfter", 0}}),             // 6: cancelled
        op("setSettings", {{"resolution", 4}}), op("beforeExport"), // 19.5:9
        exportOp(3, 30, nullptr, {{"pauseFor", 1}}),                // 7: paused for a second on the way
        op("setSettings", {{"backgroundColor", "#00000000"}}), op("beforeExport"),
        exportOp(1, 30),                                            // 8: transparent
    };
    const QString scriptPath = m_dir.filePath(QStringLiteral("export.json"));
    QFile file(scriptPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"operations", script}}).toJson());
    file.close();
    const QString output = m_dir.filePath(QStringLiteral("dump.json"));
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        {QStringLiteral("--output"), output, m_dir.filePath(QStringLiteral("work/Projects/Trip")), scriptPath},
        600000);
    QVERIFY2(run.exitCode == 0, run.err.mid(run.err.lastIndexOf("klz_editorprobe: ")).constData());
    QFile dumpFile(output);
    QVERIFY(dumpFile.open(QIODevice::ReadOnly));
    const QJsonObject dump = QJsonDocument::fromJson(dumpFile.readAll()).object();

    QJsonArray exports;
    int checks = 0;
    for (const QJsonValue &value : dump.value("exports").toArray()) {
        if (value.toObject().contains("check")) {
            QVERIFY(value.toObject().value("check").toBool());
            ++checks;
        } else {
            exports.append(value);
        }
    }
    QCOMPARE(checks, 4);
    QCOMPARE(exports.size(), 9);

    struct Expected {
        const char *name; // in the project directory and in Videos/Klipzar
        const char *codec;
        QSize size;
        const char *rate;
        bool encoded;
    };
    const QList<Expected> expected = {
        {"Trip_540p_h264_24fps.mp4", "h264", {960, 540}, "24/1", true},
        {"Trip_720p_hevc_25fps.mp4", "hevc", {1280, 720}, "25/1", true},
        {"Trip_1080p_prores_30fps.mov", "prores", {1920, 1080}, "30/1", true},
        {"Trip_1080p_h264_60fps.mp4", "h264", {1920, 1080}, "60/1", true},
        {"Trip_540p_h264_24fps.mp4", nullptr, {}, nullptr, false},
        {"Trip_540p_h264_24fps.mp4", "h264", {960, 540}, "24/1", true},
        {nullptr, nullptr, {}, nullptr, true},
        {"Trip_1080p_h264_30fps.mp4", "h264", {1920, 886}, "30/1", true},
        {"Trip_540p_prores_30fps.mov", "prores", {960, 442}, "30/1", true},
    };
    const QString projectDirectory = dump.value("project").toObject().value("directory").toString();
    for (int index = 0; index < expected.size(); ++index) {
        const QJsonObject result = exports.at(index).toObject();
        const Expected &want = expected.at(index);
        const QByteArray label = QByteArray::number(index);
        // One end, after at most one exporter; the bar below 0.99 until the delivery shows 0.99.
        QVERIFY2(result.value("ends").toInt() == 1, label);
        QVERIFY2(result.value("exporterStarts").toInt() == (want.encoded ? 1 : 0), label);
        QVERIFY2(result.value("encoded").toBool() == want.encoded, label);
        QVERIFY2(result.value("maxProgressBeforeDelivery").toDouble() < 0.99, label);
        if (!want.name) {
            // Cancelled: the popup goes, no error panel, no file.
            QVERIFY(result.value("dismissed").toBool());
            QVERIFY(!result.contains("code"));
            QVERIFY(!QFileInfo::exists(projectDirectory + QStringLiteral("/Trip_720p_h264_30fps.mp4")));
            continue;
        }
        QVERIFY2(result.value("code").toInt() == 0, qPrintable(result.value("error").toString()));
        QCOMPARE(result.value("file").toString(), projectDirectory + QLatin1Char('/') + QLatin1String(want.name));
        QCOMPARE(float(result.value("lastProgress").toDouble()), 0.99f);
        QVERIFY2(result.value("thumbnail").toArray().at(0).toInt() > 0, label);
        if (!want.codec)
            continue;
        // The library's copy: the first delivery keeps the name, a later one of the same movie gets "-1".
        const QString saved = m_videos + QLatin1Char('/')
                              + (index == 5 ? QStringLiteral("Trip_540p_h264_24fps-2.mp4") : QLatin1String(want.name));
        const ProbedMovie movie = probeMovie(saved);
        QVERIFY2(movie.valid, qPrintable(saved + QStringLiteral(": ") + movie.error));
        const ProbedStream *video = movie.stream(QStringLiteral("video"));
        const ProbedStream *audio = movie.stream(QStringLiteral("audio"));
        QVERIFY(video && audio);
        QCOMPARE(video->codec, QLatin1String(want.codec));
        QCOMPARE(QSize(video->width, video->height), want.size);
        QCOMPARE(video->frameRate, QLatin1String(want.rate));
        QVERIFY2(qAbs(movie.duration - 1.0) < 0.1, qPrintable(QString::number(movie.duration)));
        QCOMPARE(audio->codec, QStringLiteral("aac"));
        QCOMPARE(audio->sampleRate, 44100);
        QCOMPARE(audio->channels, 2);
        if (index != 8)
            continue;
        // The transparent project's movie keeps its alpha: the bars beside the 16:9 clip are see-through.
        QVERIFY2(video->pixelFormat.startsWith(QLatin1String("yuva")), qPrintable(video->pixelFormat));
        const QVector<QImage> frames = decodeMovieFrames(saved, 96, 44, 1);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(qAlpha(frames.at(0).pixel(0, 22)), 0);
        QCOMPARE(qAlpha(frames.at(0).pixel(48, 22)), 255);
    }
    // While paused the export does not advance (measured once the frames in flight at the pause have arrived),
    // and it was paused on the way, not after its end.
    const QJsonArray paused = exports.at(7).toObject().value("paused").toArray();
    QVERIFY(paused.at(0).toDouble() > 0);
    QVERIFY2(paused.at(0).toDouble() < 0.99, qPrintable(QString::number(paused.at(0).toDouble())));
    QVERIFY2(paused.at(1).toDouble() - paused.at(0).toDouble() < 0.1,
             qPrintable(QStringLiteral("%1 -> %2").arg(paused.at(0).toDouble()).arg(paused.at(1).toDouble())));
    // The cached delivery saved the same movie again.
    QVERIFY(QFileInfo::exists(m_videos + QStringLiteral("/Trip_540p_h264_24fps-1.mp4")));

    // The composition went back to the preview's size after the last export.
    const QJsonObject composition = dump.value("engine").toObject().value("composition").toObject();
    const QJsonArray videoSize = dump.value("project").toObject().value("videoSize").toArray();
    QCOMPARE(composition.value("width").toInt(), videoSize.at(0).toInt());
    QCOMPARE(composition.value("height").toInt(), videoSize.at(1).toInt());
}

KLZ_TEST_GUILESS_MAIN(TestEditorProbeExport)
#include "tst_editorprobe_export.moc"
