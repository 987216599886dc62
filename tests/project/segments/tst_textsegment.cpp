// Titles on the timeline: the font size kept in proportion to the video width, the back plate's colour and
// opacity, the default border colour and placement, immediate loading, and the cover label.
#include "project/model/assetloadingthreadpool.h"
#include "project/model/segmentkeys.h"
#include "project/segments/textsegment.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include "project/segments/userhabits.h"
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace K = SegmentKeys;

namespace {

// Milliseconds. It is only an upper bound: both the pool wait and the QTRY checks end as soon as
// their condition holds.
constexpr int kWait = 10000;

// Paints the segment's strip over an opaque, uniform background, so every pixel that differs from
// that colour was painted by the segment. The same qRgb value is repeated in rowHasInk and
// rightmostInk; the three must change together or every pixel counts as ink.
QImage cover(TextSegment &segment, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(qRgb(40, 60, 120));
    QPainter painter(&image);
    segment.drawThumbnail(&painter, image.rect(), 255, 24);
    return image;
}

// Rows and columns of a picture whose pixels differ from the background.
bool rowHasInk(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(40, 60, 120))
            return true;
    }
    return false;
}

// Counts runs of neighbouring inked rows by their first row: blank, ink, ink, blank, ink gives 2.
// A line of text is one run as long as some glyph bridges each gap, as the H in "Hi" does for the
// gap under the dot of the i.
int inkBands(const QImage &image)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool ink = rowHasInk(image, y);
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

// The result is the largest x with ink in any row, or -1 for a picture without ink.
int rightmostInk(const QImage &image)
{
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(40, 60, 120))
                right = std::max(right, x);
        }
    }
    return right;
}

// Builds the smallest map a stored title needs. The caller owns it and moves it into the segment,
// so extra keys have to be set before that move.
std::unique_ptr<SegmentPropertyMap> textMap(const QString &text)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, "TEXT");
    map->setText(K::Text, text);
    return map;
}


// The remembered styles live in a private settings location, emptied for each use.
void useFreshRememberedStyles(const QString &directory)
{
    // The names and the path come first because a default-constructed QSettings takes its location
    // from them at construction. Clearing earlier would empty another store.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KlipzarSegmentKindsTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory);
    QSettings().clear();
    UserHabits::reset();
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around each one and around each
// data row. A slot ending in _data only supplies rows for its namesake.
class TestTextSegment : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fontSizeFollowsTheVideoWidth_data();
    void fontSizeFollowsTheVideoWidth();
    void backPlateKeepsColourAndOpacityApart();
    void borderIsYellowUntilOneIsStored();
    void newTitleHasTheDefaultsAndSitsInTheMiddle();
    void newTitleTakesTheRememberedStyle();
    void loadingReportsOneThenFourFromOnePoolThread();
    void titleWithoutListenerQueuesNothing();
    void copyIsATitleAtTheNewStart();
    void emptyTitleShowsThePlaceholder();
    void eachLineIsCutOnItsOwn();
    void narrowStripShowsNothing();

private:
    // One listener serves all tests. As a member it outlives the segments, which are locals of the
    // tests and are handed its address.
    FakeSegmentListener m_listener;
};

// Brings the listener back to no reports and to preset 1 in landscape, the 16:9 landscape case of
// the font size table, because a data row may have left another preset behind.
void TestTextSegment::init()
{
    m_listener.clear();
    m_listener.manager.setResolution(1);
    m_listener.manager.setDirection(true);
}

// Waits for loading tasks of the finished test, so none of them reports to the shared listener
// after the next init has cleared it. A timeout fails the test.
void TestTextSegment::cleanup()
{
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
}

// Expected is font size x video width / reference width. A usable stored video size gives the
// reference: 80 x 1920 / 1280 = 120. Otherwise it follows from preset and direction, and the rows
// imply 640 for the square, 720 and 1280 for 16:9 portrait and landscape, 480 for 4:3 portrait and
// 640 for 21:9 landscape.
void TestTextSegment::fontSizeFollowsTheVideoWidth_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<QString>("videoSize");
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("video");
    QTest::addColumn<float>("expected");
    QTest::newRow("chosen for 720p, shown at 1080p") << "80" << "{1280,720}" << 1 << true << QSizeF(1920, 1080) << 120.0f;
    QTest::newRow("chosen for 720p, shown at 360p") << "80" << "{1280,720}" << 1 << true << QSizeF(640, 360) << 40.0f;
    QTest::newRow("heights do not count") << "80" << "{1280,720}" << 1 << true << QSizeF(1280, 100) << 80.0f;
    QTest::newRow("square project") << "64" << "" << 2 << true << QSizeF(640, 640) << 64.0f;
    QTest::newRow("16:9 portrait") << "64" << "" << 1 << false << QSizeF(720, 1280) << 64.0f;
    QTest::newRow("16:9 landscape") << "64" << "" << 1 << true << QSizeF(640, 360) << 32.0f;
    QTest::newRow("4:3 portrait") << "48" << "" << 0 << false << QSizeF(960, 1280) << 96.0f;
    QTest::newRow("21:9 landscape") << "48" << "" << 5 << true << QSizeF(1280, 548) << 96.0f;
    // A stored size with either side 0 is ignored as a whole. In the next row the width 1280 alone
    // would give 64 x 640 / 1280 = 32, but the square reference of 640 gives 64.
    QTest::newRow("stored size without width") << "64" << "{0,720}" << 2 << true << QSizeF(640, 640) << 64.0f;
    QTest::newRow("stored size without height") << "64" << "{1280,0}" << 2 << true << QSizeF(640, 640) << 64.0f;
    QTest::newRow("default size") << "" << "" << 1 << true << QSizeF(1280, 720) << 80.0f;
}

void TestTextSegment::fontSizeFollowsTheVideoWidth()
{
    QFETCH(QString, fontSize);
    QFETCH(QString, videoSize);
    QFETCH(int, preset);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, video);
    QFETCH(float, expected);
    // The project's preset and direction are set before the title exists, since they decide the
    // reference width when no video size is stored.
    m_listener.manager.setResolution(preset);
    m_listener.manager.setDirection(landscape);
    auto map = textMap("Hello");
    // An empty column leaves its key out of the map, which is a different case from storing an
    // empty text.
    if (!fontSize.isEmpty())
        map->setText(K::FontSize, fontSize);
    if (!videoSize.isEmpty())
        map->setText(K::VideoSize, videoSize);
    TextSegment title(std::move(map), &m_listener, false);
    QCOMPARE(title.fontSize(video), expected);
}

void TestTextSegment::backPlateKeepsColourAndOpacityApart()
{
    TextSegment title(textMap("Plate"), nullptr, false);
    QCOMPARE(title.backColor(), QRgb(0x00FF00FF));
    // qRgb yields an alpha of 0xFF, yet the stored alpha stays 0: this setter replaces the three
    // colour channels only, and backColorRgb in turn reports the colour as opaque.
    title.setBackColorRgb(qRgb(0x12, 0x34, 0x56));
    QCOMPARE(title.backColor(), QRgb(0x00123456));
    QCOMPARE(title.backColorRgb(), QRgb(0xFF123456));
    // 0.5 x 255 = 127.5 is cut to 127, or 7f, so the value read back is 127/255 (about 0.498) and
    // not 0.5. Values above 1 are limited to 255.
    title.setBackColorAlpha(0.5f);
    QCOMPARE(title.properties()->text(K::BackColor), QStringLiteral("#7f123456"));
    QCOMPARE(title.backColorAlpha(), 127.0f / 255.0f);
    title.setBackColorAlpha(1.5f);
    QCOMPARE(qAlpha(title.backColor()), 255);
    title.setBackColor(1, 2, 3, 4);
    QCOMPARE(title.backColor(), qRgba(1, 2, 3, 4));
    title.setBackInset(0.05f);
    title.setBackCorner(0.02f);
    QCOMPARE(title.backInset(), 0.05f);
    QCOMPARE(title.backCorner(), 0.02f);
}

void TestTextSegment::borderIsYellowUntilOneIsStored()
{
    TextSegment title(textMap("Border"), nullptr, false);
    QCOMPARE(title.borderColor(), QRgb(0xFFFFFF00));
    title.setBorderColor(0xFF102030);
    QCOMPARE(title.borderColor(), QRgb(0xFF102030));
}

void TestTextSegment::newTitleHasTheDefaultsAndSitsInTheMiddle()
{
    // The arguments are text, listener, remembered styles, start and duration. With a null pointer
    // for the styles the title falls back on the built-in defaults checked below.
    TextSegment title("Hello\nWorld", &m_listener, nullptr, 3, 4);
    QCOMPARE(title.type(), QStringLiteral("TEXT"));
    QCOMPARE(title.text(), QStringLiteral("Hello\nWorld"));
    QCOMPARE(title.rangeStart(), 3.0f);
    QCOMPARE(title.duration(), 4.0f);
    QVERIFY(!title.properties()->contains(K::TimeStamp));
    QCOMPARE(title.fontName(), QStringLiteral("Helvetica"));
    QCOMPARE(title.color(), QRgb(0xFFFFFFFF));
    QCOMPARE(title.alignment(), 1);
    // Both must hold directly after construction; nothing here waits for the pool.
    QVERIFY(title.isReady());
    QVERIFY(title.isLoaded());
    // The position is the centre of the video, 1280/2 and 720/2, with a box of full width and half
    // height.
    const LayerProperties placement = title.defaultLayerProperties(QSizeF(1280, 720));
    QCOMPARE(placement.position, QPointF(640, 360));
    QCOMPARE(placement.xscale, 1.0f);
    QCOMPARE(placement.yscale, 0.5f);

    // Setting a size together with a video stores that video as the new reference, so 60 at 1920
    // becomes 60 x 960 / 1920 = 30. setStoredFontSize changes the number alone; the reference
    // stays 1920 wide and 90 is returned unscaled.
    title.setFontSize(QSizeF(1920, 1080), 60);
    QCOMPARE(title.properties()->text(K::VideoSize), QStringLiteral("{1920,1080}"));
    QCOMPARE(title.fontSize(QSizeF(960, 540)), 30.0f);
    title.setStoredFontSize(90);
    QCOMPARE(title.fontSize(QSizeF(1920, 1080)), 90.0f);
}

void TestTextSegment::loadingReportsOneThenFourFromOnePoolThread()
{
    TextSegment title("Now", &m_listener, nullptr, 0, 2);
    QTRY_COMPARE_WITH_TIMEOUT(title.state(), int(Segment::StateLoaded), kWait);
    const QVector<FakeSegmentListener::Report> reports = m_listener.reports();
    // Other kinds of report and other segments are filtered out, so only the order and number of
    // this title's own state reports count.
    QVector<FakeSegmentListener::Report> states;
    for (const FakeSegmentListener::Report &report : reports) {
        if (report.kind == "state" && report.segment == &title)
            states << report;
    }
    QCOMPARE(states.size(), 2);
    QCOMPARE(states[0].reportedState, 1);
    QCOMPARE(states[1].reportedState, 4);
    QCOMPARE(states[0].thread, states[1].thread);
    QVERIFY(states[0].thread != QThread::currentThread());
}

void TestTextSegment::titleWithoutListenerQueuesNothing()
{
    TextSegment title("Quiet", nullptr, nullptr, 0, 2);
    // Waiting for the pool first makes the check meaningful: the state is still StateCreated
    // because no loading ran, not because it was late.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    QCOMPARE(title.state(), int(Segment::StateCreated));
}

void TestTextSegment::copyIsATitleAtTheNewStart()
{
    auto map = textMap("Copied");
    // The odd type shows that the copy sets its own type instead of taking the source's, while the
    // font name does come across.
    map->setText(K::Type, "SOMETHING");
    map->setText(K::FontName, "DejaVu Sans");
    TextSegment source(std::move(map), nullptr, false);
    TextSegment copy(&source, &m_listener, 8);
    QCOMPARE(copy.type(), QStringLiteral("TEXT"));
    QCOMPARE(copy.rangeStart(), 8.0f);
    QCOMPARE(copy.fontName(), QStringLiteral("DejaVu Sans"));
    QTRY_COMPARE_WITH_TIMEOUT(copy.state(), int(Segment::StateLoaded), kWait);
}

void TestTextSegment::emptyTitleShowsThePlaceholder()
{
    TextSegment empty(textMap(""), &m_listener, false);
    TextSegment placeholder(textMap("<No text>"), &m_listener, false);
    const QImage shown = cover(empty, QSize(200, 38));
    // Without this check two blank strips would also compare equal.
    QVERIFY(rightmostInk(shown) > 5);
    QCOMPARE(shown, cover(placeholder, QSize(200, 38)));
}

void TestTextSegment::eachLineIsCutOnItsOwn()
{
    const QString line = "A line far too long for the strip";
    // Both "\n" and "\r" end a line, so the text has three lines, each too long for 120 pixels.
    // Cutting the text as a whole would leave fewer than three bands.
    TextSegment title(textMap(line + "\n" + line + "\r" + line), &m_listener, false);
    const QImage shown = cover(title, QSize(120, 60));
    QCOMPARE(inkBands(shown), 3);
    // Nothing is drawn into the right margin of 5 pixels (the shadow goes up and left).
    QVERIFY(rightmostInk(shown) < 120 - 5);
    TextSegment whole(textMap("Hi"), &m_listener, false);
    QCOMPARE(inkBands(cover(whole, QSize(120, 60))), 1);
}

void TestTextSegment::narrowStripShowsNothing()
{
    TextSegment title(textMap("Hidden"), &m_listener, false);
    const QImage shown = cover(title, QSize(10, 38));
    // -1 means that not one pixel changed, so not even a cut-off glyph is drawn.
    QCOMPARE(rightmostInk(shown), -1);
}

void TestTextSegment::newTitleTakesTheRememberedStyle()
{
    // Declared first so that the directory outlives every use of the settings in this test; it is
    // removed when the object goes out of scope.
    QTemporaryDir settings;
    useFreshRememberedStyles(settings.path());
    UserHabits::instance()->putTextColor(0xFF204060);
    // 40 chosen at a width of 640 is 40 x 1280 / 640 = 80 at a width of 1280, so the remembered
    // size must carry its video size along.
    UserHabits::instance()->putTextSize(40, QSizeF(640, 360));
    TextSegment styled("Styled", &m_listener, UserHabits::instance(), 0, 2);
    QCOMPARE(styled.color(), QRgb(0xFF204060));
    QCOMPARE(styled.fontSize(QSizeF(1280, 720)), 80.0f);
    TextSegment plain("Plain", &m_listener, nullptr, 0, 2);
    // Without remembered styles no colour is written at all; the white a plain title reports is a
    // default and not a stored value.
    QVERIFY(!plain.properties()->contains(K::Color));
    // Drops the instance while its settings directory still exists, so its styles do not reach a
    // later test.
    UserHabits::reset();
}

KLZ_TEST_MAIN(TestTextSegment)
#include "tst_textsegment.moc"
