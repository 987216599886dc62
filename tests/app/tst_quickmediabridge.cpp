// The QML's way to the media library and the desktop: util's library pictures and videos with their progress HUD
// (each signal on the GUI thread, the HUD before the result, nothing once util is gone), and nativeUI's camera,
// sound extraction, sharing and playing.
#include "app/quicknative.h"
#include "app/quickutil.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativephotolibraryfolders.h"
#include "app/services/util.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/urlrecorder.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using KlzTest::ScriptedLibrarySource;

// Each test gets its own scripted library source, and the signals of QuickUtil are turned into
// short strings. Comparing one list therefore checks which signals came, with what values and in
// which order.
class TestQuickMediaBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gifsAreTold();
    void aDownloadShowsItsProgressAndGivesTheCachedPath();
    void backgroundRequestsReportOnTheGuiThreadHudFirst_data();
    void backgroundRequestsReportOnTheGuiThreadHudFirst();
    void aRequestOutlivingUtilReportsNothing();
    void withoutACameraTakingAPhotoOrVideoDoesNothing();
    void theSoundOfAVideoArrivesWithItsSource();
    void sharingAndPlayingReachTheDesktop();

private:
    void record(QuickUtil &util);

    // Shared with the photo library through PhotoLibrary_setSource. The test keeps its own pointer
    // to script progress and to hold requests back.
    std::shared_ptr<ScriptedLibrarySource> m_source;
    QStringList m_events;
    // Stays false once a single signal has come from another thread, until init sets it again.
    bool m_allOnGuiThread = true;
};

void TestQuickMediaBridge::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    QVERIFY(KlzTest::makeFixtureLibrary());
}

void TestQuickMediaBridge::init()
{
    // Qt runs this before every test and every data row, so progress values, gates and recorded
    // events from one case cannot reach the next.
    m_source = std::make_shared<ScriptedLibrarySource>();
    PhotoLibrary_setSource(m_source);
    m_events.clear();
    m_allOnGuiThread = true;
}

void TestQuickMediaBridge::cleanup()
{
    PhotoLibrary_setSource(nullptr);
}

// All connections are direct, so each note runs in the thread that emitted the signal. With the
// default kind, a signal from a worker would be queued to this object's thread and the thread
// check could not notice it.
void TestQuickMediaBridge::record(QuickUtil &util)
{
    const auto note = [this](const QString &event) {
        m_allOnGuiThread = m_allOnGuiThread && QThread::currentThread() == qApp->thread();
        m_events.append(event);
    };
    connect(&util, &QuickUtil::showProgressHUD, this,
            [note](const QString &message, float progress) { note(QStringLiteral("%1 %2").arg(message).arg(progress)); },
            Qt::DirectConnection);
    connect(&util, &QuickUtil::hideProgressHUD, this, [note] { note(QStringLiteral("hide")); }, Qt::DirectConnection);
    // Only the file name is recorded, as the directory is a temporary one. An error gives an empty
    // path and -1, which reads as "copied  -1" with two spaces.
    connect(&util, &QuickUtil::copyImageToDirectoryComplete, this,
            [note](const QString &path, int error) {
                note(QStringLiteral("copied %1 %2").arg(QFileInfo(path).fileName()).arg(error));
            },
            Qt::DirectConnection);
    connect(&util, &QuickUtil::downloadImageAssetComplete, this,
            [note](const QString &path, int error) {
                note(QStringLiteral("downloaded %1 %2").arg(QFileInfo(path).fileName()).arg(error));
            },
            Qt::DirectConnection);
    connect(&util, &QuickUtil::fetchVideoAssetPathComplete, this,
            [note](const QString &path, const QString &videoId, int error) {
                note(QStringLiteral("fetched %1 %2 %3").arg(QFileInfo(path).fileName(), videoId).arg(error));
            },
            Qt::DirectConnection);
}

void TestQuickMediaBridge::gifsAreTold()
{
    QuickUtil util;
    QVERIFY(util.checkAssetImageAnimatable(QStringLiteral("Pictures/Trip 10/party.gif")));
    QVERIFY(!util.checkAssetImageAnimatable(QStringLiteral("Pictures/red.png")));
    // The ending alone is not enough: a picture that the library does not have is not animatable,
    // even when it is called gif.
    QVERIFY(!util.checkAssetImageAnimatable(QStringLiteral("Pictures/gone.gif")));
}

void TestQuickMediaBridge::aDownloadShowsItsProgressAndGivesTheCachedPath()
{
    QuickUtil util;
    record(util);
    m_source->setProgress(QStringLiteral("Pictures/red.png"), {0.5, 1.0});
    // The cached file is named after the whole id with its slashes replaced, so Pictures/red.png
    // becomes Pictures_red.png and pictures of the same name in different folders stay apart.
    QCOMPARE(util.downloadImageAsset(QStringLiteral("Pictures/red.png")),
             Util::cacheDirectory() + QStringLiteral("/Pictures_red.png"));
    // The blocking call has reported everything by the time it returns. Progress 0.5 shows the
    // HUD, 1.0 already hides it, and the end of the download hides it once more.
    QCOMPARE(m_events, (QStringList{"Reading from the library... 0.5", "hide", "hide"}));
    QCOMPARE(util.downloadImageAsset(QStringLiteral("Pictures/gone.png")), QString());
}

void TestQuickMediaBridge::backgroundRequestsReportOnTheGuiThreadHudFirst_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("events");
    const QString reading = QStringLiteral("Reading from the library... 0.4");
    // The copy is named from the given prefix, a number and the extension of the source, here
    // albumPhoto-1.png.
    QTest::newRow("copy") << "copy" << "Pictures/Trip 2/quadrants.png"
                          << QStringList{reading, "hide", "copied albumPhoto-1.png 0"};
    // An unknown picture fails before any HUD signal, so the result stands alone.
    QTest::newRow("copy of an unknown picture") << "copy" << "Pictures/gone.png" << QStringList{"copied  -1"};
    QTest::newRow("download") << "download" << "Pictures/Trips/2024/green.jpg"
                              << QStringList{reading, "hide", "downloaded Pictures_Trips_2024_green.jpg 0"};
    QTest::newRow("video") << "video" << "Videos/clip.mp4"
                           << QStringList{reading, "hide", "fetched clip.mp4 Videos/clip.mp4 0"};
    // An unknown video differs from an unknown picture: the HUD is hidden even though it was never
    // shown, and then the error follows with the id.
    QTest::newRow("unknown video") << "video" << "Videos/gone.mp4"
                                   << QStringList{"hide", "fetched  Videos/gone.mp4 -1"};
}

void TestQuickMediaBridge::backgroundRequestsReportOnTheGuiThreadHudFirst()
{
    QFETCH(QString, request);
    QFETCH(QString, id);
    QFETCH(QStringList, events);
    QTemporaryDir project;
    QuickUtil util;
    record(util);
    // Progress is scripted for the unknown ids too, but their rows expect no reading message,
    // since nothing is read for them.
    m_source->setProgress(id, {0.4});
    if (request == QLatin1String("copy"))
        util.copyImageToDirectoryAsync(id, project.path(), QStringLiteral("albumPhoto"));
    else if (request == QLatin1String("download"))
        util.downloadImageAssetAsync(id);
    else
        util.fetchVideoAssetPath(id);
    // Nothing is reported inside the call.
    QCOMPARE(m_events, QStringList());
    // Waiting for the expected number of events and then comparing the whole list gives a readable
    // difference when the order or a text is wrong.
    QTRY_COMPARE_WITH_TIMEOUT(m_events.size(), events.size(), 10000);
    QCOMPARE(m_events, events);
    QVERIFY(m_allOnGuiThread);
}

void TestQuickMediaBridge::aRequestOutlivingUtilReportsNothing()
{
    QTemporaryDir project;
    // The gate holds the library's answer back, so the request is certain to be unfinished when
    // util is deleted.
    m_source->holdAtGate(QStringLiteral("Pictures/red.png"));
    m_source->setProgress(QStringLiteral("Pictures/red.png"), {0.5});
    auto *util = new QuickUtil;
    record(*util);
    util->copyImageToDirectoryAsync(QStringLiteral("Pictures/red.png"), project.path(), QStringLiteral("albumPhoto"));
    // Leaves the background request time to start and reach the gate.
    QTest::qWait(20);
    delete util;
    m_source->openGate(QStringLiteral("Pictures/red.png"));
    // The copy itself is not cancelled with util: the file still has to arrive in the project
    // directory. Only the reports are dropped.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(project.path()).entryList(QDir::Files).size(), 1, 10000);
    // Runs the event loop a little longer, so that a late signal would still be recorded before
    // the list is checked.
    QTest::qWait(100);
    QCOMPARE(m_events, QStringList());
}

void TestQuickMediaBridge::withoutACameraTakingAPhotoOrVideoDoesNothing()
{
    QuickNative native;
    QSignalSpy taken(&native, &QuickNative::takePhotoVideoComplete);
    // Each call logs the message once, and one announcement matches one message, so it is repeated
    // before the second call.
    QTest::ignoreMessage(QtDebugMsg, "Camera not available");
    QCOMPARE(native.takePhoto(), QString());
    QTest::ignoreMessage(QtDebugMsg, "Camera not available");
    QCOMPARE(native.takeVideo(), QString());
    // Completion could also be signalled later, so the event loop runs before the count is read.
    QTest::qWait(50);
    QCOMPARE(taken.count(), 0);
}

void TestQuickMediaBridge::theSoundOfAVideoArrivesWithItsSource()
{
    QuickNative native;
    QSignalSpy extracted(&native, &QuickNative::extractAudioComplete);
    const QString file = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    const QString library = nativeVideosFolder() + QStringLiteral("/Trips/rotated.mp4");
    native.extractAudioFromVideo(file, QString());
    // The path and the id name different videos on purpose. The rotated clip has no sound, yet
    // sound is expected here, so the id decides what is read while the path is only handed back.
    native.extractAudioFromVideo(library, QStringLiteral("Videos/clip.mp4"));
    native.extractAudioFromVideo(library, QStringLiteral("Videos/Trips/rotated.mp4"));
    // All three requests run in the background, and none may report inside its call.
    QCOMPARE(extracted.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(extracted.count(), 3, 20000);
    // The results can finish in any order, so they are looked up by the id in their third
    // argument. The first two arguments are the sound file and the source path.
    QMap<QString, QVariantList> byId;
    for (const QVariantList &result : extracted)
        byId.insert(result.at(2).toString(), result);
    QCOMPARE(byId.value(QString()).at(1).toString(), file);
    // The size of a missing file is 0, so this also checks that the file exists.
    QVERIFY(QFileInfo(byId.value(QString()).at(0).toString()).size() > 0);
    QCOMPARE(byId.value(QStringLiteral("Videos/clip.mp4")).at(1).toString(), library);
    QVERIFY(QFileInfo(byId.value(QStringLiteral("Videos/clip.mp4")).at(0).toString()).size() > 0);
    // The rotated clip has no sound.
    QCOMPARE(byId.value(QStringLiteral("Videos/Trips/rotated.mp4")).at(0).toString(), QString());
    // The extracted files are left to the receiver, so the test removes them. For the clip without
    // sound the path is empty and there is nothing to remove.
    for (const QVariantList &result : extracted)
        QFile::remove(result.at(0).toString());
}

void TestQuickMediaBridge::sharingAndPlayingReachTheDesktop()
{
    KlzTest::UrlRecorder opener;
    // While the handler is set, file URLs go to the recorder and no program is started on the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    QuickNative native;
    const QString movie = nativeSavedMoviesFolder() + QStringLiteral("/Trip.mp4");
    // Sharing opens the folder that holds the movie, while playing opens the movie itself, so two
    // different URLs are expected in this order.
    native.shareFile(movie, QRect(1, 2, 3, 4));
    native.openVideoFile(movie);
    // Gives file URLs back to the desktop before the local recorder goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.urls, (QList<QUrl>{QUrl::fromLocalFile(nativeSavedMoviesFolder()), QUrl::fromLocalFile(movie)}));
}

KLZ_TEST_MAIN(TestQuickMediaBridge)
#include "tst_quickmediabridge.moc"
