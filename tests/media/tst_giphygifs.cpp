// The GIF search model and its download cache against an HTTPS server of our own on the loopback address, with our
// own JSON pages and GIF fixture: the first start's random id (kept only when it looks like one), trending and
// search pages of GIFs and stickers, paging, the latest list asked for winning over one still loading, a chosen item
// downloaded once into the cache, the downloads that fail (each removes the item's file and says what happened: the
// HTTP status, an insecure redirect, a picture past the bounds, a server too slow), a download cancelled, lists
// that fail the same ways, a slow server left, the QML engine's pictures checked whole, and what must never happen:
// a request without a key, a plain http address, the key in a log line or a message.
#include "media/giphygifscache.h"
#include "media/giphygifslistmodel.h"
#include "media/securenetworkaccessmanagerfactory.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/loopbackhttpsserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QMovie>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <tuple>

using KlzTest::LoopbackHttpsServer;

namespace {

const QString kKey = QStringLiteral("Kz9TestKey0123456789abcdefABCDEF");

// Every log line of the run, to be searched for the key.
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logLines().append(message);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QUrlQuery queryOf(const QString &request)
{
    return QUrlQuery(QUrl(request));
}

} // namespace

class TestGiphyGifs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theCacheKeepsOneFilePerIdAndRendition();
    void aFirstStartFetchesTheRandomIdThenTheTrendingPage();
    void pagesFollowThePaginationAndThePageSize();
    void searchAndKindChooseTheList();
    void aChosenItemIsDownloadedOnceAndServedFromTheCache();
    void aFailedDownloadRemovesTheFileAndSaysSo_data();
    void aFailedDownloadRemovesTheFileAndSaysSo();
    void aDownloadIsCancelledOrSupersededWithoutAWord();
    void aFailedListSaysWhatHappened_data();
    void aFailedListSaysWhatHappened();
    void theLatestListAskedForWins();
    void aRandomIdIsKeptOnlyWhenItLooksLikeOne_data();
    void aRandomIdIsKeptOnlyWhenItLooksLikeOne();
    void theQmlEnginesPicturesAreCheckedWhole();
    void aSlowServerCanBeLeft();
    void withoutAKeyOrWithAPlainAddressNothingIsSent_data();
    void withoutAKeyOrWithAPlainAddressNothingIsSent();
    void theKeyAppearsInNoLogLineOrMessage();

private:
    // A page of n items from first on, in the service's form; item "nothumb" has no images, item "plain" an http
    // thumbnail.
    QByteArray page(const QStringList &ids, int offset, int total) const;
    void serveTrending(const QStringList &ids, int offset, int total, const QString &kind = QStringLiteral("gifs"));
    // A new model whose first list request has been answered.
    std::unique_ptr<GiphyGifsListModel> startedModel();

    LoopbackHttpsServer m_server;
    QString m_root;
    QStringList m_messages;
};

void TestGiphyGifs::initTestCase()
{
    KlzTest::isolateUserDirectories();
    qInstallMessageHandler(collectLog);
    m_root = m_server.start();
    QVERIFY(!m_root.isEmpty());
    m_server.trust();
}

void TestGiphyGifs::init()
{
    QSettings settings;
    settings.setValue(QStringLiteral("GiphyServiceUrl"), m_root + QStringLiteral("/v1/"));
    settings.setValue(QStringLiteral("GiphyApiKey"), kKey);
    settings.setValue(QStringLiteral("GiphyRandomId"), QStringLiteral("rid-1"));
    for (const char *key : {"GiphyMaxDownloadSize", "GiphyTransferTimeout", "GiphyRequestDeadline",
                            "GiphyDownloadDeadline"})
        settings.remove(QString::fromLatin1(key));
    m_server.clearRequests();
}

QByteArray TestGiphyGifs::page(const QStringList &ids, int offset, int total) const
{
    QJsonArray data;
    for (const QString &id : ids) {
        QJsonObject item{{"id", id}, {"title", "a title"}};
        if (id != QLatin1String("nothumb")) {
            const QString thumbRoot = id == QLatin1String("plain") ? QString(m_root).replace("https:", "http:") : m_root;
            item.insert("images", QJsonObject{
                {"fixed_width_small", QJsonObject{{"url", thumbRoot + "/media/" + id + "/thumb.gif"}}},
                {"original", QJsonObject{{"url", m_root + "/media/" + id + "/original.gif"}}}});
        }
        data.append(item);
    }
    data.append(QJsonValue(42)); // not an object: no row
    data.append(QJsonObject());  // empty: no row
    return json({{"data", data},
                 {"pagination", QJsonObject{{"offset", offset}, {"count", ids.size()}, {"total_count", total}}}});
}

void TestGiphyGifs::serveTrending(const QStringList &ids, int offset, int total, const QString &kind)
{
    m_server.setReply("/v1/" + kind + "/trending", {200, page(ids, offset, total)});
}

std::unique_ptr<GiphyGifsListModel> TestGiphyGifs::startedModel()
{
    auto model = std::make_unique<GiphyGifsListModel>();
    connect(model.get(), &GiphyGifsListModel::showTextMessage, this, [this](const QString &m) { m_messages << m; });
    QSignalSpy hidden(model.get(), &GiphyGifsListModel::hideLoading);
    if (!hidden.wait(10000))
        return nullptr;
    return model;
}

void TestGiphyGifs::theCacheKeepsOneFilePerIdAndRendition()
{
    GiphyGifsCache cache;
    QCOMPARE(cache.folder(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Giphy");
    QCOMPARE(cache.cachedFilePath("never", "original"), QString());

    const QString path = cache.setCacheForId("first", "abc", "original");
    QCOMPARE(path, cache.folder() + "/abc-original");
    QCOMPARE(cache.cachedFilePath("abc", "original"), path);
    QCOMPARE(cache.setCacheForId("second", "abc", "original"), path);
    QCOMPARE(fileBytes(path), QByteArray("second"));

    // An id never leads out of the folder.
    QCOMPARE(cache.setCacheForId("x", "../up/side", "original"), cache.folder() + "/.._up_side-original");

    // A file that cannot be written is no success, and leaves nothing behind.
    QVERIFY(QDir().mkpath(cache.folder() + "/blocked-original/inside"));
    QCOMPARE(cache.setCacheForId("x", "blocked", "original"), QString());
}

void TestGiphyGifs::aFirstStartFetchesTheRandomIdThenTheTrendingPage()
{
    QSettings().remove(QStringLiteral("GiphyRandomId"));
    m_server.setReply("/v1/randomid", {200, json({{"data", QJsonObject{{"random_id", "rid-new"}}}})});
    serveTrending({"a1", "nothumb", "plain"}, 0, 100);

    GiphyGifsListModel model;
    QVERIFY(model.isSetUp());
    QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 3, 10000);
    QCOMPARE(m_server.requests().size(), 2);
    QCOMPARE(m_server.requests().at(0), "/v1/randomid?api_key=" + kKey);
    QCOMPARE(m_server.requests().at(1),
             "/v1/gifs/trending?api_key=" + kKey + "&offset=0&limit=30&rating=g&random_id=rid-new");
    QCOMPARE(QSettings().value(QStringLiteral("GiphyRandomId")).toString(), QStringLiteral("rid-new"));

    auto role = [&model](int row, int role) { return model.data(model.index(row), role).toString(); };
    QCOMPARE(role(0, GiphyGifsListModel::IdRole), QStringLiteral("a1"));
    QCOMPARE(role(0, GiphyGifsListModel::ThumbRole), m_root + "/media/a1/thumb.gif");
    QCOMPARE(role(0, GiphyGifsListModel::UrlRole), m_root + "/media/a1/original.gif");
    QCOMPARE(role(1, GiphyGifsListModel::ThumbRole), QString());
    QCOMPARE(role(1, GiphyGifsListModel::UrlRole), QString());
    // Only https addresses reach the grid.
    QCOMPARE(role(2, GiphyGifsListModel::ThumbRole), QString());
    QCOMPARE(role(2, GiphyGifsListModel::UrlRole), m_root + "/media/plain/original.gif");
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(3), GiphyGifsListModel::IdRole).isValid());
}

void TestGiphyGifs::pagesFollowThePaginationAndThePageSize()
{
    serveTrending({"p1", "p2"}, 0, 4);
    auto model = startedModel();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 2);

    model->updatePageSize(12);
    serveTrending({"p3", "p4"}, 2, 4);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    model->loadNextPage();
    QVERIFY(inserted.wait(10000));
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(inserted.first().at(2).toInt(), 3);
    QUrlQuery second = queryOf(m_server.requests().last());
    QCOMPARE(second.queryItemValue("offset"), QStringLiteral("2"));
    QCOMPARE(second.queryItemValue("limit"), QStringLiteral("30"));

    // Offset 4 of 4: the end is reached.
    model->loadNextPage();
    QTest::qWait(200);
    QCOMPARE(m_server.requests().size(), 2);

    // A larger page size goes out with the next list.
    model->updatePageSize(48);
    model->cancelSearch();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 3, 10000);
    QCOMPARE(queryOf(m_server.requests().last()).queryItemValue("limit"), QStringLiteral("48"));
}

void TestGiphyGifs::searchAndKindChooseTheList()
{
    serveTrending({"g1"}, 0, 1);
    serveTrending({"s1", "s2"}, 0, 2, "stickers");
    m_server.setReply("/v1/stickers/search", {200, page({"found"}, 0, 1)});
    auto model = startedModel();
    QVERIFY(model);

    // The same kind again changes nothing; the other starts its list over.
    model->switchType(0);
    QTest::qWait(100);
    QCOMPARE(m_server.requests().size(), 1);
    QSignalSpy hidden(model.get(), &GiphyGifsListModel::hideLoading);
    model->switchType(1);
    QCOMPARE(model->rowCount(), 0);
    // During a request another switch wins: the list is the one asked for last.
    model->switchType(0);
    QVERIFY(hidden.wait(10000));
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(m_server.requests().last().startsWith("/v1/gifs/trending?"));
    model->switchType(1);
    QVERIFY(hidden.wait(10000));
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(m_server.requests().last().startsWith("/v1/stickers/trending?"));

    // A text with an ampersand and spaces is one "q" value and adds no key.
    model->setSearchText("cats & dogs=1");
    QVERIFY(hidden.wait(10000));
    const QString search = m_server.requests().last();
    QVERIFY2(search.startsWith("/v1/stickers/search?"), qPrintable(search));
    const QUrlQuery query = queryOf(search);
    QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), QStringLiteral("cats & dogs=1"));
    QCOMPARE(query.queryItems().size(), 6);
    QCOMPARE(model->data(model->index(0), GiphyGifsListModel::IdRole).toString(), QStringLiteral("found"));

    // An empty text is only stored; cancelling goes back to the trending list.
    model->setSearchText("");
    QTest::qWait(100);
    QCOMPARE(model->rowCount(), 1);
    model->cancelSearch();
    QVERIFY(hidden.wait(10000));
    QVERIFY(m_server.requests().last().startsWith("/v1/stickers/trending?"));
    QVERIFY(!queryOf(m_server.requests().last()).hasQueryItem("q"));
}

void TestGiphyGifs::aChosenItemIsDownloadedOnceAndServedFromTheCache()
{
    const QByteArray gif = fileBytes(KlzTest::fixturePath("anim_3frames.gif"));
    QVERIFY(!gif.isEmpty());
    serveTrending({"d1"}, 0, 1);
    LoopbackHttpsServer::Reply slow{200, gif, "image/gif"};
    slow.delayMs = 300;
    m_server.setReply("/media/d1/original.gif", slow);
    auto model = startedModel();
    QVERIFY(model);
    QCOMPARE(model->getGifFilePathById("d1"), QString());

    QSignalSpy progress(model.get(), &GiphyGifsListModel::showProgressHUD);
    QSignalSpy hiddenProgress(model.get(), &GiphyGifsListModel::hideProgressHUD);
    QSignalSpy finished(model.get(), &GiphyGifsListModel::downloadFinished);
    const QString url = model->data(model->index(0), GiphyGifsListModel::UrlRole).toString();
    model->downloadGifWithId("d1", url);
    model->downloadGifWithId("d1", url); // ignored while the first runs
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_server.requests().filter("/media/d1/").size(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("d1"));
    const QString path = finished.first().at(2).toString();
    QCOMPARE(fileBytes(path), gif);
    QCOMPARE(model->getGifFilePathById("d1"), path);
    QCOMPARE(progress.first().at(1).toFloat(), 0.0f);
    QCOMPARE(progress.last().at(1).toFloat(), 1.0f);
    QCOMPARE(hiddenProgress.size(), 1);

    // Another model of another view finds the file without asking the server.
    GiphyGifsListModel later;
    QCOMPARE(later.getGifFilePathById("d1"), path);
}

void TestGiphyGifs::aFailedDownloadRemovesTheFileAndSaysSo_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("dribbleMs");
    QTest::addColumn<QString>("setting"); // "key=value" for the time of the row
    QTest::addColumn<QString>("message");

    const QByteArray gif = fileBytes(KlzTest::fixturePath("anim_3frames.gif"));
    // The HTTP status in words, whatever code network access makes of it.
    QTest::newRow("not found") << 404 << QByteArray("gone") << QByteArray() << 0 << 0 << QString()
                               << "Download failed (Status code=404)";
    QTest::newRow("a server error") << 500 << QByteArray("busy") << QByteArray() << 0 << 0 << QString()
                                    << "Download failed (Status code=500)";
    QTest::newRow("too many requests") << 429 << QByteArray("slow down") << QByteArray() << 0 << 0 << QString()
                                       << "Download failed (Status code=429)";
    QTest::newRow("a page, not a picture") << 200 << QByteArray("<html>hello</html>") << QByteArray() << 0 << 0
                                           << QString() << "Download error: the file is not a GIF or a picture";
    // 85 bytes that a decoder would take for a gigabyte.
    QTest::newRow("a picture past the bounds")
        << 200 << KlzTest::hostileGif({16000, 16000}, {1, 1}, 2) << QByteArray() << 0 << 0 << QString()
        << "Download error: the picture is too large (16000 x 16000 pixels)";
    QTest::newRow("larger than the bound") << 200 << gif << QByteArray() << 0 << 0 << "GiphyMaxDownloadSize=20"
                                           << "Download error: the file is larger than";
    QTest::newRow("a server that stalls") << 200 << gif << QByteArray() << 20000 << 0 << "GiphyTransferTimeout=400"
                                          << "Download error: the server stopped answering";
    // A byte now and then never stalls; the deadline ends it.
    QTest::newRow("a server that dribbles") << 200 << gif << QByteArray() << 0 << 100 << "GiphyDownloadDeadline=1500"
                                            << "Download error: the server is too slow";
    QTest::newRow("sent on to plain http") << 302 << QByteArray()
                                           << QByteArray("Location: http://127.0.0.1:9/x.gif\r\n") << 0 << 0
                                           << QString() << "Download error: the address is not secure";
    // Network access itself refuses to follow it.
    QTest::newRow("sent on to a file") << 302 << QByteArray() << QByteArray("Location: file:///etc/passwd\r\n") << 0
                                       << 0 << QString() << "Download error: the address is not secure";
}

void TestGiphyGifs::aFailedDownloadRemovesTheFileAndSaysSo()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, headers);
    QFETCH(int, delayMs);
    QFETCH(int, dribbleMs);
    QFETCH(QString, setting);
    QFETCH(QString, message);
    if (!setting.isEmpty())
        QSettings().setValue(setting.section('=', 0, 0), setting.section('=', 1));
    serveTrending({"f1"}, 0, 1);
    LoopbackHttpsServer::Reply reply{status, body, "image/gif", headers};
    reply.delayMs = delayMs;
    reply.dribbleMs = dribbleMs;
    m_server.setReply("/media/f1/original.gif", reply);
    auto model = startedModel();
    QVERIFY(model);
    // An earlier download of the same item is there.
    const QString earlier = GiphyGifsCache().setCacheForId("old", "f1", "original");
    QVERIFY(QFile::exists(earlier));

    m_messages.clear();
    QSignalSpy finished(model.get(), &GiphyGifsListModel::downloadFinished);
    model->downloadGifWithId("f1", m_root + "/media/f1/original.gif");
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.first().at(0).toInt() != 0);
    QCOMPARE(finished.first().at(2).toString(), QString());
    QVERIFY(!QFile::exists(earlier));
    QCOMPARE(model->getGifFilePathById("f1"), QString());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith(message), qPrintable(m_messages.first()));
    QVERIFY(!model->isDownloading());
    QCOMPARE(m_server.requests().filter("/media/f1/").size(), 1);
}

void TestGiphyGifs::aDownloadIsCancelledOrSupersededWithoutAWord()
{
    const QByteArray gif = fileBytes(KlzTest::fixturePath("anim_3frames.gif"));
    serveTrending({"c1", "c2"}, 0, 2);
    LoopbackHttpsServer::Reply dribbling{200, gif, "image/gif"};
    dribbling.dribbleMs = 200;
    m_server.setReply("/media/c1/original.gif", dribbling);
    m_server.setReply("/media/c2/original.gif", {200, gif, "image/gif"});
    auto model = startedModel();
    QVERIFY(model);
    m_messages.clear();
    QSignalSpy progress(model.get(), &GiphyGifsListModel::showProgressHUD);
    QSignalSpy hidden(model.get(), &GiphyGifsListModel::hideProgressHUD);
    QSignalSpy finished(model.get(), &GiphyGifsListModel::downloadFinished);
    model->downloadGifWithId("c1", m_root + "/media/c1/original.gif");
    QVERIFY(progress.wait(10000));
    model->cancelDownload();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.first().at(0).toInt(), int(QNetworkReply::OperationCanceledError));
    QCOMPARE(finished.first().at(2).toString(), QString());
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!model->isDownloading());
    QCOMPARE(model->getGifFilePathById("c1"), QString());
    QCOMPARE(m_messages, QStringList());

    // The next one downloads as ever.
    model->downloadGifWithId("c2", m_root + "/media/c2/original.gif");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(finished.last().at(0).toInt(), 0);
    QCOMPARE(fileBytes(finished.last().at(2).toString()), gif);

    // Another item asked for while one downloads takes over: the first gives way without a word, the second comes;
    // asked again for the one downloading, nothing changes.
    m_server.setReply("/media/c3/original.gif", {200, gif, "image/gif"});
    model->downloadGifWithId("c1", m_root + "/media/c1/original.gif");
    QTRY_VERIFY_WITH_TIMEOUT(model->isDownloading(), 5000);
    model->downloadGifWithId("c1", m_root + "/media/c1/original.gif");
    QCOMPARE(finished.size(), 2);
    model->downloadGifWithId("c3", m_root + "/media/c3/original.gif");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 4, 10000);
    QCOMPARE(finished.at(2).at(1).toString(), QString("c1"));
    QCOMPARE(finished.at(2).at(0).toInt(), int(QNetworkReply::OperationCanceledError));
    QCOMPARE(finished.at(3).at(1).toString(), QString("c3"));
    QCOMPARE(finished.at(3).at(0).toInt(), 0);
    QCOMPARE(fileBytes(finished.at(3).at(2).toString()), gif);
    QCOMPARE(model->getGifFilePathById("c1"), QString());
    QCOMPARE(m_messages, QStringList());
}

void TestGiphyGifs::aFailedListSaysWhatHappened_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<int>("dribbleMs");
    QTest::addColumn<QString>("message");
    QTest::newRow("a server error") << 500 << QByteArray() << 0 << "Network failed (Status code=500)";
    QTest::newRow("not found") << 404 << QByteArray() << 0 << "Network failed (Status code=404)";
    QTest::newRow("too many requests") << 429 << QByteArray() << 0 << "Network failed (Status code=429)";
    QTest::newRow("sent on to a file") << 302 << QByteArray("Location: file:///etc/passwd\r\n") << 0
                                       << "The GIF service sent the request on to an address that is not secure";
    QTest::newRow("sent on to plain http") << 302 << QByteArray("Location: http://127.0.0.1:9/v1/\r\n") << 0
                                           << "The GIF service sent the request on to an address that is not secure";
    // A byte every 100 ms never stalls; the list's deadline ends it.
    QTest::newRow("a server that dribbles") << 200 << QByteArray() << 100 << "The GIF service does not answer";
}

void TestGiphyGifs::aFailedListSaysWhatHappened()
{
    QFETCH(int, status);
    QFETCH(QByteArray, headers);
    QFETCH(int, dribbleMs);
    QFETCH(QString, message);
    QSettings().setValue(QStringLiteral("GiphyRequestDeadline"), 1500);
    LoopbackHttpsServer::Reply reply{status, page({"x1"}, 0, 1), "application/json", headers};
    reply.dribbleMs = dribbleMs;
    m_server.setReply("/v1/gifs/trending", reply);
    m_messages.clear();
    QElapsedTimer clock;
    clock.start();
    auto model = startedModel();
    QVERIFY(model);
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_messages, QStringList{message});
    QVERIFY(!model->isFetching());
    QCOMPARE(model->rowCount(), 0);
}

void TestGiphyGifs::theLatestListAskedForWins()
{
    // The trending page takes its time; a search typed meanwhile is what the grid shows, and the old page never
    // lands on it.
    LoopbackHttpsServer::Reply slow{200, page({"old1", "old2"}, 0, 2)};
    slow.delayMs = 1500;
    m_server.setReply("/v1/gifs/trending", slow);
    m_server.setReply("/v1/gifs/search", {200, page({"cat1"}, 0, 1)});
    m_server.setReply("/v1/stickers/search", {200, page({"s1", "s2", "s3"}, 0, 3)});
    auto model = std::make_unique<GiphyGifsListModel>();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 1, 10000);
    QVERIFY(model->isFetching());
    QSignalSpy hidden(model.get(), &GiphyGifsListModel::hideLoading);
    model->setSearchText("cats");
    QVERIFY(hidden.wait(10000));
    QCOMPARE(model->data(model->index(0), GiphyGifsListModel::IdRole).toString(), QStringLiteral("cat1"));
    QCOMPARE(model->rowCount(), 1);
    QTest::qWait(2000);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(hidden.size(), 1);

    // A switch of kind while the search loads wins too.
    LoopbackHttpsServer::Reply slowSearch{200, page({"late"}, 0, 1)};
    slowSearch.delayMs = 1500;
    m_server.setReply("/v1/gifs/search", slowSearch);
    model->setSearchText("dogs");
    QVERIFY(model->isFetching());
    model->switchType(1);
    QVERIFY(hidden.wait(10000));
    QCOMPARE(model->rowCount(), 3);
    QVERIFY(m_server.requests().last().startsWith("/v1/stickers/search?"));
    QCOMPARE(queryOf(m_server.requests().last()).queryItemValue("q"), QStringLiteral("dogs"));
}

void TestGiphyGifs::aRandomIdIsKeptOnlyWhenItLooksLikeOne_data()
{
    QTest::addColumn<QString>("stored"); // before the start; "-" for none
    QTest::addColumn<QString>("sent");   // by the service
    QTest::addColumn<QString>("kept");   // in the settings afterwards
    const QString huge(3 * 1024 * 1024, QLatin1Char('a'));
    QTest::newRow("the service's own") << "-" << "e4f1c2a9b7d8" << "e4f1c2a9b7d8";
    QTest::newRow("three megabytes") << "-" << huge << "-";
    QTest::newRow("keys of its own") << "-" << "abc&q=x&api_key=y" << "-";
    QTest::newRow("a stored one of three megabytes is dropped") << huge << "e4f1c2a9b7d8" << "e4f1c2a9b7d8";
}

void TestGiphyGifs::aRandomIdIsKeptOnlyWhenItLooksLikeOne()
{
    QFETCH(QString, stored);
    QFETCH(QString, sent);
    QFETCH(QString, kept);
    if (stored == QLatin1String("-"))
        QSettings().remove(QStringLiteral("GiphyRandomId"));
    else
        QSettings().setValue(QStringLiteral("GiphyRandomId"), stored);
    m_server.setReply("/v1/randomid", {200, json({{"data", QJsonObject{{"random_id", sent}}}})});
    serveTrending({"r1"}, 0, 1);

    GiphyGifsListModel model;
    // The lists go on, with the id only when it was kept.
    QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 1, 10000);
    QCOMPARE(m_server.requests().size(), 2);
    QVERIFY(m_server.requests().at(0).startsWith("/v1/randomid?"));
    const QString list = m_server.requests().at(1);
    QVERIFY2(list.size() < 1000, qPrintable(list.left(200)));
    QCOMPARE(queryOf(list).queryItemValue("random_id"), kept == QLatin1String("-") ? QString() : kept);
    QCOMPARE(QSettings().value(QStringLiteral("GiphyRandomId")).toString(),
             kept == QLatin1String("-") ? QString() : kept);
}

void TestGiphyGifs::theQmlEnginesPicturesAreCheckedWhole()
{
    // The managers the QML engine asks for, as its animated thumbnails use them.
    const QByteArray gif = fileBytes(KlzTest::fixturePath("anim_3frames.gif"));
    m_server.setReply("/media/good/thumb.gif", {200, gif, "image/gif"});
    m_server.setReply("/media/huge/thumb.gif", {200, KlzTest::hostileGif({16000, 16000}, {1, 1}, 2), "image/gif"});
    m_server.setReply("/media/reach/thumb.gif", {200, KlzTest::hostileGif({4, 4}, {9000, 9000}), "image/gif"});
    SecureNetworkAccessManagerFactory factory;
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    const auto fetch = [&](const QString &id) {
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(m_root + "/media/" + id + "/thumb.gif"))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QSignalSpy readable(reply.get(), &QIODevice::readyRead);
        finished.wait(10000);
        return std::make_tuple(reply->error(), reply->readAll(), readable.size(),
                               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    };
    const auto good = fetch("good");
    QCOMPARE(std::get<0>(good), QNetworkReply::NoError);
    QCOMPARE(std::get<1>(good), gif);
    QCOMPARE(std::get<2>(good), 1);
    QCOMPARE(std::get<3>(good), 200);
    // The engine's animated image plays the reply itself, which its reader peeks at to know the format.
    {
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(m_root + "/media/good/thumb.gif"))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QMovie movie(reply.get());
        QVERIFY(movie.isValid());
        QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(movie.currentImage().size(), QImage(KlzTest::fixturePath("anim_3frames.gif")).size());
    }
    for (const QString &id : {QStringLiteral("huge"), QStringLiteral("reach")}) {
        const auto refused = fetch(id);
        QCOMPARE(std::get<0>(refused), QNetworkReply::UnknownContentError);
        QCOMPARE(std::get<1>(refused), QByteArray());
        QCOMPARE(std::get<2>(refused), 0);
    }
    // Nothing of the rules above was lost: a plain address is not even sent.
    std::unique_ptr<QNetworkReply> plain(manager->get(QNetworkRequest(QUrl("http://127.0.0.1:9/x.gif"))));
    QTRY_VERIFY(plain->isFinished());
    QVERIFY(plain->error() != QNetworkReply::NoError);
    plain.reset();

    // The engine goes with its manager while replies are still the manager's, one finished and one still coming:
    // the manager deletes them, each once.
    LoopbackHttpsServer::Reply slow{200, gif, "image/gif"};
    slow.delayMs = 60000;
    m_server.setReply("/media/slow/thumb.gif", slow);
    QNetworkReply *done = manager->get(QNetworkRequest(QUrl(m_root + "/media/good/thumb.gif")));
    QSignalSpy doneFinished(done, &QNetworkReply::finished);
    QVERIFY(doneFinished.wait(10000));
    QNetworkReply *coming = manager->get(QNetworkRequest(QUrl(m_root + "/media/slow/thumb.gif")));
    QSignalSpy gone(coming, &QObject::destroyed);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().contains("/media/slow/thumb.gif"), 10000);
    manager.reset();
    QCOMPARE(gone.size(), 1);
}

void TestGiphyGifs::aSlowServerCanBeLeft()
{
    LoopbackHttpsServer::Reply slow{200, page({"late"}, 0, 1)};
    slow.delayMs = 60000;
    m_server.setReply("/v1/gifs/trending", slow);
    const int before = m_server.connections();
    auto model = std::make_unique<GiphyGifsListModel>();
    QSignalSpy shown(model.get(), &GiphyGifsListModel::showLoading);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 1, 10000);
    QCOMPARE(shown.size(), 1);
    QVERIFY(model->isFetching());

    // The view goes away with its model while the server still thinks: the request is dropped, nothing reports.
    QSignalSpy hidden(model.get(), &GiphyGifsListModel::hideLoading);
    model.reset();
    QCOMPARE(hidden.size(), 0);
    QCOMPARE(m_server.connections(), before + 1);
}

void TestGiphyGifs::withoutAKeyOrWithAPlainAddressNothingIsSent_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("no key") << QString() << QString();
    QTest::newRow("plain http address") << QStringLiteral("http") << kKey;
    QTest::newRow("a file address") << QStringLiteral("file:///tmp/v1/") << kKey;
}

void TestGiphyGifs::withoutAKeyOrWithAPlainAddressNothingIsSent()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    // A plain server that would answer everything, had anything been sent.
    LoopbackHttpsServer plain;
    const QString plainRoot = plain.start(true);
    QVERIFY(!plainRoot.isEmpty());
    plain.setReply("/v1/gifs/trending", {200, page({"x"}, 0, 1)});
    QSettings settings;
    settings.setValue(QStringLiteral("GiphyServiceUrl"), address == QLatin1String("http") ? plainRoot + "/v1/"
                                                       : address.isEmpty() ? m_root + "/v1/" : address);
    settings.setValue(QStringLiteral("GiphyApiKey"), key);
    const int before = m_server.connections();

    GiphyGifsListModel model;
    QVERIFY(!model.isSetUp());
    model.loadNextPage();
    model.setSearchText("cats");
    model.downloadGifWithId("x", m_root + "/media/x/original.gif");
    QTest::qWait(300);
    QVERIFY(!model.isFetching());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(m_server.connections(), before);
    QCOMPARE(plain.connections(), 0);

    // The environment's key stands in for a missing setting.
    if (key.isEmpty()) {
        qputenv("KLIPZAR_GIPHY_API_KEY", kKey.toLatin1());
        GiphyGifsListModel fromEnvironment;
        qunsetenv("KLIPZAR_GIPHY_API_KEY");
        QVERIFY(fromEnvironment.isSetUp());
    }
}

void TestGiphyGifs::theKeyAppearsInNoLogLineOrMessage()
{
    // Errors whose texts hold the request's address, the key in its query among them.
    QSettings().remove(QStringLiteral("GiphyRandomId"));
    m_server.setReply("/v1/randomid", {500, "busy", "text/plain"});
    m_messages.clear();
    auto model = startedModel();
    QVERIFY(model);
    QCOMPARE(m_messages, QStringList{"Network failed (Status code=500)"});
    // The network error's text, with the request's address, goes to the log with the key taken out.
    QVERIFY(!logLines().filter("Error transferring").filter("<key>").isEmpty());

    QVERIFY(logLines().size() > 10);
    for (const QString &line : logLines())
        QVERIFY2(!line.contains(kKey), qPrintable(line));
    for (const QString &message : m_messages)
        QVERIFY2(!message.contains(kKey), qPrintable(message));
}

KLZ_TEST_MAIN(TestGiphyGifs)
#include "tst_giphygifs.moc"
