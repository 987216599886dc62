// The album models of the picture and video pickers over a test user's dated library: albums, counts and covers,
// rows newest first with their dates and lengths, the date label of visible rows and the days of an album, album
// selection, files that come and go while a model is open, models made while the library is walked, damaged files,
// and the services the models pass on (copies into the project, downloads, video files) with their progress, also
// for a model gone before they end.
#include "media/mediaimagesmodel.h"
#include "media/mediavideosmodel.h"
#include "media/photolibrarywatcher.h"
#include "media/quickimageview.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using KlzTest::ScriptedLibrarySource;

namespace {
// Reads the identifiers through data() and IdRole, the way a view does, so a comparison checks
// both the content and the order of the rows.
QStringList rowIds(const QAbstractListModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), MediaAlbumsModel::IdRole).toString());
    return ids;
}

// The dated fixtures of one album, newest first: "All Photos" when album is empty, else those directly in that
// folder.
QStringList expectedIds(const QString &kind, const QString &album)
{
    QStringList ids;
    // The order of the result is the order of datedFixtureLibrary(); nothing is sorted here, so
    // that list has to be newest first for the comparisons with rowIds() to hold.
    for (const KlzTest::DatedFixture &file : KlzTest::datedFixtureLibrary()) {
        if (!file.id.startsWith(kind + QLatin1Char('/')))
            continue;
        // Drops the first part and the file name: "Pictures/Trips/2024/green.jpg" gives
        // "Trips/2024" and "Pictures/red.png" gives an empty folder. The match below is exact, so
        // "Trips" does not take in the files of "Trips/2024".
        const QString folder = file.id.section(QLatin1Char('/'), 1, -2);
        if (album.isEmpty() || folder == album)
            ids.append(file.id);
    }
    return ids;
}

// A model that has listed its albums, with the first one selected.
template <class Model>
std::unique_ptr<Model> loadedModel(const char *loaded)
{
    // The name of the loaded signal differs between the two models, so it comes in as a SIGNAL()
    // string. The spy is attached after construction, which works because the signal arrives once
    // the event loop runs inside wait().
    auto model = std::make_unique<Model>();
    QSignalSpy spy(model.get(), loaded);
    // Null after five seconds without the signal, so a caller has to check the pointer before
    // using it.
    if (!spy.wait(5000))
        return nullptr;
    // A model that has loaded shows no rows until an album is selected; index 0 is "All Photos".
    model->selectFolder(0);
    return model;
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so a test
// may add or remove files and script the source without regard to the next one.
class TestMediaAlbumModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void albumsAreListedWithCountsAndCovers();
    void rowsAreNewestFirstWithTheirDatesAndLengths();
    void selectingAnAlbum_data();
    void selectingAnAlbum();
    void dateLabelOfVisibleRows_data();
    void dateLabelOfVisibleRows();
    void daysOfAnAlbumNewestFirst();
    void aFileCopiedInWhileOpenIsListedByTheModelOfItsKind();
    void modelsMadeDuringAWalkListItOnceItHasEnded();
    void damagedFilesAreListedAndShowAsUnavailable();
    void picturesAreCopiedIntoTheProjectWithProgress();
    void downloadsAndVideoFilesComplete();
    void theQmlsSignalsAndCallsAreThereAndADownloadCanWait();
    void aModelGoneBeforeItsRequestEndsIsLeftAlone();

private:
    // Shared with the library while a test runs; the test keeps this handle to script progress
    // steps and to hold a request at a gate.
    std::shared_ptr<ScriptedLibrarySource> m_source;
};

void TestMediaAlbumModels::initTestCase()
{
    // Has to come before the library is touched, since the tests write and delete files in the
    // user's picture and video folders. A failure here makes Qt Test skip the test functions.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
}

void TestMediaAlbumModels::init()
{
    // Made again each time because some tests add or remove files, while the others count on
    // exactly 7 pictures and 5 videos.
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
    m_source = std::make_shared<ScriptedLibrarySource>();
    PhotoLibrary_setSource(m_source);
}

void TestMediaAlbumModels::cleanup()
{
    // The scripted source is taken out of the library first; then pool work still running gets up
    // to ten seconds to end, so that it does not reach into the files of the next test.
    PhotoLibrary_setSource(nullptr);
    QThreadPool::globalInstance()->waitForDone(10000);
}

void TestMediaAlbumModels::albumsAreListedWithCountsAndCovers()
{
    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
    QVERIFY(images && videos);

    // Numbers in names compare as numbers: "Trip 2" comes before "Trip 10", which a plain
    // character sort would turn round. A nested folder is an album of its own, titled with its
    // path.
    QCOMPARE(images->getFolderList(),
             QStringList({"All Photos", "Trip 2", "Trip 10", "Trips", "Trips/2024"}));
    QList<int> counts;
    // Runs one step past both ends of the five albums, 0 to 4; -1 and 5 have to give 0 instead of
    // reading outside the list.
    for (int i = -1; i <= 5; ++i)
        counts.append(images->imageCountInFolder(i));
    // "Trips" counts 2, without the picture in "Trips/2024". The four folders add up to 5 of the 7
    // pictures; the other two, red.png and broken.png, lie directly in Pictures and appear in "All
    // Photos" alone.
    QCOMPARE(counts, QList<int>({0, 7, 1, 1, 2, 1, 0}));
    // The cover is the newest picture of each album. turned.jpg is the newest of the whole library
    // as well as of "Trips", so it stands in the list twice.
    QCOMPARE(images->getFolderImageIdList(),
             QStringList({"Pictures/Trips/turned.jpg", "Pictures/Trip 2/quadrants.png", "Pictures/Trip 10/party.gif",
                          "Pictures/Trips/turned.jpg", "Pictures/Trips/2024/green.jpg"}));

    // A folder of both libraries is one album; pictures never count in the videos model.
    QCOMPARE(videos->getFolderList(), QStringList({"All Photos", "Trips"}));
    QCOMPARE(videos->videoCountInFolder(0), 5);
    QCOMPARE(videos->videoCountInFolder(1), 3);
    QCOMPARE(videos->getFolderVideoIdList(), QStringList({"Videos/clip.mp4", "Videos/Trips/rotated.mp4"}));
}

void TestMediaAlbumModels::rowsAreNewestFirstWithTheirDatesAndLengths()
{
    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
    QVERIFY(images && videos);
    QCOMPARE(rowIds(*images), expectedIds("Pictures", QString()));
    // A picture's row gives an empty path; the identifier is what the copy and download calls
    // take.
    QCOMPARE(images->data(images->index(0), MediaAlbumsModel::PathRole).toString(), QString());
    // Row 99 is past the end, so index() returns an invalid index, and data() has to answer it
    // with an invalid variant.
    QVERIFY(!images->data(images->index(99), MediaAlbumsModel::IdRole).isValid());
    QCOMPARE(images->roleNames().value(MediaAlbumsModel::IdRole), QByteArray("id"));

    QCOMPARE(rowIds(*videos), expectedIds("Videos", QString()));
    const QHash<int, QByteArray> roles = videos->roleNames();
    QCOMPARE(roles.value(MediaVideosModel::DurationRole), QByteArray("duration"));
    QCOMPARE(roles.value(MediaVideosModel::DateRole), QByteArray("date"));
    for (const KlzTest::DatedFixture &file : KlzTest::datedFixtureLibrary()) {
        // Pictures are in the fixture list too; indexOf() gives -1 for them and they are passed
        // over. Dates are compared as seconds since the epoch, held in a double.
        const int row = rowIds(*videos).indexOf(file.id);
        if (row >= 0)
            QCOMPARE(videos->data(videos->index(row), MediaVideosModel::DateRole).toDouble(),
                     double(file.date.toSecsSinceEpoch()));
    }

    // Lengths are read apart from the listing and the rows change when they are known; a damaged file has none.
    QSignalSpy changed(videos.get(), &QAbstractItemModel::dataChanged);
    // Used in two ways: first to ask for a length that may not be known yet, later to read the
    // known value.
    const auto length = [&](int row) {
        return videos->data(videos->index(row), MediaVideosModel::DurationRole).toDouble();
    };
    // The values are thrown away; the loop is there to ask once for the length of each row. The
    // spy already exists by then, so no change is missed.
    for (int row = 0; row < videos->rowCount(); ++row)
        length(row);
    // One change for each of the 5 videos, so the damaged one reports too, although its length
    // stays 0.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 5, 10000);
    const QStringList ids = rowIds(*videos);
    QCOMPARE(length(ids.indexOf("Videos/clip.mp4")), 4.0);
    QCOMPARE(length(ids.indexOf("Videos/Trips/vp9.webm")), 2.0);
    QCOMPARE(length(ids.indexOf("Videos/Trips/mjpeg.avi")), 1.0);
    QCOMPARE(length(ids.indexOf("Videos/broken.mp4")), 0.0);
}

void TestMediaAlbumModels::selectingAnAlbum_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a sub-folder") << 3 << "Trips" << "Trips";
    QTest::newRow("a folder inside it") << 4 << "Trips/2024" << "Trips/2024";
    // Albums are numbered 0 to 4, so -3 and 5 are both outside; they select album 0 and return its
    // title, not an empty one.
    QTest::newRow("below the first: the first") << -3 << "All Photos" << "";
    QTest::newRow("past the last: the first") << 5 << "All Photos" << "";
}

void TestMediaAlbumModels::selectingAnAlbum()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, folder);
    MediaImagesModel model;
    QSignalSpy loaded(&model, &MediaImagesModel::imagesLoaded);
    QVERIFY(loaded.wait(5000));
    // Loading alone selects nothing: the albums are known, but there are no rows before the first
    // selectFolder().
    QCOMPARE(model.rowCount(), 0);
    // Starts from album 1, which none of the data rows leads to, so each of them is a real change
    // of album, also those that fall back to album 0. The spy comes after this call and does not
    // count it.
    model.selectFolder(1);
    QSignalSpy folderChanged(&model, &MediaAlbumsModel::currentFolderChanged);
    QCOMPARE(model.selectFolder(index), title);
    QCOMPARE(rowIds(model), expectedIds("Pictures", folder));
    QCOMPARE(folderChanged.count(), 1);
    // Selecting the same album again is silent. For -3 this means that the album arrived at is
    // compared, not the number passed: the first call goes from 1 to 0, the second stays at 0.
    model.selectFolder(index);
    QCOMPARE(folderChanged.count(), 1);
}

void TestMediaAlbumModels::dateLabelOfVisibleRows_data()
{
    // Rows of "All Photos": 0 turned and 1 party (Jun 15), 2 quadrants and 3 broken (Jun 14), 4 green and 5 red
    // (Jun 12), 6 photo (Dec 31, 2023). The grid gives the older (larger) row first.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("label");
    QTest::newRow("one day") << 1 << 0 << "Jun 15, 2024";
    QTest::newRow("one row") << 3 << 3 << "Jun 14, 2024";
    // Within one year only the older end carries the year: row 5 is Jun 12 and row 1 is Jun 15,
    // both 2024. Across a new year, as in the next case, both ends carry it.
    QTest::newRow("days of one year") << 5 << 1 << "Jun 12, 2024 - Jun 15";
    QTest::newRow("across a new year") << 6 << 2 << "Dec 31, 2023 - Jun 14, 2024";
    // The first row has to be the larger or equal one; 5 and 9 are the wrong way round and give an
    // empty label.
    QTest::newRow("newer row first") << 5 << 9 << "";
    QTest::newRow("a negative row") << 3 << -1 << "";
    // The last row is 6, so 12 has no date and the label is empty although row 0 has one.
    QTest::newRow("past the last row") << 12 << 0 << "";
}

void TestMediaAlbumModels::dateLabelOfVisibleRows()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, label);
    auto model = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    QVERIFY(model);
    QCOMPARE(model->getDisplayDateRangeString(first, last), label);
    // Asked again with the same rows, the answer has to be the same, whether it is worked out anew
    // or remembered.
    QCOMPARE(model->getDisplayDateRangeString(first, last), label);
}

void TestMediaAlbumModels::daysOfAnAlbumNewestFirst()
{
    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
    QVERIFY(images && videos);
    // Flattens each day to "date @row", where the row is the first one of that day, so that a
    // mismatch is readable in the output.
    const auto days = [](const QVariantList &list) {
        QStringList result;
        for (const QVariant &day : list) {
            const QVariantMap map = day.toMap();
            result.append(QStringLiteral("%1 @%2").arg(map.value("dateString").toString()).arg(map.value("index").toInt()));
        }
        return result;
    };
    // The seven rows fall into days as 0-1, 2-3, 4-5 and 6, hence the starts 0, 2, 4 and 6.
    QCOMPARE(days(images->getDaysList()),
             QStringList({"Jun 15, 2024 @0", "Jun 14, 2024 @2", "Jun 12, 2024 @4", "Dec 31, 2023 @6"}));
    QCOMPARE(days(videos->getDaysList()),
             QStringList({"Jun 15, 2024 @0", "Jun 13, 2024 @1", "Jun 11, 2024 @3", "Jun 10, 2024 @4"}));
    // The days and their rows belong to the selected album. "Trips" lacks the newest video,
    // clip.mp4, so its days start one row earlier: Jun 13 moves from 1 to 0 and Jun 11 from 3 to
    // 2.
    videos->selectFolder(1);
    QCOMPARE(days(videos->getDaysList()), QStringList({"Jun 13, 2024 @0", "Jun 11, 2024 @2"}));
}

void TestMediaAlbumModels::aFileCopiedInWhileOpenIsListedByTheModelOfItsKind()
{
    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
    QVERIFY(images && videos);
    images->selectFolder(3);
    // These spies are attached after the first loading, so their counts hold just what the copied
    // file causes.
    QSignalSpy imagesLoaded(images.get(), &MediaImagesModel::imagesLoaded);
    QSignalSpy videosLoaded(videos.get(), &MediaVideosModel::videosLoaded);
    QSignalSpy reset(images.get(), &QAbstractItemModel::modelReset);

    QVERIFY(KlzTest::placeInLibrary("Pictures/Trips/new.png", "still_red.png", QDateTime::currentDateTime()));
    QVERIFY(imagesLoaded.wait(5000));
    // One change gives one reset, so a view rebuilds its rows once.
    QCOMPARE(reset.count(), 1);
    // The album shown is still the one of that index, now with the new picture first.
    QCOMPARE(images->currentFolder(), 3);
    // The file is dated now and the fixtures 2024 or earlier, so it sorts first. value(0) gives an
    // empty string for an empty list, which makes the check fail instead of crash.
    QCOMPARE(rowIds(*images).value(0), QString("Pictures/Trips/new.png"));
    QCOMPARE(images->imageCountInFolder(0), 8);
    // There is no signal to wait for here: the pause gives the videos model time to report wrongly
    // before its count is checked to be zero.
    QTest::qWait(300);
    QCOMPARE(videosLoaded.count(), 0);

    // A new folder of videos is a new album; removing a file lists again too.
    QVERIFY(KlzTest::placeInLibrary("Videos/Zoo/clip.mp4", "clip_24fps.mp4", QDateTime::currentDateTime()));
    QVERIFY(videosLoaded.wait(5000));
    QCOMPARE(videos->getFolderList(), QStringList({"All Photos", "Trips", "Zoo"}));
    QVERIFY(QFile::remove(PhotoLibrary::pathForLocalIdentifier("Videos/broken.mp4")));
    QVERIFY(videosLoaded.wait(5000));
    // 5 videos, one added, one removed. The number is the same as at the start, so the next check
    // is what shows that the damaged file itself has gone.
    QCOMPARE(videos->videoCountInFolder(0), 5);
    QVERIFY(!rowIds(*videos).contains("Videos/broken.mp4"));
}

// The models made together share one walk of the library and list nothing of it until it has ended; a model made
// while a change waits to be walked lists the last walk at once, and the change when its walk ends.
void TestMediaAlbumModels::modelsMadeDuringAWalkListItOnceItHasEnded()
{
    // No event loop runs between these lines, so no walk can have been reported yet. The spies
    // below are therefore in time, and the models are still empty when they are checked.
    MediaImagesModel images;
    MediaVideosModel videos;
    MediaImagesModel more;
    QSignalSpy imagesLoaded(&images, &MediaImagesModel::imagesLoaded);
    QSignalSpy videosLoaded(&videos, &MediaVideosModel::videosLoaded);
    QSignalSpy moreLoaded(&more, &MediaImagesModel::imagesLoaded);
    QVERIFY(images.getFolderList().isEmpty() && videos.getFolderList().isEmpty());
    // Without albums there is nothing to fall back to: the title is empty, where a loaded model
    // would return "All Photos".
    QCOMPARE(images.selectFolder(0), QString());
    QVERIFY(imagesLoaded.wait(5000));
    // The other two signals may already have come during the wait above. Another wait() would then
    // look for a second signal and time out; QTRY_COMPARE accepts a count already reached.
    QTRY_COMPARE(videosLoaded.count(), 1);
    QTRY_COMPARE(moreLoaded.count(), 1);
    QCOMPARE(images.imageCountInFolder(0), 7);
    QCOMPARE(more.getFolderList(), images.getFolderList());
    QCOMPARE(videos.videoCountInFolder(0), 5);

    QVERIFY(KlzTest::placeInLibrary("Pictures/Trips/new.png", "still_red.png", QDateTime::currentDateTime()));
    // Made right after the file is placed, before the event loop can deliver news of it. That is
    // why its first listing still has 7 pictures and its second 8.
    MediaImagesModel later;
    QSignalSpy laterLoaded(&later, &MediaImagesModel::imagesLoaded);
    QVERIFY(laterLoaded.wait(5000));
    QCOMPARE(later.imageCountInFolder(0), 7);
    QVERIFY(laterLoaded.wait(5000));
    QCOMPARE(later.imageCountInFolder(0), 8);
    QCOMPARE(images.imageCountInFolder(0), 8);
    // Two quiet periods of the watcher, long enough for a surplus signal to show up in the counts
    // below.
    QTest::qWait(PhotoLibraryWatcher::kQuietMilliseconds * 2);
    // One for the first walk and one for the new picture. The videos model stays at one, as no
    // video came or went.
    QCOMPARE(imagesLoaded.count(), 2);
    QCOMPARE(videosLoaded.count(), 1);
}

void TestMediaAlbumModels::damagedFilesAreListedAndShowAsUnavailable()
{
    for (const QString &id : {QStringLiteral("Pictures/broken.png"), QStringLiteral("Videos/broken.mp4")}) {
        QuickImageView damaged;
        // Loads next to the damaged one to show that a failure stays with the view it belongs to.
        QuickImageView sound;
        const bool video = id.startsWith("Videos/");
        video ? damaged.setVideoId(id) : damaged.setImgId(id);
        video ? sound.setVideoId("Videos/clip.mp4") : sound.setImgId("Pictures/red.png");
        QTRY_VERIFY_WITH_TIMEOUT(damaged.thumbnailFailed(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!sound.image().isNull(), 10000);
        QVERIFY(!sound.thumbnailFailed());
        // Another identifier starts over.
        video ? damaged.setVideoId("Videos/clip.mp4") : damaged.setImgId("Pictures/red.png");
        // The failure is cleared by setting the identifier, before the new thumbnail has come; the
        // check after the image arrives shows that it stays cleared.
        QVERIFY(!damaged.thumbnailFailed());
        QTRY_VERIFY_WITH_TIMEOUT(!damaged.image().isNull(), 10000);
        QVERIFY(!damaged.thumbnailFailed());
    }
}

void TestMediaAlbumModels::picturesAreCopiedIntoTheProjectWithProgress()
{
    QTemporaryDir project;
    auto model = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    QVERIFY(model);
    QSignalSpy copied(model.get(), &MediaImagesModel::copyImageToProjectDirectoryComplete);
    QSignalSpy shown(model.get(), &MediaAlbumsModel::showProgressHUD);
    QSignalSpy hidden(model.get(), &MediaAlbumsModel::hideProgressHUD);

    // Without a project folder nothing is copied and nothing is said.
    model->copyImageToProjectDirectoryAsync("Pictures/red.png", "albumPhoto");
    // No signal is expected, so the test can do no more than give a wrong one time to arrive.
    QTest::qWait(200);
    QCOMPARE(copied.count(), 0);

    QSignalSpy dirChanged(model.get(), &MediaImagesModel::projectDirChanged);
    model->setProjectDir(project.path());
    // The same folder a second time is no change and does not signal again.
    model->setProjectDir(project.path());
    QCOMPARE(dirChanged.count(), 1);
    m_source->setProgress("Pictures/Trips/2024/green.jpg", {0.25, 0.5});
    model->copyImageToProjectDirectoryAsync("Pictures/Trips/2024/green.jpg", "albumPhoto");
    // The first copy is awaited before the second starts, so copied.at(0) and copied.at(1) are
    // certain to be in the order of the calls.
    QVERIFY(copied.wait(5000));
    model->copyImageToProjectDirectoryAsync("Pictures/red.png", "albumPhoto");
    QVERIFY(copied.wait(5000));
    // The name is the given prefix, a number and the extension of the source. The .png starts at 1
    // again although albumPhoto-1.jpg exists. The second argument is 0 for success.
    QCOMPARE(copied.at(0), QVariantList({project.filePath("albumPhoto-1.jpg"), 0}));
    QCOMPARE(copied.at(1), QVariantList({project.filePath("albumPhoto-1.png"), 0}));
    // Both come from the two steps scripted for green.jpg; red.png has none. The HUD is hidden
    // once for each copy all the same, also for the one that never showed it.
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(1).toFloat(), 0.5f);
    QCOMPARE(hidden.count(), 2);

    model->copyImageToProjectDirectoryAsync("Pictures/gone.png", "albumPhoto");
    QVERIFY(copied.wait(5000));
    // A missing picture still completes, with an empty path and -1, so a caller waiting for the
    // signal is not left hanging.
    QCOMPARE(copied.at(2), QVariantList({QString(), -1}));
}

void TestMediaAlbumModels::downloadsAndVideoFilesComplete()
{
    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
    QVERIFY(images && videos);
    QVERIFY(images->isImageAnimatable("Pictures/Trip 10/party.gif"));
    QVERIFY(!images->isImageAnimatable("Pictures/red.png"));

    QSignalSpy downloaded(images.get(), &MediaImagesModel::downloadImageAssetComplete);
    images->downloadImageAssetAsync("Pictures/Trip 10/party.gif");
    QVERIFY(downloaded.wait(5000));
    QCOMPARE(downloaded.at(0).at(1).toInt(), 0);
    // The slashes of the identifier become underscores and the space stays, so pictures of the
    // same name in different folders get different files.
    QVERIFY(downloaded.at(0).at(0).toString().endsWith("Pictures_Trip 10_party.gif"));
    QVERIFY(QFileInfo(downloaded.at(0).at(0).toString()).isFile());

    QSignalSpy fetched(videos.get(), &MediaVideosModel::fetchVideoAssetPathComplete);
    videos->fetchVideoAssetPath("Videos/Trips/vp9.webm");
    QVERIFY(fetched.wait(5000));
    const QString path = PhotoLibrary::pathForLocalIdentifier("Videos/Trips/vp9.webm");
    // A video is not copied: the path and the URL are those of the file in the library. The
    // identifier comes back too, so that an answer can be matched to its request.
    QCOMPARE(fetched.at(0), QVariantList({path, "Videos/Trips/vp9.webm", QUrl::fromLocalFile(path).toString(), 0}));
    // The file exists but is no video, so the request fails. The identifier is still handed back,
    // with an empty path, an empty URL and -1.
    videos->fetchVideoAssetPath("Pictures/red.png");
    QVERIFY(fetched.wait(5000));
    QCOMPARE(fetched.at(1), QVariantList({QString(), "Pictures/red.png", QString(), -1}));
}

namespace {
// Outside any object because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList g_debugLines;
void recordDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed, and debug lines are
    // gathered instead of printed.
    if (type == QtDebugMsg)
        g_debugLines << message;
}
} // namespace

void TestMediaAlbumModels::theQmlsSignalsAndCallsAreThereAndADownloadCanWait()
{
    // The pickers' handlers and calls name these; signals declared for them are never emitted.
    const struct
    {
        const QMetaObject *meta;
        const char *signature;
        bool signal;
    } members[] = {
        {&MediaImagesModel::staticMetaObject, "threadBeginImagesLoading()", true},
        {&MediaImagesModel::staticMetaObject, "threadEndImagesLoading()", true},
        {&MediaImagesModel::staticMetaObject, "imagesLoadingStarted()", true},
        {&MediaImagesModel::staticMetaObject, "refreshImages()", false},
        {&MediaImagesModel::staticMetaObject, "downloadImageAsset(QString)", false},
        {&MediaVideosModel::staticMetaObject, "threadBeginVideosLoading()", true},
        {&MediaVideosModel::staticMetaObject, "threadEndVideosLoading()", true},
        {&MediaVideosModel::staticMetaObject, "videosLoadingStarted()", true},
        {&MediaVideosModel::staticMetaObject, "refreshVideos()", false},
    };
    for (const auto &member : members) {
        // Looks the text up as it stands, so the signatures above are in Qt's normalized form,
        // without spaces and with QString in place of a const reference. A missing member gives
        // -1, and the failure then names it.
        const int index = member.meta->indexOfMethod(member.signature);
        QVERIFY2(index >= 0, member.signature);
        // QMetaMethod::Method means an invokable; a member turned into a slot would fail here even
        // though QML could still call it.
        QCOMPARE(member.meta->method(index).methodType(), member.signal ? QMetaMethod::Signal : QMetaMethod::Method);
    }

    auto images = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
    QVERIFY(images);

    // The download that waits gives the cache's copy at once, its progress written out and on the HUD after.
    QSignalSpy shown(images.get(), &MediaAlbumsModel::showProgressHUD);
    m_source->setProgress("Pictures/Trips/2024/green.jpg", {0.25, 0.5});
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&recordDebug);
    QString path;
    // Called by name, as QML does it. The model lives in this thread, so the call is direct and
    // the path is filled in on return.
    QVERIFY(QMetaObject::invokeMethod(images.get(), "downloadImageAsset", Q_RETURN_ARG(QString, path),
                                      Q_ARG(QString, "Pictures/Trips/2024/green.jpg")));
    // Put back before the checks that follow, so that the gathered lines are those of the call
    // itself.
    qInstallMessageHandler(previous);
    QVERIFY(path.endsWith("Pictures_Trips_2024_green.jpg"));
    const auto bytesOf = [](const QString &file) {
        QFile handle(file);
        return handle.open(QIODevice::ReadOnly) ? handle.readAll() : QByteArray();
    };
    // bytesOf() gives an empty array for a file it cannot open, and two of those would compare
    // equal; so the copy has to be shown to have content first.
    QVERIFY(!bytesOf(path).isEmpty());
    QCOMPARE(bytesOf(path), bytesOf(PhotoLibrary::pathForLocalIdentifier("Pictures/Trips/2024/green.jpg")));
    QVERIFY2(g_debugLines.contains("Download image asset progress 0.5"), qPrintable(g_debugLines.join('|')));
    // The HUD signals come after the call has returned, so the event loop has to run before both
    // scripted steps are counted.
    QTRY_COMPARE(shown.count(), 2);
    QVERIFY(images->downloadImageAsset("Pictures/gone.png").isEmpty());
}

void TestMediaAlbumModels::aModelGoneBeforeItsRequestEndsIsLeftAlone()
{
    // Set before the copy is asked for, so the request for red.png is still held when its model is
    // destroyed.
    m_source->holdAtGate("Pictures/red.png");
    // Declared outside the block below: the copy ends after the models are gone, and its target
    // folder has to exist until then.
    QTemporaryDir project;
    {
        auto model = loadedModel<MediaImagesModel>(SIGNAL(imagesLoaded()));
        QVERIFY(model);
        model->setProjectDir(project.path());
        model->copyImageToProjectDirectoryAsync("Pictures/red.png", "albumPhoto");
        auto videos = loadedModel<MediaVideosModel>(SIGNAL(videosLoaded()));
        QVERIFY(videos);
        videos->fetchVideoAssetPath("Videos/clip.mp4");
        // Asks for a length and ignores the answer, which leaves a second kind of request under
        // way when the block ends.
        videos->data(videos->index(0), MediaVideosModel::DurationRole);
    }
    // Opened once both models are destroyed, so the copy is certain to end without its model.
    m_source->openGate("Pictures/red.png");
    QThreadPool::globalInstance()->waitForDone(10000);
    // The workers have ended, but what they posted to this thread is delivered while the event
    // loop runs; the pause gives such a late answer the chance to touch a model that is gone.
    QTest::qWait(300);
    // The copy itself is not cancelled with the model: the file is there although nobody was left
    // to hear of it.
    QVERIFY(QFileInfo::exists(project.filePath("albumPhoto-1.png")));
}

KLZ_TEST_MAIN(TestMediaAlbumModels)
#include "tst_mediaalbummodels.moc"
