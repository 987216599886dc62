// The Wi-Fi transfer server on the loopback address, spoken to byte by byte: the page, list and download a browser
// uses, and a table of hostile requests, each refused or confined with nothing written outside the folder and no
// file changed; an upload broken off, two uploads of one name at once, a flood of connections; the process's one
// server as nativeUI starts it, with its address and token kept out of the logs; a named pipe that must not hold the
// server, requests trickled a byte at a time that must not keep their places for ever, long taken names and forms of
// several files.
#include "app/services/nativestoragespace.h"
#include "app/transfer/nativewebserver.h"
#include "app/transfer/wifitransferserver.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/rawhttp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using KlzTest::rawHttp;
using KlzTest::rawHttpGetRequest;
using KlzTest::rawHttpUploadRequest;

namespace {
constexpr qint64 kMaxFileSize = 256 * 1024;

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Files of this process open in directory: the uploads under way (written unnamed until they are stored).
int openFilesIn(const QString &directory)
{
    int count = 0;
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo &descriptor : descriptors)
        if (descriptor.symLinkTarget().startsWith(directory + QLatin1Char('/')))
            ++count;
    return count;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

qint64 s_freeSpace = -1;
qint64 probeFreeSpace(const QString &)
{
    return s_freeSpace;
}

// Captures every message while it lives.
struct LogCapture
{
    static QList<QPair<QtMsgType, QString>> &messages()
    {
        static QList<QPair<QtMsgType, QString>> list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        messages().append({type, text});
    }
    LogCapture() { messages().clear(); m_previous = qInstallMessageHandler(&handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};
} // namespace

class TestWifiTransferServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addressCarriesTheTokenOfTheBoundAddress();
    void pageListAndDownloadRoundTrip();
    void hostileRequestsAreRefusedOrConfined_data();
    void hostileRequestsAreRefusedOrConfined();
    void uploadLargerThanTheLimitWritesNothing();
    void uploadBeyondTheFreeSpaceIsRefused();
    void archivesOnlyTakesOnlyArchives();
    void connectionDroppedHalfwayLeavesNoFile();
    void twoUploadsOfOneNameAtOnceMakeTwoFiles();
    void floodOfConnectionsLeavesTheServerResponsive();
    void aNamedPipeIsRefusedWithoutHoldingTheServer();
    void trickledRequestsLoseTheirPlacesInTime();
    void aSteadyUploadIsNotCutOff();
    void aTakenLongNameIsStoredShortenedAndNumbered_data();
    void aTakenLongNameIsStoredShortenedAndNumbered();
    void theSizeLimitIsEachFilesNotTheForms();
    void nativeServerRestartsAndStaysOutOfTheLogs();
    void nativeServerReportsATakenPort();

private:
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(m_server.port()); }
    QByteArray under(const QByteArray &path) const { return "/" + m_server.token().toLatin1() + path; }
    void startServer(bool archivesOnly, const std::function<void(WifiTransferServer::Options &)> &adjust = {});

    QTemporaryDir m_root;
    QString m_documents;
    WifiTransferServer m_server;
    QStringList m_before;
};

void TestWifiTransferServer::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_documents = m_root.filePath(QStringLiteral("Documents"));
    QVERIFY(writeFileContent(m_root.filePath(QStringLiteral("outside.txt")), "outside"));
}

void TestWifiTransferServer::init()
{
    QVERIFY(QDir().mkpath(m_documents));
    QVERIFY(writeFileContent(m_documents + QStringLiteral("/present.txt"), "original"));
    QVERIFY(writeFileContent(m_documents + QStringLiteral("/.secret"), "hidden"));
    QVERIFY(writeFileContent(m_documents + QStringLiteral("/Holiday.klipzarproject"), "archive"));
    QVERIFY(QFile::link(QStringLiteral("../outside.txt"), m_documents + QStringLiteral("/link.txt")));
    m_before = treeListing(m_root.path());
    startServer(false);
}

void TestWifiTransferServer::cleanup()
{
    m_server.stop();
    nativeSetFreeSpaceProbe(nullptr);
    QDir(m_documents).removeRecursively();
}

void TestWifiTransferServer::startServer(bool archivesOnly,
                                         const std::function<void(WifiTransferServer::Options &)> &adjust)
{
    WifiTransferServer::Options options;
    options.address = QHostAddress(QHostAddress::LocalHost);
    options.port = 0;
    options.directory = m_documents;
    options.archivesOnly = archivesOnly;
    options.displayName = QStringLiteral("Klipzar");
    options.maxFileSize = kMaxFileSize;
    if (adjust)
        adjust(options);
    QString error;
    QVERIFY2(m_server.start(options, &error), qPrintable(error));
}

void TestWifiTransferServer::addressCarriesTheTokenOfTheBoundAddress()
{
    const QString token = m_server.token();
    QCOMPARE(token.size(), WifiTransferServer::kTokenLength);
    QVERIFY(QRegularExpression(QStringLiteral("^[a-km-np-z2-9]+$")).match(token).hasMatch());
    QCOMPARE(m_server.url(), QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.port()).arg(token));
    // A new start, a new token.
    startServer(false);
    QVERIFY(m_server.token() != token);
    // The address without the final "/" leads to the page's own address.
    const auto reply = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("")));
    QCOMPARE(reply.status, 301);
    QCOMPARE(reply.header("Location"), under("/"));
}

void TestWifiTransferServer::pageListAndDownloadRoundTrip()
{
    const auto page = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/")));
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("<title>Klipzar - Local Files</title>"));
    QVERIFY(page.body.contains("Upload Files&hellip;"));
    QVERIFY(page.body.contains("Refresh"));
    QCOMPARE(page.header("Referrer-Policy"), QByteArray("no-referrer"));

    const QByteArray movie = randomBytes(200 * 1024, 1);
    const auto upload = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"Clip one.mov", movie}}));
    QCOMPARE(upload.status, 200);
    QCOMPARE(QJsonDocument::fromJson(upload.body).object().value("stored").toArray().first().toString(),
             QStringLiteral("Clip one.mov"));
    QCOMPARE(fileContent(m_documents + QStringLiteral("/Clip one.mov")), movie);

    // Listed by name: no hidden file, no link.
    const auto list = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list")));
    QCOMPARE(list.status, 200);
    QStringList names;
    for (const QJsonValue &entry : QJsonDocument::fromJson(list.body).array())
        names << entry.toObject().value("name").toString();
    QCOMPARE(names, QStringList({"Clip one.mov", "Holiday.klipzarproject", "present.txt"}));

    const auto download = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/files/Clip%20one.mov")));
    QCOMPARE(download.status, 200);
    QCOMPARE(download.body, movie);
    QVERIFY(download.header("Content-Disposition").startsWith("attachment;"));
    QCOMPARE(download.header("Content-Security-Policy"), QByteArray("sandbox"));
}

void TestWifiTransferServer::hostileRequestsAreRefusedOrConfined_data()
{
    // {token} and {host} stand for the server's; stored is what appears in the folder (besides what was there).
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("stored");

    const QByteArray good = "{host}";
    const auto get = [&](const QByteArray &path, const QByteArray &method = "GET") {
        return rawHttpGetRequest(good, path, method);
    };
    const auto upload = [&](const QByteArray &name) {
        return rawHttpUploadRequest(good, "/{token}/upload", {{name, "payload"}});
    };
    QTest::newRow("no token") << get("/") << 404 << QStringList();
    QTest::newRow("no token, list") << get("/list") << 404 << QStringList();
    QTest::newRow("no token, download") << get("/files/present.txt") << 404 << QStringList();
    QTest::newRow("no token, upload") << rawHttpUploadRequest(good, "/upload", {{"x.txt", "payload"}}) << 404
                                      << QStringList();
    QTest::newRow("wrong token") << get("/aaaaaaaaaaaaaaaa/list") << 404 << QStringList();
    QTest::newRow("wrong token, upload") << rawHttpUploadRequest(good, "/aaaaaaaaaaaaaaaa/upload", {{"x.txt", "p"}})
                                         << 404 << QStringList();
    QTest::newRow("token cut short") << get("/{short}/list") << 404 << QStringList();
    QTest::newRow("token with more after it") << get("/{token}x/list") << 404 << QStringList();
    QTest::newRow("wrong host") << rawHttpGetRequest("attacker.example:8080", "/{token}/list") << 403
                                << QStringList();
    QTest::newRow("host without port") << rawHttpGetRequest("127.0.0.1", "/{token}/list") << 403 << QStringList();
    QTest::newRow("no host") << rawHttpGetRequest("", "/{token}/list") << 403 << QStringList();
    QTest::newRow("wrong host, upload")
        << rawHttpUploadRequest("attacker.example", "/{token}/upload", {{"x.txt", "p"}}) << 403 << QStringList();
    QTest::newRow("upload ../") << upload("../escape.txt") << 200 << QStringList{"escape.txt"};
    QTest::newRow("upload ../../ deep") << upload("../../../../tmp/deep.txt") << 200 << QStringList{"deep.txt"};
    QTest::newRow("upload absolute") << upload("/etc/cron.d/job") << 200 << QStringList{"job"};
    QTest::newRow("upload backslashes") << upload("..\\..\\win.ini") << 200 << QStringList{"win.ini"};
    QTest::newRow("upload encoded stays a name") << upload("%2e%2e%2fx.txt") << 200 << QStringList{"%2e%2e%2fx.txt"};
    QTest::newRow("upload ..") << upload("..") << 400 << QStringList();
    QTest::newRow("upload ending in /") << upload("folder/") << 400 << QStringList();
    QTest::newRow("upload hidden") << upload(".bashrc") << 400 << QStringList();
    QTest::newRow("upload control character") << upload("a\x01" "b.txt") << 400 << QStringList();
    QTest::newRow("upload name too long") << upload(QByteArray(300, 'n')) << 400 << QStringList();
    QTest::newRow("upload over a link") << upload("link.txt") << 200 << QStringList{"link-1.txt"};
    QTest::newRow("upload existing name") << upload("present.txt") << 200 << QStringList{"present-1.txt"};
    QTest::newRow("upload without a length")
        << QByteArray("POST /{token}/upload HTTP/1.1\r\nHost: {host}\r\nTransfer-Encoding: chunked\r\n"
                      "Content-Type: multipart/form-data; boundary=b\r\nConnection: close\r\n\r\n0\r\n\r\n")
        << 411 << QStringList();
    QTest::newRow("upload not a form")
        << QByteArray("POST /{token}/upload HTTP/1.1\r\nHost: {host}\r\nContent-Type: application/octet-stream\r\n"
                      "Content-Length: 7\r\nConnection: close\r\n\r\npayload")
        << 415 << QStringList();
    const QByteArray cutForm = "--cutboundary\r\nContent-Disposition: form-data; name=\"files\"; filename=\"cut.txt\"\r\n\r\npay";
    QTest::newRow("upload form cut short")
        << QByteArray("POST /{token}/upload HTTP/1.1\r\nHost: {host}\r\nContent-Type: multipart/form-data; boundary=cutboundary"
                      "\r\nContent-Length: " + QByteArray::number(cutForm.size()) + "\r\nConnection: close\r\n\r\n" + cutForm)
        << 400 << QStringList();
    QTest::newRow("download ../") << get("/{token}/files/../outside.txt") << 404 << QStringList();
    QTest::newRow("download encoded ../") << get("/{token}/files/..%2Foutside.txt") << 404 << QStringList();
    QTest::newRow("download encoded dots") << get("/{token}/files/%2e%2e%2foutside.txt") << 404 << QStringList();
    QTest::newRow("download absolute") << get("/{token}/files/%2Fetc%2Fpasswd") << 404 << QStringList();
    QTest::newRow("download NUL") << get("/{token}/files/present.txt%00.jpg") << 404 << QStringList();
    QTest::newRow("download link") << get("/{token}/files/link.txt") << 404 << QStringList();
    QTest::newRow("download hidden") << get("/{token}/files/.secret") << 404 << QStringList();
    QTest::newRow("download missing") << get("/{token}/files/none.txt") << 404 << QStringList();
    QTest::newRow("delete") << get("/{token}/files/present.txt", "DELETE") << 405 << QStringList();
    QTest::newRow("put over a file") << get("/{token}/files/present.txt", "PUT") << 405 << QStringList();
    QTest::newRow("move") << get("/{token}/files/present.txt", "MOVE") << 405 << QStringList();
    QTest::newRow("make a folder") << get("/{token}/folder", "MKCOL") << 404 << QStringList();
    QTest::newRow("get the upload") << get("/{token}/upload") << 405 << QStringList();
    QTest::newRow("unknown path") << get("/{token}/admin") << 404 << QStringList();
}

void TestWifiTransferServer::hostileRequestsAreRefusedOrConfined()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QStringList, stored);
    const QByteArray token = m_server.token().toLatin1();
    request.replace("{token}", token).replace("{short}", token.left(token.size() - 1)).replace("{host}", host());

    const auto reply = rawHttp(m_server.port(), request);
    QCOMPARE(reply.status, status);
    if (status == 404 || status == 403)
        QVERIFY2(!reply.body.contains("present") && !reply.body.contains(token), reply.body.constData());

    // Nothing outside the folder, no file changed, only the names expected are new, with the bytes sent.
    QStringList after = treeListing(m_root.path());
    for (const QString &name : stored) {
        QCOMPARE(fileContent(m_documents + QLatin1Char('/') + name), QByteArray("payload"));
        const QString entry = QStringLiteral("Documents/") + name + QStringLiteral(": ");
        after.erase(std::remove_if(after.begin(), after.end(),
                                   [&](const QString &line) { return line.startsWith(entry); }),
                    after.end());
    }
    QCOMPARE(after, m_before);
    // The server still answers.
    QCOMPARE(rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list"))).status, 200);
}

void TestWifiTransferServer::uploadLargerThanTheLimitWritesNothing()
{
    // Far past the limit: refused, nothing written.
    const auto declared = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"),
                                                                         {{"big.bin", randomBytes(kMaxFileSize + 70000, 2)}}));
    QCOMPARE(declared.status, 413);
    QCOMPARE(treeListing(m_root.path()), m_before);
    // Within the length's allowance, yet the file itself is larger: refused as it arrives, nothing left behind.
    const auto arriving = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"),
                                                                        {{"big.bin", randomBytes(kMaxFileSize + 1, 3)}}));
    QCOMPARE(arriving.status, 413);
    QVERIFY(QJsonDocument::fromJson(arriving.body).object().value("error").toString().contains("big.bin"));
    QCOMPARE(treeListing(m_root.path()), m_before);
    // Exactly the limit is taken.
    const QByteArray limit = randomBytes(kMaxFileSize, 4);
    QCOMPARE(rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"limit.bin", limit}})).status, 200);
    QCOMPARE(fileContent(m_documents + QStringLiteral("/limit.bin")), limit);
}

void TestWifiTransferServer::uploadBeyondTheFreeSpaceIsRefused()
{
    nativeSetFreeSpaceProbe(&probeFreeSpace);
    s_freeSpace = WifiTransferServer::kReserveBytes + 1000;
    const auto refused =
        rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"room.bin", randomBytes(4000, 5)}}));
    QCOMPARE(refused.status, 507);
    QVERIFY(!QJsonDocument::fromJson(refused.body).object().value("error").toString().isEmpty());
    QCOMPARE(treeListing(m_root.path()), m_before);
    s_freeSpace = WifiTransferServer::kReserveBytes + 100000;
    QCOMPARE(rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"room.bin", randomBytes(4000, 5)}}))
                 .status,
             200);
}

void TestWifiTransferServer::archivesOnlyTakesOnlyArchives()
{
    startServer(true);
    const auto page = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/")));
    QVERIFY(page.body.contains("<title>Klipzar - Archives</title>"));
    QVERIFY(page.body.contains("accept=\".klipzarproject\""));

    const auto refused = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"notes.txt", "payload"}}));
    QCOMPARE(refused.status, 415);
    QCOMPARE(QJsonDocument::fromJson(refused.body).object().value("error").toString(),
             QStringLiteral("Only project archives (.klipzarproject files) can be uploaded here."));
    // Two files in one form, the second refused: neither is kept.
    const auto mixed = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"),
                                                                     {{"Trip.klipzarproject", "payload"}, {"x.mov", "payload"}}));
    QCOMPARE(mixed.status, 415);
    QCOMPARE(treeListing(m_root.path()), m_before);

    const auto taken = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{"Trip.KLIPZARPROJECT", "payload"}}));
    QCOMPARE(taken.status, 200);
    QCOMPARE(fileContent(m_documents + QStringLiteral("/Trip.KLIPZARPROJECT")), QByteArray("payload"));
    // Only archives are listed and given.
    const auto list = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list")));
    QCOMPARE(QJsonDocument::fromJson(list.body).array().size(), 2);
    QCOMPARE(rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/files/present.txt"))).status, 404);
    QCOMPARE(rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/files/Holiday.klipzarproject"))).body,
             QByteArray("archive"));
}

void TestWifiTransferServer::connectionDroppedHalfwayLeavesNoFile()
{
    const QByteArray request = rawHttpUploadRequest(host(), under("/upload"), {{"half.bin", randomBytes(200000, 6)}});
    const int socket = KlzTest::rawHttpConnect(m_server.port());
    QVERIFY(socket >= 0);
    QVERIFY(KlzTest::rawHttpSend(socket, request.left(request.size() / 2)));
    // The upload is being written while the connection lasts...
    QTRY_COMPARE_WITH_TIMEOUT(openFilesIn(m_documents), 1, 5000);
    QCOMPARE(treeListing(m_root.path()), m_before);
    ::close(socket);
    // ...and goes with it.
    QTRY_COMPARE_WITH_TIMEOUT(openFilesIn(m_documents), 0, 5000);
    QCOMPARE(treeListing(m_root.path()), m_before);
    QCOMPARE(rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list"))).status, 200);
}

void TestWifiTransferServer::twoUploadsOfOneNameAtOnceMakeTwoFiles()
{
    const QByteArray first = randomBytes(150000, 7);
    const QByteArray second = randomBytes(150000, 8);
    const QByteArray requests[2] = {rawHttpUploadRequest(host(), under("/upload"), {{"same.bin", first}}),
                                    rawHttpUploadRequest(host(), under("/upload"), {{"same.bin", second}})};
    int sockets[2];
    for (int i = 0; i < 2; ++i) {
        sockets[i] = KlzTest::rawHttpConnect(m_server.port());
        QVERIFY(sockets[i] >= 0);
        QVERIFY(KlzTest::rawHttpSend(sockets[i], requests[i].left(requests[i].size() / 2)));
    }
    // Both are under way before either ends.
    QTRY_COMPARE_WITH_TIMEOUT(openFilesIn(m_documents), 2, 5000);
    for (int i = 0; i < 2; ++i)
        QVERIFY(KlzTest::rawHttpSend(sockets[i], requests[i].mid(requests[i].size() / 2)));
    QCOMPARE(KlzTest::rawHttpReadReply(sockets[1]).status, 200);
    QCOMPARE(KlzTest::rawHttpReadReply(sockets[0]).status, 200);

    const QSet<QByteArray> contents{fileContent(m_documents + QStringLiteral("/same.bin")),
                                    fileContent(m_documents + QStringLiteral("/same-1.bin"))};
    QCOMPARE(contents, (QSet<QByteArray>{first, second}));
    QCOMPARE(treeListing(m_root.path()).size(), m_before.size() + 2);
}

void TestWifiTransferServer::floodOfConnectionsLeavesTheServerResponsive()
{
    // The server's side and the flood's side of each connection are both this process's descriptors.
    rlimit files;
    QVERIFY(getrlimit(RLIMIT_NOFILE, &files) == 0);
    files.rlim_cur = qMin<rlim_t>(files.rlim_max, 4096);
    QVERIFY(setrlimit(RLIMIT_NOFILE, &files) == 0);

    // One peer (127.0.0.2) opens far more connections than the server takes from it, in every unfinished state:
    // idle, half a request line, headers that never end, a body promised and never sent.
    const qint64 residentBefore = residentKiB();
    QElapsedTimer clock;
    clock.start();
    constexpr int kFlood = 600;
    QList<int> flood;
    for (int i = 0; i < kFlood && clock.elapsed() < 20000; ++i) {
        const int socket = KlzTest::rawHttpConnect(m_server.port(), 2000, "127.0.0.2");
        if (socket < 0)
            continue;
        switch (i % 4) {
        case 1:
            KlzTest::rawHttpSend(socket, "GET /");
            break;
        case 2:
            KlzTest::rawHttpSend(socket, "GET / HTTP/1.1\r\nX-Padding: " + QByteArray(2000, 'p'));
            break;
        case 3:
            KlzTest::rawHttpSend(socket, rawHttpUploadRequest(host(), under("/upload"), {{"f.bin", QByteArray(100000, 'f')}})
                                             .left(3000));
            break;
        }
        flood << socket;
    }
    QVERIFY(flood.size() > 300);

    // Meanwhile another peer is answered at once.
    QElapsedTimer answer;
    answer.start();
    const auto reply = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list")), 5000);
    QCOMPARE(reply.status, 200);
    QVERIFY2(answer.elapsed() < 3000, qPrintable(QString::number(answer.elapsed())));
    const qint64 residentDuring = residentKiB();
    QVERIFY2(residentDuring - residentBefore < 64 * 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentDuring - residentBefore)));

    // Once the flood's connections close, the flooding peer is served again and nothing is left behind.
    for (int socket : qAsConst(flood))
        ::close(socket);
    QTRY_COMPARE_WITH_TIMEOUT(treeListing(m_root.path()), m_before, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(KlzTest::rawHttpReadReply([this] {
                                  const int socket = KlzTest::rawHttpConnect(m_server.port(), 2000, "127.0.0.2");
                                  KlzTest::rawHttpSend(socket, rawHttpGetRequest(host(), under("/list")));
                                  return socket;
                              }()).status,
                              200, 10000);
}

void TestWifiTransferServer::aNamedPipeIsRefusedWithoutHoldingTheServer()
{
    const QString pipe = m_documents + QStringLiteral("/pipe.txt");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
    // Nobody ever writes to it: the download is refused at once and the server goes on answering.
    QElapsedTimer clock;
    clock.start();
    const auto download = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/files/pipe.txt")), 3000);
    const auto list = rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list")), 3000);
    // (A server still waiting in the pipe's opening is let go, so that it can be stopped.)
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(download.status, 404);
    QCOMPARE(list.status, 200);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Not listed either.
    QVERIFY(!list.body.contains("pipe.txt"));
}

void TestWifiTransferServer::trickledRequestsLoseTheirPlacesInTime()
{
    // Every place of the server is taken by one peer trickling a byte every 200 ms: half of them a request's headers,
    // half an upload's body (far below the minimum rate).
    constexpr int kPlaces = 6;
    startServer(false, [](WifiTransferServer::Options &options) {
        options.maxConnections = kPlaces;
        options.maxConnectionsPerPeer = kPlaces;
        options.headersDeadlineMs = 1500;
        options.minUploadBytesPerSecond = 1000;
        options.uploadGraceMs = 1500;
    });
    const QByteArray upload = rawHttpUploadRequest(host(), under("/upload"), {{"slow.bin", QByteArray(5000, 's')}});
    const int bodyStart = upload.indexOf("\r\n\r\n") + 4;
    struct Trickle
    {
        int socket = -1;
        QByteArray bytes;
        int sent = 0;
        qint64 closedAtMs = -1;
    };
    std::vector<Trickle> trickles(kPlaces);
    for (int i = 0; i < kPlaces; ++i) {
        Trickle &trickle = trickles[size_t(i)];
        trickle.socket = KlzTest::rawHttpConnect(m_server.port(), 2000, "127.0.0.2");
        QVERIFY(trickle.socket >= 0);
        if (i % 2) {
            trickle.bytes = upload;
            trickle.sent = bodyStart;
            QVERIFY(KlzTest::rawHttpSend(trickle.socket, upload.left(bodyStart)));
        } else {
            trickle.bytes = rawHttpGetRequest(host(), under("/list"));
            trickle.bytes.insert(trickle.bytes.indexOf("\r\n") + 2, "X-Padding: " + QByteArray(100, 'p') + "\r\n");
        }
    }
    QElapsedTimer clock;
    clock.start();
    std::atomic_bool done{false};
    std::thread trickler([&] {
        while (!done.load() && clock.elapsed() < 12000) {
            for (Trickle &trickle : trickles) {
                if (trickle.closedAtMs >= 0)
                    continue;
                char byte;
                const bool closed = ::recv(trickle.socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0
                                    || (trickle.sent < trickle.bytes.size()
                                        && ::send(trickle.socket, trickle.bytes.constData() + trickle.sent, 1,
                                                  MSG_NOSIGNAL | MSG_DONTWAIT) < 0
                                        && errno != EAGAIN);
                if (closed)
                    trickle.closedAtMs = clock.elapsed();
                else if (trickle.sent < trickle.bytes.size())
                    ++trickle.sent;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // Another peer is served once the trickles are past their time, while they go on trickling.
    qint64 servedAtMs = -1;
    while (servedAtMs < 0 && clock.elapsed() < 10000) {
        if (rawHttp(m_server.port(), rawHttpGetRequest(host(), under("/list")), 1000).status == 200)
            servedAtMs = clock.elapsed();
        else
            QTest::qWait(100);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(trickles.begin(), trickles.end(),
                                         [](const Trickle &trickle) { return trickle.closedAtMs >= 0; }),
                             10000);
    done = true;
    trickler.join();
    for (const Trickle &trickle : trickles)
        ::close(trickle.socket);
    QVERIFY2(servedAtMs >= 0 && servedAtMs < 5000, qPrintable(QString::number(servedAtMs)));
    for (const Trickle &trickle : trickles)
        QVERIFY2(trickle.closedAtMs < 5000 && trickle.sent < trickle.bytes.size(),
                 qPrintable(QString::number(trickle.closedAtMs)));
    // The upload cut off left nothing behind.
    QTRY_COMPARE_WITH_TIMEOUT(openFilesIn(m_documents), 0, 5000);
    QCOMPARE(treeListing(m_root.path()), m_before);
}

void TestWifiTransferServer::aSteadyUploadIsNotCutOff()
{
    // Slow, yet above the minimum rate for longer than the grace and the headers' deadline: stored whole.
    startServer(false, [](WifiTransferServer::Options &options) {
        options.headersDeadlineMs = 500;
        options.minUploadBytesPerSecond = 1000;
        options.uploadGraceMs = 500;
    });
    const QByteArray content = randomBytes(6000, 9);
    const QByteArray request = rawHttpUploadRequest(host(), under("/upload"), {{"steady.bin", content}});
    const int socket = KlzTest::rawHttpConnect(m_server.port());
    QVERIFY(socket >= 0);
    for (int sent = 0; sent < request.size(); sent += 400) {
        QVERIFY(KlzTest::rawHttpSend(socket, request.mid(sent, 400)));
        QTest::qWait(100); // 4000 bytes a second
    }
    QCOMPARE(KlzTest::rawHttpReadReply(socket).status, 200);
    QCOMPARE(fileContent(m_documents + QStringLiteral("/steady.bin")), content);
}

void TestWifiTransferServer::aTakenLongNameIsStoredShortenedAndNumbered_data()
{
    // A name of the file system's longest (255 bytes) that exists already; stored: the name it gets.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    const QString a(251, QLatin1Char('a'));
    QTest::newRow("letters") << a + QStringLiteral(".txt") << QString(249, QLatin1Char('a')) + QStringLiteral("-1.txt");
    // Three bytes a character: shortened by whole characters (two of them), never through one.
    const QString wide(81, QChar(0x65E5));
    QTest::newRow("wide characters") << QStringLiteral("aaaaaaaa") + wide + QStringLiteral(".txt")
                                     << QStringLiteral("aaaaaaaa") + wide.left(80) + QStringLiteral("-1.txt");
    QTest::newRow("no extension") << QString(255, QLatin1Char('n')) << QString(253, QLatin1Char('n')) + QStringLiteral("-1");
}

void TestWifiTransferServer::aTakenLongNameIsStoredShortenedAndNumbered()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(name.toUtf8().size(), 255);
    QVERIFY(writeFileContent(m_documents + QLatin1Char('/') + name, "first"));
    const auto reply = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"), {{name.toUtf8(), "second"}}));
    QCOMPARE(reply.status, 200);
    QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("stored").toArray().first().toString(), stored);
    QVERIFY(stored.toUtf8().size() <= 255);
    QCOMPARE(fileContent(m_documents + QLatin1Char('/') + stored), QByteArray("second"));
    QCOMPARE(fileContent(m_documents + QLatin1Char('/') + name), QByteArray("first"));
}

void TestWifiTransferServer::theSizeLimitIsEachFilesNotTheForms()
{
    // Two files each under the limit, together well past it: both stored.
    const QByteArray first = randomBytes(int(kMaxFileSize * 3 / 4), 10);
    const QByteArray second = randomBytes(int(kMaxFileSize), 11);
    const auto reply = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"),
                                                                     {{"first.bin", first}, {"second.bin", second}}));
    QCOMPARE(reply.status, 200);
    QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("stored").toArray().size(), 2);
    QCOMPARE(fileContent(m_documents + QStringLiteral("/first.bin")), first);
    QCOMPARE(fileContent(m_documents + QStringLiteral("/second.bin")), second);
    // One of them past it: neither is kept.
    const auto refused = rawHttp(m_server.port(), rawHttpUploadRequest(host(), under("/upload"),
                                                                       {{"third.bin", first}, {"fourth.bin", second + "x"}}));
    QCOMPARE(refused.status, 413);
    QVERIFY(!QFile::exists(m_documents + QStringLiteral("/third.bin")));
    QVERIFY(!QFile::exists(m_documents + QStringLiteral("/fourth.bin")));
}

void TestWifiTransferServer::nativeServerRestartsAndStaysOutOfTheLogs()
{
    m_server.stop();
    ProjectManager::setWorkingDirectory(m_documents);
    QSettings settings;
    settings.setValue(QStringLiteral("WifiTransfer/Loopback"), true);
    settings.setValue(QStringLiteral("WifiTransfer/Port"), 0);

    LogCapture log;
    const QString first = nativeStartWebServer(false);
    QVERIFY(first.startsWith(QStringLiteral("http://127.0.0.1:")));
    const QUrl firstUrl(first);
    const QString second = nativeStartWebServer(true);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QVERIFY(nativeWebServerRunning());
    // The first server is gone, the second one serves archives.
    QCOMPARE(rawHttp(quint16(firstUrl.port()), rawHttpGetRequest(firstUrl.authority().toLatin1(), firstUrl.path().toLatin1() + "/list")).status, 0);
    const QUrl secondUrl(second);
    const auto page = rawHttp(quint16(secondUrl.port()),
                              rawHttpGetRequest(secondUrl.authority().toLatin1(), secondUrl.path().toLatin1() + "/"));
    QVERIFY(page.body.contains("Archives"));
    nativeStopWebServer();
    QVERIFY(!nativeWebServerRunning());
    nativeStopWebServer();
    QCOMPARE(rawHttp(quint16(secondUrl.port()), rawHttpGetRequest(secondUrl.authority().toLatin1(), "/")).status, 0);

    QStringList said;
    for (const auto &message : LogCapture::messages()) {
        said << message.second;
        for (const QString &address : {first, second}) {
            const QString token = QUrl(address).path().mid(1);
            QVERIFY2(!message.second.contains(token) && !message.second.contains(QUrl(address).authority()),
                     qPrintable(message.second));
        }
    }
    QVERIFY(said.contains(QStringLiteral("Web server started")));
    QVERIFY(said.contains(QStringLiteral("Web server stoped")));
}

void TestWifiTransferServer::nativeServerReportsATakenPort()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    QSettings settings;
    settings.setValue(QStringLiteral("WifiTransfer/Loopback"), true);
    settings.setValue(QStringLiteral("WifiTransfer/Port"), taken.serverPort());
    LogCapture log;
    QCOMPARE(nativeStartWebServer(false), QString());
    QVERIFY(!nativeWebServerRunning());
    QVERIFY(std::any_of(LogCapture::messages().cbegin(), LogCapture::messages().cend(), [](const auto &message) {
        return message.second.startsWith(QStringLiteral("Web server start failed"));
    }));
    // The port the user is told about is 8080.
    settings.remove(QStringLiteral("WifiTransfer/Port"));
    QCOMPARE(WifiTransferServer::Options().port, quint16(8080));
}

static int runTests(int argc, char *argv[])
{
    KlzTest::isolateUserDirectories();
    QCoreApplication application(argc, argv);
    TestWifiTransferServer test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_wifitransferserver.moc"
