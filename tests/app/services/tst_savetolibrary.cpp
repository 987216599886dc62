// Saving into the photo library: an exported movie copied into Videos/Klipzar under its name and then with -1, -2,
// its poster frame upright; a movie that does not fit refused before anything is written, with the missing size
// from an injected free space; the short message below the system's reserve; failures that say why; pictures as
// numbered PNGs with the real result; the size texts; a photo stored sideways loaded upright for the engine; and
// sharing and playing reaching the desktop's opener; a save killed mid-copy never leaves a cut movie under a movie's
// name; the message of an export that filled the disk.
#include "app/services/nativesavetolibrary.h"
#include "app/services/nativesharing.h"
#include "app/services/nativestoragespace.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativephotolibraryfolders.h"
#include "avframework/platform/nativeimageloader.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/urlrecorder.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace {
constexpr qint64 MiB = 1024 * 1024;
// The child of the kill case saves the movie named after this option into the library, then ends.
const char *const kChildOption = "--save-movie";
// The limit for each wait in the kill case: for the child to start, for its first file to show and
// for its end.
constexpr int kChildWaitMs = 20000;

// What the injected probe reports, in bytes, with -1 for a space that cannot be measured. The
// probe reads it when it is called, so a test may set it before or after installing the probe, as
// long as that is before the save.
qint64 g_freeSpace = -1;
qint64 injectedFreeSpace(const QString &)
{
    return g_freeSpace;
}

// A file that cannot be opened gives an empty array, which does not match the bytes of a fixture
// movie.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a temporary file left behind by a save would appear in the
// comparisons. The sorting by name gives them a fixed order.
QStringList savedMovies()
{
    return QDir(nativeSavedMoviesFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

// The tests share one directory of exports and one recorder for opened addresses, but each starts
// with empty library folders and the real free space. A test that puts a file into the place of a
// library folder has to remove it itself.
class TestSaveToLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void moviesAreCopiedUnderTheirNameThenNumbered();
    void theSavedMoviesPosterIsUpright();
    void aMovieThatDoesNotFitIsRefusedWithTheMissingSize();
    void storageMessages_data();
    void storageMessages();
    void exportStorageMessages_data();
    void exportStorageMessages();
    void failedSavesSayWhy();
    void aCopyCutShortNeverStandsUnderTheMovieName();
    void picturesAreSavedAsNumberedPngs();
    void sizeTexts_data();
    void sizeTexts();
    void aPhotoStoredSidewaysLoadsUprightForTheEngine();
    void sharingShowsTheFolderAndPlayingOpensTheMovie();

private:
    QString exported(const QString &fixture, const QString &name);

    QTemporaryDir m_exports;
    KlzTest::UrlRecorder m_opener;
};

void TestSaveToLibrary::initTestCase()
{
    // This must come first: init deletes the folders of saved movies and pictures with all they
    // hold, and they have to be the isolated ones by then.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_exports.isValid());
    // The expected texts contain 300.0 MB and 1,023 bytes, whose decimal point and grouping comma
    // depend on the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Addresses of local files now go to the recorder's open slot, so no file manager or player
    // starts during the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
}

void TestSaveToLibrary::init()
{
    // Takes back a probe that an earlier test or row installed, so that later saves see the real
    // disk.
    nativeSetFreeSpaceProbe(nullptr);
    QDir(nativeSavedMoviesFolder()).removeRecursively();
    QDir(nativeSavedPicturesFolder()).removeRecursively();
}

void TestSaveToLibrary::cleanupTestCase()
{
    nativeSetFreeSpaceProbe(nullptr);
    // The recorder is a member of this object, so the handler is removed while it still exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Puts a fixture into the exports under a chosen name and returns its path, or an empty string if
// the copy failed. QFile::copy does not overwrite, so an earlier file of that name is removed
// first.
QString TestSaveToLibrary::exported(const QString &fixture, const QString &name)
{
    const QString path = m_exports.filePath(name);
    QFile::remove(path);
    return QFile::copy(KlzTest::fixturePath(fixture), path) ? path : QString();
}

void TestSaveToLibrary::moviesAreCopiedUnderTheirNameThenNumbered()
{
    const QString movie = exported(QStringLiteral("clip_25fps_gop25.mp4"), QStringLiteral("My Movie.mp4"));
    // A name without a suffix: its number goes to the end, as in Movie-1, while for My Movie.mp4
    // it goes before the suffix.
    const QString bare = exported(QStringLiteral("clip_25fps_gop25.mp4"), QStringLiteral("Movie"));
    for (int round = 0; round < 3; ++round) {
        char message[1024] = {};
        QVERIFY(nativeSaveVideoToAlbum(movie.toUtf8().constData(), message, sizeof message, nullptr));
        // A successful save leaves the message empty, so a caller can take text in the buffer as a
        // failure.
        QCOMPARE(message[0], '\0');
    }
    // The message buffer and the poster are both optional: null with a size of 0 is accepted.
    QVERIFY(nativeSaveVideoToAlbum(bare.toUtf8().constData(), nullptr, 0, nullptr));
    QVERIFY(nativeSaveVideoToAlbum(bare.toUtf8().constData(), nullptr, 0, nullptr));
    // Three saves of one movie and two of the other give five files. The numbered names stand
    // before the plain My Movie.mp4 because a hyphen sorts before a dot.
    QCOMPARE(savedMovies(), (QStringList{"Movie", "Movie-1", "My Movie-1.mp4", "My Movie-2.mp4", "My Movie.mp4"}));
    // Both exports were made from the same fixture, so all five copies are compared with the one
    // movie.
    for (const QString &name : savedMovies())
        QCOMPARE(contentOf(nativeSavedMoviesFolder() + QLatin1Char('/') + name), contentOf(movie));
    // Saving copies and does not move: the export is still in its place.
    QVERIFY(QFileInfo::exists(movie));
}

void TestSaveToLibrary::theSavedMoviesPosterIsUpright()
{
    QImage poster;
    const QString movie = exported(QStringLiteral("clip_rotated90.mp4"), QStringLiteral("Portrait.mp4"));
    QVERIFY(nativeSaveVideoToAlbum(movie.toUtf8().constData(), nullptr, 0, &poster));
    // The size shows that the poster is portrait, but it would be the same if the picture were
    // turned the wrong way round. The turn read from the frame's own marking below tells 90 from
    // 270, and index 0 shows that it is the first frame.
    QCOMPARE(poster.size(), QSize(90, 160));
    int turn = -1;
    QCOMPARE(KlzTest::readFrameIndexAnyRotation(poster, &turn), 0);
    QCOMPARE(turn, 90);
}

void TestSaveToLibrary::aMovieThatDoesNotFitIsRefusedWithTheMissingSize()
{
    // 800 MiB that take no room on the test machine's disk.
    const QString movie = m_exports.filePath(QStringLiteral("Long.mp4"));
    QFile sparse(movie);
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(800 * MiB));
    sparse.close();
    // 800 MiB for the movie less 500 MiB free gives the 300.0 MB in the message.
    g_freeSpace = 500 * MiB;
    nativeSetFreeSpaceProbe(&injectedFreeSpace);

    char message[1024] = {};
    QVERIFY(!nativeSaveVideoToAlbum(movie.toUtf8().constData(), message, sizeof message, nullptr));
    QCOMPARE(QString::fromUtf8(message),
             QStringLiteral("There's not enough storage space to save the output video. About 300.0 MB more space is "
                            "needed. \n\nYou can make more storage available by deleting items in this computer's "
                            "disk."));
    // The refusal comes before the copy begins, so not even a hidden file is left.
    QVERIFY(savedMovies().isEmpty());

    // A small buffer gets the start of the message, terminated.
    char small[20];
    // The buffer is filled with x, so the end of the text must have been written by the save. Of
    // its 20 bytes, 19 hold "There's not enough " with its last space, and one holds the
    // terminator.
    std::memset(small, 'x', sizeof small);
    QVERIFY(!nativeSaveVideoToAlbum(movie.toUtf8().constData(), small, sizeof small, nullptr));
    QCOMPARE(QByteArray(small), QByteArray("There's not enough "));
    QFile::remove(movie);
}

// All rows ask about a movie of 800 MiB. An error text is passed on unchanged, even with 10 GiB
// free. The short text stands for the cases with no useful number: less than the reserve, no
// measurement, or more room than the movie needs. With 600 MiB free the missing part is 800 - 600
// = 200.
void TestSaveToLibrary::storageMessages_data()
{
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    const QString shortText = QStringLiteral("No enough storage space.");
    QTest::newRow("an error explains itself") << qint64(10 * 1024 * MiB) << "Permission denied"
                                              << "Permission denied";
    QTest::newRow("less than the system's reserve") << qint64(100 * MiB) << "" << shortText;
    QTest::newRow("cannot be measured") << qint64(-1) << "" << shortText;
    QTest::newRow("room enough after all") << qint64(2000 * MiB) << "" << shortText;
    QTest::newRow("too little") << qint64(600 * MiB) << ""
                                << "There's not enough storage space to save the output video. About 200.0 MB more "
                                   "space is needed. \n\nYou can make more storage available by deleting items in this "
                                   "computer's disk.";
}

void TestSaveToLibrary::storageMessages()
{
    QFETCH(qint64, free);
    QFETCH(QString, error);
    QFETCH(QString, message);
    const QString movie = m_exports.filePath(QStringLiteral("Sized.mp4"));
    QFile sparse(movie);
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(800 * MiB));
    sparse.close();
    g_freeSpace = free;
    nativeSetFreeSpaceProbe(&injectedFreeSpace);
    // The free space reported to callers is the probe's figure less a reserve of 200 MiB: 600
    // becomes 400, and 100 becomes -100. A failed measurement stays at -1 and has nothing taken
    // off.
    QCOMPARE(nativeFreeDiskSpace(), free < 0 ? -1 : free - 200 * MiB);
    char buffer[1024] = {};
    const QByteArray errorText = error.toUtf8();
    // A missing error is passed as null and not as an empty text.
    nativeCheckStorageSpace(error.isEmpty() ? nullptr : errorText.constData(), buffer, sizeof buffer,
                            movie.toUtf8().constData());
    QCOMPARE(QString::fromUtf8(buffer), message);
    // The directory of exports outlives the test, so each row removes the movie it made.
    QFile::remove(movie);
}

void TestSaveToLibrary::exportStorageMessages_data()
{
    QTest::addColumn<qint64>("more");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing estimated") << qint64(0) << "No enough storage space.";
    // 3 MiB and a half are 3,670,016 bytes, shown with one decimal as 3.5 MB.
    QTest::newRow("a few megabytes")
        << qint64(3 * MiB + MiB / 2)
        << "There's not enough storage space to export the movie. About 3.5 MB more space is needed. \n\nYou can "
           "make more storage available by deleting items in this computer's disk.";
}

void TestSaveToLibrary::exportStorageMessages()
{
    QFETCH(qint64, more);
    QFETCH(QString, message);
    // The shortage is handed over ready made, so no probe and no movie are needed here. A shortage
    // of 0 gives the short text without a number.
    QCOMPARE(nativeExportStorageMessage(more), message);
}

void TestSaveToLibrary::failedSavesSayWhy()
{
    char message[1024] = {};
    QVERIFY(!nativeSaveVideoToAlbum("/nonexistent/export.mp4", message, sizeof message, nullptr));
    QVERIFY2(QByteArray(message).contains("No such file"), message);

    // Videos/Klipzar cannot be made while a file stands in its place.
    QDir().mkpath(nativeVideosFolder());
    // Init has removed the folder, so its path is free for this file. The parent folder is made
    // first, or the file could not be created.
    QFile blocker(nativeSavedMoviesFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString movie = exported(QStringLiteral("video_only.mp4"), QStringLiteral("Blocked.mp4"));
    // Clears the text of the first failure, so the next check cannot pass on an old message.
    std::memset(message, 0, sizeof message);
    QVERIFY(!nativeSaveVideoToAlbum(movie.toUtf8().constData(), message, sizeof message, nullptr));
    QVERIFY2(QByteArray(message).contains("Klipzar"), message);
    // Removed by hand, because later tests need to create a folder at this path.
    QVERIFY(blocker.remove());
}

// A save killed in the middle of its copy: whatever it leaves under a movie's name is the whole movie. The child
// (this program with kChildOption) is stopped the moment anything of its copy shows in the folder, looked at, then
// killed; a copy that was complete by then proves nothing, and a larger movie is tried.
void TestSaveToLibrary::aCopyCutShortNeverStandsUnderTheMovieName()
{
    bool caughtMidCopy = false;
    // Tries 64, 128 and 256 MiB and stops at the first size where the copy was caught half done.
    for (qint64 size = 64 * MiB; size <= 256 * MiB && !caughtMidCopy; size *= 2) {
        // Emptied again for each size, so whatever appears in the folder was written by the child
        // just started.
        QDir(nativeSavedMoviesFolder()).removeRecursively();
        const QString movie = m_exports.filePath(QStringLiteral("Killed.mp4"));
        QFile sparse(movie);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(size));
        sparse.close();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The child is this same program. The option and the path make runTests save the one movie
        // and leave without running any test.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption), movie});
        QVERIFY(child.waitForStarted(kChildWaitMs));
        const QDir folder(nativeSavedMoviesFolder());
        QStringList entries;
        QElapsedTimer clock;
        clock.start();
        // No event loop here: the folder is looked at as fast as it can be, so that the copy is caught early.
        while (entries.isEmpty() && clock.elapsed() < kChildWaitMs && child.state() == QProcess::Running)
            entries = folder.entryList(QDir::Files | QDir::Hidden);
        ::kill(pid_t(child.processId()), SIGSTOP);
        // Listed again once the child is stopped, since a file may have been renamed between the
        // last look and the signal.
        entries = folder.entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!entries.isEmpty());
        for (const QString &name : entries) {
            const qint64 bytes = QFileInfo(folder.filePath(name)).size();
            if (name.startsWith(QLatin1Char('.'))) {
                // A dot in front marks the unfinished copy. One smaller than the movie proves that
                // the child was stopped in the middle, and a full-sized one does not count.
                caughtMidCopy = caughtMidCopy || bytes < size;
                continue;
            }
            // A visible file must carry the movie's name and have its full size, whether or not
            // this attempt caught the copy half done.
            QVERIFY2(name == QLatin1String("Killed.mp4"), qPrintable(name));
            QVERIFY2(bytes == size, qPrintable(QStringLiteral("%1 of %2 bytes under the movie's name")
                                                   .arg(bytes)
                                                   .arg(size)));
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        // Waits until the killed child is gone before its source movie is removed and the next
        // attempt empties the folder.
        QVERIFY(child.waitForFinished(kChildWaitMs));
        QFile::remove(movie);
    }
    // If no attempt met a partial file, the promise was not put to the test, so the result is a
    // skip and not a pass.
    if (!caughtMidCopy)
        QSKIP("every copy was complete before it could be stopped");
}

void TestSaveToLibrary::picturesAreSavedAsNumberedPngs()
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    // The colour is half transparent, so the comparison below also covers the alpha channel and
    // not just the colours.
    picture.fill(QColor(10, 20, 250, 128));
    QVERIFY(nativeSaveImageToPhotos(picture));
    QVERIFY(nativeSaveImageToPhotos(picture));
    const QString folder = nativeSavedPicturesFolder();
    // Numbering starts at 1 for the first picture, unlike movies, where the first copy keeps its
    // plain name.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"Picture-1.png", "Picture-2.png"}));
    // Naming the format makes the reading fail if the file holds anything but PNG data under that
    // suffix.
    const QImage written(folder + QStringLiteral("/Picture-2.png"), "PNG");
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), picture);

    // Must stand before the call that logs. It also makes the test fail if the message does not
    // come.
    QTest::ignoreMessage(QtDebugMsg, "Save image to Photos failed: the picture is empty");
    QVERIFY(!nativeSaveImageToPhotos(QImage()));
    QVERIFY(QDir(folder).removeRecursively());
    // A file where the picture folder should be makes the save fail, and the result has to say so.
    // It is removed at the end so that later saves can create the folder.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!nativeSaveImageToPhotos(picture));
    QVERIFY(blocker.remove());
}

void TestSaveToLibrary::sizeTexts_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("512") << quint64(512) << "512 bytes";
    QTest::newRow("1023, grouped") << quint64(1023) << "1,023 bytes";
    // 1536 bytes are one and a half KB, shown as 1: kilobytes have no decimals, megabytes one and
    // gigabytes two.
    QTest::newRow("1536") << quint64(1536) << "1 KB";
    QTest::newRow("300 MiB") << quint64(300 * MiB) << "300.0 MB";
    QTest::newRow("2 GiB") << quint64(2048 * MiB) << "2.00 GB";
}

void TestSaveToLibrary::sizeTexts()
{
    QFETCH(quint64, bytes);
    QTEST(nativeSizeString(bytes), "text");
}

void TestSaveToLibrary::aPhotoStoredSidewaysLoadsUprightForTheEngine()
{
    int width = 0, height = 0;
    // Zero for both limits asks for the picture at its own size. It comes out as 36x64, with the
    // stored rotation already applied.
    uint8_t *pixels = nativeLoadImageBitmap(KlzTest::fixturePath("still_orientation6.jpg").toUtf8().constData(), 0, 0,
                                            &width, &height);
    QVERIFY(pixels);
    QCOMPARE(QSize(width, height), QSize(36, 64));
    // This image wraps the returned buffer without copying it, four bytes to a pixel, so the
    // buffer may not be freed until the last pixel has been read.
    const QImage upright(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
    // The two points lie on the middle column near the top and the bottom, red above and blue
    // below. A picture turned upside down would have the same size but would fail here. The wide
    // limits leave room for JPEG losses.
    QVERIFY(qRed(upright.pixel(18, 8)) > 200 && qBlue(upright.pixel(18, 8)) < 60);
    QVERIFY(qBlue(upright.pixel(18, 56)) > 200 && qRed(upright.pixel(18, 56)) < 60);
    // The buffer belongs to the caller, who releases it with free and not with delete.
    std::free(pixels);

    pixels = nativeLoadImageBitmap(KlzTest::fixturePath("photo_4000x3000.jpg").toUtf8().constData(), 1000, 1000,
                                   &width, &height);
    QVERIFY(pixels);
    // Both limits hold and the proportions are kept: 4000x3000 is scaled by a quarter to 1000x750,
    // not stretched to 1000x1000.
    QCOMPARE(QSize(width, height), QSize(1000, 750));
    std::free(pixels);
}

void TestSaveToLibrary::sharingShowsTheFolderAndPlayingOpensTheMovie()
{
    // The recorder is shared by the whole class, so anything it noted earlier is dropped first.
    m_opener.urls.clear();
    const QString movie = nativeSavedMoviesFolder() + QStringLiteral("/My Movie.mp4");
    nativeShareFile(movie.toUtf8().constData(), QRect(10, 10, 40, 40));
    nativePlayVideo(movie.toUtf8().constData());
    // Sharing opens the folder that holds the movie, and playing opens the movie itself, in the
    // order of the two calls. The file need not exist, since just the addresses are compared.
    QCOMPARE(m_opener.urls, (QList<QUrl>{QUrl::fromLocalFile(nativeSavedMoviesFolder()), QUrl::fromLocalFile(movie)}));
}

static int runTests(int argc, char *argv[])
{
    // The child's option is looked for before the test framework sees the arguments. The result of
    // the save becomes the exit code: 0 for saved, 1 for failed.
    if (argc > 2 && qstrcmp(argv[1], kChildOption) == 0) {
        QCoreApplication app(argc, argv);
        return nativeSaveVideoToAlbum(argv[2], nullptr, 0, nullptr) ? 0 : 1;
    }
    QTEST_MAIN_IMPL(TestSaveToLibrary)
}

int main(int argc, char *argv[])
{
    // The application object lives inside runTests, so it is destroyed before the process ends
    // with the returned code, both for the tests and for a child that was not killed.
    AVProcess_Exit(runTests(argc, argv));
}
#include "tst_savetolibrary.moc"
