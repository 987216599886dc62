// The editor probe on the real editor screen (--screen desktop|classic): the project opened through the
// application's frame, the user's clicks, drags and keys on items of the screen, the screen's state in the dump
// (layout values, the preview's scale and place, the popups open), playback figures, and leaving through the frame,
// which saves the layout and the cover; a drawing painted on the preview's canvas (also through the segment
// inspector's panels) and stored, or cancelled; a project the controller refuses ends with its code and message.
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"
#include "tests/tools/editorprobe/probefiles.h"

#include <QDir>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cmath>

namespace {

KlzTest::ToolRun runProbe(const QStringList &arguments)
{
    return KlzTest::runTool(QStringLiteral(KLZ_EDITOR_PROBE), arguments, 120000);
}

QJsonObject op(const char *name, QJsonObject arguments = QJsonObject())
{
    arguments.insert("op", QLatin1String(name));
    return arguments;
}

QStringList namesOf(const QJsonArray &array)
{
    QStringList names;
    for (const QJsonValue &value : array)
        names << value.toString();
    return names;
}

} // namespace

class TestEditorProbeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theRealScreenIsDrivenAndDumped_data();
    void theRealScreenIsDrivenAndDumped();
    void aDrawingIsPaintedAndStored();
    void theInspectorsDrawingPanelsAreScripted();
    void keyframeSpanCommandsAreScriptedAndDumped_data();
    void keyframeSpanCommandsAreScriptedAndDumped();
    void eachPresetFamilyGivesItsStates_data();
    void eachPresetFamilyGivesItsStates();
    void theClassicToolBarsAreClickedAndDumped();
    void theMediaPreviewShowsInPlaceOfTheVideo();
    void aRefusedProjectEndsWithItsMessage();

private:
    QString writeScript(const QString &name, const QJsonArray &operations);
    // A project with one blank 1920 x 1080 drawing, uid "sketch", from 0 to 3 s; its folder, or empty on failure.
    QString writeDrawingProject(const QString &name);
    QJsonObject readDump(const QString &path);
    // The dump's first segment and the keyframe spans of its engine object.
    static QPair<QJsonObject, QJsonArray> firstSegmentSpans(const QJsonObject &dump);
    // A project of one red picture, "red", 4 s long.
    bool writeRedPictureProject(const QString &name);

    QTemporaryDir m_dir;
};

void TestEditorProbeScreen::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
}

bool TestEditorProbeScreen::writeRedPictureProject(const QString &name)
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 4, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("red"));
    return ProjectFixtures::writeProject(name, ProjectFixtures::Settings()) && ProjectFixtures::writeSegments(name, maps);
}

QPair<QJsonObject, QJsonArray> TestEditorProbeScreen::firstSegmentSpans(const QJsonObject &dump)
{
    const QJsonObject segment = dump.value("segments").toArray().at(0).toObject();
    QJsonArray engine;
    for (const QJsonValue &object : dump.value("engine").toObject().value("segments").toArray()) {
        if (object.toObject().value("id").toInt() == segment.value("serial").toInt())
            engine = object.toObject().value("spans").toArray();
    }
    return qMakePair(segment, engine);
}

QString TestEditorProbeScreen::writeScript(const QString &name, const QJsonArray &operations)
{
    return ProbeFiles::writeScript(m_dir.filePath(name), operations);
}

QJsonObject TestEditorProbeScreen::readDump(const QString &path)
{
    return ProbeFiles::readDump(path);
}

void TestEditorProbeScreen::theRealScreenIsDrivenAndDumped_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("desktop") << QStringLiteral("desktop");
    QTest::newRow("classic") << QStringLiteral("classic");
}

void TestEditorProbeScreen::theRealScreenIsDrivenAndDumped()
{
    QFETCH(QString, layout);
    const bool desktop = layout == QLatin1String("desktop");
    const QString name = QStringLiteral("Screen-") + layout;
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 3, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("red"));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));

    QJsonArray operations{op("openWindow", {{"width", 1280}, {"height", 800}}), op("open")};
    if (desktop) {
        // The preview scale chosen from its menu; the root splitter dragged up; the settings popover opened.
        operations.append(op("click", {{"name", "previewScaleButton"}}));
        operations.append(op("click", {{"name", "menuCommand50"}}));
        operations.append(op("drag", {{"name", "rootSplitter"}, {"at", QJsonArray{0.3, 0.3}},
                                      {"by", QJsonArray{0, -50}}}));
        operations.append(op("click", {{"name", "previewSettingsButton"}}));
        operations.append(op("wait", {{"seconds", 0.5}}));
        operations.append(op("dump", {{"file", "settings.json"}}));
        // A press outside closes the popover.
        operations.append(op("click", {{"name", "rootArea"}, {"at", QJsonArray{0.02, 0.98}}}));
    }
    operations.append(op("play", {{"seconds", 1}}));
    operations.append(op("pause"));
    operations.append(op("select", {{"uid", "red"}}));
    operations.append(op("wait", {{"seconds", 0.6}}));
    operations.append(op("dump", {{"file", "editing.json"}}));
    if (desktop) {
        // The inspector's transparency slider dragged with the mouse, its row named on the way to its thumb.
        // Measured, as the window redrawing with the inspector hidden is.
        operations.append(op("drag", {{"name", "sliderView1/sliderViewMainSlider"}, {"at", QJsonArray{0.02, 0.5}},
                                      {"by", QJsonArray{120, 0}}, {"measure", true}}));
        operations.append(op("redraw", {{"seconds", 0.5}, {"hide", QJsonArray{"inspectorArea"}}}));
        operations.append(op("wait", {{"seconds", 0.5}}));
        operations.append(op("dump", {{"file", "dragged.json"}}));
    }
    operations.append(op("leave"));
    const QString script = writeScript(name + ".json", operations);
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), layout, QStringLiteral("--output"), output,
                                           ProjectManager::projectDirectory(name, QString()), script});
    QVERIFY2(run.exitCode == 0, run.err.right(3000).constData());

    const QJsonObject editing = readDump(m_dir.filePath("editing.json"));
    const QJsonObject screen = editing.value("screen").toObject();
    QVERIFY(screen.value("open").toBool());
    QCOMPARE(screen.value("layout").toObject().value("layout").toString(), layout);
    QCOMPARE(editing.value("tracks").toArray().size(), 2);
    QCOMPARE(editing.value("gutter").toArray().size(), 2);
    // Both moments of the opening, measured from it; the loading may end before the preview takes its first frame.
    QVERIFY(editing.value("opening").toObject().value("firstFrameSeconds").toDouble() > 0);
    QVERIFY(editing.value("opening").toObject().value("openedSeconds").toDouble() > 0);
    const QJsonObject playback = editing.value("playbacks").toArray().at(0).toObject();
    // Frames reached the screen, each slot at most once in the count.
    QVERIFY(playback.value("framesShown").toInt() > 0);
    QVERIFY(playback.value("slotsShown").toInt() > 0);
    QVERIFY(playback.value("framesDue").toInt() >= playback.value("slotsShown").toInt());
    QVERIFY(playback.value("framesComposed").toInt() >= playback.value("framesShown").toInt());
    if (desktop) {
        const QJsonObject values = screen.value("layout").toObject();
        QCOMPARE(values.value("previewScale").toDouble(), 0.5);
        // The default top area (450 points on this screen), 50 points higher.
        QCOMPARE(values.value("topAreaHeight").toInt(), 400);
        // Editing a segment opens the inspector area at its width.
        QCOMPARE(values.value("inspectorWidth").toInt(), 285);
        const QJsonObject settings = readDump(m_dir.filePath("settings.json")).value("screen").toObject();
        QVERIFY(namesOf(settings.value("popups").toArray()).contains(QStringLiteral("editorProjectSettingsPopup")));
        QVERIFY(!namesOf(screen.value("popups").toArray()).contains(QStringLiteral("editorProjectSettingsPopup")));
        QCOMPARE(screen.value("title").toString(), name);
        // The drag is one undo step; the model and the engine hold the value it ended on.
        const QJsonObject dragged = readDump(m_dir.filePath("dragged.json"));
        QCOMPARE(dragged.value("undo").toObject().value("count").toInt(),
                 editing.value("undo").toObject().value("count").toInt() + 1);
        const double stored = dragged.value("segments").toArray().at(0).toObject().value("properties").toObject()
                                  .value("UserTransparency").toString().toDouble();
        QVERIFY2(stored > 0.1 && stored <= 1, qPrintable(QString::number(stored)));
        const QJsonArray engine = dragged.value("engine").toObject().value("segments").toArray();
        double shown = -1;
        for (const QJsonValue &segment : engine)
            if (segment.toObject().value("values").toObject().contains("transparency"))
                shown = segment.toObject().value("values").toObject().value("transparency").toDouble();
        QVERIFY2(std::fabs(shown - stored) < 1e-4, qPrintable(QStringLiteral("%1 %2").arg(shown).arg(stored)));
        // The measured drag's frames, then the redraws: the window drew one frame after the other.
        const QJsonArray measured = dragged.value("drags").toArray();
        QCOMPARE(measured.size(), 2);
        QCOMPARE(measured.at(0).toObject().value("name").toString(), QStringLiteral("sliderView1/sliderViewMainSlider"));
        QVERIFY(measured.at(0).toObject().value("frames").toInt() >= 2);
        // Each frame's work lies within its frame-to-frame time and each move waits for a later frame. Every move
        // not dropped had a frame to itself, swapped before the release but for the one in flight then and the
        // last move's.
        for (const QJsonValue &value : measured) {
            const QJsonObject drag = value.toObject();
            QVERIFY(drag.value("workMedianMs").toDouble() > 0);
            QVERIFY(drag.value("workMedianMs").toDouble() <= drag.value("medianMs").toDouble());
            QVERIFY(drag.value("workP95Ms").toDouble() <= drag.value("p95Ms").toDouble());
        }
        const QJsonObject slid = measured.at(0).toObject();
        QCOMPARE(slid.value("moves").toInt(), 12);
        QVERIFY(slid.value("latencyMedianMs").toDouble() > 0);
        QVERIFY(slid.value("latencyP95Ms").toDouble() >= slid.value("latencyMedianMs").toDouble());
        const int dropped = slid.value("droppedMoves").toInt(-1);
        QVERIFY2(dropped >= 0 && 12 - dropped <= slid.value("frames").toInt() + 2,
                 qPrintable(QStringLiteral("%1 dropped, %2 frames").arg(dropped).arg(slid.value("frames").toInt())));
        QVERIFY(!measured.at(1).toObject().contains("droppedMoves"));
        QCOMPARE(measured.at(1).toObject().value("name").toString(), QStringLiteral("(redraw without inspectorArea)"));
        QVERIFY(measured.at(1).toObject().value("frames").toInt() >= 5);
        QVERIFY(measured.at(1).toObject().value("medianMs").toDouble() > 0);
    } else {
        QVERIFY(screen.value("layout").toObject().value("previewAreaWidth").toInt() > 0);
    }

    // Left through the frame: back on the grid, the layout and the cover written.
    const QJsonObject left = readDump(output);
    QVERIFY(!left.value("screen").toObject().value("open").toBool());
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QFileInfo::exists(directory + QStringLiteral("/layout.xml")));
    QVERIFY(QFileInfo::exists(directory + QStringLiteral("/shot.jpg")));
}

QString TestEditorProbeScreen::writeDrawingProject(const QString &name)
{
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings()))
        return QString();
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QImage blank(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    if (!blank.save(directory + QStringLiteral("/drawingImage-1.png")))
        return QString();
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("DRAWING"), 0, 3, 1,
                                               directory + QStringLiteral("/drawingImage-1.png")));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("sketch"));
    return ProjectFixtures::writeSegments(name, maps) ? directory : QString();
}

void TestEditorProbeScreen::aDrawingIsPaintedAndStored()
{
    const QString name = QStringLiteral("Sketch");
    const QString directory = writeDrawingProject(name);
    QVERIFY(!directory.isEmpty());

    const QJsonObject blue{{"tool", 10301}, {"color", "#0000ff"}, {"width", 60},
                           {"points", QJsonArray{QJsonArray{0.2, 0.5}, QJsonArray{0.5, 0.5}, QJsonArray{0.8, 0.5}}}};
    const QJsonObject corner{{"points", QJsonArray{QJsonArray{0.1, 0.1}, QJsonArray{0.2, 0.2}}}};
    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
        // Painted, one stroke taken back and brought again, then a stroke cancelled with the drawing.
        op("draw", {{"uid", "sketch"}, {"strokes", QJsonArray{blue}}, {"commands", QJsonArray{"undo", "redo"}}}),
        op("dump", {{"file", "drawing.json"}}),
        op("draw", {{"end", "done"}}),
        op("dump", {{"file", "done.json"}}),
        op("draw", {{"uid", "sketch"}, {"strokes", QJsonArray{corner}}, {"end", "cancel"}}),
        op("draw", {{"end", "done"}})};
    const QString script = writeScript(QStringLiteral("draw.json"), operations);
    const QString output = m_dir.filePath(QStringLiteral("draw-dump.json"));
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), QStringLiteral("desktop"),
                                           QStringLiteral("--output"), output, directory, script});
    // The last operation finds no drawing open.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains("operation 8 (\"draw\"): no drawing is open"), run.err.right(2000).constData());

    QCOMPARE(readDump(m_dir.filePath("drawing.json")).value("screen").toObject().value("editingMode").toInt(), 3);
    const QJsonObject done = readDump(m_dir.filePath("done.json"));
    QCOMPARE(done.value("screen").toObject().value("editingMode").toInt(), 0);
    const QJsonObject segment = done.value("segments").toArray().at(0).toObject();
    const QString file = segment.value("properties").toObject().value("File").toString();
    QVERIFY2(file.endsWith(QStringLiteral("drawingImage-2.png")), qPrintable(file));
    QCOMPARE(segment.value("state").toInt(), 4);
    QCOMPARE(done.value("undo").toObject().value("count").toInt(), 1);
    const QImage stored(directory + QStringLiteral("/drawingImage-2.png"));
    // At the largest export size the machine handles, in the project's 16:9.
    QVERIFY(stored.width() >= 1280);
    QCOMPARE(stored.width() * 9, stored.height() * 16);
    QCOMPARE(QColor(stored.pixel(stored.width() / 2, stored.height() / 2)), QColor(0, 0, 255));
    QCOMPARE(qAlpha(stored.pixel(stored.width() / 2, stored.height() / 5)), 0);
    // The cancelled stroke changed nothing.
    const QJsonObject left = readDump(output);
    QCOMPARE(left.value("segments").toArray().at(0).toObject().value("properties").toObject().value("File").toString(),
             file);
    QCOMPARE(left.value("undo").toObject().value("count").toInt(), 1);
    QCOMPARE(qAlpha(stored.pixel(stored.width() * 15 / 100, stored.height() * 15 / 100)), 0);
    QCOMPARE(QImage(directory + QStringLiteral("/drawingImage-2.png")), stored);
}

// The desktop's drawing panels in the segment inspector, clicked by name: the edited drawing opened, the rectangle
// tool chosen in the self-draw row, a stroke across the middle, and the inspector's Done storing it.
void TestEditorProbeScreen::theInspectorsDrawingPanelsAreScripted()
{
    const QString name = QStringLiteral("InspectorSketch");
    const QString directory = writeDrawingProject(name);
    QVERIFY(!directory.isEmpty());

    const QJsonObject across{{"color", "#00ff00"}, {"width", 40},
                             {"points", QJsonArray{QJsonArray{0.3, 0.3}, QJsonArray{0.7, 0.7}}}};
    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
        op("select", {{"uid", "sketch"}}), op("draw", {{"uid", "sketch"}}),
        op("click", {{"name", "selfDrawEditingView/drawingTool_10311"}}),
        op("draw", {{"strokes", QJsonArray{across}}}),
        op("click", {{"name", "inspectorDoneButton"}}), op("wait", {{"seconds", 1.0}})};
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), QStringLiteral("desktop"),
                                           QStringLiteral("--output"), output, directory,
                                           writeScript(name + ".json", operations)});
    QVERIFY2(run.exitCode == 0, run.err.right(2000).constData());

    const QJsonObject dump = readDump(output);
    QCOMPARE(dump.value("screen").toObject().value("editingMode").toInt(), 0);
    QCOMPARE(dump.value("undo").toObject().value("count").toInt(), 1);
    const QString file = dump.value("segments").toArray().at(0).toObject().value("properties").toObject()
                             .value("File").toString();
    QVERIFY2(file.endsWith(QStringLiteral("drawingImage-2.png")), qPrintable(file));
    // A filled rectangle across the drag: green at its middle and near a corner of it, nothing outside it.
    const QImage stored(directory + QStringLiteral("/drawingImage-2.png"));
    QVERIFY(!stored.isNull());
    const auto at = [&stored](double fx, double fy) { return stored.pixel(int(stored.width() * fx), int(stored.height() * fy)); };
    QCOMPARE(QColor(at(0.5, 0.5)), QColor(0, 255, 0));
    QCOMPARE(QColor(at(0.65, 0.35)), QColor(0, 255, 0));
    QCOMPARE(qAlpha(at(0.15, 0.5)), 0);
}

void TestEditorProbeScreen::keyframeSpanCommandsAreScriptedAndDumped_data()
{
    theRealScreenIsDrivenAndDumped_data();
}

// The span commands on the edited segment of either screen: the transitions popup's row chosen by a click ("Left
// In & Right Out"), the easing popup's cell, a removal and its undo, each step in the model and the engine of the
// dump.
void TestEditorProbeScreen::keyframeSpanCommandsAreScriptedAndDumped()
{
    QFETCH(QString, layout);
    const QString name = QStringLiteral("Spans-") + layout;
    QVERIFY(writeRedPictureProject(name));

    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
        op("select", {{"uid", "red"}}), op("wait", {{"seconds", 0.6}}),
        op("span", {{"command", "addPopup"}}), op("dump", {{"file", "popup.json"}}),
        op("click", {{"name", "transitionPreset10205"}}), op("dump", {{"file", "pair.json"}}),
        op("span", {{"command", "easingPopup"}}), op("click", {{"name", "easingCell1"}}),
        op("dump", {{"file", "easing.json"}}),
        op("span", {{"command", "remove"}, {"transitionId", 1}}), op("dump", {{"file", "removed.json"}}),
        op("undo"), op("dump", {{"file", "undone.json"}}),
        op("span", {{"command", "explode"}})};
    const QString script = writeScript(name + ".json", operations);
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), layout, QStringLiteral("--output"), output,
                                           ProjectManager::projectDirectory(name, QString()), script});
    // The last command is refused by name.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains("\"command\" is add"), run.err.right(600).constData());

    const auto spansOf = [this](const QString &file) { return firstSegmentSpans(readDump(m_dir.filePath(file))); };
    QVERIFY(namesOf(readDump(m_dir.filePath("popup.json")).value("screen").toObject().value("popups").toArray())
                .contains(QStringLiteral("popupTransitionsViewBox")));
    const auto pair = spansOf("pair.json");
    QCOMPARE(pair.first.value("transitions").toInt(), 2);
    QCOMPARE(pair.second.size(), 2);
    const auto easing = spansOf("easing.json");
    QVERIFY(easing.second.at(1).toObject().value("easing") != pair.second.at(1).toObject().value("easing"));
    QCOMPARE(easing.second.at(0).toObject().value("easing"), pair.second.at(0).toObject().value("easing"));
    const auto removed = spansOf("removed.json");
    QCOMPARE(removed.first.value("transitions").toInt(), 1);
    QCOMPARE(removed.second.size(), 1);
    QCOMPARE(removed.second.at(0).toObject().value("id").toInt(), 1);
    QCOMPARE(spansOf("undone.json").first.value("transitions").toInt(), 2);

    // On the desktop the added span brings the inspector's keyframe mode with it, the list showing the span the
    // timeline selected; the undo keeps the mode.
    const auto inspectorOf = [this](const QString &file) {
        return readDump(m_dir.filePath(file)).value("screen").toObject().value("inspector");
    };
    if (layout == QLatin1String("desktop")) {
        const QJsonObject added = inspectorOf("pair.json").toObject();
        QVERIFY(added.value("keyframeMode").toBool());
        QCOMPARE(added.value("selectedTransitionId").toInt(), 2);
        QVERIFY(inspectorOf("undone.json").toObject().value("keyframeMode").toBool());
    } else {
        QVERIFY(inspectorOf("pair.json").isNull());
    }
}

void TestEditorProbeScreen::eachPresetFamilyGivesItsStates_data()
{
    theRealScreenIsDrivenAndDumped_data();
}

// One paired preset of each family on the 4 s picture of either screen, each taken back before the next: a head
// span and an end span in the engine, the head's begin state and the end span's end state as the presets give them
// (a move goes just outside the picture on its side, a shrink five times the size, a grow a fifth).
void TestEditorProbeScreen::eachPresetFamilyGivesItsStates()
{
    QFETCH(QString, layout);
    const QString name = QStringLiteral("Presets-") + layout;
    QVERIFY(writeRedPictureProject(name));
    struct Family {
        int cmdId;
        const char *property;
        int axis;
        // The head span's begin value and the end span's end value; NAN where only the sign is fixed (its sign).
        double head;
        double end;
    };
    const QList<Family> families = {{10202, "transparency", 0, 1.0, 1.0},
                                    {10205, "translation", 0, -NAN, NAN},
                                    {10211, "translation", 1, -NAN, NAN},
                                    {10217, "scale", 0, 5.0, 0.2},
                                    {10223, "cropTopLeft", 0, 0.5, 0.5},
                                    {10226, "cropBottomRight", 0, 0.0, 1.0}};
    QJsonArray operations{op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
                          op("select", {{"uid", "red"}}), op("wait", {{"seconds", 0.6}})};
    for (const Family &family : families) {
        operations.append(op("span", {{"command", "add"}, {"cmdId", family.cmdId}}));
        operations.append(op("dump", {{"file", QStringLiteral("preset%1.json").arg(family.cmdId)}}));
        operations.append(op("undo"));
    }
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), layout, QStringLiteral("--output"), output,
                                           ProjectManager::projectDirectory(name, QString()),
                                           writeScript(name + ".json", operations)});
    QVERIFY2(run.exitCode == 0, run.err.right(600).constData());

    for (const Family &family : families) {
        const QString file = QStringLiteral("preset%1.json").arg(family.cmdId);
        const QJsonArray engine = firstSegmentSpans(readDump(m_dir.filePath(file))).second;
        QVERIFY2(engine.size() == 2, qPrintable(file));
        const QJsonObject head = engine.at(0).toObject(), end = engine.at(1).toObject();
        QCOMPARE(head.value("start").toDouble(), 0.0);
        QVERIFY2(std::fabs(end.value("start").toDouble() + end.value("duration").toDouble() - 1.0) < 1e-4,
                 qPrintable(file));
        const double headValue = head.value("properties").toObject().value(family.property).toObject()
                                     .value("begin").toArray().at(family.axis).toDouble();
        const double endValue = end.value("properties").toObject().value(family.property).toObject()
                                    .value("end").toArray().at(family.axis).toDouble();
        const QString found = QStringLiteral("%1: %2 then %3").arg(file).arg(headValue).arg(endValue);
        if (std::isnan(family.head)) {
            QVERIFY2(std::signbit(family.head) == (headValue < 0) && headValue != 0, qPrintable(found));
            QVERIFY2(std::signbit(family.end) == (endValue < 0) && endValue != 0, qPrintable(found));
        } else {
            QVERIFY2(std::fabs(headValue - family.head) < 1e-4, qPrintable(found));
            QVERIFY2(std::fabs(endValue - family.end) < 1e-4, qPrintable(found));
        }
    }
    // Every step taken back: the picture ends without spans.
    QCOMPARE(readDump(output).value("segments").toArray().at(0).toObject().value("transitions").toInt(), 0);
}

// The classic layout's tool bars clicked by their buttons' names: a turn reaches the engine, Add/Edit Transition
// brings the keyframe bar over the obscured segment bar; the dump lists both bars with their buttons' states.
void TestEditorProbeScreen::theClassicToolBarsAreClickedAndDumped()
{
    const QString name = QStringLiteral("ToolBars");
    QVERIFY(writeRedPictureProject(name));
    const QJsonArray operations{
        op("openWindow", {{"width", 400}, {"height", 720}}), op("open"),
        op("select", {{"uid", "red"}}), op("wait", {{"seconds", 0.6}}),
        op("click", {{"name", "scrollableToolBar/toolBarButton10006"}}), op("dump", {{"file", "turned.json"}}),
        op("click", {{"name", "scrollableToolBar/toolBarButton10002"}}), op("wait", {{"seconds", 0.5}})};
    const QString script = writeScript(name + ".json", operations);
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), QStringLiteral("classic"),
                                           QStringLiteral("--output"), output,
                                           ProjectManager::projectDirectory(name, QString()), script});
    QVERIFY2(run.exitCode == 0, run.err.right(600).constData());
    const QJsonObject turned = readDump(m_dir.filePath("turned.json"));
    const QJsonObject values = turned.value("engine").toObject().value("segments").toArray().at(0).toObject()
                                   .value("values").toObject();
    QCOMPARE(std::abs(values.value("rotation").toDouble()), 90.0);
    const QJsonArray bars = turned.value("screen").toObject().value("toolBars").toObject().value("bars").toArray();
    QCOMPARE(bars.size(), 1);
    QJsonObject rotate;
    for (const QJsonValue &button : bars.at(0).toObject().value("buttons").toArray())
        if (button.toObject().value("cmdId").toInt() == 10006)
            rotate = button.toObject();
    QCOMPARE(rotate.value("enabled").toBool(), true);
    QCOMPARE(rotate.value("tip").toString(), QStringLiteral("Rotate Clockwise"));
    const QJsonArray last = readDump(output).value("screen").toObject().value("toolBars").toObject()
                                .value("bars").toArray();
    QCOMPARE(last.size(), 2);
    QCOMPARE(last.at(0).toObject().value("obscured").toBool(), true);
    QCOMPARE(last.at(1).toObject().value("name").toString(), QStringLiteral("scrollableToolBar2"));
    QCOMPARE(last.at(1).toObject().value("buttons").toArray().at(0).toObject().value("cmdId").toInt(), 10101);
}

void TestEditorProbeScreen::theMediaPreviewShowsInPlaceOfTheVideo()
{
    const QString name = QStringLiteral("MediaPreview");
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 3, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QString clip = KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"));
    const QString picture = KlzTest::fixturePath(QStringLiteral("still_green.jpg"));

    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"), op("grab", {{"file", "before.png"}}),
        op("mediaPreview", {{"type", "video"}, {"file", clip}, {"id", "Videos/clip.mp4"}, {"seconds", 0.5}}),
        op("mediaPreview", {{"seek", 2.5}}), op("dump", {{"file", "video.json"}}),
        // A picture replaces the video.
        op("mediaPreview", {{"type", "picture"}, {"file", picture}}), op("wait", {{"seconds", 0.5}}),
        op("grab", {{"file", "picture.png"}}), op("dump", {{"file", "picture.json"}}),
        op("mediaPreview", {{"close", true}}), op("grab", {{"file", "closed.png"}}),
        // Nothing left to close.
        op("mediaPreview", {{"close", true}})};
    const QString output = m_dir.filePath(name + "-dump.json");
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), QStringLiteral("desktop"),
                                           QStringLiteral("--output"), output,
                                           ProjectManager::projectDirectory(name, QString()),
                                           writeScript(name + ".json", operations)});
    const QByteArray failure = run.err.mid(run.err.lastIndexOf("operation "), 300);
    QVERIFY2(run.exitCode == 5, failure.constData());
    QVERIFY2(failure.startsWith("operation 13 (\"mediaPreview\"): no media preview on show"), failure.constData());

    const QJsonObject video = readDump(m_dir.filePath("video.json")).value("screen").toObject()
                                  .value("mediaPreview").toObject();
    QCOMPARE(video.value("id").toString(), QStringLiteral("Videos/clip.mp4"));
    QCOMPARE(video.value("type").toString(), QStringLiteral("video"));
    QCOMPARE(video.value("source").toString(), QUrl::fromLocalFile(clip).toString());
    QVERIFY(video.value("playing").toBool());
    QVERIFY2(video.value("position").toDouble() >= 2.5, qPrintable(QString::number(video.value("position").toDouble())));
    QVERIFY(video.value("duration").toDouble() > 2.9);
    const QJsonObject shown = readDump(m_dir.filePath("picture.json"));
    const QJsonObject still = shown.value("screen").toObject().value("mediaPreview").toObject();
    QCOMPARE(still.value("type").toString(), QStringLiteral("picture"));
    QCOMPARE(still.value("source").toString(), QStringLiteral("image://full-scrn/") + picture);
    // The editor neither played nor changed meanwhile.
    QVERIFY(!shown.value("screen").toObject().value("playing").toBool());
    QVERIFY(!shown.value("project").toObject().value("modified").toBool());
    const QJsonObject left = readDump(output);
    QCOMPARE(left.value("screen").toObject().value("mediaPreview"), QJsonValue());

    // The editor's red picture, the library's green one in its place, and the red one back once closed.
    const auto centre = [this](const char *file) {
        const QImage image(m_dir.filePath(QString::fromLatin1(file)));
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    };
    for (const char *file : {"before.png", "picture.png", "closed.png"}) {
        const QColor colour = centre(file);
        const bool green = QByteArray(file) == "picture.png";
        QVERIFY2((green ? colour.green() : colour.red()) > 200 && (green ? colour.red() : colour.green()) < 60,
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(file), colour.name())));
    }
}

void TestEditorProbeScreen::aRefusedProjectEndsWithItsMessage()
{
    ProjectFixtures::Settings future;
    future.version = 99.0f;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Future"), future));
    const QString script = writeScript(QStringLiteral("open.json"), QJsonArray{op("openWindow"), op("open")});
    const KlzTest::ToolRun run = runProbe({QStringLiteral("--screen"), QStringLiteral("desktop"),
                                           ProjectManager::projectDirectory(QStringLiteral("Future"), QString()),
                                           script});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("the project cannot be opened: Higher Version Project"), run.err.right(2000).constData());
}

KLZ_TEST_MAIN(TestEditorProbeScreen)
#include "tst_editorprobe_screen.moc"
