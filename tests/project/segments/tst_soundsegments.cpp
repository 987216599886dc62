// Music and voice on the timeline: the load report taken once, the media length kept or taken over, titles from
// tags, the waveform made once after the report (and its size), trims inside the media, the music label and the
// voice level band.
#include "project/model/assetloadingthreadpool.h"
#include "project/segments/musicsegment.h"
#include "project/segments/plotdata.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentmediafile.h"
#include "project/segments/voicesegment.h"
#include "project/storage/projectmanager.h"
#include "tests/project/support/enginefacts.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

namespace K = SegmentKeys;

namespace {

// Milliseconds, as the limit for waits on pool tasks and polled states. Each wait returns as soon
// as its condition holds.
constexpr int kWait = 20000;
// qRgb sets full alpha, and pixel() on an RGB32 image returns full alpha as well, so the two can
// be compared exactly.
const QRgb kBand = qRgb(0x11, 0x5F, 0x83);

// An empty file leaves the key out instead of storing an empty text, which is how the tests reach
// the URL fallback. No length is set either, so the segment shows its whole media unless the
// caller adds one.
std::unique_ptr<SegmentPropertyMap> soundMap(const QString &type, const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, type);
    if (!file.isEmpty())
        map->setText(K::File, file);
    return map;
}

// Counts finished waveforms of one segment. The match is by pointer, so call it while the segment
// is alive; a later segment could get the same address.
int plotReports(const FakeSegmentListener &listener, const Segment *segment)
{
    int count = 0;
    for (const FakeSegmentListener::Report &report : listener.reports())
        count += report.kind == "plot" && report.segment == segment;
    return count;
}

// Draws on black, so a pixel that the segment left alone reads 0xff000000 and a blue part above
// zero means that something was painted there. The overlay flag selects drawOverlay instead of the
// strip.
QImage paint(Segment &segment, const QSize &size, float pixelsPerSecond, bool overlay = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (overlay)
        segment.drawOverlay(&painter, image.rect(), 1, pixelsPerSecond);
    else
        segment.drawThumbnail(&painter, image.rect(), 255, pixelsPerSecond);
    return image;
}

} // namespace

// The segments are mostly locals and are gone before cleanup() runs, so a test that needs the
// outcome of a task has to wait for it itself.
class TestSoundSegments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundsQueueTheirTaskWithoutAListener();
    void plainFileTakesTitleAndArtistFromItsTags_data();
    void plainFileTakesTitleAndArtistFromItsTags();
    void loadReportIsTakenOnceInStateOne();
    void storedLengthIsKeptElseTheMediaIsShown_data();
    void storedLengthIsKeptElseTheMediaIsShown();
    void waveformIsMadeOnceWithACappedSize_data();
    void waveformIsMadeOnceWithACappedSize();
    void failedLoadStillRunsAnUnfilledWaveform_data();
    void failedLoadStillRunsAnUnfilledWaveform();
    void trimsStayInsideTheMedia_data();
    void trimsStayInsideTheMedia();
    void musicLabelIsTitleAndArtistOrThePlaceholder();
    void musicStripShowsTheWaveformUnderTheClip();
    void musicFileFallsBackToABareUrl();
    void recordingsAreTakenAsStored();
    void loaderWaitsForAMusicEditInProgress();

    void meterValuesReadAndWriteAsText();
    void voiceBandSpansItsLevels();
    void voiceOverlayFillsTheRectangle();

private:
    // One listener for all tests. Its engine facts stand in for what a media engine would report,
    // so most sounds here need no real file.
    FakeSegmentListener m_listener;
    QTemporaryDir m_home;
};

void TestSoundSegments::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The recordings test creates a file in the documents location; with HOME redirected it lands
    // in the temporary directory.
    qputenv("HOME", m_home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
}

void TestSoundSegments::init()
{
    m_listener.clear();
    m_listener.engine = FakeSegmentListener::EngineFacts();
    // The project directory that bare names are joined to: "song.mp3" becomes
    // "/projects/Demo/song.mp3".
    m_listener.directory = QStringLiteral("/projects/Demo");
}

void TestSoundSegments::cleanup()
{
    // A task left over would report into the listener after the next init() has cleared it, and
    // spoil that test's counts.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
}

void TestSoundSegments::soundsQueueTheirTaskWithoutAListener()
{
    MusicSegment music("/media/a.mp3", "A", "", nullptr, 0);
    VoiceSegment voice("/tmp/v.wav", {0.5f}, nullptr, 0);
    // The state is set by a pool task, so it is polled. Nobody sends a load report here, and so
    // both sounds stay in this state.
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(voice.state(), int(Segment::StateLoading), kWait);
    QCOMPARE(music.type(), QStringLiteral("MUSIC"));
    QCOMPARE(voice.type(), QStringLiteral("VOICE"));
    QVERIFY(music.hasAudio());
    QVERIFY(voice.hasAudio());
}

void TestSoundSegments::plainFileTakesTitleAndArtistFromItsTags_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::newRow("tagged plain file") << "music_tagged.mp3" << true << "Klipzar Test Tone" << "Korvane Fixtures";
    // Without tags the name given to the constructor stays, and the artist remains empty.
    QTest::newRow("untagged plain file") << "tone_440_660_44100_stereo.mp3" << true << "from the name" << "";
    // The same tagged file as in the first row, but not marked as plain: its tags are ignored and
    // the given name wins.
    QTest::newRow("library track") << "music_tagged.mp3" << false << "from the name" << "";
}

void TestSoundSegments::plainFileTakesTitleAndArtistFromItsTags()
{
    QFETCH(QString, fixture);
    QFETCH(bool, plain);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    const QString path = KlzTest::fixturePath(fixture);
    // Takes the facts from the fixture itself, so the load report fits the file whose tags are
    // read.
    m_listener.engine = engineFactsOf(path);
    MusicSegment music(path, "from the name", "", &m_listener, 1);
    // Marked before load() is called, because title and artist are checked right after that call.
    if (plain)
        music.markAsPlainFile();
    QVERIFY(music.isReady());
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    music.load(music.serial(), 0, 0);
    QCOMPARE(music.state(), int(Segment::StateLoaded));
    QCOMPARE(music.title(), title);
    QCOMPARE(music.artist(), artist);
    // Without an artist the key is absent from the map, not present with an empty value.
    QCOMPARE(music.properties()->contains(K::Artist), !artist.isEmpty());
}

void TestSoundSegments::loadReportIsTakenOnceInStateOne()
{
    m_listener.engine.soundDuration = 3;
    MusicSegment music(soundMap("MUSIC", "/media/once.mp3"), &m_listener, false);
    // The loading task has to bring the segment to this state first; load() takes a report in no
    // other.
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    music.load(music.serial(), 0, 0);
    QCOMPARE(music.state(), int(Segment::StateLoaded));
    QCOMPARE(music.mediaDuration(), 3.0f);
    // The second report differs in both respects, a length of 9 and a failure status. If it were
    // taken, either the duration or the error would change.
    m_listener.engine.soundDuration = 9;
    music.load(music.serial(), -1, 0);
    QCOMPARE(music.mediaDuration(), 3.0f);
    QCOMPARE(music.error(), int(Segment::NoLoadError));
}

// A stored length of 5 survives the load, while the trim grows to the whole media: 8 s at normal
// speed. With no stored length the clip shows everything, so both values are the media length
// divided by the speed.
void TestSoundSegments::storedLengthIsKeptElseTheMediaIsShown_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("rangeDuration");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("duration");
    QTest::addColumn<float>("trimOnTimeline");
    // Media of 8 s.
    QTest::newRow("music with a length") << "MUSIC" << "5" << 1.0f << 5.0f << 8.0f;
    QTest::newRow("music without") << "MUSIC" << "" << 1.0f << 8.0f << 8.0f;
    // 8 s of media played at double speed take 8 / 2 = 4 s on the timeline.
    QTest::newRow("music without, double speed") << "MUSIC" << "" << 2.0f << 4.0f << 4.0f;
    QTest::newRow("voice with a length") << "VOICE" << "5" << 1.0f << 5.0f << 8.0f;
    QTest::newRow("voice without") << "VOICE" << "" << 1.0f << 8.0f << 8.0f;
}

void TestSoundSegments::storedLengthIsKeptElseTheMediaIsShown()
{
    QFETCH(QString, type);
    QFETCH(QString, rangeDuration);
    QFETCH(float, speed);
    QFETCH(float, duration);
    QFETCH(float, trimOnTimeline);
    m_listener.engine.soundDuration = 8;
    auto map = soundMap(type, "/media/length.wav");
    // An absent key is what makes the segment take over the media length, so the empty row must
    // not store an empty text.
    if (!rangeDuration.isEmpty())
        map->setText(K::RangeDuration, rangeDuration);
    map->setText(K::Speed, QString::number(speed));
    std::unique_ptr<SoundSegment> sound;
    if (type == "MUSIC")
        sound = std::make_unique<MusicSegment>(std::move(map), &m_listener, false);
    else
        sound = std::make_unique<VoiceSegment>(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(sound->state(), int(Segment::StateLoading), kWait);
    // Length and trim are settled here, from the 8 s the engine facts name; the file itself is not
    // needed.
    sound->load(sound->serial(), 0, 0);
    QCOMPARE(sound->state(), int(Segment::StateLoaded));
    QCOMPARE(sound->duration(), duration);
    QCOMPARE(sound->trimDurationOnTimeline(), trimOnTimeline);
    // Counted in media time, so it is 8 at every speed. The virtual duration below is the same
    // stretch in timeline time: 4 at double speed.
    QCOMPARE(sound->trimDuration(), 8.0f);
    QCOMPARE(sound->durationVirtual(), 8.0f / speed);
}

void TestSoundSegments::waveformIsMadeOnceWithACappedSize_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("desired");
    // 96 values a second, at most 2048.
    QTest::newRow("3 s") << "tone_440_660_44100_stereo.wav" << 288;
    // 10 × 96 = 960 stays below the limit. The next row would need 30 × 96 = 2880 and is cut to
    // 2048.
    QTest::newRow("10 s") << "ramp_index_44100_stereo.wav" << 960;
    QTest::newRow("30 s") << "tone_440_660_44100_stereo_30s.flac" << 2048;
}

void TestSoundSegments::waveformIsMadeOnceWithACappedSize()
{
    QFETCH(QString, fixture);
    QFETCH(int, desired);
    const QString path = KlzTest::fixturePath(fixture);
    m_listener.engine = engineFactsOf(path);
    MusicSegment music(path, "Tone", "", &m_listener, 0);
    // Nothing exists before the load report: the waveform is made only after the media length is
    // known.
    QVERIFY(!music.plotData());
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    music.load(music.serial(), 0, 0);
    // Waits for the report and not for the pointer, because the data object can exist before it is
    // filled.
    QTRY_COMPARE_WITH_TIMEOUT(plotReports(m_listener, &music), 1, kWait);
    const PlotData *plot = music.plotData();
    QVERIFY(plot && plot->isGenerated());
    QCOMPARE(plot->desiredCount(), desired);
    QCOMPARE(plot->channels(), 2);

    // A second request must neither replace the data nor report again.
    music.generatePlotData();
    QCOMPARE(music.plotData(), plot);
    QCOMPARE(plotReports(m_listener, &music), 1);
}

// The status passed to load() is the same for both rows. What decides the error is the file: a
// path that does not exist gives MediaMissing, one that exists but cannot be played gives
// MediaUnreadable.
void TestSoundSegments::failedLoadStillRunsAnUnfilledWaveform_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << "/nonexistent/song.mp3" << int(Segment::MediaMissing);
    QTest::newRow("unplayable") << KlzTest::fixturePath("corrupt.mp3") << int(Segment::MediaUnreadable);
}

void TestSoundSegments::failedLoadStillRunsAnUnfilledWaveform()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    MusicSegment music(path, "Song", "", &m_listener, 0);
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    music.load(music.serial(), -1, 0);
    // A failed load ends in the loaded state as well, so the state alone does not tell success;
    // error() does.
    QCOMPARE(music.state(), int(Segment::StateLoaded));
    QCOMPARE(music.error(), error);
    // The waveform task runs even after a failure and leaves an object behind, so a non-null
    // pointer does not mean that there is something to draw.
    QTRY_VERIFY_WITH_TIMEOUT(music.plotData() != nullptr, kWait);
    // Only when the pool is idle is it certain that the data stays unfilled and that no report
    // follows.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    QVERIFY(!music.plotData()->isGenerated());
    QCOMPARE(plotReports(m_listener, &music), 0);

    const QImage strip = paint(music, QSize(200, 38), 24);
    // Opaque yellow in the corner is how a strip shows failed media. The voice below has to show
    // the same.
    QCOMPARE(strip.pixel(1, 1), QRgb(0xffffff00));

    VoiceSegment voice(path, {0.5f}, &m_listener, 0);
    QTRY_COMPARE_WITH_TIMEOUT(voice.state(), int(Segment::StateLoading), kWait);
    voice.load(voice.serial(), -1, 0);
    QCOMPARE(voice.error(), error);
    QCOMPARE(paint(voice, QSize(200, 38), 24).pixel(1, 1), QRgb(0xffffff00));
}

// The clip starts at 4 s with a trim of 1 s, so its media begins at 4 - 1 = 3 s on the timeline.
// Dragging the left edge to 1 s stops at 3: the trim becomes 0 and the length 7 - 3 = 4.
void TestSoundSegments::trimsStayInsideTheMedia_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("left");
    QTest::addColumn<float>("time");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("timeAfter");
    QTest::addColumn<float>("trimStart");
    QTest::addColumn<float>("duration");
    // At 4 s for 3 s, showing media 1..4 of 6 s.
    QTest::newRow("music left before the start") << "MUSIC" << true << 1.0f << false << 3.0f << 0.0f << 4.0f;
    // The left edge moves from 4 to 5 while the right one stays at 7, so the trim grows from 1 to
    // 2 and 2 s remain.
    QTest::newRow("voice left inside") << "VOICE" << true << 5.0f << true << 5.0f << 2.0f << 2.0f;
    // From the trim of 1 s there are 6 - 1 = 5 s of media left, so the right edge can reach 4 + 5
    // = 9 and no further.
    QTest::newRow("music right past the end") << "MUSIC" << false << 12.0f << false << 9.0f << 1.0f << 5.0f;
    // Moving the right edge changes the length only, 6 - 4 = 2; the trim start stays at 1.
    QTest::newRow("voice right inside") << "VOICE" << false << 6.0f << true << 6.0f << 1.0f << 2.0f;
}

void TestSoundSegments::trimsStayInsideTheMedia()
{
    QFETCH(QString, type);
    QFETCH(bool, left);
    QFETCH(float, time);
    QFETCH(bool, accepted);
    QFETCH(float, timeAfter);
    QFETCH(float, trimStart);
    QFETCH(float, duration);
    m_listener.engine.soundDuration = 6;
    auto map = soundMap(type, "/media/trim.wav");
    map->setText(K::RangeStart, "4");
    map->setText(K::RangeDuration, "3");
    map->setText(K::TrimStart, "1");
    map->setText(K::TrimDuration, "3");
    std::unique_ptr<SoundSegment> sound;
    if (type == "MUSIC")
        sound = std::make_unique<MusicSegment>(std::move(map), &m_listener, false);
    else
        sound = std::make_unique<VoiceSegment>(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(sound->state(), int(Segment::StateLoading), kWait);
    sound->load(sound->serial(), 0, 0);
    // The time is passed by reference and comes back as the place the edge really reached. False
    // means that the wish was cut to the media's limits, not that nothing moved.
    const bool result = left ? sound->trimLeftToTime(time) : sound->trimRightToTime(time);
    QCOMPARE(result, accepted);
    QCOMPARE(time, timeAfter);
    QCOMPARE(sound->trimStartOnTimeline(), trimStart);
    QCOMPARE(sound->duration(), duration);
    // At normal speed the trimmed media and the clip are equally long; they would drift apart if a
    // trim updated only one of them.
    QCOMPARE(sound->trimDurationOnTimeline(), duration);
}

// Compares whole images instead of reading text: two labels are the same when every pixel is.
void TestSoundSegments::musicLabelIsTitleAndArtistOrThePlaceholder()
{
    MusicSegment both("/media/a.mp3", "Song", "Band", &m_listener, 0);
    // The title already spells out the joined form, which fixes the label as title, " - " and
    // artist.
    MusicSegment joined("/media/a.mp3", "Song - Band", "", &m_listener, 0);
    const QImage label = paint(both, QSize(300, 38), 24);
    QCOMPARE(label, paint(joined, QSize(300, 38), 24));
    // Guards the comparison above: if the artist were not drawn at all, the title alone would give
    // the same picture.
    QVERIFY(label != paint(*std::make_unique<MusicSegment>("/media/a.mp3", "Song", "", &m_listener, 0),
                           QSize(300, 38), 24));

    // Neither title nor artist is in this map. The strip then has to look like that of a clip
    // really titled "<Music>", while the segment itself counts as neither ready nor loaded.
    MusicSegment unnamed(soundMap("MUSIC", "/media/b.mp3"), &m_listener, false);
    MusicSegment placeholder("/media/b.mp3", "<Music>", "", &m_listener, 0);
    QVERIFY(!unnamed.isReady());
    QVERIFY(!unnamed.isLoaded());
    QCOMPARE(paint(unnamed, QSize(300, 38), 24), paint(placeholder, QSize(300, 38), 24));
    // The label stays inside its margins.
    const QImage narrow = paint(both, QSize(10, 38), 24);
    // At 10 pixels the margins leave no room for text, so the middle still has the black it was
    // filled with.
    QCOMPARE(narrow.pixel(5, 19), QRgb(0xff000000));
}

void TestSoundSegments::musicStripShowsTheWaveformUnderTheClip()
{
    const QString path = KlzTest::fixturePath("tone_440_660_44100_stereo.wav");
    m_listener.engine = engineFactsOf(path);
    auto map = soundMap("MUSIC", path);
    // One second of clip from second 2 on, so the strip shows exactly the last third of the 3 s
    // file.
    map->setText(K::RangeDuration, "1");
    map->setText(K::TrimStart, "2");
    MusicSegment music(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(music.state(), int(Segment::StateLoading), kWait);
    music.load(music.serial(), 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(plotReports(m_listener, &music), 1, kWait);

    // At 100 pixels a second the whole 3 s track is 300 pixels wide; the clip shows 2..3 s of it, so the strip
    // ends where the waveform ends.
    const QImage strip = paint(music, QSize(140, 40), 100);
    // Looks at the middle row of the 40 pixel high image, where blue above zero stands out from
    // the black ground.
    auto waveAt = [&strip](int x) { return qBlue(strip.pixel(x, 20)) > 0; };
    QVERIFY(waveAt(50));
    QVERIFY(waveAt(98));
    // The clip is 1 s × 100 = 100 pixels wide, so 98 is still inside it and 110 is past its end
    // although the image goes on to 140.
    QVERIFY(!waveAt(110));
    // The overlay is not bound to the clip's 100 pixels: it still has colour at 130, where the
    // strip is black.
    const QImage overlay = paint(music, QSize(140, 40), 100, true);
    QVERIFY(qBlue(overlay.pixel(130, 20)) > 0);
}

// The URL is used only when no file is stored, and only if it is a bare name, which then resolves
// inside the project directory.
void TestSoundSegments::musicFileFallsBackToABareUrl()
{
    auto map = soundMap("MUSIC", QString());
    map->setText(K::URL, "old.m4a");
    MusicSegment bare(std::move(map), &m_listener, false);
    QCOMPARE(bare.filePath(), QStringLiteral("/projects/Demo/old.m4a"));
    QCOMPARE(bare.displayName(), QStringLiteral("old.m4a"));
    auto pathMap = soundMap("MUSIC", QString());
    // This value has a scheme and slashes. It is not a bare name, so it gives neither a path nor a
    // display name.
    pathMap->setText(K::URL, "ipod-library://item/old.m4a");
    MusicSegment library(std::move(pathMap), &m_listener, false);
    QCOMPARE(library.filePath(), QString());
    QCOMPARE(library.displayName(), QString());
    MusicSegment stored("/projects/Demo/song.mp3", "Song", "", &m_listener, 0);
    // A file directly inside the project directory is stored by its bare name, so the stored value
    // does not depend on where the project lies.
    QCOMPARE(stored.properties()->text(K::File), QStringLiteral("song.mp3"));
    stored.setPhotoLibraryId("track-7");
    QCOMPARE(stored.photoLibraryId(), QStringLiteral("track-7"));
}

void TestSoundSegments::recordingsAreTakenAsStored()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Makes sure that the redirected home is in use before anything is written there.
    QVERIFY(documents.startsWith(m_home.path()));
    QVERIFY(QDir().mkpath(documents));
    // Left empty on purpose: the lookup only asks whether the file exists.
    QFile moved(documents + "/take.wav");
    QVERIFY(moved.open(QIODevice::WriteOnly));
    moved.close();
    const QString old = "/var/old/Documents/take.wav";
    VoiceSegment voice(old, {0.5f}, &m_listener, 0);
    // Both kinds get the same outdated path. The voice keeps it although a file of that name lies
    // in the current documents; the music below is moved to that file.
    QCOMPARE(voice.filePath(), old);
    MusicSegment music(old, "Take", "", &m_listener, 0);
    QCOMPARE(music.filePath(), documents + "/take.wav");
    // Keeping paths as stored does not extend to bare names: those are joined to the project
    // directory for a voice too.
    VoiceSegment bare(soundMap("VOICE", "take.wav"), &m_listener, false);
    QCOMPARE(bare.filePath(), QStringLiteral("/projects/Demo/take.wav"));
    QCOMPARE(bare.displayName(), QStringLiteral("take.wav"));
}

void TestSoundSegments::loaderWaitsForAMusicEditInProgress()
{
    ProjectManager manager;
    // The map has no title yet, so the segment does not count as loaded. This lets the answer at
    // the end tell whether the loader looked before or after the edit.
    auto *music = new MusicSegment(soundMap("MUSIC", "song.mp3"), &m_listener, false);
    manager.appendSegment(music, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(music->state(), int(Segment::StateLoading), kWait);

    // The editor holds the segment's lock while it edits the map; the loader's look at the segments (on its own
    // thread) must wait for the edit and then see it whole.
    std::atomic<int> answer{-1};
    std::thread loader;
    {
        // The lock is taken before the loader starts, so the loader cannot get in first. The mutex
        // is recursive: code called during the edit may lock it again on this thread.
        std::unique_lock<std::recursive_mutex> edit(music->propertiesMutex());
        loader = std::thread([&manager, &answer] { answer.store(manager.allSegmentsLoaded() ? 1 : 0); });
        // Gives a loader that ignores the lock time to answer. One that respects it is still
        // blocked and leaves -1.
        QThread::msleep(200);
        // Read while the lock is held; after the unlock an answer would prove nothing.
        const int early = answer.load();
        Segment::setStringProperty(music->properties(), K::Title, QStringLiteral("Song"));
        if (early != -1) {
            // QFAIL returns from the function, and destroying a thread that can still be joined
            // ends the program, so the join comes first. The unlock comes before that, or a loader
            // waiting for the lock would never finish.
            edit.unlock();
            loader.join();
            QFAIL("the loader read the map while it was being edited");
        }
    }
    // Polls with a limit, so the join is reached only when the loader has given its answer.
    QVERIFY(QTest::qWaitFor([&answer] { return answer.load() != -1; }, kWait));
    loader.join();
    // Only the title set under the lock makes the segment count as loaded, so 1 shows that the
    // loader saw the finished edit.
    QCOMPARE(answer.load(), 1);
}

void TestSoundSegments::meterValuesReadAndWriteAsText()
{
    VoiceSegment voice("/tmp/rec.wav", {0.1f, 0.123456789f, 1.0f}, &m_listener, 0);
    // Written with six significant digits and no trailing zeros: 0.123456789 becomes 0.123457 and
    // 1.0 becomes 1. Reading the text back therefore loses precision.
    QCOMPARE(voice.properties()->text(K::MeterValues), QStringLiteral("0.1,0.123457,1"));
    QVERIFY(voice.isReady());
    QVERIFY(voice.isLoaded());
    voice.setMeterValues({});
    QCOMPARE(voice.meterValuesText(), QString());
    // A voice without levels is not ready, whatever its file.
    QVERIFY(!voice.isReady());

    auto map = soundMap("VOICE", "rec.wav");
    // Text that is no number reads as 0 and is not skipped, so the later levels keep their place
    // in time.
    map->setText(K::MeterValues, "0.25,loud,1");
    VoiceSegment stored(std::move(map), &m_listener, false);
    QCOMPARE(stored.meterValues(), QVector<float>({0.25f, 0.0f, 1.0f}));

    // A copy made from another segment has to carry the levels along.
    VoiceSegment copy(&stored, &m_listener, 3);
    QCOMPARE(copy.type(), QStringLiteral("VOICE"));
    QCOMPARE(copy.meterValues(), QVector<float>({0.25f, 0.0f, 1.0f}));
}

void TestSoundSegments::voiceBandSpansItsLevels()
{
    auto map = soundMap("VOICE", "rec.wav");
    map->setText(K::MeterValues, "0.1,0.5,1");
    map->setText(K::RangeDuration, "2");
    VoiceSegment voice(std::move(map), &m_listener, false);
    // 2 s at 100 pixels a second: the three points stand at 0, 100 and 200.
    const QImage strip = paint(voice, QSize(201, 40), 100);
    // Levels are centred on the height of 40: 0.5 covers 20 pixels, rows 10 to 30, and 0.1 covers
    // 4, rows 18 to 22. The rows tested lie a little inside or outside these edges, so rounding
    // does not matter.
    auto band = [&strip](int x, int y) { return strip.pixel(x, y) == kBand; };
    // The middle value runs from a quarter to three quarters of the height.
    QVERIFY(band(100, 11));
    QVERIFY(band(100, 28));
    QVERIFY(!band(100, 8));
    QVERIFY(!band(100, 31));
    // The last one fills the height.
    QVERIFY(band(199, 1));
    QVERIFY(band(199, 38));
    // The first is a tenth of it.
    QVERIFY(band(1, 20));
    QVERIFY(!band(1, 16));

    // A trimmed clip shows the band from its trim on.
    Segment::setFloatProperty(voice.properties(), K::TrimStart, 1);
    // One second of trim is 100 pixels, so the middle point, 0.5, now stands at x = 0 and its rows
    // 10 to 30 begin there.
    const QImage trimmed = paint(voice, QSize(201, 40), 100);
    QVERIFY(trimmed.pixel(0, 11) == kBand);
    QVERIFY(trimmed.pixel(0, 8) != kBand);
}

void TestSoundSegments::voiceOverlayFillsTheRectangle()
{
    auto map = soundMap("VOICE", "rec.wav");
    // Two full levels make a band over the whole height, so both the centre and a point near the
    // corner have its colour.
    map->setText(K::MeterValues, "1,1");
    VoiceSegment voice(std::move(map), &m_listener, false);
    const QImage overlay = paint(voice, QSize(50, 20), 100, true);
    QCOMPARE(overlay.pixel(25, 10), kBand);
    QCOMPARE(overlay.pixel(48, 1), kBand);

    auto single = soundMap("VOICE", "rec.wav");
    // A single level has no second point to span a band to, so the centre does not get the band
    // colour.
    single->setText(K::MeterValues, "1");
    VoiceSegment one(std::move(single), &m_listener, false);
    const QImage lone = paint(one, QSize(50, 20), 100, true);
    QVERIFY(lone.pixel(25, 10) != kBand);
}

KLZ_TEST_MAIN(TestSoundSegments)
#include "tst_soundsegments.moc"
