// The scene tool's export mode: a scene of a frame-index clip, a picture and a title exported to a movie file,
// checked on the file itself.
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/toolrun.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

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
}

void TestSceneToolExport::exportNeedsAnOutputAndAKnownCodec()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Run run = runTool(arguments << m_scene);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
}

QTEST_GUILESS_MAIN(TestSceneToolExport)
#include "tst_scenetool_export.moc"
