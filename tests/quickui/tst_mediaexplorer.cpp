// The media explorer in the editor of the real application window, as a user meets it: the media area opened and
// collapsed with its splitter, the filter and location buttons switching pickers, the panel's location, filter,
// album, size and collapsed state kept per project across leaving and reopening, and a local file and a built-in
// sound tapped (shown in place of the preview) and dragged onto the timeline (a segment in the model and the engine,
// one undo step); the built-in sounds' picker reopens the category left open; a song of the user's Music folder
// plays in the preview over its cover; a built-in sticker is previewed,
// dragged onto the timeline as a picture at half scale, and drawn where it lands in the preview and in an export;
// local files whose names hold what means something in an address ("#", "%", "?", quotes, a newline) are
// previewed, dragged and inserted as any other, their names shown as written; a dropped file that cannot load is
// refused with its reason before any room is made.
//
// ctest runs it in the desktop layout (a pad; strips across the top and bottom, the area beside the preview) and in
// the classic one (a phone; strips at the sides, the area over the timeline, collapsed at first).
#include "app/contextobjects.h"
#include "app/quickapp.h"
#include "app/tipmanager.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/musicsegment.h"
#include "project/storage/projectmanager.h"

#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editedsegments.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/musicfolderfixture.h"
#include "tests/testkit/photolibraryfixture.h"
#include "tools/editorprobe/mediadrag.h"
#include "tools/editorprobe/probedump.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kOpenMs = 30000;
constexpr int kExportMs = 180000;
const QString kProject = QStringLiteral("Explorer");
// An empty project of its own, so that the sticker is the only thing the preview and the export draw.
const QString kStickerProject = QStringLiteral("Stickers");

QString s_namespaceProblem;

bool desktopLayout()
{
    return qEnvironmentVariable("KLIPZAR_DEVICE") != QLatin1String("phone");
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestMediaExplorer : public QObject
{
    Q_OBJECT

public:
    TestMediaExplorer(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();

    void theSplitterOpensAndCollapsesTheArea();
    void filtersAndLocationsSwitchPickers();
    void thePanelIsKeptPerProject();
    void aTappedFileIsPreviewedAndADraggedOneLandsOnTheTimeline();
    void aFileOfAnyNameIsPreviewedDraggedAndInserted_data();
    void aFileOfAnyNameIsPreviewedDraggedAndInserted();
    void aDroppedFileThatCannotLoadIsRefusedWithItsReason_data();
    void aDroppedFileThatCannotLoadIsRefusedWithItsReason();
    void theBuiltInSoundsPreviewInsertAndKeepTheirCategory();
    void aSongOfTheMusicFolderPlaysInThePreviewWithItsCover();
    void aStickerIsPreviewedAndDrawnWhereItLandsInThePreviewAndTheExport();

private:
    QObject *editor() const;
    QuickMainController *controller() const;
    QQuickItem *mediaArea() const { return qobject_cast<QQuickItem *>(m_ui.findObject("mediaArea", m_window)); }
    QQuickItem *splitter() const { return m_ui.find(desktopLayout() ? "topSplitter" : "dashboardSplitter"); }
    QObject *explorer() const { return m_ui.findObject("mediaExplorer", m_window); }
    double areaSize() const { return mediaArea()->property("size").toDouble(); }
    // The picker on show: its objectName, empty when the panel shows none.
    QString pickerName() const;
    bool openProject(const QString &name = kProject);
    bool leaveEditor();
    // Drags the media area's splitter by that far along its axis (towards a larger area when positive).
    void dragSplitter(int distance);
    // Opens a collapsed area to its smallest size.
    bool openArea();
    bool clickButton(const char *name) { return m_ui.click(m_ui.waitFor(QString::fromLatin1(name))); }
    // The picker, once it is not between two of its pages: a picker's stack in transition takes no clicks.
    bool pickerSettled() const;
    bool clickInPicker(QQuickItem *item)
    {
        return item && QTest::qWaitFor([this] { return pickerSettled(); }, 5000) && m_ui.click(item);
    }
    // Moves the pointer off the panel, as a mouse does on its way to the next item: the driver's clicks leave it
    // resting on the last button clicked, whose tooltip then covers the top rows of the picker.
    void restPointerAway();
    // Holds a row until its drag is armed and moves it: what the drag that starts carries (empty without one).
    std::unique_ptr<QMimeData> dragRow(QQuickItem *row, int pressX);
    // Drops drag data on the timeline's empty track: whether the drop was taken.
    bool dropOnEmptyTrack(const QMimeData &data);
    // The same, and waits for the segment it inserts: that segment, or null.
    const Segment *dropOnTimeline(const QMimeData &data);

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
};

void TestMediaExplorer::initTestCase()
{
    // A user who has seen the help tips: the explorer's help would otherwise come over the strips a moment after the
    // area opens, and the segments' help after a drop, taking the next tap.
    for (const QString &key : TipManager::tipKeys())
        TipManager::instance()->hideTip(key);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
    QVERIFY(!KlzTest::makeFixtureMusicFolder().isEmpty());
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeProject(kStickerProject, ProjectFixtures::Settings()));
    // The local files: a picture and a clip where files handed to the application land.
    const QDir files(ProjectManager::workingDirectory());
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_quadrants.png"), files.filePath("quadrants.png")));
    QVERIFY(QFile::copy(KlzTest::fixturePath("clip_25fps_gop25.mp4"), files.filePath("clip.mp4")));
    QVERIFY(openProject());
}

QObject *TestMediaExplorer::editor() const
{
    if (desktopLayout()) {
        QObject *screen = m_ui.findObject(QStringLiteral("desktopMainView"), m_window);
        return screen && screen->property("visible").toBool() ? screen : nullptr;
    }
    auto *stack = m_ui.find(QStringLiteral("stackView"));
    auto *top = stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
    return top && top->objectName() == QLatin1String("mainView") ? top : nullptr;
}

QuickMainController *TestMediaExplorer::controller() const
{
    QObject *screen = editor();
    return screen ? qvariant_cast<QuickMainController *>(screen->property("mainController")) : nullptr;
}

QString TestMediaExplorer::pickerName() const
{
    QObject *panel = explorer();
    QObject *picker = panel ? panel->property("picker").value<QObject *>() : nullptr;
    return picker ? picker->objectName() : QString();
}

bool TestMediaExplorer::pickerSettled() const
{
    QObject *panel = explorer();
    QObject *picker = panel ? panel->property("picker").value<QObject *>() : nullptr;
    return picker && !picker->property("busy").toBool();
}

bool TestMediaExplorer::openProject(const QString &name)
{
    return KlzTest::openProjectInEditor(m_ui, name, [this] { return editor() && controller(); },
                                        [this] { return KlzTest::allSegmentsSettled(controller()); });
}

bool TestMediaExplorer::leaveEditor()
{
    if (!m_ui.click(m_ui.find(desktopLayout() ? "previewHideButton" : "naviBackButton")))
        return false;
    return QTest::qWaitFor([this] {
        return !editor() && !m_ui.findObject(QStringLiteral("desktopMainView"), m_window)
               && m_ui.find(QStringLiteral("projectsGrid"));
    }, kOpenMs);
}

void TestMediaExplorer::dragSplitter(int distance)
{
    QQuickItem *bar = splitter();
    QVERIFY(bar);
    const QPointF from = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
    const QPointF to = from + (desktopLayout() ? QPointF(distance, 0) : QPointF(0, distance));
    // The hand comes to the splitter first: what it hovered before (a button's tooltip) lets go.
    QTest::mouseMove(m_window, from.toPoint());
    QTest::qWait(100);
    m_ui.drag(from, to, 16);
    QTest::qWait(300);
}

bool TestMediaExplorer::openArea()
{
    if (!mediaArea())
        return false;
    if (areaSize() > 0)
        return true;
    dragSplitter(int(mediaArea()->property("minSize").toDouble()));
    return QTest::qWaitFor([this] { return areaSize() > 0 && explorer() && !mediaArea()->property("animating").toBool(); },
                           3000);
}

void TestMediaExplorer::theSplitterOpensAndCollapsesTheArea()
{
    // A project opened for the first time: open on a tablet at the default width, collapsed on a phone.
    if (desktopLayout()) {
        QCOMPARE(areaSize(), editor()->property("defaultMediaAreaViewWidth").toDouble());
        QVERIFY(explorer());
        QCOMPARE(explorer()->property("verticalBars").toBool(), true);
    } else {
        QCOMPARE(areaSize(), 0.0);
        QVERIFY(!explorer());
        QVERIFY(splitter());
    }
    // It shows the photo library's pictures.
    QVERIFY(openArea());
    QTRY_COMPARE(pickerName(), QString("mediaImagesPicker"));
    const double minSize = mediaArea()->property("minSize").toDouble();
    const double open = areaSize();
    QVERIFY(open >= minSize);

    // Dragged back less than half the smallest size beyond it: the size stops at the smallest.
    dragSplitter(int(minSize - open - minSize / 2 + 10));
    QTRY_COMPARE(areaSize(), minSize);
    QVERIFY(explorer());
    // Past half of it: the area collapses and, released, the explorer is gone.
    dragSplitter(int(-minSize / 2 - 10));
    QTRY_COMPARE(areaSize(), 0.0);
    QTRY_VERIFY(!explorer());
    // A short pull does not open it; a long one does, and the size follows the drag.
    dragSplitter(int(minSize / 2 - 20));
    QCOMPARE(areaSize(), 0.0);
    dragSplitter(int(minSize + 40));
    QTRY_COMPARE(areaSize(), minSize + 40);
    QTRY_VERIFY(explorer() && explorer()->property("opacity").toDouble() == 1.0);
}

void TestMediaExplorer::filtersAndLocationsSwitchPickers()
{
    QVERIFY(openArea());
    struct Step
    {
        const char *button;
        const char *picker;
        int filter;
        bool videosEnabled;
    };
    // A change of location falls back to pictures; the built-in library has no videos.
    const Step steps[] = {
        {"mediaExplorerVideosButton", "mediaVideosPicker", 1, true},
        {"mediaExplorerFilesButton", "localFilesView", 0, true},
        {"mediaExplorerVideosButton", "localFilesView", 1, true},
        {"mediaExplorerBuiltinButton", "libraryImagesPicker", 0, false},
        {"mediaExplorerVideosButton", "libraryImagesPicker", 0, false},
        {"mediaExplorerMusicButton", "libraryMusicPicker", 2, false},
        {"mediaExplorerLibraryButton", "mediaImagesPicker", 0, true},
    };
    for (const Step &step : steps) {
        QVERIFY2(clickButton(step.button), step.button);
        QTRY_COMPARE(pickerName(), QString::fromLatin1(step.picker));
        QCOMPARE(explorer()->property("filterType").toInt(), step.filter);
        QCOMPARE(m_ui.find("mediaExplorerVideosButton")->isEnabled(), step.videosEnabled);
        if (pickerName() == QLatin1String("localFilesView")) {
            const QString filter = explorer()->property("picker").value<QObject *>()->property("filter").toString();
            QCOMPARE(filter, QString(step.filter == 0 ? "image/*" : "video/*"));
        }
    }
    // The back button follows the picker: enabled inside an album, and it leaves the album.
    QQuickItem *back = m_ui.find("mediaExplorerBackButton");
    QVERIFY(!back->isEnabled());
    QVERIFY(clickInPicker(m_ui.waitFor("mediaAlbumRow", 10000)));
    QTRY_VERIFY(back->isEnabled());
    QVERIFY(clickInPicker(back));
    QTRY_VERIFY(!back->isEnabled());
}

void TestMediaExplorer::thePanelIsKeptPerProject()
{
    QVERIFY(openArea());
    // An album left open in the photo library's videos, at a size of the user's.
    QVERIFY(clickButton("mediaExplorerVideosButton"));
    QTRY_COMPARE(pickerName(), QString("mediaVideosPicker"));
    QVERIFY(clickInPicker(m_ui.waitFor("mediaAlbumRow", 10000)));
    QTRY_VERIFY(m_ui.find("mediaVideosGrid"));
    const QString album = explorer()->property("picker").value<QObject *>()->property("album").toString();
    QVERIFY(!album.isEmpty());
    dragSplitter(30);
    const double size = areaSize();

    QVERIFY(leaveEditor());
    QVERIFY(openProject());
    QTRY_VERIFY(explorer());
    QCOMPARE(areaSize(), size);
    QTRY_COMPARE(pickerName(), QString("mediaVideosPicker"));
    QTRY_VERIFY(m_ui.find("mediaVideosGrid"));
    QCOMPARE(explorer()->property("picker").value<QObject *>()->property("album").toString(), album);
    // Switching pickers starts the next one at its top level.
    QVERIFY(clickButton("mediaExplorerPicturesButton"));
    QTRY_COMPARE(pickerName(), QString("mediaImagesPicker"));
    QVERIFY(!m_ui.find("mediaImagesGrid"));

    // Collapsed, the area stays collapsed when the project is opened again.
    dragSplitter(int(-areaSize()));
    QTRY_VERIFY(!explorer());
    QVERIFY(leaveEditor());
    QVERIFY(openProject());
    QCOMPARE(areaSize(), 0.0);
    QVERIFY(!explorer());
}

void TestMediaExplorer::aTappedFileIsPreviewedAndADraggedOneLandsOnTheTimeline()
{
    QVERIFY(openArea());
    QVERIFY(clickButton("mediaExplorerFilesButton"));
    QTRY_COMPARE(pickerName(), QString("localFilesView"));
    const QString picture = QDir(ProjectManager::workingDirectory()).filePath("quadrants.png");
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = m_ui.find("localFileRow")), 5000);

    // A tap shows the picture in place of the editor's preview; nothing is inserted.
    const int segments = controller()->projectManager()->segmentCount();
    QVERIFY(clickInPicker(row));
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView");
    QVERIFY(preview);
    QCOMPARE(preview->property("currentMediaId").toString(), picture);
    QCOMPARE(preview->property("currentType").toInt(), int(QuickMainController::MEDIA_ASSET_TYPE_PICTURE));
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QVERIFY(clickInPicker(row));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));

    // Held 150 ms and moved: the drag carries the file.
    std::unique_ptr<QMimeData> carried = dragRow(row, 20);
    QCOMPARE(carried->urls(), QList<QUrl>({QUrl::fromLocalFile(picture)}));
    QCOMPARE(QString::fromUtf8(carried->data("data/hotspot-x")), QString("20"));
    QCOMPARE(QString::fromUtf8(carried->data("data/hotspot-y")), QString::number(row->height()));

    // That drag data dropped on the timeline inserts the picture.
    const Segment *inserted = dropOnTimeline(*carried);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), QString("IMAGE"));
}

void TestMediaExplorer::aFileOfAnyNameIsPreviewedDraggedAndInserted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("kind");
    const int picture = QuickMainController::MEDIA_ASSET_TYPE_PICTURE;
    const int animated = QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE;
    const int video = QuickMainController::MEDIA_ASSET_TYPE_VIDEO;
    QTest::newRow("spaces") << "two  spaces.png" << "still_quadrants.png" << picture << "IMAGE";
    QTest::newRow("hash") << "Party #1.gif" << "anim_3frames.gif" << animated << "IMAGE";
    QTest::newRow("percent") << "50% off.png" << "still_quadrants.png" << picture << "IMAGE";
    QTest::newRow("question mark") << "why?.png" << "still_quadrants.png" << picture << "IMAGE";
    QTest::newRow("quotes") << "it's \"quoted\".png" << "still_quadrants.png" << picture << "IMAGE";
    QTest::newRow("hash and percent, a clip") << "clip #2 50%.mp4" << "clip_25fps_gop25.mp4" << video << "MOVIE";
    QTest::newRow("unicode") << QString::fromUtf8("über 日本.png") << "still_quadrants.png"
                             << picture << "IMAGE";
    QTest::newRow("newline") << "new\nline.png" << "still_quadrants.png" << picture << "IMAGE";
    QTest::newRow("markup") << "<b>bold<b> <img src=x onerror=alert(1)>.png" << "still_quadrants.png" << picture
                            << "IMAGE";
}

void TestMediaExplorer::aFileOfAnyNameIsPreviewedDraggedAndInserted()
{
    QFETCH(QString, name);
    QFETCH(QString, fixture);
    QFETCH(int, type);
    QFETCH(QString, kind);
    const QString path = QDir(ProjectManager::workingDirectory()).filePath(name);
    QFile::remove(path);
    QVERIFY(QFile::copy(KlzTest::fixturePath(fixture), path));
    const auto removeFile = qScopeGuard([&] {
        QFile::remove(path);
        QMetaObject::invokeMethod(&m_objects->app, "appBringToForeground");
    });
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    // A user who has seen the help tips: none comes over the list to take a tap (one asked for by an earlier
    // insertion is put away).
    for (const QString &key : TipManager::tipKeys())
        TipManager::instance()->hideTip(key);
    QVERIFY(KlzTest::putAwayTips(m_ui));

    QVERIFY(openArea());
    QVERIFY(clickButton("mediaExplorerFilesButton"));
    QTRY_COMPARE(pickerName(), QString("localFilesView"));
    // The files of the file's kind, whichever the panel showed last.
    const bool isVideo = type == QuickMainController::MEDIA_ASSET_TYPE_VIDEO;
    QVERIFY(clickButton(isVideo ? "mediaExplorerVideosButton" : "mediaExplorerPicturesButton"));
    QTRY_COMPARE(explorer()->property("filterType").toInt(), isVideo ? 1 : 0);
    QTRY_COMPARE(pickerName(), QString("localFilesView"));
    // The list is read again as when the application comes back to the front.
    QMetaObject::invokeMethod(&m_objects->app, "appBringToForeground");
    QQuickItem *row = nullptr;
    const auto rowOfTheFile = [&] {
        for (QQuickItem *candidate : m_ui.findAll("localFileRow"))
            if (candidate->parentItem()->property("path").toString() == path)
                return candidate;
        return static_cast<QQuickItem *>(nullptr);
    };
    QTRY_VERIFY_WITH_TIMEOUT((row = rowOfTheFile()), 5000);
    // Its name shows as written (plain text, never markup): as wide as its characters, or the whole width when
    // they do not fit.
    QQuickItem *shownName = m_ui.find("localFileName", row->parentItem());
    QVERIFY(shownName);
    QCOMPARE(shownName->property("text").toString(), name);
    if (!name.contains('\n')) {
        const qreal written = QFontMetricsF(shownName->property("font").value<QFont>()).horizontalAdvance(name);
        QVERIFY2(shownName->property("contentWidth").toReal() > 0.9 * qMin(written, shownName->width()),
                 qPrintable(shownName->property("contentWidth").toString()));
    }

    // The timeline at rest first: the last insertion's seek, which hides any preview, may still be to come.
    QSignalSpy hides(controller(), &QuickMainController::hideMediaPreview);
    QElapsedTimer quiet;
    quiet.start();
    QVERIFY(QTest::qWaitFor([&] {
        if (!hides.isEmpty()) {
            hides.clear();
            quiet.restart();
        }
        return quiet.elapsed() >= 1500;
    }, 15000));

    // A tap previews it, with nothing to say against it.
    QVERIFY(m_ui.click(row));
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView");
    QVERIFY(preview);
    QCOMPARE(preview->property("currentMediaId").toString(), path);
    QCOMPARE(preview->property("currentType").toInt(), type);
    if (type == QuickMainController::MEDIA_ASSET_TYPE_VIDEO) {
        QObject *player = m_ui.findObject("mediaPreviewPlayer");
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() > 200, 10000);
        QCOMPARE(player->property("error").toInt(), 0);
    } else {
        const char *shown = type == QuickMainController::MEDIA_ASSET_TYPE_PICTURE ? "mediaPreviewPicture"
                                                                                  : "mediaPreviewAnimation";
        QObject *image = m_ui.findObject(QString::fromLatin1(shown));
        QVERIFY(image);
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, 10000); // Ready
    }
    QCOMPARE(preview->property("problem").toString(), QString());
    QVERIFY(m_ui.click(row));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));

    // The drag carries the file's own address, and the timeline takes it.
    std::unique_ptr<QMimeData> carried(dragRow(row, 20));
    QCOMPARE(carried->urls(), QList<QUrl>({QUrl::fromLocalFile(path)}));
    ProjectManager *manager = controller()->projectManager();
    const int segments = manager->segmentCount();
    const Segment *inserted = dropOnTimeline(*carried);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), kind);
    for (const QList<QVariant> &message : qAsConst(messages))
        QVERIFY2(!message.value(0).toString().contains("added"), qPrintable(message.value(0).toString()));

    // Undone, so that the next name finds an empty track in view again.
    controller()->undoRedo(true);
    QTRY_VERIFY_WITH_TIMEOUT(manager->segmentCount() == segments && KlzTest::allSegmentsSettled(controller()), 20000);
}

void TestMediaExplorer::aDroppedFileThatCannotLoadIsRefusedWithItsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("a picture") << "damaged.png" << 4096 << "\"damaged.png\" is not a picture that can be read";
    QTest::newRow("a video") << "damaged.mp4" << 4096 << "\"damaged.mp4\" cannot be played";
    QTest::newRow("a 0-byte video") << "empty.mp4" << 0 << "\"empty.mp4\" cannot be played";
    QTest::newRow("a 0-byte song") << "empty.m4a" << 0 << "\"empty.m4a\" cannot be played";
}

void TestMediaExplorer::aDroppedFileThatCannotLoadIsRefusedWithItsReason()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, message);
    // A file of the file manager's, of that kind by its name, whose bytes are no such thing (or that has none).
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString path = outside.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size);
    file.close();
    QVERIFY(openArea());
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    ProjectManager *manager = controller()->projectManager();
    const int segments = manager->segmentCount();
    const int undo = ProbeDump::undo(controller()).value("position").toInt();

    // Refused with its reason, before any room is made: no segment, no undo step, nothing moved.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(!dropOnEmptyTrack(data));
    QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 5000);
    QCOMPARE(messages.last().value(0).toString(), message);
    QCOMPARE(manager->segmentCount(), segments);
    QCOMPARE(ProbeDump::undo(controller()).value("position").toInt(), undo);
}

void TestMediaExplorer::theBuiltInSoundsPreviewInsertAndKeepTheirCategory()
{
    QVERIFY(openArea());
    QVERIFY(clickButton("mediaExplorerBuiltinButton"));
    // The built-in pictures' picker takes a moment to build: the tooltip of the button left under the pointer comes.
    restPointerAway();
    QVERIFY(clickButton("mediaExplorerMusicButton"));
    QTRY_COMPARE(pickerName(), QString("libraryMusicPicker"));
    QQuickItem *back = m_ui.find("mediaExplorerBackButton");
    QVERIFY(!back->isEnabled());

    // "Music" lists the built-in tracks; back returns to the two pages.
    QList<QQuickItem *> pages;
    QTRY_COMPARE((pages = m_ui.findAll("musicFolderRow")).size(), 2);
    QVERIFY(clickInPicker(pages[0]));
    QQuickItem *tracks = nullptr;
    QTRY_VERIFY((tracks = m_ui.find("musicListView")));
    QCOMPARE(tracks->property("count").toInt(), 13);
    QTRY_VERIFY(back->isEnabled());
    QVERIFY(clickInPicker(back));
    QTRY_VERIFY(!back->isEnabled());
    QVERIFY(m_ui.waitUntilGone("musicListView"));
    restPointerAway();

    // "Sound FX", the "Event" category: its sounds; a tap previews one (nothing inserted), a second tap hides it.
    QTRY_COMPARE((pages = m_ui.findAll("musicFolderRow")).size(), 2);
    QVERIFY(clickInPicker(m_ui.waitFor("musicFolderList") ? pages[1] : nullptr));
    QTRY_COMPARE(explorer()->property("picker").value<QObject *>()->property("depth").toInt(), 2);
    QVERIFY(m_ui.waitFor("soundFxCategories"));
    QList<QQuickItem *> chips;
    QTRY_VERIFY((chips = m_ui.findAll("soundFxCategory")).size() >= 3);
    restPointerAway();
    QVERIFY(clickInPicker(chips[2]));
    QQuickItem *sounds = m_ui.find("soundFxList");
    QTRY_COMPARE(sounds->property("count").toInt(), 19);
    QCOMPARE(explorer()->property("picker").value<QObject *>()->property("tagIndex").toInt(), 2);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = m_ui.find("musicRow", sounds)));
    // For a look at the panel: explorer-soundfx-pad.png or -phone.png beside the executable.
    QVERIFY(m_window->grabWindow().save(QCoreApplication::applicationDirPath()
                                        + (desktopLayout() ? "/explorer-soundfx-pad.png" : "/explorer-soundfx-phone.png")));
    const int segments = controller()->projectManager()->segmentCount();
    QVERIFY(clickInPicker(row));
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView");
    QVERIFY(preview);
    QCOMPARE(preview->property("currentMediaId").toString(), QString(":/soundfx/event/Appears.mp3"));
    QCOMPARE(preview->property("currentType").toInt(), int(QuickMainController::MEDIA_ASSET_TYPE_AUDIO));
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QVERIFY(clickInPicker(row));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));

    // Dragged onto the timeline: a music segment over an exact copy of the sound in the project.
    std::unique_ptr<QMimeData> carried = dragRow(row, 30);
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-path")), QString(":/soundfx/event/Appears.mp3"));
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-type")),
             QString::number(QuickMainController::MEDIA_ASSET_TYPE_AUDIO));
    const Segment *inserted = dropOnTimeline(*carried);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), QString("MUSIC"));
    const QString copy = static_cast<const MusicSegment *>(inserted)->filePath();
    QVERIFY2(copy.startsWith(controller()->getCurrentProjectDirectory() + "/"), qPrintable(copy));
    QFile shipped(":/soundfx/event/Appears.mp3"), copied(copy);
    QVERIFY(shipped.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), shipped.readAll());

    // The category open when the panel goes is where it reopens.
    QVERIFY(leaveEditor());
    QVERIFY(openProject());
    QTRY_COMPARE(pickerName(), QString("libraryMusicPicker"));
    QTRY_VERIFY(m_ui.find("soundFxList"));
    QTRY_COMPARE(m_ui.find("soundFxList")->property("count").toInt(), 19);
    QVERIFY(m_ui.find("mediaExplorerBackButton")->isEnabled());
}

void TestMediaExplorer::aSongOfTheMusicFolderPlaysInThePreviewWithItsCover()
{
    QVERIFY(openArea());
    QVERIFY(clickButton("mediaExplorerLibraryButton"));
    restPointerAway();
    QVERIFY(clickButton("mediaExplorerMusicButton"));
    QTRY_COMPARE(pickerName(), QString("localMusicPicker"));
    restPointerAway();
    // "Beta", its one song with the cover beside it: a tap plays it in place of the editor's preview.
    QList<QQuickItem *> folders;
    QTRY_COMPARE((folders = m_ui.findAll("musicFolderRow")).size(), 4);
    QVERIFY(clickInPicker(folders[2]));
    // Once the song list has come in and stands still.
    QQuickItem *songs = m_ui.waitFor("musicListView");
    QVERIFY(songs);
    QQuickItem *row = m_ui.waitFor("musicRow", 5000, songs);
    QVERIFY(row);
    QCOMPARE(m_ui.find("musicRowName", row->parentItem())->property("text").toString(), QString("Three"));
    const int segments = controller()->projectManager()->segmentCount();
    restPointerAway();
    QVERIFY(clickInPicker(row));
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView");
    if (!preview)
        m_ui.grab(desktopLayout() ? "explorer-song-pad" : "explorer-song-phone");
    QVERIFY(preview);
    QCOMPARE(preview->property("currentType").toInt(), int(QuickMainController::MEDIA_ASSET_TYPE_AUDIO));
    QObject *player = m_ui.findObject("mediaPreviewPlayer", preview);
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 0, 10000);
    QQuickItem *cover = m_ui.find("mediaPreviewArtwork", preview);
    QVERIFY(cover);
    // The song's own cover, not the built-in picture of a song without one.
    const QString shown = cover->property("source").toUrl().toString();
    QVERIFY2(!shown.isEmpty() && !shown.contains("music_preview_artwork_preview"), qPrintable(shown));
    QTRY_COMPARE(cover->property("status").toInt(), 1 /* Image.Ready */);
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QVERIFY(clickInPicker(row));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));
}

void TestMediaExplorer::aStickerIsPreviewedAndDrawnWhereItLandsInThePreviewAndTheExport()
{
    QVERIFY(leaveEditor());
    QVERIFY(openProject(kStickerProject));
    QVERIFY(openArea());
    QVERIFY(clickButton("mediaExplorerBuiltinButton"));
    QTRY_COMPARE(pickerName(), QString("libraryImagesPicker"));
    QVERIFY(!m_ui.find("mediaExplorerVideosButton")->isEnabled());

    // "Stickers", then the "Love" category: its eleven pictures.
    QList<QQuickItem *> pages;
    QTRY_COMPARE((pages = m_ui.findAll("musicFolderRow")).size(), 3);
    QVERIFY(clickInPicker(pages[0]));
    QList<QQuickItem *> tags;
    QTRY_COMPARE((tags = m_ui.findAll("stickerTag")).size(), 4);
    QVERIFY(m_ui.find("mediaExplorerBackButton")->isEnabled());
    restPointerAway();
    QVERIFY(clickInPicker(tags[2]));
    QQuickItem *grid = m_ui.find("resourceImagesGrid");
    QTRY_COMPARE(grid->property("count").toInt(), 11);
    QCOMPARE(explorer()->property("picker").value<QObject *>()->property("tagIndex").toInt(), 2);
    QQuickItem *cell = nullptr;
    QTRY_VERIFY((cell = m_ui.find("stickerCell", grid)));
    QTRY_COMPARE(m_ui.find("stickerThumbnail", cell)->property("status").toInt(), 1);
    QVERIFY(m_window->grabWindow().save(QCoreApplication::applicationDirPath()
                                        + (desktopLayout() ? "/explorer-stickers-pad.png" : "/explorer-stickers-phone.png")));

    // A tap shows the sticker in place of the preview; nothing is inserted.
    const QString heart = QStringLiteral(":/stickers/love/Content/01.png");
    QVERIFY(clickInPicker(cell));
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView");
    QVERIFY(preview);
    QCOMPARE(preview->property("currentMediaId").toString(), heart);
    QCOMPARE(preview->property("currentType").toInt(), int(QuickMainController::MEDIA_ASSET_TYPE_PICTURE));
    QCOMPARE(controller()->projectManager()->segmentCount(), 0);
    QVERIFY(clickInPicker(cell));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));

    // Dragged: a built-in picture at half scale, held by the cell's corner.
    std::unique_ptr<QMimeData> carried = dragRow(cell, int(cell->width() / 2));
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-path")), heart);
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-type")),
             QString::number(QuickMainController::MEDIA_ASSET_TYPE_PICTURE));
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-length")), QString("0"));
    QCOMPARE(QString::fromUtf8(carried->data("media/resource-asset-scale")), QString("0.5"));
    QCOMPARE(carried->data("data/hotspot-x").toDouble(), cell->width());
    QCOMPARE(carried->data("data/hotspot-y").toDouble(), cell->height());

    // Dropped: a picture segment over an exact copy of the sticker in the project, at half scale, for the length
    // of a photo.
    const Segment *inserted = dropOnTimeline(*carried);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), QString("IMAGE"));
    const auto *picture = static_cast<const ImageSegment *>(inserted);
    QVERIFY2(picture->filePath().startsWith(controller()->getCurrentProjectDirectory() + "/"),
             qPrintable(picture->filePath()));
    QFile shipped(heart), copied(picture->filePath());
    QVERIFY(shipped.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), shipped.readAll());
    QCOMPARE(inserted->userTransformScale(), QPointF(0.5, 0.5));
    QVERIFY2(inserted->rangeStart() < 0.05f, qPrintable(QString::number(inserted->rangeStart())));

    // Where the heart's pixels land in a frame of that height: the sticker stands in the middle, half as high.
    const auto inFrame = [](QPointF centre, double height, QPoint stickerPixel) {
        return centre + QPointF(stickerPixel - QPoint(128, 128)) * (height / 2 / 256);
    };
    const QRgb red = qRgb(230, 40, 60);
    const QPoint middle(128, 128), leftLobe(72, 92), beyondLeft(128 - 170, 128), beyondTop(128, 128 - 170);
    QCOMPARE(QImage(heart).pixel(middle), red);
    QCOMPARE(QImage(heart).pixel(leftLobe), red);

    // The preview draws it there, the black background around it.
    QQuickItem *video = m_ui.find("videoView");
    QVERIFY(video);
    const auto previewPixel = [&](QPoint stickerPixel) {
        QTest::qWait(120);
        const QImage image = m_window->grabWindow();
        const QPointF centre = video->mapToScene(QPointF(video->width() / 2, video->height() / 2));
        return image.pixel((inFrame(centre, video->height(), stickerPixel) * m_window->effectiveDevicePixelRatio())
                               .toPoint());
    };
    QTRY_VERIFY_WITH_TIMEOUT(channelDistance(previewPixel(middle), red) <= 16, 5000);
    QVERIFY(channelDistance(previewPixel(leftLobe), red) <= 16);
    QVERIFY(channelDistance(previewPixel(beyondLeft), qRgb(0, 0, 0)) <= 8);
    QVERIFY(channelDistance(previewPixel(beyondTop), qRgb(0, 0, 0)) <= 8);

    // The export shows it in the same place.
    QVERIFY(m_ui.click(m_ui.find(desktopLayout() ? "previewShareButton" : "naviShareButton")));
    QVERIFY(m_ui.click(m_ui.waitFor("exportStartButton")));
    QObject *popup = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window);
    QVERIFY(popup);
    QVERIFY(m_ui.waitFor("exportDoneButton", kExportMs));
    const QVector<QImage> frames = decodeMovieFrames(popup->property("previewVideoFile").toString(), 1920, 1080, 1);
    QVERIFY(!frames.isEmpty());
    const auto exportedPixel = [&](QPoint stickerPixel) {
        return frames.first().pixel(inFrame(QPointF(960, 540), 1080, stickerPixel).toPoint());
    };
    // Within the encoder's rounding of a saturated colour.
    for (const QPoint &on : {middle, leftLobe})
        QVERIFY2(channelDistance(exportedPixel(on), red) <= 24, qPrintable(QString::number(exportedPixel(on), 16)));
    for (const QPoint &off : {beyondLeft, beyondTop})
        QVERIFY(channelDistance(exportedPixel(off), qRgb(0, 0, 0)) <= 12);
    QVERIFY(m_ui.click(m_ui.find("exportDoneButton")));
    QVERIFY(m_ui.waitUntilGone("exportDoneButton"));
}

void TestMediaExplorer::restPointerAway()
{
    QTest::mouseMove(m_window, QPoint(m_window->width() / 2, m_window->height() - 10));
    QTest::qWait(500);
}

std::unique_ptr<QMimeData> TestMediaExplorer::dragRow(QQuickItem *row, int pressX)
{
    const QPoint at = row->mapToScene(QPointF(pressX, row->height() / 2)).toPoint();
    std::unique_ptr<QMimeData> carried =
        QTest::qWaitFor([this] { return pickerSettled(); }, 5000) ? MediaDrag_carry(m_window, row, at) : nullptr;
    return carried ? std::move(carried) : std::make_unique<QMimeData>();
}

bool TestMediaExplorer::dropOnEmptyTrack(const QMimeData &data)
{
    QQuickItem *tracks = m_ui.find("editAreaScrollView");
    if (!tracks)
        return false;
    auto *emptyTrack = qvariant_cast<QQuickItem *>(tracks->property("tracks").toList().last());
    const double rowY = emptyTrack->mapToItem(tracks, QPointF(0, emptyTrack->height() / 2)).y() + 20;
    return m_ui.dropData(tracks, data, QPointF(m_objects->metrics.rulerStartPosition() + 40, rowY));
}

const Segment *TestMediaExplorer::dropOnTimeline(const QMimeData &data)
{
    // One segment, one undo step, in the engine too.
    ProjectManager *manager = controller()->projectManager();
    const int segments = manager->segmentCount();
    const int undo = ProbeDump::undo(controller()).value("position").toInt();
    if (!dropOnEmptyTrack(data))
        return nullptr;
    if (!QTest::qWaitFor([&] {
            return manager->segmentCount() == segments + 1 && KlzTest::allSegmentsSettled(controller());
        }, 20000)
        || ProbeDump::undo(controller()).value("position").toInt() != undo + 1)
        return nullptr;
    const Segment *inserted = manager->segmentAt(segments);
    const bool inEngine = QTest::qWaitFor(
        [&] { return !KlzTest::engineObjectWithId(controller(), inserted->serial()).isEmpty(); }, 10000);
    return inEngine ? inserted : nullptr;
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestMediaExplorer>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_mediaexplorer.moc"
