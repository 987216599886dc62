// The scene tool's PNG mode: a scene of picture segments (a still one with keyframes, an animated GIF) drawn to
// PNG files at the scene's times, checked on the files' pixels.
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"
#include "tests/testkit/gifwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = KlzTest::ToolRun;

// All the tests start the tool through this wrapper, so its path is given in one place.
// QStringLiteral needs KLZ_SCENE_TOOL to expand to a string literal; without it the file does not
// compile.
Run runTool(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_SCENE_TOOL), arguments, 60000);
}

QImage solid(QRgb color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A QRgb picks the fill() overload that stores a raw pixel value, which fits because ARGB32
    // keeps its pixels in QRgb's layout. qRgb() sets alpha to 255, so the squares are opaque.
    image.fill(color);
    return image;
}

} // namespace

// Qt Test runs initTestCase() first, then the other slots in declared order; a _data slot feeds
// rows to the slot of the same name. The tests share the directory and the first scene, and each
// runs the tool afresh and judges its exit code, its error text or the PNG files its JSON report
// lists. Tests that need another scene write their own.
class TestSceneToolPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framesAreDrawnToPngFiles();
    void pngModeNeedsAnOutputDirectory();
    void picturesAreRefusedWhereNothingIsDrawn();
    void videoPictureAndTitleAreDrawnTogether_data();
    void videoPictureAndTitleAreDrawnTogether();
    void unplayableVideoStopsTheTool();
    void brokenPicturesStopTheTool_data();
    void brokenPicturesStopTheTool();

private:
    // Pictures, scene files and output go in here together, since the scenes name most of their
    // pictures by bare file name. The directory is removed with the object.
    QTemporaryDir m_dir;
    // Path of the shared scene file, empty until initTestCase() sets it. The tests that use it
    // only read the file.
    QString m_scene;
};

// A failure in here makes Qt Test skip all the tests, so none runs against a half-made scene.
void TestSceneToolPng::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(solid(qRgb(255, 0, 0), 32).save(m_dir.filePath(QStringLiteral("red.png"))));
    // The delays are in hundredths of a second, GIF's own unit: 50 + 50 makes a loop of 1 s. The
    // checks at 0.5, 1.5 and 3 s rely on that length.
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
    // The file is flushed and closed when this object goes out of scope at the end of the
    // function, before a test hands the path to the tool.
    QFile file(m_scene);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
}

void TestSceneToolPng::framesAreDrawnToPngFiles()
{
    // Nothing creates this directory before the run, so the tool has to cope with an output path
    // that does not exist yet.
    const QString frames = m_dir.filePath(QStringLiteral("frames"));
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), QStringLiteral("--output"), frames,
                             m_scene});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Output that is not JSON gives an empty array here, so the size check below catches it before
    // an entry is read.
    const QJsonArray report = QJsonDocument::fromJson(run.out).object().value(QLatin1String("frames")).toArray();
    QCOMPARE(report.size(), 3);
    // The second entry matches the second of the scene's times, so the entries can be checked by
    // index below.
    QCOMPARE(report.at(1).toObject().value(QLatin1String("time")).toDouble(), 1.5);

    QImage images[3];
    for (int i = 0; i < 3; ++i) {
        images[i] = QImage(report.at(i).toObject().value(QLatin1String("file")).toString());
        // A file that is missing or does not load gives a null image of size 0 by 0, so this check
        // also covers loading.
        QCOMPARE(images[i].size(), QSize(64, 64));
    }
    // 0.5 s: red everywhere; the GIF's second frame (blue) starts at exactly 0.5 s.
    QCOMPARE(images[0].pixel(40, 40), qRgb(255, 0, 0));
    // The keyframe starts at 0.25 of 4 s, that is at 1 s, so the red still reaches the left edge.
    // Row 40 lies below the GIF.
    QCOMPARE(images[0].pixel(2, 40), qRgb(255, 0, 0));
    // The GIF's side is 0.25 of 64, 16 pixels, and its centre is moved by -0.375 of 64, 24 pixels,
    // from 32 to 8. It covers 0 to 16 both ways, and this is its middle.
    QCOMPARE(images[0].pixel(8, 8), qRgb(0, 0, 255));
    // 1.5 s: halfway through the shrink (linear): 0.75 of the side, 8 to 56; the GIF's loop is at 0.5 s again.
    QCOMPARE(images[1].pixel(32, 32), qRgb(255, 0, 0));
    // 1.5 s is 0.375 of the segment, and (0.375 - 0.25) / 0.25 is 0.5 of the way from scale 1 to
    // 0.5. Column 12 is inside the 8 to 56 square and column 60 outside it.
    QCOMPARE(images[1].pixel(12, 32), qRgb(255, 0, 0));
    QCOMPARE(images[1].pixel(60, 32), qRgb(0, 0, 0));
    QCOMPARE(images[1].pixel(8, 8), qRgb(0, 0, 255));
    // 3 s: the end state holds, half size, 16 to 48; the GIF starts its fourth loop, green.
    QCOMPARE(images[2].pixel(32, 32), qRgb(255, 0, 0));
    // The same pixel was red at 1.5 s, so black here tells the half-size square, which starts at
    // 16, from the 0.75 one, which starts at 8.
    QCOMPARE(images[2].pixel(12, 32), qRgb(0, 0, 0));
    QCOMPARE(images[2].pixel(8, 8), qRgb(0, 255, 0));
}

void TestSceneToolPng::pngModeNeedsAnOutputDirectory()
{
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), m_scene});
    // A missing option ends with 1, while a scene the tool cannot draw ends with 2 in the other
    // tests.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("--output"));
}

// The same scene draws without error in framesAreDrawnToPngFiles(), so the refusal comes from the
// mode alone. The message has to name the mode that would work.
void TestSceneToolPng::picturesAreRefusedWhereNothingIsDrawn()
{
    const Run run = runTool({m_scene});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--mode png"), run.err.constData());
}

void TestSceneToolPng::videoPictureAndTitleAreDrawnTogether_data()
{
    // The value goes into the video segment's "software" field, and both rows must pass the same
    // pixel checks.
    QTest::addColumn<bool>("software");
    QTest::newRow("software decoding") << true;
    QTest::newRow("platform reader") << false;
}

void TestSceneToolPng::videoPictureAndTitleAreDrawnTogether()
{
    QFETCH(bool, software);
    QVERIFY(solid(qRgb(0, 0, 255), 32).save(m_dir.filePath(QStringLiteral("blue.png"))));
    // The frame-indexed clip over the whole output, 2 s of it from 1 s on; a blue picture in the bottom-right
    // quarter of a quarter; a red title across the middle, below the clip's index rows.
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 320}, {"height", 180}}},
        {"times", QJsonArray{0.0, 1.0}},
        {"segments",
         QJsonArray{
             QJsonObject{{"kind", "video"}, {"id", 1}, {"start", 0}, {"software", software},
                         {"file", KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))},
                         {"trimStart", 1.0}, {"trimDuration", 2.0}},
             QJsonObject{{"kind", "picture"}, {"id", 2}, {"start", 0}, {"duration", 2}, {"file", "blue.png"},
                         {"properties",
                          QJsonArray{QJsonObject{{"code", 3}, {"values", QJsonArray{0.25, 0.25}}},
                                     QJsonObject{{"code", 2}, {"values", QJsonArray{0.375, 0.375}}}}}},
             QJsonObject{{"kind", "text"}, {"id", 3}, {"start", 0}, {"duration", 2}, {"text", "KLIPZAR"},
                         {"properties", QJsonArray{QJsonObject{{"code", 17}, {"values", QJsonArray{1, 0, 0}}}}}},
         }},
    };
    const QString path = m_dir.filePath(QStringLiteral("movie_scene.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
    // The tool is another process and opens the file by its path; bytes still in this object's
    // buffer would be missing there.
    file.close();

    // Each row gets its own directory, so a PNG left by the first row cannot pass for one drawn by
    // the second.
    const QString frames = m_dir.filePath(software ? QStringLiteral("software") : QStringLiteral("reader"));
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), QStringLiteral("--output"), frames,
                             path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonArray report = QJsonDocument::fromJson(run.out).object().value(QLatin1String("frames")).toArray();
    QCOMPARE(report.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QImage image(report.at(i).toObject().value(QLatin1String("file")).toString());
        QCOMPARE(image.size(), QSize(320, 180));
        // Media time 1 s + t: frames 25 and 50 carry their index in the top rows.
        QCOMPARE(KlzTest::readFrameIndex(image), 25 + 25 * i);
        // The picture's centre is moved by 0.375 of each side: 160 + 120 = 280 across and 90 +
        // 67.5 = 157.5 down.
        QCOMPARE(image.pixel(280, 158), qRgb(0, 0, 255));
        // Even at a quarter of the full width, 80 pixels, the picture would reach only from 240 to
        // 320, so column 200 must not show it.
        QVERIFY(image.pixel(200, 158) != qRgb(0, 0, 255));
        int redPixels = 0;
        for (int y = 40; y < 140; ++y) {
            for (int x = 0; x < 320; ++x) {
                const QRgb p = image.pixel(x, y);
                // Each match adds 1. Nearly red pixels are counted, not looked up at fixed places,
                // because the shapes and the smoothed edges of the letters depend on the font.
                redPixels += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            }
        }
        QVERIFY2(redPixels > 100, qPrintable(QStringLiteral("%1 red title pixels").arg(redPixels)));
    }
}

void TestSceneToolPng::unplayableVideoStopsTheTool()
{
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 64}, {"height", 36}}},
        {"times", QJsonArray{0.0}},
        {"segments", QJsonArray{QJsonObject{{"kind", "video"}, {"id", 4}, {"software", true},
                                            {"file", "no_such_movie.mp4"}}}},
    };
    const QString path = m_dir.filePath(QStringLiteral("missing_movie.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(scene).toJson());
    file.close();
    // The output option is given so that the run does not end with 1 for lacking it, as in
    // pngModeNeedsAnOutputDirectory().
    const Run run = runTool({QStringLiteral("--mode"), QStringLiteral("png"), QStringLiteral("--output"),
                             m_dir.filePath(QStringLiteral("none")), path});
    QCOMPARE(run.exitCode, 2);
    // The only segment has id 4, so the message can match only by giving the id, not a position in
    // the list.
    QVERIFY2(run.err.contains("segment 4"), run.err.constData());
}

void TestSceneToolPng::brokenPicturesStopTheTool_data()
{
    QTest::addColumn<QString>("file");   // made in the test's directory unless a fixture
    QTest::addColumn<QByteArray>("make"); // "missing", "empty", "half:<fixture>", "fixture:<name>", "directory"
    // A piece of the error text that must appear, different for each kind of damage.
    QTest::addColumn<QByteArray>("problem");
    // No branch in the test handles "missing", so the file is simply never made.
    QTest::newRow("missing") << "absent.png" << QByteArray("missing") << QByteArray("does not exist");
    QTest::newRow("empty") << "empty.png" << QByteArray("empty") << QByteArray("is empty");
    QTest::newRow("truncated png") << "half.png" << QByteArray("half:still_red.png") << QByteArray("does not decode");
    // A large JPEG cut in half still decodes, grey below the cut.
    QTest::newRow("truncated jpeg") << "half.jpg" << QByteArray("half:photo_4000x3000.jpg") << QByteArray("cut short");
    QTest::newRow("garbage") << "corrupt.png" << QByteArray("fixture:corrupt.png") << QByteArray("not a picture");
    QTest::newRow("directory") << "folder.png" << QByteArray("directory") << QByteArray("is a directory");
}

void TestSceneToolPng::brokenPicturesStopTheTool()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, make);
    QFETCH(QByteArray, problem);
    // A directory for each row keeps one row's files and output from reaching the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(file);
    if (make == "empty") {
        QFile empty(path);
        // Opening for writing is enough to create a file of zero bytes.
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else if (make.startsWith("half:")) {
        // mid(5) drops the "half:" prefix, so "half:still_red.png" gives "still_red.png"; mid(8)
        // below does the same for "fixture:".
        QFile source(KlzTest::fixturePath(QString::fromLatin1(make.mid(5))));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        QFile half(path);
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write(bytes.left(bytes.size() / 2));
    } else if (make.startsWith("fixture:")) {
        // The scene then points straight at the fixture, and nothing is made under the row's file
        // name.
        path = KlzTest::fixturePath(QString::fromLatin1(make.mid(8)));
    } else if (make == "directory") {
        QVERIFY(QDir().mkpath(path));
    }
    // A good picture first, then the broken one: the message names the broken one.
    QVERIFY(solid(qRgb(255, 0, 0), 8).save(dir.filePath(QStringLiteral("good.png"))));
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 64}, {"height", 36}}},
        {"times", QJsonArray{0.0}},
        {"segments",
         QJsonArray{QJsonObject{{"kind", "picture"}, {"id", 1}, {"duration", 1}, {"file", "good.png"}},
                    QJsonObject{{"kind", "picture"}, {"id", 7}, {"duration", 1}, {"file", path}}}},
    };
    const QString scenePath = dir.filePath(QStringLiteral("scene.json"));
    QFile sceneFile(scenePath);
    QVERIFY(sceneFile.open(QIODevice::WriteOnly));
    sceneFile.write(QJsonDocument(scene).toJson());
    sceneFile.close();
    // Both modes must refuse the scene alike, with the same exit code and the same message.
    for (const QString &mode : {QStringLiteral("png"), QStringLiteral("export")}) {
        const QString output = dir.filePath(mode == QLatin1String("png") ? QStringLiteral("frames")
                                                                        : QStringLiteral("movie.mp4"));
        const Run run = runTool({QStringLiteral("--mode"), mode, QStringLiteral("--output"), output, scenePath});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("segment 7") && run.err.contains(problem), run.err.constData());
        // A png run may already have made its directory, so a directory is allowed. A plain file
        // is not: an export that stops must leave no movie.mp4 behind.
        QVERIFY(!QFileInfo::exists(output) || QFileInfo(output).isDir());
    }
}

// The class is declared in a .cpp file, so the moc output with its meta-object has to be included
// here for the program to link.
KLZ_TEST_GUILESS_MAIN(TestSceneToolPng)
#include "tst_scenetool_png.moc"
