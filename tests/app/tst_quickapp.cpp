// The application object: its start-up work, the review rule with injected dates, files copied in (names, fonts,
// a copy outliving the object), recent colours, colour components, the application state from the window, the
// hand-over of files, synthetic mouse events, the press filter, and the language switch; and the QML module's types,
// registered in their order.
#include "app/qmltypes.h"
#include "app/quickapp.h"
#include "tests/testkit/testmain.h"

#include "app/services/usersettings.h"
#include "project/storage/projectmanager.h"

#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSettings>
#include <QThreadPool>
#include <QTouchEvent>
#include <QtQml/qqml.h>
#include <QtTest>

#include <iterator>

namespace {
// Records the events an object receives.
class EventRecorder : public QObject
{
public:
    // Touch entries keep only their type. Position and buttons are filled with a null point and
    // NoButton, so comparing them says nothing about where a touch was.
    struct Seen
    {
        QEvent::Type type;
        QPointF pos;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    };
    // In order of arrival, so a test can compare both the number and the sequence of deliveries.
    QVector<Seen> events;

    // Returning true for the recorded types tells the sender the event was handled. Everything
    // else goes on to QObject, which timers, deferred deletion and queued calls depend on.
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            // The cast is valid because these three types are delivered as QMouseEvent. The touch
            // types below have another class and must not reach it.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            events.append({event->type(), mouse->localPos(), mouse->button(), mouse->buttons()});
            return true;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            events.append({event->type(), QPointF(), Qt::NoButton, Qt::NoButton});
            return true;
        default:
            return QObject::event(event);
        }
    }
};

// A failed QVERIFY here marks the test as failed but returns only from this helper, so the caller
// carries on. The file is flushed and closed when the local QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &content = "data")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The copy functions take URLs as text, as the interface hands them over. A plain path is not
// accepted in their place, which the copy test checks.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}
} // namespace

// The slots run in the order they are declared, and that order matters: the start-up test creates
// the application object which the later tests use. Settings written by one test are still there
// for the next one.
class TestQuickApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpCountsLaunchesAndPreparesTheWorkingDirectory();
    void reviewIsAskedEverySecondExportAtMostEvery14Days();
    void copiedFilesTakeTheFirstFreeName();
    void copyInTheBackgroundReportsAndReloadsFonts();
    void copyThatOutlivesTheObjectReportsNothing();
    void recentColoursAreStoredOpaque();
    void hsvComponents_data();
    void hsvComponents();
    void backgroundIsTheWindowMinimisedOrHidden();
    void handedOverUrlReachesTheInterfaceAsText();
    void theModulesTypesAreRegisteredInTheirOrder();
    void syntheticMouseEventsArePostedWithTheLeftButton();
    void pressFilterReportsTouchesAndMousePressesOnce();
    void languageSwitchInstallsThePreference();

private:
    // Worked out from the isolated home before any QuickApp exists, so it is an independent
    // expectation of where the working directory must be.
    QString m_workingDir;
    // Created by the start-up test and shared by the tests after it, because its constructor has
    // lasting effects such as the stored launch count.
    std::unique_ptr<QuickApp> m_app;
};

void TestQuickApp::initTestCase()
{
    // This comes before any settings or standard paths are used. An empty result means the
    // isolation failed, and the run must not go on to touch the real user's files.
    const QString home = KlzTest::isolateUserDirectories();
    QVERIFY(!home.isEmpty());
    // A default constructed QSettings finds its store by these two names, so they are set before
    // the first QSettings in the tests or in the application object.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    m_workingDir = home + QStringLiteral("/Documents/Klipzar");
}

void TestQuickApp::startUpCountsLaunchesAndPreparesTheWorkingDirectory()
{
    QVERIFY(!QuickApp::instance());
    // The message has to be announced before the constructor runs. It carries the count as it was
    // before this launch, so the first start logs 0 while launch() and the stored value are 1
    // afterwards.
    QTest::ignoreMessage(QtDebugMsg, "Launch 0");
    m_app = std::make_unique<QuickApp>();
    QCOMPARE(QuickApp::instance(), m_app.get());
    QCOMPARE(m_app->launch(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("Launch2")).toInt(), 1);
    QCOMPARE(m_app->maxTextureSize(), 8192);
    QVERIFY(m_app->animationEnabled());

    // The directory is asked of ProjectManager rather than of the object, which shows that
    // constructing QuickApp also set up the project storage.
    QCOMPARE(ProjectManager::workingDirectory(), m_workingDir);
    QVERIFY2(QFileInfo::exists(m_workingDir + QStringLiteral("/Projects/Examples/.folder")),
             "the example projects are copied in");
    QVERIFY(m_app->devicePad());
    QCOMPARE(m_app->screenSizeRegardlessDeviceOrientation(), QSize(1080, 1920));
    QVERIFY(m_app->compatibleWith1080P());
    QCOMPARE(m_app->name(), QStringLiteral("Klipzar"));

    {
        // A second object in the same process reads the stored 1, logs it and counts on to 2. The
        // braces end its life before the next test.
        QTest::ignoreMessage(QtDebugMsg, "Launch 1");
        QuickApp second;
        QCOMPARE(second.launch(), 2);
    }
}

void TestQuickApp::reviewIsAskedEverySecondExportAtMostEvery14Days()
{
    // Both keys are removed so that the export count starts at 0 and no earlier request date
    // interferes.
    QSettings().remove(QStringLiteral("ExportCount2"));
    QSettings().remove(QStringLiteral("LastReviewRequestDate"));
    // The day is passed in instead of read from the clock, so the 14 day limit can be tested
    // exactly at its edge.
    const QDate day(2024, 5, 1);
    const QString key = QStringLiteral("LastReviewRequestDate");

    // Two conditions must hold together: an even export count, and at least 14 days since the
    // stored date. Counts 1 and 3 fail the first one. Count 2 passes with no date stored, and 1
    // May is then saved.
    QCOMPARE(m_app->increaseExportCount(), 1);
    QVERIFY2(!m_app->requestReviewOn(day), "the first export asks nothing");
    QCOMPARE(m_app->increaseExportCount(), 2);
    QVERIFY2(m_app->requestReviewOn(day), "the second asks, no date stored yet");
    QCOMPARE(QSettings().value(key).toDate(), day);
    QCOMPARE(m_app->increaseExportCount(), 3);
    QVERIFY(!m_app->requestReviewOn(day.addDays(3)));
    QCOMPARE(m_app->increaseExportCount(), 4);
    // One announcement matches one message, so it covers only the first refusal that logs this
    // text.
    QTest::ignoreMessage(QtDebugMsg, "Less than 14 days since last review request, skip");
    QVERIFY2(!m_app->requestReviewOn(day.addDays(3)), "three days later: too soon");
    // Asking does not change the export count. It stays at 4 for the calls with 3, 13 and 14 days,
    // so the date alone decides between them. The granted request then moves the stored date on to
    // 15 May.
    QVERIFY2(!m_app->requestReviewOn(day.addDays(13)), "13 days later: too soon");
    QVERIFY2(m_app->requestReviewOn(day.addDays(14)), "14 days later");
    QCOMPARE(QSettings().value(key).toDate(), day.addDays(14));

    // The clock was set back: a stored date after today gives a negative count and asks nothing.
    QSettings().setValue(key, day.addDays(30));
    // The stored date is day 30 and today is day 20, which gives -10 days. The count is still the
    // even 4, so the refusal comes from the date.
    QVERIFY(!m_app->requestReviewOn(day.addDays(20)));
    QCOMPARE(QSettings().value(QStringLiteral("ExportCount2")).toInt(), 4);
}

void TestQuickApp::copiedFilesTakeTheFirstFreeName()
{
    QTemporaryDir sources;
    QTemporaryDir target;
    for (const char *name : {"Clip.mov", "a.tar.gz", "README", "Font.TTF", "Other.Ttf"})
        writeFile(sources.filePath(QLatin1String(name)));
    // Clip.mov and Clip (1).mov are both taken, so the incoming clip must become Clip (2).mov. The
    // number goes before the first dot, giving a (1).tar.gz, and at the end of a name without a
    // dot, giving README (1).
    for (const char *name : {"Clip.mov", "Clip (1).mov", "a.tar.gz", "README"})
        writeFile(target.filePath(QLatin1String(name)), "old");

    // Five of the eight entries can be copied. The missing file, the remote address and the last
    // entry, a bare path without the file scheme, are passed over without stopping the rest.
    const QVariantList list{fileUrl(sources.filePath(QStringLiteral("Clip.mov"))),
                            fileUrl(sources.filePath(QStringLiteral("a.tar.gz"))),
                            fileUrl(sources.filePath(QStringLiteral("README"))),
                            fileUrl(sources.filePath(QStringLiteral("Font.TTF"))),
                            fileUrl(sources.filePath(QStringLiteral("Other.Ttf"))),
                            fileUrl(sources.filePath(QStringLiteral("missing.mov"))),
                            QStringLiteral("https://example.com/remote.mov"),
                            sources.filePath(QStringLiteral("Clip.mov"))};
    // Starts at -1 so that the comparison below also shows that the worker writes the value.
    // Font.TTF counts as a font and the mixed case Other.Ttf does not, though both are copied.
    int fonts = -1;
    QCOMPARE(QuickApp::copyFilesIntoAppWorker(list, target.path(), &fonts), 5);
    QCOMPARE(fonts, 1);
    // Sorting by name compares character codes here: a space comes before a dot, so Clip (1).mov
    // precedes Clip.mov, and capitals come before small letters.
    const QStringList names = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, QStringList({"Clip (1).mov", "Clip (2).mov", "Clip.mov", "Font.TTF", "Other.Ttf",
                                 "README", "README (1)", "a (1).tar.gz", "a.tar.gz"}));
    // The file that was already there must keep its own content, as a copy never replaces an
    // existing name.
    QFile old(target.filePath(QStringLiteral("Clip.mov")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

void TestQuickApp::copyInTheBackgroundReportsAndReloadsFonts()
{
    // A real font is needed because the family name is read from the font data, so the test is
    // skipped where the file is not installed.
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFileInfo::exists(dejaVu))
        QSKIP("the DejaVu fonts (fonts-dejavu-core) are not installed");
    QTemporaryDir sources;
    // The same font data is copied under two extensions, so any difference in treatment comes from
    // the spelling of the extension.
    QVERIFY(QFile::copy(dejaVu, sources.filePath(QStringLiteral("Mine.TTF"))));
    QVERIFY(QFile::copy(dejaVu, sources.filePath(QStringLiteral("Odd.Ttf"))));
    QCOMPARE(m_app->userFontFamilies(), QStringList());

    // The spy is set up before the copy starts, so the completion signal cannot be missed.
    QSignalSpy completed(m_app.get(), &QuickApp::copyFilesIntoAppCompleted);
    m_app->copyFilesIntoApp({fileUrl(sources.filePath(QStringLiteral("Mine.TTF"))),
                             fileUrl(sources.filePath(QStringLiteral("Odd.Ttf")))});
    QVERIFY(completed.wait(10000));
    // The signal carries the number of files copied, not of fonts loaded: both files arrive, yet
    // only Mine.TTF appears in the list of user fonts below.
    QCOMPARE(completed.first().first().toInt(), 2);
    QVERIFY(QFileInfo::exists(m_workingDir + QStringLiteral("/Mine.TTF")));
    QVERIFY(m_app->userFontFamilies().contains(QStringLiteral("DejaVu Sans")));
    for (const UserFont &font : m_app->getUserFonts()) {
        QCOMPARE(font.fileName, QStringLiteral("Mine.TTF"));
        QVERIFY(font.id >= 0);
    }
}

void TestQuickApp::copyThatOutlivesTheObjectReportsNothing()
{
    QTemporaryDir sources;
    QVariantList list;
    for (int i = 0; i < 20; ++i) {
        const QString path = sources.filePath(QStringLiteral("late%1.bin").arg(i));
        // Twenty files of 64 KiB, 1.25 MiB in all, give the background copy something to do while
        // the object is deleted.
        writeFile(path, QByteArray(64 * 1024, 'x'));
        list.append(fileUrl(path));
    }
    auto *doomed = new QuickApp;
    int reports = 0;
    connect(doomed, &QuickApp::copyFilesIntoAppCompleted, this, [&reports] { ++reports; });
    doomed->copyFilesIntoApp(list);
    delete doomed;
    // First the pool is emptied so that no copy is still running, then the event loop runs for a
    // moment so that a report queued by the worker would be delivered and counted.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QTest::qWait(50);
    QCOMPARE(reports, 0);
}

void TestQuickApp::recentColoursAreStoredOpaque()
{
    // The half transparent red must come back with full alpha, while the order of the colours is
    // kept.
    m_app->setRecentColors({QColor(255, 0, 0, 128), QColor(QStringLiteral("#0000ff"))});
    const QVariantList read = m_app->recentColors();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(read.at(1).value<QColor>(), QColor(0, 0, 255));
    // Reads the settings array directly to pin the stored form: an unsigned number with alpha in
    // the top byte, so opaque red is 0xffff0000.
    QSettings store;
    store.beginReadArray(QStringLiteral("RecentColors"));
    store.setArrayIndex(0);
    QCOMPARE(store.value(QStringLiteral("color")).toUInt(), 0xffff0000u);
    store.endArray();

    // An empty list does not clear the store, and the two colours saved before are still returned.
    m_app->setRecentColors({});
    QCOMPARE(m_app->recentColors().size(), 2);
}

void TestQuickApp::hsvComponents_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("brightness");
    // QColor itself reports a hue of -1 for colours without one. The interface must get 0 instead,
    // which the white and grey rows check.
    QTest::newRow("white") << QColor(Qt::white) << 0.0 << 0.0 << 1.0;
    QTest::newRow("grey") << QColor(128, 128, 128) << 0.0 << 0.0 << 128.0 / 255.0;
    QTest::newRow("red") << QColor(Qt::red) << 0.0 << 1.0 << 1.0;
    // Green lies at 120 of 360 degrees, so its hue is one third.
    QTest::newRow("green") << QColor(0, 255, 0) << 1.0 / 3.0 << 1.0 << 1.0;
}

void TestQuickApp::hsvComponents()
{
    QFETCH(QColor, color);
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, brightness);
    // The tolerance absorbs the rounding inside QColor, which cannot hold a value such as one
    // third exactly.
    QVERIFY(qAbs(m_app->getHueF(color) - hue) < 1e-3);
    QVERIFY(qAbs(m_app->getSaturationF(color) - saturation) < 1e-3);
    QVERIFY(qAbs(m_app->getBrightnessF(color) - brightness) < 1e-3);
}

void TestQuickApp::backgroundIsTheWindowMinimisedOrHidden()
{
    QQuickWindow window;
    window.resize(200, 100);
    window.show();
    // The window must really be on screen first, so that hiding it later is a change of state that
    // can be reported.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy rootChanged(m_app.get(), &QuickApp::rootWindowChanged);
    m_app->setRootWindow(&window);
    // Setting the same window again is no change and must not emit a second time.
    m_app->setRootWindow(&window);
    QCOMPARE(rootChanged.count(), 1);

    QSignalSpy background(m_app.get(), &QuickApp::appSentToBackground);
    QSignalSpy foreground(m_app.get(), &QuickApp::appBringToForeground);

    // Another window taking the focus: the application is inactive for Qt, but nothing pauses.
    QQuickWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTest::qWait(100);
    QCOMPARE(background.count(), 0);

    window.hide();
    // The state change may arrive through the event loop, so the count is polled rather than read
    // at once.
    QTRY_COMPARE(background.count(), 1);
    window.show();
    QTRY_COMPARE(foreground.count(), 1);
    QCOMPARE(background.count(), 1);

    // With no root window set, hiding the old one is no longer reported. This also detaches the
    // application object before the local window is destroyed.
    m_app->setRootWindow(nullptr);
    window.hide();
    QTest::qWait(50);
    QCOMPARE(background.count(), 1);
}

void TestQuickApp::theModulesTypesAreRegisteredInTheirOrder()
{
    // Must run before the lookups below, since qmlTypeId gives -1 for a type that is not
    // registered.
    registerQmlTypes();
    // Each registration takes the next type number; the web view is a registered item as the others are, not a
    // document found beside the interface's.
    const char *const names[] = {
        "AVMainController", "AVVideoView", "ProjectsListModel", "ProjectFoldersModel", "AVSegment",
        "AVSegmentFrontCover", "AVSegmentBackCover", "TransformView", "AVLayerProperties", "ImageView",
        "ColorDropperView", "SystemFontsModel", "UserFontsModel", "CanvasView", "AVDrawingColorView",
        "DrawingToolsViewProperties", "DrawingTuningViewProperties", "AudioRecorder", "AudioLevelMeterView",
        "LocalMusicModel", "MediaImagesModel", "GiphyGifsListModel", "MediaVideosModel", "ArchiveExporter",
        "ArchiveImporter", "LocalFilesModel", "TipManager", "NativeInputDialog", "NativeMessageDialog",
        "NativeWebView",
    };
    // The fixed length makes a change to the list a deliberate one.
    QCOMPARE(int(std::size(names)), 30);
    int previous = -1;
    for (const char *name : names) {
        const int id = qmlTypeId("com.korvane.qml.avtypes", 1, 0, name);
        QVERIFY2(id >= 0, name);
        // Only a rising order is demanded, not consecutive numbers, so types registered in between
        // do not break the test.
        QVERIFY2(id > previous, name);
        previous = id;
    }
}

void TestQuickApp::handedOverUrlReachesTheInterfaceAsText()
{
    QSignalSpy opened(m_app.get(), &QuickApp::openUrl);
    m_app->openExternalUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/My Movie.klipzarproject")));
    QCOMPARE(opened.count(), 1);
    // The text form keeps the space as it is instead of %20, so the receiver gets a readable path.
    QCOMPARE(opened.first().first().toString(), QStringLiteral("file:///tmp/My Movie.klipzarproject"));
}

void TestQuickApp::syntheticMouseEventsArePostedWithTheLeftButton()
{
    EventRecorder receiver;
    m_app->postMousePressEventToItem(&receiver, 10.5f, 20.0f);
    m_app->postMouseMoveEventToItem(&receiver, 12.0f, 21.0f);
    m_app->postMouseReleaseEventToItem(&receiver, 13.0f, 22.0f);
    // Nothing may arrive inside the calls. The three events wait in the queue until processEvents
    // delivers them in the order they were posted.
    QVERIFY2(receiver.events.isEmpty(), "posted, not sent");
    m_app->processEvents();
    QCOMPARE(receiver.events.size(), 3);
    const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    const QPointF positions[] = {{10.5, 20.0}, {12.0, 21.0}, {13.0, 22.0}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(receiver.events.at(i).type, types[i]);
        QCOMPARE(receiver.events.at(i).pos, positions[i]);
        // The left button is given for the move and kept among the held buttons for the release.
        // Events from a real mouse differ: a move names no button, and a release no longer lists
        // the released one.
        QCOMPARE(receiver.events.at(i).button, Qt::LeftButton);
        QCOMPARE(receiver.events.at(i).buttons, Qt::MouseButtons(Qt::LeftButton));
    }
}

void TestQuickApp::pressFilterReportsTouchesAndMousePressesOnce()
{
    EventRecorder item;
    QObject *filter = m_app->installMouseButtonPressFilter(&item);
    QVERIFY(filter);
    // Follows the filter so that the test can see it deleted as soon as it is uninstalled.
    QPointer<QObject> guard(filter);
    QSignalSpy pressed(m_app.get(), &QuickApp::mousePressEventFilterMouseButtonPressed);

    QTouchDevice *device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint first(1);
    first.setPos(QPointF(5, 6));
    first.setState(Qt::TouchPointPressed);
    QTouchEvent::TouchPoint second(2);
    second.setPos(QPointF(50, 60));
    second.setState(Qt::TouchPointPressed);
    // Two fingers go down in one event, but only one signal is expected, with the position of the
    // first point.
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {first, second});
    QCoreApplication::sendEvent(&item, &begin);
    // This stands for the press Qt makes out of a touch. Its source marks it as synthesized, so
    // the same finger is not reported twice.
    QMouseEvent madeUp(QEvent::MouseButtonPress, QPointF(5, 6), QPointF(5, 6), QPointF(5, 6), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
    QCoreApplication::sendEvent(&item, &madeUp);
    QTouchEvent end(QEvent::TouchEnd, device, Qt::NoModifier, Qt::TouchPointReleased, {first});
    QCoreApplication::sendEvent(&item, &end);
    QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(7, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &mouse);

    // Of the four events, the touch begin and the real mouse press each report once. The
    // synthesized press and the touch end report nothing.
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).first().toPointF(), QPointF(5, 6));
    QCOMPARE(pressed.at(1).first().toPointF(), QPointF(7, 8));
    QCOMPARE(item.events.size(), 4); // the item still had every event

    // Uninstalling both removes the filter from the item and deletes it, so the pointer must not
    // be used afterwards. The same press sent again then gives no signal.
    m_app->uninstallMouseButtonPressFilter(&item, filter);
    QVERIFY(guard.isNull());
    QCoreApplication::sendEvent(&item, &mouse);
    QCOMPARE(pressed.count(), 2);
    // A null filter is accepted, so a caller need not check whether one was installed.
    m_app->uninstallMouseButtonPressFilter(&item, nullptr);
}

void TestQuickApp::languageSwitchInstallsThePreference()
{
    QSignalSpy changed(m_app.get(), &QuickApp::languageChanged);
    // The preference is stored first, because switchLanguage takes no argument and installs
    // whatever the settings hold.
    UserSettings::instance()->setLanguage(QStringLiteral("de_DE"));
    m_app->switchLanguage();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QCoreApplication::translate("QObject", "Classic"), QStringLiteral("Klassisch"));
    // Going back to English must also take the German texts out again: the lookup then returns the
    // source text.
    UserSettings::instance()->setLanguage(QStringLiteral("en_US"));
    m_app->switchLanguage();
    QCOMPARE(QCoreApplication::translate("QObject", "Classic"), QStringLiteral("Classic"));
}

KLZ_TEST_MAIN(TestQuickApp)
#include "tst_quickapp.moc"
