// Video clips on the timeline: the engine's load reports for the two parts, the media facts the clip takes over,
// the thumbnail task filling the cache in memory and on disk, failures, trims bounded by the media, the cover strip
// tiles, and the placement of clips of older projects.
#include "project/model/assetloadingthreadpool.h"
#include "project/segments/moviesegment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentmediafile.h"
#include "project/segments/videothumbnails.h"
#include "project/segments/videothumbnailscache.h"
#include "tests/project/support/enginefacts.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "project/segments/userhabits.h"
#include <QSettings>
#include <QtTest>

#include <cmath>

namespace K = SegmentKeys;

namespace {

// Milliseconds. The waits end as soon as their condition holds, so this long limit costs time in a
// failing run and not in a passing one.
constexpr int kWait = 10000;

// Filters by segment as well as by kind, because a test may have several clips reporting to the
// same listener. The order of the reports is kept, so a test can compare the whole course of
// states and notice a repeated or swapped one.
QVector<int> statesReported(const FakeSegmentListener &listener, const Segment *segment)
{
    QVector<int> states;
    for (const FakeSegmentListener::Report &report : listener.reports()) {
        if (report.kind == "state" && report.segment == segment)
            states << report.reportedState;
    }
    return states;
}

// The least a stored clip needs: its type and its file. The caller owns the map, adds range, trim
// or speed to it, and then moves it into the clip's constructor; after that it is reached through
// properties().
std::unique_ptr<SegmentPropertyMap> movieMap(const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, "MOVIE");
    map->setText(K::File, file);
    return map;
}

// The clip's engine parts both load; the video part first reports its facts, then that it is done.
void loadBothParts(MovieSegment &clip)
{
    // The clip must be in StateLoading before this is called, so callers wait for that first. The
    // 1 in the last argument marks the report that brings the media facts, the 0 the end of a
    // part; a negative second argument, used elsewhere, stands for a failure.
    clip.load(clip.serial(), 0, 1);
    clip.load(clip.avId2(), 0, 0);
    clip.load(clip.serial(), 0, 0);
}

QImage solid(QRgb color, int width, int height)
{
    // RGB32 pixels read back with alpha 0xff, which is what qRgb() yields too, so a drawn pixel
    // can be compared with shadeOf() directly.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Gives each of the sixteen pictures its own colour, so one pixel tells which picture was drawn:
// index 7 is (105, 150, 0). The products stay within a colour byte up to index 17.
QRgb shadeOf(int index) { return qRgb(index * 15, 255 - index * 15, 0); }


// The remembered styles live in a private settings location, emptied for each use.
void useFreshRememberedStyles(const QString &directory)
{
    // The names and the path have to be set before the default-constructed QSettings below, which
    // finds its store through them. In another order, clear() would empty a different store. The
    // caller's directory must outlive the use of the settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KlipzarSegmentKindsTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory);
    QSettings().clear();
    UserHabits::reset();
}

} // namespace

// The tests play the engine by hand. They put the media facts into m_listener.engine, wait until
// the clip has reached StateLoading on its own, and then call load() with serial() for the video
// part or avId2() for the second part. What the clip does in return is read from its getters, from
// the listener's reports and from the pixels it draws.
class TestMovieSegment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clipsTakeTwoConsecutiveSerials();
    void newClipTakesOverTheMediaAndKeepsItsThumbnails();
    void storedClipKeepsItsLengthOrShowsTheWholeMedia_data();
    void storedClipKeepsItsLengthOrShowsTheWholeMedia();
    void reportsAfterBothPartsFinishedAreIgnored();
    void failedPartsGiveTheirLoadErrors_data();
    void failedPartsGiveTheirLoadErrors();
    void clipWithoutVideoLoadsAsSound();
    void storedFileIsRelativeInsideTheProject();
    void newClipTakesTheRememberedStyle();

    void trimsStayInsideTheMedia_data();
    void trimsStayInsideTheMedia();

    void coverTilesFollowTheTrimAndTheSpeed_data();
    void coverTilesFollowTheTrimAndTheSpeed();
    void overlayShowsTheWholeMedia();
    void coverWithoutTileWidthDrawsNothing();

    void legacyPlacementMapsTheVideoIntoTheDestination();
    void defaultPlacementFitsTheVideo();

private:
    void prepareCoverClip(MovieSegment &clip, float mediaSeconds, int pictureWidth, int pictureHeight);

    // Shared by all the tests. init() resets the reports, the engine facts, the release count and
    // the cache pointer, but not the directory, so a test that changes the directory has to put it
    // back itself.
    FakeSegmentListener m_listener;
    QTemporaryDir m_cacheHome;
    std::unique_ptr<VideoThumbnailsCache> m_cache;
};

void TestMovieSegment::initTestCase()
{
    QVERIFY(m_cacheHome.isValid());
    // On Linux QStandardPaths takes the cache location from this variable. Setting it before the
    // first test keeps the saved thumbnails out of the user's own cache, and the temporary
    // directory removes them with the test object.
    qputenv("XDG_CACHE_HOME", m_cacheHome.path().toUtf8());
}

void TestMovieSegment::init()
{
    m_listener.clear();
    // Replacing the facts as a whole also drops the pictures an earlier test put in.
    // prepareCoverClip() appends to that list, so leftovers would stand in front of its own
    // pictures and shift every index.
    m_listener.engine = FakeSegmentListener::EngineFacts();
    m_listener.releasedThumbnails = 0;
    m_cache = std::make_unique<VideoThumbnailsCache>();
    m_listener.thumbnailsCache = m_cache.get();
}

void TestMovieSegment::cleanup()
{
    // The order matters: a thumbnail task still running could reach the cache through the
    // listener. The pool is drained first, then the pointer is taken away, and then the cache is
    // destroyed.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    m_listener.thumbnailsCache = nullptr;
    m_cache.reset();
}

void TestMovieSegment::clipsTakeTwoConsecutiveSerials()
{
    MovieSegment first("/media/a.mp4", nullptr, nullptr, 0);
    MovieSegment second("/media/b.mp4", nullptr, nullptr, 0);
    // A clip uses two ids, one for each engine part, and load() tells the parts apart by them. If
    // the first clip has n and n + 1, the second gets n + 2 and n + 3; an overlap would send one
    // clip's report to another.
    QCOMPARE(first.avId2(), first.serial() + 1);
    QCOMPARE(second.serial(), first.serial() + 2);
    QCOMPARE(second.avId2(), first.serial() + 3);
    // A copy draws a fresh pair of ids and does not share those of its source. It also does not
    // count as newly added, although the source does.
    MovieSegment copy(&first, nullptr, 3);
    QCOMPARE(copy.avId2(), copy.serial() + 1);
    QCOMPARE(copy.type(), QStringLiteral("MOVIE"));
    QVERIFY(!copy.isNewlyAdded());
    QVERIFY(first.isNewlyAdded());
}

void TestMovieSegment::newClipTakesOverTheMediaAndKeepsItsThumbnails()
{
    const QString path = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    m_listener.engine = engineFactsOf(path, VideoThumbnails::kCount);
    QCOMPARE(m_listener.engine.videoThumbnails.size(), 16);
    // The longer of the two parts gives the media length, so a sound track that outlasts the
    // pictures is not cut off.
    const float media = std::max(m_listener.engine.videoDuration, m_listener.engine.soundDuration);
    QVERIFY(std::abs(media - 4.0f) < 0.1f);

    MovieSegment clip(path, &m_listener, nullptr, 2);
    // The length is unknown until the engine reports, and a clip made from a path starts with an
    // empty trim window. The first report below fills it with the whole media.
    QCOMPARE(clip.trimDuration(), 0.0f);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);

    // This first report already gives the clip its length, before either part is done. The
    // timeline can therefore show the right width while loading goes on, and isLoaded() still has
    // to be false here.
    clip.load(clip.serial(), 0, 1);
    QCOMPARE(clip.state(), int(Segment::StateMediaOpened));
    QCOMPARE(clip.duration(), media);
    QCOMPARE(clip.trimDuration(), media);
    QCOMPARE(clip.durationVirtual(), media);
    QVERIFY(clip.isLoaded() == false);
    // With the second part done the clip counts as loaded, but it is not ready until the video
    // part has also sent its closing report. The two getters must not be used for one another.
    clip.load(clip.avId2(), 0, 0);
    QVERIFY(clip.isLoaded());
    QVERIFY(!clip.isReady());
    clip.load(clip.serial(), 0, 0);
    QVERIFY(clip.isReady());
    // The clip is ready at once, but StateLoaded follows only when the thumbnail task has run on
    // the pool, so this check has to wait while the ones before it need not.
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoaded), kWait);
    // One report for each state passed through above, in that order and without repeats.
    QCOMPARE(statesReported(m_listener, &clip), QVector<int>({1, 2, 4}));
    QCOMPARE(clip.videoSize(), QSizeF(160, 90));
    QVERIFY(clip.hasVideo());
    QVERIFY(clip.hasAudio());
    // The pictures are handed back to the engine once for the clip. The tests of clips without
    // usable video expect no release.
    QCOMPARE(m_listener.releasedThumbnails.load(), 1);

    // Sixteen pictures in memory, each the frame the engine gave for its index.
    VideoThumbnails *thumbnails = m_cache->thumbnailsFor(path);
    QCOMPARE(thumbnails->count(), 16);
    // Sixteen pictures over 4 s lie 0.25 s apart, which is 6.25 frames at 25 frames a second.
    // Index 8 is therefore frame 50, and index 15 falls on 93.75, which shows frame 93.
    QCOMPARE(KlzTest::readFrameIndex(thumbnails->thumbnailAt(0)->toImage()), 0);
    QCOMPARE(KlzTest::readFrameIndex(thumbnails->thumbnailAt(8)->toImage()), 50);
    QCOMPARE(KlzTest::readFrameIndex(thumbnails->thumbnailAt(15)->toImage()), 93);
    QVERIFY(m_cache->hasThumbnails(path));

    // And on disk when the editor closes: one folder for the video under "Thumbnails", "%02d.png" in it.
    VideoThumbnailsCache *cache = m_cache.release();
    // Saving ends with the cache deleting itself, so the test gives up ownership first; a
    // unique_ptr still holding it would delete it a second time. The listener's pointer is cleared
    // as well, and the reset in cleanup() then finds nothing to delete.
    m_listener.thumbnailsCache = nullptr;
    // The spy has to exist before saving starts, or a quick save could emit the signal unseen and
    // the wait would time out.
    QSignalSpy destroyed(cache, &QObject::destroyed);
    cache->saveToDiskAsync();
    QVERIFY(destroyed.wait(kWait));
    // The folder name is the MD5 of the path as UTF-8, in hex, so it depends on the path and not
    // on the content of the video.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Thumbnails/"
                           + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex();
    for (int index = 0; index < 16; ++index) {
        const QString file = folder + QStringLiteral("/%1.png").arg(index, 2, 10, QLatin1Char('0'));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    }
    // The picture read back from disk is still frame 50, so the number in the file name is the
    // index in memory and the order was kept.
    QCOMPARE(KlzTest::readFrameIndex(QImage(folder + "/08.png")), 50);
}

void TestMovieSegment::storedClipKeepsItsLengthOrShowsTheWholeMedia_data()
{
    QTest::addColumn<QString>("rangeDuration");
    QTest::addColumn<QString>("trimDuration");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("duration");
    QTest::addColumn<float>("trimOnTimeline");
    // Media of 12.5 s.
    QTest::newRow("stored length") << "3" << "" << 1.0f << 3.0f << 12.5f;
    // The range length and the trim window are stored apart. A stored window of 3 s is kept, while
    // the row above, which has none, gets the whole 12.5 s as its window and still lasts 3 s.
    QTest::newRow("stored length and window") << "3" << "3" << 1.0f << 3.0f << 3.0f;
    QTest::newRow("no length") << "" << "" << 1.0f << 12.5f << 12.5f;
    // Lengths on the timeline are media seconds divided by the speed: 12.5 / 2 = 6.25.
    QTest::newRow("no length, double speed") << "" << "" << 2.0f << 6.25f << 6.25f;
}

void TestMovieSegment::storedClipKeepsItsLengthOrShowsTheWholeMedia()
{
    QFETCH(QString, rangeDuration);
    QFETCH(QString, trimDuration);
    QFETCH(float, speed);
    QFETCH(float, duration);
    QFETCH(float, trimOnTimeline);
    m_listener.engine.videoDuration = 12.5f;
    // Shorter than the video on purpose, so the expected 12.5 s also shows that the longer part
    // decides.
    m_listener.engine.soundDuration = 12.0f;
    auto map = movieMap("/media/stored.mp4");
    // Empty columns leave the key out of the map instead of storing an empty text, because a
    // missing key is the case under test.
    if (!rangeDuration.isEmpty())
        map->setText(K::RangeDuration, rangeDuration);
    if (!trimDuration.isEmpty())
        map->setText(K::TrimDuration, trimDuration);
    map->setText(K::Speed, QString::number(speed));
    MovieSegment clip(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    clip.load(clip.serial(), 0, 1);
    QCOMPARE(clip.duration(), duration);
    QCOMPARE(clip.trimDurationOnTimeline(), trimOnTimeline);
    // The whole media at the clip's speed, whatever length was stored: 12.5 in the row that keeps
    // 3 s, and 6.25 at double speed.
    QCOMPARE(clip.durationVirtual(), 12.5f / speed);

    // A newly made clip that was not added from a file (a copy) follows the same rule.
    MovieSegment copy(&clip, &m_listener, 0);
    QVERIFY(copy.isNew());
    QVERIFY(!copy.isNewlyAdded());
}

void TestMovieSegment::reportsAfterBothPartsFinishedAreIgnored()
{
    m_listener.engine.videoDuration = 4;
    m_listener.engine.videoSize = QSizeF(160, 90);
    MovieSegment clip(movieMap("/media/x.mp4"), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    loadBothParts(clip);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoaded), kWait);
    // The pool is drained before the reports are cleared; otherwise a late report of the thumbnail
    // task could be taken for an answer to the two calls below.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    m_listener.clear();
    // Both parts now claim to have failed. A clip that has finished must keep its video and its
    // error value, and must not tell the listener anything.
    clip.load(clip.serial(), -1, 0);
    clip.load(clip.avId2(), -1, 0);
    QVERIFY(m_listener.reports().isEmpty());
    QVERIFY(clip.hasVideo());
    QCOMPARE(clip.error(), int(Segment::NoLoadError));
}

void TestMovieSegment::failedPartsGiveTheirLoadErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::newRow("missing file") << "/nonexistent/clip.mp4" << int(Segment::MediaMissing);
    // The engine reports the same -1 in both rows. What decides the error is the file itself: one
    // path does not exist, the other leads to a file that holds no readable media.
    QTest::newRow("unreadable file") << KlzTest::fixturePath("corrupt.mp4") << int(Segment::MediaUnreadable);
}

void TestMovieSegment::failedPartsGiveTheirLoadErrors()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    MovieSegment clip(path, &m_listener, nullptr, 0);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    clip.load(clip.serial(), -1, 0);
    clip.load(clip.avId2(), -1, 0);
    // Checked without waiting: with no video there are no thumbnails to make, so the second
    // failure takes the clip to its final state within the call. A failed clip still counts as
    // ready, so it does not hold up whatever waits for it.
    QCOMPARE(clip.state(), int(Segment::StateLoaded));
    QCOMPARE(clip.error(), error);
    QVERIFY(clip.isReady());
    QVERIFY(!clip.hasVideo());
    QVERIFY(!clip.hasAudio());
    QCOMPARE(m_listener.releasedThumbnails.load(), 0);

    QImage strip(120, 30, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    clip.drawThumbnail(&painter, strip.rect(), 255, 24);
    painter.end();
    // Opaque yellow marks a clip that could not be loaded. The strip starts transparent, so this
    // colour can only come from the clip.
    QCOMPARE(strip.pixel(1, 1), QRgb(0xffffff00));
}

void TestMovieSegment::clipWithoutVideoLoadsAsSound()
{
    m_listener.engine.soundDuration = 7;
    MovieSegment clip(KlzTest::fixturePath("audio_only.m4a"), &m_listener, nullptr, 0);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    // The sound part succeeds before the video part fails. One working part is enough: the failure
    // turns into a clip without video, not into a load error, and the length comes from the sound
    // alone.
    clip.load(clip.avId2(), 0, 0);
    clip.load(clip.serial(), -1, 0);
    QCOMPARE(clip.state(), int(Segment::StateLoaded));
    QCOMPARE(clip.error(), int(Segment::NoLoadError));
    QVERIFY(!clip.hasVideo());
    QVERIFY(clip.hasAudio());
    QCOMPARE(clip.duration(), 7.0f);
    QCOMPARE(m_listener.releasedThumbnails.load(), 0);
}

void TestMovieSegment::storedFileIsRelativeInsideTheProject()
{
    QTemporaryDir project;
    // The listener's directory is the project folder. A file inside it is stored relative to it,
    // so the project can be moved, and filePath() puts the two together again; a file elsewhere
    // keeps its full path.
    m_listener.directory = project.path();
    MovieSegment inside(project.filePath("clip.mp4"), &m_listener, nullptr, 0);
    QCOMPARE(inside.properties()->text(K::File), QStringLiteral("clip.mp4"));
    QCOMPARE(inside.filePath(), project.filePath("clip.mp4"));
    QCOMPARE(inside.displayName(), QStringLiteral("clip.mp4"));
    MovieSegment outside("/media/films/clip.mp4", &m_listener, nullptr, 0);
    QCOMPARE(outside.properties()->text(K::File), QStringLiteral("/media/films/clip.mp4"));
    QCOMPARE(outside.displayName(), QStringLiteral("clip.mp4"));
    // With neither a file nor a listener, the getters give empty strings instead of the bare
    // project folder.
    MovieSegment none(std::make_unique<SegmentPropertyMap>(), nullptr, false);
    QCOMPARE(none.filePath(), QString());
    QCOMPARE(none.displayName(), QString());
    inside.setPhotoLibraryId("asset-1");
    QCOMPARE(inside.photoLibraryId(), QStringLiteral("asset-1"));
    // The clips may still be loading in the pool, so that work ends before the directory is
    // changed back for the tests that follow.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    m_listener.directory = QStringLiteral("/projects/Demo");
}

void TestMovieSegment::trimsStayInsideTheMedia_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<float>("mediaSeconds");
    QTest::addColumn<float>("time");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("timeAfter");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("duration");
    QTest::addColumn<float>("trimStart");
    QTest::addColumn<float>("trimDuration");
    // A clip at 10 s on the timeline showing media 2..6 of a 10 s movie.
    QTest::newRow("left inside") << true << 10.0f << 11.0f << true << 11.0f << 11.0f << 3.0f << 3.0f << 3.0f;
    // Moving to 5 s would need five more seconds of media, but two lie before the trim start. The
    // edge stops at 10 - 2 = 8 and the clip grows to 6 s. The false result means that the request
    // was cut short, not that the clip stayed as it was.
    QTest::newRow("left before the media start") << true << 10.0f << 5.0f << false << 8.0f << 8.0f << 6.0f
                                                  << 0.0f << 6.0f;
    QTest::newRow("right inside") << false << 10.0f << 13.0f << true << 13.0f << 10.0f << 3.0f << 2.0f << 3.0f;
    // From media second 2 there are 8 s left, so the right edge stops at 10 + 8 = 18.
    QTest::newRow("right past the media end") << false << 10.0f << 20.0f << false << 18.0f << 10.0f << 8.0f
                                              << 2.0f << 8.0f;
    // A media length of 0 means unknown, so there is no right-hand bound and the clip grows to the
    // full 10 s asked for.
    QTest::newRow("right with the media length unknown") << false << 0.0f << 20.0f << true << 20.0f << 10.0f
                                                         << 10.0f << 2.0f << 10.0f;
}

void TestMovieSegment::trimsStayInsideTheMedia()
{
    QFETCH(bool, left);
    QFETCH(float, mediaSeconds);
    QFETCH(float, time);
    QFETCH(bool, accepted);
    QFETCH(float, timeAfter);
    QFETCH(float, start);
    QFETCH(float, duration);
    QFETCH(float, trimStart);
    QFETCH(float, trimDuration);
    m_listener.engine.videoDuration = mediaSeconds;
    auto map = movieMap("/media/trim.mp4");
    map->setText(K::RangeStart, "10");
    map->setText(K::RangeDuration, "4");
    map->setText(K::TrimStart, "2");
    map->setText(K::TrimDuration, "4");
    MovieSegment clip(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    clip.load(clip.serial(), 0, 1);

    // The time is passed by reference and comes back as the edge actually reached, for instance 20
    // in and 18 out. A caller that drags the edge must go on with the returned value.
    const bool result = left ? clip.trimLeftToTime(time) : clip.trimRightToTime(time);
    QCOMPARE(result, accepted);
    QCOMPARE(time, timeAfter);
    QCOMPARE(clip.rangeStart(), start);
    QCOMPARE(clip.duration(), duration);
    QCOMPARE(clip.trimStartOnTimeline(), trimStart);
    QCOMPARE(clip.trimDurationOnTimeline(), trimDuration);
}

// Brings a clip that already uses m_listener to StateLoaded with one plain picture per index in
// the cache. The facts can be set after the clip was made, but they have to be complete before
// loadBothParts(), whose reports make the clip read them.
void TestMovieSegment::prepareCoverClip(MovieSegment &clip, float mediaSeconds, int pictureWidth, int pictureHeight)
{
    m_listener.engine.videoDuration = mediaSeconds;
    m_listener.engine.videoSize = QSizeF(pictureWidth, pictureHeight);
    for (int index = 0; index < VideoThumbnails::kCount; ++index)
        m_listener.engine.videoThumbnails << solid(shadeOf(index), pictureWidth, pictureHeight);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoading), kWait);
    loadBothParts(clip);
    QTRY_COMPARE_WITH_TIMEOUT(clip.state(), int(Segment::StateLoaded), kWait);
}

void TestMovieSegment::coverTilesFollowTheTrimAndTheSpeed_data()
{
    QTest::addColumn<QString>("trimStart");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("pixelsPerSecond");
    QTest::addColumn<QVector<int>>("indices");
    // 16 s of media at 10 pixels a second: one picture per 10 pixels, tiles 10 pixels wide (10 x 20 pictures on a
    // 20-pixel strip), so tile k shows picture speed x k.
    QTest::newRow("untrimmed") << "0" << 1.0f << 10.0f << QVector<int>({0, 1, 2, 3});
    QTest::newRow("trimmed by 3 s") << "3" << 1.0f << 10.0f << QVector<int>({3, 4, 5, 6});
    // 35 pixels of trim end in the middle of the tile for second 3, so the strip still begins with
    // picture 3, cut in half.
    QTest::newRow("trimmed by 3.5 s") << "3.5" << 1.0f << 10.0f << QVector<int>({3, 4, 5, 6});
    QTest::newRow("double speed") << "0" << 2.0f << 10.0f << QVector<int>({0, 2, 4, 6});
    // Zoomed out, a tile covers two pictures' worth of media; further out, every picture has less than a pixel.
    QTest::newRow("two pictures a tile") << "0" << 1.0f << 5.0f << QVector<int>({0, 2, 4, 6});
    QTest::newRow("less than a pixel a picture") << "0" << 1.0f << 0.5f << QVector<int>({0, 0, 0, 0});
}

void TestMovieSegment::coverTilesFollowTheTrimAndTheSpeed()
{
    QFETCH(QString, trimStart);
    QFETCH(float, speed);
    QFETCH(float, pixelsPerSecond);
    QFETCH(QVector<int>, indices);
    auto map = movieMap("/media/cover.mp4");
    map->setText(K::RangeDuration, "4");
    // The column is in timeline seconds while the map stores media seconds, hence the factor.
    map->setText(K::TrimStart, QString::number(trimStart.toFloat() * speed));
    map->setText(K::Speed, QString::number(speed));
    MovieSegment clip(std::move(map), &m_listener, false);
    prepareCoverClip(clip, 16, 10, 20);

    QImage strip(40, 20, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    clip.drawThumbnail(&painter, strip.rect(), 255, pixelsPerSecond);
    painter.end();
    // A trim of 35 pixels starts the strip half-way into a tile.
    const int shift = trimStart == "3.5" ? 5 : 0;
    for (int tile = 0; tile < indices.size(); ++tile) {
        // Samples two pixels inside a tile to stay off its edges. With the half-tile shift the
        // first tile gives x = -3, outside the strip, and is skipped; the second gives x = 7,
        // inside the tile from 5 to 14.
        const int x = tile * 10 + 2 - shift;
        if (x >= 0)
            QCOMPARE(strip.pixel(x, 10), shadeOf(indices.at(tile)));
    }
}

void TestMovieSegment::overlayShowsTheWholeMedia()
{
    auto map = movieMap("/media/overlay.mp4");
    map->setText(K::RangeDuration, "4");
    map->setText(K::TrimStart, "5");
    MovieSegment clip(std::move(map), &m_listener, false);
    prepareCoverClip(clip, 16, 10, 20);
    QImage strip(160, 20, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    // The strip has 160 pixels for 16 s, so ten pixels belong to each picture and x = 72 shows
    // picture 7. If the trim of 5 s counted here, the left end would show picture 5 instead of 0.
    clip.drawOverlay(&painter, strip.rect(), 1, 10);
    painter.end();
    QCOMPARE(strip.pixel(2, 10), shadeOf(0));
    QCOMPARE(strip.pixel(72, 10), shadeOf(7));
    QCOMPARE(strip.pixel(155, 10), shadeOf(15));
}

void TestMovieSegment::coverWithoutTileWidthDrawsNothing()
{
    auto map = movieMap("/media/needle.mp4");
    map->setText(K::RangeDuration, "4");
    MovieSegment clip(std::move(map), &m_listener, false);
    prepareCoverClip(clip, 16, 1, 40);
    // Tiles of 20 x 1 / 40 = 0 pixels: no step to lay them with.
    QImage strip(40, 20, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    clip.drawThumbnail(&painter, strip.rect(), 255, 10);
    clip.drawOverlay(&painter, strip.rect(), 1, 10);
    painter.end();
    // Both drawings run on the same strip, so one black pixel speaks for the two. Laying tiles
    // with a step of zero would never reach the right edge.
    QCOMPARE(strip.pixel(5, 10), QRgb(0xff000000));
}

void TestMovieSegment::legacyPlacementMapsTheVideoIntoTheDestination()
{
    auto map = movieMap("/media/legacy.mp4");
    MovieSegment clip(std::move(map), &m_listener, false);
    QRectF rect(1, 2, 3, 4);
    // Before loading, the video size is unknown and no scale can be worked out. The transform is
    // then the identity and the caller's rectangle keeps its values.
    QVERIFY(clip.videoFitTransform(QSizeF(640, 360), &rect).isIdentity());
    QCOMPARE(rect, QRectF(1, 2, 3, 4));

    prepareCoverClip(clip, 4, 160, 120);
    const QSizeF destination(640, 360);
    clip.videoFitTransform(destination, &rect);
    // 160 x 120 fits into 640 x 360 by the smaller factor, min(4, 3) = 3. That gives 480 x 360,
    // and the 160 pixels left over are split into 80 on each side.
    QCOMPARE(rect, QRectF(80, 0, 480, 360));

    clip.setUserTransformScale(QPointF(0.5, 0.5));
    clip.setUserTransformTranslation(QPointF(0.25, 0));
    clip.userTransform(destination, &rect);
    // The scale works on the fitted size, giving 240 x 180, and the translation is a share of the
    // destination: 0.25 x 640 = 160. The centre moves from 320 to 480, so the left edge is 480 -
    // 120 = 360.
    QCOMPARE(rect, QRectF(360, 90, 240, 180));

    // Degrees of older projects, about the middle of the placed video.
    Segment::setDoubleProperty(clip.properties(), K::UserRotation, 90);
    QTransform turned = clip.userTransform(destination, &rect);
    QCOMPARE(rect.center(), QPointF(480, 180));
    QCOMPARE(rect.size(), QSizeF(180, 240));
    // Width and height swap, so the rectangle spans 390 to 570 across and 60 to 300 down. The
    // video's top left corner lands at the top right, which is a clockwise quarter turn on screen.
    QCOMPARE(turned.map(QPointF(0, 0)), QPointF(570, 60));

    // A mirror needs both the old flip bits and the layer's flip.
    Segment::setDoubleProperty(clip.properties(), K::UserRotation, 0);
    clip.setUserTransformFlip(1);
    QCOMPARE(clip.userTransform(destination, &rect).map(QPointF(0, 0)), QPointF(360, 90));
    clip.setUserTransformHorizontalFlip(true);
    // Only now does the video's left edge land on the right one, 360 + 240 = 600. With the old
    // bits alone, as checked above, it stays at 360.
    QCOMPARE(clip.userTransform(destination, &rect).map(QPointF(0, 0)), QPointF(600, 90));

    const int span = clip.addTransitionAfterTime(1, 0);
    QVERIFY(span > 0);
    clip.setTransitionScale(span, true, QPointF(1, 1));
    clip.setTransitionTranslation(span, true, QPointF(0, 0));
    clip.setTransitionRotation(span, true, 0);
    clip.setTransitionFlip(span, true, 0);
    clip.transitionTransform(span, true, destination, &rect);
    // The span's own scale and translation take the place of the clip's: the half size and the
    // shift set earlier do not show, and the result is the plain fitted rectangle. Half a turn
    // then sends its top left corner to the opposite one, (560, 360).
    QCOMPARE(rect, QRectF(80, 0, 480, 360));
    clip.setTransitionRotation(span, true, 180);
    QCOMPARE(clip.transitionTransform(span, true, destination, &rect).map(QPointF(0, 0)), QPointF(560, 360));
}

void TestMovieSegment::defaultPlacementFitsTheVideo()
{
    MovieSegment clip(movieMap("/media/place.mp4"), &m_listener, false);
    // Without a known video size the placement stays neutral, at scale 1 and the origin.
    QCOMPARE(clip.defaultLayerProperties(QSizeF(1280, 720)).xscale, 1.0f);
    QCOMPARE(clip.defaultLayerProperties(QSizeF(1280, 720)).position, QPointF(0, 0));
    prepareCoverClip(clip, 4, 1920, 1080);
    const LayerProperties placement = clip.defaultLayerProperties(QSizeF(1280, 720));
    QCOMPARE(placement.xscale, float(1280.0 / 1920.0));
    QCOMPARE(placement.yscale, float(1280.0 / 1920.0));
    // The position is the centre of the destination, not a corner. The scale of 2/3 turns 1920 x
    // 1080 into exactly 1280 x 720.
    QCOMPARE(placement.position, QPointF(640, 360));
}

void TestMovieSegment::newClipTakesTheRememberedStyle()
{
    QTemporaryDir settings;
    useFreshRememberedStyles(settings.path());
    // The colour has to be remembered before the clip is made, since a new clip takes its style in
    // the constructor.
    UserHabits::instance()->putMovieBorderColor(0xFF778899);
    MovieSegment styled("/media/styled.mp4", &m_listener, UserHabits::instance(), 0);
    MovieSegment plain("/media/plain.mp4", &m_listener, nullptr, 0);
    QCOMPARE(styled.borderColor(), QRgb(0xFF778899));
    // Without remembered styles the key is missing altogether, which is different from storing a
    // default colour.
    QVERIFY(!plain.properties()->contains(K::BorderColor));
    // Drops the shared instance before the temporary settings directory goes, so later tests do
    // not meet this colour.
    UserHabits::reset();
}

KLZ_TEST_MAIN(TestMovieSegment)
#include "tst_moviesegment.moc"
