// Keyframe spans of a segment: where new spans go, how their states start, copies, removal and the ids that shift
// with them, and the editable area before the first span.
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

namespace K = SegmentKeys;

using Gaps = QVector<QPair<float, float>>;
using Spans = QVector<QPair<float, float>>; // (start, length) in seconds

namespace {

// A segment of the given timeline length at 1x speed, starting at start.
std::unique_ptr<Segment> segmentOf(float length, float start = 0)
{
    // No listener is given, so the setters below have nobody to report to.
    auto segment = std::make_unique<Segment>(nullptr);
    segment->setRangeStart(start);
    segment->setDuration(length);
    return segment;
}

// Appends spans as they are listed, whatever their order, the way a file may hold them.
void appendSpans(Segment *segment, const Spans &spans)
{
    // This bypasses addTransitionAfterTime(): there is no search for a gap, no sorting and no
    // begin or end state. Tests can therefore build overlapping or unsorted lists.
    for (const auto &span : spans) {
        segment->properties()->appendTransition(std::make_unique<TransitionMap>());
        // The new span is the last in the list, so its id equals the count.
        const int id = segment->transitionCount();
        // Start and length are stored as fractions of the timeline length, so the segment must
        // have its length before spans are appended.
        segment->setTransitionStart(id, span.first);
        segment->setTransitionDuration(id, span.second);
    }
}

Spans spansOf(const Segment &segment)
{
    Spans spans;
    // Id 0 names no span, so it serves both as the value to begin the walk with and as the sign
    // that it is over. The spans come out in list order, not sorted by time.
    for (int id = segment.nextTransitionId(0); id != 0; id = segment.nextTransitionId(id))
        spans.append(qMakePair(segment.transitionStart(id), segment.transitionDuration(id)));
    return spans;
}

// Gaps and Spans are the same type, so this compares either. Sizes must match, then each pair may
// differ by up to 1e-4 s, which absorbs float rounding and the short text in which fractions are
// stored.
bool fuzzyEqual(const Gaps &a, const Gaps &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a[i].first - b[i].first) > 1e-4f || qAbs(a[i].second - b[i].second) > 1e-4f)
            return false;
    }
    return true;
}

// Makes the text for a failed check, for example "(2, 0.04) (4.04, 5.96)".
QString describe(const Gaps &gaps)
{
    QStringList parts;
    for (const auto &gap : gaps)
        parts << QStringLiteral("(%1, %2)").arg(gap.first).arg(gap.second);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each test builds its own segment and shares nothing with the others, so the order of the slots
// is free here.
class TestSegmentKeyframes : public QObject
{
    Q_OBJECT

private slots:
    void idsArePositionsPlusOne();
    void spansAddedAtTheStartAndAfterKeepTheMargin();
    void nextStartFollowsTheGapRules_data();
    void nextStartFollowsTheGapRules();
    void freeIntervalsSkipOverlappingAndUnsortedSpans();
    void addingMeasuresFromTheSegmentStartOnTheTimeline();
    void addingRestartsFromTheSegmentStartWhenNothingFitsLater();
    void addingWithoutRoomReturnsZeroAndChangesNoSpan();
    void addedSpanIsInsertedByStartAndShiftsLaterIds();
    void newSpanStatesContinueWithoutChange();
    void firstBeginStateCopiesTheSegmentsOwnValues();
    void duplicateGoesAfterItsSourceWithSameStates();
    void duplicateWithoutRoomReturnsZero();
    void removingShiftsLaterIds();
    void spansStretchWithSpeedAndLength();
    void zeroLengthSegmentStoresSpansAtItsStart();
    void editableAreaEndsAtTheFirstSpan_data();
    void editableAreaEndsAtTheFirstSpan();
    void spanStateCopiedIntoSegmentValues();
    void idThatNamesNoSpanReadsDefaultsAndWritesNothing();
    void baseQuarterTurnsOfAStateUseWholeDegrees_data();
    void baseQuarterTurnsOfAStateUseWholeDegrees();
    void baseFlipsOfAStateAreBits();
};

void TestSegmentKeyframes::idsArePositionsPlusOne()
{
    auto segment = segmentOf(10);
    QCOMPARE(segment->transitionCount(), 0);
    // With no spans, index 0 is already out of range and gives id 0, the same answer as for a
    // negative index or one past the end.
    QCOMPARE(segment->transitionIdAtIndex(0), 0);
    QCOMPARE(segment->nextTransitionId(0), 0);
    QVERIFY(!segment->transitionProperties(1));

    appendSpans(segment.get(), {{0, 1}, {2, 1}, {4, 1}});
    QCOMPARE(segment->transitionIdAtIndex(0), 1);
    QCOMPARE(segment->transitionIdAtIndex(2), 3);
    QCOMPARE(segment->transitionIdAtIndex(3), 0);
    QCOMPARE(segment->transitionIdAtIndex(-1), 0);
    QCOMPARE(segment->nextTransitionId(2), 3);
    QCOMPARE(segment->nextTransitionId(3), 0);
    QVERIFY(!segment->transitionProperties(0));
    QVERIFY(!segment->transitionProperties(4));
    // Id 2 is the map at index 1. Code that goes from ids to the property map has to subtract one.
    QCOMPARE(segment->transitionProperties(2), segment->properties()->transitionAt(1));
    // The static forms read a property map directly and must number the spans just as the segment
    // does.
    QCOMPARE(Segment::transitionCountOf(segment->properties()), 3);
    QCOMPARE(Segment::transitionIdAtIndexOf(segment->properties(), 1), 2);
}

void TestSegmentKeyframes::spansAddedAtTheStartAndAfterKeepTheMargin()
{
    auto segment = segmentOf(10);
    // A span at the very start of the segment gets no margin, so it covers 0 to 2.
    QCOMPARE(segment->addTransitionAfterTime(2, 0), 1);
    QCOMPARE(segment->transitionStart(1), 0.0f);
    // The same time is asked for again. The first gap with room now begins at 2, and the margin of
    // 0.04 s puts the span at 2.04.
    QCOMPARE(segment->addTransitionAfterTime(2, 0), 2);
    QCOMPARE(segment->transitionStart(2), 2.04f);
    QCOMPARE(segment->transitionDuration(2), 2.0f);
    const Gaps gaps = segment->freeTransitionIntervals();
    // The margin left between the spans counts as a free interval too, (2, 0.04). The second span
    // ends at 2.04 + 2 = 4.04, which leaves 5.96 of the 10 s.
    QVERIFY2(fuzzyEqual(gaps, {{2, 0.04f}, {4.04f, 5.96f}}), qPrintable(describe(gaps)));
    // Stored as fractions of the timeline length.
    QCOMPARE(segment->transitionProperties(2)->text(K::TStart), QStringLiteral("0.204"));
    QCOMPARE(segment->transitionProperties(2)->text(K::TDuration), QStringLiteral("0.2"));
    // The easing is not written and reads as in-out.
    QVERIFY(!segment->transitionProperties(1)->contains(K::TEasingFunction));
    QCOMPARE(segment->transitionEasingFunction(1), 4);
}

void TestSegmentKeyframes::nextStartFollowsTheGapRules_data()
{
    // The expected start is in seconds within a segment of 10 s, and -1 means that no gap was
    // found.
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("start");

    QTest::newRow("empty segment, at its start: no margin") << Spans{} << 2.0f << 0.0f << 0.0f;
    QTest::newRow("inside a roomy gap: the time plus the margin") << Spans{} << 2.0f << 3.0f << 3.04f;
    QTest::newRow("after a span: the margin") << Spans{{0, 2}} << 2.0f << 0.0f << 2.04f;
    // The gap from 1 to 3.005 is 2.005 s long. With the margin the span would need 2.04 s, so the
    // margin is dropped and it starts at 1.
    QTest::newRow("gap just 0.005 s longer: its start, no margin") << Spans{{0, 1}, {3.005f, 1}} << 2.0f << 0.0f
                                                                  << 1.0f;
    // The gap is 1.995 s for a span of 2 s. A lack of 0.005 s is accepted, so the new span may run
    // that far into the next one.
    QTest::newRow("gap 0.005 s shorter: tolerated") << Spans{{0, 1}, {2.995f, 1}} << 2.0f << 0.0f << 1.0f;
    // A lack of 0.02 s is too much. The next gap begins where the second span ends, 2.98 + 1 =
    // 3.98, and the margin makes it 4.02.
    QTest::newRow("gap 0.02 s shorter: skipped") << Spans{{0, 1}, {2.98f, 1}} << 2.0f << 0.0f << 4.02f;
    // The gap from 0 to 2 is over before time 4. The next one runs from 3 to 10 and contains that
    // time, so the start is 4 + 0.04 and not 3.04.
    QTest::newRow("gap ending before the time: skipped") << Spans{{2, 1}} << 1.0f << 4.0f << 4.04f;
    // From time 3 the first gap has 1 s left, too little for 2 s. The search goes on to the gap at
    // 5 and does not go back to the free part before time 3.
    QTest::newRow("time near the gap end: the rest is too short, next gap") << Spans{{4, 1}} << 2.0f << 3.0f
                                                                            << 5.04f;
    // The single gap, from 4 to 5, is 1 s long and the span needs 2 s.
    QTest::newRow("nothing fits") << Spans{{0, 4}, {5, 5}} << 2.0f << 0.0f << -1.0f;
    QTest::newRow("longer than the segment") << Spans{} << 11.0f << 0.0f << -1.0f;
}

void TestSegmentKeyframes::nextStartFollowsTheGapRules()
{
    QFETCH(Spans, spans);
    QFETCH(float, length);
    QFETCH(float, time);
    QFETCH(float, start);
    auto segment = segmentOf(10);
    appendSpans(segment.get(), spans);
    QVERIFY(qAbs(segment->findNextStartForTransitionAfterTime(length, time) - start) < 1e-4f);
}

void TestSegmentKeyframes::freeIntervalsSkipOverlappingAndUnsortedSpans()
{
    auto segment = segmentOf(10);
    // In seconds the spans are 1 to 4, 2 to 3, 6 to 7 and 5 to 5.5, in that list order.
    appendSpans(segment.get(), {{1, 3}, {2, 1}, {6, 1}, {5, 0.5f}});
    // (0,1) before the first; the second lies inside the first; the fourth starts before the third ended.
    const Gaps gaps = segment->freeTransitionIntervals();
    // Each gap is measured from the end of the span listed just before. After the second span that
    // is 3, so the gap up to 6 is (3, 3), although the first span reaches 4. After the fourth it
    // is 5.5, which leaves 4.5 up to the end.
    QVERIFY2(fuzzyEqual(gaps, {{0, 1}, {3, 3}, {5.5f, 4.5f}}), qPrintable(describe(gaps)));
}

void TestSegmentKeyframes::addingMeasuresFromTheSegmentStartOnTheTimeline()
{
    auto segment = segmentOf(10, 5);
    // Time 8 is a timeline time. The segment starts at 5, so it lies 3 s inside, and the margin
    // gives 3.04. The start that is read back counts from the segment's start.
    const int id = segment->addTransitionAfterTime(1, 8);
    QCOMPARE(id, 1);
    QCOMPARE(segment->transitionStart(id), 3.04f);
}

void TestSegmentKeyframes::addingRestartsFromTheSegmentStartWhenNothingFitsLater()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{4, 6}});
    // The span from 4 to 10 leaves nothing after time 6, so the search is repeated from the
    // segment's start. There the 2 s fit at 0, and the old span moves on to id 2.
    const int id = segment->addTransitionAfterTime(2, 6);
    QCOMPARE(id, 1);
    QCOMPARE(segment->transitionStart(1), 0.0f);
    QCOMPARE(segment->transitionStart(2), 4.0f);
}

void TestSegmentKeyframes::addingWithoutRoomReturnsZeroAndChangesNoSpan()
{
    auto segment = segmentOf(3);
    QVERIFY(!segment->properties()->hasTransitionList());
    // A span of 4 s cannot fit into 3 s. The result 0 is the id that names no span, so callers can
    // test it directly.
    QCOMPARE(segment->addTransitionAfterTime(4, 0), 0);
    // Only the empty list was created.
    QVERIFY(segment->properties()->hasTransitionList());
    QCOMPARE(segment->transitionCount(), 0);

    appendSpans(segment.get(), {{0, 3}});
    // The whole map is copied after the list exists, so the comparison below catches a change to
    // any value or span, not just to the count.
    const SegmentPropertyMap before = *segment->properties();
    QCOMPARE(segment->addTransitionAfterTime(1, 1), 0);
    QVERIFY(*segment->properties() == before);
}

void TestSegmentKeyframes::addedSpanIsInsertedByStartAndShiftsLaterIds()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{5, 2}});
    // The value 9 differs from the default of 4 and marks this span, so the test can follow it
    // when its id changes from 1 to 2.
    segment->setTransitionEasingFunction(1, 9);
    // The new span lands at 0, before the one at 5, and is inserted ahead of it. Ids kept from
    // before such a call can name another span afterwards.
    const int id = segment->addTransitionAfterTime(2, 0);
    QCOMPARE(id, 1);
    QCOMPARE(segment->transitionCount(), 2);
    QCOMPARE(segment->transitionEasingFunction(2), 9);
    QCOMPARE(segment->transitionStart(2), 5.0f);

    // After the last span: appended.
    QCOMPARE(segment->addTransitionAfterTime(1, 8), 3);
    QCOMPARE(segment->transitionStart(3), 8.04f);
}

void TestSegmentKeyframes::newSpanStatesContinueWithoutChange()
{
    auto segment = segmentOf(10);
    const int first = segment->addTransitionAfterTime(2, 0);
    // The end state is moved away from its defaults in four values. Otherwise the second span
    // could match it without having copied anything.
    segment->setTransitionMixVolume(first, false, 0.25f);
    segment->setTransitionScale(first, false, QPointF(2, 3));
    segment->setTransitionColorHue(first, false, 30);
    segment->setTransitionRotation(first, false, 1.5f);

    const int second = segment->addTransitionAfterTime(2, 3);
    QCOMPARE(second, 2);
    // The second span begins with the end state of the first and ends as it begins, so adding it
    // changes nothing in the picture or the sound until one of its states is edited.
    QVERIFY(*segment->transitionStateProperties(second, true) == *segment->transitionStateProperties(first, false));
    QVERIFY(*segment->transitionStateProperties(second, false) == *segment->transitionStateProperties(second, true));
    QCOMPARE(segment->transitionMixVolume(second, true), 0.25f);
    QCOMPARE(segment->transitionScale(second, false), QPointF(2, 3));

    // After editing, the end state follows the begin state again on request.
    segment->setTransitionColorHue(second, true, 60);
    // The false selects the end state, which is filled again from the span's own begin state. The
    // hue of 60 set just above therefore shows up in both.
    segment->setTransitionAsDefault(second, false);
    QCOMPARE(segment->transitionColorHue(second, false), 60);
    QVERIFY(*segment->transitionStateProperties(second, false) == *segment->transitionStateProperties(second, true));
}

void TestSegmentKeyframes::firstBeginStateCopiesTheSegmentsOwnValues()
{
    auto segment = segmentOf(10);
    // These values are chosen to show how the copy is written: more digits than a state keeps, a
    // negative scale, a key that is not animated, and a point with a negative part.
    segment->setUserTransformRotation(1.2345678901234);
    segment->properties()->setText(K::UserScale, QStringLiteral("{-1,2}"));
    segment->setColorHighlights(40);
    segment->setUserPoint2Offset(QPointF(0.1, -0.2));
    segment->setFeatheringBottom(0.3f);
    const int id = segment->addTransitionAfterTime(2, 0);

    const SegmentPropertyMap *begin = segment->transitionStateProperties(id, true);
    QStringList expectedKeys;
    for (const SegmentKeys::AnimatedKey &entry : SegmentKeys::animatedKeys())
        expectedKeys << entry.key;
    // The fixed count makes this test fail when an animated key is added or removed, even though
    // the expected list is built from that same table.
    QCOMPARE(expectedKeys.size(), 28);
    QStringList keys = begin->texts().keys();
    // Both lists are sorted so that the order of the table of animated keys does not matter.
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    QVERIFY(!begin->contains(K::ClrHighlights));

    // Written in the state form, with the segment's reading rules and defaults.
    QCOMPARE(begin->text(K::UserRotation), QStringLiteral("1.23457"));
    // The value is read through the segment's rules and not copied as text: the stored {-1,2}
    // reads without its sign.
    QCOMPARE(begin->text(K::UserScale), QStringLiteral("{1,2}"));
    QCOMPARE(begin->text(K::UserPoint2Offset), QStringLiteral("{0.1,-0.2}"));
    QCOMPARE(begin->text(K::FeatheringY1), QStringLiteral("0.3"));
    // Volume, anchor point, crop corner and flip were never set on the segment. They are still
    // written, with their defaults, so that the state is complete.
    QCOMPARE(begin->text(K::UserVolume), QStringLiteral("1"));
    QCOMPARE(begin->text(K::UserAnchorPoint), QStringLiteral("{0.5,0.5}"));
    QCOMPARE(begin->text(K::CropBottomRight), QStringLiteral("{1,1}"));
    QCOMPARE(begin->text(K::UserFlip), QStringLiteral("0"));
}

void TestSegmentKeyframes::duplicateGoesAfterItsSourceWithSameStates()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{3, 1}});
    segment->setTransitionEasingFunction(1, 12);
    // A key that the segment has no setter for shows that the span's whole map is copied and not a
    // fixed list of known values.
    segment->transitionProperties(1)->setText(QStringLiteral("TNote"), QStringLiteral("kept"));
    // Spans from appendSpans() have no states, so the begin state is filled here. The write on the
    // next line then creates the end state.
    segment->setTransitionAsDefault(1, true);
    segment->setTransitionMixVolume(1, false, 0.5f);

    const int copy = segment->duplicateTransition(1);
    QCOMPARE(copy, 2);
    // The source covers 3 to 4, so the copy starts at 4 + 0.04. A small tolerance is needed
    // because the start is computed from a stored fraction.
    QVERIFY(qAbs(segment->transitionStart(copy) - 4.04f) < 1e-5f);
    QCOMPARE(segment->transitionProperties(copy)->text(K::TDuration),
             segment->transitionProperties(1)->text(K::TDuration));
    QCOMPARE(segment->transitionEasingFunction(copy), 12);
    QCOMPARE(segment->transitionProperties(copy)->text(QStringLiteral("TNote")), QStringLiteral("kept"));
    QVERIFY(*segment->transitionStateProperties(copy, true) == *segment->transitionStateProperties(1, true));
    QVERIFY(*segment->transitionStateProperties(copy, false) == *segment->transitionStateProperties(1, false));

    // Separate objects: editing the copy leaves the source.
    segment->setTransitionMixVolume(copy, false, 0.1f);
    QCOMPARE(segment->transitionMixVolume(1, false), 0.5f);
}

void TestSegmentKeyframes::duplicateWithoutRoomReturnsZero()
{
    auto segment = segmentOf(4);
    // The spans cover 0 to 2 and 2.5 to 4, so the one gap is 0.5 s long and cannot hold a second
    // span of 2 s.
    appendSpans(segment.get(), {{0, 2}, {2.5f, 1.5f}});
    const SegmentPropertyMap before = *segment->properties();
    QCOMPARE(segment->duplicateTransition(1), 0);
    // The full comparison also rules out a copy that was added and left behind after the search
    // failed.
    QVERIFY(*segment->properties() == before);
}

void TestSegmentKeyframes::removingShiftsLaterIds()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{0, 1}, {3, 1}, {6, 1}});
    segment->removeTransition(1);
    QCOMPARE(segment->transitionCount(), 2);
    QCOMPARE(segment->transitionStart(1), 3.0f);
    QCOMPARE(segment->transitionStart(2), 6.0f);
    // Id 2 now names the span at 6, which had id 3 before the first removal. Code that removes
    // several spans by id has to allow for this shift, for example by going from the last to the
    // first.
    segment->removeTransition(2);
    QVERIFY(fuzzyEqual(spansOf(*segment), {{3, 1}}));
}

void TestSegmentKeyframes::spansStretchWithSpeedAndLength()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{2, 4}});
    // The stored length stays at 10 and the timeline length becomes 10 / 2 = 5. The fractions 0.2
    // and 0.4 are not touched, so the span reads as 1 and 2.
    segment->setSpeed(2);
    QCOMPARE(segment->duration(), 5.0f);
    QVERIFY2(fuzzyEqual(spansOf(*segment), {{1, 2}}), qPrintable(describe(spansOf(*segment))));
    // This writes the stored length directly, before speed is applied. The timeline length is 40 /
    // 2 = 20, and the same fractions now give 4 and 8.
    segment->properties()->setText(K::RangeDuration, QStringLiteral("40"));
    QVERIFY2(fuzzyEqual(spansOf(*segment), {{4, 8}}), qPrintable(describe(spansOf(*segment))));
}

void TestSegmentKeyframes::zeroLengthSegmentStoresSpansAtItsStart()
{
    Segment segment(nullptr);
    segment.properties()->appendTransition(std::make_unique<TransitionMap>());
    // The segment has no length, so 3 s cannot be turned into a fraction of it. Zero is stored
    // instead of the result of a division by 0.
    segment.setTransitionStart(1, 3);
    segment.setTransitionDuration(1, 2);
    QCOMPARE(segment.transitionProperties(1)->text(K::TStart), QStringLiteral("0"));
    QCOMPARE(segment.transitionProperties(1)->text(K::TDuration), QStringLiteral("0"));
}

void TestSegmentKeyframes::editableAreaEndsAtTheFirstSpan_data()
{
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<float>("time");
    QTest::addColumn<bool>("editable");
    // The segment lies at 2 s with a timeline length of 10 s.
    QTest::newRow("before the segment") << Spans{{3, 1}} << 1.9f << false;
    // The area runs from the segment's start at 2 to the first span at 2 + 3 = 5. The start
    // belongs to it and the end does not.
    QTest::newRow("at its start") << Spans{{3, 1}} << 2.0f << true;
    QTest::newRow("just before the first span") << Spans{{3, 1}} << 4.99f << true;
    QTest::newRow("at the first span") << Spans{{3, 1}} << 5.0f << false;
    QTest::newRow("after the spans") << Spans{{3, 1}} << 9.0f << false;
    // The end is taken from the first span in the list, 2 + 6 = 8, so 7 is editable although the
    // second span lies earlier, at 3 to 4.
    QTest::newRow("first in list order counts") << Spans{{6, 1}, {1, 1}} << 7.0f << true;
    // Without spans the area goes up to the segment's end at 2 + 10 = 12, which is itself outside.
    QTest::newRow("no spans, near the end") << Spans{} << 11.99f << true;
    QTest::newRow("no spans, at the end") << Spans{} << 12.0f << false;
}

void TestSegmentKeyframes::editableAreaEndsAtTheFirstSpan()
{
    QFETCH(Spans, spans);
    QFETCH(float, time);
    QFETCH(bool, editable);
    auto segment = segmentOf(10, 2);
    appendSpans(segment.get(), spans);
    QCOMPARE(segment->inSegmentEditableArea(time), editable);
}

void TestSegmentKeyframes::spanStateCopiedIntoSegmentValues()
{
    auto source = segmentOf(10);
    const int id = source->addTransitionAfterTime(2, 0);
    source->setTransitionRotation(id, false, 1.5708f);
    source->setTransitionTranslation(id, false, QPointF(0.25, -0.5));
    source->setTransitionColorRed(id, false, 17);
    source->setTransitionCropTopLeft(id, false, QPointF(0.1, 0.1));

    auto target = segmentOf(4);
    // The id is looked up in the source, not in the target, which has no spans of its own. The
    // false picks the end state, the one edited above.
    target->setPropertiesFromTransition(id, source.get(), false);
    QCOMPARE(target->userTransformTranslation(), QPointF(0.25, -0.5));
    QCOMPARE(target->colorRed(), 17);
    // The crop comes back with float precision, so the expected value is built from 0.1f. The
    // translation above can use plain literals because 0.25 and -0.5 are exact in either type.
    QCOMPARE(target->cropTopLeft(), QPointF(0.1f, 0.1f));
    // The rotation goes through the segment's own double setter: 16 digits of the float's value.
    QCOMPARE(target->properties()->text(K::UserRotation), QStringLiteral("1.570799946784973"));
    QCOMPARE(float(target->userTransformRotation()), 1.5708f);
    // Its own timing stays.
    QCOMPARE(target->duration(), 4.0f);
}

void TestSegmentKeyframes::idThatNamesNoSpanReadsDefaultsAndWritesNothing()
{
    auto segment = segmentOf(10);
    appendSpans(segment.get(), {{0, 1}});
    const SegmentPropertyMap before = *segment->properties();
    // Reads with an unknown id fall back to the defaults: volume 1, scale (1, 1) and easing 4.
    QCOMPARE(segment->transitionMixVolume(2, true), 1.0f);
    QCOMPARE(segment->transitionScale(0, true), QPointF(1, 1));
    QCOMPARE(segment->transitionEasingFunction(5), 4);
    // The expected warning has to be announced before the call that logs it. Qt Test also fails
    // the test when an announced message does not come, so each refused write is shown to warn.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no span with id 2")));
    segment->setTransitionMixVolume(2, true, 0.5f);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no span with id 0")));
    segment->setTransitionStart(0, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no span with id 3")));
    segment->removeTransition(3);
    QVERIFY(*segment->properties() == before);

    // A span without states gets one on the first write.
    QVERIFY(!segment->transitionStateProperties(1, false));
    // The value 2 differs from the default flip of 0, so reading it back shows that the new state
    // was stored in the span.
    segment->setTransitionFlip(1, false, 2);
    QCOMPARE(segment->transitionStateProperties(1, false)->text(K::UserFlip), QStringLiteral("2"));
}

void TestSegmentKeyframes::baseQuarterTurnsOfAStateUseWholeDegrees_data()
{
    QTest::addColumn<float>("rotation");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("written");
    // 270 + 90 = 360 is written as 0.
    QTest::newRow("clockwise from 270") << 270.0f << true << "0";
    QTest::newRow("counter-clockwise from 0 keeps its sign") << 0.0f << false << "-90";
    // The fraction is dropped before the turn: 45.7 becomes 45, then 135.
    QTest::newRow("clockwise truncates 45.7") << 45.7f << true << "135";
    // -90 - 90 = -180 keeps its sign, while -270 - 90 = -360 in the next row is a full turn and
    // becomes 0.
    QTest::newRow("counter-clockwise from -90") << -90.0f << false << "-180";
    QTest::newRow("counter-clockwise from -270 to a full turn") << -270.0f << false << "0";
}

void TestSegmentKeyframes::baseQuarterTurnsOfAStateUseWholeDegrees()
{
    QFETCH(float, rotation);
    QFETCH(bool, clockwise);
    QFETCH(QString, written);
    auto segment = segmentOf(10);
    const int id = segment->addTransitionAfterTime(1, 0);
    // The angle goes into the begin state, and the turn and the final check must name the same
    // state, since the end state has its own value.
    segment->setTransitionRotation(id, true, rotation);
    if (clockwise)
        segment->setTransitionClockwiseRotation(id, true);
    else
        segment->setTransitionCounterclockwiseRotation(id, true);
    QCOMPARE(segment->transitionStateProperties(id, true)->text(K::UserRotation), written);
}

void TestSegmentKeyframes::baseFlipsOfAStateAreBits()
{
    auto segment = segmentOf(10);
    const int id = segment->addTransitionAfterTime(1, 0);
    // Horizontal is bit 1 and vertical bit 2, as in the segment's own flip. Both together give 3,
    // and clearing horizontal leaves 2.
    segment->setTransitionHorizontalFlip(id, false, true);
    segment->setTransitionVerticalFlip(id, false, true);
    QCOMPARE(segment->transitionFlip(id, false), 3);
    segment->setTransitionHorizontalFlip(id, false, false);
    QCOMPARE(segment->transitionFlip(id, false), 2);
    QVERIFY(!segment->transitionHorizontalFlip(id, false));
    QVERIFY(segment->transitionVerticalFlip(id, false));
    // The begin state still has the 0 it was given when the span was added, so the flips reached
    // the end state alone.
    QCOMPARE(segment->transitionFlip(id, true), 0);
}

// These tests work on property values and draw nothing, so they run without a GUI application
// object.
KLZ_TEST_GUILESS_MAIN(TestSegmentKeyframes)
#include "tst_segmentkeyframes.moc"
