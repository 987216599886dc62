// The video thumbnails cache: sixteen pictures per video, all or nothing, kept in memory and in one directory per
// video under "Thumbnails"; pictures read lazily from disk, written once, never served for another version of the
// video file.
#include "project/segments/videothumbnails.h"
#include "project/segments/videothumbnailscache.h"
#include "tests/testkit/testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Milliseconds. The wait ends as soon as the signal arrives, so this generous limit costs time
// only when a cache fails to go away.
constexpr int kWait = 10000;

// The shade can be read back from any one pixel: shade 50 gives red 50, green 205, blue 40. The
// caller gets a bare pointer; the tests leave accepted pictures to the cache and delete only the
// refused ones.
QPixmap *solidPicture(int shade)
{
    QImage image(16, 9, QImage::Format_RGB32);
    image.fill(qRgb(shade, 255 - shade, 40));
    return new QPixmap(QPixmap::fromImage(image));
}

// Slot n gets shade n * 10 + shadeOffset, so slot 15 with offset 3 gets 153. Offsets above 105
// would push the last shade past 255. A failing QVERIFY returns from this helper only, and the
// calling test runs on.
void fill(VideoThumbnailsCache *cache, const QString &key, int shadeOffset = 0)
{
    for (int index = 0; index < VideoThumbnails::kCount; ++index)
        QVERIFY(cache->setThumbnail(key, solidPicture(index * 10 + shadeOffset), index));
}

// Saves and waits until the cache has deleted itself on this thread.
bool saveAndWait(VideoThumbnailsCache *cache)
{
    // The spy must exist before the save starts, or the signal could be missed. The cache must
    // come from new, because it deletes itself, and the caller's pointer is dead afterwards.
    QSignalSpy destroyed(cache, &QObject::destroyed);
    cache->saveToDiskAsync();
    return destroyed.wait(kWait);
}

// Reads the file directly, past any cache, so it shows what is really on disk. PNG is lossless, so
// colours can be compared exactly.
QRgb pixelOf(const QString &path)
{
    return QImage(path).pixel(2, 2);
}

// Guards the message list and the thread pointer, since Qt calls a message handler on whichever
// thread logs.
QMutex s_messagesMutex;
QStringList s_messages;
// Only compared with the current thread, never dereferenced, so it does no harm if that thread has
// ended.
QThread *s_savingThread = nullptr;
QtMessageHandler s_previousHandler = nullptr;

// Keeps the cache's own messages and passes every message on to the handler installed before. The
// lock ends with the if block, so the earlier handler runs without it.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith("VideoThumbnailsCache")) {
        QMutexLocker lock(&s_messagesMutex);
        s_messages << message;
        if (message.contains("begin"))
            s_savingThread = QThread::currentThread();
    }
    s_previousHandler(type, context, message);
}

} // namespace

// Tests that save create the cache with new and give it up in saveAndWait; tests that don't save
// keep it on the stack.
class TestVideoThumbnailsCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void videosGetADirectoryNamedByTheirPath();
    void countIsAllOrNothing();
    void picturesOnDiskAreReadOnlyWhenAskedFor();
    void picturesOutsideTheSlotsAreRefused();
    void missingFileGivesNullUntilItExists();
    void displacedPicturesStayValid();
    void savingWritesOnlyMissingFiles();
    void savingRunsOffTheCallerAndLogsInOrder();
    void picturesOfAnEarlierVersionAreNotServed();

private:
    QTemporaryDir m_cacheHome;
    QTemporaryDir m_media;
    QString m_video;
    QString m_thumbnails;
};

void TestVideoThumbnailsCache::initTestCase()
{
    QVERIFY(m_cacheHome.isValid());
    // Must be set before the cache location is asked for, because QStandardPaths reads the
    // variable at that moment.
    qputenv("XDG_CACHE_HOME", m_cacheHome.path().toUtf8());
    m_thumbnails = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Thumbnails";
    // Protects the user's real cache: init() deletes this directory recursively, and a failure
    // here keeps Qt Test from running the test functions.
    QVERIFY(m_thumbnails.startsWith(m_cacheHome.path()));
}

void TestVideoThumbnailsCache::init()
{
    QDir(m_thumbnails).removeRecursively();
    // The test function's name makes the path, and so the cache key, different for each test.
    m_video = m_media.filePath(QStringLiteral("clip-%1.mp4").arg(QTest::currentTestFunction()));
    QFile file(m_video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not really a movie");
}

void TestVideoThumbnailsCache::videosGetADirectoryNamedByTheirPath()
{
    VideoThumbnailsCache cache;
    QCOMPARE(cache.thumbnailsDirectory(), m_thumbnails);
    QVERIFY(QFileInfo(m_thumbnails).isDir());

    VideoThumbnails *video = cache.thumbnailsFor("/media/Clip.mp4");
    // The name is the hex MD5 of the path exactly as given. No file needs to exist there.
    const QString name = QCryptographicHash::hash("/media/Clip.mp4", QCryptographicHash::Md5).toHex();
    QCOMPARE(video->name(), name);
    QCOMPARE(video->directoryPath(), m_thumbnails + "/" + name);
    QVERIFY(QFileInfo(video->directoryPath()).isDir());
    QCOMPARE(video->thumbnailPath(3), m_thumbnails + "/" + name + "/03.png");
    QCOMPARE(video->thumbnailPath(15), m_thumbnails + "/" + name + "/15.png");
    // Compares pointers: asking again for the same path returns the same object.
    QCOMPARE(cache.thumbnailsFor("/media/Clip.mp4"), video);

    // Only the letter case differs: another video.
    VideoThumbnails *other = cache.thumbnailsFor("/media/clip.mp4");
    QVERIFY(other != video);
    QVERIFY(other->directoryPath() != video->directoryPath());
    QCOMPARE(QDir(m_thumbnails).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

void TestVideoThumbnailsCache::countIsAllOrNothing()
{
    VideoThumbnailsCache cache;
    VideoThumbnails *video = cache.thumbnailsFor(m_video);
    QCOMPARE(video->count(), 0);
    // One picture in slot 1 leaves the count at 0. Slot 0 then lifts it straight to 16 with
    // fourteen slots still unfilled, so the count doesn't tell how many pictures are there.
    QVERIFY(cache.setThumbnail(m_video, solidPicture(10), 1));
    QCOMPARE(video->count(), 0);
    QVERIFY(!cache.hasThumbnails(m_video));
    QVERIFY(cache.setThumbnail(m_video, solidPicture(0), 0));
    QCOMPARE(video->count(), 16);
    QVERIFY(cache.hasThumbnails(m_video));
}

void TestVideoThumbnailsCache::picturesOnDiskAreReadOnlyWhenAskedFor()
{
    auto *writer = new VideoThumbnailsCache;
    fill(writer, m_video);
    QVERIFY(saveAndWait(writer));

    VideoThumbnailsCache reader;
    VideoThumbnails *video = reader.thumbnailsFor(m_video);
    // The order matters: the count stays 0 until hasThumbnails() has looked at the disk.
    QCOMPARE(video->count(), 0);
    QVERIFY(reader.hasThumbnails(m_video));
    QCOMPARE(video->count(), 16);
    QPixmap *fifth = video->thumbnailAt(5);
    QVERIFY(fifth);
    QCOMPARE(fifth->toImage().pixel(2, 2), qRgb(50, 205, 40));
    // The same pointer again: the picture is loaded once and then kept.
    QCOMPARE(video->thumbnailAt(5), fifth);
}

void TestVideoThumbnailsCache::picturesOutsideTheSlotsAreRefused()
{
    VideoThumbnailsCache cache;
    QPixmap *picture = solidPicture(0);
    // A refused picture still belongs to the caller. That is why one picture can be offered twice
    // and then deleted here.
    QVERIFY(!cache.setThumbnail(m_video, picture, 16));
    QVERIFY(!cache.setThumbnail(m_video, picture, -1));
    QVERIFY(!cache.setThumbnail(m_video, nullptr, 0));
    // A default-constructed QPixmap is a valid pointer to a picture without pixels, a separate
    // case from nullptr.
    auto *empty = new QPixmap;
    QVERIFY(!cache.setThumbnail(m_video, empty, 0));
    delete empty;
    delete picture;
    VideoThumbnails *video = cache.thumbnailsFor(m_video);
    QCOMPARE(video->count(), 0);
    QVERIFY(!video->thumbnailAt(16));
    QVERIFY(!video->thumbnailAt(-1));
}

void TestVideoThumbnailsCache::missingFileGivesNullUntilItExists()
{
    auto *writer = new VideoThumbnailsCache;
    fill(writer, m_video);
    QVERIFY(saveAndWait(writer));

    VideoThumbnailsCache reader;
    VideoThumbnails *video = reader.thumbnailsFor(m_video);
    // Moved away before the reader first asks for slot 3; once loaded, the picture would come from
    // memory.
    QVERIFY(QFile::rename(video->thumbnailPath(3), video->thumbnailPath(3) + ".away"));
    QVERIFY(!video->thumbnailAt(3));
    // Asked twice so that a remembered failure would show: the later call must still find the file
    // once it is back.
    QVERIFY(!video->thumbnailAt(3));
    QVERIFY(QFile::rename(video->thumbnailPath(3) + ".away", video->thumbnailPath(3)));
    QVERIFY(video->thumbnailAt(3));
}

void TestVideoThumbnailsCache::displacedPicturesStayValid()
{
    VideoThumbnailsCache cache;
    fill(&cache, m_video);
    VideoThumbnails *video = cache.thumbnailsFor(m_video);
    QPixmap *painted = video->thumbnailAt(0);
    // A second clip of the same video stores its pictures too, while the first may still be painted.
    QVERIFY(cache.setThumbnail(m_video, solidPicture(200), 0));
    // The pointer taken before the replacement must still show shade 0, while the slot already
    // gives shade 200.
    QCOMPARE(painted->toImage().pixel(2, 2), qRgb(0, 255, 40));
    QCOMPARE(video->thumbnailAt(0)->toImage().pixel(2, 2), qRgb(200, 55, 40));
}

void TestVideoThumbnailsCache::savingWritesOnlyMissingFiles()
{
    auto *first = new VideoThumbnailsCache;
    fill(first, m_video);
    // Fetched before saving, because the cache is gone afterwards.
    const QString directory = first->thumbnailsFor(m_video)->directoryPath();
    QVERIFY(saveAndWait(first));
    for (int index = 0; index < VideoThumbnails::kCount; ++index)
        QVERIFY(QFileInfo::exists(directory + QStringLiteral("/%1.png").arg(index, 2, 10, QLatin1Char('0'))));
    const QDateTime written = QFileInfo(directory + "/07.png").lastModified();

    // Reopened: new pictures for the same version of the video; files that exist stay as they are.
    auto *second = new VideoThumbnailsCache;
    // With offset 1, a rewritten 00.png would read (1, 254, 40) instead of (0, 255, 40).
    fill(second, m_video, 1);
    // Lets the clock move on, so that a rewrite would show in the modification time.
    QThread::msleep(20);
    QVERIFY(saveAndWait(second));
    QCOMPARE(pixelOf(directory + "/00.png"), qRgb(0, 255, 40));
    QCOMPARE(QFileInfo(directory + "/07.png").lastModified(), written);

    // A video without pictures writes nothing.
    auto *third = new VideoThumbnailsCache;
    const QString untouched = third->thumbnailsFor("/media/never-shown.mp4")->directoryPath();
    QVERIFY(saveAndWait(third));
    QVERIFY(QDir(untouched).isEmpty());
}

void TestVideoThumbnailsCache::savingRunsOffTheCallerAndLogsInOrder()
{
    s_messages.clear();
    s_previousHandler = qInstallMessageHandler(recordMessage);
    auto *cache = new VideoThumbnailsCache;
    fill(cache, m_video);
    QVERIFY(saveAndWait(cache));
    // Restored before the lock is taken: the mutex isn't recursive, so a matching message logged
    // by this thread while holding it would deadlock in recordMessage().
    qInstallMessageHandler(s_previousHandler);
    QMutexLocker lock(&s_messagesMutex);
    // "destroyed" must come after "end": the cache has to outlive its own writing.
    QCOMPARE(s_messages, QStringList({"VideoThumbnailsCache begin saveToDisk", "VideoThumbnailsCache end saveToDisk",
                                      "VideoThumbnailsCache destroyed"}));
    QVERIFY(s_savingThread && s_savingThread != QThread::currentThread());
}

void TestVideoThumbnailsCache::picturesOfAnEarlierVersionAreNotServed()
{
    auto *writer = new VideoThumbnailsCache;
    fill(writer, m_video);
    const QString directory = writer->thumbnailsFor(m_video)->directoryPath();
    QVERIFY(saveAndWait(writer));

    // The user replaces the video under the same name.
    {
        QFile file(m_video);
        // Appending takes the file from 18 to 37 bytes, so the versions differ in size even if
        // both writes get the same time stamp.
        QVERIFY(file.open(QIODevice::Append));
        file.write(" now a longer movie");
    }
    auto *reader = new VideoThumbnailsCache;
    QVERIFY(!reader->hasThumbnails(m_video));
    VideoThumbnails *video = reader->thumbnailsFor(m_video);
    QCOMPARE(video->count(), 0);
    QVERIFY(!video->thumbnailAt(9));

    // The new version's pictures replace the old files when saved.
    fill(reader, m_video, 3);
    QCOMPARE(video->count(), 16);
    QVERIFY(saveAndWait(reader));
    // Offset 3 gives shade 3 in slot 0 and 153 in slot 15, so both ends of the old set were
    // overwritten.
    QCOMPARE(pixelOf(directory + "/00.png"), qRgb(3, 252, 40));
    QCOMPARE(pixelOf(directory + "/15.png"), qRgb(153, 102, 40));
    VideoThumbnailsCache again;
    QVERIFY(again.hasThumbnails(m_video));

    // And in memory: a change while the editor is open hides what was made of the old file.
    QPixmap *old = again.thumbnailsFor(m_video)->thumbnailAt(0);
    QVERIFY(old);
    QThread::msleep(20);
    {
        QFile file(m_video);
        // WriteOnly truncates, leaving a single byte.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QCOMPARE(again.thumbnailsFor(m_video)->count(), 0);
    QVERIFY(!again.hasThumbnails(m_video));
    // Hidden from new requests, yet a pointer handed out earlier stays usable.
    QCOMPARE(old->toImage().pixel(2, 2), qRgb(3, 252, 40));
}

KLZ_TEST_MAIN(TestVideoThumbnailsCache)
#include "tst_videothumbnailscache.moc"
