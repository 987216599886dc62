// The application's home screen in the real window, driven as a user drives it: synthetic mouse and key events on
// items found by objectName, the toolkit's dialogs answered by their buttons, and what the user would see checked
// in the models behind the views, on disk and in grabs of the window. The steps build on each other, in order:
// a fresh working directory with the example project, an archive named on the command line, the side menu, a new
// project with its settings, rename, duplicate, new folder, move into it, copy out of the examples, delete with
// confirmation, archive export and import back, the local files, the settings panel, and a folder of 500 projects.
//
// ctest runs it at pixel ratios 1 and 2; the grabs (browser-*-x1.png, browser-*-x2.png) are written next to the
// executable as build artefacts.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/projects/projectslistmodel.h"
#include "app/projects/quickarchiveimporter.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "project/model/segmentpropertymap.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/rawhttp.h"
#include "tests/testkit/urlrecorder.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

QString ratioSuffix()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2") ? QStringLiteral("-x2")
                                                                         : QStringLiteral("-x1");
}

// An archive of a small project, written by hand in the archive format: the header, then the entries.
QByteArray archiveOf(const QByteArray &projectName, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    QByteArray bytes("klipzar ");
    const auto int32 = [&bytes](qint32 value) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    };
    const auto int64 = [&bytes](qint64 value) {
        char raw[8];
        qToLittleEndian(value, raw);
        bytes.append(raw, 8);
    };
    int32(3);
    int32(projectName.size());
    bytes.append(projectName);
    for (const auto &entry : entries) {
        int32(entry.first.size());
        bytes.append(entry.first);
        int64(entry.second.size());
        bytes.append(entry.second);
    }
    return bytes;
}

QString textOf(QDialog *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisible())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Answers the next input dialog: the proposal it shows goes to proposal, the text is replaced by text, and the
// button confirm is pressed.
bool answerInput(const QString &text, const QString &confirm, QString *proposal = nullptr)
{
    QDialog *dialog = KlzTest::waitForDialog();
    if (!dialog)
        return false;
    QLineEdit *line = dialog->findChild<QLineEdit *>();
    if (!line)
        return false;
    if (proposal)
        *proposal = line->text();
    line->selectAll();
    QTest::keyClicks(line, text);
    if (line->text() != text)
        line->setText(text);
    return KlzTest::clickButton(dialog, confirm);
}

// Warnings of pictures that could not be opened, and errors of the screens' scripts, caught on their way to the
// output.
QStringList g_pictureWarnings;
QStringList g_scriptErrors;
QtMessageHandler g_nextHandler = nullptr;

void recordPictureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("Cannot open")))
        g_pictureWarnings << message;
    if (message.contains(QLatin1String("TypeError")) || message.contains(QLatin1String("ReferenceError")))
        g_scriptErrors << message;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

// While it lives, closes every toolkit dialog that shows but the one titled `expected`, noting its title: for steps
// that must ask nothing (a question left open would block the run).
class UnexpectedDialogs
{
public:
    explicit UnexpectedDialogs(const QString &expected = QString())
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, expected] {
            QDialog *dialog = KlzTest::waitForDialog(0);
            if (dialog && dialog->windowTitle() != expected) {
                titles << dialog->windowTitle();
                dialog->reject();
            }
        });
        m_timer.start(20);
    }

    QStringList titles;

private:
    QTimer m_timer;
};

} // namespace

class TestProjectsBrowser : public QObject
{
    Q_OBJECT

public:
    TestProjectsBrowser(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void cleanup();
    void opensOnTheRootGridWithTheExampleCover();
    void archivesNamedOnTheCommandLineAreEachUnarchivedOnRequest();
    void projectWithoutACoverShowsThePlaceholderSilently();
    void sideMenuOpensAndCloses();
    void newProjectTakesItsSettingsFromThePopup();
    void renameInEditingMode();
    void failedRenameOffersTheRejectedNameAgain();
    void newProjectTileRestsWhileEditing();
    void duplicateProposesAFreeName();
    void newFolderFromTheToolbar();
    void moveIntoTheFolder();
    void copyOutOfTheExamples();
    void deleteAsksFirst();
    void archiveExportAndImportBack();
    void importIsCancelledFromTheProgressHUD();
    void localFilesListAndSearch();
    void namesWithMarkupShowAsWritten();
    void wifiTransferServesWhileItsScreenIsOpen();
    void theTransferScreenOutlivingItsListEndsQuietly();
    void filesHandedOverOrDroppedReachTheirPlace();
    void textMessagesKeepTheirOwnTime();
    void openingAProjectOpensTheEditor();
    void keyboardDoesWhatTouchDoes();
    void keyboardStartsNothingWhileACopyRuns();
    void settingsPanelChangesAndSavesAPreference();
    void folderOfManyProjectsLoadsCoversLazily();
    void coversAreDecodedAtTheCellsSizeWithinTheBounds();

private:
    QString projects() const { return ProjectManager::projectsDirectory(); }
    QQuickItem *page() const;
    QAbstractItemModel *pageModel() const;
    QStringList rowNames() const;
    QQuickItem *cell(const QString &name) const;
    bool openItemMenuCommand(const QString &item, const QString &command);
    void toggleEditing(bool on);
    QQuickItem *grid() const { return m_ui.find(QStringLiteral("projectsGrid"), page()); }
    // Moves the grid's current item to the named row with the arrow keys.
    bool arrowTo(const QString &name) const;
    QString textMessage() const;
    // The window takes the keyboard back after a toolkit dialog, as a click on it gives it on a desktop.
    bool activate() const;
    // Until the progress and waiting HUDs have gone (they take the input while shown).
    bool waitForHudsGone() const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
};

void TestProjectsBrowser::initTestCase()
{
    // Under the test library's own handler, which qExec installed.
    g_nextHandler = qInstallMessageHandler(recordPictureWarnings);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Animations play as a user sees them; the waits below allow for them.
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
}

// A case that failed half way leaves its dialogs, popups or editing mode behind: the next one starts without them,
// as every case leaves the screen when it passes, so that one failure stays one. (Cases that pass hand on what they
// made and where they are.)
void TestProjectsBrowser::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    QDeadlineTimer deadline(10000);
    while (QDialog *dialog = KlzTest::waitForDialog(0)) {
        dialog->reject();
        QVERIFY(!deadline.hasExpired());
        QTest::qWait(20);
    }
    QVERIFY(waitForHudsGone());
    if (m_ui.findObject(QStringLiteral("desktopMainView"), m_window)) {
        QVERIFY(KlzTest::putAwayTips(m_ui));
        QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("previewHideButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    }
    for (QObject *popup : m_window->contentItem()->findChildren<QObject *>()) {
        if (popup->inherits("QQuickPopup") && popup->property("visible").toBool()
            && popup->objectName() != QLatin1String("desktopMainView"))
            QMetaObject::invokeMethod(popup, "close");
    }
    QVERIFY(KlzTest::waitForPopupsClosed(m_ui));
    if (page() && page()->property("editing").isValid())
        toggleEditing(false);
    QVERIFY(activate());
}

QQuickItem *TestProjectsBrowser::page() const
{
    auto *stack = m_ui.find(QStringLiteral("stackView"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

QAbstractItemModel *TestProjectsBrowser::pageModel() const
{
    QQuickItem *current = page();
    return current ? qvariant_cast<QAbstractItemModel *>(current->property("projectsModel")) : nullptr;
}

QStringList TestProjectsBrowser::rowNames() const
{
    return KlzTest::projectRowNames(page());
}

QQuickItem *TestProjectsBrowser::cell(const QString &name) const
{
    return KlzTest::projectCell(m_ui, page(), name);
}

bool TestProjectsBrowser::waitForHudsGone() const
{
    QObject *progress = m_ui.findObject(QStringLiteral("progressHUD"), m_window);
    QObject *wait = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    QDeadlineTimer deadline(20000);
    while ((progress && progress->property("visible").toBool()) || (wait && wait->property("visible").toBool())) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

void TestProjectsBrowser::toggleEditing(bool on)
{
    if (page()->property("editing").toBool() == on)
        return;
    QVERIFY(m_ui.click(m_ui.waitFor(on ? QStringLiteral("naviEditButton") : QStringLiteral("naviDoneButton"))));
    QTRY_COMPARE(page()->property("editing").toBool(), on);
}

bool TestProjectsBrowser::openItemMenuCommand(const QString &item, const QString &command)
{
    QQuickItem *itemCell = cell(item);
    if (!itemCell)
        return false;
    if (!m_ui.click(m_ui.find(QStringLiteral("projectCellMenu"), itemCell)))
        return false;
    QQuickItem *entry = m_ui.waitFor(command);
    return m_ui.click(entry);
}

bool TestProjectsBrowser::arrowTo(const QString &name) const
{
    QQuickItem *view = grid();
    const int target = rowNames().indexOf(name);
    const int columns = page()->property("_columns").toInt();
    if (!view || target < 0 || columns <= 0)
        return false;
    const int current = view->property("currentIndex").toInt();
    const int rows = target / columns - current / columns;
    const int steps = target % columns - current % columns;
    // Only the last row may be short: going up, change rows first; going down, change columns first.
    const auto vertical = [&] {
        for (int i = 0; i < qAbs(rows); ++i)
            m_ui.key(rows > 0 ? Qt::Key_Down : Qt::Key_Up);
    };
    const auto horizontal = [&] {
        for (int i = 0; i < qAbs(steps); ++i)
            m_ui.key(steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    };
    if (rows < 0)
        vertical();
    horizontal();
    if (rows > 0)
        vertical();
    if (view->property("currentIndex").toInt() == target)
        return true;
    qWarning() << "arrowTo" << name << "from" << current << "to" << target << "reached"
               << view->property("currentIndex").toInt() << "columns" << columns;
    return false;
}

bool TestProjectsBrowser::activate() const
{
    QDeadlineTimer deadline(5000);
    while (KlzTest::waitForDialog(0)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

QString TestProjectsBrowser::textMessage() const
{
    QQuickItem *text = m_ui.find(QStringLiteral("textHUDText"));
    return text ? text->property("text").toString() : QString();
}

void TestProjectsBrowser::opensOnTheRootGridWithTheExampleCover()
{
    QCOMPARE(m_window->title(), QStringLiteral("Movies"));
    QCOMPARE(rowNames(), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Examples")}));
    QQuickItem *examples = cell(QStringLiteral("Examples"));
    QVERIFY(examples);
    QCOMPARE(m_ui.find(QStringLiteral("projectCellSubtitle"), examples)->property("text").toString(),
             QStringLiteral("(1 Item)"));
    // The example project's cover, on top of the folder.
    QQuickItem *cover = m_ui.find(QStringLiteral("folderCover0"), examples);
    QVERIFY(cover);
    QVERIFY(cover->property("source").toString().endsWith(QLatin1String("/Examples/5-4-3-2-1-0/shot.jpg")));
    QTRY_COMPARE(cover->property("status").toInt(), 1); // Image.Ready
    QVERIFY(m_ui.grab(QStringLiteral("browser-grid") + ratioSuffix()));

    // The cover shows in the grab: its centre is not the page's background.
    const QImage grab = m_window->grabWindow();
    const QPoint centre = cover->mapToScene(QPointF(cover->width() / 2, cover->height() / 2)).toPoint()
                          * m_window->devicePixelRatio();
    QVERIFY(grab.pixelColor(centre) != QColor(QStringLiteral("#1f2023")));
}

// Two archives named at once: each gets its own question, in turn, and its own answer.
void TestProjectsBrowser::archivesNamedOnTheCommandLineAreEachUnarchivedOnRequest()
{
    for (const QString &name : {QStringLiteral("Holiday"), QStringLiteral("Beach")}) {
        QDialog *question = KlzTest::waitForDialog();
        QVERIFY(question);
        QCOMPARE(question->windowTitle(), name + QStringLiteral(".klipzarproject"));
        QVERIFY(textOf(question).contains(QLatin1String("What do you want to do with this project file?")));
        const QStringList buttons = KlzTest::buttonTexts(question);
        QVERIFY2(buttons.contains(QStringLiteral("Unarchive")) && buttons.contains(QStringLiteral("Cancel"))
                     && buttons.contains(QStringLiteral("Save")),
                 qPrintable(buttons.join(QLatin1Char(','))));
        QVERIFY(KlzTest::clickButton(question, QStringLiteral("Unarchive")));
        QTRY_VERIFY_WITH_TIMEOUT(rowNames().contains(name), 10000);
        QVERIFY(waitForHudsGone());
        QCOMPARE(fileContent(projects() + QLatin1Char('/') + name + QStringLiteral("/properties.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\"/>\n"));
        QVERIFY(QFileInfo::exists(projects() + QLatin1Char('/') + name + QStringLiteral("/project.xml")));
    }
    QVERIFY(!KlzTest::waitForDialog(500));
}

// The unarchived projects have no cover yet: their cells show the placeholder, and nothing warns about a picture
// that could not be opened.
void TestProjectsBrowser::projectWithoutACoverShowsThePlaceholderSilently()
{
    QVERIFY(!QFileInfo::exists(projects() + QStringLiteral("/Holiday/shot.jpg")));
    QQuickItem *holiday = cell(QStringLiteral("Holiday"));
    QVERIFY(holiday);
    QTest::qWait(200);
    QVERIFY2(g_pictureWarnings.isEmpty(), qPrintable(g_pictureWarnings.join(QLatin1Char('\n'))));
    QQuickItem *placeholder = m_ui.find(QStringLiteral("projectNoCover"), holiday);
    QVERIFY(placeholder);
    QTRY_VERIFY(placeholder->isVisible());
    QCOMPARE(m_ui.find(QStringLiteral("projectCover"), holiday)->property("source").toString(), QString());
}

void TestProjectsBrowser::sideMenuOpensAndCloses()
{
    QQuickItem *appView = m_ui.find(QStringLiteral("appView"));
    QQuickItem *menu = m_ui.find(QStringLiteral("leftSideView"));
    QVERIFY(appView && menu);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QTRY_COMPARE(appView->x(), menu->width());
    QCOMPARE(menu->x(), 0.0);
    QVERIFY(m_ui.find(QStringLiteral("leftSideEntry105")));
    QVERIFY(m_ui.grab(QStringLiteral("browser-sidemenu") + ratioSuffix()));

    // A tap on the frame beside the menu closes it.
    const qreal y = m_window->height() / 2;
    const qreal beside = (menu->width() + m_window->width()) / 2;
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPointF(beside, y).toPoint());
    QTRY_COMPARE(appView->x(), 0.0);
    QCOMPARE(m_window->property("leftSideExpanded").toBool(), false);

    // The leading-edge swipe opens it again; a drag back on the frame closes it.
    m_ui.drag(QPointF(10, y), QPointF(10 + menu->width() / 2, y));
    QTRY_COMPARE(appView->x(), menu->width());
    m_ui.drag(QPointF(beside, y), QPointF(beside - 60, y));
    QTRY_COMPARE(appView->x(), 0.0);
}

void TestProjectsBrowser::newProjectTakesItsSettingsFromThePopup()
{
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectCellNew"), 5000, page())));
    QString proposal;
    QVERIFY(answerInput(QStringLiteral("Trip"), QStringLiteral("Create"), &proposal));
    QCOMPARE(proposal, QStringLiteral("New Movie"));

    QQuickItem *landscapeTitle = m_ui.waitFor(QStringLiteral("aspectTile0"));
    QVERIFY(landscapeTitle);
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Trip/project.xml")));
    QVERIFY(m_ui.grab(QStringLiteral("browser-projectsettings") + ratioSuffix()));

    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("aspectTile1"))));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("orientationPortrait"))));
    QCOMPARE(m_ui.find(QStringLiteral("aspectTileTitle"), m_ui.find(QStringLiteral("aspectTile0")))
                 ->property("text").toString(),
             QStringLiteral("9:16"));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("frameRateRow"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand25"))));
    QTRY_COMPARE(m_ui.find(QStringLiteral("frameRateValue"))->property("text").toString(), QStringLiteral("25"));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("projectSettingsDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("aspectTile0")));

    const QByteArray properties = fileContent(projects() + QStringLiteral("/Trip/properties.xml"));
    QCOMPARE(properties,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\" direction=\"0\" "
                        "resolution=\"2\" frameRate=\"25\" fixCoverImage=\"0\" backgroundColor=\"#ff000000\"/>\n"));
    QTRY_VERIFY(rowNames().contains(QStringLiteral("Trip")));

    // The new project opens in the editor; its back returns to the grid.
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), 30000));
    QVERIFY(waitForHudsGone());
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewHideButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
}

void TestProjectsBrowser::renameInEditingMode()
{
    toggleEditing(true);
    QVERIFY(m_ui.waitFor(QStringLiteral("toolNewFolder")));
    QVERIFY(openItemMenuCommand(QStringLiteral("Trip"), QStringLiteral("menuRename")));
    QString proposal;
    QVERIFY(answerInput(QStringLiteral("Road Trip"), QStringLiteral("Rename"), &proposal));
    QCOMPARE(proposal, QStringLiteral("Trip"));
    QTRY_VERIFY(rowNames().contains(QStringLiteral("Road Trip")));
    QVERIFY(!rowNames().contains(QStringLiteral("Trip")));
    QVERIFY(QFileInfo(projects() + QStringLiteral("/Road Trip")).isDir());
    QVERIFY(!QFileInfo::exists(projects() + QStringLiteral("/Trip")));
}

void TestProjectsBrowser::failedRenameOffersTheRejectedNameAgain()
{
    QVERIFY(openItemMenuCommand(QStringLiteral("Road Trip"), QStringLiteral("menuRename")));
    QVERIFY(answerInput(QStringLiteral("Holiday"), QStringLiteral("Rename")));
    QDialog *failure = KlzTest::waitForDialog();
    QVERIFY(failure);
    QCOMPARE(failure->windowTitle(), QStringLiteral("Rename Failed"));
    QVERIFY(textOf(failure).contains(QLatin1String("An item with the name \"Holiday\" already exists")));
    QVERIFY(KlzTest::clickButton(failure, QStringLiteral("OK")));
    // The same dialog again, holding the rejected name; cancelled, the next rename proposes the item's own.
    QDialog *again = KlzTest::waitForDialog();
    QVERIFY(again);
    QCOMPARE(again->findChild<QLineEdit *>()->text(), QStringLiteral("Holiday"));
    QVERIFY(KlzTest::clickButton(again, QStringLiteral("Cancel")));
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
    QVERIFY(openItemMenuCommand(QStringLiteral("Road Trip"), QStringLiteral("menuRename")));
    QDialog *fresh = KlzTest::waitForDialog();
    QVERIFY(fresh);
    QCOMPARE(fresh->findChild<QLineEdit *>()->text(), QStringLiteral("Road Trip"));
    QVERIFY(KlzTest::clickButton(fresh, QStringLiteral("Cancel")));
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
    QVERIFY(QFileInfo(projects() + QStringLiteral("/Road Trip")).isDir());
}

void TestProjectsBrowser::newProjectTileRestsWhileEditing()
{
    QQuickItem *tile = m_ui.waitFor(QStringLiteral("projectNewTile"), 5000, page());
    QVERIFY(tile);
    QVERIFY(tile->property("source").toString().contains(QLatin1String("project_new_disabled")));
    QVERIFY(m_ui.click(tile));
    QTest::qWait(400);
    QVERIFY(!KlzTest::waitForDialog(0));
}

void TestProjectsBrowser::duplicateProposesAFreeName()
{
    QVERIFY(openItemMenuCommand(QStringLiteral("Road Trip"), QStringLiteral("menuDuplicate")));
    QString proposal;
    QVERIFY(answerInput(QStringLiteral("Road Trip Copy"), QStringLiteral("Duplicate"), &proposal));
    QCOMPARE(proposal, QStringLiteral("Road Trip Copy"));
    QTRY_VERIFY_WITH_TIMEOUT(rowNames().contains(QStringLiteral("Road Trip Copy")), 10000);
    QVERIFY(waitForHudsGone());
    QCOMPARE(treeListing(projects() + QStringLiteral("/Road Trip Copy")),
             treeListing(projects() + QStringLiteral("/Road Trip")));
}

void TestProjectsBrowser::newFolderFromTheToolbar()
{
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("toolNewFolder"))));
    QVERIFY(answerInput(QStringLiteral("Trips"), QStringLiteral("OK")));
    QTRY_VERIFY(rowNames().contains(QStringLiteral("Trips")));
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Trips/.folder")));
}

void TestProjectsBrowser::moveIntoTheFolder()
{
    QVERIFY(m_ui.click(cell(QStringLiteral("Road Trip Copy"))));
    QTRY_COMPARE(page()->property("editSelectedItems").toStringList(), QStringList{QStringLiteral("Road Trip Copy")});
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolMove"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("folderRow_Trips"))));
    QObject *picker = m_ui.findObject(QStringLiteral("projectFoldersPopup"));
    QVERIFY(picker);
    QTRY_COMPARE(picker->property("title").toString(), QStringLiteral("Move to Trips"));
    QVERIFY(m_ui.waitFor(QStringLiteral("foldersBack")));
    // The deeper page's own button chooses its folder.
    QTest::qWait(400);
    QQuickItem *stack = m_ui.find(QStringLiteral("foldersStack"));
    QVERIFY(stack);
    QQuickItem *deeper = qvariant_cast<QQuickItem *>(stack->property("currentItem"));
    QVERIFY(deeper);
    QCOMPARE(deeper->property("folder").toString(), QStringLiteral("Trips"));
    QQuickItem *choose = m_ui.find(QStringLiteral("foldersChoose"), deeper);
    QCOMPARE(choose->property("text").toString(), QStringLiteral("Move"));
    // The tool bar's buttons are the frame's flat text buttons on its dark bar: the disabled New Folder a dimmed
    // label, Move a tinted one; neither is a light box.
    QVERIFY(m_ui.grab(QStringLiteral("browser-picker") + ratioSuffix()));
    const QImage grab = m_window->grabWindow();
    const auto inked = [&](QQuickItem *button, const std::function<bool(const QColor &)> &test) {
        const QRect area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toRect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += test(grab.pixelColor(QPoint(x, y) * m_window->devicePixelRatio())) ? 1 : 0;
        }
        return double(count) / (area.width() * area.height());
    };
    // Most of a button is the bar's own colour; the rest is its label.
    const auto bar = [](const QColor &c) {
        return qAbs(c.red() - 0x18) <= 10 && qAbs(c.green() - 0x19) <= 10 && qAbs(c.blue() - 0x1b) <= 10;
    };
    QQuickItem *newFolder = m_ui.find(QStringLiteral("foldersNewFolder"), deeper);
    QVERIFY(!newFolder->isEnabled());
    QVERIFY2(inked(newFolder, bar) > 0.6, qPrintable(QString::number(inked(newFolder, bar))));
    QVERIFY(inked(newFolder, [](const QColor &c) { return c.lightness() > 60; }) > 0.01);
    QVERIFY2(inked(choose, bar) > 0.6, qPrintable(QString::number(inked(choose, bar))));
    QVERIFY(inked(choose, [](const QColor &c) { return c.blue() > 200 && c.red() < 120; }) > 0.01);
    QVERIFY(m_ui.click(choose));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(projects() + QStringLiteral("/Trips/Road Trip Copy/project.xml")), 10000);
    QTRY_VERIFY(!rowNames().contains(QStringLiteral("Road Trip Copy")));
    QVERIFY(waitForHudsGone());
    QVERIFY(!QFileInfo::exists(projects() + QStringLiteral("/Road Trip Copy")));
    QTRY_COMPARE(page()->property("editSelectedItems").toStringList(), QStringList());
}

void TestProjectsBrowser::copyOutOfTheExamples()
{
    toggleEditing(false);
    QVERIFY(m_ui.click(cell(QStringLiteral("Examples"))));
    QTRY_COMPARE(page()->property("folder").toString(), QStringLiteral("Examples"));
    QTRY_COMPARE(m_window->title(), QStringLiteral("Examples"));
    QVERIFY(cell(QStringLiteral("5-4-3-2-1-0")));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("naviMenuButton")));
    QVERIFY(m_ui.grab(QStringLiteral("browser-folder") + ratioSuffix()));
    // No side menu inside a folder: the edge swipe does nothing.
    const qreal y = m_window->height() / 2;
    m_ui.drag(QPointF(10, y), QPointF(300, y));
    QTest::qWait(300);
    QCOMPARE(m_ui.find(QStringLiteral("appView"))->x(), 0.0);

    toggleEditing(true);
    QCOMPARE(m_ui.find(QStringLiteral("toolNewFolder"))->property("enabled").toBool(), false);
    QVERIFY(m_ui.click(cell(QStringLiteral("5-4-3-2-1-0"))));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolCopy"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("folderRow_Trips")));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("foldersChoose"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(projects() + QStringLiteral("/5-4-3-2-1-0/project.xml")), 10000);
    // A copy is never an example; the example stays one.
    QVERIFY(!QFileInfo::exists(projects() + QStringLiteral("/5-4-3-2-1-0/example.dat")));
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Examples/5-4-3-2-1-0/example.dat")));
    QVERIFY(waitForHudsGone());

    toggleEditing(false);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviBackButton"))));
    QTRY_COMPARE(page()->property("folder").toString(), QString());
    QTRY_VERIFY(rowNames().contains(QStringLiteral("5-4-3-2-1-0")));
    QCOMPARE(m_window->title(), QStringLiteral("Movies"));
}

void TestProjectsBrowser::deleteAsksFirst()
{
    toggleEditing(true);
    QVERIFY(m_ui.click(cell(QStringLiteral("Road Trip"))));
    QTRY_COMPARE(page()->property("editSelectedItems").toStringList(), QStringList{QStringLiteral("Road Trip")});

    // Cancelled: nothing goes.
    KlzTest::whenDialogShows([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Remove Item(s)"));
        QVERIFY(textOf(dialog).contains(QLatin1String("Do you really want to remove 1 item(s)?")));
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Cancel")));
    });
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolDelete"))));
    QTest::qWait(500);
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Road Trip")));

    KlzTest::whenDialogShows([](QDialog *dialog) { QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Remove"))); });
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolDelete"))));
    QTRY_VERIFY(!QFileInfo::exists(projects() + QStringLiteral("/Road Trip")));
    QTRY_VERIFY(!rowNames().contains(QStringLiteral("Road Trip")));
    QCOMPARE(page()->property("editSelectedItems").toStringList(), QStringList());
}

void TestProjectsBrowser::archiveExportAndImportBack()
{
    const QString original = projects() + QStringLiteral("/5-4-3-2-1-0");
    // Off the original platform the completion is a text message and the archive shown in the file manager.
    KlzTest::UrlRecorder fileManager;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &fileManager, "open");
    UnexpectedDialogs completion(QStringLiteral("Archive Project"));
    QSignalSpy messages(&m_objects->app, SIGNAL(showTextMessage(QString, int)));
    KlzTest::whenDialogShows([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Archive Project"));
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Archive")));
    });
    QVERIFY(openItemMenuCommand(QStringLiteral("5-4-3-2-1-0"), QStringLiteral("menuArchive")));
    QTRY_VERIFY_WITH_TIMEOUT(!fileManager.urls.isEmpty(), 20000);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(fileManager.urls, QList<QUrl>{QUrl::fromLocalFile(ProjectManager::workingDirectory())});
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last().first().toString(), QStringLiteral("Archive Project Completed"));
    QTest::qWait(300);
    QVERIFY2(completion.titles.isEmpty(), qPrintable(completion.titles.join(QLatin1Char(','))));
    const QString archive = ProjectManager::workingDirectory() + QStringLiteral("/5-4-3-2-1-0.klipzarproject");
    QVERIFY(QFileInfo(archive).isFile());
    QVERIFY(waitForHudsGone());

    // The archives popup lists it with its date and time; its menu unarchives it into the grid's folder.
    QMetaObject::invokeMethod(page(), "showArchivesPopup");
    QQuickItem *row = m_ui.waitFor(QStringLiteral("archiveRow_5-4-3-2-1-0.klipzarproject"));
    QVERIFY(row);
    const QString time = QLocale().toString(QFileInfo(archive).lastModified().time(), QLocale::ShortFormat);
    QQuickItem *dateText = m_ui.find(QStringLiteral("archiveRowDate"), row);
    QVERIFY(dateText);
    QCOMPARE(dateText->property("text").toString(), QStringLiteral("Today ") + time);
    QVERIFY(m_ui.grab(QStringLiteral("browser-archives") + ratioSuffix()));
    QVERIFY(m_ui.click(row));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand1"))));
    const QString imported = projects() + QStringLiteral("/5-4-3-2-1-0 (1)");
    QTRY_VERIFY_WITH_TIMEOUT(rowNames().contains(QStringLiteral("5-4-3-2-1-0 (1)")), 20000);
    QVERIFY(waitForHudsGone());
    // Every file comes back byte for byte but the segment list, which the archive rebuilds: the same segments.
    const auto withoutSegmentList = [](QStringList listing) {
        listing.erase(std::remove_if(listing.begin(), listing.end(),
                                     [](const QString &line) { return line.startsWith(QLatin1String("project.xml:")); }),
                      listing.end());
        return listing;
    };
    QCOMPARE(withoutSegmentList(treeListing(imported)), withoutSegmentList(treeListing(original)));
    SegmentPropertyMapList importedSegments, originalSegments;
    QCOMPARE(ProjectManager::readSegmentList(imported + QStringLiteral("/project.xml"), importedSegments), 0);
    QCOMPARE(ProjectManager::readSegmentList(original + QStringLiteral("/project.xml"), originalSegments), 0);
    QCOMPARE(importedSegments.size(), size_t(13));
    QCOMPARE(importedSegments.size(), originalSegments.size());
    for (size_t i = 0; i < importedSegments.size(); ++i)
        QVERIFY2(*importedSegments[i] == *originalSegments[i], qPrintable(QString::number(i)));
    QVERIFY(m_ui.waitFor(QStringLiteral("textHUDText")));
    QCOMPARE(m_ui.find(QStringLiteral("textHUDText"))->property("text").toString(), QStringLiteral("Import Completed"));
}

void TestProjectsBrowser::importIsCancelledFromTheProgressHUD()
{
    // While editing, the bar's left button opens the archives.
    toggleEditing(true);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviArchiveFolderButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("archiveRow_5-4-3-2-1-0.klipzarproject"))));
    const QStringList before = treeListing(projects());
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand1"))));
    QQuickItem *cancel = m_ui.waitFor(QStringLiteral("progressHUDCancel"), 5000);
    QVERIFY(cancel);
    // The import reports its cancel before its thread has taken its hidden staging folder away: the tree is
    // compared once that thread has ended (an importer the page has destroyed has waited for it).
    QPointer<QuickArchiveImporter> importer =
        qobject_cast<QuickArchiveImporter *>(page()->property("runningArchiveJob").value<QObject *>());
    QVERIFY(importer);
    QSignalSpy ended(importer.data(), &QuickArchiveImporter::finished);
    QVERIFY(m_ui.click(cancel));
    QVERIFY(waitForHudsGone());
    QTRY_VERIFY_WITH_TIMEOUT(!importer || !ended.isEmpty(), 10000);
    QCOMPARE(treeListing(projects()), before);
    QVERIFY(!rowNames().contains(QStringLiteral("5-4-3-2-1-0 (2)")));
}

void TestProjectsBrowser::localFilesListAndSearch()
{
    toggleEditing(false);
    QVERIFY(writeFileContent(ProjectManager::workingDirectory() + QStringLiteral("/Notes.txt"), "notes"));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry105"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("fileRow_Notes.txt")));
    QVERIFY(m_ui.find(QStringLiteral("fileRow_5-4-3-2-1-0.klipzarproject")));
    QVERIFY(m_ui.grab(QStringLiteral("browser-localfiles") + ratioSuffix()));

    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("searchField"))));
    m_ui.typeText(QStringLiteral("NOTES"));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("fileRow_5-4-3-2-1-0.klipzarproject")));
    QVERIFY(m_ui.find(QStringLiteral("fileRow_Notes.txt")));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("searchClear"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("fileRow_5-4-3-2-1-0.klipzarproject")));

    // The archive offers to be unarchived, the text file only to be shown.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("fileRow_Notes.txt"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("menuCommand2")));
    QVERIFY(!m_ui.find(QStringLiteral("menuCommand1")));
    // A press beside the menu dismisses it.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(5, m_window->height() - 5));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("menuCommand2")));

    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));
}

namespace {
// A text item shows its name as written, markup and all: as wide as those characters are, or the whole width when
// they do not fit.
bool showsAsWritten(QQuickItem *text)
{
    if (!text)
        return false;
    const QString written = text->property("text").toString();
    const qreal width = QFontMetricsF(text->property("font").value<QFont>()).horizontalAdvance(written);
    return text->property("contentWidth").toReal() > 0.9 * qMin(width, text->width());
}
} // namespace

void TestProjectsBrowser::namesWithMarkupShowAsWritten()
{
    // Names that read as markup when shown as rich text: " .txt" for the first.
    const QString file = QStringLiteral("<img src=x onerror=alert(1)>.txt");
    const QString archive = QStringLiteral("<b>Old<b> <i>trip<i>.klipzarproject");
    const QString project = QStringLiteral("<u>Tag<u> <font size=1>x<font>");
    const QDir documents(ProjectManager::workingDirectory());
    QVERIFY(writeFileContent(documents.filePath(file), "notes"));
    QVERIFY(QFile::copy(documents.filePath(QStringLiteral("5-4-3-2-1-0.klipzarproject")), documents.filePath(archive)));
    QVERIFY(QDir().mkpath(projects() + QLatin1Char('/') + project));
    QVERIFY(writeFileContent(projects() + QLatin1Char('/') + project + QStringLiteral("/project.xml"),
                             "<?xml version=\"1.0\"?>\n<Project/>"));
    const auto removeAll = qScopeGuard([&] {
        QFile::remove(documents.filePath(file));
        QFile::remove(documents.filePath(archive));
        QDir(projects() + QLatin1Char('/') + project).removeRecursively();
        page()->metaObject()->invokeMethod(page(), "refresh");
    });

    // The projects grid.
    toggleEditing(false);
    page()->metaObject()->invokeMethod(page(), "refresh");
    QQuickItem *projectCell = nullptr;
    QTRY_VERIFY((projectCell = cell(project)));
    QQuickItem *projectName = m_ui.find(QStringLiteral("projectCellName"), projectCell);
    QVERIFY(projectName);
    QCOMPARE(projectName->property("text").toString(), project);
    QVERIFY2(showsAsWritten(projectName), qPrintable(projectName->property("contentWidth").toString()));

    // The local files, where the transfer screens bring files.
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry105"))));
    QQuickItem *row = m_ui.waitFor(QStringLiteral("fileRow_") + file);
    QVERIFY(row);
    QVERIFY(showsAsWritten(m_ui.find(QStringLiteral("fileRowName"), row)));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));

    // The archives.
    toggleEditing(true);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviArchiveFolderButton"))));
    row = m_ui.waitFor(QStringLiteral("archiveRow_") + archive);
    QVERIFY(row);
    QVERIFY(showsAsWritten(m_ui.find(QStringLiteral("archiveRowName"), row)));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));
    toggleEditing(false);
}

void TestProjectsBrowser::wifiTransferServesWhileItsScreenIsOpen()
{
    QSettings settings;
    settings.setValue(QStringLiteral("WifiTransfer/Loopback"), true);
    settings.setValue(QStringLiteral("WifiTransfer/Port"), 0);
    // The local files' "+" offers the Wi-Fi transfer of every file; the screen shows the address to type.
    toggleEditing(false);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry105"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("filesAdd"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("menuCommand3")));
    QVERIFY(m_ui.grab(QStringLiteral("browser-addfiles") + ratioSuffix()));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand2"))));
    QQuickItem *address = m_ui.waitFor(QStringLiteral("wifiTransferAddressText"));
    QVERIFY(address);
    QTRY_VERIFY(address->property("text").toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    const QUrl url(address->property("text").toString());
    QVERIFY(m_ui.grab(QStringLiteral("browser-wifitransfer") + ratioSuffix()));

    const QByteArray host = url.authority().toLatin1();
    const auto page = KlzTest::rawHttp(quint16(url.port()), KlzTest::rawHttpGetRequest(host, url.path().toLatin1() + "/"));
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("<title>Klipzar - Local Files</title>"));
    const auto sent = KlzTest::rawHttp(quint16(url.port()), KlzTest::rawHttpUploadRequest(host, url.path().toLatin1() + "/upload",
                                                                                 {{"Sent over Wi-Fi.txt", "sent"}}));
    QCOMPARE(sent.status, 200);

    // "Done" stops the server and the list shows what came in.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("wifiTransferDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("wifiTransferAddressText")));
    QVERIFY(m_ui.waitFor(QStringLiteral("fileRow_Sent over Wi-Fi.txt")));
    QCOMPARE(KlzTest::rawHttp(quint16(url.port()), KlzTest::rawHttpGetRequest(host, url.path().toLatin1() + "/")).status, 0);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));

    // The archives' "+" offers it for archives only.
    toggleEditing(true);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviArchiveFolderButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("filesAdd"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand2"))));
    address = m_ui.waitFor(QStringLiteral("wifiTransferAddressText"));
    QVERIFY(address);
    QTRY_VERIFY(address->property("text").toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    const QUrl archivesUrl(address->property("text").toString());
    const auto archivesPage = KlzTest::rawHttp(
        quint16(archivesUrl.port()),
        KlzTest::rawHttpGetRequest(archivesUrl.authority().toLatin1(), archivesUrl.path().toLatin1() + "/"));
    QVERIFY(archivesPage.body.contains("<title>Klipzar - Archives</title>"));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("wifiTransferDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("wifiTransferAddressText")));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));
    toggleEditing(false);
    QFile::remove(ProjectManager::workingDirectory() + QStringLiteral("/Sent over Wi-Fi.txt"));
}

void TestProjectsBrowser::theTransferScreenOutlivingItsListEndsQuietly()
{
    // As when the application quits with the transfer screen open: the local files go first, the screen after.
    toggleEditing(false);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry105"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("filesAdd"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand2"))));
    QQuickItem *address = m_ui.waitFor(QStringLiteral("wifiTransferAddressText"));
    QVERIFY(address);
    QTRY_VERIFY(address->property("text").toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    const QUrl url(address->property("text").toString());
    g_scriptErrors.clear();
    QObject *files = m_ui.findObject(QStringLiteral("localFilesPopup"));
    QVERIFY(files);
    delete files;
    // The screen closes with its list (or is closed by hand where it stayed), without a script error, and its
    // server stops.
    if (QQuickItem *done = m_ui.find(QStringLiteral("wifiTransferDone")))
        m_ui.click(done);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("wifiTransferAddressText")));
    QTest::qWait(100);
    QVERIFY2(g_scriptErrors.isEmpty(), qPrintable(g_scriptErrors.join(QLatin1Char('\n'))));
    QCOMPARE(KlzTest::rawHttp(quint16(url.port()), KlzTest::rawHttpGetRequest(url.authority().toLatin1(),
                                                                            url.path().toLatin1() + "/"))
                 .status,
             0);
}

void TestProjectsBrowser::filesHandedOverOrDroppedReachTheirPlace()
{
    // A name that holds the archive extension anywhere is taken for an archive: the question comes.
    QVERIFY(writeFileContent(QDir::temp().filePath(QStringLiteral("Old.klipzarproject.bak")), "klipzar "));
    emit m_objects->app.openUrl(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("Old.klipzarproject.bak")))
                                    .toString());
    QDialog *question = KlzTest::waitForDialog();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QStringLiteral("Old.klipzarproject.bak"));
    QVERIFY(KlzTest::clickButton(question, QStringLiteral("Cancel")));
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
    QTest::qWait(500);
    QVERIFY(!m_ui.find(QStringLiteral("filesList")));

    // Any other file dropped on the window goes to the local files.
    const QString dropped = QDir::temp().filePath(QStringLiteral("Dropped notes.txt"));
    QVERIFY(writeFileContent(dropped, "dropped"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint centre(m_window->width() / 2, m_window->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &drop);
    QVERIFY(m_ui.waitFor(QStringLiteral("filesList")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ProjectManager::workingDirectory() + QStringLiteral("/Dropped notes.txt")),
                             10000);
    QVERIFY(m_ui.waitFor(QStringLiteral("fileRow_Dropped notes.txt")));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("filesCancel"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));
    QFile::remove(dropped);
}

void TestProjectsBrowser::textMessagesKeepTheirOwnTime()
{
    QObject *hud = m_ui.findObject(QStringLiteral("textHUD"), m_window);
    QVERIFY(hud);
    QTRY_VERIFY_WITH_TIMEOUT(!hud->property("visible").toBool(), 5000);
    // A second message within two seconds: the first one's timer leaves it alone.
    QElapsedTimer clock;
    emit m_objects->app.showTextMessage(QStringLiteral("First"), 0);
    clock.start();
    QTest::qWait(1200);
    emit m_objects->app.showTextMessage(QStringLiteral("Second"), 2000);
    QTest::qWait(int(2400 - clock.elapsed()));
    QVERIFY(hud->property("visible").toBool());
    QCOMPARE(hud->property("text").toString(), QStringLiteral("Second"));
    QTRY_VERIFY_WITH_TIMEOUT(!hud->property("visible").toBool(), 3000);
    QVERIFY(clock.elapsed() >= 3100);

    emit m_objects->app.showTextMessage(QStringLiteral("Long"), 5000);
    QTest::qWait(3000);
    QVERIFY(hud->property("visible").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!hud->property("visible").toBool(), 3000);

    // Every delay's timer is gone once it has fired: none piles up for the session.
    const auto timers = [this] {
        int count = 0;
        for (QObject *child : m_window->children())
            count += child->inherits("QQmlTimer") ? 1 : 0;
        return count;
    };
    const int before = timers();
    for (int i = 0; i < 20; ++i)
        emit m_objects->app.showTextMessage(QStringLiteral("Message %1").arg(i), 100);
    QCOMPARE(timers(), before + 20);
    QTRY_COMPARE_WITH_TIMEOUT(timers(), before, 3000);
}

void TestProjectsBrowser::openingAProjectOpensTheEditor()
{
    // A tap opens the project in the editor (the desktop layout, over the frame); its back returns to the grid, the
    // unchanged project's files as they were.
    const QByteArray segments = fileContent(projects() + QStringLiteral("/Holiday/project.xml"));
    const QByteArray properties = fileContent(projects() + QStringLiteral("/Holiday/properties.xml"));
    QVERIFY(m_ui.click(cell(QStringLiteral("Holiday"))));
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), 30000));
    QCOMPARE(page()->property("openingProject").toString(), QStringLiteral("Holiday"));
    QVERIFY(waitForHudsGone());
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewHideButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    QCOMPARE(m_ui.find(QStringLiteral("stackView"))->property("depth").toInt(), 1);
    QCOMPARE(page()->property("openingProject").toString(), QString());
    QCOMPARE(fileContent(projects() + QStringLiteral("/Holiday/project.xml")), segments);
    QCOMPARE(fileContent(projects() + QStringLiteral("/Holiday/properties.xml")), properties);

    // A damaged project (no segment list) is refused with its alert, and it offers no archive.
    QVERIFY(QDir().mkpath(projects() + QStringLiteral("/Broken")));
    QMetaObject::invokeMethod(page(), "refresh");
    KlzTest::whenDialogShows([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Movie Failed"));
        QVERIFY(textOf(dialog).contains(QLatin1String("This movie is damaged, you cannot open it.")));
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("OK")));
    });
    QVERIFY(m_ui.click(cell(QStringLiteral("Broken"))));
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
    QVERIFY(m_ui.find(QStringLiteral("projectDamagedMark"), cell(QStringLiteral("Broken"))));
    toggleEditing(true);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("projectCellMenu"), cell(QStringLiteral("Broken")))));
    QVERIFY(m_ui.waitFor(QStringLiteral("menuRename")));
    QVERIFY(!m_ui.find(QStringLiteral("menuArchive")));
    QVERIFY(activate());
    m_ui.key(Qt::Key_Escape);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("menuRename")));
    toggleEditing(false);
}

void TestProjectsBrowser::keyboardDoesWhatTouchDoes()
{
    QQuickItem *appView = m_ui.find(QStringLiteral("appView"));
    QQuickItem *menu = m_ui.find(QStringLiteral("leftSideView"));
    QVERIFY(activate());
    const auto focusChain = [this] {
        QStringList chain;
        for (QQuickItem *at = m_window->activeFocusItem(); at; at = at->parentItem())
            chain << QStringLiteral("%1(%2)").arg(QString::fromLatin1(at->metaObject()->className()), at->objectName());
        return chain.join(QLatin1String(" < "));
    };
    QTRY_VERIFY2(grid()->hasActiveFocus(), qPrintable(focusChain()));

    // Enter opens: a project in the editor, which Escape leaves; a folder its page, which Escape leaves.
    QVERIFY(arrowTo(QStringLiteral("Holiday")));
    m_ui.key(Qt::Key_Return);
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), 30000));
    QVERIFY(waitForHudsGone());
    // A tip that comes a second after the opening would take the Escape meant for the editor.
    QVERIFY(KlzTest::putAwayTips(m_ui));
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    QTRY_VERIFY(grid()->hasActiveFocus());
    QVERIFY(arrowTo(QStringLiteral("Trips")));
    m_ui.key(Qt::Key_Return);
    QTRY_COMPARE(page()->property("folder").toString(), QStringLiteral("Trips"));
    QTRY_VERIFY(grid() && grid()->hasActiveFocus());
    m_ui.key(Qt::Key_Escape);
    QTRY_COMPARE(page()->property("folder").toString(), QString());
    QTRY_VERIFY(!m_ui.find(QStringLiteral("stackView"))->property("busy").toBool());
    QTRY_VERIFY(grid()->hasActiveFocus());

    // Space does what a long press does: editing with the item selected; then it toggles; Escape leaves editing.
    QVERIFY(arrowTo(QStringLiteral("Holiday")));
    m_ui.key(Qt::Key_Space);
    QTRY_VERIFY(page()->property("editing").toBool());
    QCOMPARE(page()->property("editSelectedItems").toStringList(), QStringList{QStringLiteral("Holiday")});
    QVERIFY(m_ui.waitFor(QStringLiteral("naviDoneButton")));
    m_ui.key(Qt::Key_Space);
    QCOMPARE(page()->property("editSelectedItems").toStringList(), QStringList());
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY(!page()->property("editing").toBool());
    QVERIFY(m_ui.waitFor(QStringLiteral("naviEditButton")));

    // Ctrl+E is the Edit button; Delete removes the selection after asking.
    m_ui.key(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(page()->property("editing").toBool());
    QVERIFY(arrowTo(QStringLiteral("Broken")));
    m_ui.key(Qt::Key_Space);
    QCOMPARE(page()->property("editSelectedItems").toStringList(), QStringList{QStringLiteral("Broken")});
    KlzTest::whenDialogShows([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Remove Item(s)"));
        QVERIFY(KlzTest::clickButton(dialog, QStringLiteral("Remove")));
    });
    m_ui.key(Qt::Key_Delete);
    QTRY_VERIFY(!QFileInfo::exists(projects() + QStringLiteral("/Broken")));
    QTRY_VERIFY(!rowNames().contains(QStringLiteral("Broken")));
    QVERIFY(activate());
    m_ui.key(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(!page()->property("editing").toBool());

    // The menu key opens an item's menu, as its menu button does; Escape closes it.
    QTRY_VERIFY(grid()->hasActiveFocus());
    QVERIFY(arrowTo(QStringLiteral("Holiday")));
    m_ui.key(Qt::Key_Menu);
    QVERIFY(m_ui.waitFor(QStringLiteral("menuRename")));
    m_ui.key(Qt::Key_Escape);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("menuRename")));

    // F10 opens the side menu with the keyboard on its commands; Escape closes it; the arrows and Enter run one.
    QTRY_VERIFY(grid()->hasActiveFocus());
    m_ui.key(Qt::Key_F10);
    QTRY_COMPARE(appView->x(), menu->width());
    m_ui.key(Qt::Key_Escape);
    QTRY_COMPARE(appView->x(), 0.0);
    QTRY_VERIFY(grid()->hasActiveFocus());
    m_ui.key(Qt::Key_F10);
    QTRY_COMPARE(appView->x(), menu->width());
    m_ui.key(Qt::Key_Down); // Local Files
    m_ui.key(Qt::Key_Return);
    QTRY_COMPARE(appView->x(), 0.0);
    QVERIFY(m_ui.waitFor(QStringLiteral("filesList")));
    m_ui.key(Qt::Key_Escape);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("filesList")));
    QTRY_VERIFY(grid()->hasActiveFocus());
}

// While "Copying items..." shows, the HUD keeps the mouse off the rows, and the keyboard starts nothing either:
// Delete asks no question, the menu key opens no menu; the copy alone goes ahead.
void TestProjectsBrowser::keyboardStartsNothingWhileACopyRuns()
{
    QVERIFY(activate());
    QTRY_VERIFY(grid()->hasActiveFocus());
    m_ui.key(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(page()->property("editing").toBool());
    QVERIFY(arrowTo(QStringLiteral("Holiday")));
    m_ui.key(Qt::Key_Space);
    QCOMPARE(page()->property("editSelectedItems").toStringList(), QStringList{QStringLiteral("Holiday")});

    auto *model = qobject_cast<ProjectsListModel *>(pageModel());
    QVERIFY(model);
    UnexpectedDialogs questions;
    bool pressed = false;
    const QMetaObject::Connection during =
        connect(model, &ProjectsListModel::showProgressHUD, [&](const QString &text) {
            if (pressed || text != QLatin1String("Copying items..."))
                return;
            pressed = true;
            grid()->forceActiveFocus();
            m_ui.key(Qt::Key_Delete);
            m_ui.key(Qt::Key_Menu);
        });
    // The editing tool bar rises in 200 ms.
    QTRY_COMPARE(m_ui.find(QStringLiteral("projectsToolbar"))->height(), 56.0);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolCopy"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("foldersChoose"))));
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 5000);
    QVERIFY(waitForHudsGone());
    QTest::qWait(500);
    disconnect(during);
    QVERIFY2(questions.titles.isEmpty(), qPrintable(questions.titles.join(QLatin1Char(','))));
    QVERIFY(!m_ui.find(QStringLiteral("menuRename")));
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Holiday/project.xml")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(projects() + QStringLiteral("/Holiday (1)/project.xml")), 10000);
    QVERIFY(activate());
    m_ui.key(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(!page()->property("editing").toBool());
}

void TestProjectsBrowser::settingsPanelChangesAndSavesAPreference()
{
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry101"))));
    QQuickItem *hardware = m_ui.waitFor(QStringLiteral("hardwareCodec"));
    QVERIFY(hardware);
    QVERIFY(m_ui.grab(QStringLiteral("browser-settings") + ratioSuffix()));
    QCOMPARE(m_objects->settings.hardwareCodec(), true);
    QVERIFY(m_ui.click(hardware));
    QTRY_COMPARE(m_objects->settings.hardwareCodec(), false);
    // Not stored until "Done".
    QCOMPARE(QSettings().value(QStringLiteral("UserSettings/HardwareCodec"), true).toBool(), true);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("settingsDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("hardwareCodec")));
    QSettings stored;
    stored.sync();
    QCOMPARE(stored.value(QStringLiteral("UserSettings/HardwareCodec"), true).toBool(), false);
}

void TestProjectsBrowser::folderOfManyProjectsLoadsCoversLazily()
{
    // 500 projects with a cover each, in a folder of their own.
    const QString many = projects() + QStringLiteral("/Many");
    QVERIFY(QDir().mkpath(many));
    QVERIFY(writeFileContent(many + QStringLiteral("/.folder"), QByteArray()));
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QVERIFY(picture.save(many + QStringLiteral("/cover.jpg")));
    const QByteArray cover = fileContent(many + QStringLiteral("/cover.jpg"));
    QFile::remove(many + QStringLiteral("/cover.jpg"));
    for (int i = 0; i < 500; ++i) {
        const QString project = many + QStringLiteral("/Project %1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(QDir().mkpath(project));
        QVERIFY(writeFileContent(project + QStringLiteral("/project.xml"), "<?xml version=\"1.0\"?>\n<Project/>"));
        QVERIFY(writeFileContent(project + QStringLiteral("/shot.jpg"), cover));
    }
    page()->metaObject()->invokeMethod(page(), "refresh");
    QVERIFY(m_ui.click(cell(QStringLiteral("Many"))));
    QElapsedTimer opening;
    opening.start();
    QTRY_COMPARE(pageModel() ? pageModel()->rowCount() : 0, 501);
    QTRY_VERIFY(m_ui.find(QStringLiteral("projectCover"), page()));
    qInfo() << "Folder of 500 projects shown after" << opening.elapsed() << "ms";

    const auto coversRequested = [this] {
        int requested = 0;
        QQuickItem *grid = m_ui.find(QStringLiteral("projectsGrid"), page());
        std::function<void(QQuickItem *)> count = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("projectCover") && !item->property("source").toString().isEmpty())
                ++requested;
            for (QQuickItem *child : item->childItems())
                count(child);
        };
        count(grid);
        return requested;
    };
    const int atTop = coversRequested();
    qInfo() << "Covers requested with the folder open:" << atTop;
    QVERIFY2(atTop > 0 && atTop < 100, qPrintable(QString::number(atTop)));

    // The wheel scrolls the grid; from the keyboard Page Down goes a screen further, End to the last project and
    // Home back to the top. At the end, too, only the covers of the cells around the screen were asked for.
    QQuickItem *grid = this->grid();
    const qreal top = grid->property("contentY").toReal();
    QVERIFY(m_ui.wheel(grid, -6));
    QTRY_VERIFY(grid->property("contentY").toReal() > top + grid->property("cellHeight").toReal());
    QVERIFY(m_ui.wheel(grid, 12));
    QTRY_COMPARE(grid->property("contentY").toReal(), top);
    QVERIFY(activate());
    QTRY_VERIFY(grid->hasActiveFocus());
    m_ui.key(Qt::Key_PageDown);
    QTRY_VERIFY(grid->property("currentIndex").toInt() >= 2 * page()->property("_columns").toInt());
    QTRY_VERIFY(grid->property("contentY").toReal() > top);
    m_ui.key(Qt::Key_End);
    QCOMPARE(grid->property("currentIndex").toInt(), 500);
    QTRY_VERIFY(m_ui.find(QStringLiteral("projectCell_") + rowNames().last(), page()));
    const int atEnd = coversRequested();
    qInfo() << "Covers requested at the end of the folder:" << atEnd;
    QVERIFY2(atEnd < 100, qPrintable(QString::number(atEnd)));
    m_ui.key(Qt::Key_Home);
    QCOMPARE(grid->property("currentIndex").toInt(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(grid->property("contentY").toReal(), top, 3000);

    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviBackButton"))));
    QTRY_COMPARE(page()->property("folder").toString(), QString());
}

// Projects come from archives and the Wi-Fi transfer with their covers: a camera's photo is decoded at the size the
// cell shows, and a picture whose header declares 30000 x 30000 pixels is refused (the placeholder shows) without
// the memory its header asks for.
void TestProjectsBrowser::coversAreDecodedAtTheCellsSizeWithinTheBounds()
{
    const QString covers = projects() + QStringLiteral("/Covers");
    QVERIFY(QDir().mkpath(covers));
    QVERIFY(writeFileContent(covers + QStringLiteral("/.folder"), QByteArray()));
    const QByteArray huge = KlzTest::hostilePng(QSize(30000, 30000), false);
    QVERIFY(huge.size() < 1000);
    QImage camera(2000, 1500, QImage::Format_RGB32);
    camera.fill(QColor(40, 120, 200));
    QVERIFY(camera.save(covers + QStringLiteral("/camera.jpg")));
    const QByteArray photoBytes = fileContent(covers + QStringLiteral("/camera.jpg"));
    QVERIFY(QFile::remove(covers + QStringLiteral("/camera.jpg")));
    // Real pixels that only a whole decode reads, past the bound of whole decodes.
    const QByteArray interlaced = KlzTest::blackPng(QSize(8500, 8500), true);
    const QList<QPair<QString, QByteArray>> projectCovers = {{QStringLiteral("Huge"), huge},
                                                             {QStringLiteral("Interlaced"), interlaced},
                                                             {QStringLiteral("Photo"), photoBytes}};
    for (const auto &project : projectCovers) {
        const QString directory = covers + QLatin1Char('/') + project.first;
        QVERIFY(QDir().mkpath(directory));
        QVERIFY(writeFileContent(directory + QStringLiteral("/project.xml"), "<?xml version=\"1.0\"?>\n<Project/>"));
        QVERIFY(writeFileContent(directory + QStringLiteral("/shot.jpg"), project.second));
    }
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    page()->metaObject()->invokeMethod(page(), "refresh");
    QVERIFY(m_ui.click(cell(QStringLiteral("Covers"))));
    QTRY_COMPARE(pageModel() ? pageModel()->rowCount() : 0, 4);

    QQuickItem *photo = cell(QStringLiteral("Photo"));
    QVERIFY(photo);
    QQuickItem *photoCover = m_ui.find(QStringLiteral("projectCover"), photo);
    QVERIFY(photoCover);
    QTRY_COMPARE_WITH_TIMEOUT(photoCover->property("status").toInt(), 1, 10000); // Image.Ready
    // Decoded to cover the cell as it crops it, in device pixels at the most, not at the photo's 2000 x 1500.
    const QSizeF shown = photoCover->size();
    const QSizeF decoded(photoCover->implicitWidth(), photoCover->implicitHeight());
    QVERIFY2(decoded.width() <= 2 * shown.width() + 2 && decoded.height() <= 2 * shown.height() + 2
                 && decoded.width() >= shown.width() - 1 && decoded.height() >= shown.height() - 1,
             qPrintable(QString("decoded %1 x %2 for %3 x %4")
                            .arg(decoded.width()).arg(decoded.height()).arg(shown.width()).arg(shown.height())));

    for (const QString &refused : {QStringLiteral("Huge"), QStringLiteral("Interlaced")}) {
        QQuickItem *refusedCell = cell(refused);
        QVERIFY(refusedCell);
        QQuickItem *refusedCover = m_ui.find(QStringLiteral("projectCover"), refusedCell);
        QVERIFY(refusedCover);
        QTRY_COMPARE_WITH_TIMEOUT(refusedCover->property("status").toInt(), 3, 10000); // Image.Error
        QTRY_VERIFY(m_ui.find(QStringLiteral("projectNoCover"), refusedCell)->isVisible());
    }
    const qint64 grown = KlzTest::peakResidentMegabytes() - peakBefore;
    QVERIFY2(grown < 64, qPrintable(QString("%1 MB more").arg(grown)));

    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("naviBackButton"))));
    QTRY_COMPARE(page()->property("folder").toString(), QString());
}

static int runTests(int argc, char *argv[])
{
    KlzTest::isolateUserDirectories();
    prepareProcess();

    // Two archives handed over on the command line at once, as `klipzar Holiday.klipzarproject Beach.klipzarproject`
    // does.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("klz-browser-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    QList<QByteArray> arguments;
    for (const QByteArray &name : {QByteArray("Holiday"), QByteArray("Beach")}) {
        const QString archive = folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".klipzarproject");
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(archiveOf(name, {{"properties.xml",
                                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\"/>\n"},
                                           {"project.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n"}}))
                   <= 0)
            qFatal("cannot write the archive fixtures");
        arguments.append(archive.toLocal8Bit());
    }
    char *applicationArgv[] = {argv[0], arguments[0].data(), arguments[1].data(), nullptr};
    int applicationArgc = 3;
    Application application(applicationArgc, applicationArgv);
    installLanguageAndFont();

    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(application, objects, engine, rootDocumentUrl());
    application.handOverCommandLineFiles();

    TestProjectsBrowser test(window, &objects);
    const int result = QTest::qExec(&test, argc, argv);
    QDir(folder).removeRecursively();
    return result;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_projectsbrowser.moc"
