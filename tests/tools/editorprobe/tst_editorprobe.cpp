// The editor probe as a developer runs it: a project directory of the projects tree and a script in, a dump and the
// preview as PNG out; the first script (open the window, play 2 s, pause, grab), the settings operation, opening a
// project of every kind with its dump of segments and engine objects, and the exit codes and messages of every way
// it can fail.
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"
#include "tests/tools/editorprobe/probefiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// The three channels differ, so a swap of red and blue on the way to the preview would show.
constexpr QRgb kBackground = 0xff3366aa;

// The kill test starts its own QProcess instead, because it needs the process id while the probe
// is still running.
KlzTest::ToolRun runProbe(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_EDITOR_PROBE), arguments, 90000);
}

// Alpha is left out. Three steps of 255 per channel absorb rounding between the renderer and the
// image file.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

// The names of the logged signals, in order.
QStringList signalNames(const QJsonObject &dump)
{
    // There is one entry for each logged signal, so an index into this list is also an index into
    // the dump's signals array.
    QStringList names;
    for (const QJsonValue &entry : dump.value("signals").toArray())
        names << entry.toObject().value("name").toString();
    return names;
}

} // namespace

// Each test runs the probe as a separate process on a project under m_dir and judges it from
// outside, by exit code, error output, JSON dump and pictures. Qt Test calls initTestCase first,
// which writes all the projects once. They stay on disk from test to test, so a test that saves
// changes what later ones open: Kinds and Killed belong to one test each, while Trip and Edits are
// shared.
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
    void undoRedoScriptsRestoreTheProject();
    void segmentPicturesAndTheFallbackThroughTheProbe();
    void killedDuringAutosavesReopensAsLastSaved();

private:
    QString writeScript(const QString &name, const QJsonArray &operations);
    QJsonObject readDump(const QString &path);

    // Holds the projects, scripts, dumps and pictures of all tests; it is deleted with its
    // contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Directory of the project Trip, set in initTestCase; the table of failures refers to it as
    // @project.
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
    // This version has to lie above what the program accepts, or the refusal expected for a newer
    // project does not come.
    future.version = 8.0f;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Future"), future));
    m_project = m_dir.filePath(QStringLiteral("work/Projects/Trip"));
    SegmentPropertyMapList kinds = ProjectFixtures::everyKind();
    // Index 1 is the picture. The test that opens Kinds looks for this value twice, as text in the
    // segment's properties and as a number in the engine.
    kinds.at(1)->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    // A type the program does not know. It must come through opening and saving unchanged, without
    // becoming a segment on a track.
    kinds.push_back(ProjectFixtures::segmentMap(QStringLiteral("HOLOGRAM"), 0, 9, 1));
    kinds.back()->setText(QStringLiteral("UId"), QStringLiteral("hologram"));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Kinds"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Kinds"), kinds));

    // Every kind under known UIds, for the scripts of edits.
    SegmentPropertyMapList named = ProjectFixtures::everyKind();
    // The order must match that of everyKind, and there must be a name for each kind, since the
    // loop below takes names by index.
    const QStringList uids = {"movie", "picture", "drawing", "title", "music", "voice"};
    for (size_t index = 0; index < named.size(); ++index)
        named.at(index)->setText(QStringLiteral("UId"), uids.at(int(index)));
    // Killed is a project of its own because its test saves over it again and again until the
    // process dies.
    for (const QString &name : {QStringLiteral("Edits"), QStringLiteral("Killed")}) {
        QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
        QVERIFY(ProjectFixtures::writeSegments(name, named));
    }

    // Projects that cannot be opened.
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("NoSegments"), ProjectFixtures::Settings()));
    // Only the segments file goes. The settings remain, so the project is still recognised and the
    // failure comes at the open operation, not before the script starts.
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(QStringLiteral("NoSegments"), QString())));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Damaged"), ProjectFixtures::Settings()));
    QFile damaged(ProjectManager::projectFilePath(QStringLiteral("Damaged"), QString()));
    // The text breaks off inside a tag, so the XML parser has to reject it. Closing the file
    // writes out the buffer before a probe reads it.
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("<Project><Segment") > 0);
    damaged.close();
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Legacy"), ProjectFixtures::Settings()));
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(QStringLiteral("Legacy"), QString())));
    // With the current project file gone, the older one is all there is to open, and its text
    // makes the conversion fail. The QFile closes when this function ends, ahead of the first
    // probe run.
    QFile legacy(ProjectManager::legacyProjectFilePath(QStringLiteral("Legacy"), QString()));
    QVERIFY(legacy.open(QIODevice::WriteOnly) && legacy.write("not a property list") > 0);
}

QString TestEditorProbe::writeScript(const QString &name, const QJsonArray &operations)
{
    return ProbeFiles::writeScript(m_dir.filePath(name), operations);
}

QJsonObject TestEditorProbe::readDump(const QString &path)
{
    return ProbeFiles::readDump(path);
}

void TestEditorProbe::firstScriptPlaysAndGrabsThePreview()
{
    const QString output = m_dir.filePath(QStringLiteral("first/dump.json"));
    // Each test has an output directory of its own, because pictures that a script names without a
    // path are written beside the dump.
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
    // Index 2 is blue, 170 / 255 or about 0.667. Both sides are narrowed to float so that digits
    // beyond float precision do not decide.
    QCOMPARE(float(composition.value("background").toArray().at(2).toDouble()), float(0xaa / 255.0));
    QVERIFY(engine.value("drawingOrder").toArray().isEmpty());

    // Played from the pointer, then the end of the empty composition paused it.
    const QStringList names = signalNames(dump);
    // The first signal of this name must carry true, the start of playback; a later one of the
    // same name then shows that playback changed state again.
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
    // The comparison is exact, so a stray file left behind by opening or playing the project would
    // fail it.
    QCOMPARE(files, (QStringList{"project.xml", "properties.xml"}));
    QVERIFY(dump.value("threads").toInt() > 1);

    const QJsonArray grabs = dump.value("grabs").toArray();
    QCOMPARE(grabs.size(), 1);
    const QImage preview(grabs.at(0).toObject().value("file").toString());
    QCOMPARE(preview.size(), QSize(1280, 720));
    // One pixel is at the centre and one close to the corner: with nothing to draw, the background
    // has to reach the edges without bars.
    QVERIFY(near(preview.pixel(640, 360), kBackground));
    QVERIFY(near(preview.pixel(2, 2), kBackground));
}

void TestEditorProbe::settingsReachTheProjectAndThePreview()
{
    // The window is square so that a square composition can fill it completely. The settings are
    // changed while the window is open, so the grab also shows that the running preview follows
    // them.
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
    // The script never saves, so the change has to be reported as pending.
    QVERIFY(project.value("modified").toBool());
    // The composition follows the square preset; the preview fills a square of the window.
    const QJsonObject composition = dump.value("engine").toObject().value("composition").toObject();
    // Only the equality of the sides is checked, so the test does not depend on the number of
    // pixels the preset stands for.
    QCOMPARE(composition.value("width").toInt(), composition.value("height").toInt());
    const QImage square(m_dir.filePath(QStringLiteral("settings/square.png")));
    QCOMPARE(square.size(), QSize(800, 800));
    QVERIFY(near(square.pixel(400, 400), qRgb(0x20, 0xc0, 0x40)));
}

void TestEditorProbe::openDumpsEverySegmentWithItsEngineValues()
{
    // The autosave comes before the second open, which is meant to fail. What was saved can
    // therefore still be checked in the project file after the probe has given up.
    const QString script = writeScript(QStringLiteral("kinds.json"),
                                       {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}},
                                        QJsonObject{{"op", "autoSave"}}, QJsonObject{{"op", "open"}}});
    const QString output = m_dir.filePath(QStringLiteral("kinds/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run =
        runProbe({QStringLiteral("--output"), output, m_dir.filePath(QStringLiteral("work/Projects/Kinds")), script});
    // The second opening is refused, and the dump is still written.
    QCOMPARE(run.exitCode, 5);
    // Operations are counted from 1, so the second open is number 4. The same text must reach both
    // the error output and the dump.
    QVERIFY2(run.err.contains("operation 4 (\"open\"): the project is open already"), run.err.right(2000).constData());
    const QJsonObject dump = readDump(output);
    QCOMPARE(dump.value("error").toString(), QStringLiteral("operation 4 (\"open\"): the project is open already"));

    // Every segment loaded, with its engine objects: two for the movie, one for each other kind.
    const QJsonArray segments = dump.value("segments").toArray();
    // Seven entries were written, but the one of unknown type is listed under inert and not here.
    QCOMPARE(segments.size(), 6);
    // Indexed by engine id, so that each segment can find its object through its serial number.
    // Equal ids would overwrite each other, so the count of seven also proves that the ids differ.
    QHash<int, QJsonObject> objects;
    for (const QJsonValue &object : dump.value("engine").toObject().value("segments").toArray())
        objects.insert(object.toObject().value("id").toInt(), object.toObject());
    QCOMPARE(objects.size(), 7);
    // A movie may be decoded by hardware or by software depending on the machine, so both kinds
    // are accepted for it.
    const QHash<QString, QStringList> kinds = {{"MOVIE", {"hardwareVideo", "video"}}, {"IMAGE", {"picture"}},
                                               {"DRAWING", {"picture"}}, {"TEXT", {"text"}},
                                               {"MUSIC", {"sound"}}, {"VOICE", {"sound"}}};
    for (const QJsonValue &value : segments) {
        const QJsonObject segment = value.toObject();
        const QString type = segment.value("type").toString();
        QCOMPARE(segment.value("state").toInt(), 4);
        QVERIFY(!segment.value("new").toBool());
        // An unknown serial gives an empty object, whose empty kind then fails the next check.
        const QJsonObject object = objects.value(segment.value("serial").toInt());
        QVERIFY2(kinds.value(type).contains(object.value("kind").toString()), qPrintable(type));
        QCOMPARE(object.value("loadStatus").toInt(), 0);
        QCOMPARE(object.value("start").toDouble(), segment.value("start").toDouble());
        // The movie's second engine object is its sound, reached through a serial number of its
        // own.
        if (type == QLatin1String("MOVIE"))
            QCOMPARE(objects.value(segment.value("soundSerial").toInt()).value("kind").toString(), QStringLiteral("sound"));
        if (type == QLatin1String("IMAGE")) {
            QCOMPARE(segment.value("properties").toObject().value("UserTransparency").toString(), QStringLiteral("0.25"));
            QCOMPARE(object.value("values").toObject().value("transparency").toDouble(), 0.25);
        }
    }
    // Movie, picture, drawing and title are drawn. The other three of the seven engine objects are
    // sounds: music, voice and the movie's own.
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
    // The last hide has to come after the last show; otherwise some view would still be showing
    // its indicator at the end.
    QVERIFY(names.lastIndexOf(QStringLiteral("segmentView_hideLoadingIndicator"))
            > names.lastIndexOf(QStringLiteral("segmentView_showLoadingIndicator")));
    QCOMPARE(dump.value("project").toObject().value("duration").toDouble(), 4.0);
    // Saved by the autosave: the project file holds all seven elements, the unknown one included.
    SegmentPropertyMapList saved;
    // The test reads the file through the storage code in its own process, so it sees what is on
    // disk and not what the probe says it saved.
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, QStringLiteral("Kinds"), QString()), 0);
    QCOMPARE(int(saved.size()), 7);
    // The autosave cleared the flag, and the refused second open must not set it again.
    QVERIFY(!dump.value("project").toObject().value("modified").toBool());
}

void TestEditorProbe::failuresHaveTheirCodesAndMessages_data()
{
    // An argument @project stands for the project Trip, and any other @ for a path under m_dir;
    // the test replaces them before the run. In these rows the exit code is 1 for missing
    // arguments, 2 for a project that cannot be opened, 3 for a picture that cannot be written and
    // 5 for a script that cannot be carried out.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString first = QStringLiteral(KLZ_FIRST_SCRIPT);
    QTest::newRow("no script") << QStringList{QStringLiteral("/tmp")} << 1
                               << "a project directory and a script are needed";
    QTest::newRow("outside the projects tree") << QStringList{QDir::tempPath(), first} << 2
                                               << "is not a project directory inside a \"Projects\" folder";
    // The message has no operation number: this project is refused before the script begins,
    // unlike those with a bad segments file, which fail at operation 2.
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
    QTest::newRow("no segments file")
        << QStringList{QStringLiteral("@work/Projects/NoSegments"), QStringLiteral("@open.json")} << 2
        << "operation 2 (\"open\"): the project cannot be opened: Open Project Failed: Current movie project is "
           "damaged.";
    QTest::newRow("damaged segments file")
        << QStringList{QStringLiteral("@work/Projects/Damaged"), QStringLiteral("@open.json")} << 2
        << "operation 2 (\"open\"): the project cannot be opened: Open Project Failed: Current movie project is "
           "damaged.";
    // The expected text stops at the colon, so the reason given for the failed conversion may
    // vary.
    QTest::newRow("legacy project that cannot be converted")
        << QStringList{QStringLiteral("@work/Projects/Legacy"), QStringLiteral("@open.json")} << 2
        << "operation 2 (\"open\"): the project cannot be opened: Convert Project Failed: ";
    // No file can be created in /proc even by root, so the row works whatever user runs the test.
    QTest::newRow("a grab that cannot be written")
        << QStringList{QStringLiteral("@project"), QStringLiteral("@unwritable.json")} << 3
        << "operation 2 (\"grab\"): cannot write /proc/";
}

void TestEditorProbe::failuresHaveTheirCodesAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // This body runs once per row, so all the scripts are written again each time, also those the
    // row does not use.
    QFile bad(m_dir.filePath(QStringLiteral("bad.json")));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("{\"operations\": [") > 0);
    bad.close();
    writeScript(QStringLiteral("unknown.json"), {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "explode"}}});
    writeScript(QStringLiteral("early.json"), {QJsonObject{{"op", "play"}, {"seconds", 1}}});
    writeScript(QStringLiteral("earlyopen.json"), {QJsonObject{{"op", "open"}}});
    writeScript(QStringLiteral("open.json"), {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}}});
    writeScript(QStringLiteral("unwritable.json"),
                {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "grab"}, {"file", "/proc/preview.png"}}});
    // The exact match is tested first, since @project would otherwise become a file named project
    // under m_dir. For example @work/Projects/Future becomes the path of that project there, while
    // an argument without the @ is passed on as it is.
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

namespace {

// The segment of that UId in the dump; empty when none.
QJsonObject dumpedSegment(const QJsonObject &dump, const QString &uid)
{
    for (const QJsonValue &value : dump.value("segments").toArray()) {
        if (value.toObject().value("uid").toString() == uid)
            return value.toObject();
    }
    return QJsonObject();
}

// Argument lists of the logged signals with that name, in the order they were sent, so the first
// entry belongs to the first call.
QList<QJsonArray> argumentsOf(const QJsonObject &dump, const QString &name)
{
    QList<QJsonArray> calls;
    for (const QJsonValue &entry : dump.value("signals").toArray()) {
        if (entry.toObject().value("name").toString() == name)
            calls << entry.toObject().value("args").toArray();
    }
    return calls;
}

// A movie's picture and sound are separate entries in the engine's list, so each is looked up by
// its own id.
bool engineHas(const QJsonObject &dump, int id)
{
    for (const QJsonValue &object : dump.value("engine").toObject().value("segments").toArray()) {
        if (object.toObject().value("id").toInt() == id)
            return true;
    }
    return false;
}

} // namespace

void TestEditorProbe::undoRedoScriptsRestoreTheProject()
{
    // At 1.2 s the drawing's quadrants lie over the red picture and the movie: making it transparent shows.
    const QJsonObject editDrawing{{"op", "edit"}, {"uid", "drawing"}, {"properties", QJsonObject{{"UserTransparency", "1"}}}};
    // The edit is undone before the third grab, so that picture can be compared with the first.
    // The movie is then removed, brought back, removed by the redo and brought back once more.
    // With both changes taken back, the three repeated undos run past the start of the history and
    // must not make the script fail.
    const QString script = writeScript(
        QStringLiteral("edits.json"),
        {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}}, QJsonObject{{"op", "seek"}, {"time", 1.2}},
         QJsonObject{{"op", "grab"}, {"file", "before.png"}}, editDrawing,
         QJsonObject{{"op", "grab"}, {"file", "edited.png"}}, QJsonObject{{"op", "undo"}},
         QJsonObject{{"op", "grab"}, {"file", "undone.png"}},
         QJsonObject{{"op", "select"}, {"uid", "picture"}, {"popupCmdId", 4}}, QJsonObject{{"op", "remove"}, {"uid", "movie"}},
         QJsonObject{{"op", "undo"}}, QJsonObject{{"op", "redo"}}, QJsonObject{{"op", "undo"}},
         QJsonObject{{"op", "repeat"}, {"count", 3}, {"operations", QJsonArray{QJsonObject{{"op", "undo"}}}}}});
    const QString output = m_dir.filePath(QStringLiteral("edits/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run =
        runProbe({QStringLiteral("--output"), output, m_dir.filePath(QStringLiteral("work/Projects/Edits")), script});
    QVERIFY2(run.exitCode == 0, run.err.right(3000).constData());
    const QJsonObject dump = readDump(output);

    // The drawing's edit showed and was taken back, pixel for pixel.
    const QImage before(m_dir.filePath(QStringLiteral("edits/before.png")));
    const QImage edited(m_dir.filePath(QStringLiteral("edits/edited.png")));
    const QImage undone(m_dir.filePath(QStringLiteral("edits/undone.png")));
    // Sizes are compared first, so that the pixel comparisons below work on pictures of the same
    // shape.
    QVERIFY(!before.isNull() && before.size() == edited.size() && before.size() == undone.size());
    // More than 40 steps of difference is a visible change, while 3 is rounding; the wide gap
    // between the two limits keeps an edit without effect from passing as drawn.
    QVERIFY2(KlzTest::maxImageDifference(before, edited) > 40,
             qPrintable(QString::number(KlzTest::maxImageDifference(before, edited))));
    QVERIFY2(KlzTest::maxImageDifference(before, undone) <= 3,
             qPrintable(QString::number(KlzTest::maxImageDifference(before, undone))));

    // The removed movie is back under its UId with new engine ids, and both engine objects exist.
    const QJsonObject movie = dumpedSegment(dump, QStringLiteral("movie"));
    QVERIFY(!movie.isEmpty());
    QCOMPARE(movie.value("state").toInt(), 4);
    // The first add signal for the movie comes from opening the project and holds its original
    // engine id. Undo adds the movie again, so the search must stop at the first match.
    int firstSerial = 0;
    for (const QJsonArray &args : argumentsOf(dump, QStringLiteral("trackView_addSegment"))) {
        if (args.at(1).toObject().value("uid").toString() == QLatin1String("movie")) {
            firstSerial = args.at(1).toObject().value("avId").toInt();
            break;
        }
    }
    QVERIFY(firstSerial != 0);
    QVERIFY(movie.value("serial").toInt() != firstSerial);
    QVERIFY(engineHas(dump, movie.value("serial").toInt()));
    QVERIFY(engineHas(dump, movie.value("soundSerial").toInt()));
    // The object of the removed movie must be gone from the engine, not left beside its
    // replacement.
    QVERIFY(!engineHas(dump, firstSerial));
    QCOMPARE(dump.value("segments").toArray().size(), 6);
    // The drawing had no such property at first, so undo has to take the key away and not store a
    // default value.
    QVERIFY(!dumpedSegment(dump, QStringLiteral("drawing")).value("properties").toObject().contains("UserTransparency"));
    // The picture was being edited: edited again after each step, with its toolbar command.
    bool editedAgain = false;
    for (const QJsonArray &args : argumentsOf(dump, QStringLiteral("segmentView_setEditing")))
        editedAgain = editedAgain || (args.at(0).toString() == QLatin1String("segment-picture") && args.at(1).toBool());
    QVERIFY(editedAgain);
    // The 4 is the popupCmdId given to the select operation, so the selection has to come back
    // with the command it was made with.
    QVERIFY(argumentsOf(dump, QStringLiteral("setScrollableToolbarButtonHighlightedByCommandId")).contains(QJsonArray{4}));
    // Stepping back past the first recording is a message.
    QVERIFY(argumentsOf(dump, QStringLiteral("showTextMessage")).contains(QJsonArray{"No operation to undo"}));
    // Nothing in this script saves, and undoing all changes does not clear the flag.
    QVERIFY(dump.value("project").toObject().value("modified").toBool());
}

void TestEditorProbe::segmentPicturesAndTheFallbackThroughTheProbe()
{
    // The decoder failure is reported by the script itself, so the change to software decoding is
    // tested on machines with and without a hardware decoder. Pictures are requested only after
    // half a second of playing, when the replacement has to be in use. The seek to 30 goes far
    // past the end of the segments, ahead of the last request.
    const QString script = writeScript(
        QStringLiteral("pictures.json"),
        {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}}, QJsonObject{{"op", "seek"}, {"time", 2.0}},
         QJsonObject{{"op", "engineReport"}, {"uid", "movie"}, {"status", -3}, {"hardware", 1}},
         QJsonObject{{"op", "play"}, {"seconds", 0.5}}, QJsonObject{{"op", "pause"}},
         QJsonObject{{"op", "segmentImage"}, {"uid", "movie"}, {"file", "movie.png"}},
         QJsonObject{{"op", "segmentImage"}, {"uid", "movie"}, {"async", true}},
         QJsonObject{{"op", "segmentImage"}, {"uid", "picture"}},
         QJsonObject{{"op", "segmentImage"}, {"uid", "music"}}, QJsonObject{{"op", "seek"}, {"time", 30}},
         QJsonObject{{"op", "segmentImage"}, {"uid", "movie"}}, QJsonObject{{"op", "leave"}}});
    const QString output = m_dir.filePath(QStringLiteral("pictures/dump.json"));
    QVERIFY(QDir().mkpath(QFileInfo(output).absolutePath()));
    const KlzTest::ToolRun run =
        runProbe({QStringLiteral("--output"), output, m_dir.filePath(QStringLiteral("work/Projects/Edits")), script});
    QVERIFY2(run.exitCode == 0, run.err.right(3000).constData());
    const QJsonObject dump = readDump(output);
    // The movie plays through the software decoder now.
    const QJsonObject movie = dumpedSegment(dump, QStringLiteral("movie"));
    // It stays empty if no engine object has the movie's serial number, and the comparison then
    // fails.
    QString kind;
    for (const QJsonValue &object : dump.value("engine").toObject().value("segments").toArray()) {
        if (object.toObject().value("id").toInt() == movie.value("serial").toInt())
            kind = object.toObject().value("kind").toString();
    }
    QCOMPARE(kind, QStringLiteral("video"));
    // The results follow the order of the requests: 0 is the movie written to a file, 1 the movie
    // asked for asynchronously, 2 the picture, 3 the music, which has nothing to show, and 4 the
    // movie after its end.
    const QJsonArray images = dump.value("segmentImages").toArray();
    QCOMPARE(images.size(), 5);
    for (int index : {0, 1}) {
        const QJsonObject frame = images.at(index).toObject();
        QCOMPARE(QSize(frame.value("width").toInt(), frame.value("height").toInt()), QSize(160, 90));
    }
    QVERIFY(QFileInfo::exists(images.at(0).toObject().value("file").toString()));
    QVERIFY(!images.at(2).toObject().value("null").toBool());
    QVERIFY(images.at(3).toObject().value("null").toBool());
    // Not drawn after its end: nothing, at once.
    QVERIFY(images.at(4).toObject().value("null").toBool());
    // The time limit tells an immediate answer from one that waits for a frame which never comes.
    QVERIFY(images.at(4).toObject().value("milliseconds").toDouble() < 500);
    // Leaving wrote the cover, at most 640 wide.
    const QImage cover(m_dir.filePath(QStringLiteral("work/Projects/Edits/shot.jpg")));
    QVERIFY(!cover.isNull());
    // The longer side has to be exactly 640, so a cover in the preview's full size or a smaller
    // one would fail.
    QVERIFY(std::max(cover.width(), cover.height()) == 640);
    // Leaving also saves, so the project no longer counts as modified.
    QVERIFY(!dump.value("project").toObject().value("modified").toBool());
}

void TestEditorProbe::killedDuringAutosavesReopensAsLastSaved()
{
    const QString project = m_dir.filePath(QStringLiteral("work/Projects/Killed"));
    const QString file = project + QStringLiteral("/project.xml");
    // The repeat count is far more than can run before the kill, so the script does not end by
    // itself. Each autosave follows an edit, which gives it something to write.
    const QString script = writeScript(
        QStringLiteral("autosaves.json"),
        {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}},
         QJsonObject{{"op", "repeat"}, {"count", 100000},
                     {"operations", QJsonArray{QJsonObject{{"op", "edit"}, {"uid", "title"},
                                                           {"properties", QJsonObject{{"Text", "Saved again"}}}},
                                               QJsonObject{{"op", "autoSave"}}}}}});
    // Each round opens the file that the kill before it left behind, so the later rounds also test
    // recovery.
    for (int round = 0; round < 3; ++round) {
        const QDateTime before = QFileInfo(file).lastModified();
        QProcess probe;
        // The probe's messages go straight to the test's own error output, where they help to
        // explain a failed round.
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(KLZ_EDITOR_PROBE), {project, script});
        QVERIFY(probe.waitForStarted());
        // Killed while it saves over and over, at a moment of no one's choosing.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(file).lastModified() != before; }, 60000));
        // The waits are 50, 147 and 244 ms, so the kills fall at different points of the save
        // cycle. SIGKILL cannot be caught, so the probe has no chance to finish a write or clean
        // up.
        QTest::qWait(50 + 97 * round);
        ::kill(pid_t(probe.processId()), SIGKILL);
        // The process must be gone before the file is read, so that nothing writes to it any more.
        QVERIFY(probe.waitForFinished(10000));
        // The file is whole: one of the saves, every segment in it.
        SegmentPropertyMapList saved;
        QCOMPARE(ProjectManager::loadSegmentProperties(saved, QStringLiteral("Killed"), QString()), 0);
        // Six, as this project has one segment of each kind and no entry of unknown type.
        QCOMPARE(int(saved.size()), 6);
        // At most a save's unfinished temporary file beside it, which no segment names and leaving deletes.
        for (const QString &name : QDir(project).entryList(QDir::Files)) {
            // The dot after the full name is what lets a temporary file through, so any other
            // leftover fails with its name as the message.
            QVERIFY2(name == QLatin1String("project.xml") || name == QLatin1String("properties.xml")
                         || name.startsWith(QLatin1String("project.xml."))
                         || name.startsWith(QLatin1String("properties.xml.")),
                     qPrintable(name));
        }
    }
    // And it opens again.
    const QString open = writeScript(QStringLiteral("reopen.json"),
                                     {QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}}});
    // No dump is requested: the exit code tells whether the last surviving save opens in the
    // program itself and not only through the storage code.
    const KlzTest::ToolRun run = runProbe({project, open});
    QVERIFY2(run.exitCode == 0, run.err.right(2000).constData());
}

KLZ_TEST_GUILESS_MAIN(TestEditorProbe)
#include "tst_editorprobe.moc"
