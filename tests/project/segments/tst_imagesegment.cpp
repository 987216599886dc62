// Pictures and drawings on the timeline: the cover copy decoded at the strip's height in device pixels and turned
// upright, load errors for missing and unreadable files, animated pictures that adopt their loop length once, the
// cover strip's tiles, and drawing files written anew under free names inside the project directory, so that an
// undo finds the earlier picture, and a failed write changes nothing.
#include "project/model/assetloadingthreadpool.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentmediafile.h"
#include "project/storage/projectmanager.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "project/segments/userhabits.h"
#include <QSettings>
#include <QtTest>

#include <cstdlib>

namespace K = SegmentKeys;

namespace {

// Milliseconds, and an upper bound rather than a delay: the waits below go on as soon as their
// condition holds, so a generous value costs time only when a test fails.
constexpr int kWait = 10000;

// Tests with several segments share one listener, so its reports are filtered by segment. The
// states keep their order of arrival, and callers compare the whole list, so a missing, repeated
// or swapped report fails as surely as a wrong one.
QVector<int> statesReported(const FakeSegmentListener &listener, const Segment *segment)
{
    QVector<int> states;
    for (const FakeSegmentListener::Report &report : listener.reports()) {
        if (report.kind == "state" && report.segment == segment)
            states << report.reportedState;
    }
    return states;
}

// Compares channel by channel and ignores alpha. The tolerance leaves room for JPEG losses and
// scaling: against pure red, a red of 240 is 15 off and passes, while 230 is 26 off and fails.
bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The file text is stored exactly as given, absolute or bare, so that tests can check how a
// segment resolves it. No time stamp is set: a test that needs a stored one adds it to the
// returned map, which belongs to the caller.
std::unique_ptr<SegmentPropertyMap> mapWithFile(const QString &type, const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, type);
    map->setText(K::File, file);
    map->setText(K::RangeDuration, "5");
    return map;
}


// The remembered styles live in a private settings location, emptied for each use.
void useFreshRememberedStyles(const QString &directory)
{
    // The default QSettings constructor builds its location from these two names, so they must be
    // set before the QSettings object below is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KlipzarSegmentKindsTest"));
    // The redirection has to come before any QSettings object is created here, since setPath does
    // not affect objects that already exist. Otherwise clear() would empty the settings at the
    // usual user location.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory);
    QSettings().clear();
    UserHabits::reset();
}

} // namespace

// Qt Test runs init and cleanup around every test function, and around each row where a function
// of the same name ending in _data supplies rows. All of them use the same listener, so whatever a
// test changes on it must be put back in init.
class TestImageSegment : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureIsDecodedAtStripHeightInDevicePixels_data();
    void pictureIsDecodedAtStripHeightInDevicePixels();
    void unusableFilesGiveLoadErrors_data();
    void unusableFilesGiveLoadErrors();
    void pictureDeclaringHugeSidesIsRefusedWithoutItsMemory_data();
    void pictureDeclaringHugeSidesIsRefusedWithoutItsMemory();
    void segmentWithoutListenerLoadsNothing();
    void storedPictureKeepsItsTypeAndFillsItsTimeStamp();
    void replacedFileIsReadAtOnce();
    void segmentsOfOneFileShareOneCoverUntilTheFileChanges();
    void defaultPlacementFitsTheDestination();
    void animatedPictureAdoptsItsLoopLengthOnce();
    void animatedPictureOpenedAfterItsLoadAdoptsItsLoopLength();
    void stillPictureDoesNotAnimate();
    void coverStripRepeatsThePictureAtStripHeight();
    void needleThinPictureDrawsNoStrip();

    void newDrawingIsSavedUnderTheNextFreeName();
    void drawingEditKeepsTheEarlierPictureForUndo();
    void failedSaveChangesNothing();
    void savingNeverDeletesAFileOutsideTheProject_data();
    void savingNeverDeletesAFileOutsideTheProject();
    void storedDrawingLoadsLikeAPicture();
    void savedDrawingShowsOnTheStripAtOnce();
    void newPicturesAndDrawingsTakeTheirRememberedStyles();

private:
    // Declared here rather than in the tests so that it outlives the segments, which hold a plain
    // pointer to it and report to it from loading threads.
    FakeSegmentListener m_listener;
    // Held by pointer so that init can swap in a new directory; letting go of the old one deletes
    // it with all its files.
    std::unique_ptr<QTemporaryDir> m_project;
};

// Runs before each row. The callback and pixel ratio are put back because single tests change them
// and the listener lives on.
void TestImageSegment::init()
{
    m_listener.clear();
    m_listener.onStateChanged = nullptr;
    m_listener.pixelRatio = 1;
    m_project = std::make_unique<QTemporaryDir>();
    QVERIFY(m_project->isValid());
    m_listener.directory = m_project->path();
    // A static setting shared by all segments. The sizes expected below follow from these 38
    // points, so another value here means new numbers in most tests.
    Segment::setThumbnailHeight(38);
}

// Loads run on the shared thread pool. Waiting here keeps a load begun in one test from still
// running while init resets the listener and replaces the project directory for the next.
void TestImageSegment::cleanup()
{
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
}

void TestImageSegment::pictureIsDecodedAtStripHeightInDevicePixels_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("original");
    // Two points of the cover, as fractions of its size, and the colours they show.
    QTest::addColumn<QPointF>("redAt");
    // Each row gives the expected cover size, the full size of the picture once upright, and the
    // two sampling points. The cover's width follows from its height: 114 x 4000 / 3000 = 152.
    QTest::addColumn<QPointF>("blueAt");
    // 38 points at a ratio of 3 are 114 pixels of strip height.
    QTest::newRow("camera photo") << "photo_4000x3000.jpg" << QSize(152, 114) << QSizeF(4000, 3000)
                                  << QPointF(0.25, 0.5) << QPointF(0.75, 0.5);
    // Upright, the picture is 3000 x 4000, so the width is 114 x 3000 / 4000 = 85.5, cut to 85.
    // Red is expected above blue here, not to its left, which fails if the orientation is ignored
    // or applied the wrong way round.
    QTest::newRow("turned camera photo") << "photo_4000x3000_orientation6.jpg" << QSize(85, 114)
                                         << QSizeF(3000, 4000) << QPointF(0.5, 0.25) << QPointF(0.5, 0.75);
    // 64 pixels of height are fewer than the 114 asked for, and a cover is never enlarged, so it
    // keeps 36 x 64.
    QTest::newRow("small picture keeps its size") << "still_orientation6.jpg" << QSize(36, 64) << QSizeF(36, 64)
                                                  << QPointF(0.5, 0.25) << QPointF(0.5, 0.75);
}

void TestImageSegment::pictureIsDecodedAtStripHeightInDevicePixels()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, picture);
    QFETCH(QSizeF, original);
    QFETCH(QPointF, redAt);
    QFETCH(QPointF, blueAt);
    // Must precede the segment: its constructor already starts the load, which asks for the cover
    // in device pixels.
    m_listener.pixelRatio = 3;

    ImageSegment segment(KlzTest::fixturePath(fixture), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(segment.error(), int(Segment::NoLoadError));
    // 1 is the report that loading began and 4 the one that it ended; exactly one of each is
    // expected for a load.
    QCOMPARE(statesReported(m_listener, &segment), QVector<int>({1, 4}));
    const QImage cover = segment.picture();
    QCOMPARE(cover.size(), picture);
    QCOMPARE(segment.originalImageSize(), original);
    // Turns a fraction into a pixel of the actual cover, so one row works at any size: (0.25, 0.5)
    // of 152 x 114 is pixel (38, 57). Fractions must stay below 1 to fall inside the picture.
    auto at = [&](const QPointF &fraction) {
        return cover.pixel(int(fraction.x() * cover.width()), int(fraction.y() * cover.height()));
    };
    QVERIFY(near(at(redAt), 0xffff0000));
    QVERIFY(near(at(blueAt), 0xff0000ff));
    QVERIFY(segment.isReady());
    QVERIFY(segment.isLoaded());
}

void TestImageSegment::unusableFilesGiveLoadErrors_data()
{
    // Each row pairs the error code with the text the strip shows for it. A directory does exist,
    // so it counts as unreadable and not as missing.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("label");
    QTest::newRow("missing") << "/nonexistent/picture.png" << int(Segment::MediaMissing) << "File Not Found";
    QTest::newRow("corrupt") << KlzTest::fixturePath("corrupt.png") << int(Segment::MediaUnreadable)
                             << "Load Error";
    QTest::newRow("directory") << KlzTest::fixturesDirectory() << int(Segment::MediaUnreadable) << "Load Error";
}

void TestImageSegment::unusableFilesGiveLoadErrors()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(QString, label);

    ImageSegment segment(path, &m_listener, nullptr, 0, 5);
    // A failed load ends in StateLoaded too, and only error() tells it from a good one. Code that
    // waits for the state therefore never hangs on a bad file.
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(segment.error(), error);
    QCOMPARE(statesReported(m_listener, &segment), QVector<int>({1, 4}));
    QVERIFY(segment.picture().isNull());
    QVERIFY(segment.isReady());
    // A size of -1 x -1 stands for an unknown picture. The placement must not calculate with it,
    // so the scale stays at 1.
    QCOMPARE(segment.originalImageSize(), QSizeF(-1, -1));
    QCOMPARE(segment.defaultLayerProperties(QSizeF(1280, 720)).xscale, 1.0f);

    // The strip shows the listener's label on its yellow fill instead of a picture.
    QImage strip(200, 38, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    segment.drawThumbnail(&painter, strip.rect(), 255, 24);
    painter.end();
    QCOMPARE(strip.pixel(1, 1), QRgb(0xffffff00));

    // Draws the expected label directly with drawLoadError on an equal transparent strip.
    // Comparing the two images whole checks text, position and fill together, without any glyph
    // positions written into the test.
    QImage expected(strip.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter reference(&expected);
    segment.drawLoadError(&reference, expected.rect(), label);
    reference.end();
    QCOMPARE(strip, expected);
}

void TestImageSegment::pictureDeclaringHugeSidesIsRefusedWithoutItsMemory_data()
{
    // A few hundred bytes each, from a project that came from elsewhere: what their headers declare would take
    // gigabytes decoded whole, and more than any camera takes decoded scaled.
    QTest::addColumn<QByteArray>("content");
    // At four bytes a pixel, 30000 x 30000 would take 3.6 GB, although the file itself is tiny.
    QTest::newRow("png 30000 x 30000") << KlzTest::hostilePng(QSize(30000, 30000), false);
    QTest::newRow("interlaced png 10000 x 10000") << KlzTest::hostilePng(QSize(10000, 10000), true);
    QTest::newRow("progressive jpeg 20000 x 20000") << KlzTest::hostileJpeg(QSize(20000, 20000), true);
    // Real pixels that only a whole decode reads: 72 MP of them, 288 MB as the strip's picture format.
    QTest::newRow("black interlaced png 8500 x 8500") << KlzTest::blackPng(QSize(8500, 8500), true);
}

void TestImageSegment::pictureDeclaringHugeSidesIsRefusedWithoutItsMemory()
{
    QFETCH(QByteArray, content);
    // The JPEG row is written under this .png name as well, so its name and content disagree.
    const QString path = m_project->filePath(QStringLiteral("huge.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    // Taken just before the segment exists, so that building the test file does not count. A peak
    // also records memory that was taken and given back during the load, which a reading of
    // current use afterwards would miss.
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    auto map = mapWithFile(QStringLiteral("IMAGE"), path);
    // Built from a property map and marked as not new, the way a segment comes out of a stored
    // project.
    ImageSegment segment(std::move(map), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(segment.error(), int(Segment::MediaUnreadable));
    QVERIFY(segment.picture().isNull());
    const qint64 grown = KlzTest::peakResidentMegabytes() - peakBefore;
    // The bound leaves room for ordinary allocations, yet lies far below the 288 MB that decoding
    // the smallest row whole would need.
    QVERIFY2(grown < 64, qPrintable(QString("%1 MB more").arg(grown)));
}

void TestImageSegment::segmentWithoutListenerLoadsNothing()
{
    ImageSegment segment(KlzTest::fixturePath("still_red.png"), nullptr, nullptr, 0, 5);
    // Gives a load that was wrongly started the time to finish; without the wait, the state could
    // still read as created merely because the load had not got that far.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    QCOMPARE(segment.state(), int(Segment::StateCreated));
    QVERIFY(!segment.isReady());
    QCOMPARE(segment.type(), QStringLiteral("IMAGE"));
}

void TestImageSegment::storedPictureKeepsItsTypeAndFillsItsTimeStamp()
{
    const QString path = KlzTest::fixturePath("still_red.png");
    // The type comes from the map and not from the class: an ImageSegment built from a stored
    // "DRAWING" keeps saying so. The last argument marks the segment as new.
    ImageSegment segment(mapWithFile("DRAWING", path), &m_listener, true);
    QCOMPARE(segment.type(), QStringLiteral("DRAWING"));
    QVERIFY(segment.isNew());
    QVERIFY(segment.hasTimeStamp());
    // Stored, like every time stamp, with six significant digits.
    SegmentPropertyMap expected;
    // The expected value goes through the same rounding setter, because the raw time would not
    // match: 1700000123456 milliseconds are kept as 1700000000000.
    Segment::setDoubleProperty6(&expected, K::TimeStamp, double(QFileInfo(path).lastModified().toMSecsSinceEpoch()));
    QCOMPARE(segment.properties()->text(K::TimeStamp), expected.text(K::TimeStamp));
    QCOMPARE(segment.timeStamp(), Segment::doubleProperty(&expected, K::TimeStamp, 0));
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);

    // A stored time stamp is left alone.
    auto stamped = mapWithFile("IMAGE", path);
    stamped->setText(K::TimeStamp, "1234");
    // Without a listener nothing is loaded, so only the constructor's handling of the stamp is
    // tested. hasTimeStamp() is true for the segment that filled in its own stamp and false for
    // this one, though timeStamp() answers for both.
    ImageSegment kept(std::move(stamped), nullptr, false);
    QVERIFY(!kept.hasTimeStamp());
    QCOMPARE(kept.timeStamp(), 1234.0);
}

void TestImageSegment::replacedFileIsReadAtOnce()
{
    ImageSegment segment(KlzTest::fixturePath("still_red.png"), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // The state can be seen as loaded while the worker is still finishing, so the pool is drained
    // before the reports are cleared. A late report from the first load would otherwise be counted
    // with those of the replacement.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    m_listener.clear();

    segment.setProperties(mapWithFile("IMAGE", KlzTest::fixturePath("still_green.jpg")));
    // Read on the calling thread, before setProperties returns.
    QCOMPARE(statesReported(m_listener, &segment), QVector<int>({1, 4}));
    for (const FakeSegmentListener::Report &report : m_listener.reports())
        QCOMPARE(report.thread, QThread::currentThread());
    QVERIFY(near(segment.picture().pixel(4, 4), 0xff00ff00));

    // The same file again reads nothing.
    m_listener.clear();
    segment.setProperties(mapWithFile("IMAGE", KlzTest::fixturePath("still_green.jpg")));
    QVERIFY(m_listener.reports().isEmpty());

    // Nor does the same file stored otherwise: by its path inside the project, then by its bare name.
    const QString inProject = m_project->filePath(QStringLiteral("green.jpg"));
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_green.jpg"), inProject));
    // The content is the same but the path is another, so the picture is read again. What decides
    // is the resolved path and not the pixels.
    segment.setProperties(mapWithFile("IMAGE", inProject));
    QCOMPARE(statesReported(m_listener, &segment), QVector<int>({1, 4}));
    m_listener.clear();
    // The bare name resolves against the listener's directory to the path already loaded, so there
    // must be no reports at all.
    segment.setProperties(mapWithFile("IMAGE", QStringLiteral("green.jpg")));
    QVERIFY(m_listener.reports().isEmpty());
    QCOMPARE(segment.filePath(), inProject);
}

void TestImageSegment::segmentsOfOneFileShareOneCoverUntilTheFileChanges()
{
    // A path of this test's own, in a fresh directory, so no cover decoded for another test can be
    // found for it.
    const QString path = m_project->filePath(QStringLiteral("shared.png"));
    QImage red(640, 360, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QVERIFY(red.save(path));
    std::vector<std::unique_ptr<ImageSegment>> segments;
    for (int i = 0; i < 3; ++i)
        segments.push_back(std::make_unique<ImageSegment>(path, &m_listener, nullptr, float(i), 1.0f));
    for (const auto &segment : segments)
        QTRY_COMPARE_WITH_TIMEOUT(segment->state(), int(Segment::StateLoaded), kWait);
    // One decode for all: the covers are the same pixels in memory.
    const QImage first = segments.front()->picture();
    QCOMPARE(first.size(), QSize(67, 38));
    for (const auto &segment : segments)
        QCOMPARE(segment->picture().constBits(), first.constBits());

    // The file written anew: a segment that reads it now decodes it again, the others keep what they showed.
    QImage blue(640, 360, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    // Both saves can fall within one tick of the file system's clock and leave the same time. The
    // time is therefore moved a full second past the first one, so that the change shows in it.
    const QDateTime written = QFileInfo(path).lastModified();
    QVERIFY(blue.save(path));
    {
        // Setting the time needs an open file; the inner block closes it again before the next
        // segment reads the picture.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written.addSecs(1), QFileDevice::FileModificationTime));
    }
    ImageSegment later(path, &m_listener, nullptr, 5, 1);
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), int(Segment::StateLoaded), kWait);
    QVERIFY(near(later.picture().pixel(10, 10), qRgb(0, 0, 255)));
    QVERIFY(near(segments.back()->picture().pixel(10, 10), qRgb(255, 0, 0)));
    // reload reads before it returns, so no wait follows. The segment must end up with the pixels
    // that the later segment has already decoded, and not with a second copy of them.
    segments.front()->reload(path);
    QCOMPARE(segments.front()->picture().constBits(), later.picture().constBits());
}

void TestImageSegment::defaultPlacementFitsTheDestination()
{
    ImageSegment segment(KlzTest::fixturePath("photo_4000x3000.jpg"), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // The smaller of the two ratios counts, so that the whole picture fits: 1280 / 4000 = 0.32 and
    // 720 / 3000 = 0.24 give 0.24. It comes from the original size, not from the small cover, and
    // the picture's middle is put at the middle of the destination.
    const LayerProperties placement = segment.defaultLayerProperties(QSizeF(1280, 720));
    QCOMPARE(placement.xscale, 0.24f);
    QCOMPARE(placement.yscale, 0.24f);
    QCOMPARE(placement.position, QPointF(640, 360));
    QCOMPARE(placement.anchorPoint, QPointF(0.5, 0.5));
}

void TestImageSegment::animatedPictureAdoptsItsLoopLengthOnce()
{
    // The editor opens the animated source when it hands the picture to the engine, in the state-1 report.
    m_listener.onStateChanged = [](Segment *segment, int state) {
        if (state == Segment::StateLoading)
            static_cast<ImageSegment *>(segment)->openAnimatedImage();
    };
    ImageSegment segment(KlzTest::fixturePath("anim_3frames.gif"), &m_listener, nullptr, 0, 5);
    segment.setAnimated();
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // The 5 seconds passed to the constructor have given way to the length of one loop.
    QCOMPARE(segment.duration(), 0.8f);

    QSize size;
    // The time is in milliseconds, and 150 falls within the second frame. The returned buffer
    // belongs to the caller and is released with free(), not delete.
    uint8_t *frame = segment.animatedFrameAt(150, &size);
    QVERIFY(frame);
    QCOMPARE(size, QSize(32, 32));
    // Blue, green, red, alpha in memory: the second frame is green.
    QCOMPARE(int(frame[0]), 0);
    QCOMPARE(int(frame[1]), 255);
    QCOMPARE(int(frame[2]), 0);
    free(frame);

    // Once the first load is over, opening again leaves the duration alone.
    segment.setDuration(5);
    segment.reload(KlzTest::fixturePath("anim_3frames.gif"));
    QCOMPARE(segment.state(), int(Segment::StateLoaded));
    QVERIFY(segment.openAnimatedImage());
    QCOMPARE(segment.duration(), 5.0f);
}

void TestImageSegment::animatedPictureOpenedAfterItsLoadAdoptsItsLoopLength()
{
    // The editor opens the source on its own thread once the state-1 report reaches it: often after the load ended.
    m_listener.onStateChanged = nullptr;
    ImageSegment segment(KlzTest::fixturePath("anim_3frames.gif"), &m_listener, nullptr, 0, 2);
    segment.setAnimated();
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // Loading alone leaves the given length in place; it is opening the animated source that
    // replaces it.
    QCOMPARE(segment.duration(), 2.0f);
    QVERIFY(segment.openAnimatedImage());
    QCOMPARE(segment.duration(), 0.8f);

    // A still picture marked new, then replaced by the animation in the same segment, keeps the segment's length.
    ImageSegment still(KlzTest::fixturePath("still_red.png"), &m_listener, nullptr, 0, 2);
    still.setAnimated();
    QTRY_COMPARE_WITH_TIMEOUT(still.state(), int(Segment::StateLoaded), kWait);
    // The one chance to adopt a length belongs to the picture the segment was created with. The
    // animation opens here, but the 2 seconds remain, so replacing a picture does not shift the
    // timeline.
    still.reload(KlzTest::fixturePath("anim_3frames.gif"));
    QVERIFY(still.openAnimatedImage());
    QCOMPARE(still.duration(), 2.0f);
}

void TestImageSegment::stillPictureDoesNotAnimate()
{
    ImageSegment segment(KlzTest::fixturePath("still_red.png"), &m_listener, nullptr, 0, 5);
    segment.setAnimated();
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // Being marked as animated is not enough: the file has to hold an animation. Otherwise opening
    // fails, no frame is returned, and the length stays as given.
    QVERIFY(!segment.openAnimatedImage());
    QVERIFY(!segment.animatedFrameAt(0));
    QCOMPARE(segment.duration(), 5.0f);
}

void TestImageSegment::coverStripRepeatsThePictureAtStripHeight()
{
    // 64 x 36 quadrants: red, green / blue, white. A 38-pixel strip gives tiles (int)(38 x 64 / 36) = 67 wide.
    ImageSegment segment(KlzTest::fixturePath("still_quadrants.png"), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    // 160 pixels hold two whole tiles of 67 and 26 pixels of a third, so the cut-off at the
    // strip's end is covered too.
    QImage strip(160, 38, QImage::Format_ARGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    segment.drawThumbnail(&painter, strip.rect(), 255, 24);
    painter.end();

    // Each point lies well inside a quadrant, away from the blended edges. Within a tile, x = 4 is
    // in the left half and x = 62 in the right.
    QVERIFY(near(strip.pixel(4, 4), 0xffff0000));
    QVERIFY(near(strip.pixel(62, 4), 0xff00ff00));
    QVERIFY(near(strip.pixel(4, 34), 0xff0000ff));
    QVERIFY(near(strip.pixel(67 + 4, 4), 0xffff0000));
    QVERIFY(near(strip.pixel(67 + 62, 4), 0xff00ff00));
    QVERIFY(near(strip.pixel(134 + 4, 34), 0xff0000ff));
    // Column 159 is column 25 of the third tile, still in its left half, hence red: the last tile
    // is cut off and not squeezed to fit.
    QVERIFY(near(strip.pixel(159, 4), 0xffff0000));
}

void TestImageSegment::needleThinPictureDrawsNoStrip()
{
    const QString path = m_project->filePath("needle.png");
    // At strip height a tile would be 38 x 1 / 200 = 0.19 wide, which is 0 in whole pixels and
    // leaves nothing to repeat. The cover itself must still exist, so the load counts as good.
    QImage needle(1, 200, QImage::Format_RGB32);
    needle.fill(Qt::red);
    QVERIFY(needle.save(path));
    ImageSegment segment(path, &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(segment.state(), int(Segment::StateLoaded), kWait);
    QVERIFY(!segment.picture().isNull());

    QImage strip(100, 38, QImage::Format_ARGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    segment.drawThumbnail(&painter, strip.rect(), 255, 24);
    painter.end();
    QCOMPARE(strip.pixel(0, 10), QRgb(0xff000000));
}

void TestImageSegment::newDrawingIsSavedUnderTheNextFreeName()
{
    // Fractions of a pixel are cut off and not rounded: 320.7 x 180.2 becomes 320 x 180, in the
    // file as well as in the stored size.
    DrawingSegment first(QSizeF(320.7, 180.2), &m_listener, nullptr, 2, 5);
    QCOMPARE(first.type(), QStringLiteral("DRAWING"));
    // The property holds only the bare name, and filePath() adds the listener's directory. The
    // stored text thus does not depend on where the project lies.
    QCOMPARE(Segment::stringProperty(first.properties(), K::File, QString()), QStringLiteral("drawingImage-1.png"));
    QCOMPARE(first.filePath(), m_project->filePath("drawingImage-1.png"));
    QCOMPARE(Segment::sizeProperty(first.properties(), K::DrawSize, QSizeF()), QSizeF(320, 180));
    QCOMPARE(first.originalImageSize(), QSizeF(320, 180));
    QCOMPARE(first.rangeStart(), 2.0f);
    QCOMPARE(first.duration(), 5.0f);
    QVERIFY(first.properties()->contains(K::TimeStamp));

    QImageReader reader(first.filePath());
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(320, 180));
    // A new drawing starts fully transparent, so what lies beneath it on the timeline shows
    // through.
    QCOMPARE(qAlpha(saved.pixel(100, 100)), 0);

    QTRY_COMPARE_WITH_TIMEOUT(first.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(first.error(), int(Segment::NoLoadError));
    QVERIFY(!first.openAnimatedImage());

    DrawingSegment second(QSizeF(10, 10), &m_listener, nullptr, 0, 5);
    QCOMPARE(second.displayName(), QStringLiteral("drawingImage-2.png"));
    // No segment uses this copy, yet its name is taken. Free names are judged by the files in the
    // directory and not by the drawings in memory.
    QVERIFY(QFile::copy(first.filePath(), m_project->filePath("drawingImage-3.png")));
    QCOMPARE(DrawingSegment::nextDrawingImageName(m_project->path()), m_project->filePath("drawingImage-4.png"));
}

void TestImageSegment::drawingEditKeepsTheEarlierPictureForUndo()
{
    QTemporaryDir working;
    ProjectManager::setWorkingDirectory(working.path());
    const QString name = QStringLiteral("Sketch");
    // The drawing writes into the listener's directory while the manager works from the project's
    // name, so both must lead to the same place for the undo steps to match the files.
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    m_listener.directory = directory;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    {
        ProjectManager manager;
        manager.setProjectName(name);
        // Created with new because it is handed to the manager in the next step; the test does not
        // delete it.
        auto *drawing = new DrawingSegment(QSizeF(16, 16), &m_listener, nullptr, 0, 5);
        manager.appendSegment(drawing, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(drawing->state(), int(Segment::StateLoaded), kWait);

        // Draw red, record the step, draw blue, undo: the snapshot's file must still hold red.
        QVERIFY(drawing->saveDrawingImage(red));
        QCOMPARE(manager.addUndo(name, QString()), 0);
        QVERIFY(drawing->saveDrawingImage(blue));
        // The snapshot comes back as property maps, and the live drawing is not touched. That is
        // why the snapshot's file holds red while the drawing still shows blue.
        const auto undone = manager.loadUndoSnapshot();
        QVERIFY(undone);
        QCOMPARE(int(undone->size()), 1);
        const QString earlier = undone->at(0)->text(K::File);
        QVERIFY(earlier != drawing->displayName());
        QCOMPARE(QImage(directory + QLatin1Char('/') + earlier).pixel(3, 3), QRgb(0xffff0000));
        QCOMPARE(drawing->drawingImage().pixel(3, 3), QRgb(0xff0000ff));

        // The clean-up keeps what an undo can bring back, and only that once the history is gone.
        QVERIFY(manager.usedFileNames().contains(earlier));
        QVERIFY(manager.usedFileNames().contains(drawing->displayName()));
        // Once no step refers to the red file, only the drawing's current file counts as used, and
        // a clean-up may remove the other.
        manager.removeHistory(name, QString());
        QCOMPARE(manager.usedFileNames(), QSet<QString>{drawing->displayName()});
    }
    // The working directory is a static setting, so it is put back for the tests that follow, and
    // only after the manager that used it is gone.
    ProjectManager::setWorkingDirectory(QString());
}

void TestImageSegment::failedSaveChangesNothing()
{
    // A small file system of its own can be filled to the brim without touching the real disk.
    // Where it cannot be mounted, the test is skipped and not failed.
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    m_listener.directory = disk.path();
    DrawingSegment drawing(QSizeF(16, 16), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(drawing.state(), int(Segment::StateLoaded), kWait);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // A first successful save gives the drawing a known picture, name and size, against which the
    // failed one can be compared.
    QVERIFY(drawing.saveDrawingImage(red));
    const QString file = drawing.displayName();
    const QStringList before = treeListing(disk.path());
    QVERIFY(SmallTmpfs::fillUp(disk.path()));

    // Noise does not compress: this picture cannot fit in what is left.
    QImage noise(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    // The save must report the failure and leave name, file, stored size and cover as they were,
    // all four in step with each other.
    QVERIFY(!drawing.saveDrawingImage(noise));
    QCOMPARE(drawing.displayName(), file);
    QCOMPARE(drawing.drawingImage().pixel(3, 3), QRgb(0xffff0000));
    QCOMPARE(Segment::sizeProperty(drawing.properties(), K::DrawSize, QSizeF()), QSizeF(16, 16));
    QCOMPARE(drawing.picture().pixel(3, 3), QRgb(0xffff0000));
    // Leaves out the filler, which was added after the first listing. Everything else must match,
    // so a half-written picture left behind would fail here.
    QCOMPARE(treeListing(disk.path()).filter(QRegularExpression(QStringLiteral("^(?!filler: )"))), before);

    // Without a project directory there is nowhere to write.
    m_listener.directory.clear();
    QVERIFY(!drawing.saveDrawingImage(red));
    QCOMPARE(drawing.displayName(), file);
}

void TestImageSegment::savingNeverDeletesAFileOutsideTheProject_data()
{
    QTest::addColumn<QString>("stored");
    // OUTSIDE and PROJECT are placeholders, filled in by the test itself, since the temporary
    // directory has no path until then.
    QTest::newRow("absolute path elsewhere") << "OUTSIDE";
    QTest::newRow("climbing out of the project") << "PROJECT/../victim.png";
}

void TestImageSegment::savingNeverDeletesAFileOutsideTheProject()
{
    QFETCH(QString, stored);
    QTemporaryDir root;
    // The project is a subdirectory and the victim lies right beside it, so PROJECT/../victim.png
    // leads to the same file as the absolute path does.
    const QString project = root.filePath("Demo");
    QVERIFY(QDir().mkpath(project));
    m_listener.directory = project;
    const QString victim = root.filePath("victim.png");
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(victim));
    stored.replace("OUTSIDE", victim).replace("PROJECT", project);

    // The stored drawing already points at the victim. Saving replaces the drawing's file, which
    // is the moment when the earlier one could be deleted.
    DrawingSegment drawing(mapWithFile("DRAWING", stored), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(drawing.state(), int(Segment::StateLoaded), kWait);
    drawing.saveDrawingImage(picture);
    QVERIFY(QFileInfo::exists(victim));
    // The new picture goes into the project under the first free name, and that is 1 because the
    // directory was empty.
    QCOMPARE(drawing.filePath(), project + "/drawingImage-1.png");
    QVERIFY(QFileInfo::exists(drawing.filePath()));
}

void TestImageSegment::storedDrawingLoadsLikeAPicture()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(m_project->filePath("drawingImage-7.png")));
    DrawingSegment drawing(mapWithFile("DRAWING", "drawingImage-7.png"), &m_listener, false);
    QTRY_COMPARE_WITH_TIMEOUT(drawing.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(statesReported(m_listener, &drawing), QVector<int>({1, 4}));
    QCOMPARE(drawing.originalImageSize(), QSizeF(40, 20));
    // 20 pixels of height are fewer than the strip's 38, so the cover keeps the picture's own
    // size.
    QCOMPARE(drawing.picture().size(), QSize(40, 20));
    QVERIFY(!drawing.openAnimatedImage());
}

void TestImageSegment::savedDrawingShowsOnTheStripAtOnce()
{
    DrawingSegment drawing(QSizeF(76, 38), &m_listener, nullptr, 0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(drawing.state(), int(Segment::StateLoaded), kWait);
    QCOMPARE(drawing.picture().size(), QSize(76, 38));
    // Twice the drawing's size in both directions. The cover is scaled back to 76 x 38 for the
    // strip, while the original and the stored size follow the new picture.
    QImage red(152, 76, QImage::Format_ARGB32);
    red.fill(Qt::red);
    drawing.saveDrawingImage(red);
    // Checked without waiting: saveDrawingImage has renewed the cover by the time it returns.
    QCOMPARE(drawing.picture().size(), QSize(76, 38));
    QCOMPARE(drawing.picture().pixel(10, 10), QRgb(0xffff0000));
    QCOMPARE(drawing.originalImageSize(), QSizeF(152, 76));
    QCOMPARE(Segment::sizeProperty(drawing.properties(), K::DrawSize, QSizeF()), QSizeF(152, 76));
}

void TestImageSegment::newPicturesAndDrawingsTakeTheirRememberedStyles()
{
    QTemporaryDir settings;
    // Has to come before instance() is called, so that the colours are remembered in the temporary
    // directory.
    useFreshRememberedStyles(settings.path());
    UserHabits *habits = UserHabits::instance();
    // Two different colours, so that a drawing which took the pictures' style, or the reverse,
    // would be noticed.
    habits->putImageBorderColor(0xFF112233);
    habits->putDrawingBorderColor(0xFF445566);
    ImageSegment picture(KlzTest::fixturePath("still_red.png"), &m_listener, habits, 0, 5);
    DrawingSegment drawing(QSizeF(8, 8), &m_listener, habits, 0, 5);
    ImageSegment plain(KlzTest::fixturePath("still_red.png"), &m_listener, nullptr, 0, 5);
    QCOMPARE(picture.borderColor(), QRgb(0xFF112233));
    QCOMPARE(drawing.borderColor(), QRgb(0xFF445566));
    // Without remembered styles the property is missing altogether, rather than present with a
    // default value.
    QVERIFY(!plain.properties()->contains(K::BorderColor));
    // Done while the temporary settings directory still exists, as it is deleted when the function
    // ends.
    UserHabits::reset();
}

KLZ_TEST_MAIN(TestImageSegment)
#include "tst_imagesegment.moc"
