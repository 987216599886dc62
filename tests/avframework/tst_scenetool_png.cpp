// The scene tool's PNG mode: a scene of picture segments (a still one with keyframes, an animated GIF) drawn to
// PNG files at the scene's times, checked on the files' pixels.
#include "tests/testkit/gifwriter.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(KLZ_SCENE_TOOL), arguments);
    Run run;
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return run;
    }
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = tool.readAllStandardOutput();
    run.err = tool.readAllStandardError();
    return run;
}

QImage solid(QRgb color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestSceneToolPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framesAreDrawnToPngFiles();
    void pngModeNeedsAnOutputDirectory();
    void picturesAreRefusedWhereNothingIsDrawn();

private:
    QTemporaryDir m_dir;
    QString m_scene;
};

void TestSceneToolPng::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(solid(qRgb(255, 0, 0), 32).save(m_dir.filePath(QStringLiteral("red.png"))));
    QVERIFY(KlzTest::writeGif(m_dir.filePath(QStringLiteral("blink.gif")),
                              {{solid(qRgb(0, 255, 0), 8), 50}, {solid(qRgb(0, 0, 255), 8), 50}}));
    // A red picture over the whole output, shrinking to half size over its second second (a span from 0.25 to
    // 0.5 of its 4 s); a small GIF in the top-left corner, green for half a second, then blue.
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 64}, {"height", 64}, {"background", QJsonArray{0, 0, 0, 1}}}},
        {"times", QJsonArray{0.5, 1.5, 3.0}},
        {"segments",
         QJsonArray{
             QJsonObject{{"kind", "picture"}, {"id", 1}, {"start", 0}, {"duration", 4}, {"file", "red.png"},
                         {"keyframes", QJsonArray{QJsonObject{
                                           {"easing", 1}, {"start", 0.25}, {"duration", 0.25},
                                           {"begin", QJsonArray{QJsonObject{{"code", 3}, {"values", QJsonArray{1, 1}}}}},
                                           {"end", QJsonArray{QJsonObject{{"code", 3},
                                                                          {"values", QJsonArray{0.5, 0.5}}}}}}}}},
             QJsonObject{{"kind", "picture"}, {"id", 2}, {"start", 0}, {"duration", 4}, {"file", "blink.gif"},
                         {"properties",
                          QJsonArray{QJsonObject{{"code", 3}, {"values", QJsonArray{0.25, 0.25}}},
                                     QJsonObject{{"code", 2}, {"values", QJsonArray{-0.375, -0.375}}}}}},
         }},
    };
    m_scene = m_dir.filePath(QStringLiteral("scene.json"));
    QFile file(m_scene);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
}

void TestSceneToolPng::framesAreDrawnToPngFiles()
{
    const QString frames = m_dir.filePath(QStringLiteral("frames"));
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), QStringLiteral("--output"), frames,
                             m_scene});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonArray report = QJsonDocument::fromJson(run.out).object().value(QLatin1String("frames")).toArray();
    QCOMPARE(report.size(), 3);
    QCOMPARE(report.at(1).toObject().value(QLatin1String("time")).toDouble(), 1.5);

    QImage images[3];
    for (int i = 0; i < 3; ++i) {
        images[i] = QImage(report.at(i).toObject().value(QLatin1String("file")).toString());
        QCOMPARE(images[i].size(), QSize(64, 64));
    }
    // 0.5 s: red everywhere; the GIF's second frame (blue) starts at exactly 0.5 s.
    QCOMPARE(images[0].pixel(40, 40), qRgb(255, 0, 0));
    QCOMPARE(images[0].pixel(2, 40), qRgb(255, 0, 0));
    QCOMPARE(images[0].pixel(8, 8), qRgb(0, 0, 255));
    // 1.5 s: halfway through the shrink (linear): 0.75 of the side, 8 to 56; the GIF's loop is at 0.5 s again.
    QCOMPARE(images[1].pixel(32, 32), qRgb(255, 0, 0));
    QCOMPARE(images[1].pixel(12, 32), qRgb(255, 0, 0));
    QCOMPARE(images[1].pixel(60, 32), qRgb(0, 0, 0));
    QCOMPARE(images[1].pixel(8, 8), qRgb(0, 0, 255));
    // 3 s: the end state holds, half size, 16 to 48; the GIF starts its fourth loop, green.
    QCOMPARE(images[2].pixel(32, 32), qRgb(255, 0, 0));
    QCOMPARE(images[2].pixel(12, 32), qRgb(0, 0, 0));
    QCOMPARE(images[2].pixel(8, 8), qRgb(0, 255, 0));
}

void TestSceneToolPng::pngModeNeedsAnOutputDirectory()
{
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), m_scene});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("--output"));
}

void TestSceneToolPng::picturesAreRefusedWhereNothingIsDrawn()
{
    const Run run = runTool({m_scene});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--mode png"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestSceneToolPng)
#include "tst_scenetool_png.moc"
