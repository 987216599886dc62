// The asset services on the fixture library: thumbnails upright and covering the size asked for, whole pictures,
// numbered copies named by their content, the cache downloads, the GIF test, the file behind a video, the sound of
// a video as a file of its own, the pictures of old projects; every error code, the progress and its end mark, and
// the threads the callbacks come on. A scripted source stands for a library that must first bring files here.
#include "media/assetservices.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativephotolibraryfolders.h"
#include "app/services/util.h"
#include "avframework/media/avmedia_open.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QImageReader>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

extern "C" {
#include <libavformat/avformat.h>
}

using KlzTest::ScriptedLibrarySource;

namespace {
// What the callbacks of one request reported, from whichever thread.
struct Report
{
    // Guards the fields below, which callbacks may write from a worker while the test thread polls
    // done(). It is mutable so that the const done() can lock it.
    mutable QMutex lock;
    QVector<double> progress;
    bool completed = false;
    bool completedOnGuiThread = false;
    bool completedInsideTheCall = false;
    // The test sets this before the call and clears it under the lock afterwards. Tests that don't
    // care leave it false, and completedInsideTheCall then stays false too.
    bool inCall = false;
    QString path;
    QString videoId;
    QString playableUrl;
    QString origVideoPath;
    // No expected code has this value (they are 0, -1, -2 and -3), so a callback that never stores
    // its code fails the comparison. onAudio receives no code and leaves it at 99.
    int error = 99;

    // Polled by the waiting loops. The callbacks call complete() last and under the same lock, so
    // once this returns true the path, ids and error of the request can be read without locking.
    bool done() const
    {
        QMutexLocker guard(&lock);
        return completed;
    }
    // The caller must already hold the lock: QMutex is not recursive, so locking again here would
    // deadlock.
    void complete()
    {
        completed = true;
        completedOnGuiThread = QThread::currentThread() == qApp->thread();
        // Inside the call means on the caller's thread before it returned: a worker may finish before the caller
        // has noted its return.
        completedInsideTheCall = inCall && completedOnGuiThread;
    }
};

// Keeps the values in order of arrival, the end mark -1 included, so a test can compare the whole
// sequence and notice a missing, repeated or misplaced report.
void onProgress(void *user, double progress)
{
    auto *report = static_cast<Report *>(user);
    QMutexLocker guard(&report->lock);
    report->progress.append(progress);
}

// Serves both the asynchronous copies and the asynchronous downloads. The path is stored even when
// an error comes with it, because a failed download still names its target.
void onFile(const QString &path, int error, void *user)
{
    auto *report = static_cast<Report *>(user);
    QMutexLocker guard(&report->lock);
    report->path = path;
    report->error = error;
    report->complete();
}

void onVideo(const QString &path, const QString &videoId, const QString &playableUrl, int error, void *user)
{
    auto *report = static_cast<Report *>(user);
    QMutexLocker guard(&report->lock);
    report->path = path;
    report->videoId = videoId;
    report->playableUrl = playableUrl;
    report->error = error;
    report->complete();
}

// The audio services pass no error code, so a failure shows only as an empty audioPath.
void onAudio(const QString &audioPath, const QString &origVideoPath, const QString &videoId, void *user)
{
    auto *report = static_cast<Report *>(user);
    QMutexLocker guard(&report->lock);
    report->path = audioPath;
    report->origVideoPath = origVideoPath;
    report->videoId = videoId;
    report->complete();
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing two
// contents says something only when at least one of them is known to have bytes.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Maps a library identifier to its file on disk. The cut keeps the slash: "Pictures/red.png" loses
// its first 8 characters and adds "/red.png" to the pictures folder; "Videos/clip.mp4" loses 6 and
// adds "/clip.mp4". An identifier without the Pictures/ prefix is taken for a video.
QString libraryPath(const QString &id)
{
    return id.startsWith(QLatin1String("Pictures/"))
               ? nativePicturesFolder() + id.mid(8)
               : nativeVideosFolder() + id.mid(6);
}

// The codec and duration of a file's one audio stream; codec none when it has no readable audio.
AVCodecID audioCodecOf(const QString &path, double *seconds)
{
    // Starts as null because the close at the end runs on every path, including the one where
    // opening failed.
    AVFormatContext *format = nullptr;
    AVCodecID codec = AV_CODEC_ID_NONE;
    if (AVMedia_OpenFile(path.toUtf8().constData(), &format) == 0 && avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        // A second stream, such as video left in the output, leaves the codec at none. The
        // duration is written only on success, so callers must initialise it; 4000000 units of
        // AV_TIME_BASE (1000000) give 4.0 seconds.
        if (index >= 0 && format->nb_streams == 1) {
            codec = format->streams[index]->codecpar->codec_id;
            *seconds = double(format->duration) / AV_TIME_BASE;
        }
    }
    AVMedia_CloseFile(&format);
    return codec;
}
} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, and init() and cleanup()
// run around every row. Library access goes through m_source, where a row scripts transfer
// progress or failure before calling the service, and then reads back the requests it caused.
// Results reach the test through a Report passed as the user pointer. The fixture library and the
// cache outlive a single test, so tests that change or depend on them remove the files concerned.
class TestAssetServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void thumbnailsAreUprightAndCoverTheSizeAsked_data();
    void thumbnailsAreUprightAndCoverTheSizeAsked();
    void thumbnailsReadOnlyWhatIsHere();
    void wholePicturesFitTheEdgeAndEndWithTheMark_data();
    void wholePicturesFitTheEdgeAndEndWithTheMark();
    void copiesAreNumberedFromOneAndNamedByTheirContent();
    void asynchronousCopiesReportTheirErrorCodes_data();
    void asynchronousCopiesReportTheirErrorCodes();
    void copiesRunningAtOnceNeverShareAName();
    void downloadsLandInTheCacheUnderTheirIdentifier();
    void asynchronousDownloadsKeepTheirErrorCode();
    void onlyGifsAreAnimated_data();
    void onlyGifsAreAnimated();
    void videosResolveToTheirFileOnTheGuiThread_data();
    void videosResolveToTheirFileOnTheGuiThread();
    void soundOfAVideoBecomesAFileOfItsOwn_data();
    void soundOfAVideoBecomesAFileOfItsOwn();
    void picturesOfOldProjectsAreWrittenByTheTargetsSuffix();

private:
    // Replaced for every row and shared with the library code through PhotoLibrary_setSource,
    // while the test keeps its own reference for scripting and for reading the requests.
    std::shared_ptr<ScriptedLibrarySource> m_source;
    // One folder for the whole run, deleted with the test object. Tests use different names inside
    // it so that they don't meet each other's files.
    QTemporaryDir m_out;
};

void TestAssetServices::initTestCase()
{
    // Must come before the fixture library is made and before a service looks up a user folder.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    QVERIFY(KlzTest::makeFixtureLibrary());
    QVERIFY(m_out.isValid());
}

void TestAssetServices::init()
{
    // A fresh source for each row drops the failures, progress and request list of the row before;
    // checks that count requests from zero rely on this.
    m_source = std::make_shared<ScriptedLibrarySource>();
    PhotoLibrary_setSource(m_source);
}

// Runs after a failed row as well, so a scripted failure cannot reach the next test.
void TestAssetServices::cleanup()
{
    PhotoLibrary_setSource(nullptr);
}

void TestAssetServices::thumbnailsAreUprightAndCoverTheSizeAsked_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("redOnTheLeftOrTop");
    // The shorter side gets the size asked for and the longer side follows: 4000 x 3000 at 256
    // gives 4000 * 256 / 3000 = 341.3, so 341 x 256.
    QTest::newRow("wide photo: 256 asks for 341 x 256") << "Pictures/Trips/photo.jpg" << 256 << QSize(341, 256)
                                                        << true;
    QTest::newRow("photo stored sideways comes upright") << "Pictures/Trips/turned.jpg" << 256 << QSize(256, 341)
                                                         << true;
    // Thumbnails are not enlarged: 64 x 36 stays as it is although 128 is asked for.
    QTest::newRow("small picture stays its size") << "Pictures/red.png" << 128 << QSize(64, 36) << true;
}

void TestAssetServices::thumbnailsAreUprightAndCoverTheSizeAsked()
{
    QFETCH(QString, id);
    QFETCH(int, edge);
    QFETCH(QSize, size);
    const QImage thumbnail = IOSAsset_thumbnailImage(id, edge, edge);
    QCOMPARE(thumbnail.size(), size);
    // The two-colour photos: red in the first half along the longer side, blue in the second.
    if (id.contains(QLatin1String("Trips/"))) {
        // The sample points lie a quarter and three quarters along the longer side, well away from
        // the colour border where scaling mixes red and blue. For 341 x 256 they are (85, 128) and
        // (255, 128).
        const bool wide = size.width() > size.height();
        const QPoint first = wide ? QPoint(size.width() / 4, size.height() / 2) : QPoint(size.width() / 2, size.height() / 4);
        const QPoint second = wide ? QPoint(size.width() * 3 / 4, size.height() / 2)
                                   : QPoint(size.width() / 2, size.height() * 3 / 4);
        // The limits leave room for JPEG loss, which shifts pure red and blue a little.
        QVERIFY(qRed(thumbnail.pixel(first)) > 200 && qBlue(thumbnail.pixel(first)) < 60);
        QVERIFY(qBlue(thumbnail.pixel(second)) > 200 && qRed(thumbnail.pixel(second)) < 60);
    }

    // Videos give their first frame, upright, covering the square.
    const QImage poster = IOSAsset_thumbnailImage(QStringLiteral("Videos/clip.mp4"), 64, 64);
    // A 16:9 frame 64 high is 64 * 16 / 9 = 113.8 wide, so rounding down and rounding up are both
    // accepted.
    QVERIFY(poster.height() == 64 && poster.width() >= 113 && poster.width() <= 114);
    QCOMPARE(KlzTest::readFrameIndex(poster), 0);
    const QImage turned = IOSAsset_thumbnailImage(QStringLiteral("Videos/Trips/rotated.mp4"), 64, 64);
    QVERIFY2(turned.width() == 64 && turned.height() >= 113, qPrintable(QString::number(turned.height())));
    // Starts at a value that is no rotation, so a reader that leaves it unset cannot pass for 90.
    int turn = -1;
    QCOMPARE(KlzTest::readFrameIndexAnyRotation(turned, &turn), 0);
    // A portrait size alone could come from stretching the frame; finding the index pattern turned
    // by 90 degrees shows that the pixels were rotated as well.
    QCOMPARE(turn, 90);

    // An unknown picture, a picture inside a hidden folder and an edge of zero give a null image.
    QVERIFY(IOSAsset_thumbnailImage(QStringLiteral("Pictures/gone.png"), 64, 64).isNull());
    QVERIFY(IOSAsset_thumbnailImage(QStringLiteral("Pictures/.hidden/secret.png"), 64, 64).isNull());
    QVERIFY(IOSAsset_thumbnailImage(id, 0, 64).isNull());
}

void TestAssetServices::thumbnailsReadOnlyWhatIsHere()
{
    // Scripts a transfer for this picture, so the request can show whether the thumbnail code
    // would have permitted one.
    m_source->setProgress(QStringLiteral("Pictures/red.png"), {0.5});
    QVERIFY(!IOSAsset_thumbnailImage(QStringLiteral("Pictures/red.png"), 32, 32).isNull());
    const QVector<ScriptedLibrarySource::Request> requests = m_source->requests();
    // Must stay ahead of first(), which needs a non-empty list; a failed QCOMPARE leaves the
    // function.
    QCOMPARE(requests.size(), 1);
    QVERIFY(!requests.first().transferAllowed);
}

void TestAssetServices::wholePicturesFitTheEdgeAndEndWithTheMark_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVector<double>>("transfer");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<double>>("reported");
    // Here the longer side is limited, unlike the thumbnails, where the shorter side is: 4000 x
    // 3000 at 1024 gives 1024 * 3000 / 4000 = 768 for the height. The reported -1 is the end mark.
    QTest::newRow("4000 x 3000 at 1024") << "Pictures/Trips/photo.jpg" << QVector<double>() << QSize(1024, 768)
                                         << QVector<double>{-1};
    QTest::newRow("turned photo") << "Pictures/Trips/turned.jpg" << QVector<double>() << QSize(768, 1024)
                                  << QVector<double>{-1};
    QTest::newRow("small picture unscaled, after a transfer")
        << "Pictures/red.png" << QVector<double>{0.25, 0.5, 1.0} << QSize(64, 36)
        << QVector<double>{0.25, 0.5, 1.0, -1};
    // Refused identifiers get no end mark either, so a caller cannot count on seeing -1 when the
    // returned image is null.
    QTest::newRow("unknown picture: nothing reported") << "Pictures/gone.png" << QVector<double>() << QSize()
                                                       << QVector<double>();
    QTest::newRow("a video is no picture") << "Videos/clip.mp4" << QVector<double>() << QSize() << QVector<double>();
}

void TestAssetServices::wholePicturesFitTheEdgeAndEndWithTheMark()
{
    QFETCH(QString, id);
    QFETCH(QVector<double>, transfer);
    QFETCH(QSize, size);
    QFETCH(QVector<double>, reported);
    // For most rows the list is empty, which leaves only the end mark to be reported.
    m_source->setProgress(id, transfer);
    Report report;
    const QImage image = IOSAsset_readImage(id, 1024, &onProgress, &report);
    // A null QImage has the size 0 x 0 while a default QSize is -1 x -1, so the null case is
    // mapped to match the rows that expect no picture.
    QCOMPARE(image.isNull() ? QSize() : image.size(), size);
    QCOMPARE(report.progress, reported);
}

void TestAssetServices::copiesAreNumberedFromOneAndNamedByTheirContent()
{
    // A folder of its own, so that the file count at the end sees nothing but these copies.
    const QString dir = m_out.filePath(QStringLiteral("copies"));
    QVERIFY(QDir().mkpath(dir));
    // A PNG under a .jpg name, and bytes of no known type under a .png name.
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_quadrants.png"), nativePicturesFolder() + "/misnamed.jpg"));
    QVERIFY(QFile::copy(KlzTest::fixturePath("corrupt.png"), nativePicturesFolder() + "/unknown.png"));
    // Returns just the file name for short comparisons. A refused copy gives an empty name, and a
    // copy that is not byte for byte the library file gives a text that matches no expected name.
    const auto copy = [&dir](const char *id) {
        Report report;
        const QString path = IOSAsset_copyImageDataToDirectory(QString::fromLatin1(id), dir,
                                                               QStringLiteral("albumPhoto"), &onProgress, &report);
        if (!path.isEmpty() && contentOf(path) != contentOf(libraryPath(QString::fromLatin1(id))))
            return QStringLiteral("(bytes differ)");
        return QFileInfo(path).fileName();
    };
    // Numbers count per full name, extension included.
    QCOMPARE(copy("Pictures/Trips/photo.jpg"), QStringLiteral("albumPhoto-1.jpg"));
    QCOMPARE(copy("Pictures/Trips/photo.jpg"), QStringLiteral("albumPhoto-2.jpg"));
    QCOMPARE(copy("Pictures/red.png"), QStringLiteral("albumPhoto-1.png"));
    QCOMPARE(copy("Pictures/Trip 10/party.gif"), QStringLiteral("albumPhoto-1.gif"));
    // The content is PNG, so the copy gets .png despite the source's .jpg name; albumPhoto-1.png
    // is already taken by red.png, which makes this number 2.
    QCOMPARE(copy("Pictures/misnamed.jpg"), QStringLiteral("albumPhoto-2.png"));
    // Content of no known type falls back to .jpg, where 1 and 2 are in use.
    QCOMPARE(copy("Pictures/unknown.png"), QStringLiteral("albumPhoto-3.jpg"));
    // Opens a gap below numbers 2 and 3. The next copy must fill it, which shows that the lowest
    // free number is taken and not the highest plus one.
    QVERIFY(QFile::remove(dir + QStringLiteral("/albumPhoto-1.jpg")));
    QCOMPARE(copy("Pictures/Trips/2024/green.jpg"), QStringLiteral("albumPhoto-1.jpg"));
    QCOMPARE(copy("Pictures/gone.png"), QString());
    QCOMPARE(copy("Videos/clip.mp4"), QString());
    // Three .jpg, two .png and one .gif. Hidden files are counted too, so a temporary file left by
    // a copy, or anything left by the two refused ones, would show.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 6);
    // Takes the two added pictures out again, because the other tests share this library.
    QFile::remove(nativePicturesFolder() + "/misnamed.jpg");
    QFile::remove(nativePicturesFolder() + "/unknown.png");
}

void TestAssetServices::asynchronousCopiesReportTheirErrorCodes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("failingSource");
    QTest::addColumn<bool>("destinationExists");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QVector<double>>("reported");
    // The -1 in the last column is the end mark of the progress, not the error code of the same
    // value.
    QTest::newRow("copied") << "Pictures/red.png" << false << true << 0 << false << QVector<double>{-1};
    // An unknown identifier is refused on the caller's thread before the call returns, without any
    // progress. The other rows finish on a worker and report the end mark even when they fail.
    QTest::newRow("no such picture") << "Pictures/gone.png" << false << true << -1 << true << QVector<double>();
    QTest::newRow("the source gives nothing") << "Pictures/red.png" << true << true << -2 << false
                                              << QVector<double>{-1};
    QTest::newRow("the folder is missing") << "Pictures/red.png" << false << false << -3 << false
                                           << QVector<double>{-1};
}

void TestAssetServices::asynchronousCopiesReportTheirErrorCodes()
{
    QFETCH(QString, id);
    QFETCH(bool, failingSource);
    QFETCH(bool, destinationExists);
    QFETCH(int, error);
    QFETCH(bool, atOnce);
    QFETCH(QVector<double>, reported);
    if (failingSource)
        m_source->setFailing(id);
    // A new folder for each row, so the successful copy is always number 1.
    QTemporaryDir dir;
    const QString destination = destinationExists ? dir.path() : dir.filePath(QStringLiteral("missing"));
    Report report;
    // Needs no lock, as no other thread knows the report yet.
    report.inCall = true;
    IOSAsset_copyImageToDirectoryAsync(id, destination, QStringLiteral("albumPhoto"), &onProgress, &onFile, &report);
    {
        // A worker may already be in its callback and reading inCall, so from here on the flag is
        // changed only under the lock.
        QMutexLocker guard(&report.lock);
        report.inCall = false;
    }
    QTRY_VERIFY_WITH_TIMEOUT(report.done(), 10000);
    QCOMPARE(report.error, error);
    QCOMPARE(report.completedInsideTheCall, atOnce);
    // The same column serves both checks: a result given at once comes on the GUI thread, a later
    // one on a worker.
    QCOMPARE(report.completedOnGuiThread, atOnce);
    QCOMPARE(report.progress, reported);
    QCOMPARE(report.path.isEmpty(), error != 0);
    if (error == 0)
        QCOMPARE(report.path, dir.filePath(QStringLiteral("albumPhoto-1.png")));
    // A failed copy must leave nothing behind, not even a hidden partial file. For the missing
    // folder the listing is empty as well.
    QCOMPARE(QDir(destination).entryList(QDir::Files | QDir::Hidden).size(), error == 0 ? 1 : 0);
}

void TestAssetServices::copiesRunningAtOnceNeverShareAName()
{
    QTemporaryDir dir;
    constexpr int kCopies = 8;
    Report reports[kCopies];
    // Starts the eight copies before waiting for any, so that they compete for the same free
    // number. No progress callback is passed.
    for (Report &report : reports)
        IOSAsset_copyImageToDirectoryAsync(QStringLiteral("Pictures/Trips/photo.jpg"), dir.path(),
                                           QStringLiteral("albumPhoto"), nullptr, &onFile, &report);
    // Equal paths collapse in the set, so a name given out twice makes it smaller than eight. The
    // file count afterwards checks the same on disk.
    QSet<QString> paths;
    for (Report &report : reports) {
        QTRY_VERIFY_WITH_TIMEOUT(report.done(), 20000);
        QCOMPARE(report.error, 0);
        paths.insert(report.path);
    }
    QCOMPARE(paths.size(), kCopies);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kCopies);
}

void TestAssetServices::downloadsLandInTheCacheUnderTheirIdentifier()
{
    const QString id = QStringLiteral("Pictures/Trips/photo.jpg");
    // The cache name is the identifier with its slashes replaced by underscores, which keeps
    // pictures of the same name in different folders apart.
    const QString cached = Util::cacheDirectory() + QStringLiteral("/Pictures_Trips_photo.jpg");
    // A copy left from earlier would be returned without asking the library, and the progress
    // check would fail.
    QFile::remove(cached);
    m_source->setProgress(id, {0.5});
    Report report;
    QCOMPARE(IOSAsset_downloadImage(id, &onProgress, &report), cached);
    QCOMPARE(contentOf(cached), contentOf(libraryPath(id)));
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(report.progress, (QVector<double>{0.5, -1}));
    // The copy must not leave its temporary file beside the finished one.
    QVERIFY(QDir(Util::cacheDirectory()).entryList({QStringLiteral("tempAsset*")}).isEmpty());

    // A second download comes from the cache without asking the library.
    const int asked = m_source->requests().size();
    QCOMPARE(IOSAsset_downloadImage(id, nullptr, nullptr), cached);
    QCOMPARE(m_source->requests().size(), asked);

    // A picture changed since is copied again.
    QFile library(libraryPath(id));
    // setFileTime works only on an open file; the content is not changed.
    QVERIFY(library.open(QIODevice::ReadWrite));
    // A minute ahead makes the library file clearly newer than the cached copy, however coarse the
    // file system's time stamps are.
    QVERIFY(library.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    library.close();
    QCOMPARE(IOSAsset_downloadImage(id, nullptr, nullptr), cached);
    // Exactly one more request: the newer file caused one copy, and the cached path stays the
    // same.
    QCOMPARE(m_source->requests().size(), asked + 1);

    // No copy, no path: the caller never gets the name of a file that is not there.
    m_source->setFailing(QStringLiteral("Pictures/red.png"));
    QCOMPARE(IOSAsset_downloadImage(QStringLiteral("Pictures/red.png"), nullptr, nullptr), QString());
    QCOMPARE(IOSAsset_downloadImage(QStringLiteral("Pictures/gone.png"), nullptr, nullptr), QString());
    QVERIFY(!QFileInfo::exists(Util::cacheDirectory() + QStringLiteral("/Pictures_red.png")));
}

void TestAssetServices::asynchronousDownloadsKeepTheirErrorCode()
{
    const QString cache = Util::cacheDirectory();
    // Removes a cached copy so that the first download has to do the work on a worker; with the
    // file present it would answer inside the call.
    QFile::remove(cache + QStringLiteral("/Pictures_Trip 2_quadrants.png"));
    Report first;
    IOSAsset_downloadImageAsync(QStringLiteral("Pictures/Trip 2/quadrants.png"), &onProgress, &onFile, &first);
    QTRY_VERIFY_WITH_TIMEOUT(first.done(), 10000);
    QCOMPARE(first.error, 0);
    QCOMPARE(first.path, cache + QStringLiteral("/Pictures_Trip 2_quadrants.png"));
    QVERIFY(!first.completedOnGuiThread);
    QVERIFY(QFileInfo(first.path).isFile());

    Report again;
    again.inCall = true;
    IOSAsset_downloadImageAsync(QStringLiteral("Pictures/Trip 2/quadrants.png"), &onProgress, &onFile, &again);
    // No waiting here: a cached picture is answered on the caller's thread before the call
    // returns, so callers must be ready for their callback to run that early.
    QVERIFY(again.done() && again.completedInsideTheCall);
    QCOMPARE(again.error, 0);

    m_source->setFailing(QStringLiteral("Pictures/Trips/2024/green.jpg"));
    Report failed;
    IOSAsset_downloadImageAsync(QStringLiteral("Pictures/Trips/2024/green.jpg"), &onProgress, &onFile, &failed);
    QTRY_VERIFY_WITH_TIMEOUT(failed.done(), 10000);
    QCOMPARE(failed.error, -2);
    // Unlike IOSAsset_downloadImage, which returns an empty path on failure, the asynchronous form
    // still names the cache file it could not write. Its callers must go by the error code, not by
    // the path.
    QCOMPARE(failed.path, cache + QStringLiteral("/Pictures_Trips_2024_green.jpg"));
    QVERIFY(!QFileInfo::exists(failed.path));

    Report unknown;
    IOSAsset_downloadImageAsync(QStringLiteral("Pictures/gone.png"), &onProgress, &onFile, &unknown);
    // Checked without waiting, since an unknown picture is refused during the call.
    QVERIFY(unknown.done());
    QCOMPARE(unknown.error, -1);
}

void TestAssetServices::onlyGifsAreAnimated_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("animated");
    QTest::newRow("gif") << "Pictures/Trip 10/party.gif" << true;
    QTest::newRow("png") << "Pictures/red.png" << false;
    QTest::newRow("video") << "Videos/clip.mp4" << false;
    // The .gif suffix alone is not enough; the picture must exist in the library.
    QTest::newRow("unknown") << "Pictures/gone.gif" << false;
}

void TestAssetServices::onlyGifsAreAnimated()
{
    QFETCH(QString, id);
    QTEST(IOSAsset_isAnimatedImage(id), "animated");
}

void TestAssetServices::videosResolveToTheirFileOnTheGuiThread_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("failingSource");
    QTest::addColumn<QVector<double>>("transfer");
    QTest::addColumn<int>("error");
    QTest::addColumn<QVector<double>>("reported");
    QTest::newRow("here already") << "Videos/clip.mp4" << false << QVector<double>() << 0 << QVector<double>{-1};
    QTest::newRow("brought here first") << "Videos/Trips/rotated.mp4" << false << QVector<double>{0.3, 0.9} << 0
                                        << QVector<double>{0.3, 0.9, -1};
    // Videos differ from pictures here: even an unknown identifier reports the end mark.
    QTest::newRow("unknown") << "Videos/gone.mp4" << false << QVector<double>() << -1 << QVector<double>{-1};
    QTest::newRow("a picture is no video") << "Pictures/red.png" << false << QVector<double>() << -1
                                           << QVector<double>{-1};
    // A source that gives nothing is -3 for videos, while the picture copies and downloads use -2
    // for it.
    QTest::newRow("the source gives nothing") << "Videos/clip.mp4" << true << QVector<double>() << -3
                                              << QVector<double>{-1};
}

void TestAssetServices::videosResolveToTheirFileOnTheGuiThread()
{
    QFETCH(QString, id);
    QFETCH(bool, failingSource);
    QFETCH(QVector<double>, transfer);
    QFETCH(int, error);
    QFETCH(QVector<double>, reported);
    if (failingSource)
        m_source->setFailing(id);
    m_source->setProgress(id, transfer);
    Report report;
    IOSAsset_fetchVideoPath(id, &onVideo, &onProgress, &report);
    // The callback must not run inside the call, not even for an identifier that is refused. It
    // comes through the event loop, which the waiting line below keeps running.
    QVERIFY(!report.done());
    QTRY_VERIFY_WITH_TIMEOUT(report.done(), 10000);
    QVERIFY(report.completedOnGuiThread);
    QCOMPARE(report.error, error);
    // The identifier comes back on failure too, so a caller can tell which request failed.
    QCOMPARE(report.videoId, id);
    QCOMPARE(report.progress, reported);
    QCOMPARE(report.path, error == 0 ? libraryPath(id) : QString());
    // The playable address is the same file written as a file URL, and is empty whenever the path
    // is.
    QCOMPARE(report.playableUrl, error == 0 ? QUrl::fromLocalFile(libraryPath(id)).toString() : QString());
}

void TestAssetServices::soundOfAVideoBecomesAFileOfItsOwn_data()
{
    QTest::addColumn<QString>("videoPath");
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<double>("seconds");
    QTest::newRow("library video, AAC copied") << libraryPath("Videos/clip.mp4") << "Videos/clip.mp4" << 4.0;
    QTest::newRow("local file, MP2 encoded to AAC") << KlzTest::fixturePath("clip_start10s.ts") << "" << 2.0;
    // A duration of 0 marks the rows from which no audio file may come.
    QTest::newRow("a video without sound") << KlzTest::fixturePath("video_only.mp4") << "" << 0.0;
    QTest::newRow("a file that is no media") << KlzTest::fixturePath("corrupt.mp4") << "" << 0.0;
    QTest::newRow("a missing file") << "/nonexistent/movie.mp4" << "" << 0.0;
    QTest::newRow("an unknown library video") << "/somewhere/movie.mp4" << "Videos/gone.mp4" << 0.0;
}

void TestAssetServices::soundOfAVideoBecomesAFileOfItsOwn()
{
    QFETCH(QString, videoPath);
    QFETCH(QString, videoId);
    QFETCH(double, seconds);
    // Audio files from elsewhere may already lie in the temp folder, so the failing rows compare
    // the listing before and after instead of expecting it to be empty.
    const QStringList before = QDir::temp().entryList({QStringLiteral("audioOnly-*.m4a")});
    Report first;
    Report second;
    // Asks for the same sound twice without waiting in between, so that the two results would
    // collide if their names were not distinct.
    for (Report *report : {&first, &second}) {
        if (videoId.isEmpty())
            IOSAsset_extractAudioFromVideoFile(videoPath, &onAudio, report);
        else
            IOSAsset_extractAudioFromPhotosVideo(videoPath, videoId, &onAudio, report);
    }
    QTRY_VERIFY_WITH_TIMEOUT(first.done() && second.done(), 20000);
    for (Report *report : {&first, &second}) {
        QVERIFY(report->completedOnGuiThread);
        // The path comes back as it was passed in, also when no audio could be made.
        QCOMPARE(report->origVideoPath, videoPath);
        QCOMPARE(report->videoId, videoId);
    }
    // An exact comparison works because the failing rows hold the literal 0.0.
    if (seconds == 0) {
        QCOMPARE(first.path, QString());
        QCOMPARE(QDir::temp().entryList({QStringLiteral("audioOnly-*.m4a")}), before);
        return;
    }
    QVERIFY(first.path != second.path);
    for (Report *report : {&first, &second}) {
        QVERIFY2(QFileInfo(report->path).fileName().startsWith(QLatin1String("audioOnly-")), qPrintable(report->path));
        // audioCodecOf leaves this untouched when it finds no audio, so it needs a value of its
        // own.
        double duration = 0;
        QCOMPARE(audioCodecOf(report->path, &duration), AV_CODEC_ID_AAC);
        // AAC stores sound in whole frames, commonly 1024 samples or about 21 ms at 48 kHz, so the
        // length can miss the nominal one slightly.
        QVERIFY2(std::fabs(duration - seconds) < 0.1, qPrintable(QString::number(duration)));
        // The results lie in the temp folder, outside m_out, and would otherwise stay there after
        // the run.
        QFile::remove(report->path);
    }
}

void TestAssetServices::picturesOfOldProjectsAreWrittenByTheTargetsSuffix()
{
    const QString png = m_out.filePath(QStringLiteral("pattern.png"));
    // The upper-case suffix checks that the format is chosen without regard to case.
    const QString jpeg = m_out.filePath(QStringLiteral("pattern.JPG"));
    // Addresses of the old assets library cannot be resolved, neither plain nor percent-encoded
    // behind "file:". The call must return false and create no target, even with overwriting
    // allowed.
    QVERIFY(!IOSAsset_saveAssetsLibraryImageToFile(
        QStringLiteral("assets-library://asset/asset.JPG?id=1234&ext=JPG"), png, true));
    QVERIFY(!IOSAsset_saveAssetsLibraryImageToFile(
        QStringLiteral("file:assets-library%3A//asset/asset.JPG%3Fid%3D1234"), png, true));
    QVERIFY(!QFileInfo::exists(png));

    // A file URL of a photo stored sideways: written upright, as PNG.
    const QString turned = QUrl::fromLocalFile(libraryPath("Pictures/Trips/turned.jpg")).toString();
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(turned, png, false));
    QImageReader written(png);
    QCOMPARE(written.format(), QByteArray("png"));
    // QImageReader::size() gives the stored size without applying an orientation tag, so 3000 x
    // 4000 shows that the pixels themselves were turned, and at full size.
    QCOMPARE(written.size(), QSize(3000, 4000));
    // An existing target is kept unless overwriting is asked for.
    QVERIFY(!IOSAsset_saveAssetsLibraryImageToFile(QStringLiteral("Pictures/red.png"), png, false));
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(QStringLiteral("Pictures/red.png"), png, true));
    // A new reader, because the earlier one was opened on the file's previous content.
    QCOMPARE(QImageReader(png).size(), QSize(64, 36));

    // A library identifier and a plain path, as JPEG.
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(QStringLiteral("Pictures/Trip 2/quadrants.png"), jpeg, false));
    QCOMPARE(QImageReader(jpeg).format(), QByteArray("jpeg"));
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(KlzTest::fixturePath("still_green.jpg"), jpeg, true));
    // Permission to overwrite does not help when the source cannot be decoded.
    QVERIFY(!IOSAsset_saveAssetsLibraryImageToFile(KlzTest::fixturePath("corrupt.png"), jpeg, true));

    // A target without a suffix: PNG for a picture with transparency (kept), JPEG for an opaque one.
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // One half-transparent pixel in a clear picture shows that graded alpha survives, not just
    // fully clear or fully opaque.
    clear.setPixelColor(5, 5, QColor(255, 0, 0, 128));
    const QString clearSource = m_out.filePath(QStringLiteral("clear.png"));
    QVERIFY(clear.save(clearSource));
    const QString bare = m_out.filePath(QStringLiteral("picked"));
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(clearSource, bare, true));
    QImageReader kept(bare);
    // The target has no suffix to go by, so the reader is told to judge the format by the bytes
    // alone.
    kept.setDecideFormatFromContent(true);
    QCOMPARE(kept.format(), QByteArray("png"));
    const QImage back = kept.read();
    QCOMPARE(back.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(back.pixelColor(5, 5).alpha(), 128);
    // Writes over the PNG of the step before at the same path, so the JPEG found afterwards shows
    // that the format follows the new picture and not the file already there.
    QVERIFY(IOSAsset_saveAssetsLibraryImageToFile(KlzTest::fixturePath("still_green.jpg"), bare, true));
    QImageReader opaque(bare);
    opaque.setDecideFormatFromContent(true);
    QCOMPARE(opaque.format(), QByteArray("jpeg"));
}

KLZ_TEST_MAIN(TestAssetServices)
#include "tst_assetservices.moc"
