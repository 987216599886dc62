// The editor screen in the real application window, as a new user meets it: a project made with "+" opens into the
// editor, the settings popup changes its frame rate and background, files dropped from the file manager land on
// the timeline, Space and the play button play and pause (heard on the sound server), the preview scale and the
// splitters resize the areas, a trim, a split and an undo work, the export popup makes the movie (checked with
// ffprobe), delivers it again at once while nothing changed, and leaves no file when cancelled; its completion
// panel plays the movie and shows it in the file manager; back saves and returns to the grid with the new cover,
// and reopening shows the same timeline and layout. Then the failure paths: projects that cannot be opened, media
// that vanished, leaving on a full disk (the user stays, frees space, leaves again: nothing lost; or leaves without
// saving: the files stay as they were), and the window closed while an export runs.
//
// Driven by synthetic mouse and key events on items found by objectName; checked by the preview's pixels, the
// files on disk and the models behind the views. ctest runs it in the desktop layout (a pad) and in the classic one
// (a phone); the grabs (editor-*-desktop.png, editor-*-classic.png) land beside the executable as build artefacts.
// The full disk is a small tmpfs in a mount namespace of the test's own.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/startup.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "media/photolibrary.h"
#include "project/model/segment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/storage/projectmanager.h"

#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/photolibraryfixture.h"
#include "tests/testkit/privatemounts.h"
#include "tests/testkit/sinkrecorder.h"
#include "tests/testkit/urlrecorder.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kOpenMs = 30000;
constexpr int kExportMs = 180000;
constexpr qint64 kSmallFileSystem = 512 * 1024;

QString s_namespaceProblem;

using KlzTest::desktopLayout;

QString layoutSuffix()
{
    return desktopLayout() ? QStringLiteral("-desktop") : QStringLiteral("-classic");
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestEditorScreen : public QObject
{
    Q_OBJECT

public:
    TestEditorScreen(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newProjectOpensInTheEditor();
    void settingsChangeFrameRateAndBackground();
    void filesDroppedFromTheFileManagerLandOnTheTimeline();
    void spaceAndThePlayButtonPlayAndPause();
    void areasFollowTheScaleAndTheSplitters();
    void dragAlongTheWindowEdgeStaysInTheEditor();
    void trimSplitAndUndo();
    void exportMakesTheMovie();
    void thePhotoLibraryAndTheCameraAddPictures();
    void theVideoPickerAddsAClipOrItsSound();
    void theMediaPreviewPlaysInPlaceOfTheVideo();
    void backSavesAndReturnsWithTheNewCover();
    void reopeningShowsTheSameTimelineAndLayout();

    void projectsThatCannotBeOpenedReturnToTheGrid_data();
    void projectsThatCannotBeOpenedReturnToTheGrid();
    void vanishedMediaOpenMarkedAsFailed();
    void leavingOnAFullDiskKeepsTheUserInTheEditor();
    void leavingWithoutSavingKeepsTheLastSavedFiles();
    void closingTheWindowWhileExportingCancelsIt();

private:
    QString projects() const { return ProjectManager::projectsDirectory(); }
    QQuickItem *page() const;
    QQuickItem *cell(const QString &name) const;
    // The open editor screen (the desktop popup's content, or the classic page), null when none.
    QObject *editor() const;
    QuickMainController *controller() const;
    QQuickItem *editorItem(const QString &name) const;
    // Opens the project from the grid and waits until it has loaded and its preview shows.
    bool openFromGrid(const QString &name);
    // Back (the preview's hide button or the navigation's back), then the grid again.
    bool leaveEditor();
    bool waitForGrid(int timeoutMs = 20000) const;
    bool waitForHudsGone(int timeoutMs = 20000) const;
    QRgb previewPixel(double fx, double fy) const;
    bool answerInput(const QString &text, const QString &confirm);
    // The window takes the keyboard back after a toolkit dialog, as a click on it gives it on a desktop.
    bool activate() const;
    bool playing() const;
    // Scrolls the timeline until its pointer stands over that time; whether it came there. The timeline leaves a
    // request alone while it is still moving (after a drag on it), so the request is made again until it lands.
    bool putPointerAt(double time);
    // Puts every tip away with Escape until none has come for 1.5 s.
    // Until no popup but the desktop editor is open (a closing one still takes the keys while it fades).
    // Where the keyboard is and which popups are open, for a failure's message.
    QString focusReport() const;
    // The mouse area of the library grid's visible cell that shows that asset, or null.
    QQuickItem *libraryCell(const QString &id) const;
    // The type of the segment added last.
    QString lastSegmentType() const;
    int segmentCount() const { return controller()->projectManager()->segmentCount(); }
    bool allSegmentsSettled() const { return KlzTest::allSegmentsSettled(controller()); }
    QStringList movies(const QString &project) const;
    // Opens the export popup and starts an export with its settings; the popup.
    QObject *startExport();
    // A project of its own whose directory is a small tmpfs, with one picture on each of two tracks.
    bool makeProjectOnSmallDisk(const QString &name, QString *why);

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    KlzTest::UrlRecorder m_desktop;
    QString m_movie;
    QVariantMap m_layoutBeforeLeaving;
    QStringList m_uidsBeforeLeaving;
};

void TestEditorScreen::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
}

void TestEditorScreen::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QQuickItem *TestEditorScreen::page() const
{
    return KlzTest::currentPage(m_ui);
}

QQuickItem *TestEditorScreen::cell(const QString &name) const
{
    QMetaObject::invokeMethod(page(), "refresh");
    return KlzTest::projectCell(m_ui, page(), name);
}

QObject *TestEditorScreen::editor() const
{
    return KlzTest::openEditor(m_ui);
}

QuickMainController *TestEditorScreen::controller() const
{
    return KlzTest::editorController(m_ui);
}

QQuickItem *TestEditorScreen::editorItem(const QString &name) const
{
    return m_ui.find(name);
}

bool TestEditorScreen::waitForHudsGone(int timeoutMs) const
{
    QObject *wait = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    QDeadlineTimer deadline(timeoutMs);
    while (wait && wait->property("visible").toBool()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool TestEditorScreen::openFromGrid(const QString &name)
{
    if (!m_ui.click(cell(name)))
        return false;
    QDeadlineTimer deadline(kOpenMs);
    while (!editor() || !controller()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    // "Opening..." comes and goes; the preview item appears with its first frame.
    if (!m_ui.waitFor(QStringLiteral("videoView"), kOpenMs))
        return false;
    if (!QTest::qWaitFor([this] { return allSegmentsSettled(); }, kOpenMs))
        return false;
    return waitForHudsGone(kOpenMs) && KlzTest::putAwayTips(m_ui, 1500);
}

bool TestEditorScreen::waitForGrid(int timeoutMs) const
{
    return QTest::qWaitFor([this] {
        const QQuickItem *top = page();
        // A page still sliding away takes no clicks.
        const QObject *stack = m_ui.findObject(QStringLiteral("stackView"), m_window);
        return !editor() && top && top->objectName() == QLatin1String("projectsListView")
               && !m_ui.findObject(QStringLiteral("desktopMainView"), m_window)
               && !(stack && stack->property("busy").toBool());
    }, timeoutMs);
}

bool TestEditorScreen::leaveEditor()
{
    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewHideButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviBackButton")));
    if (!clicked || !waitForGrid())
        return false;
    if (desktopLayout())
        return true;
    // The projects page's title is back in the navigation bar, wide enough to be read whole.
    const auto titleShown = [this] {
        const QString title = page()->property("title").toString();
        for (const QString &name : {QStringLiteral("naviBarTitle1"), QStringLiteral("naviBarTitle2")}) {
            QQuickItem *text = m_ui.find(name);
            if (text && text->parentItem()->opacity() == 1 && text->property("text").toString() == title
                && !title.isEmpty() && text->width() >= text->implicitWidth())
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(titleShown, 3000)) {
        qWarning() << "No readable title after leaving the editor";
        m_ui.grab(QStringLiteral("editor-left-title"));
        return false;
    }
    return true;
}

QRgb TestEditorScreen::previewPixel(double fx, double fy) const
{
    QQuickItem *view = m_ui.find(QStringLiteral("videoView"));
    if (!view)
        return 0;
    const QPointF at = view->mapToScene(QPointF(view->width() * fx, view->height() * fy));
    const QImage image = m_window->grabWindow();
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    return image.pixel(int(at.x() * ratio), int(at.y() * ratio));
}

bool TestEditorScreen::answerInput(const QString &text, const QString &confirm)
{
    QDialog *dialog = KlzTest::waitForDialog();
    if (!dialog)
        return false;
    auto *line = dialog->findChild<QLineEdit *>();
    if (!line)
        return false;
    line->setText(text);
    return KlzTest::clickButton(dialog, confirm);
}

bool TestEditorScreen::activate() const
{
    if (!QTest::qWaitFor([] { return !KlzTest::waitForDialog(0); }, 5000))
        return false;
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

bool TestEditorScreen::putPointerAt(double time)
{
    QQuickItem *editArea = m_ui.find(QStringLiteral("editAreaView"));
    if (!editArea)
        return false;
    return QTest::qWaitFor([&] {
        emit controller()->scrollEditAreaToTime(float(time), false);
        QVariant shown;
        QMetaObject::invokeMethod(editArea, "currentPointerTime", Q_RETURN_ARG(QVariant, shown));
        return near(shown.toDouble(), time, 0.02);
    }, 5000);
}

QString TestEditorScreen::focusReport() const
{
    QQuickItem *focus = m_window->activeFocusItem();
    QStringList popups;
    std::function<void(QObject *)> collect = [&](QObject *object) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool())
            popups << object->objectName() + QLatin1Char('/') + QString::fromLatin1(object->metaObject()->className());
        for (QObject *child : object->children())
            collect(child);
    };
    collect(m_window);
    collect(m_window->contentItem());
    return QStringLiteral("focus %1 (%2), active %3, popups %4")
        .arg(focus ? focus->objectName() : QStringLiteral("none"),
             focus ? QString::fromLatin1(focus->metaObject()->className()) : QString())
        .arg(m_window->isActive())
        .arg(popups.join(QLatin1String(", ")));
}

bool TestEditorScreen::playing() const
{
    return editor() && editor()->property("playing").toBool();
}

QStringList TestEditorScreen::movies(const QString &project) const
{
    return QDir(ProjectManager::projectDirectory(project, QString()))
        .entryList({QStringLiteral("*.mp4"), QStringLiteral("*.mov"), QStringLiteral("*.part")},
                   QDir::Files | QDir::Hidden);
}

QObject *TestEditorScreen::startExport()
{
    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewShareButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviShareButton")));
    QQuickItem *start = clicked ? m_ui.waitFor(QStringLiteral("exportStartButton")) : nullptr;
    QObject *popup = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window);
    if (!popup || !m_ui.click(start)) {
        qWarning() << "No export started: share clicked" << clicked << "start" << start << "popup" << popup
                   << focusReport();
        return nullptr;
    }
    return popup;
}

void TestEditorScreen::newProjectOpensInTheEditor()
{
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectCellNew"), 5000, page())));
    QVERIFY(answerInput(QStringLiteral("Trip"), QStringLiteral("Create")));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectSettingsDone"))));

    // The editor of the layout, with the preview on the project's black, the timeline and the controls.
    QVERIFY(QTest::qWaitFor([this] { return editor() != nullptr; }, kOpenMs));
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), kOpenMs));
    QVERIFY(waitForHudsGone(kOpenMs));
    QVERIFY(m_ui.find(QStringLiteral("editAreaView")));
    QVERIFY(m_ui.find(QStringLiteral("insertOverwriteButton")));
    if (desktopLayout()) {
        QVERIFY(m_ui.find(QStringLiteral("previewControlBar")));
        QVERIFY(m_ui.find(QStringLiteral("rootSplitter")));
        QCOMPARE(m_window->title(), QStringLiteral("Trip"));
        QCOMPARE(m_ui.find(QStringLiteral("previewScaleButton"))->property("text").toString(), QStringLiteral("100%"));
        // The button that leaves the editor sits in the preview area's top-right corner, not beside the frame's
        // right handle halfway down.
        QQuickItem *hide = m_ui.find(QStringLiteral("previewHideButton"));
        QQuickItem *area = m_ui.find(QStringLiteral("previewArea"));
        const QRectF button = hide->mapRectToItem(area, hide->boundingRect());
        QVERIFY2(button.top() <= 10 && area->width() - button.right() <= 10,
                 qPrintable(QStringLiteral("%1,%2 in %3").arg(button.right()).arg(button.top()).arg(area->width())));
    } else {
        QVERIFY(m_ui.find(QStringLiteral("naviEditorTools")));
        QVERIFY(m_ui.find(QStringLiteral("naviBackButton")));
        QCOMPARE(m_window->title(), QString());
    }
    // A new project shows the media explorer beside the preview on a tablet; on a phone the area starts collapsed
    // with its splitter ready to open it.
    if (desktopLayout()) {
        QVERIFY(m_ui.find(QStringLiteral("mediaExplorer")));
    } else {
        QVERIFY(!m_ui.find(QStringLiteral("mediaArea")));
        QVERIFY(m_ui.find(QStringLiteral("dashboardSplitter")));
    }
    // The preview item shows with its first frame; the window draws it a frame later. The empty project's tip
    // may come over the preview first.
    QVERIFY(KlzTest::putAwayTips(m_ui));
    QTRY_VERIFY(KlzTest::sameColour(previewPixel(0.5, 0.5), Qt::black));
    QVERIFY(m_ui.grab(QStringLiteral("editor-opened") + layoutSuffix()));
}

void TestEditorScreen::settingsChangeFrameRateAndBackground()
{
    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewSettingsButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviSettingsButton")));
    QVERIFY(clicked);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("frameRateRow"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand25"))));
    QTRY_COMPARE(m_ui.find(QStringLiteral("frameRateValue"))->property("text").toString(), QStringLiteral("25"));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("backgroundColorRow"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand1"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("paletteColor17"))));
    QVERIFY(m_ui.grab(QStringLiteral("editor-settings") + layoutSuffix()));
    // A popover applies every change at once and closes at a press outside; the full-screen form applies them with
    // "Done".
    if (desktopLayout())
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(5, m_window->height() / 2));
    else
        QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectSettingsDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("frameRateRow")));

    QCOMPARE(controller()->getFrameRate(), 25.0f);
    QCOMPARE(controller()->getBackgroundColor(), QColor("#0000ff"));
    QTRY_VERIFY(KlzTest::sameColour(previewPixel(0.5, 0.5), QColor("#0000ff")));
}

QQuickItem *TestEditorScreen::libraryCell(const QString &id) const
{
    QQuickItem *grid = m_ui.find(QStringLiteral("mediaImagesGrid"));
    if (!grid)
        grid = m_ui.find(QStringLiteral("mediaVideosGrid"));
    if (!grid)
        return nullptr;
    const QList<QQuickItem *> cells = grid->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *cell : cells) {
        if (cell->property("assetId").toString() == id && cell->isVisible())
            return m_ui.find(QStringLiteral("mediaCell"), cell);
    }
    return nullptr;
}

QString TestEditorScreen::lastSegmentType() const
{
    ProjectManager *manager = controller()->projectManager();
    return manager->segmentAt(manager->segmentCount() - 1)->type();
}

void TestEditorScreen::thePhotoLibraryAndTheCameraAddPictures()
{
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
    const QString projectDir = controller()->getCurrentProjectDirectory();
    const int atStart = segmentCount();

    // A picture tapped in the picker is copied into the project and inserted.
    int before = segmentCount();
    emit controller()->pickImage(nullptr);
    // Once the picker has slid in.
    QVERIFY(m_ui.waitFor(QStringLiteral("pickerCancel")));
    QTRY_VERIFY_WITH_TIMEOUT(libraryCell(QStringLiteral("Pictures/Trip 2/quadrants.png")), 10000);
    QVERIFY(m_ui.grab(QStringLiteral("editor-picture-picker") + layoutSuffix()));
    QVERIFY(m_ui.click(libraryCell(QStringLiteral("Pictures/Trip 2/quadrants.png"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("mediaImagesGrid")));
    QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == before + 1 && allSegmentsSettled(), 20000);
    QCOMPARE(lastSegmentType(), QStringLiteral("IMAGE"));
    QVERIFY(QFileInfo::exists(projectDir + QStringLiteral("/albumPhoto-1.png")));

    // The camera's photo, taken from the picker, is moved into the project and inserted.
    before = segmentCount();
    emit controller()->pickImage(nullptr);
    QVERIFY(m_ui.waitFor(QStringLiteral("pickerCancel")));
    const QString shot = QDir::temp().filePath(QStringLiteral("editor-camera-shot.jpg"));
    QFile::remove(shot);
    QVERIFY(QFile::copy(KlzTest::fixturePath(QStringLiteral("still_green.jpg")), shot));
    emit m_objects->nativeUI.takePhotoVideoComplete(shot, false);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("mediaImagesGrid")));
    QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == before + 1 && allSegmentsSettled(), 20000);
    QCOMPARE(lastSegmentType(), QStringLiteral("IMAGE"));
    QVERIFY(!QFileInfo::exists(shot));

    // Ctrl+Z takes both back, and the pointer returns to the start, for the cases that follow.
    QVERIFY2(KlzTest::putAwayTips(m_ui, 1500), qPrintable(focusReport()));
    for (int step = 0; step < 2; ++step) {
        const int count = segmentCount();
        m_ui.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == count - 1 && allSegmentsSettled(), kOpenMs);
    }
    QCOMPARE(segmentCount(), atStart);
    QVERIFY(putPointerAt(0));

    QVERIFY2(KlzTest::putAwayTips(m_ui, 1500), qPrintable(focusReport()));
    QVERIFY(KlzTest::waitForPopupsClosed(m_ui));
}

void TestEditorScreen::theVideoPickerAddsAClipOrItsSound()
{
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
    const QString id = QStringLiteral("Videos/clip.mp4");
    const QString file = PhotoLibrary::pathForLocalIdentifier(id);
    const int atStart = segmentCount();
    // The first chosen video warns once that only its address is kept.
    QSettings().remove(QStringLiteral("SaveVideoAddressWarning"));
    QString warning;
    KlzTest::whenDialogShows([&warning](QDialog *dialog) {
        warning = dialog->windowTitle();
        KlzTest::clickButton(dialog, QStringLiteral("Got it"));
    }, 20000);

    struct Choice
    {
        const char *button;
        const char *type;
    };
    for (const Choice &choice : {Choice{"videoPickerChoose", "MOVIE"}, Choice{"videoPickerExtractAudio", "MUSIC"}}) {
        const int before = segmentCount();
        emit controller()->pickVideo(nullptr);
        QVERIFY(m_ui.waitFor(QStringLiteral("pickerCancel")));
        QTRY_VERIFY_WITH_TIMEOUT(libraryCell(id), 10000);
        QVERIFY(m_ui.click(libraryCell(id)));
        QQuickItem *button = m_ui.waitFor(QString::fromLatin1(choice.button), 10000);
        QVERIFY2(button, choice.button);
        // The player's buttons lie clear of the picture they play, "Extract Audio" too once the player knows the
        // clip has sound.
        QVERIFY(m_ui.waitFor(QStringLiteral("videoPickerExtractAudio"), 10000));
        const auto shown = [this](const char *name) {
            const QQuickItem *item = m_ui.find(QString::fromLatin1(name));
            return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        };
        const QRectF picture = shown("videoPickerOutput");
        for (const char *name : {"videoPickerExtractAudio", "videoPickerChoose", "videoPickerCancel"})
            QVERIFY2(!shown(name).isEmpty() && !shown(name).intersects(picture), name);
        QVERIFY(m_ui.grab(QStringLiteral("editor-video-picker") + layoutSuffix()));
        QVERIFY(m_ui.click(button));
        QVERIFY2(m_ui.waitUntilGone(QStringLiteral("mediaVideosGrid"), 10000), qPrintable(focusReport()));
        QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == before + 1 && allSegmentsSettled(), 20000);

        // The model holds the library file at the pointer, the engine plays it and the timeline shows it on a track
        // of its kind.
        ProjectManager *manager = controller()->projectManager();
        const Segment *segment = manager->segmentAt(manager->segmentCount() - 1);
        QCOMPARE(segment->type(), QString::fromLatin1(choice.type));
        QCOMPARE(segment->rangeStart(), 0.0f);
        QCOMPARE(segment->state(), int(Segment::StateLoaded));
        QQuickItem *view = m_ui.find(QStringLiteral("segmentView-") + segment->uid());
        QVERIFY(view);
        QString trackType;
        for (const QVariant &track : m_ui.find(QStringLiteral("editAreaScrollView"))->property("tracks").toList()) {
            auto *item = qvariant_cast<QQuickItem *>(track);
            for (const QVariant &shown : item->property("segmentViews").toList()) {
                if (qvariant_cast<QQuickItem *>(shown) == view)
                    trackType = item->property("type").toString();
            }
        }
        QCOMPARE(trackType, QString::fromLatin1(choice.type));
        if (const auto *movie = dynamic_cast<const MovieSegment *>(segment)) {
            QCOMPARE(movie->filePath(), file);
            QCOMPARE(movie->photoLibraryId(), id);
            QVERIFY(AVEngine_GetComposition(controller()->engine())->findSegment(segment->serial()));
        } else {
            const auto *music = dynamic_cast<const MusicSegment *>(segment);
            QVERIFY(music);
            QCOMPARE(music->filePath(), file);
            QCOMPARE(music->title(), QStringLiteral("Audio from clip.mp4"));
            QVERIFY(AVEngine_GetSoundDuration(controller()->engine(), segment->serial()) > 1.0f);
        }
        // The tips a new segment brings go before the next picker opens beneath them.
        QVERIFY2(KlzTest::putAwayTips(m_ui, 1500), qPrintable(focusReport()));
    }
    QCOMPARE(warning, QStringLiteral("For Your Attention"));

    for (int step = 0; step < 2; ++step) {
        const int count = segmentCount();
        m_ui.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == count - 1 && allSegmentsSettled(), kOpenMs);
    }
    QCOMPARE(segmentCount(), atStart);
    QVERIFY(KlzTest::waitForPopupsClosed(m_ui));
}

void TestEditorScreen::theMediaPreviewPlaysInPlaceOfTheVideo()
{
    QQuickItem *playback = m_ui.find(QStringLiteral("playbackView"));
    QVERIFY(playback);
    const int segments = segmentCount();
    const QString clip = PhotoLibrary::pathForLocalIdentifier(QStringLiteral("Videos/clip.mp4"));
    QMetaObject::invokeMethod(playback, "handleMediaItemClicked", Q_ARG(QVariant, QStringLiteral("Videos/clip.mp4")),
                              Q_ARG(QVariant, int(QuickMainController::MEDIA_ASSET_TYPE_VIDEO)), Q_ARG(QVariant, clip),
                              Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
    QQuickItem *preview = m_ui.waitFor(QStringLiteral("mediaPreviewView"));
    QVERIFY(preview);
    QObject *player = m_ui.findObject(QStringLiteral("mediaPreviewPlayer"), preview);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() > 300, 10000);
    QVERIFY(!m_ui.find(QStringLiteral("videoRect")));
    // The clip's grey frames where the editor's video was; the editor neither plays nor moves meanwhile.
    const QImage shot = m_window->grabWindow();
    const QPointF centre = preview->mapToScene(QPointF(preview->width() / 2, preview->height() / 2));
    QVERIFY(QColor(shot.pixel(centre.toPoint())).value() > 20);
    QVERIFY(m_ui.grab(QStringLiteral("editor-media-preview") + layoutSuffix()));
    QVERIFY(!playing());
    QCOMPARE(segmentCount(), segments);

    // Its bar seeks; its close button brings the editor's video back.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("mediaPreviewArea"))));
    QQuickItem *slider = m_ui.waitFor(QStringLiteral("mediaPreviewSlider"), 3000);
    QVERIFY(slider);
    slider->setProperty("value", 3000);
    QMetaObject::invokeMethod(slider, "moved");
    QTRY_VERIFY(player->property("position").toInt() >= 3000);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("mediaPreviewClose"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("mediaPreviewView")));
    QVERIFY(m_ui.find(QStringLiteral("videoRect")));
    QTRY_COMPARE(player->property("playbackState").toInt(), 0);
}

void TestEditorScreen::filesDroppedFromTheFileManagerLandOnTheTimeline()
{
    QQuickItem *tracks = m_ui.find(QStringLiteral("editAreaScrollView"));
    QVERIFY(tracks);
    QVERIFY(m_ui.dropFiles(tracks, {QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4")))},
                           QPointF(m_objects->metrics.rulerStartPosition() + 12, 40)));
    QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == 1 && allSegmentsSettled(), 20000);
    // The picture goes onto the empty track below the video.
    QQuickItem *view = m_ui.find(QStringLiteral("editAreaScrollView"));
    const QVariantList trackList = view->property("tracks").toList();
    QCOMPARE(trackList.size(), 2);
    auto *emptyTrack = qvariant_cast<QQuickItem *>(trackList.last());
    // At the start of the timeline, beside the video.
    const double rowY = emptyTrack->mapToItem(view, QPointF(0, emptyTrack->height() / 2)).y() + 20;
    QVERIFY(m_ui.dropFiles(view, {QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("still_red.png")))},
                           QPointF(m_objects->metrics.rulerStartPosition() + 12, rowY)));
    QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == 2 && allSegmentsSettled(), 20000);
    QStringList types;
    for (int index = 0; index < segmentCount(); ++index)
        types << controller()->projectManager()->segmentAt(index)->type();
    types.sort();
    QCOMPARE(types, (QStringList{"IMAGE", "MOVIE"}));
    // A new user is shown how segments are edited, once; Escape puts each tip away.
    QObject *tips = m_ui.findObject(QStringLiteral("tipManagerUI"), m_window);
    QTRY_VERIFY_WITH_TIMEOUT(tips->property("currentView").value<QObject *>(), 5000);
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
    QVERIFY(m_ui.grab(QStringLiteral("editor-dropped") + layoutSuffix()));
}

void TestEditorScreen::spaceAndThePlayButtonPlayAndPause()
{
    QVERIFY(activate());
    QVERIFY(!playing());
    KlzTest::SinkRecorder sink;
    QVERIFY(sink.start());
    m_ui.key(Qt::Key_Space);
    QTRY_VERIFY2_WITH_TIMEOUT(playing(), qPrintable(focusReport()), 5000);
    QTest::qWait(1200);
    m_ui.key(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!playing(), 5000);
    // The video's tone reached the audio device.
    const QByteArray recorded = sink.stop();
    const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData());
    int loud = 0;
    for (int i = 0; i < recorded.size() / 2; ++i)
        loud += std::abs(samples[i]) > 2000 ? 1 : 0;
    int peak = 0;
    for (int i = 0; i < recorded.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    QVERIFY2(loud > KlzTest::SinkRecorder::sampleRate / 4,
             qPrintable(QStringLiteral("%1 loud samples of %2, peak %3, pointer at %4 s")
                            .arg(loud).arg(recorded.size() / 2).arg(peak)
                            .arg(m_ui.find(QStringLiteral("editAreaView"))->property("pointerOffset").toDouble())));

    const QString button = desktopLayout() ? QStringLiteral("previewPlayPauseButton")
                                           : QStringLiteral("naviPlayPauseButton");
    QQuickItem *display = m_ui.find(desktopLayout() ? QStringLiteral("previewControlBar")
                                                    : QStringLiteral("naviEditorTools"));
    QVERIFY(m_ui.click(m_ui.find(button)));
    QTRY_VERIFY_WITH_TIMEOUT(playing(), 5000);
    QTRY_VERIFY(display->property("playing").toBool());
    QVERIFY(m_ui.click(m_ui.find(button)));
    QTRY_VERIFY_WITH_TIMEOUT(!playing(), 5000);
    QTRY_VERIFY(!display->property("playing").toBool());
}

void TestEditorScreen::areasFollowTheScaleAndTheSplitters()
{
    QQuickItem *preview = m_ui.find(QStringLiteral("playbackView"));
    QQuickItem *area = m_ui.find(QStringLiteral("previewArea"));
    QObject *screen = editor();
    if (desktopLayout()) {
        // 50 %: the area less 40 points a side, halved about its centre, fitted to 16:9.
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewScaleButton"))));
        QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand50"))));
        QTRY_COMPARE(m_ui.find(QStringLiteral("previewScaleButton"))->property("text").toString(), QStringLiteral("50%"));
        const double w = (area->width() - 80) / 2, h = (area->height() - 80) / 2;
        const double fittedWidth = std::min(w, h * 16 / 9);
        QTRY_VERIFY(near(preview->width(), fittedWidth, 0.5));
        QVERIFY(near(preview->x() + preview->width() / 2, area->width() / 2, 0.5));
        QVERIFY(m_ui.grab(QStringLiteral("editor-scale50") + layoutSuffix()));
        // The root splitter dragged up 60 points: the top area follows on release.
        const double before = screen->property("topAreaHeight").toDouble();
        QQuickItem *splitter = m_ui.find(QStringLiteral("rootSplitter"));
        const QPointF grip = splitter->mapToScene(QPointF(splitter->width() / 3, 8));
        m_ui.drag(grip, grip - QPointF(0, 60));
        QTRY_VERIFY(near(screen->property("topAreaHeight").toDouble(), before - 60, 1));
        // The inspector splitter pulled left opens the inspector area: "No editing segment" and "Hide".
        QQuickItem *mainSplitter = m_ui.find(QStringLiteral("mainSplitter"));
        const QPointF edge = mainSplitter->mapToScene(QPointF(15, mainSplitter->height() / 2));
        m_ui.drag(edge, edge - QPointF(300, 0));
        QTRY_VERIFY(screen->property("inspectorWidth").toDouble() >= 285);
        const double opened = screen->property("inspectorWidth").toDouble();
        QVERIFY(m_ui.waitFor(QStringLiteral("noEditingSegmentText")));
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("inspectorHideButton"))));
        QTRY_COMPARE(screen->property("inspectorWidth").toDouble(), 0.0);
        QCOMPARE(screen->property("savedInspectorWidth").toDouble(), opened);
    } else {
        // Portrait phone: the main splitter dragged up 40 points takes 40 points from the preview area, the
        // preview keeping its margins; dragged down far, the area stops where the preview fills the width.
        const double before = screen->property("previewAreaHeight").toDouble();
        QQuickItem *splitter = m_ui.find(QStringLiteral("mainSplitter"));
        const QPointF grip = splitter->mapToScene(QPointF(splitter->width() / 2, splitter->height() / 2));
        m_ui.drag(grip, grip - QPointF(0, 40));
        QTRY_VERIFY(near(screen->property("previewAreaHeight").toDouble(), before - 40, 1));
        QTRY_VERIFY(near(preview->height(), before - 40 - 2 * 15, 1));
        const QPointF moved = splitter->mapToScene(QPointF(splitter->width() / 2, splitter->height() / 2));
        m_ui.drag(moved, moved + QPointF(0, 200));
        QTRY_VERIFY(near(preview->width(), screen->property("width").toDouble() - 2 * 15, 1));
    }
}

// The grid's edge swipe pulls its frame open from a strip along the window's leading edge. The editor covers that
// strip: a drag that starts there, on the gutter's buttons, is the editor's, and the frame under it stays shut.
void TestEditorScreen::dragAlongTheWindowEdgeStaysInTheEditor()
{
    QQuickItem *gutter = m_ui.find(QStringLiteral("gutterAreaScrollView"));
    QVERIFY(gutter);
    const QVariantList buttons = gutter->property("buttons").toList();
    QVERIFY(!buttons.isEmpty());
    auto *button = qvariant_cast<QQuickItem *>(buttons.first());
    const QPointF from = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QVERIFY2(from.x() < 50, qPrintable(QString::number(from.x())));
    m_ui.drag(from, from + QPointF(300, 0));
    QTest::qWait(300);
    QCOMPARE(m_window->property("leftSideExpanded").toBool(), false);
    QCOMPARE(m_ui.findObject(QStringLiteral("appView"), m_window)->property("x").toDouble(), 0.0);
}

void TestEditorScreen::trimSplitAndUndo()
{
    // The cases before this one leave the editor open on their project.
    QVERIFY(controller());
    Segment *picture = nullptr;
    ProjectManager *manager = controller()->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        if (manager->segmentAt(index)->type() == QLatin1String("IMAGE"))
            picture = manager->segmentAt(index);
    }
    QVERIFY(picture);
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
    auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(picture));
    QVERIFY(view);
    // On its lower part, right of the gutter, which lies over the start of the tracks.
    const QRectF shown = view->mapRectToScene(view->boundingRect());
    const double x = std::min(shown.right() - 5, std::max(shown.left() + 20, m_objects->metrics.rulerStartPosition() + 10.0));
    const QPoint lower(int(x), int(shown.bottom() - 6));
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, lower);
    QTRY_VERIFY2(view->property("editing").toBool(),
                 qPrintable(focusReport() + QStringLiteral(" at %1,%2").arg(lower.x()).arg(lower.y())));
    // The tracks make room for the trim bars: the bar is taken once it stands still, and once the editing has
    // begun, before which the timeline lets a press on a bar alone.
    QVERIFY(m_ui.waitFor(QStringLiteral("rightTrimBarArea")));
    auto *scrollView = m_ui.find(QStringLiteral("editAreaView"))->property("scrollView").value<QQuickItem *>();
    QVERIFY(scrollView);
    QTRY_VERIFY(scrollView->property("editingBegun").toBool());
    // The classic layout's tool bar, up since the editing began, offers its tip a second later: the tip would take
    // the drag's press.
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
    // The right trim bar pulled 48 points right: the picture grows by those points at the timeline's zoom.
    const double scale = m_ui.find(QStringLiteral("editAreaView"))->property("scale").toDouble();
    const double length = picture->duration();
    QQuickItem *rightArea = m_ui.find(QStringLiteral("rightTrimBarArea"));
    QVERIFY(m_ui.grab(QStringLiteral("editor-editing") + layoutSuffix()));
    const QPointF grip = rightArea->mapToScene(QPointF(rightArea->width() / 2, rightArea->height() / 2));
    m_ui.drag(grip, grip + QPointF(48, 0));
    QTRY_VERIFY2(near(picture->duration(), length + 48 / (24 * scale), 0.1),
                 qPrintable(QString::number(picture->duration()) + QLatin1Char(' ') + focusReport()));
    const double trimmed = picture->duration();

    // S splits the edited picture at the pointer, moved into it first; Ctrl+Z takes the split back.
    const int before = segmentCount();
    QVERIFY(putPointerAt(picture->rangeStart() + trimmed / 2));
    // The classic layout's tool bar offers its tip a second after it came up; the tip would take the key.
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
    m_ui.key(Qt::Key_S);
    QTRY_COMPARE_WITH_TIMEOUT(segmentCount(), before + 1, kOpenMs);
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(segmentCount() == before && allSegmentsSettled(), kOpenMs);
    // Escape ends the editing (the undo may have ended it already: Escape would then leave the editor).
    QQuickItem *editArea = m_ui.find(QStringLiteral("editAreaView"));
    if (editArea->property("editingSegmentView").value<QQuickItem *>()) {
        m_ui.key(Qt::Key_Escape);
        QTRY_VERIFY(!editArea->property("editingSegmentView").value<QQuickItem *>());
    }
    QTest::qWait(300);
    QVERIFY(editor());
    m_uidsBeforeLeaving.clear();
    for (int index = 0; index < segmentCount(); ++index)
        m_uidsBeforeLeaving << controller()->projectManager()->segmentAt(index)->uid();
    m_uidsBeforeLeaving.sort();
    QVERIFY(m_ui.grab(QStringLiteral("editor-trimmed") + layoutSuffix()));
}

void TestEditorScreen::exportMakesTheMovie()
{
    QObject *popup = startExport();
    QVERIFY(popup);
    QVERIFY(m_ui.waitFor(QStringLiteral("exportProgressBar"), 20000));
    QVERIFY(m_ui.grab(QStringLiteral("editor-exporting") + layoutSuffix()));
    QVERIFY(m_ui.waitFor(QStringLiteral("exportDoneButton"), kExportMs));
    m_movie = popup->property("previewVideoFile").toString();
    QVERIFY(QFileInfo(m_movie).isFile());
    QVERIFY(m_ui.grab(QStringLiteral("editor-exported") + layoutSuffix()));

    // H.264 at 1920 x 1080 and the project's 25 frames a second, as long as the timeline, with AAC stereo.
    const ProbedMovie probed = probeMovie(m_movie);
    QVERIFY2(probed.valid, qPrintable(probed.error));
    const ProbedStream *video = probed.stream(QStringLiteral("video"));
    const ProbedStream *audio = probed.stream(QStringLiteral("audio"));
    QVERIFY(video && audio);
    QCOMPARE(video->codec, QStringLiteral("h264"));
    QCOMPARE(video->width, 1920);
    QCOMPARE(video->height, 1080);
    QCOMPARE(video->frameRate, QStringLiteral("25/1"));
    QVERIFY2(near(probed.duration, controller()->getDuration(), 0.15), qPrintable(QString::number(probed.duration)));
    QCOMPARE(audio->codec, QStringLiteral("aac"));
    QCOMPARE(audio->channels, 2);

    // The completion panel plays the movie in the desktop's player and shows it in the file manager.
    m_desktop.urls.clear();
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportPlayButton"))));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportShareButton"))));
    QCOMPARE(m_desktop.urls, (QList<QUrl>{QUrl::fromLocalFile(m_movie),
                                           QUrl::fromLocalFile(QFileInfo(m_movie).absolutePath())}));
    // A desktop with no player for the movie (a file handler that cannot be called refuses every file): Play says
    // so instead of doing nothing.
    QSignalSpy messages(&m_objects->app, SIGNAL(showTextMessage(QString,int)));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "noPlayerHere");
    const bool played = m_ui.click(m_ui.find(QStringLiteral("exportPlayButton")));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    QVERIFY(played);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("No video player could open the movie"));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportDoneButton"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("exportDoneButton")));

    // Nothing changed: a second export delivers the same movie at once: no exporter runs (its progress would start
    // from 0), the file is the one written before.
    const QDateTime written = QFileInfo(m_movie).lastModified();
    QSignalSpy progress(controller(), &QuickMainController::popupMovieExportingView_updateProgress);
    popup = startExport();
    QVERIFY(popup);
    QVERIFY(m_ui.waitFor(QStringLiteral("exportDoneButton"), 20000));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(QFileInfo(m_movie).lastModified(), written);
    QCOMPARE(popup->property("previewVideoFile").toString(), m_movie);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportDoneButton"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("exportDoneButton")));

    // Another frame rate makes a new movie; cancelled, it leaves no file behind.
    const QStringList before = movies(QStringLiteral("Trip"));
    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewShareButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviShareButton")));
    QVERIFY(clicked);
    // A tap on the value, at the row's right end: the menu opens there, within the popup's edges.
    QQuickItem *rateRow = m_ui.waitFor(QStringLiteral("exportFrameRateRow"));
    QVERIFY(rateRow);
    QVERIFY(m_ui.click(rateRow, QPointF(rateRow->width() - 8, rateRow->height() / 2)));
    QQuickItem *rateCommand = m_ui.waitFor(QStringLiteral("menuCommand60"));
    QVERIFY(rateCommand);
    QObject *exportBox = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window);
    QQuickItem *boxItem = exportBox ? exportBox->property("background").value<QQuickItem *>() : nullptr;
    QObject *rateMenu = m_ui.findObject(QStringLiteral("exportFrameRateMenu"), m_window);
    QQuickItem *menuItem = rateMenu ? rateMenu->property("background").value<QQuickItem *>() : nullptr;
    QVERIFY(boxItem && menuItem);
    const QRectF boxRect = boxItem->mapRectToScene(boxItem->boundingRect());
    QTRY_VERIFY2(menuItem->mapRectToScene(menuItem->boundingRect()).right() <= boxRect.right() + 0.5,
                 qPrintable(QStringLiteral("menu right %1, popup right %2")
                                .arg(menuItem->mapRectToScene(menuItem->boundingRect()).right())
                                .arg(boxRect.right())));
    QVERIFY(menuItem->mapRectToScene(menuItem->boundingRect()).left() >= boxRect.left() - 0.5);
    QVERIFY(m_ui.click(rateCommand));
    QTRY_COMPARE(m_ui.find(QStringLiteral("exportFrameRateValue"))->property("text").toString(), QStringLiteral("60"));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportStartButton"))));
    QQuickItem *cancelButton = m_ui.waitFor(QStringLiteral("exportCancelButton"), 20000);
    QVERIFY(cancelButton);
    // The window hidden or minimised, the export waits; shown again, it goes on.
    const struct {
        const char *how;
        void (QWindow::*away)();
        void (QWindow::*back)();
    } absences[] = {{"hidden", &QWindow::hide, &QWindow::show},
                    {"minimised", &QWindow::showMinimized, &QWindow::showNormal}};
    for (const auto &absence : absences) {
        QVERIFY2(controller()->exporter() && !controller()->exporter()->isPaused(), absence.how);
        (m_window->*absence.away)();
        QTRY_VERIFY2(!controller()->exporter() || controller()->exporter()->isPaused(), absence.how);
        QVERIFY2(controller()->exporter(), absence.how);
        (m_window->*absence.back)();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY2(controller()->exporter() && !controller()->exporter()->isPaused(), absence.how);
    }
    QVERIFY(m_ui.click(cancelButton));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("exportCancelButton"), 20000));
    QTRY_COMPARE(movies(QStringLiteral("Trip")), before);
}

void TestEditorScreen::backSavesAndReturnsWithTheNewCover()
{
    QObject *screen = editor();
    QVariant values;
    QMetaObject::invokeMethod(screen, "layoutValues", Q_RETURN_ARG(QVariant, values));
    m_layoutBeforeLeaving = values.toMap();
    const QString directory = ProjectManager::projectDirectory(QStringLiteral("Trip"), QString());
    QFile::remove(directory + QStringLiteral("/shot.jpg"));
    QVERIFY(leaveEditor());
    QVERIFY(m_ui.grab(QStringLiteral("editor-back") + layoutSuffix()));

    // Saved: the segments, the settings, the layout, the cover; the grid's cell shows the cover.
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(int(saved.size()), m_uidsBeforeLeaving.size());
    const QByteArray properties = readAll(directory + QStringLiteral("/properties.xml"));
    QVERIFY2(properties.contains("frameRate=\"25\"") && properties.contains("backgroundColor=\"#ff0000ff\""),
             properties.constData());
    const QByteArray layout = readAll(directory + QStringLiteral("/layout.xml"));
    QVERIFY(!layout.isEmpty());
    const QImage cover(directory + QStringLiteral("/shot.jpg"));
    QVERIFY(!cover.isNull());
    QQuickItem *tripCell = cell(QStringLiteral("Trip"));
    QVERIFY(tripCell);
    QTRY_VERIFY(m_ui.find(QStringLiteral("projectCover"), tripCell)
                && m_ui.find(QStringLiteral("projectCover"), tripCell)->property("status").toInt() == 1);
    if (desktopLayout())
        QCOMPARE(m_window->title(), QStringLiteral("Movies"));
}

void TestEditorScreen::reopeningShowsTheSameTimelineAndLayout()
{
    QVERIFY(openFromGrid(QStringLiteral("Trip")));
    QStringList uids;
    for (int index = 0; index < segmentCount(); ++index)
        uids << controller()->projectManager()->segmentAt(index)->uid();
    uids.sort();
    QCOMPARE(uids, m_uidsBeforeLeaving);
    QVariant values;
    QMetaObject::invokeMethod(editor(), "layoutValues", Q_RETURN_ARG(QVariant, values));
    QVariantMap layout = values.toMap();
    // The preview's scale lasts as long as the screen.
    layout.remove(QStringLiteral("previewScale"));
    m_layoutBeforeLeaving.remove(QStringLiteral("previewScale"));
    // The inspector reopens closed, at the width it had.
    if (desktopLayout()) {
        QCOMPARE(layout.value(QStringLiteral("inspectorWidth")).toInt(), 0);
        layout.remove(QStringLiteral("inspectorWidth"));
        m_layoutBeforeLeaving.remove(QStringLiteral("inspectorWidth"));
    }
    QCOMPARE(layout, m_layoutBeforeLeaving);
    QVERIFY(leaveEditor());
}

void TestEditorScreen::projectsThatCannotBeOpenedReturnToTheGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("a higher version") << QStringLiteral("Future") << QStringLiteral("Higher Version Project");
    QTest::newRow("a damaged segment list") << QStringLiteral("Damaged") << QStringLiteral("Open Project Failed");
}

void TestEditorScreen::projectsThatCannotBeOpenedReturnToTheGrid()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    ProjectFixtures::Settings settings;
    if (name == QLatin1String("Future"))
        settings.version = 99.0f;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    const QString directory = ProjectManager::projectDirectory(name, QString());
    if (name == QLatin1String("Damaged")) {
        QFile file(directory + QStringLiteral("/project.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Project><Segment Type=\"IMAGE\"");
    }
    const QByteArray segments = readAll(directory + QStringLiteral("/project.xml"));
    const QByteArray properties = readAll(directory + QStringLiteral("/properties.xml"));

    QString alert;
    KlzTest::whenDialogShows([&alert](QDialog *dialog) {
        alert = dialog->windowTitle();
        KlzTest::clickButton(dialog, QStringLiteral("OK"));
    }, kOpenMs);
    // The last case's alert and HUD may still be fading out, taking every click.
    QVERIFY(KlzTest::waitForPopupsClosed(m_ui));
    QVERIFY(m_ui.click(cell(name)));
    QTRY_COMPARE_WITH_TIMEOUT(alert, title, kOpenMs);
    QVERIFY(waitForGrid());
    QVERIFY(waitForHudsGone());
    // Nothing saved.
    QCOMPARE(readAll(directory + QStringLiteral("/project.xml")), segments);
    QCOMPARE(readAll(directory + QStringLiteral("/properties.xml")), properties);
    QVERIFY(!QFileInfo::exists(directory + QStringLiteral("/layout.xml")));
}

void TestEditorScreen::vanishedMediaOpenMarkedAsFailed()
{
    const QString name = QStringLiteral("Vanished");
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 2, 2, 1, QStringLiteral("/gone/away.mp4")));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    QVERIFY(openFromGrid(name));
    ProjectManager *manager = controller()->projectManager();
    QCOMPARE(manager->segmentCount(), 2);
    const auto failedTypes = [manager] {
        QStringList types;
        for (int index = 0; index < manager->segmentCount(); ++index) {
            auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(manager->segmentAt(index)));
            if (view && qvariant_cast<QuickSegment *>(view->property("segment"))->property("fail").toBool())
                types << manager->segmentAt(index)->type();
        }
        return types;
    };
    QTRY_COMPARE(failedTypes(), QStringList{QStringLiteral("MOVIE")});
    QVERIFY(m_ui.grab(QStringLiteral("editor-vanished") + layoutSuffix()));
    QVERIFY(leaveEditor());
}

bool TestEditorScreen::makeProjectOnSmallDisk(const QString &name, QString *why)
{
    const QString directory = ProjectManager::projectDirectory(name, QString());
    if (!QDir().mkpath(directory) || !KlzTest::mountTmpfs(directory, kSmallFileSystem, why))
        return false;
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings())) {
        *why = QStringLiteral("cannot write the project");
        return false;
    }
    SegmentPropertyMapList maps;
    for (int i = 0; i < 40; ++i) {
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 2.0f * (i / 2), 2, i % 2 + 1,
                                                   KlzTest::fixturePath(QStringLiteral("still_red.png"))));
        maps.back()->setText(QStringLiteral("UId"), QStringLiteral("picture-%1").arg(i));
    }
    return ProjectFixtures::writeSegments(name, maps);
}

// Fills the project's small disk up to its last page: the segment list (over a page) cannot be written any more,
// while the small properties file still could.
static bool fillAllButOnePage(const QString &directory)
{
    QFile reserve(directory + QStringLiteral("/reserve.bin"));
    if (!reserve.open(QIODevice::WriteOnly) || reserve.write(QByteArray(4096, 'r')) != 4096)
        return false;
    reserve.close();
    if (KlzTest::fillFileSystem(directory) <= 0)
        return false;
    return QFile::remove(reserve.fileName());
}

static void freeTheDisk(const QString &directory)
{
    for (const QString &file : QDir(directory).entryList({QStringLiteral("filler*")}, QDir::Files))
        QFile::remove(directory + QLatin1Char('/') + file);
}

void TestEditorScreen::leavingOnAFullDiskKeepsTheUserInTheEditor()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("FullDisk");
    QString why;
    QVERIFY2(makeProjectOnSmallDisk(name, &why), qPrintable(why));
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(readAll(directory + QStringLiteral("/project.xml")).size() > 4096);
    QVERIFY(openFromGrid(name));
    QVERIFY(activate());

    // One picture edited and removed with Delete.
    ProjectManager *manager = controller()->projectManager();
    const int count = manager->segmentCount();
    auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(manager->segmentAt(0)));
    const QString removed = manager->segmentAt(0)->uid();
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier,
                       view->mapToScene(QPointF(20, view->height() - 6)).toPoint());
    QTRY_VERIFY(view->property("editing").toBool());
    QTest::qWait(300);
    m_ui.key(Qt::Key_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(manager->segmentCount(), count - 1, 10000);
    const QByteArray propertiesBefore = readAll(directory + QStringLiteral("/properties.xml"));
    QVERIFY(fillAllButOnePage(directory));

    // Back: the save fails, the user is told and stays, the project open, the files as they were.
    QString question;
    KlzTest::whenDialogShows([&question](QDialog *dialog) {
        question = dialog->windowTitle();
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Stay in the Editor")));
    }, kOpenMs);
    QVERIFY(m_ui.click(m_ui.find(desktopLayout() ? QStringLiteral("previewHideButton") : QStringLiteral("naviBackButton"))));
    QTRY_COMPARE_WITH_TIMEOUT(question, QStringLiteral("Failed to save movie"), kOpenMs);
    QTest::qWait(500);
    QVERIFY(editor());
    QVERIFY(m_ui.find(QStringLiteral("videoView")));
    QVERIFY(manager->isModified());
    QCOMPARE(manager->segmentCount(), count - 1);
    QCOMPARE(readAll(directory + QStringLiteral("/properties.xml")), propertiesBefore);
    QVERIFY(QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));

    // Room again: leaving saves everything, and the project reopens without the removed picture.
    freeTheDisk(directory);
    QVERIFY(leaveEditor());
    QVERIFY(openFromGrid(name));
    QCOMPARE(controller()->projectManager()->segmentCount(), count - 1);
    QCOMPARE(controller()->projectManager()->indexOfSegmentWithUId(removed), -1);
    QVERIFY(leaveEditor());
}

void TestEditorScreen::leavingWithoutSavingKeepsTheLastSavedFiles()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("FullDisk");
    const QString directory = ProjectManager::projectDirectory(name, QString());
    const QByteArray segmentsBefore = readAll(directory + QStringLiteral("/project.xml"));
    const QByteArray propertiesBefore = readAll(directory + QStringLiteral("/properties.xml"));
    QVERIFY(openFromGrid(name));
    QVERIFY(activate());
    ProjectManager *manager = controller()->projectManager();
    const int count = manager->segmentCount();
    auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(manager->segmentAt(0)));
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier,
                       view->mapToScene(QPointF(20, view->height() - 6)).toPoint());
    QTRY_VERIFY(view->property("editing").toBool());
    QTest::qWait(300);
    m_ui.key(Qt::Key_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(manager->segmentCount(), count - 1, 10000);
    QVERIFY(fillAllButOnePage(directory));

    KlzTest::whenDialogShows([](QDialog *dialog) {
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Leave Without Saving")));
    }, kOpenMs);
    QVERIFY(m_ui.click(m_ui.find(desktopLayout() ? QStringLiteral("previewHideButton") : QStringLiteral("naviBackButton"))));
    QVERIFY(waitForGrid(kOpenMs));
    // Both files as the last save left them, the history gone; with room again, the project opens as it was.
    QCOMPARE(readAll(directory + QStringLiteral("/project.xml")), segmentsBefore);
    QCOMPARE(readAll(directory + QStringLiteral("/properties.xml")), propertiesBefore);
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));
    freeTheDisk(directory);
    QVERIFY(openFromGrid(name));
    QCOMPARE(controller()->projectManager()->segmentCount(), count);
    QVERIFY(leaveEditor());
}

// Last: the window goes.
void TestEditorScreen::closingTheWindowWhileExportingCancelsIt()
{
    QVERIFY(openFromGrid(QStringLiteral("Trip")));
    // A change, so that the export really runs.
    controller()->setModified(true);
    QVERIFY(startExport());
    QVERIFY(m_ui.waitFor(QStringLiteral("exportCancelButton"), 20000));
    m_window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kOpenMs);
    QCOMPARE(movies(QStringLiteral("Trip")), QStringList());
    // Left as the back command leaves: saved, the history gone.
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(QStringLiteral("Trip"), QString())));
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestEditorScreen>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_editorscreen.moc"
