// The editor's music picker in the real application window, as a user adds music: the empty track's header button,
// "Music" in its menu, the picker's tabs. A built-in track and a built-in sound are copied into the project and land
// at the pointer; the user's Music folder (two albums, a song without tags, a playlist, a cover beside a song) lists
// its folders in the folder tab's menu with their counts and artwork, a song previews from its play button, and a
// chosen song is exported into the project as an M4A file and lands with its title and artist; each insertion is one
// segment in the model and the engine and one undo step. Cancelling, from the music track's own button, inserts nothing; a song gone from the disk since the
// listing is reported and the picker stays open; the tab and folder left open are where the picker reopens. A
// picker closed or destroyed while its song exports takes the waiting indicator along and leaves no copy behind.
//
// ctest runs it in the desktop layout (a pad: a popover at the button) and in the classic one (a phone: the whole
// screen). The grabs musicpicker-*-desktop.png and -classic.png land beside the executable.
#include "app/contextobjects.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/musicsegment.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/quickui/editareapickers.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/musicfolderfixture.h"
#include "tools/editorprobe/probedump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

const QString kProject = QStringLiteral("Music");

QString s_namespaceProblem;

} // namespace

class TestMusicPicker : public QObject
{
    Q_OBJECT

public:
    TestMusicPicker(QQuickWindow *window, ContextObjects *objects)
        : m_window(window), m_objects(objects), m_ui(window),
          m_pickers(window, m_ui, "musicPickerPopup", 5 /* "Music" */, QStringLiteral("musicpicker"))
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void builtInSoundsAreCopiedAndLandAtThePointer_data();
    void builtInSoundsAreCopiedAndLandAtThePointer();
    void cancellingInsertsNothing();
    void aLibrarySongIsExportedWithItsTitleAndArtist();
    void aSongGoneFromTheDiskIsReported();
    void aPickerGoneMidExportTakesItsIndicatorAlong_data();
    void aPickerGoneMidExportTakesItsIndicatorAlong();

private:
    QObject *editArea() const { return m_pickers.editArea(); }
    QuickMainController *controller() const { return m_pickers.controller(); }
    QObject *picker() const { return m_pickers.picker(); }
    int undoPosition() const { return m_pickers.undoPosition(); }
    bool openPicker(int trackIndex, double pointerTime) { return m_pickers.openPicker(trackIndex, pointerTime); }
    bool selectTab(int index);
    // The row of the visible song list that shows that name, scrolled into view.
    QQuickItem *rowNamed(const QString &name) const;
    // Taps the row and waits for the segment it inserts: that segment, or null.
    const Segment *chooseRow(QQuickItem *row)
    {
        return m_pickers.tapAndAwaitInsertion(row, QPointF(60, row->height() / 2));
    }
    // The folder tab's label.
    QString folderTabText() const;
    QString grabName(const char *what) const { return m_pickers.grabName(what); }

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    KlzTest::EditAreaPickers m_pickers;
    QString m_music;
};

void TestMusicPicker::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    m_music = KlzTest::makeFixtureMusicFolder();
    QVERIFY(!m_music.isEmpty());
    QVERIFY(m_pickers.openEditorOn(kProject));
}

void TestMusicPicker::cleanup()
{
    // A failed case leaves no picker behind for the next.
    QVERIFY(m_pickers.closePicker());
}

bool TestMusicPicker::selectTab(int index)
{
    return m_pickers.selectTab(m_ui.waitFor(QStringLiteral("musicPickerTab%1").arg(index)), index);
}

QQuickItem *TestMusicPicker::rowNamed(const QString &name) const
{
    auto *page = qvariant_cast<QQuickItem *>(picker()->property("currentPage"));
    if (!page)
        return nullptr;
    auto *list = page->property("list").isValid() ? qvariant_cast<QQuickItem *>(page->property("list")) : page;
    for (int row = 0; row < list->property("count").toInt(); ++row) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* ListView.Contain */));
        // Once the list stands still, the row wholly inside it.
        QTest::qWait(50);
        const QRectF shown = list->mapRectToScene(list->boundingRect());
        for (QQuickItem *area : m_ui.findAll(QStringLiteral("musicRow"), list)) {
            QQuickItem *label = m_ui.find(QStringLiteral("musicRowName"), area->parentItem());
            if (area->isVisible() && label && label->property("text").toString() == name
                && shown.contains(area->mapRectToScene(area->boundingRect())))
                return area;
        }
    }
    return nullptr;
}

QString TestMusicPicker::folderTabText() const
{
    auto *content = picker() ? qvariant_cast<QQuickItem *>(picker()->property("contentItem")) : nullptr;
    QQuickItem *tab = content ? m_ui.find(QStringLiteral("musicPickerTab2"), content) : nullptr;
    QQuickItem *text = tab ? m_ui.find(QStringLiteral("musicPickerTabText"), tab) : nullptr;
    return text ? text->property("text").toString() : QString();
}

void TestMusicPicker::builtInSoundsAreCopiedAndLandAtThePointer_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shipped");
    QTest::addColumn<double>("pointer");
    QTest::newRow("track") << 0 << -1 << "Action" << ":/music/v1/Action.mp3" << 1.5;
    // The one sound whose file is named otherwise than its row.
    QTest::newRow("sound effect") << 1 << 0 << "Launghing Ghost" << ":/soundfx/ambience/Laughing Ghost.mp3" << 3.0;
    QTest::newRow("sound of a later category") << 1 << 3 << "Drum" << ":/soundfx/musical/Drum.mp3" << 4.0;
}

void TestMusicPicker::builtInSoundsAreCopiedAndLandAtThePointer()
{
    QFETCH(int, tab);
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QString, shipped);
    QFETCH(double, pointer);
    QVERIFY(openPicker(-1, pointer));
    if (KlzTest::desktopLayout())
        QCOMPARE(QSizeF(picker()->property("width").toReal(), picker()->property("height").toReal()), QSizeF(480, 640));
    else
        QCOMPARE(picker()->property("width").toReal(),
                 qvariant_cast<QQuickItem *>(picker()->property("parent"))->width());
    QVERIFY(selectTab(tab));
    if (tab == 0)
        QTRY_COMPARE(qvariant_cast<QQuickItem *>(picker()->property("currentPage"))->property("count").toInt(), 13);
    if (category >= 0) {
        QList<QQuickItem *> chips;
        // The chip scrolled into view first, as a user scrolls the row to it.
        QQuickItem *row = m_ui.waitFor("soundFxCategories");
        QVERIFY(row);
        QMetaObject::invokeMethod(row, "positionViewAtIndex", Q_ARG(int, category), Q_ARG(int, 2 /* Contain */));
        QTRY_VERIFY((chips = m_ui.findAll("soundFxCategory")).size() == 7);
        QTest::qWait(100);
        QVERIFY(m_ui.click(chips[category]));
        QTRY_COMPARE(m_ui.find("musicPickerSoundFx")->property("tagIndex").toInt(), category);
    }
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = rowNamed(name)));
    QVERIFY(m_ui.grab(grabName(tab == 0 ? "tracks" : "soundfx")));

    const Segment *inserted = chooseRow(row);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), QString("MUSIC"));
    QVERIFY(std::fabs(inserted->rangeStart() - pointer) < 0.05);
    // An exact copy of the shipped sound, inside the project.
    const QString copy = static_cast<const MusicSegment *>(inserted)->filePath();
    QCOMPARE(QFileInfo(copy).path(), controller()->getCurrentProjectDirectory());
    QCOMPARE(fileContent(copy), fileContent(shipped));
    QVERIFY(!fileContent(copy).isEmpty());
}

void TestMusicPicker::cancellingInsertsNothing()
{
    // The music track's own button opens the picker without the menu.
    int musicTrack = -1;
    auto *scroll = qvariant_cast<QQuickItem *>(editArea()->property("scrollView"));
    const QVariantList tracks = scroll->property("tracks").toList();
    for (int index = 0; index < tracks.size(); ++index) {
        if (qvariant_cast<QQuickItem *>(tracks[index])->property("type").toString() == QLatin1String("MUSIC"))
            musicTrack = index;
    }
    QVERIFY(musicTrack >= 0);
    const int segments = controller()->projectManager()->segmentCount();
    const int undo = undoPosition();
    const QStringList files = QDir(controller()->getCurrentProjectDirectory()).entryList(QDir::Files);
    QVERIFY(openPicker(musicTrack, 0.5));
    QVERIFY(m_ui.click(m_ui.waitFor("musicPickerCancel")));
    QTRY_VERIFY(!picker());
    QTest::qWait(500);
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QCOMPARE(undoPosition(), undo);
    QCOMPARE(QDir(controller()->getCurrentProjectDirectory()).entryList(QDir::Files), files);
}

void TestMusicPicker::aLibrarySongIsExportedWithItsTitleAndArtist()
{
    QVERIFY(openPicker(-1, 2.0));
    QVERIFY(selectTab(2));
    // The all-songs folder first: every song, the one without tags by its file's name.
    QQuickItem *songs = nullptr;
    QTRY_VERIFY((songs = m_ui.find("musicPickerSongs")) && songs->property("count").toInt() == 4);
    QVERIFY(rowNamed("loose tone"));

    // The tab again: the folders with their counts, the first without an icon.
    QVERIFY(m_ui.click(m_ui.find("musicPickerTab2")));
    QObject *menu = nullptr;
    QTRY_VERIFY((menu = m_ui.findObject("musicPickerFolderMenu", m_window)));
    QStringList entries;
    QTRY_COMPARE(m_ui.findAll("menuCommandText").size(), 4);
    for (QQuickItem *text : m_ui.findAll("menuCommandText"))
        entries << text->property("text").toString();
    QCOMPARE(entries, QStringList({"iTunes Music (4)", "Alpha (2)", "Beta (1)", "road (2)"}));
    QList<QQuickItem *> icons = m_ui.findAll("menuCommandIcon");
    QCOMPARE(icons[0]->property("source").toUrl(), QUrl());
    QCOMPARE(icons[1]->property("source").toUrl(), QUrl("qrc:/images/menu_folder_icon"));
    QVERIFY(m_ui.grab(grabName("folders")));
    QVERIFY(m_ui.click(m_ui.find("menuCommand2")));
    QTRY_COMPARE(folderTabText(),
                 QString("Beta"));
    QTRY_COMPARE(songs->property("count").toInt(), 1);

    // Beta's song: its artist under its name, the cover beside it shown.
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = rowNamed("Three")));
    QCOMPARE(m_ui.find("musicRowDetail", row->parentItem())->property("text").toString(), QString("Someone"));
    QQuickItem *artwork = m_ui.find("musicRowArtwork", row->parentItem());
    QVERIFY(artwork->isVisible());
    QTRY_COMPARE(artwork->property("status").toInt(), 1 /* Image.Ready */);
    // Its play button previews it, the row's progress running, and stops it again; nothing is inserted meanwhile.
    auto *preview = qvariant_cast<QObject *>(songs->property("preview"));
    QVERIFY(preview);
    QVERIFY(m_ui.click(m_ui.find("musicPreviewButton", row->parentItem())));
    QTRY_VERIFY_WITH_TIMEOUT(preview->property("progress").toDouble() > 0, 10000);
    QCOMPARE(qvariant_cast<QQuickItem *>(preview->property("playingRow")), row->parentItem());
    QVERIFY(m_ui.grab(grabName("songs")));
    QVERIFY(m_ui.click(m_ui.find("musicPreviewButton", row->parentItem())));
    QTRY_VERIFY(!qvariant_cast<QQuickItem *>(preview->property("playingRow")));
    QVERIFY(picker());

    const Segment *inserted = chooseRow(row);
    QVERIFY(inserted);
    QCOMPARE(inserted->type(), QString("MUSIC"));
    QVERIFY(std::fabs(inserted->rangeStart() - 2.0) < 0.05);
    const auto *music = static_cast<const MusicSegment *>(inserted);
    QCOMPARE(music->title(), QString("Three"));
    QCOMPARE(music->artist(), QString("Someone"));
    QCOMPARE(QFileInfo(music->filePath()).fileName(), QString("ipodMusic-1.m4a"));
    QCOMPARE(QFileInfo(music->filePath()).path(), controller()->getCurrentProjectDirectory());
    // A song of the source's length.
    QVERIFY(std::fabs(inserted->duration() - 3.0) < 0.2);

    // One undo step takes it back.
    const int segments = controller()->projectManager()->segmentCount();
    controller()->undoRedo(true);
    QTRY_COMPARE(controller()->projectManager()->segmentCount(), segments - 1);

    // The picker reopens on the folder tab and folder left open.
    QVERIFY(openPicker(-1, 2.0));
    QCOMPARE(picker()->property("tabIndex").toInt(), 2);
    QTRY_COMPARE(folderTabText(),
                 QString("Beta"));
    QTRY_VERIFY(rowNamed("Three"));
}

void TestMusicPicker::aSongGoneFromTheDiskIsReported()
{
    QVERIFY(openPicker(-1, 2.5));
    QVERIFY(selectTab(2));
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = rowNamed("Three")));
    const int segments = controller()->projectManager()->segmentCount();
    const QString song = m_music + "/Beta/three.mp3";
    const QByteArray kept = fileContent(song);
    QVERIFY(QFile::remove(song));

    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    QVERIFY(m_ui.click(row, QPointF(60, row->height() / 2)));
    QTRY_VERIFY(!messages.isEmpty());
    QCOMPARE(messages.first().first().toString(), QString("Cannot open music (code=-2)"));
    QVERIFY(picker() && picker()->property("opened").toBool());
    QTest::qWait(500);
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);

    QFile restored(song);
    QVERIFY(restored.open(QIODevice::WriteOnly) && restored.write(kept) == kept.size());
}

void TestMusicPicker::aPickerGoneMidExportTakesItsIndicatorAlong_data()
{
    QTest::addColumn<bool>("destroyed");
    // Closed: the export may end while the picker closes (the song goes in) or after it has gone (nothing does).
    QTest::newRow("closed") << false;
    // Destroyed at once, as when the editor goes: the export always ends after the picker.
    QTest::newRow("destroyed") << true;
}

void TestMusicPicker::aPickerGoneMidExportTakesItsIndicatorAlong()
{
    QFETCH(bool, destroyed);
    QVERIFY(openPicker(-1, 1.0));
    QVERIFY(selectTab(2));
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = rowNamed("Three")));
    const QDir project(controller()->getCurrentProjectDirectory());
    const QStringList songsBefore = project.entryList({"*.m4a"}, QDir::Files);
    const int segments = controller()->projectManager()->segmentCount();

    // The picker goes as the export starts: queued then, before the export's end can be handed back.
    QPointer<QObject> popup = picker();
    QObject *hud = m_ui.findObject("waitHUD", m_window);
    QVERIFY(hud);
    const QMetaObject::Connection leave = connect(&m_objects->app, &QuickApp::showWaitingHUD, this, [&] {
        QMetaObject::invokeMethod(this, [&] {
            QVERIFY(hud->property("visible").toBool());
            if (destroyed)
                delete popup.data();
            else if (popup)
                QMetaObject::invokeMethod(popup, "close");
        }, Qt::QueuedConnection);
    });
    QVERIFY(m_ui.click(row, QPointF(60, row->height() / 2)));
    disconnect(leave);
    QTRY_VERIFY(!picker());
    QTRY_VERIFY_WITH_TIMEOUT(!hud->property("visible").toBool(), 10000);

    // Either the song went in, or nothing did and no copy of it is left in the project.
    QTest::qWait(1000);
    const int added = controller()->projectManager()->segmentCount() - segments;
    if (destroyed)
        QCOMPARE(added, 0);
    QVERIFY(added == 0 || added == 1);
    if (added == 0)
        QTRY_COMPARE(project.entryList({"*.m4a"}, QDir::Files), songsBefore);
    QVERIFY(!hud->property("visible").toBool());
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestMusicPicker>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_musicpicker.moc"
