/*
 * Runs the klz_scene executable as a separate process and checks what it leaves behind: exit
 * status, standard output, standard error and the file named by --output. Good runs parse the JSON
 * report through the small lookup helpers and compare layer ids and interpolated values with those
 * the test scene must give. Bad runs look at the status, 1 for a wrong command line and 2 for a
 * scene that cannot be read or is refused, and for a refused scene also at the message. The tests
 * share no state, as each starts its own process and those that write files use their own
 * temporary directory.
 */
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#ifndef KLZ_SCENE_TOOL
#error "KLZ_SCENE_TOOL must name the klz_scene executable"
#endif
#ifndef KLZ_SCENE_FILE
#error "KLZ_SCENE_FILE must name the test scene"
#endif

namespace {

using Run = KlzTest::ToolRun;

Run runTool(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_SCENE_TOOL), arguments, 30000);
}

// The file is closed, and so flushed, when the local QFile goes out of scope at the return, which
// is before the tool is started with the path. The directory belongs to the caller and must
// outlive the run, since its destructor removes the scene.
QString writeScene(QTemporaryDir &dir, const QByteArray &json)
{
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(json);
    return path;
}

// Output that is not JSON, or has no frames, ends as an empty array rather than an error, so a
// broken report shows up in the caller's comparisons.
QJsonArray framesOf(const QByteArray &report)
{
    return QJsonDocument::fromJson(report).object().value(QStringLiteral("frames")).toArray();
}

// A layer that is not in the frame gives an empty object, from which valueArray() reads an empty
// array; that never equals an expected pair of numbers.
QJsonObject layerOf(const QJsonObject &frame, int id)
{
    for (const QJsonValue &layer : frame.value(QStringLiteral("layers")).toArray()) {
        if (layer.toObject().value(QStringLiteral("id")).toInt() == id)
            return layer.toObject();
    }
    return QJsonObject();
}

// Keeps the order of the report, so comparing the result with a list checks the drawing order as
// well as which layers are present.
QList<int> idsOf(const QJsonObject &frame)
{
    QList<int> ids;
    for (const QJsonValue &layer : frame.value(QStringLiteral("layers")).toArray())
        ids.append(layer.toObject().value(QStringLiteral("id")).toInt());
    return ids;
}

QJsonArray valueArray(const QJsonObject &layer, const char *group, const char *name)
{
    return layer.value(QLatin1String(group)).toObject().value(QLatin1String(name)).toArray();
}

} // namespace

class TestSceneTool : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheLayersOfEveryTime();
    void keyframesAndConversionsReachTheReport();
    void timeOptionAndOutputFile();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void badScenesAreRefusedWithTheirReason_data();
    void badScenesAreRefusedWithTheirReason();
    void wrongArgumentsAreRefused();
};

void TestSceneTool::reportsTheLayersOfEveryTime()
{
    const Run run = runTool({QStringLiteral(KLZ_SCENE_FILE)});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(report.value(QStringLiteral("duration")).toDouble(), 4.0);
    const QJsonArray frames = framesOf(run.out);
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames.at(0).toObject().value(QStringLiteral("time")).toDouble(), 0.5);
    QCOMPARE(idsOf(frames.at(0).toObject()), QList<int>({5}));
    QCOMPARE(idsOf(frames.at(1).toObject()), QList<int>({3, 5})); // drawing order: ids ascending; 4 is disabled
    QCOMPARE(idsOf(frames.at(2).toObject()), QList<int>({5}));
    QCOMPARE(idsOf(frames.at(3).toObject()), QList<int>()); // the end is outside
}

void TestSceneTool::keyframesAndConversionsReachTheReport()
{
    const Run run = runTool({QStringLiteral(KLZ_SCENE_FILE)});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray frames = framesOf(run.out);
    const QJsonObject atHalf = layerOf(frames.at(0).toObject(), 5);
    const QJsonObject atTwo = layerOf(frames.at(1).toObject(), 5);
    const QJsonObject atThreeHalf = layerOf(frames.at(2).toObject(), 5);

    // Span 1 (linear, 1 s .. 3 s) moves the translation; span 2 (smooth, 0 .. 1 s) scales to 2 and then holds it.
    QCOMPARE(valueArray(atHalf, "values", "translation"), QJsonArray({0, 0}));
    // 2 s is halfway through the span from 1 to 3 s, so the layer has made half of its move to
    // (0.5, -0.25). These fractions are exact in binary, which lets the arrays be compared without
    // a tolerance.
    QCOMPARE(valueArray(atTwo, "values", "translation"), QJsonArray({0.25, -0.125}));
    // At 3.5 s the span is over and its end value holds.
    QCOMPARE(valueArray(atThreeHalf, "values", "translation"), QJsonArray({0.5, -0.25}));
    // Half of the smooth span's second has passed, where the easing is at its midpoint: 1 + 0.5 *
    // (2 - 1) = 1.5.
    QCOMPARE(valueArray(atHalf, "values", "scale"), QJsonArray({1.5, 1.5}));
    QCOMPARE(valueArray(atTwo, "values", "scale"), QJsonArray({2, 2}));

    const QJsonObject params = atTwo.value(QStringLiteral("renderParams")).toObject();
    // The same rotation is reported in two units: radians among the render parameters, here pi /
    // 2, and degrees among the values, here 90.
    QVERIFY(qAbs(params.value(QStringLiteral("rotation")).toDouble() - 1.5707963) < 1e-6);
    QVERIFY(qAbs(atTwo.value(QStringLiteral("values")).toObject().value(QStringLiteral("rotation")).toDouble() - 90)
            < 1e-4);
    QCOMPARE(params.value(QStringLiteral("opacity")).toDouble(), 0.75);
    QCOMPARE(params.value(QStringLiteral("effectEnables")).toArray().at(2).toInt(), 1);
    QCOMPARE(params.value(QStringLiteral("effectParams")).toArray().at(2).toArray().at(0).toDouble(), 0.0);
    QCOMPARE(params.value(QStringLiteral("shadowBlurRadius")).toDouble(), 5.0);
    QCOMPARE(params.value(QStringLiteral("crop")).toArray(), QJsonArray({0, 0, 1, 1}));
}

void TestSceneTool::timeOptionAndOutputFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("report.json"));
    const Run run = runTool({QStringLiteral("--time"), QStringLiteral("2.5"), QStringLiteral("--output"), output,
                             QStringLiteral(KLZ_SCENE_FILE)});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray frames = framesOf(file.readAll());
    // --time replaces the times of the scene, which gives four frames without it.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).toObject().value(QStringLiteral("time")).toDouble(), 2.5);
    // 2.5 s is three quarters through the span from 1 to 3 s: 0.75 * 0.5 = 0.375 and 0.75 * -0.25
    // = -0.1875.
    QCOMPARE(valueArray(layerOf(frames.at(0).toObject(), 5), "values", "translation"),
             QJsonArray({0.375, -0.1875}));
}

void TestSceneTool::badScenesAreRefusedWithTheirReason_data()
{
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("not JSON") << QByteArray("{") << QByteArray("not JSON");
    QTest::newRow("unknown kind") << QByteArray(R"({"segments":[{"kind":"hologram","id":1}]})")
                                  << QByteArray("segment 1: kind \"hologram\" is not available");
    // With no id to name the segment by, the message falls back on its index from 0, marked with
    // #. The other rows expect the id, and keyframes are counted from 0.
    QTest::newRow("missing id") << QByteArray(R"({"segments":[{"kind":"layer"}]})")
                                << QByteArray("segment #0: \"id\" is missing");
    QTest::newRow("sound property on a layer")
        << QByteArray(R"({"segments":[{"kind":"layer","id":2,"properties":[{"code":15,"values":[1]}]}]})")
        << QByteArray("segment 2: property 15 does not apply");
    QTest::newRow("border colour cannot be animated")
        << QByteArray(R"({"segments":[{"kind":"layer","id":2,"keyframes":[{"end":[{"code":11,"values":[1]}]}]}]})")
        << QByteArray("segment 2 keyframe 0: property 11 cannot be animated");
    QTest::newRow("text in a number")
        << QByteArray(R"({"segments":[{"kind":"layer","id":2,"start":"soon"}]})")
        << QByteArray("segment 2: \"start\" must be a number");
    QTest::newRow("zero width") << QByteArray(R"({"composition":{"width":0}})")
                                << QByteArray("composition: width and height must be positive");
    QTest::newRow("picture property on music")
        << QByteArray(R"({"segments":[{"kind":"music","id":3,"file":"a.wav","properties":[{"code":3,"values":[1,1]}]}]})")
        << QByteArray("segment 3: property 3 does not apply");
    QTest::newRow("only the volume of a sound is animated")
        << QByteArray(R"({"segments":[{"kind":"voice","id":3,"file":"a.wav","keyframes":[{"end":[{"code":65,"values":[2]}]}]}]})")
        << QByteArray("segment 3 keyframe 0: property 65 cannot be animated");
    QTest::newRow("sound without a file") << QByteArray(R"({"segments":[{"kind":"sound","id":3}]})")
                                          << QByteArray("segment 3: \"file\" is missing");
    QTest::newRow("negative trim")
        << QByteArray(R"({"segments":[{"kind":"music","id":3,"file":"a.wav","trimStart":-1}]})")
        << QByteArray("segment 3: \"trimStart\" and \"trimDuration\" cannot be negative");
    // Ids are shared by all kinds of segment: a layer and a piece of music cannot both be 2.
    QTest::newRow("id used twice")
        << QByteArray(R"({"segments":[{"kind":"layer","id":2},{"kind":"music","id":2,"file":"a.wav"}]})")
        << QByteArray("segment 2: the id is taken by an earlier segment");
}

void TestSceneTool::badScenesAreRefusedWithTheirReason()
{
    QFETCH(QByteArray, scene);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runTool({writeScene(dir, scene)});
    QCOMPARE(run.exitCode, 2);
    // Status 2 is also what an unreadable file gives, so only the message proves that the scene
    // was refused for the reason of this row.
    QVERIFY2(run.err.contains(reason), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

void TestSceneTool::wrongArgumentsAreRefused()
{
    QCOMPARE(runTool({}).exitCode, 1);
    // The scene given here and in the next run is the one the other tests load, so the status 1
    // comes from the options.
    QCOMPARE(runTool({QStringLiteral("--mode"), QStringLiteral("png"), QStringLiteral(KLZ_SCENE_FILE)}).exitCode, 1);
    QCOMPARE(runTool({QStringLiteral("--time"), QStringLiteral("soon"), QStringLiteral(KLZ_SCENE_FILE)}).exitCode, 1);
    // The command line itself is well formed; the file that cannot be opened makes it 2 instead of
    // 1.
    QCOMPARE(runTool({QStringLiteral("/nonexistent/scene.json")}).exitCode, 2);
}

KLZ_TEST_GUILESS_MAIN(TestSceneTool)
#include "tst_scenetool.moc"
