// The photo library over the test user's Pictures and Videos folders: identifiers and their way back to the file
// (and the ones refused), what a walk lists, the albums and their order, and the watcher reporting files that come
// and go but not files rewritten in place.
#include "media/photolibrary.h"
#include "media/photolibrarysnapshot.h"
#include "media/photolibrarywatcher.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativephotolibraryfolders.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Keeps the order of the assets, so comparing the result with a list checks the sorting as well.
QStringList idsOf(const QVector<PhotoAsset> &assets)
{
    QStringList ids;
    for (const PhotoAsset &asset : assets)
        ids.append(asset.localIdentifier);
    return ids;
}

QStringList titlesOf(const QVector<PhotoAlbum> &albums)
{
    QStringList titles;
    for (const PhotoAlbum &album : albums)
        titles.append(album.title);
    return titles;
}
} // namespace

// The fixture library is made once for all tests here, and Qt Test runs the slots in the order
// they are declared. A test that changes files has to undo it or come last, as the watcher test
// does: it leaves a changed red.png and new files behind.
class TestPhotoLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void identifiersLeadBackToTheirFiles();
    void identifiersOutsideTheLibraryAreRefused_data();
    void identifiersOutsideTheLibraryAreRefused();
    void fetchingTellsPicturesFromVideosAndSkipsOtherFiles_data();
    void fetchingTellsPicturesFromVideosAndSkipsOtherFiles();
    void walkListsEveryAssetNewestFirstAndNoHiddenOrOtherFile();
    void aLibraryFolderInsideTheOtherIsListedOnceUnderItsOwnKey();
    void albumsAreAllThenFoldersInNaturalOrder_data();
    void albumsAreAllThenFoldersInNaturalOrder();
    void watcherReportsFilesThatComeAndGo();
};

void TestPhotoLibrary::initTestCase()
{
    // Isolation comes first, because the next line writes into the picture and video folders of
    // whatever user is current.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(KlzTest::makeFixtureLibrary());
}

void TestPhotoLibrary::identifiersLeadBackToTheirFiles()
{
    // The order matters too: pictures first, then videos.
    QCOMPARE(PhotoLibrary::folders(), QStringList({nativePicturesFolder(), nativeVideosFolder()}));
    // Goes from identifier to path and back, so a file has the same identifier whichever way it is
    // reached.
    for (const QString &id : KlzTest::fixtureLibraryIds()) {
        const QString path = PhotoLibrary::pathForLocalIdentifier(id);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(id));
        QCOMPARE(PhotoLibrary::localIdentifierForPath(path), id);
    }
    QCOMPARE(PhotoLibrary::pathForLocalIdentifier(QStringLiteral("Pictures/Trips/photo.jpg")),
             nativePicturesFolder() + QStringLiteral("/Trips/photo.jpg"));
    // A path is normalized before it is turned into an identifier: "Trips/../red.png" becomes
    // "Pictures/red.png". An identifier with ".." in it is refused instead, as the next test
    // shows.
    QCOMPARE(PhotoLibrary::localIdentifierForPath(nativePicturesFolder() + QStringLiteral("/Trips/../red.png")),
             QStringLiteral("Pictures/red.png"));
}

void TestPhotoLibrary::identifiersOutsideTheLibraryAreRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("climbing out") << "Pictures/../.bashrc";
    // Refused for its ".." parts, even though it climbs out of Pictures just to name a path in a
    // folder called Videos.
    QTest::newRow("climbing out below") << "Pictures/Trips/../../Videos/clip.mp4";
    QTest::newRow("a hidden folder") << "Pictures/.hidden/secret.png";
    // A file system would read the double slash as one and find red.png. Refusing it keeps a file
    // from having two identifiers.
    QTest::newRow("an empty part") << "Pictures//red.png";
    QTest::newRow("an absolute path") << "/etc/passwd";
    QTest::newRow("an unknown folder") << "Music/song.mp3";
    // The key alone names the library folder itself, which is no asset; the same goes for the key
    // with a slash and nothing after it.
    QTest::newRow("only the folder") << "Pictures";
    QTest::newRow("the folder and a slash") << "Pictures/";
    QTest::newRow("empty") << "";
}

void TestPhotoLibrary::identifiersOutsideTheLibraryAreRefused()
{
    QFETCH(QString, id);
    QCOMPARE(PhotoLibrary::pathForLocalIdentifier(id), QString());
    PhotoAsset asset;
    // The refusal has to hold for fetching as well, not just for the conversion to a path.
    QVERIFY(!PhotoLibrary::fetchAsset(id, &asset));
    // The other direction: a file in Documents lies in neither library folder, so it has no
    // identifier.
    QCOMPARE(PhotoLibrary::localIdentifierForPath(QDir::homePath() + QStringLiteral("/Documents/red.png")), QString());
}

void TestPhotoLibrary::fetchingTellsPicturesFromVideosAndSkipsOtherFiles_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("album");
    QTest::newRow("picture at the top") << "Pictures/red.png" << int(PhotoAssetMediaTypeImage) << "";
    QTest::newRow("picture two folders down") << "Pictures/Trips/2024/green.jpg" << int(PhotoAssetMediaTypeImage)
                                              << "Trips/2024";
    QTest::newRow("gif") << "Pictures/Trip 10/party.gif" << int(PhotoAssetMediaTypeImage) << "Trip 10";
    QTest::newRow("video") << "Videos/Trips/rotated.mp4" << int(PhotoAssetMediaTypeVideo) << "Trips";
    // Unknown stands for a fetch that has to fail. This identifier and the two after it are well
    // formed, so they are refused for what is on disk: another kind of file, a folder, nothing at
    // all.
    QTest::newRow("text file") << "Pictures/notes.txt" << int(PhotoAssetMediaTypeUnknown) << "";
    QTest::newRow("folder") << "Pictures/Trips" << int(PhotoAssetMediaTypeUnknown) << "";
    QTest::newRow("missing") << "Pictures/gone.png" << int(PhotoAssetMediaTypeUnknown) << "";
}

void TestPhotoLibrary::fetchingTellsPicturesFromVideosAndSkipsOtherFiles()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    QFETCH(QString, album);
    PhotoAsset asset;
    QCOMPARE(PhotoLibrary::fetchAsset(id, &asset), type != PhotoAssetMediaTypeUnknown);
    // After a failed fetch the asset is not looked at; its fields have no expected values.
    if (type == PhotoAssetMediaTypeUnknown)
        return;
    QCOMPARE(asset.localIdentifier, id);
    QCOMPARE(int(asset.mediaType), type);
    // The album is the folder path below the library folder, empty for a file at the top:
    // "Pictures/Trips/2024/green.jpg" is in "Trips/2024".
    QCOMPARE(asset.album, album);
    // The date of an asset is the modification time of its file, so changing that time moves the
    // asset in the listing.
    QCOMPARE(asset.creationDate, QFileInfo(asset.path).lastModified());
}

void TestPhotoLibrary::walkListsEveryAssetNewestFirstAndNoHiddenOrOtherFile()
{
    const PhotoLibrarySnapshot snapshot = PhotoLibrarySnapshot::scan();
    // Comparing the whole lists catches a missing asset, a surplus one and a wrong order at once.
    QCOMPARE(idsOf(snapshot.assets()), KlzTest::fixtureLibraryIds());
    // The folders include nested ones, here one two levels down, but not hidden ones.
    QVERIFY(snapshot.folders().contains(nativePicturesFolder() + QStringLiteral("/Trips/2024")));
    QVERIFY(!snapshot.folders().contains(nativePicturesFolder() + QStringLiteral("/.hidden")));
}

void TestPhotoLibrary::aLibraryFolderInsideTheOtherIsListedOnceUnderItsOwnKey()
{
    // The desktop's Videos folder moved into Pictures.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs");
    QFile file(userDirs);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("XDG_VIDEOS_DIR=\"$HOME/Pictures/Movies\"\n");
    file.close();
    // Makes sure the new setting is in force; otherwise the file below would land in the usual
    // Videos folder and the test would show nothing.
    QCOMPARE(nativeVideosFolder(), nativePicturesFolder() + QStringLiteral("/Movies"));
    QVERIFY(KlzTest::placeInLibrary("Videos/Trips/clip.mp4", "clip_25fps_gop25.mp4", QDateTime::currentDateTime()));

    // The result is kept and the setting and the folder are removed before the checks. A failing
    // QCOMPARE leaves the function at once and would otherwise pass the moved folder on to the
    // tests after it.
    const QStringList ids = idsOf(PhotoLibrarySnapshot::scan().assets());
    QFile::remove(userDirs);
    QDir(nativePicturesFolder() + QStringLiteral("/Movies")).removeRecursively();
    // The file lies below both library folders, as Pictures/Movies/Trips/clip.mp4. It is listed
    // under the key of the inner folder, once, while the rest of Pictures is still listed as
    // before.
    QCOMPARE(ids.count("Videos/Trips/clip.mp4"), 1);
    QVERIFY(!ids.contains("Pictures/Movies/Trips/clip.mp4"));
    QVERIFY(ids.contains("Pictures/Trips/photo.jpg"));
}

void TestPhotoLibrary::albumsAreAllThenFoldersInNaturalOrder_data()
{
    // A set of bits: 1 for pictures, 2 for videos, and 3 for both.
    QTest::addColumn<int>("types");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QStringList>("assets");
    const QStringList pictureFolders{"All Photos", "Trip 2", "Trip 10", "Trips", "Trips/2024"};
    QTest::newRow("pictures: All Photos") << 1 << pictureFolders << "All Photos"
                                          << KlzTest::fixtureLibraryPictureIds();
    QTest::newRow("pictures: Trips") << 1 << pictureFolders << "Trips"
                                     << QStringList{"Pictures/Trips/turned.jpg", "Pictures/Trips/photo.jpg"};
    QTest::newRow("videos") << 2 << QStringList{"All Photos", "Trips"} << "All Photos"
                            << KlzTest::fixtureLibraryVideoIds();
    // With both kinds the titles stay those of the pictures, since the one folder of the videos,
    // "Trips", is shared. Its assets are merged by date, so the video stands between the two
    // pictures.
    QTest::newRow("one folder of both library folders is one album")
        << 3 << pictureFolders << "Trips"
        << QStringList{"Pictures/Trips/turned.jpg", "Videos/Trips/rotated.mp4", "Pictures/Trips/photo.jpg"};
    // The bit 4 matches neither kind, and then there is not even an "All Photos" album.
    QTest::newRow("no such kind") << 4 << QStringList() << "" << QStringList();
}

void TestPhotoLibrary::albumsAreAllThenFoldersInNaturalOrder()
{
    QFETCH(int, types);
    QFETCH(QStringList, titles);
    QFETCH(QString, album);
    QFETCH(QStringList, assets);
    const QVector<PhotoAlbum> albums = PhotoLibrarySnapshot::scan().albums(types);
    QCOMPARE(titlesOf(albums), titles);
    // Has to return before the lookup below: an empty name is in no list, so indexOf() would give
    // -1, which at() does not accept.
    if (album.isEmpty())
        return;
    // The titles have just been found equal to those of the albums, so a position in one list is
    // valid in the other.
    const int index = titles.indexOf(album);
    QCOMPARE(idsOf(albums.at(index).assets), assets);
}

void TestPhotoLibrary::watcherReportsFilesThatComeAndGo()
{
    PhotoLibraryWatcher watcher;
    // Attached before the event loop first runs. Had the first walk been reported as a change, it
    // would be in this spy and the takeFirst() further down would return it instead of the new
    // file.
    QSignalSpy changes(&watcher, &PhotoLibraryWatcher::libraryChanged);
    const QString pictures = nativePicturesFolder();
    // The first walk is no change: it ends with ready() and the whole library.
    QSignalSpy ready(&watcher, &PhotoLibraryWatcher::ready);
    QVERIFY(ready.wait(5000));
    QCOMPARE(idsOf(watcher.snapshot().assets()), idsOf(PhotoLibrarySnapshot::scan().assets()));

    // A file into a folder that exists.
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_red.png"), pictures + QStringLiteral("/Trips/new.png")));
    QVERIFY(changes.wait(5000));
    // The arguments are the identifiers added and those removed. takeFirst() also empties the spy,
    // so each later check sees its own change.
    QCOMPARE(changes.takeFirst(), (QVariantList{QStringList{"Pictures/Trips/new.png"}, QStringList()}));
    // The snapshot already holds the new file when the signal arrives, so a receiver can read it
    // from there.
    QVERIFY(idsOf(watcher.snapshot().assets()).contains(QStringLiteral("Pictures/Trips/new.png")));

    // A new folder with a file, and a second file into it after the folder is watched.
    QVERIFY(QDir().mkpath(pictures + QStringLiteral("/Later")));
    // Copied before the event loop runs again, so the watcher learns of the folder and its file
    // together and has to look inside a new folder to find it.
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_green.jpg"), pictures + QStringLiteral("/Later/a.jpg")));
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.takeFirst().at(0).toStringList(), QStringList{"Pictures/Later/a.jpg"});
    // Reported only if the new folder was itself put under watch. The list holds b.jpg alone,
    // because a.jpg was reported before.
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_green.jpg"), pictures + QStringLiteral("/Later/b.jpg")));
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.takeFirst().at(0).toStringList(), QStringList{"Pictures/Later/b.jpg"});

    // A file removed.
    QVERIFY(QFile::remove(pictures + QStringLiteral("/Trips/new.png")));
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.takeFirst(), (QVariantList{QStringList(), QStringList{"Pictures/Trips/new.png"}}));

    // A file rewritten in place, and a file that is no picture, change no listing.
    QFile rewritten(pictures + QStringLiteral("/red.png"));
    // Appending alters the size and the modification time but not the name, so nothing has come or
    // gone.
    QVERIFY(rewritten.open(QIODevice::Append));
    rewritten.write("x");
    rewritten.close();
    QFile text(pictures + QStringLiteral("/Trips/more-notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    // wait() has to time out. Four quiet periods leave time for the change in the Trips folder to
    // be looked at and found to add no asset.
    QVERIFY(!changes.wait(PhotoLibraryWatcher::kQuietMilliseconds * 4));
}

KLZ_TEST_MAIN(TestPhotoLibrary)
#include "tst_photolibrary.moc"
