// One editor per project and one editor a session, with the real editor executable beside the test's window (the
// first editor of the test's session, started as main starts it): a project that another editor has open is
// refused with the message naming it, and no file changes; the lock of an editor killed while it had the project
// open is taken over by the next; a project's folder handed over opens it, unless another one is open; a later
// launch of the executable with an archive hands it to this window, which asks what to do with it, and ends without
// touching the preferences; a later launch without files brings this window to the front.
//
// The other editor of the first cases runs in a session of its own (a runtime directory of its own), as an editor
// of another login of the same user would: it shares the user's projects but not the session's one editor.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/editorinstance.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "project/archive/projectarchivewriter.h"
#include "project/storage/projectlock.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/isolateduser.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <map>

#include <signal.h>

namespace {

const QString kProject = QStringLiteral("Trip");

// Every file below root, hidden ones included, by its path under root: its size, content digest and time of change.
std::map<QString, QString> filesBelow(const QString &root)
{
    std::map<QString, QString> files;
    QDirIterator entries(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        QByteArray digest;
        if (file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        files[QDir(root).relativeFilePath(path)] =
            QStringLiteral("%1 bytes, %2, %3")
                .arg(entries.fileInfo().size())
                .arg(QString::fromLatin1(digest))
                .arg(entries.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    return files;
}

QString describe(const std::map<QString, QString> &files)
{
    QStringList lines;
    for (const auto &[path, state] : files)
        lines << path + QStringLiteral(": ") + state;
    return lines.join(QLatin1Char('\n'));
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

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process is stopped by a signal: the state after the name in /proc/<pid>/stat.
bool stopped(qint64 pid)
{
    const QByteArray stat = fileContent(QStringLiteral("/proc/%1/stat").arg(pid));
    const int name = stat.lastIndexOf(')');
    return name > 0 && stat.mid(name + 2, 1) == "T";
}

} // namespace

class TestOneEditor : public QObject
{
    Q_OBJECT

public:
    TestOneEditor(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void projectOpenInAnotherEditorIsRefusedAndLeftAlone();
    void lockOfAKilledEditorIsTakenOver();
    void handedOverFolderOpensItsProjectOnly();
    void laterLaunchHandsItsArchiveToThisEditor();
    void laterLaunchWithoutFilesBringsTheWindowToTheFront();

private:
    QString projectDirectory() const { return ProjectManager::projectDirectory(kProject, QString()); }
    // The process id the project's lock names; 0 without a lock.
    qint64 lockHolder() const;
    // The real editor with these arguments, in the test's session or in a session of its own.
    void startEditor(QProcess &editor, const QStringList &arguments, const QString &runtimeDirectory = QString());
    QQuickItem *page() const { return KlzTest::currentPage(m_ui); }

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    QTemporaryDir m_otherSession;
    QProcess m_otherEditor;
};

void TestOneEditor::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(m_otherSession.isValid());
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QMetaObject::invokeMethod(page(), "refresh");
    QVERIFY(KlzTest::projectCell(m_ui, page(), kProject));
}

void TestOneEditor::cleanupTestCase()
{
    if (m_otherEditor.state() != QProcess::NotRunning) {
        m_otherEditor.kill();
        m_otherEditor.waitForFinished(5000);
    }
}

qint64 TestOneEditor::lockHolder() const
{
    const QByteArray lock = fileContent(QDir(projectDirectory()).filePath(ProjectLock::fileName()));
    for (const QByteArray &line : lock.split('\n')) {
        if (line.startsWith("pid="))
            return line.mid(4).toLongLong();
    }
    return 0;
}

void TestOneEditor::startEditor(QProcess &editor, const QStringList &arguments, const QString &runtimeDirectory)
{
    // The user of the test (isolateUserDirectories): the same home, preferences and projects.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!runtimeDirectory.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), arguments);
    QVERIFY(editor.waitForStarted(10000));
}

void TestOneEditor::projectOpenInAnotherEditorIsRefusedAndLeftAlone()
{
    // The other editor is given the project's folder, as `klipzar ~/Documents/Klipzar/Projects/Trip` gives it.
    startEditor(m_otherEditor, {projectDirectory()}, m_otherSession.path());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(), m_otherEditor.processId(), 60000);
    // Held still, the other editor writes nothing while this one tries: whatever changes then is this one's doing.
    // A stopped holder still runs as far as its lock is concerned.
    QCOMPARE(::kill(pid_t(m_otherEditor.processId()), SIGSTOP), 0);
    const auto goOn = qScopeGuard([this] { ::kill(pid_t(m_otherEditor.processId()), SIGCONT); });
    QTRY_VERIFY(stopped(m_otherEditor.processId()));
    const std::map<QString, QString> before = filesBelow(ProjectManager::projectsDirectory());

    bool refused = false;
    KlzTest::whenDialogShows([&refused](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Project Already Open"));
        QCOMPARE(textOf(dialog), QStringLiteral("The project \"Trip\" is open in another Klipzar editor. Leave it "
                                                "there, then open it here."));
        refused = KlzTest::clickButton(dialog, QStringLiteral("OK"));
    }, 30000);
    QVERIFY(m_ui.click(KlzTest::projectCell(m_ui, page(), kProject)));
    QTRY_VERIFY_WITH_TIMEOUT(refused, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!KlzTest::openEditor(m_ui) && !m_ui.findObject(QStringLiteral("desktopMainView")),
                             20000);

    QCOMPARE(describe(filesBelow(ProjectManager::projectsDirectory())), describe(before));
    QCOMPARE(m_otherEditor.state(), QProcess::Running);
    QCOMPARE(lockHolder(), m_otherEditor.processId());
}

void TestOneEditor::lockOfAKilledEditorIsTakenOver()
{
    QVERIFY(m_otherEditor.state() == QProcess::Running);
    const qint64 killed = m_otherEditor.processId();
    m_otherEditor.kill();
    QVERIFY(m_otherEditor.waitForFinished(10000));
    QCOMPARE(lockHolder(), killed);

    QVERIFY(KlzTest::openProjectInEditor(
        m_ui, kProject, [this] { return KlzTest::openEditor(m_ui) && KlzTest::editorController(m_ui); },
        [this] { return KlzTest::allSegmentsSettled(KlzTest::editorController(m_ui)); }));
    QCOMPARE(lockHolder(), QCoreApplication::applicationPid());

    // Leaving gives the project up: the lock goes.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewHideButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    QCOMPARE(lockHolder(), 0);
    QVERIFY(!QFileInfo::exists(QDir(projectDirectory()).filePath(ProjectLock::fileName())));
}

// A folder handed over (as `klipzar <folder>` hands it) opens when it is a project of the projects tree, and not while
// another project is open in the editor.
void TestOneEditor::handedOverFolderOpensItsProjectOnly()
{
    const auto answerAlert = [](const QString &message) {
        QDialog *alert = KlzTest::waitForDialog(10000);
        QVERIFY(alert);
        QCOMPARE(alert->windowTitle(), QStringLiteral("Open Movie Failed"));
        QCOMPARE(textOf(alert), message);
        QVERIFY(KlzTest::clickButton(alert, QStringLiteral("OK")));
        QTRY_VERIFY(!KlzTest::waitForDialog(0));
    };
    const auto handOver = [this](const QString &folder) {
        emit m_objects->app.openUrl(QUrl::fromLocalFile(folder).toString());
    };

    handOver(m_otherSession.path());
    answerAlert(QStringLiteral("The folder \"%1\" is not a project in the projects folder.")
                    .arg(QFileInfo(m_otherSession.path()).fileName()));
    QVERIFY(!KlzTest::openEditor(m_ui));

    handOver(projectDirectory());
    QTRY_VERIFY_WITH_TIMEOUT(KlzTest::editorController(m_ui), 30000);
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), 30000));
    QTRY_VERIFY_WITH_TIMEOUT(KlzTest::allSegmentsSettled(KlzTest::editorController(m_ui)), 30000);
    QCOMPARE(KlzTest::openEditor(m_ui)->property("projectName").toString(), kProject);
    QCOMPARE(lockHolder(), QCoreApplication::applicationPid());

    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Harbour"), ProjectFixtures::Settings()));
    handOver(ProjectManager::projectDirectory(QStringLiteral("Harbour"), QString()));
    answerAlert(QStringLiteral("Leave the project \"Trip\" first, then open \"Harbour\"."));
    QCOMPARE(KlzTest::openEditor(m_ui)->property("projectName").toString(), kProject);
    QVERIFY(!QFileInfo::exists(ProjectManager::projectDirectory(QStringLiteral("Harbour"), QString()) + QLatin1Char('/')
                               + ProjectLock::fileName()));

    QVERIFY(KlzTest::putAwayTips(m_ui));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewHideButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.findObject(QStringLiteral("desktopMainView"), m_window), 20000);
    QCOMPARE(lockHolder(), 0);
}

void TestOneEditor::laterLaunchHandsItsArchiveToThisEditor()
{
    const QString archive = QDir(m_otherSession.path()).filePath(QStringLiteral("Beach.klipzarproject"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    ProjectArchiveWriter writer(&file);
    QVERIFY(writer.writeHeader(QStringLiteral("Beach")));
    QVERIFY(writer.writeEntry(QStringLiteral("properties.xml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\"/>\n"));
    QVERIFY(writer.writeEntry(QStringLiteral("project.xml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n"));
    file.close();
    const QString preferences = QSettings().fileName();
    const QByteArray preferencesBefore = fileContent(preferences);
    QVERIFY(!preferencesBefore.isEmpty());

    // This window answers the launch on its event loop: the wait must keep it running.
    QProcess later;
    startEditor(later, {archive});
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 60000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(fileContent(preferences), preferencesBefore);

    QDialog *question = KlzTest::waitForDialog(10000);
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QStringLiteral("Beach.klipzarproject"));
    QVERIFY(textOf(question).contains(QLatin1String("What do you want to do with this project file?")));
    QVERIFY(KlzTest::clickButton(question, QStringLiteral("Unarchive")));
    QTRY_VERIFY_WITH_TIMEOUT(KlzTest::projectRowNames(page()).contains(QStringLiteral("Beach")), 20000);
}

void TestOneEditor::laterLaunchWithoutFilesBringsTheWindowToTheFront()
{
    // Another window has the keyboard, and this one is minimised.
    QWindow other;
    other.resize(200, 200);
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->showMinimized();
    QTRY_VERIFY(m_window->windowStates() & Qt::WindowMinimized);

    QProcess later;
    startEditor(later, {});
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 60000);
    QCOMPARE(later.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!(m_window->windowStates() & Qt::WindowMinimized) && m_window->isActive(), 10000);
    QVERIFY(m_window->isVisible());
}

static int runTests(int argc, char *argv[])
{
    KlzTest::isolateUserDirectories();
    prepareProcess();
    int applicationArgc = 1;
    char *applicationArgv[] = {argv[0], nullptr};
    Application application(applicationArgc, applicationArgv);
    // The first editor of the test's session, as main makes it.
    EditorInstance instance;
    if (instance.role() != EditorInstance::First)
        qFatal("The test's session has an editor already");
    installLanguageAndFont();

    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(application, objects, engine, rootDocumentUrl());
    acceptLaterLaunches(instance, application, window);

    TestOneEditor test(window, &objects);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_oneeditor.moc"
