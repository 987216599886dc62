// The editor probe as a developer runs it: a project directory of the projects tree and a script in, a dump and the
// preview as PNG out; the first script (open the window, play 2 s, pause, grab), the settings operation, opening a
// project of every kind with its dump of segments and engine objects, and the exit codes and messages of every way
// it can fail.
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/toolrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb kBackground = 0xff3366aa;

KlzTest::ToolRun runProbe(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_EDITOR_PROBE), arguments, 90000);
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

// The names of the logged signals, in order.
QStringList signalNames(const QJsonObject &dump)
{
    QStringList names;
    for (const QJsonValue &entry : dump.value("signals").toArray())
        names << entry.toObject().value("name").toString();
    return names;
}

} // namespace

class TestEditorProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstScriptPlaysAndGrabsThePreview();
    void settingsReachTheProjectAndThePreview();
    void openDumpsEverySegmentWithItsEngineValues();
    void failuresHaveTheirCodesAndMessages_data();
    void failuresHaveTheirCodesAndMessages();

private:
    QString writeScript(const QString &name, const QJsonArray &operations);
    QJsonObject readDump(const QString &path);

    QTemporaryDir m_dir;
    QString m_project;
};

void TestEditorProbe::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Written through the storage into a tree of the test's own; the probe finds the tree from the directory.
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    ProjectFixtures::Settings settings;
    settings.background = kBackground;
    settings.frameRate = 25.0f;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Trip"), settings));
    ProjectFixtures::Settings future;
    future.version = 8.0f;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Future"), future));
    m_project = m_dir.filePath(QStringLiteral("work/Projects/Trip"));
    SegmentPropertyMapList kinds = ProjectFixtures::everyKind();
    kinds.at(1)->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    kinds.push_back(ProjectFixtures::segmentMap(QStringLiteral("HOLOGRAM"), 0, 9, 1));
    kinds.back()->setText(QStringLiteral("UId"), QStringLiteral("hologram"));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Kinds"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Kinds"), kinds));
}

QString TestEditorProbe::writeScript(const QString &name, const QJsonArray &operations)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QJsonDocument(QJsonObject{{"operations", operations}}).toJson());
    return path;
}

QJsonObject TestEditorProbe::readDump(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void TestEditorProbe::firstScriptPlaysAndGrabsThePreview()
{
    const QString output = m_dir.filePath(QStringLiteral("first/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run =
        runProbe({QStringLiteral("--output"), output, m_project, QStringLiteral(KLZ_FIRST_SCRIPT)});
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: ").arg(run.exitCode) + run.err.right(3000)));
    const QJsonObject dump = readDump(output);
    QVERIFY(!dump.isEmpty());

    const QJsonObject project = dump.value("project").toObject();
    QCOMPARE(project.value("name").toString(), QStringLiteral("Trip"));
    QCOMPARE(project.value("frameRate").toDouble(), 25.0);
    QCOMPARE(project.value("backgroundColor").toString(), QStringLiteral("#ff3366aa"));
    QVERIFY(!project.value("modified").toBool());

    // A project of no segments: no tracks, and an engine of the preview's size with nothing to draw.
    QVERIFY(dump.value("tracks").toArray().isEmpty());
    QVERIFY(dump.value("segments").toArray().isEmpty());
    const QJsonObject engine = dump.value("engine").toObject();
    QVERIFY(engine.value("current").toBool());
    const QJsonObject composition = engine.value("composition").toObject();
    const QJsonArray videoSize = project.value("videoSize").toArray();
    QCOMPARE(composition.value("width").toInt(), videoSize.at(0).toInt());
    QCOMPARE(composition.value("height").toInt(), videoSize.at(1).toInt());
    QCOMPARE(float(composition.value("background").toArray().at(2).toDouble()), float(0xaa / 255.0));
    QVERIFY(engine.value("drawingOrder").toArray().isEmpty());

    // Played from the pointer, then the end of the empty composition paused it.
    const QStringList names = signalNames(dump);
    const int started = names.indexOf(QStringLiteral("updatePlayPause"));
    QVERIFY(started >= 0);
    QCOMPARE(dump.value("signals").toArray().at(started).toObject().value("args").toArray().at(0).toBool(), true);
    QVERIFY(names.indexOf(QStringLiteral("currentPointerTime")) < started);
    QVERIFY(names.lastIndexOf(QStringLiteral("updatePlayPause")) > started);

    QStringList files;
    for (const QJsonValue &file : dump.value("files").toArray()) {
        files << file.toObject().value("name").toString();
        QVERIFY(file.toObject().value("size").toDouble() > 0);
    }
    QCOMPARE(files, (QStringList{"project.xml", "properties.xml"}));
    QVERIFY(dump.value("threads").toInt() > 1);

    const QJsonArray grabs = dump.value("grabs").toArray();
    QCOMPARE(grabs.size(), 1);
    const QImage preview(grabs.at(0).toObject().value("file").toString());
    QCOMPARE(preview.size(), QSize(1280, 720));
    QVERIFY(near(preview.pixel(640, 360), kBackground));
    QVERIFY(near(preview.pixel(2, 2), kBackground));
}

void TestEditorProbe::settingsReachTheProjectAndThePreview()
{
    const QString script = writeScript(
        QStringLiteral("settings.json"),
        {QJsonObject{{"op", "openWindow"}, {"width", 800}, {"height", 800}},
         QJsonObject{{"op", "setSettings"}, {"backgroundColor", "#ff20c040"}, {"frameRate", 60}, {"resolution", 2}},
         QJsonObject{{"op", "grab"}, {"file", "square.png"}}});
    const QString output = m_dir.filePath(QStringLiteral("settings/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--output"), output, m_project, script});
    QVERIFY2(run.exitCode == 0, run.err.right(2000).constData());
    const QJsonObject dump = readDump(output);
    const QJsonObject project = dump.value("project").toObject();
    QCOMPARE(project.value("backgroundColor").toString(), QStringLiteral("#ff20c040"));
    QCOMPARE(project.value("frameRate").toDouble(), 60.0);
    QCOMPARE(project.value("resolution").toInt(), 2);
    QVERIFY(project.value("modified").toBool());
    // The composition follows the square preset; the preview fills a square of the window.
    const QJsonObject composition = dump.value("engine").toObject().value("composition").toObject();
    QCOMPARE(composition.value("width").toInt(), composition.value("height").toInt());
    const QImage square(m_dir.filePath(QStringLiteral("settings/square.png")));
    QCOMPARE(square.size(), QSize(800, 800));
    QVERIFY(near(square.pixel(400, 400), qRgb(0x20, 0xc0, 0x40)));
}

void TestEditorProbe::openDumpsEverySegmentWithItsEngineValues()
{
    const QString script = writeScript(QStringLiteral("kinds.json"),
                                       {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}},
                                        QJsonObject{{"op", "autoSave"}}, QJsonObject{{"op", "open"}}});
    const QString output = m_dir.filePath(QStringLiteral("kinds/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run =
        runProbe({QStringLiteral("--output"), output, m_dir.filePath(QStringLiteral("work/Projects/Kinds")), script});
    // The second opening is refused, and the dump is still written.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains("operation 4 (\"open\"): the project is open already"), run.err.right(2000).constData());
    const QJsonObject dump = readDump(output);
    QCOMPARE(dump.value("error").toString(), QStringLiteral("operation 4 (\"open\"): the project is open already"));

    // Every segment loaded, with its engine objects: two for the movie, one for each other kind.
    const QJsonArray segments = dump.value("segments").toArray();
    QCOMPARE(segments.size(), 6);
    QHash<int, QJsonObject> objects;
    for (const QJsonValue &object : dump.value("engine").toObject().value("segments").toArray())
        objects.insert(object.toObject().value("id").toInt(), object.toObject());
    QCOMPARE(objects.size(), 7);
    const QHash<QString, QStringList> kinds = {{"MOVIE", {"hardwareVideo", "video"}}, {"IMAGE", {"picture"}},
                                               {"DRAWING", {"picture"}}, {"TEXT", {"text"}},
                                               {"MUSIC", {"sound"}}, {"VOICE", {"sound"}}};
    for (const QJsonValue &value : segments) {
        const QJsonObject segment = value.toObject();
        const QString type = segment.value("type").toString();
        QCOMPARE(segment.value("state").toInt(), 4);
        QVERIFY(!segment.value("new").toBool());
        const QJsonObject object = objects.value(segment.value("serial").toInt());
        QVERIFY2(kinds.value(type).contains(object.value("kind").toString()), qPrintable(type));
        QCOMPARE(object.value("loadStatus").toInt(), 0);
        QCOMPARE(object.value("start").toDouble(), segment.value("start").toDouble());
        if (type == QLatin1String("MOVIE"))
            QCOMPARE(objects.value(segment.value("soundSerial").toInt()).value("kind").toString(), QStringLiteral("sound"));
        if (type == QLatin1String("IMAGE")) {
            QCOMPARE(segment.value("properties").toObject().value("UserTransparency").toString(), QStringLiteral("0.25"));
            QCOMPARE(object.value("values").toObject().value("transparency").toDouble(), 0.25);
        }
    }
    QCOMPARE(dump.value("engine").toObject().value("drawingOrder").toArray().size(), 4);
    // The unknown entry is kept as it was, on no track.
    const QJsonArray inert = dump.value("inert").toArray();
    QCOMPARE(inert.size(), 1);
    QCOMPARE(inert.at(0).toObject().value("Type").toString(), QStringLiteral("HOLOGRAM"));

    // Six tracks tagged 1 to 6 in file order with their segment views loaded, then the trailing empty track.
    const QJsonArray tracks = dump.value("tracks").toArray();
    QCOMPARE(tracks.size(), 7);
    for (int index = 0; index < 6; ++index) {
        const QJsonObject track = tracks.at(index).toObject();
        QCOMPARE(track.value("tag").toInt(), index + 1);
        const QJsonObject view = track.value("segments").toArray().at(0).toObject();
        QCOMPARE(view.value("trackId").toInt(), index + 1);
        QCOMPARE(track.value("type").toString(), view.value("type").toString());
        QVERIFY(!view.value("loading").toBool());
    }
    QCOMPARE(tracks.at(6).toObject().value("tag").toInt(), 7);
    const QStringList names = signalNames(dump);
    QCOMPARE(names.count(QStringLiteral("segmentView_showLoadingIndicator")) >= 6, true);
    QVERIFY(names.lastIndexOf(QStringLiteral("segmentView_hideLoadingIndicator"))
            > names.lastIndexOf(QStringLiteral("segmentView_showLoadingIndicator")));
    QCOMPARE(dump.value("project").toObject().value("duration").toDouble(), 4.0);
    // Saved by the autosave: the project file holds all seven elements, the unknown one included.
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, QStringLiteral("Kinds"), QString()), 0);
    QCOMPARE(int(saved.size()), 7);
    QVERIFY(!dump.value("project").toObject().value("modified").toBool());
}

void TestEditorProbe::failuresHaveTheirCodesAndMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString first = QStringLiteral(KLZ_FIRST_SCRIPT);
    QTest::newRow("no script") << QStringList{QStringLiteral("/tmp")} << 1
                               << "a project directory and a script are needed";
    QTest::newRow("outside the projects tree") << QStringList{QDir::tempPath(), first} << 2
                                               << "is not a project directory inside a \"Projects\" folder";
    QTest::newRow("a newer project")
        << QStringList{QStringLiteral("@work/Projects/Future"), first} << 2
        << "the project cannot be opened: Higher Version Project: Klipzar can not open the higher version movie "
           "project. Please update Klipzar to the latest version.";
    QTest::newRow("a script that is not JSON") << QStringList{QStringLiteral("@project"), QStringLiteral("@bad.json")}
                                               << 5 << "the script is not an object with \"operations\"";
    QTest::newRow("an unknown operation")
        << QStringList{QStringLiteral("@project"), QStringLiteral("@unknown.json")} << 5
        << "operation 2 (\"explode\"): unknown operation";
    QTest::newRow("playing without a window")
        << QStringList{QStringLiteral("@project"), QStringLiteral("@early.json")} << 5
        << "operation 1 (\"play\"): the window is not open";
    QTest::newRow("opening without a window")
        << QStringList{QStringLiteral("@project"), QStringLiteral("@earlyopen.json")} << 5
        << "operation 1 (\"open\"): the window is not open";
    QTest::newRow("a grab that cannot be written")
        << QStringList{QStringLiteral("@project"), QStringLiteral("@unwritable.json")} << 3
        << "operation 2 (\"grab\"): cannot write /proc/";
}

void TestEditorProbe::failuresHaveTheirCodesAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFile bad(m_dir.filePath(QStringLiteral("bad.json")));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("{\"operations\": [") > 0);
    bad.close();
    writeScript(QStringLiteral("unknown.json"), {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "explode"}}});
    writeScript(QStringLiteral("early.json"), {QJsonObject{{"op", "play"}, {"seconds", 1}}});
    writeScript(QStringLiteral("earlyopen.json"), {QJsonObject{{"op", "open"}}});
    writeScript(QStringLiteral("unwritable.json"),
                {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "grab"}, {"file", "/proc/preview.png"}}});
    for (QString &argument : arguments) {
        if (argument == QLatin1String("@project"))
            argument = m_project;
        else if (argument.startsWith(QLatin1Char('@')))
            argument = m_dir.filePath(argument.mid(1));
    }
    const KlzTest::ToolRun run = runProbe(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.right(2000).constData());
    QVERIFY(run.err.contains("klz_editorprobe: "));
}

QTEST_GUILESS_MAIN(TestEditorProbe)
#include "tst_editorprobe.moc"
