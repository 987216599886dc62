// The editor's start-up in one process, as main runs it: the root window with its title, size and colour, the
// eight context objects reached by name from QML, the module's types created from QML, the image providers, alerts
// and retitling, the reading direction seen in a grab of the window, and the fatal stop for a root document that is
// not a window.
//
// ctest runs this twice: in English, and with the preference "ar_EG" (KLZ_TEST_LANGUAGE), where the Arabic
// translation turns the layout right to left. The grabs are written next to the executable (build artefacts).
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/multilanguage.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"

#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/toolrun.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Matches by prefix, so "ar" and "ar_EG" both count; with the variable unset the string is empty
// and the English expectations apply.
bool arabic()
{
    return qEnvironmentVariable("KLZ_TEST_LANGUAGE").startsWith(QLatin1String("ar"));
}
} // namespace

// Qt Test runs the slots in declaration order against one shared window, so a slot that changes
// title, language or content has to put it back before the next one looks. A slot named like
// another plus "_data" supplies its rows, and the test body then runs once per row.
class TestAppWindow : public QObject
{
    Q_OBJECT

public:
    TestAppWindow(Application *application, ContextObjects *objects, QQmlApplicationEngine *engine,
                  QQuickWindow *window)
        : m_application(application), m_objects(objects), m_engine(engine), m_window(window)
    {
    }

private slots:
    void windowHasTheTitleSizeAndColourOfAPad();
    void contextObjectsAreReachableByName_data();
    void contextObjectsAreReachableByName();
    void registeredTypesAreCreatable_data();
    void registeredTypesAreCreatable();
    void tipEnumerationIsReadableFromQml();
    void imageProvidersAreInstalled();
    void alertsShowTheNativeDialog();
    void languageSwitchRetitlesTheWindow();
    void everyLanguageNameHasAFont_data();
    void everyLanguageNameHasAFont();
    void leadingEdgeFollowsTheReadingDirection();
    void rootDocumentThatIsNotAWindowStopsStartUp();
    void filesReachTheInterfaceOnceTheEventLoopRuns();

private:
    QVariant evaluate(const QString &expression);

    // Borrowed pointers: runTests keeps all four objects alive until qExec has returned, and
    // nothing here deletes them.
    Application *m_application;
    ContextObjects *m_objects;
    QQmlApplicationEngine *m_engine;
    QQuickWindow *m_window;
};

// Evaluates in the engine's root context with the window as scope object, so an expression sees
// the same global names as the root document. A failing expression logs its QML error and yields
// an invalid QVariant, which leaves the verdict to the caller's comparison.
QVariant TestAppWindow::evaluate(const QString &expression)
{
    QQmlExpression evaluation(m_engine->rootContext(), m_window, expression);
    const QVariant value = evaluation.evaluate();
    if (evaluation.hasError())
        qWarning().noquote() << evaluation.error().toString();
    return value;
}

void TestAppWindow::windowHasTheTitleSizeAndColourOfAPad()
{
    // The slot may be run on its own from the command line, so it waits for the window itself
    // instead of relying on an earlier slot.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->title(), arabic() ? QString::fromUtf8("الأفلام") : QStringLiteral("Movies"));
    QCOMPARE(m_window->size(), QSize(1024, 800));
    QCOMPARE(m_window->color(), QColor(QStringLiteral("#1f2023")));
    QVERIFY(m_window->flags() & Qt::MaximizeUsingFullscreenGeometryHint);
    QCOMPARE(m_objects->app.rootWindow(), m_window);
    QVERIFY(m_objects->app.rootView());
    QCOMPARE(m_objects->app.rootView()->objectName(), QStringLiteral("appView"));
    QCOMPARE(QGuiApplication::layoutDirection(), arabic() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestAppWindow::contextObjectsAreReachableByName_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("app") << "app.name" << QVariant(QStringLiteral("Klipzar"));
    QTest::newRow("metrics") << "metrics.segmentHeight" << QVariant(54);
    QTest::newRow("screenObserver") << "screenObserver.safeAreaBottomMargin" << QVariant(0);
    // Methods that would open something or change a preference are only asked for their type. A
    // missing method gives "undefined", and a missing object raises an error in evaluate; neither
    // equals "function".
    QTest::newRow("nativeUI") << "typeof nativeUI.showMessageDialog" << QVariant(QStringLiteral("function"));
    QTest::newRow("settings") << "settings.photoDuration" << QVariant(2.0);
    QTest::newRow("util") << "util.appVersionString()" << QVariant(QStringLiteral("2.6.2"));
    QTest::newRow("habits") << "typeof habits.putTextColor" << QVariant(QStringLiteral("function"));
    QTest::newRow("tipManager") << "typeof tipManager.showTip" << QVariant(QStringLiteral("function"));
}

void TestAppWindow::contextObjectsAreReachableByName()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, value);
    const QVariant result = evaluate(expression);
    // Compared as text because a JavaScript number may come back as int or double: the expected
    // 2.0 and a returned 2 both read "2". An invalid result reads as an empty string, so it can't
    // pass for the expected 0 of the screenObserver row, as it would through toInt().
    QCOMPARE(result.toString(), value.toString());
}

void TestAppWindow::registeredTypesAreCreatable_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("TipManager") << "TipManager";
    QTest::newRow("NativeInputDialog") << "NativeInputDialog";
    QTest::newRow("NativeMessageDialog") << "NativeMessageDialog";
    QTest::newRow("ImageView") << "ImageView { mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP }";
    QTest::newRow("SystemFontsModel") << "SystemFontsModel";
    QTest::newRow("UserFontsModel") << "UserFontsModel";
    QTest::newRow("WebLinkPolicy") << "WebLinkPolicy";
    QTest::newRow("AVMainController") << "AVMainController";
    QTest::newRow("AVVideoView") << "AVVideoView";
}

void TestAppWindow::registeredTypesAreCreatable()
{
    QFETCH(QString, type);
    QQmlComponent component(m_engine);
    // A bare name gets an empty body, "TipManager" becoming "TipManager {}"; a row that already
    // has braces, such as ImageView with its mode, is used unchanged.
    const QString text = type.contains(QLatin1Char('{')) ? type : type + QStringLiteral(" {}");
    component.setData(QStringLiteral("import com.korvane.qml.avtypes 1.0\n%1").arg(text).toUtf8(), QUrl());
    // create() hands the object to the caller. It is declared after the component, so it is
    // destroyed first, at the end of each row.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

void TestAppWindow::tipEnumerationIsReadableFromQml()
{
    QQmlComponent component(m_engine);
    component.setData("import QtQml 2.15\nimport com.korvane.qml.avtypes 1.0\n"
                      "QtObject { property int help: TipManager.Tip_Media_Explorer_Help }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // The number is checked as well as the creation, because an int property whose binding fails
    // to evaluate stays at 0 while the object still exists.
    QCOMPARE(object->property("help").toInt(), 5);
}

void TestAppWindow::imageProvidersAreInstalled()
{
    for (const char *name : {"ios-asset", "ios-artwork", "full-scrn"}) {
        // The engine returns the base class, or null for a name that was never added; the cast
        // covers both, and the provider's name becomes the failure message.
        auto *provider = dynamic_cast<QQuickImageProvider *>(m_engine->imageProvider(QString::fromLatin1(name)));
        QVERIFY2(provider && provider->imageType() == QQmlImageProviderBase::Image, name);
    }
}

void TestAppWindow::alertsShowTheNativeDialog()
{
    emit m_objects->app.showAlertMessageWithButtonText(QStringLiteral("This movie is damaged, you cannot open it."),
                                                       QStringLiteral("Open Movie Failed"), QStringLiteral("Close"));
    QDialog *box = KlzTest::waitForDialog();
    QVERIFY(box);
    QCOMPARE(KlzTest::buttonTexts(box), QStringList{QStringLiteral("Close")});
    QVERIFY(KlzTest::clickButton(box, QStringLiteral("Close")));
    // Polls until the dialog is gone, since a box still open would be picked up by later slots.
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
}

void TestAppWindow::languageSwitchRetitlesTheWindow()
{
    QuickUserSettings &settings = m_objects->settings;
    const QString before = settings.language();
    // German reads left to right, so in the Arabic run this step has to turn the direction round
    // and the restore has to turn it back. switchLanguage takes no argument, so the preference is
    // set before each call.
    settings.setLanguage(QStringLiteral("de_DE"));
    m_objects->app.switchLanguage();
    QCOMPARE(m_window->title(), QStringLiteral("Filme"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    settings.setLanguage(before);
    m_objects->app.switchLanguage();
    QCOMPARE(m_window->title(), arabic() ? QString::fromUtf8("الأفلام") : QStringLiteral("Movies"));
    // Qt sets the direction again whenever the translation changes; the translations carry it for that too.
    QCOMPARE(QGuiApplication::layoutDirection(), arabic() ? Qt::RightToLeft : Qt::LeftToRight);
}

// The language menu names every language in its own script: each of its characters has a glyph in some installed
// font (the set-up script installs fonts for all of them), so none shows as an empty box.
void TestAppWindow::everyLanguageNameHasAFont_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"ar", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "ru_RU", "zh_CN",
                             "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestAppWindow::everyLanguageNameHasAFont()
{
    QFETCH(QString, code);
    const QString name = MultiLanguage::languageDisplayText(code);
    // Without this check an empty name would pass, because the loop below would have no characters
    // to test.
    QVERIFY(!name.isEmpty());
    QList<QRawFont> fonts;
    for (const QString &family : QFontDatabase().families())
        fonts << QRawFont::fromFont(QFont(family));
    // Whole code points are walked, not UTF-16 units, so a character stored as a surrogate pair is
    // looked up once. A failure names it in at least four hex digits, for example U+0041.
    for (const uint character : name.toUcs4()) {
        if (QChar::isSpace(character))
            continue;
        const bool covered = std::any_of(fonts.cbegin(), fonts.cend(), [character](const QRawFont &font) {
            return font.isValid() && font.supportsCharacter(character);
        });
        QVERIFY2(covered, qPrintable(QStringLiteral("%1: U+%2").arg(name).arg(character, 4, 16, QLatin1Char('0'))));
    }
}

void TestAppWindow::leadingEdgeFollowsTheReadingDirection()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // An item anchored to the leading edge, as every screen of the frame is laid out.
    std::unique_ptr<QObject> probe(qvariant_cast<QObject *>(evaluate(QStringLiteral(
        "Qt.createQmlObject('import QtQuick 2.15; Rectangle { anchors.left: parent.left; anchors.top: parent.top;"
        " width: 100; height: 100; color: \"red\" }', app.rootView)"))));
    // Null when the expression failed or returned no object. The unique_ptr takes the rectangle
    // out of the window again on every way out of this slot.
    QVERIFY(probe);

    const QColor red(Qt::red);
    const QColor background(QStringLiteral("#1f2023"));
    QImage grab;
    // Waits for red on either side, so a rectangle on the wrong side fails at once in the
    // comparisons below instead of timing out. In a grab 1024 pixels wide the samples are at x =
    // 50 and x = 974, the middle of a 100 pixel square at the left or right edge.
    QTRY_VERIFY((grab = m_window->grabWindow()).pixelColor(50, 50) == red
                || grab.pixelColor(grab.width() - 50, 50) == red);
    // Saved before the comparisons, so a failing run leaves its picture too; the two names keep
    // the English and Arabic runs from overwriting each other.
    grab.save(QDir(QCoreApplication::applicationDirPath())
                  .filePath(arabic() ? QStringLiteral("appwindow-rtl.png") : QStringLiteral("appwindow-ltr.png")));
    const QColor leading = grab.pixelColor(50, 50);
    const QColor trailing = grab.pixelColor(grab.width() - 50, 50);
    QCOMPARE(arabic() ? trailing : leading, red);
    QCOMPARE(arabic() ? leading : trailing, background);
}

void TestAppWindow::rootDocumentThatIsNotAWindowStopsStartUp()
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("item.qml"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick 2.15\nItem { width: 10; height: 10 }\n");
    // Closing flushes the document to disk before the child process reads it.
    file.close();
    // The fatal stop ends the process it happens in, so this executable is started again as a
    // child. There runTests returns 0 once startInterface has returned, so a non-zero exit code
    // means that start-up did not get that far.
    const KlzTest::ToolRun run =
        KlzTest::runTool(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-root"), document}, 60000);
    QVERIFY2(run.exitCode != 0, "start-up must not go on");
    QVERIFY2(run.err.contains("Error: Your root item has to be a window."), run.err.constData());
}

void TestAppWindow::filesReachTheInterfaceOnceTheEventLoopRuns()
{
    QSignalSpy opened(&m_objects->app, &QuickApp::openUrl);
    m_application->handOverCommandLineFiles();
    // Still zero straight after the call: the hand-over is deferred until the event loop turns,
    // which the next line lets happen.
    QCOMPARE(opened.count(), 0);
    QTRY_COMPARE(opened.count(), 1);
    // The command line held only the bare name, so the expected URL is built from the working
    // directory that runTests set.
    const QString named = QDir::current().absoluteFilePath(QStringLiteral("Holiday.klipzarproject"));
    QCOMPARE(opened.first().first().toString(), QUrl::fromLocalFile(named).toString());

    QSignalSpy fileOpened(m_application, &Application::openExternalFile);
    QFileOpenEvent event(QStringLiteral("/tmp/Clip.mov"));
    // sendEvent delivers synchronously, which is why the count is checked without waiting and the
    // event may live on the stack. This signal carries the plain path, not a URL, and the file
    // need not exist.
    QCoreApplication::sendEvent(m_application, &event);
    QCOMPARE(fileOpened.count(), 1);
    QCOMPARE(fileOpened.first().first().toString(), QStringLiteral("/tmp/Clip.mov"));
}

// Start-up as main takes it; with --load-root <file> only up to loading that root document (a child process of the
// fatal-stop test).
static int runTests(int argc, char *argv[])
{
    // Comes before everything that may read or write user settings, the language preference stored
    // below included.
    KlzTest::isolateUserDirectories();
    const bool child = argc == 3 && qstrcmp(argv[1], "--load-root") == 0;
    const QString childDocument = child ? QString::fromLocal8Bit(argv[2]) : QString();

    prepareProcess();
    // Stored before the Application exists and installLanguageAndFont runs, so start-up finds the
    // preference as it would one saved in an earlier session.
    if (!qEnvironmentVariableIsEmpty("KLZ_TEST_LANGUAGE"))
        QSettings().setValue(QStringLiteral("UserSettings/Language"), qEnvironmentVariable("KLZ_TEST_LANGUAGE"));
    // A file named on the command line, as a user would start the editor with one: by its name in the working
    // directory, where it is, and one that is not there, which is not handed over.
    QTemporaryDir workingDirectory;
    // The directory object lives until runTests returns, so the working directory stays in place
    // while the tests run. The project file is left empty; only its presence matters here.
    QFile named(workingDirectory.filePath(QStringLiteral("Holiday.klipzarproject")));
    if (!workingDirectory.isValid() || !named.open(QIODevice::WriteOnly) || !QDir::setCurrent(workingDirectory.path()))
        return 1;
    named.close();
    char file[] = "Holiday.klipzarproject";
    char missing[] = "Missing.klipzarproject";
    // QCoreApplication keeps references to the count and the array, so both are locals that
    // outlive the application. The count of 3 leaves out the closing nullptr.
    char *applicationArgv[] = {argv[0], file, missing, nullptr};
    int applicationArgc = 3;
    Application application(applicationArgc, applicationArgv);
    installLanguageAndFont();

    // Declared between application and engine on purpose of lifetime: locals are destroyed in
    // reverse, so the engine and its QML go first, then the objects they refer to, then the
    // application.
    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(application, objects, engine,
                                          child ? QUrl::fromLocalFile(childDocument) : rootDocumentUrl());
    if (child)
        return 0;

    TestAppWindow test(&application, &objects, &engine, window);
    // Qt Test gets the real command line, so its own options and slot names work, while the
    // application saw only the made-up one. The returned number of failures becomes the exit code.
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // The argument is evaluated first, so every local of runTests, engine and window included, is
    // destroyed before the process is told to exit.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_appwindow.moc"
