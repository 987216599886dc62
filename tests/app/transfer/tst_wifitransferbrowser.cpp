// The Wi-Fi transfer page in a real browser: Debian's chromium, headless, opens the address nativeUI shows (bound
// to the loopback address by the test setting), uploads a file through the page's file chooser as a user's choice
// would (DevTools' DOM.setFileInputFiles), sees it listed, and downloads the same bytes; in archives-only mode the
// page shows why another file is refused. The browser is driven through its DevTools pipe and may resolve no host
// at all: nothing leaves the loopback address. Every wait is bounded. Skips only when chromium cannot start.
#include "app/transfer/nativewebserver.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// Chromium reads DevTools commands on descriptor 3 and writes answers on descriptor 4, each a JSON text ended by a
// zero byte.
class ChromiumProcess : public QProcess
{
public:
    int commandRead = -1;
    int answerWrite = -1;

protected:
    void setupChildProcess() override
    {
        // Out of the way first, so that neither end is closed by the other's move (and without close-on-exec).
        const int read = ::fcntl(commandRead, F_DUPFD, 10);
        const int write = ::fcntl(answerWrite, F_DUPFD, 10);
        ::dup2(read, 3);
        ::dup2(write, 4);
    }
};

class DevTools
{
public:
    ~DevTools() { stop(); }

    // Starts chromium; false with the reason when it cannot start or never answers.
    bool start(const QString &executable, const QString &profile, QString *why)
    {
        int commands[2], answers[2];
        if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
            *why = QStringLiteral("no pipes");
            return false;
        }
        m_commandWrite = commands[1];
        m_answerRead = answers[0];
        m_process.commandRead = commands[0];
        m_process.answerWrite = answers[1];
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(executable, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                     QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                                     QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                                     QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                                     QStringLiteral("--disable-dev-shm-usage"),
                                     // Any name but the loopback address resolves to nothing.
                                     QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
                                     QStringLiteral("--user-data-dir=") + profile,
                                     QStringLiteral("--remote-debugging-pipe"), QStringLiteral("about:blank")});
        ::close(commands[0]);
        ::close(answers[1]);
        if (!m_process.waitForStarted(10000)) {
            *why = m_process.errorString();
            return false;
        }
        const QJsonObject version = call(QStringLiteral("Browser.getVersion"), {}, QString(), 30000);
        if (version.isEmpty()) {
            m_process.waitForFinished(100);
            *why = QStringLiteral("no DevTools answer; its output: ")
                   + QString::fromLocal8Bit(m_process.readAllStandardError().right(2000));
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_commandWrite >= 0)
            ::close(m_commandWrite);
        if (m_answerRead >= 0)
            ::close(m_answerRead);
        m_commandWrite = m_answerRead = -1;
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    bool running() const { return m_process.state() == QProcess::Running; }

    // Sends a command and waits for its result (empty on an error or when timeoutMs passes).
    QJsonObject call(const QString &method, const QJsonObject &params, const QString &session = QString(),
                     int timeoutMs = 15000)
    {
        const int id = ++m_lastId;
        QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method},
                            {QStringLiteral("params"), params}};
        if (!session.isEmpty())
            message.insert(QStringLiteral("sessionId"), session);
        const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        if (::write(m_commandWrite, text.constData(), size_t(text.size())) != text.size())
            return {};
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const QJsonObject answer = next(int(timeoutMs - clock.elapsed()));
            if (answer.value(QStringLiteral("id")).toInt() == id) {
                if (answer.contains(QStringLiteral("error")))
                    qWarning().noquote() << method << QJsonDocument(answer).toJson(QJsonDocument::Compact);
                return answer.value(QStringLiteral("result")).toObject();
            }
            if (answer.contains(QStringLiteral("method")))
                m_events.append(answer);
        }
        return {};
    }

    // Waits for an event of that name (one seen before counts).
    bool waitForEvent(const QString &method, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            for (int i = 0; i < m_events.size(); ++i) {
                if (m_events.at(i).value(QStringLiteral("method")).toString() == method) {
                    m_events.removeAt(i);
                    return true;
                }
            }
            if (clock.elapsed() >= timeoutMs)
                return false;
            const QJsonObject message = next(int(timeoutMs - clock.elapsed()));
            if (message.contains(QStringLiteral("method")))
                m_events.append(message);
        }
    }

    // The value of a script in the page, with promises awaited.
    QJsonValue evaluate(const QString &session, const QString &expression, int timeoutMs = 15000)
    {
        const QJsonObject result = call(QStringLiteral("Runtime.evaluate"),
                                        {{QStringLiteral("expression"), expression},
                                         {QStringLiteral("returnByValue"), true},
                                         {QStringLiteral("awaitPromise"), true}},
                                        session, timeoutMs);
        return result.value(QStringLiteral("result")).toObject().value(QStringLiteral("value"));
    }

    // Polls a script until it gives expected or timeoutMs passes; the last value.
    QJsonValue poll(const QString &session, const QString &expression, const QJsonValue &expected, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        QJsonValue value;
        while (clock.elapsed() < timeoutMs) {
            value = evaluate(session, expression, 5000);
            if (value == expected)
                break;
            QThread::msleep(100);
        }
        return value;
    }

private:
    // The next message, or an empty one when timeoutMs passes.
    QJsonObject next(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const int end = m_buffer.indexOf('\0');
            if (end >= 0) {
                const QByteArray text = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                return QJsonDocument::fromJson(text).object();
            }
            const int left = int(timeoutMs - clock.elapsed());
            if (left <= 0)
                return {};
            pollfd wait{m_answerRead, POLLIN, 0};
            if (::poll(&wait, 1, left) <= 0)
                return {};
            char chunk[65536];
            const ssize_t n = ::read(m_answerRead, chunk, sizeof chunk);
            if (n <= 0)
                return {};
            m_buffer.append(chunk, int(n));
        }
    }

    ChromiumProcess m_process;
    int m_commandWrite = -1;
    int m_answerRead = -1;
    int m_lastId = 0;
    QByteArray m_buffer;
    QList<QJsonObject> m_events;
};

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(42);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestWifiTransferBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uploadListAndDownloadThroughThePage();
    void archivesOnlyPageSaysWhyAFileIsRefused();

private:
    // Opens address in a new tab; its session, or an empty text.
    QString openPage(const QString &address);
    // Chooses the file in the page's file chooser, as the user's choice would, and waits for the page to be done.
    bool chooseFile(const QString &session, const QString &path);

    QTemporaryDir m_home;
    QString m_documents;
    QString m_picked;
    DevTools m_browser;
};

void TestWifiTransferBrowser::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_documents = m_home.filePath(QStringLiteral("Documents"));
    m_picked = m_home.filePath(QStringLiteral("picked"));
    QVERIFY(QDir().mkpath(m_documents) && QDir().mkpath(m_picked));
    ProjectManager::setWorkingDirectory(m_documents);
    QSettings settings;
    settings.setValue(QStringLiteral("WifiTransfer/Loopback"), true);
    settings.setValue(QStringLiteral("WifiTransfer/Port"), 0);

    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        QSKIP("chromium is not installed (scripts/setup.sh installs it): the page is not tried in a browser");
    QString why;
    if (!m_browser.start(chromium, m_home.filePath(QStringLiteral("profile")), &why)) {
        if (!m_browser.running())
            QSKIP(qPrintable(QStringLiteral("chromium cannot start here: ") + why));
        QFAIL(qPrintable(why));
    }
}

void TestWifiTransferBrowser::cleanupTestCase()
{
    nativeStopWebServer();
    m_browser.stop();
}

QString TestWifiTransferBrowser::openPage(const QString &address)
{
    const QJsonObject target = m_browser.call(QStringLiteral("Target.createTarget"),
                                              {{QStringLiteral("url"), QStringLiteral("about:blank")}});
    const QJsonObject attached = m_browser.call(
        QStringLiteral("Target.attachToTarget"),
        {{QStringLiteral("targetId"), target.value(QStringLiteral("targetId"))}, {QStringLiteral("flatten"), true}});
    const QString session = attached.value(QStringLiteral("sessionId")).toString();
    if (session.isEmpty())
        return QString();
    m_browser.call(QStringLiteral("Page.enable"), {}, session);
    m_browser.call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), address}}, session);
    if (!m_browser.waitForEvent(QStringLiteral("Page.loadEventFired"), 15000))
        return QString();
    return session;
}

bool TestWifiTransferBrowser::chooseFile(const QString &session, const QString &path)
{
    const QJsonObject document = m_browser.call(QStringLiteral("DOM.getDocument"), {}, session);
    const QJsonObject chooser = m_browser.call(
        QStringLiteral("DOM.querySelector"),
        {{QStringLiteral("nodeId"), document.value(QStringLiteral("root")).toObject().value(QStringLiteral("nodeId"))},
         {QStringLiteral("selector"), QStringLiteral("#chooser")}},
        session);
    if (chooser.value(QStringLiteral("nodeId")).toInt() == 0)
        return false;
    m_browser.evaluate(session, QStringLiteral("document.getElementById('status').dataset.state = 'idle'"));
    m_browser.call(QStringLiteral("DOM.setFileInputFiles"),
                   {{QStringLiteral("files"), QJsonArray{path}},
                    {QStringLiteral("nodeId"), chooser.value(QStringLiteral("nodeId"))}},
                   session);
    return m_browser.poll(session, QStringLiteral("document.getElementById('status').dataset.state"),
                          QStringLiteral("done"), 30000)
           == QJsonValue(QStringLiteral("done"));
}

void TestWifiTransferBrowser::uploadListAndDownloadThroughThePage()
{
    const QString address = nativeStartWebServer(false);
    QVERIFY(address.startsWith(QStringLiteral("http://127.0.0.1:")));
    const QString session = openPage(address);
    QVERIFY(!session.isEmpty());
    QCOMPARE(m_browser.evaluate(session, QStringLiteral("document.title")).toString(),
             QStringLiteral("Klipzar - Local Files"));

    const QByteArray bytes = randomBytes(3 * 1024 * 1024 + 17);
    const QString chosen = m_picked + QStringLiteral("/Beach day.mov");
    QVERIFY(writeFileContent(chosen, bytes));
    QVERIFY(chooseFile(session, chosen));
    QCOMPARE(m_browser.evaluate(session, QStringLiteral("document.getElementById('status').dataset.failed || ''"))
                 .toString(),
             QString());

    // In the folder complete and the same, nothing else beside it; the page's list shows it.
    QCOMPARE(QDir(m_documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Beach day.mov")});
    QCOMPARE(fileContent(m_documents + QStringLiteral("/Beach day.mov")), bytes);
    QCOMPARE(m_browser.poll(session,
                            QStringLiteral("Array.from(document.querySelectorAll('#files a')).map(a => a.textContent)"
                                           ".join('|')"),
                            QStringLiteral("Beach day.mov"), 10000)
                 .toString(),
             QStringLiteral("Beach day.mov"));

    // The page's download link gives the same bytes back.
    const QString downloaded = m_browser
                                   .evaluate(session, QStringLiteral(R"JS(
fetch(document.querySelector('#files a').href).then(r => r.arrayBuffer()).then(buffer => {
  const bytes = new Uint8Array(buffer);
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return btoa(text);
}))JS"),
                                             30000)
                                   .toString();
    QCOMPARE(QByteArray::fromBase64(downloaded.toLatin1()), bytes);

    // The same name again is stored beside it, as "-1".
    QVERIFY(chooseFile(session, chosen));
    QCOMPARE(fileContent(m_documents + QStringLiteral("/Beach day-1.mov")), bytes);

    // A name of the longest kind, without a space, wraps within the page instead of widening it.
    const QString longName = QString(251, QLatin1Char('w')) + QStringLiteral(".mov");
    QVERIFY(writeFileContent(m_picked + QLatin1Char('/') + longName, "long"));
    QVERIFY(chooseFile(session, m_picked + QLatin1Char('/') + longName));
    QCOMPARE(m_browser.poll(session,
                            QStringLiteral("Array.from(document.querySelectorAll('#files a')).some(a => a.textContent"
                                           " === '%1')").arg(longName),
                            true, 10000),
             QJsonValue(true));
    QVERIFY2(m_browser.evaluate(session, QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth"))
                 .toBool(),
             qPrintable(m_browser.evaluate(session, QStringLiteral("document.documentElement.scrollWidth + ' > '"
                                                                   " + window.innerWidth"))
                            .toString()));
}

void TestWifiTransferBrowser::archivesOnlyPageSaysWhyAFileIsRefused()
{
    const QStringList before = QDir(m_documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString address = nativeStartWebServer(true);
    QVERIFY(!address.isEmpty());
    const QString session = openPage(address);
    QVERIFY(!session.isEmpty());
    QCOMPARE(m_browser.evaluate(session, QStringLiteral("document.title")).toString(),
             QStringLiteral("Klipzar - Archives"));

    const QString notes = m_picked + QStringLiteral("/notes.txt");
    QVERIFY(writeFileContent(notes, "notes"));
    QVERIFY(chooseFile(session, notes));
    QCOMPARE(m_browser.evaluate(session, QStringLiteral("document.getElementById('status').dataset.failed")).toString(),
             QStringLiteral("Only project archives (.klipzarproject files) can be uploaded here."));
    QVERIFY(m_browser.evaluate(session, QStringLiteral("document.getElementById('status').textContent"))
                .toString()
                .contains(QStringLiteral("Only project archives")));
    QCOMPARE(QDir(m_documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    const QString archive = m_picked + QStringLiteral("/Trip.klipzarproject");
    QVERIFY(writeFileContent(archive, "klipzar archive"));
    QVERIFY(chooseFile(session, archive));
    QCOMPARE(fileContent(m_documents + QStringLiteral("/Trip.klipzarproject")), QByteArray("klipzar archive"));
    // The list of an archives page holds archives only.
    QCOMPARE(m_browser.poll(session,
                            QStringLiteral("Array.from(document.querySelectorAll('#files a')).map(a => a.textContent)"
                                           ".join('|')"),
                            QStringLiteral("Trip.klipzarproject"), 10000)
                 .toString(),
             QStringLiteral("Trip.klipzarproject"));
}

static int runTests(int argc, char *argv[])
{
    KlzTest::isolateUserDirectories();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    TestWifiTransferBrowser test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_wifitransferbrowser.moc"
