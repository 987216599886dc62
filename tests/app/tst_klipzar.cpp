// The editor's executable as a user starts it, under the test display: the window it opens (found through the X
// server with xwininfo, title and size as the window manager sees them) for a pad, a forced phone and a German
// system, each ended by SIGTERM, which it answers by exiting cleanly; its start over a QML cache that a full disk
// cut short; the answers of its command line; and the editor installed by cmake --install into a prefix of the
// test's own as the desktop then finds it: the executable starting from there, its desktop entry, icons and the MIME
// type of project archives, checked with the desktop's own tools.
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
struct SeenWindow
{
    QString id;
    QString title;
    QSize size;
};

// The top-level window of class "klipzar", waiting up to timeoutMs for it to be mapped.
SeenWindow waitForEditorWindow(int timeoutMs)
{
    static const QRegularExpression line(
        QStringLiteral(R"re((0x[0-9a-f]+) "(.*)": \("klipzar" "Klipzar"\)\s+(\d+)x(\d+))re"));
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const KlzTest::ToolRun tree =
            KlzTest::runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, 10000);
        const QStringList lines = QString::fromUtf8(tree.out).split(QLatin1Char('\n'));
        for (const QString &text : lines) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch() && match.captured(3).toInt() > 1)
                return {match.captured(1), match.captured(2),
                        QSize(match.captured(3).toInt(), match.captured(4).toInt())};
        }
        QTest::qWait(100);
    }
    return {};
}

// Asks a window to close as a window manager does for the user's close button: WM_DELETE_WINDOW.
bool askWindowToClose(const QString &windowId)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = windowId.toUInt(nullptr, 16);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    const bool sent = event.type != XCB_ATOM_NONE && xcb_flush(connection) > 0;
    xcb_disconnect(connection);
    return sent;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program of the desktop, under the environment given.
KlzTest::ToolRun runWith(const QProcessEnvironment &environment, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    KlzTest::ToolRun run;
    if (process.waitForFinished(60000))
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    else
        process.kill();
    process.waitForFinished(5000);
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
} // namespace

class TestKlipzar : public QObject
{
    Q_OBJECT

private slots:
    void windowOfEachDeviceAndLanguage_data();
    void windowOfEachDeviceAndLanguage();
    void startsOverAQmlCacheCutShort();
    void commandLineAnswers_data();
    void commandLineAnswers();
    void installPutsTheEditorWhereTheDesktopFindsIt();
    void installedEditorStartsFromItsPrefix();
    void installedEntryAndTypeAreValidForTheDesktopTools();
    void desktopKnowsAnArchiveByNameAndByHeader_data();
    void desktopKnowsAnArchiveByNameAndByHeader();

private:
    QProcessEnvironment freshUser(const QTemporaryDir &home) const;
    // The desktop of a user who has nothing but the installed prefix.
    QProcessEnvironment desktopOfPrefix() const;

    QTemporaryDir m_prefix;
    QTemporaryDir m_desktopUser;
};

QProcessEnvironment TestKlipzar::freshUser(const QTemporaryDir &home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("KLIPZAR_DEVICE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

void TestKlipzar::windowOfEachDeviceAndLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a desktop is a pad") << QStringList() << "" << "" << "Movies" << QSize(1024, 800);
    QTest::newRow("--device phone") << QStringList{"--device", "phone"} << "" << "" << "Movies" << QSize(375, 667);
    QTest::newRow("KLIPZAR_DEVICE=small-phone") << QStringList() << "small-phone" << "" << "Movies"
                                                << QSize(375, 667);
    QTest::newRow("the command line wins") << QStringList{"--device=pad"} << "phone" << "" << "Movies"
                                           << QSize(1024, 800);
    QTest::newRow("auto language on a German system") << QStringList() << "" << "de_DE.UTF-8" << "Filme"
                                                      << QSize(1024, 800);
}

void TestKlipzar::windowOfEachDeviceAndLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, device);
    QFETCH(QString, locale);
    QTemporaryDir home;
    QProcessEnvironment environment = freshUser(home);
    if (!device.isEmpty())
        environment.insert(QStringLiteral("KLIPZAR_DEVICE"), device);
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);

    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setWorkingDirectory(home.path());
    editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), arguments);
    QVERIFY(editor.waitForStarted(10000));
    const SeenWindow window = waitForEditorWindow(30000);
    const bool stillRunning = editor.state() == QProcess::Running;
    // SIGTERM, as a desktop session ends it: the event loop ends and the editor exits by itself. It hears the signal
    // once its GUI thread runs the loop again, which is not before the window's first picture: the GUI thread waits
    // for it, and a loaded machine may draw it as slowly as the editor started. The ending counts from then.
    editor.terminate();
    editor.setReadChannel(QProcess::StandardError);
    QByteArray said;
    const QDeadlineTimer drawn(30000);
    while (!said.contains("First frame shown") && editor.state() == QProcess::Running && !drawn.hasExpired()) {
        editor.waitForReadyRead(100);
        said += editor.readAllStandardError();
    }
    QElapsedTimer ending;
    ending.start();
    const bool ended = editor.waitForFinished(10000);
    if (!ended) {
        editor.kill();
        editor.waitForFinished(5000);
    }
    said += editor.readAllStandardError();
    QVERIFY2(stillRunning, said.constData());
    // What the editor last said tells where its ending stood.
    QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after its first frame and SIGTERM; its last words:\n%2")
                                   .arg(ending.elapsed()).arg(QString::fromLocal8Bit(said.right(3000)))));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QTEST(window.title, "title");
    QTEST(window.size, "size");
    QVERIFY2(QFileInfo::exists(home.filePath(QStringLiteral("Documents/Klipzar/Projects/Examples"))),
             "the examples are in the application's own folder of the documents");
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/Korvane/Klipzar.conf"))));
}

// Qt's run-time QML cache as a disk once full leaves it: a first start with the cache forced on lets Qt write every
// cache file it would for what the editor loads, then each is cut to 12288 bytes (a shorter one to half its
// length). The next start shows its window and quits cleanly when the window is closed.
void TestKlipzar::startsOverAQmlCacheCutShort()
{
    QTemporaryDir home;
    const QProcessEnvironment environment = freshUser(home);
    QProcessEnvironment cacheForced = environment;
    cacheForced.insert(QStringLiteral("QML_FORCE_DISK_CACHE"), QStringLiteral("1"));
    for (int start = 0; start < 2; ++start) {
        QProcess editor;
        editor.setProcessEnvironment(start == 0 ? cacheForced : environment);
        editor.setWorkingDirectory(home.path());
        editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), QStringList());
        QVERIFY(editor.waitForStarted(10000));
        const SeenWindow window = waitForEditorWindow(30000);
        // A close that comes while the editor still starts can go unanswered: it is asked again until the editor ends.
        bool finished = false;
        for (QDeadlineTimer deadline(30000); !window.id.isEmpty() && !finished && !deadline.hasExpired();)
            finished = askWindowToClose(window.id) && editor.waitForFinished(1000);
        if (!finished)
            editor.kill();
        editor.waitForFinished(5000);
        const QString ending = QStringLiteral("start %1: %2, exit code %3, last output: %4")
                                   .arg(start + 1)
                                   .arg(editor.exitStatus() == QProcess::NormalExit ? "ended" : "crashed")
                                   .arg(editor.exitCode())
                                   .arg(QString::fromUtf8(editor.readAllStandardError().right(400)));
        QVERIFY2(!window.id.isEmpty(), qPrintable(ending));
        QVERIFY2(finished, "the window's close ends the editor");
        QVERIFY2(editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 0, qPrintable(ending));
        if (start == 1)
            break;

        const QDir cache(home.filePath(QStringLiteral("cache/Korvane/Klipzar/qmlcache")));
        const QFileInfoList files =
            cache.entryInfoList({QStringLiteral("*.qmlc"), QStringLiteral("*.jsc")}, QDir::Files);
        QVERIFY2(!files.isEmpty(), qPrintable(cache.path()));
        for (const QFileInfo &file : files) {
            QFile cut(file.filePath());
            QVERIFY(cut.resize(file.size() > 12288 ? 12288 : file.size() / 2));
        }
    }
}

void TestKlipzar::commandLineAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Klipzar 2.6.2";
    QTest::newRow("--help names the device option") << QStringList{"--help"} << 0 << "pad|phone|small-phone";
    QTest::newRow("an unknown device") << QStringList{"--device", "tablet"} << 1
                                       << "--device tablet: expected pad, phone or small-phone";
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << 1 << "frobnicate";
}

void TestKlipzar::commandLineAnswers()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    QProcess editor;
    editor.setProcessEnvironment(freshUser(home));
    editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), arguments);
    QVERIFY(editor.waitForFinished(30000));
    QTEST(editor.exitCode(), "exitCode");
    QFETCH(QString, output);
    const QString printed = QString::fromUtf8(editor.readAllStandardOutput() + editor.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

QProcessEnvironment TestKlipzar::desktopOfPrefix() const
{
    QProcessEnvironment environment = freshUser(m_desktopUser);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix.filePath(QStringLiteral("share")));
    // xdg-mime asks GNOME's gio what a file is, which reads the MIME types of XDG_DATA_DIRS.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    return environment;
}

void TestKlipzar::installPutsTheEditorWhereTheDesktopFindsIt()
{
    QVERIFY(m_prefix.isValid() && m_desktopUser.isValid());
    const KlzTest::ToolRun install = KlzTest::runTool(
        QStringLiteral(KLZ_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(KLZ_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()},
        120000);
    QVERIFY2(install.exitCode == 0, install.err.constData());

    const QDir prefix(m_prefix.path());
    QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/klipzar"))).isExecutable());
    for (const char *file : {"share/applications/klipzar.desktop", "share/mime/packages/klipzar.xml",
                             "share/icons/hicolor/scalable/apps/klipzar.svg",
                             "share/icons/hicolor/scalable/mimetypes/application-x-klipzar-project.svg",
                             // the caches the install refreshed
                             "share/mime/mime.cache", "share/applications/mimeinfo.cache",
                             "share/icons/hicolor/icon-theme.cache"})
        QVERIFY2(QFileInfo::exists(prefix.filePath(QString::fromLatin1(file))), file);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        for (const QString &icon : {QStringLiteral("apps/klipzar"),
                                    QStringLiteral("mimetypes/application-x-klipzar-project")}) {
            const QString path = prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon));
            const QImage picture(path);
            QVERIFY2(picture.size() == QSize(size, size), qPrintable(path));
            // Drawn, not blank: the tile's middle is opaque.
            QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
        }
    }
}

void TestKlipzar::installedEditorStartsFromItsPrefix()
{
    QTemporaryDir home;
    QProcess editor;
    editor.setProcessEnvironment(freshUser(home));
    editor.setWorkingDirectory(home.path());
    editor.start(m_prefix.filePath(QStringLiteral("bin/klipzar")), QStringList());
    QVERIFY(editor.waitForStarted(10000));
    const SeenWindow window = waitForEditorWindow(30000);
    // The icon the window carries for task bars and window switchers (its class names the desktop entry).
    const KlzTest::ToolRun icon = KlzTest::runTool(
        QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_WM_ICON")}, 10000);
    const bool stillRunning = editor.state() == QProcess::Running;
    editor.terminate();
    if (!editor.waitForFinished(10000)) {
        editor.kill();
        editor.waitForFinished(5000);
    }
    QVERIFY2(stillRunning, editor.readAllStandardError().constData());
    // Its interface, translations, example project and icon are in the executable itself.
    QCOMPARE(window.title, QStringLiteral("Movies"));
    QVERIFY2(icon.out.startsWith("_NET_WM_ICON(CARDINAL)") && icon.out.contains("Icon (64 x 64)"),
             icon.out.left(200).constData());
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("Documents/Klipzar/Projects/Examples/5-4-3-2-1-0/shot.jpg"))));
}

void TestKlipzar::installedEntryAndTypeAreValidForTheDesktopTools()
{
    const QString entry = m_prefix.filePath(QStringLiteral("share/applications/klipzar.desktop"));
    const KlzTest::ToolRun validation = KlzTest::runTool(QStringLiteral("desktop-file-validate"), {entry}, 30000);
    QVERIFY2(validation.exitCode == 0 && validation.out.isEmpty(), validation.out.constData());
    const QString text = QString::fromUtf8(fileContent(entry));
    for (const char *line : {"Name=Klipzar\n", "GenericName=Video Editor\n", "GenericName[de]=Videoeditor\n",
                             "Exec=klipzar %F\n", "Icon=klipzar\n", "Categories=AudioVideo;Video;AudioVideoEditing;\n"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    const QString types = text.section(QStringLiteral("MimeType="), 1).section(QLatin1Char('\n'), 0, 0);
    for (const char *type : {"application/x-klipzar-project", "video/mp4", "video/quicktime", "image/jpeg",
                             "image/png", "audio/mpeg"})
        QVERIFY2(types.split(QLatin1Char(';')).contains(QLatin1String(type)), type);
    // Never the handler of every file, folder or unknown kind of data.
    for (const char *type : {"x-scheme-handler/file", "inode/directory", "application/octet-stream"})
        QVERIFY2(!types.contains(QLatin1String(type)), type);

    const QString mime = m_prefix.filePath(QStringLiteral("share/mime"));
    QXmlStreamReader xml(fileContent(mime + QStringLiteral("/packages/klipzar.xml")));
    QStringList elements;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements << xml.name().toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(elements.first(), QStringLiteral("mime-info"));
    for (const char *element : {"mime-type", "comment", "icon", "magic", "match", "glob"})
        QVERIFY2(elements.contains(QLatin1String(element)), element);
    const KlzTest::ToolRun update = runWith(desktopOfPrefix(), QStringLiteral("update-mime-database"), {mime});
    QVERIFY2(update.exitCode == 0 && update.err.isEmpty(), update.err.constData());
    QVERIFY(QFileInfo(mime + QStringLiteral("/application/x-klipzar-project.xml")).isFile());

    // "Open With" offers the editor for its archives.
    const KlzTest::ToolRun handler = runWith(desktopOfPrefix(), QStringLiteral("xdg-mime"),
                                             {QStringLiteral("query"), QStringLiteral("default"),
                                              QStringLiteral("application/x-klipzar-project")});
    QCOMPARE(QString::fromUtf8(handler.out).trimmed(), QStringLiteral("klipzar.desktop"));
}

void TestKlipzar::desktopKnowsAnArchiveByNameAndByHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::newRow("by its name") << "Trip.klipzarproject" << QByteArray(64, '\0') << "application/x-klipzar-project";
    QTest::newRow("by its header, under another name") << "Trip.data" << QByteArray("klipzar \3\0\0\0")
                                                       << "application/x-klipzar-project";
    QTest::newRow("neither") << "Trip.data" << QByteArray("klipzap \3\0\0\0") << "application/octet-stream";
}

void TestKlipzar::desktopKnowsAnArchiveByNameAndByHeader()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir files;
    const QString path = files.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content + QByteArray(200, '\1'));
    file.close();
    const KlzTest::ToolRun query =
        runWith(desktopOfPrefix(), QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path});
    QVERIFY2(query.exitCode == 0, query.err.constData());
    QTEST(QString::fromUtf8(query.out).trimmed(), "type");
}

KLZ_TEST_GUILESS_MAIN(TestKlipzar)
#include "tst_klipzar.moc"
