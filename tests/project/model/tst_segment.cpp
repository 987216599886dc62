// The base segment: serials, the three ways to make one, what a copy shares and what it renews, the reports to
// its listener, trims, the base quarter turns and flips, and the load-error label.
#include "project/model/assetloadingthreadpool.h"
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/testkit/testmain.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace K = SegmentKeys;

namespace {

// The anchors at both ends make the match cover the whole text. A uid without braces, with
// upper-case hex digits or with anything around it fails.
const QRegularExpression kUidForm(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));

// Counts the pixels whose ARGB value equals the color exactly, so a blended pixel at the edge of a
// letter does not count. The area must lie inside the image.
int countPixels(const QImage &image, const QRect &area, QRgb color)
{
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <=. For
    // QRect(0, 0, 5, 40) the loops run over x 0 to 4 and y 0 to 39, which is 200 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    }
    return count;
}

} // namespace

// Qt Test runs these slots in the order they are declared. A slot ending in _data fills the table
// for the test of the same name, which then runs once for each row.
class TestSegment : public QObject
{
    Q_OBJECT

private slots:
    // Must stay first: it sees the process's first serials.
    void serialsCountFromOneAndCopiesTakeTheNext();
    void newSegmentHasAFreshUid();
    void rebuiltSegmentKeepsItsUidOrMakesOne_data();
    void rebuiltSegmentKeepsItsUidOrMakesOne();
    void copyAtTimeRenewsIdentityAndKeepsDeepKeyframes();
    void copyIsSilentWhileItIsMade();
    void copyingFromItselfKeepsItsValues();
    void replacedMapIsTheOneRead();

    void stateIsStoredThenReported();
    void stateReportsComeOnTheThreadThatChangedIt();
    void rangeReportsComeAfterTheStore();
    void segmentWithoutListenerReportsNothing();
    void durationIsMeasuredOnTheTimeline();
    void trimsKeepTheOtherEdge_data();
    void trimsKeepTheOtherEdge();

    void baseQuarterTurnsUseWholeDegrees_data();
    void baseQuarterTurnsUseWholeDegrees();
    void baseFlipsAreBitsOfUserFlip();
    void baseLayerAnswersAreNeutral();

    void loadErrorFontShrinksNoLowerThanAQuarterOfTheHeight_data();
    void loadErrorFontShrinksNoLowerThanAQuarterOfTheHeight();
    void loadErrorLabelFillsAndWritesInsideItsMargins();
    void narrowLoadErrorLabelIsOnlyFilled();
    void loadErrorLabelNeedsAListenerAndARectangle();
};

void TestSegment::serialsCountFromOneAndCopiesTakeTheNext()
{
    // One counter serves the three ways to make a segment. A segment made earlier in the process,
    // even by another test, would shift the numbers expected below.
    Segment first(nullptr);
    Segment second(std::make_unique<SegmentPropertyMap>(), nullptr);
    QCOMPARE(first.serial(), 1);
    QCOMPARE(second.serial(), 2);
    // The copy takes the next number and not its source's, so a serial tells the two objects apart
    // although their values come from the same map.
    Segment copy(&first, nullptr, 0);
    QCOMPARE(copy.serial(), 3);
}

void TestSegment::newSegmentHasAFreshUid()
{
    Segment a(nullptr);
    Segment b(nullptr);
    QVERIFY2(kUidForm.match(a.uid()).hasMatch(), qPrintable(a.uid()));
    // Two segments made one after the other must differ, which rules out a fixed uid that merely
    // has the right form.
    QVERIFY(a.uid() != b.uid());
    QVERIFY(a.hasNewUid());
    QVERIFY(a.isNew());
    QCOMPARE(a.state(), int(Segment::StateCreated));
    QCOMPARE(a.error(), int(Segment::NoLoadError));
}

void TestSegment::rebuiltSegmentKeepsItsUidOrMakesOne_data()
{
    // The "stored" column separates a map that holds an empty uid from a map without the key. Both
    // must lead to a newly made uid.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("kept");
    QTest::newRow("stored uid") << true << "{0f8fa3c2-5d1e-4b7a-9c11-2e6f0d4a7b93}" << true;
    QTest::newRow("empty uid") << true << "" << false;
    QTest::newRow("no uid") << false << "" << false;
}

void TestSegment::rebuiltSegmentKeepsItsUidOrMakesOne()
{
    QFETCH(bool, stored);
    QFETCH(QString, uid);
    QFETCH(bool, kept);
    auto map = std::make_unique<SegmentPropertyMap>();
    if (stored)
        map->setText(K::UId, uid);
    Segment segment(std::move(map), nullptr);
    // isNew() and hasNewUid() answer different questions. A segment rebuilt from a map is not new,
    // even when its uid was missing and had to be made.
    QVERIFY(!segment.isNew());
    QCOMPARE(segment.hasNewUid(), !kept);
    if (kept)
        QCOMPARE(segment.uid(), uid);
    else
        QVERIFY(kUidForm.match(segment.uid()).hasMatch());
}

void TestSegment::copyAtTimeRenewsIdentityAndKeepsDeepKeyframes()
{
    FakeSegmentListener listener;
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::UId, QStringLiteral("{0f8fa3c2-5d1e-4b7a-9c11-2e6f0d4a7b93}"));
    // This time lies far more than 1e7 ms before the present, so the check on the copy's time
    // stamp would fail if the copy had kept it.
    map->setText(K::TimeStamp, QStringLiteral("1.5e+12"));
    map->setText(QStringLiteral("File"), QStringLiteral("clip.mov"));
    Segment source(std::move(map), &listener);
    source.setRangeStart(3);
    source.setDuration(6);
    // The arguments are length and time. The segment starts at 3, so this span begins at offset 0;
    // the next one, asked for at time 6, lands just after offset 3 and gets id 2.
    source.addTransitionAfterTime(2, 3);
    source.addTransitionAfterTime(1, 6);
    source.setTransitionMixVolume(1, false, 0.5f);
    listener.clear();

    const double before = double(QDateTime::currentMSecsSinceEpoch());
    // The third argument is the start of the copy on the timeline: 12 replaces the source's 3,
    // while the length of 6 is carried over.
    Segment copy(&source, &listener, 12);
    QCOMPARE(copy.rangeStart(), 12.0f);
    QCOMPARE(copy.duration(), 6.0f);
    QVERIFY(copy.uid() != source.uid());
    QVERIFY(kUidForm.match(copy.uid()).hasMatch());
    QVERIFY(copy.hasNewUid());
    QVERIFY(copy.isNew());
    QCOMPARE(copy.properties()->text(QStringLiteral("File")), QStringLiteral("clip.mov"));
    // "TimeStamp" keeps six digits: a present-day time is exact to 1e7 ms.
    QVERIFY(qAbs(copy.timeStamp() - before) < 1e7);

    QCOMPARE(copy.transitionCount(), 2);
    for (int id = 1; id <= 2; ++id) {
        // The first check compares the contents of the two maps and the second their addresses.
        // Together they ask for equal spans held in separate objects.
        QVERIFY(*copy.transitionProperties(id) == *source.transitionProperties(id));
        QVERIFY(copy.transitionProperties(id) != source.transitionProperties(id));
    }
    // The state maps lie one level below the span maps, so a shallow copy of a span would let this
    // write reach the source and change its 0.5.
    copy.setTransitionMixVolume(1, false, 0.1f);
    QCOMPARE(source.transitionMixVolume(1, false), 0.5f);
    QCOMPARE(source.rangeStart(), 3.0f);
}

void TestSegment::copyIsSilentWhileItIsMade()
{
    FakeSegmentListener listener;
    Segment source(&listener);
    source.setDuration(4);
    listener.clear();
    // Making the copy sets its start to 7, yet the listener must hear nothing: a report at that
    // point would hand it a segment that is still being built.
    Segment copy(&source, &listener, 7);
    QVERIFY(listener.reports().isEmpty());
    QCOMPARE(copy.listener(), &listener);
    // Once made, it reports like any other.
    copy.setRangeStart(8);
    QCOMPARE(listener.kinds(), QStringList{"range"});
}

void TestSegment::copyingFromItselfKeepsItsValues()
{
    Segment segment(nullptr);
    segment.setRangeStart(2);
    segment.setDuration(5);
    segment.addTransitionAfterTime(1, 2);
    const QString uid = segment.uid();
    // Source and target are the same object, so the old values have to be read before they are
    // replaced. Clearing first would lose the start, the length and the span. The uid is renewed
    // here as in any other copy.
    segment.copyPropertiesFrom(&segment);
    QCOMPARE(segment.rangeStart(), 2.0f);
    QCOMPARE(segment.duration(), 5.0f);
    QCOMPARE(segment.transitionCount(), 1);
    QVERIFY(segment.uid() != uid);
}

void TestSegment::replacedMapIsTheOneRead()
{
    Segment segment(nullptr);
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, QStringLiteral("VOICE"));
    segment.setProperties(std::move(map));
    QCOMPARE(segment.type(), QStringLiteral("VOICE"));
    // setProperties() takes the map as it is. Unlike the constructor that is given a map, it does
    // not add a uid when there is none.
    QVERIFY(!segment.properties()->contains(K::UId));
    // A null map is replaced by an empty one, so callers can use properties() afterwards without
    // testing the pointer.
    segment.setProperties(nullptr);
    QVERIFY(segment.properties());
    QVERIFY(segment.properties()->isEmpty());
    segment.setType(QStringLiteral("MUSIC"));
    segment.clearProperties();
    QVERIFY(segment.properties()->isEmpty());
}

void TestSegment::stateIsStoredThenReported()
{
    FakeSegmentListener listener;
    Segment segment(&listener);
    segment.setState(Segment::StateLoading);
    segment.setState(Segment::StateLoaded);
    // Setting the error sends no report, which is why two reports are expected from three calls.
    segment.setError(Segment::MediaMissing);
    const auto reports = listener.reports();
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[0].kind, QStringLiteral("state"));
    QCOMPARE(reports[0].reportedState, 1);
    // The stored state is compared as well as the reported one. If the report went out before the
    // store, the segment would still show its previous state here.
    QCOMPARE(reports[0].storedState, 1);
    QCOMPARE(reports[1].reportedState, 4);
    QCOMPARE(reports[1].storedState, 4);
    QCOMPARE(reports[1].segment, &segment);
    QCOMPARE(segment.error(), int(Segment::MediaMissing));
}

void TestSegment::stateReportsComeOnTheThreadThatChangedIt()
{
    FakeSegmentListener listener;
    Segment segment(&listener);
    // The lambda holds a reference to the local segment, so the wait below has to finish before
    // the segment goes out of scope. It also puts both worker reports ahead of the one made on
    // this thread.
    AssetLoadingThreadPool::instance()->start(QRunnable::create([&segment] {
        segment.setState(Segment::StateLoading);
        segment.setState(Segment::StateLoaded);
    }), 0);
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(10000));
    segment.setState(Segment::StateMediaOpened);

    const auto reports = listener.reports();
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports[0].reportedState, 1);
    QCOMPARE(reports[1].reportedState, 4);
    // The reports must not be moved to the thread that made the segment: the first two carry the
    // worker's thread, the third the test's own.
    QVERIFY(reports[0].thread != QThread::currentThread());
    QCOMPARE(reports[1].thread, reports[0].thread);
    QCOMPARE(reports[2].thread, QThread::currentThread());
}

void TestSegment::rangeReportsComeAfterTheStore()
{
    FakeSegmentListener listener;
    Segment segment(&listener);
    segment.setRangeStart(2.5f);
    segment.setDuration(4);
    const auto reports = listener.reports();
    QCOMPARE(listener.kinds(), QStringList({"range", "range"}));
    QCOMPARE(reports[0].rangeStart, 2.5f);
    // The length is still 0 in the first report because setDuration() has not run yet. The second
    // report shows the start from the first call together with the new length.
    QCOMPARE(reports[0].duration, 0.0f);
    QCOMPARE(reports[1].rangeStart, 2.5f);
    QCOMPARE(reports[1].duration, 4.0f);
}

void TestSegment::segmentWithoutListenerReportsNothing()
{
    Segment segment(nullptr);
    segment.setState(Segment::StateLoaded);
    segment.setRangeStart(1);
    segment.setDuration(2);
    float time = 1.5f;
    // The segment covers 1 to 3, so a left trim to 1.5 keeps the end at 3 and leaves a length of
    // 1.5.
    segment.trimLeftToTime(time);
    QCOMPARE(segment.state(), 4);
    QCOMPARE(segment.rangeStart(), 1.5f);
    QCOMPARE(segment.duration(), 1.5f);
}

void TestSegment::durationIsMeasuredOnTheTimeline()
{
    Segment segment(nullptr);
    // The speed has to be set first. The stored length is timeline length times speed, 3 * 2 = 6,
    // and reading divides it again. Set in the other order, 3 would be stored and 1.5 read.
    segment.setSpeed(2);
    segment.setDuration(3);
    QCOMPARE(segment.properties()->text(K::RangeDuration), QStringLiteral("6"));
    QCOMPARE(segment.duration(), 3.0f);
    QCOMPARE(segment.durationVirtual(), 3.0f);
    QCOMPARE(Segment::durationOf(segment.properties()), 3.0f);
}

void TestSegment::trimsKeepTheOtherEdge_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("length");
    QTest::addColumn<int>("reports");
    // The segment lies at 2 s with a timeline length of 6 s.
    QTest::newRow("left trim inward") << true << 3.0f << 3.0f << 5.0f << 2;
    // A left trim keeps the right edge at 2 + 6 = 8, so a start of 1 gives a length of 7. It
    // changes both start and length, hence two reports.
    QTest::newRow("left trim outward") << true << 1.0f << 1.0f << 7.0f << 2;
    // A right trim keeps the start at 2, so an end at 5 gives a length of 3. Just the length
    // changes, hence one report.
    QTest::newRow("right trim inward") << false << 5.0f << 2.0f << 3.0f << 1;
    QTest::newRow("right trim outward") << false << 9.0f << 2.0f << 7.0f << 1;
}

void TestSegment::trimsKeepTheOtherEdge()
{
    QFETCH(bool, left);
    QFETCH(float, time);
    QFETCH(float, start);
    QFETCH(float, length);
    QFETCH(int, reports);
    FakeSegmentListener listener;
    Segment segment(&listener);
    segment.setRangeStart(2);
    segment.setDuration(6);
    listener.clear();
    // The trim is given a variable it could adjust, so a copy is passed and compared with the
    // requested time afterwards. The base segment leaves it as it was.
    float trimmed = time;
    QVERIFY(left ? segment.trimLeftToTime(trimmed) : segment.trimRightToTime(trimmed));
    QCOMPARE(trimmed, time);
    QCOMPARE(segment.rangeStart(), start);
    QCOMPARE(segment.duration(), length);
    QCOMPARE(listener.reports().size(), reports);
}

void TestSegment::baseQuarterTurnsUseWholeDegrees_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("written");
    QTest::newRow("clockwise from 270 wraps to 0") << 270.0 << true << "0";
    // A result inside a full turn is not brought into the range 0 to 359: 0 - 90 stays -90 and
    // does not become 270.
    QTest::newRow("counter-clockwise from 0 keeps its sign") << 0.0 << false << "-90";
    QTest::newRow("clockwise truncates 45.7") << 45.7 << true << "135";
    QTest::newRow("clockwise from -90") << -90.0 << true << "0";
    // -270 - 90 = -360, which is a full turn and is written as 0.
    QTest::newRow("counter-clockwise from -270 is a full turn") << -270.0 << false << "0";
    // The fraction is cut toward zero before the turn: -45.7 becomes -45, then -135. Rounding down
    // would give -136.
    QTest::newRow("counter-clockwise truncates toward zero") << -45.7 << false << "-135";
}

void TestSegment::baseQuarterTurnsUseWholeDegrees()
{
    QFETCH(double, rotation);
    QFETCH(bool, clockwise);
    QFETCH(QString, written);
    Segment segment(nullptr);
    segment.setUserTransformRotation(rotation);
    if (clockwise)
        segment.setUserTransformClockwiseRotation();
    else
        segment.setUserTransformCounterclockwiseRotation();
    // The stored text is compared, not the number, so a leftover fraction or a different sign for
    // zero would show.
    QCOMPARE(segment.properties()->text(K::UserRotation), written);
}

void TestSegment::baseFlipsAreBitsOfUserFlip()
{
    Segment segment(nullptr);
    // Horizontal is bit 1 and vertical bit 2. Setting both gives 3, and clearing the horizontal
    // bit must leave the 2 in place.
    segment.setUserTransformHorizontalFlip(true);
    QCOMPARE(segment.userTransformFlip(), 1);
    segment.setUserTransformVerticalFlip(true);
    QCOMPARE(segment.userTransformFlip(), 3);
    segment.setUserTransformHorizontalFlip(false);
    QCOMPARE(segment.userTransformFlip(), 2);
    QVERIFY(!segment.userTransformHorizontalFlip());
    QVERIFY(segment.userTransformVerticalFlip());
    QVERIFY(!segment.properties()->contains(K::UserRotationX));
}

void TestSegment::baseLayerAnswersAreNeutral()
{
    Segment segment(nullptr);
    // Values that differ from the defaults are set first, so the neutral answers below show that
    // the base segment does not use them for its layer.
    segment.setUserTransformTranslation(QPointF(0.25, 0.25));
    segment.setUserTransformScale(QPointF(2, 2));
    QVERIFY(!segment.isLayer());
    const LayerProperties neutral;
    const LayerProperties layer = segment.layerProperties(QSizeF(1280, 720));
    QCOMPARE(layer.position, neutral.position);
    QCOMPARE(layer.xscale, 1.0f);
    QCOMPARE(layer.anchorPoint, QPointF(0.5, 0.5));
    // Four different numbers make any write to the rectangle visible, even one that sets it to
    // empty or to the video size.
    QRectF untouched(1, 2, 3, 4);
    QVERIFY(segment.videoFitTransform(QSizeF(640, 360), &untouched).isIdentity());
    QCOMPARE(untouched, QRectF(1, 2, 3, 4));
}

void TestSegment::loadErrorFontShrinksNoLowerThanAQuarterOfTheHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("floor");
    QTest::addColumn<int>("size");
    // At 30 pixels wide this text does not fit at any size tried, so the floor alone decides where
    // the shrinking stops.
    const QString longText = QStringLiteral("File Not Found: a very long label that no cover could ever hold");
    QTest::newRow("fits: starting size") << QStringLiteral("Load Error") << 400 << 10 << 12;
    // The floor is a quarter of the height, 40 / 4 = 10. The size goes from 12 to 11 and stops,
    // since the next step would reach the floor itself. With 16 / 4 = 4 it stops at 5.
    QTest::newRow("40 pixels high: stops above 10") << longText << 30 << 10 << 11;
    QTest::newRow("16 pixels high: stops above 4") << longText << 30 << 4 << 5;
    QTest::newRow("floor above the start: starting size") << longText << 30 << 20 << 12;
}

void TestSegment::loadErrorFontShrinksNoLowerThanAQuarterOfTheHeight()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, floor);
    QFETCH(int, size);
    QCOMPARE(Segment::loadErrorFontPixelSize(text, width, 12, floor), size);
}

void TestSegment::loadErrorLabelFillsAndWritesInsideItsMargins()
{
    FakeSegmentListener listener;
    Segment segment(&listener);
    // The image is 80 pixels wider than the label, so text or fill that runs past the rectangle
    // lands where it can be counted.
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The pen is given a color other than the default black, so a pen that was reset and not
        // restored would be noticed.
        painter.setPen(Qt::red);
        segment.drawLoadError(&painter, QRect(0, 0, 120, 40), listener.fileNotFoundText());
        // The painter's own state is restored.
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
    }
    const QRgb yellow = 0xFFFFFF00;
    // Nothing outside the rectangle; the margins carry only the fill; the text is dark.
    QCOMPARE(countPixels(image, QRect(120, 0, 80, 40), yellow), 0);
    // The margins are 5 pixels on each side, x 0 to 4 and x 115 to 119, and must be pure fill with
    // no part of a letter.
    QCOMPARE(countPixels(image, QRect(0, 0, 5, 40), yellow), 5 * 40);
    QCOMPARE(countPixels(image, QRect(115, 0, 5, 40), yellow), 5 * 40);
    const QRect inner(5, 0, 110, 40);
    // The inner area has 110 * 40 = 4400 pixels. Some must still be yellow, which shows the fill,
    // and some must not, which shows the text.
    const int background = countPixels(image, inner, yellow);
    QVERIFY(background > 0);
    QVERIFY2(background < inner.width() * inner.height(), "the label text was not drawn");
}

void TestSegment::narrowLoadErrorLabelIsOnlyFilled()
{
    FakeSegmentListener listener;
    Segment segment(&listener);
    // The width equals the two margins, 10 - 5 - 5 = 0, so no room is left for text and all 300
    // pixels must carry the fill.
    QImage image(10, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    segment.drawLoadError(&painter, image.rect(), listener.loadErrorText());
    painter.end();
    QCOMPARE(countPixels(image, image.rect(), 0xFFFFFF00), 10 * 30);
}

void TestSegment::loadErrorLabelNeedsAListenerAndARectangle()
{
    QImage image(50, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Both refused calls paint on the same image: one segment has no listener, the other gets a
    // rectangle of width 0. A single count of 1000 transparent pixels at the end covers the two.
    Segment withoutListener(nullptr);
    withoutListener.drawLoadError(&painter, image.rect(), QStringLiteral("Load Error"));
    FakeSegmentListener listener;
    Segment segment(&listener);
    segment.drawLoadError(&painter, QRect(10, 10, 0, 5), QStringLiteral("Load Error"));
    painter.end();
    QCOMPARE(countPixels(image, image.rect(), 0), 50 * 20);
}

// Drawing text needs a GUI application object, so the guiless main does not fit here.
KLZ_TEST_MAIN(TestSegment)
#include "tst_segment.moc"
