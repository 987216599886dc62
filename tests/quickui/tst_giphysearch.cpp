// The GIF search in the media explorer of the real application window, against an HTTPS server of our own on the
// loopback address: trending and search pages with their animated thumbnails, paging at the end of the grid, the
// GIF and sticker pages, a tapped item downloaded once and previewed, a dragged one downloaded on its drop and
// inserted as a GIF segment (model, engine, one undo step), a failed download told and nothing inserted, a slow
// server's busy state left for another picker, and no request at all without the service's key.
#include "app/contextobjects.h"
#include "app/services/usersettings.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/segments/imagesegment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/giphyreplies.h"
#include "tests/testkit/loopbackhttpsserver.h"
#include "tools/editorprobe/mediadrag.h"
#include "tools/editorprobe/probedump.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrlQuery>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using KlzTest::LoopbackHttpsServer;

namespace {

const QString kProject = QStringLiteral("Gifs");
const QString kKey = QStringLiteral("Wn4TestKey0123456789abcdefABCDEF");

QString s_namespaceProblem;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGiphySearch : public QObject
{
    Q_OBJECT

public:
    TestGiphySearch(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();

    void theSearchScreenPagesSearchesAndSwitchesKind();
    void aTappedItemIsDownloadedOnceAndPreviewed();
    void aFailedDownloadIsToldAndInsertsNothing();
    void aSlowServerShowsTheBusyStateAndCanBeLeft();
    void withoutAKeyTheSearchSaysItIsNotSetUp();
    void aDraggedItemIsDownloadedOnItsDropAndInserted();

private:
    QObject *editor() const;
    QuickMainController *controller() const;
    QObject *explorer() const { return m_ui.findObject("mediaExplorer", m_window); }
    QString pickerName() const;
    // The explorer shows a new GIF search screen (made again when one was on show).
    // The built-in library's GIF page (kind 0) or sticker page (kind 1) of the GIF search.
    bool showGifSearch(int kind = 0);
    // Opens a page of the built-in pictures' first page: 0 "Stickers", 1 "GIPHY GIFs", 2 "GIPHY Stickers".
    bool openBuiltinPage(int row);
    bool openEditor();
    QQuickItem *typeBar() const
    {
        return qobject_cast<QQuickItem *>(m_ui.findObject("giphyTypeBar", m_ui.find("giphyGifsView")));
    }
    bool leaveEditor();
    QQuickItem *cell(const QString &id) const { return m_ui.waitFor("gifCell-" + id, 10000); }
    QStringList requestsFor(const QString &path) const { return m_server.requests().filter(path); }
    QByteArray page(const QString &prefix, int first, int count, int total) const;
    // The drag data a held and moved press on the item carries (the drag's own loop is cancelled at once).
    QMimeData *dragOut(QQuickItem *item);

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    LoopbackHttpsServer m_server;
    QString m_root;
    QByteArray m_gif;
    std::unique_ptr<QMimeData> m_carried;
};

void TestGiphySearch::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    m_root = m_server.start();
    QVERIFY(!m_root.isEmpty());
    m_server.trust();
    m_gif = fileBytes(KlzTest::fixturePath("anim_3frames.gif"));
    QVERIFY(!m_gif.isEmpty());

    m_server.setReply("/v1/gifs/trending", {200, page("t", 0, 40, 100)});
    m_server.setReply("/v1/gifs/search", {200, page("found", 0, 2, 2)});
    m_server.setReply("/v1/stickers/trending", {200, page("s", 0, 3, 3)});
    QStringList withThumbnails{"found0", "found1", "s0", "s1", "s2"};
    for (int i = 0; i < 80; ++i)
        withThumbnails << "t" + QString::number(i);
    for (const QString &id : withThumbnails)
        m_server.setReply("/media/" + id + "/thumb.gif", {200, m_gif, "image/gif"});
    LoopbackHttpsServer::Reply slowGif{200, m_gif, "image/gif"};
    slowGif.delayMs = 400;
    for (const QString &id : QStringList{"t1", "t2", "t3"})
        m_server.setReply("/media/" + id + "/original.gif", slowGif);
    m_server.setReply("/media/t0/original.gif", {404, "gone", "text/plain"});

    QSettings settings;
    settings.setValue(QStringLiteral("GiphyServiceUrl"), m_root + QStringLiteral("/v1/"));
    settings.setValue(QStringLiteral("GiphyApiKey"), kKey);
    settings.setValue(QStringLiteral("GiphyRandomId"), QStringLiteral("window-rid"));

    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(openEditor());
    // A new project on a tablet opens with the explorer beside the preview.
    QTRY_VERIFY(explorer());
}

bool TestGiphySearch::openEditor()
{
    return KlzTest::openProjectInEditor(m_ui, kProject, [this] { return editor() && controller(); },
                                        [this] { return KlzTest::allSegmentsSettled(controller()); });
}

bool TestGiphySearch::leaveEditor()
{
    return m_ui.click(m_ui.find("previewHideButton")) && QTest::qWaitFor([this] {
        return !editor() && m_ui.find(QStringLiteral("projectsGrid"));
    }, 30000);
}

QByteArray TestGiphySearch::page(const QString &prefix, int first, int count, int total) const
{
    return KlzTest::giphyPage(m_root, prefix, first, count, total);
}

QObject *TestGiphySearch::editor() const
{
    QObject *screen = m_ui.findObject(QStringLiteral("desktopMainView"), m_window);
    return screen && screen->property("visible").toBool() ? screen : nullptr;
}

QuickMainController *TestGiphySearch::controller() const
{
    QObject *screen = editor();
    return screen ? qvariant_cast<QuickMainController *>(screen->property("mainController")) : nullptr;
}

QString TestGiphySearch::pickerName() const
{
    QObject *panel = explorer();
    QObject *picker = panel ? panel->property("picker").value<QObject *>() : nullptr;
    return picker ? picker->objectName() : QString();
}

bool TestGiphySearch::showGifSearch(int kind)
{
    if (!KlzTest::putAwayTips(m_ui))
        return false;
    if (!m_ui.click(m_ui.waitFor("mediaExplorerLibraryButton"))
        || !QTest::qWaitFor([this] { return pickerName() == QLatin1String("mediaImagesPicker"); }, 5000))
        return false;
    if (!m_ui.click(m_ui.waitFor("mediaExplorerBuiltinButton"))
        || !QTest::qWaitFor([this] { return pickerName() == QLatin1String("libraryImagesPicker"); }, 5000))
        return false;
    return openBuiltinPage(1 + kind);
}

bool TestGiphySearch::openBuiltinPage(int row)
{
    QList<QQuickItem *> pages;
    if (!QTest::qWaitFor([&] { return (pages = m_ui.findAll("musicFolderRow")).size() == 3; }, 5000)
        || !m_ui.click(pages[row]))
        return false;
    return row == 0 || m_ui.waitFor("giphyGifsView");
}

QMimeData *TestGiphySearch::dragOut(QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    m_carried = MediaDrag_carry(m_window, item, at);
    return m_carried && m_carried->hasFormat("media/giphy-gif-id") ? m_carried.get() : nullptr;
}

void TestGiphySearch::theSearchScreenPagesSearchesAndSwitchesKind()
{
    m_server.clearRequests();
    QVERIFY(showGifSearch());
    QVERIFY(cell("t0"));
    // The first page asks for at least a screenful, of GIFs, rated for everyone, with the stored random id.
    const QUrlQuery first(QUrl(requestsFor("/v1/gifs/trending").value(0)));
    QCOMPARE(first.queryItemValue("api_key"), kKey);
    QCOMPARE(first.queryItemValue("offset"), QString("0"));
    QVERIFY(first.queryItemValue("limit").toInt() >= 30);
    QCOMPARE(first.queryItemValue("random_id"), QString("window-rid"));
    // The thumbnails play, fetched over https like the lists.
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.find("gifThumbnail", cell("t0"))->property("status").toInt(), 1, 10000);
    // The frames are counted as the first of them is shown, after the picture is ready.
    QTRY_COMPARE(m_ui.find("gifThumbnail", cell("t0"))->property("frameCount").toInt(), 3);

    // Scrolled to the end of the grid: the next page, from where the first ended.
    QQuickItem *grid = m_ui.find("giphyGifsGrid");
    QVERIFY(grid);
    m_server.setReply("/v1/gifs/trending", {200, page("t", 40, 40, 100)});
    for (int flick = 0; flick < 30 && requestsFor("/v1/gifs/trending").size() < 2; ++flick) {
        const QPointF from = grid->mapToScene(QPointF(grid->width() / 2, grid->height() - 20));
        m_ui.drag(from, from - QPointF(0, grid->height() - 60), 6);
        QTest::qWait(400);
    }
    QCOMPARE(requestsFor("/v1/gifs/trending").size(), 2);
    QCOMPARE(QUrlQuery(QUrl(requestsFor("/v1/gifs/trending").last())).queryItemValue("offset"), QString("40"));
    QTRY_COMPARE(grid->property("count").toInt(), 80);
    m_server.setReply("/v1/gifs/trending", {200, page("t", 0, 40, 100)});

    // A search is sent on return, whole as one value.
    QQuickItem *field = m_ui.find("searchField", m_ui.find("giphySearch"));
    QVERIFY(m_ui.click(field));
    m_ui.typeText("cats & dogs");
    m_ui.key(Qt::Key_Return);
    QVERIFY(cell("found0"));
    QCOMPARE(QUrlQuery(QUrl(requestsFor("/v1/gifs/search").last())).queryItemValue("q", QUrl::FullyDecoded),
             QString("cats & dogs"));
    QTRY_COMPARE(grid->property("count").toInt(), 2);
    // The clear button goes back to the trending list.
    QVERIFY(m_ui.click(m_ui.find("searchClear", m_ui.find("giphySearch"))));
    QVERIFY(cell("t0"));
    QCOMPARE(requestsFor("/v1/gifs/trending").size(), 3);

    // In the panel the kind is the page's: no switch under the grid.
    QQuickItem *view = m_ui.find("giphyGifsView");
    QCOMPARE(view->property("activeType").toInt(), 0);
    QVERIFY(typeBar() && !typeBar()->isVisible());
    QVERIFY(grid->mapToScene(QPointF(0, grid->height())).y()
            >= view->mapToScene(QPointF(0, view->height())).y() - 1);

    // Back, "GIPHY Stickers": the stickers' list from its first request on, and no GIF asked for meanwhile.
    const int gifRequests = requestsFor("/v1/gifs/trending").size();
    QVERIFY(m_ui.click(m_ui.find("mediaExplorerBackButton")));
    QVERIFY(m_ui.waitUntilGone("giphyGifsView"));
    QVERIFY(openBuiltinPage(2));
    QVERIFY(cell("s0"));
    QCOMPARE(m_ui.find("giphyGifsView")->property("activeType").toInt(), 1);
    QCOMPARE(requestsFor("/v1/stickers/trending").size(), 1);
    QCOMPARE(requestsFor("/v1/gifs/trending").size(), gifRequests);
    QVERIFY(typeBar() && !typeBar()->isVisible());

    // The page open when the panel goes is the one it reopens.
    QVERIFY(leaveEditor());
    QVERIFY(openEditor());
    QTRY_VERIFY(m_ui.find("giphyGifsView"));
    QCOMPARE(m_ui.find("giphyGifsView")->property("activeType").toInt(), 1);
    QVERIFY(cell("s0"));
}

void TestGiphySearch::aTappedItemIsDownloadedOnceAndPreviewed()
{
    QVERIFY(showGifSearch());
    m_server.clearRequests();
    // The download's progress shows, then the GIF in place of the editor's preview. A download from the loopback
    // server may come and go between two looks: the HUD's changes are counted as they come, the first one showing it.
    QObject *progress = m_ui.findObject("progressHUD", m_window);
    QVERIFY(progress);
    QTRY_VERIFY(!progress->property("visible").toBool());
    QSignalSpy progressShownOrHidden(progress, SIGNAL(visibleChanged()));
    QVERIFY(m_ui.click(cell("t1")));
    QTRY_VERIFY(progressShownOrHidden.count() >= 1);
    QQuickItem *preview = m_ui.waitFor("mediaPreviewView", 10000);
    QVERIFY(preview);
    const QString cached = preview->property("currentMediaId").toString();
    QCOMPARE(preview->property("currentType").toInt(), int(QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE));
    QCOMPARE(fileBytes(cached), m_gif);
    QTRY_VERIFY(!progress->property("visible").toBool());
    QCOMPARE(requestsFor("/media/t1/original.gif").size(), 1);

    // Tapped again it closes the preview; a third time it shows the cached file, downloaded no more.
    QVERIFY(m_ui.click(cell("t1")));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));
    QVERIFY(m_ui.click(cell("t1")));
    QVERIFY(m_ui.waitFor("mediaPreviewView"));
    QCOMPARE(m_ui.find("mediaPreviewView")->property("currentMediaId").toString(), cached);
    QCOMPARE(requestsFor("/media/t1/original.gif").size(), 1);
    QVERIFY(m_ui.click(cell("t1")));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));
}

void TestGiphySearch::aDraggedItemIsDownloadedOnItsDropAndInserted()
{
    QVERIFY(showGifSearch());
    m_server.clearRequests();
    // Its thumbnail plays, as the user sees it before picking it up.
    QVERIFY(cell("t2"));
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.find("gifThumbnail", cell("t2"))->property("status").toInt(), 1, 10000);
    QTRY_COMPARE(m_ui.find("gifThumbnail", cell("t2"))->property("frameCount").toInt(), 3);
    QMimeData *carried = dragOut(cell("t2"));
    QVERIFY(carried);
    QCOMPARE(QString::fromUtf8(carried->data("media/giphy-gif-id")), QString("t2"));
    QCOMPARE(QString::fromUtf8(carried->data("media/giphy-gif-url")), m_root + "/media/t2/original.gif");
    QCOMPARE(QString::fromUtf8(carried->data("media/giphy-gif-path")), QString());
    QCOMPARE(QString::fromUtf8(carried->data("media/giphy-gif-scale")), QString("0.5"));
    // Its length, estimated from the thumbnail's three frames until the file is there.
    QCOMPARE(carried->data("media/giphy-gif-length").toDouble(), 3 * 0.033);
    QVERIFY(requestsFor("/media/t2/original.gif").isEmpty());

    // Dropped on the timeline: downloaded, then a GIF segment of one loop's length, in one undo step.
    const int segments = controller()->projectManager()->segmentCount();
    const int undo = ProbeDump::undo(controller()).value("position").toInt();
    QQuickItem *tracks = m_ui.find("editAreaScrollView");
    QVERIFY(tracks);
    auto *emptyTrack = qvariant_cast<QQuickItem *>(tracks->property("tracks").toList().last());
    const double rowY = emptyTrack->mapToItem(tracks, QPointF(0, emptyTrack->height() / 2)).y() + 20;
    QVERIFY(m_ui.dropData(tracks, *carried, QPointF(m_objects->metrics.rulerStartPosition() + 40, rowY)));
    QTRY_VERIFY_WITH_TIMEOUT(controller()->projectManager()->segmentCount() == segments + 1
                                 && KlzTest::allSegmentsSettled(controller()), 20000);
    QCOMPARE(requestsFor("/media/t2/original.gif").size(), 1);
    QCOMPARE(ProbeDump::undo(controller()).value("position").toInt(), undo + 1);
    const auto *inserted = dynamic_cast<const ImageSegment *>(controller()->projectManager()->segmentAt(segments));
    QVERIFY(inserted);
    QVERIFY2(inserted->filePath().startsWith(controller()->getCurrentProjectDirectory() + "/libraryWebItem-"),
             qPrintable(inserted->filePath()));
    QCOMPARE(fileBytes(inserted->filePath()), m_gif);
    QTRY_VERIFY_WITH_TIMEOUT(ProbeDump::engine(controller()).toObject().value("drawingOrder").toArray()
                                 .contains(inserted->serial()), 10000);
    // One loop of the downloaded GIF, not a photo's default length, once the engine has it.
    const float loop = m_objects->util.getGifPictureDuration(inserted->filePath());
    QVERIFY(loop > 0 && std::abs(loop - UserSettings::instance()->photoDuration()) > 0.5f);
    QTRY_VERIFY2_WITH_TIMEOUT(std::abs(inserted->duration() - loop) < 1.0f / 30,
                              qPrintable(QStringLiteral("%1 %2").arg(inserted->duration()).arg(loop)), 5000);
}

void TestGiphySearch::aFailedDownloadIsToldAndInsertsNothing()
{
    QVERIFY(showGifSearch());
    const int segments = controller()->projectManager()->segmentCount();
    QVERIFY(m_ui.click(cell("t0")));
    QQuickItem *message = m_ui.waitFor("textHUDText", 10000);
    QVERIFY(message);
    QTRY_COMPARE(message->property("text").toString(), QString("Download failed (Status code=404)"));
    QVERIFY(!m_ui.find("mediaPreviewView") || !m_ui.find("mediaPreviewView")->isVisible());
    QVERIFY(!m_ui.findObject("progressHUD", m_window)->property("visible").toBool());
    // The next item tapped is there when its download ends.
    QVERIFY(m_ui.click(cell("t3")));
    QTRY_VERIFY_WITH_TIMEOUT(m_ui.find("mediaPreviewView") && m_ui.find("mediaPreviewView")->isVisible(), 10000);
    QVERIFY(m_ui.find("mediaPreviewView")->property("currentMediaId").toString().endsWith("t3-original"));
    QVERIFY(m_ui.click(cell("t3")));
    QVERIFY(m_ui.waitUntilGone("mediaPreviewView"));
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
}

void TestGiphySearch::aSlowServerShowsTheBusyStateAndCanBeLeft()
{
    LoopbackHttpsServer::Reply slow{200, page("late", 0, 2, 2)};
    slow.delayMs = 60000;
    m_server.setReply("/v1/gifs/trending", slow);
    m_server.clearRequests();
    QVERIFY(showGifSearch());
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor("/v1/gifs/trending").size(), 1, 10000);
    QQuickItem *spinner = m_ui.find("gifImagesLoading");
    QVERIFY(spinner);
    QVERIFY(spinner->property("running").toBool());
    QVERIFY(spinner->isVisible());
    QVERIFY(!m_ui.find("gifImagesEmpty"));

    // The user goes elsewhere at once; the request goes with the screen.
    QVERIFY(m_ui.click(m_ui.find("mediaExplorerLibraryButton")));
    QTRY_COMPARE_WITH_TIMEOUT(pickerName(), QString("mediaImagesPicker"), 2000);
    m_server.setReply("/v1/gifs/trending", {200, page("t", 0, 40, 100)});
}

void TestGiphySearch::withoutAKeyTheSearchSaysItIsNotSetUp()
{
    QSettings().remove(QStringLiteral("GiphyApiKey"));
    const int connections = m_server.connections();
    QVERIFY(showGifSearch());
    QQuickItem *notice = m_ui.waitFor("giphyNotSetUp");
    QVERIFY(notice && notice->isVisible());
    QVERIFY(!m_ui.find("giphyGifsGrid"));
    QTest::qWait(500);
    QCOMPARE(m_server.connections(), connections);
    QVERIFY(!notice->property("text").toString().contains(kKey));
    QSettings().setValue(QStringLiteral("GiphyApiKey"), kKey);
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestGiphySearch>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_giphysearch.moc"
