/*
 * Checks which value a property takes when one or more transition sets act on a segment, and which
 * transitions a set's setters create. The segment tests build sets with linear easing, hand them
 * to a layer or sound, evaluate at a time in seconds and read the current value back. Starts and
 * durations of sets are fractions of the segment's length, so expected numbers come from
 * converting them to seconds first. The remaining tests build a set on the stack and look at its
 * slots directly.
 */
#include "avframework/composition/avtransitionset.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/testsegments.h"

#include <QTest>

namespace {

// A set of `layer` edited through the segment's edit protocol, as the facade edits it.
template<typename Edit>
void edit(AVSegment *segment, int id, Edit change)
{
    // Each find is paired with the release below, which ends the edit. QVERIFY returns only from
    // this helper, so on a null set neither the change nor the release runs, yet the calling test
    // goes on to its own checks.
    AVTransitionSet *set = segment->findTransitionSet(id);
    QVERIFY(set);
    change(set);
    segment->releaseTransitionSet(set);
}

// Linear easing makes the value proportional to the elapsed part of the span, which keeps the
// expected results easy to work out by hand. The set is allocated with new, and the tests pass it
// to addTransitionSet without deleting it themselves.
AVTransitionSet *linearSet(int id, double start, double duration)
{
    auto *set = new AVTransitionSet(id, start, duration);
    set->setEasing(AVEasing_Linear);
    return set;
}

} // namespace

// Holds no members, so every test starts from its own segment or set and the order of the slots
// has no effect.
class TestAVTransitionSet : public QObject
{
    Q_OBJECT

private slots:
    void keyframeSpanBeforeInsideAndAfter_data();
    void keyframeSpanBeforeInsideAndAfter();
    void overlappingSpansLetTheLaterSetDecide();
    void betweenSpansThePropertyHoldsTheLastEnd();
    void spansEndingTogetherHoldTheFirstEnd();
    void settingOnlyTheEndStartsFromTheNeutralValue_data();
    void settingOnlyTheEndStartsFromTheNeutralValue();
    void negativeVolumeIsStoredAsZero();
    void effectIndexOutOfRangeCreatesNothing();
    void spanAndEasingChangesReachEveryTransition();
    void renumberedSetKeepsItsPlaceInTheEvaluation();
    void soundEvaluatesOnlyTheVolumeSlot();
    void visualSkipsTheVolumeSlot();
    void soundBeforeItsStartEvaluatesAtItsStart();
};

void TestAVTransitionSet::keyframeSpanBeforeInsideAndAfter_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<float>("x");
    // Span 0.2 + 0.3 of a 10-second segment: 2 s .. 5 s, position (0, 0) -> (100, 0); set position 7.
    QTest::newRow("before: the set value") << 1.0 << 7.0f;
    // The begin value applies from the first instant of the span: 0, the neutral position, rather
    // than the 7 set on the layer.
    QTest::newRow("at the start") << 2.0 << 0.0f;
    // (3.5 - 2) / 3 is 0.5, and half of the way from 0 to 100 is 50.
    QTest::newRow("inside") << 3.5 << 50.0f;
    QTest::newRow("at the end") << 5.0 << 100.0f;
    QTest::newRow("after: held end") << 6.0 << 100.0f;
    QTest::newRow("much later") << 9.9 << 100.0f;
}

void TestAVTransitionSet::keyframeSpanBeforeInsideAndAfter()
{
    QFETCH(double, time);
    QFETCH(float, x);
    TestLayer layer(0.0, 10.0);
    // 7 differs from both ends of the transition, so the result tells whether the set value or the
    // transition supplied it.
    layer.setTranslation(7.0f, 0.0f);
    layer.addTransitionSet(linearSet(1, 0.2, 0.3));
    // The end is set after the layer already has the set, so this also shows that an edit made
    // through the segment reaches the next evaluation.
    edit(&layer, 1, [](AVTransitionSet *set) { set->setPositionEnd(100.0f, 0.0f); });
    layer.updateAtTime(time, 0, 0);
    QCOMPARE(layer.currentTranslation().x, x);
}

void TestAVTransitionSet::overlappingSpansLetTheLaterSetDecide()
{
    TestLayer layer(0.0, 10.0);
    AVTransitionSet *low = linearSet(1, 0.0, 0.6);
    low->setRotationEnd(60.0f);
    AVTransitionSet *high = linearSet(2, 0.4, 0.6);
    high->setRotationBegin(100.0f);
    high->setRotationEnd(100.0f);
    // Added with the larger id first, so the result at 5 s has to come from the ids and not from
    // the order of insertion.
    layer.addTransitionSet(high);
    layer.addTransitionSet(low);
    layer.updateAtTime(3.0, 0, 0); // only the first span
    // The low set spans 0 s to 6 s, so 3 s is halfway to 60 degrees.
    QCOMPARE(layer.currentRotation(), 30.0f);
    layer.updateAtTime(5.0, 0, 0); // both: the larger id is evaluated last
    // At 5 s the low set alone would give 50. The high set is constant at 100, so exactly 100
    // means it replaces the earlier value instead of blending with it.
    QCOMPARE(layer.currentRotation(), 100.0f);
}

void TestAVTransitionSet::betweenSpansThePropertyHoldsTheLastEnd()
{
    TestLayer layer(0.0, 10.0);
    AVTransitionSet *first = linearSet(1, 0.1, 0.1); // 1 .. 2 s
    first->setScaleEnd(2.0f, 2.0f);
    AVTransitionSet *second = linearSet(2, 0.5, 0.1); // 5 .. 6 s
    second->setScaleBegin(3.0f, 3.0f);
    second->setScaleEnd(4.0f, 4.0f);
    layer.addTransitionSet(first);
    layer.addTransitionSet(second);
    layer.updateAtTime(3.0, 0, 0);
    // The first set's end is held through the gap. The second begins at 3, so a 3 here would mean
    // it took effect before its start.
    QCOMPARE(layer.currentScale().x, 2.0f);
    layer.updateAtTime(8.0, 0, 0);
    // Both spans are over by 8 s, and the one that ended later, at 6 s rather than 2 s, supplies
    // the held value.
    QCOMPARE(layer.currentScale().x, 4.0f);
    layer.updateAtTime(0.5, 0, 0);
    QCOMPARE(layer.currentScale().x, 1.0f); // before any span: the set scale
}

void TestAVTransitionSet::spansEndingTogetherHoldTheFirstEnd()
{
    TestLayer layer(0.0, 10.0);
    AVTransitionSet *a = linearSet(1, 0.1, 0.2); // ends at 3 s
    a->setCropTopLeftEnd(0.1f, 0.1f);
    AVTransitionSet *b = linearSet(2, 0.2, 0.1); // ends at 3 s too
    b->setCropTopLeftEnd(0.3f, 0.3f);
    layer.addTransitionSet(b);
    layer.addTransitionSet(a);
    layer.updateAtTime(4.0, 0, 0);
    // With equal end times the smaller id supplies the held value, although it was added last.
    // This is the reverse of overlapping spans, where the larger id decides.
    QCOMPARE(layer.currentCropTopLeft().x, 0.1f);
}

void TestAVTransitionSet::settingOnlyTheEndStartsFromTheNeutralValue_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<float>("beginX");
    QTest::addColumn<float>("beginY");
    QTest::newRow("scale") << int(AVTransitionSlot_Scale) << 1.0f << 1.0f;
    QTest::newRow("anchor") << int(AVTransitionSlot_Anchor) << 0.5f << 0.5f;
    QTest::newRow("crop bottom right") << int(AVTransitionSlot_CropBottomRight) << 1.0f << 1.0f;
    // Volume has a single component, so only x gets the neutral 1 and y stays 0.
    QTest::newRow("volume") << int(AVTransitionSlot_Volume) << 1.0f << 0.0f;
    QTest::newRow("position") << int(AVTransitionSlot_Position) << 0.0f << 0.0f;
    QTest::newRow("crop top left") << int(AVTransitionSlot_CropTopLeft) << 0.0f << 0.0f;
    QTest::newRow("rotation") << int(AVTransitionSlot_Rotation) << 0.0f << 0.0f;
    QTest::newRow("feathering y0") << int(AVTransitionSlot_FeatheringX0 + 1) << 0.0f << 0.0f;
    QTest::newRow("point offset 3") << int(AVTransitionSlot_PointOffset0 + 3) << 0.0f << 0.0f;
}

void TestAVTransitionSet::settingOnlyTheEndStartsFromTheNeutralValue()
{
    QFETCH(int, slot);
    QFETCH(float, beginX);
    QFETCH(float, beginY);
    AVTransitionSet set(1, 0.0, 1.0);
    switch (slot) {
    // 9 differs from every neutral value in the table, so begin and end cannot be mistaken for
    // each other.
    case AVTransitionSlot_Scale: set.setScaleEnd(9, 9); break;
    case AVTransitionSlot_Anchor: set.setAnchorEnd(9, 9); break;
    case AVTransitionSlot_CropBottomRight: set.setCropBottomRightEnd(9, 9); break;
    case AVTransitionSlot_Volume: set.setVolumeEnd(9); break;
    case AVTransitionSlot_Position: set.setPositionEnd(9, 9); break;
    case AVTransitionSlot_CropTopLeft: set.setCropTopLeftEnd(9, 9); break;
    case AVTransitionSlot_Rotation: set.setRotationEnd(9); break;
    case AVTransitionSlot_FeatheringX0 + 1: set.setFeatheringEnd(AVFeathering_Y0, 9); break;
    // Serves the point offset row only. A new row without its own case would land here, fill point
    // offset 3, and then fail the null check on its own slot.
    default: set.setPointOffsetEnd(3, 9, 9); break;
    }
    const AVTransition *t = set.transition(slot);
    QVERIFY(t);
    QCOMPARE(t->beginX(), beginX);
    QCOMPARE(t->beginY(), beginY);
    QCOMPARE(t->endX(), 9.0f);
    // Setters create a transition on demand, so just the slot that was written may be non-null.
    for (int other = 0; other < AVTransitionSlot_Count; ++other)
        QCOMPARE(set.transition(other) != nullptr, other == slot);
}

void TestAVTransitionSet::negativeVolumeIsStoredAsZero()
{
    AVTransitionSet set(1, 0.0, 1.0);
    set.setVolumeBegin(-0.5f);
    set.setVolumeEnd(-2.0f);
    QCOMPARE(set.transition(AVTransitionSlot_Volume)->beginX(), 0.0f);
    QCOMPARE(set.transition(AVTransitionSlot_Volume)->endX(), 0.0f);
}

void TestAVTransitionSet::effectIndexOutOfRangeCreatesNothing()
{
    AVTransitionSet set(1, 0.0, 1.0);
    // 20 is one past the last accepted index, as the call with 19 further down shows. Indices are
    // refused by both the begin and the end setter.
    set.setEffectColorEnd(20, 5);
    set.setEffectColorBegin(-1, 5);
    set.setFeatheringEnd(4, 1.0f);
    set.setPointOffsetEnd(4, 1.0f, 1.0f);
    // These null checks must come before the valid call below, which does create a transition.
    for (int i = 0; i < AVTransitionSet_EffectSlotCount; ++i)
        QCOMPARE(set.effectTransition(i), nullptr);
    for (int slot = 0; slot < AVTransitionSlot_Count; ++slot)
        QCOMPARE(set.transition(slot), nullptr);
    set.setEffectColorEnd(19, -2);
    QVERIFY(set.effectTransition(19));
    // Effect values keep their sign, unlike volumes, which are stored as zero when negative.
    QCOMPARE(set.effectTransition(19)->endX(), -2.0f);
    // The property index is numbered differently from the effect index: effect 19 reports 30.
    QCOMPARE(set.effectTransition(19)->propertyIndex(), 30);
}

void TestAVTransitionSet::spanAndEasingChangesReachEveryTransition()
{
    AVTransitionSet set(1, 0.1, 0.2);
    // One ordinary slot and one effect slot exist before the span changes, so the setters have to
    // update both kinds.
    set.setPositionEnd(1, 1);
    set.setEffectColorEnd(2, 10);
    set.setStart(0.4);
    set.setDuration(0.5);
    set.setEasing(AVEasing_BounceOut);
    set.setRotationEnd(90); // created afterwards: takes the new values
    const AVTransition *changed[] = {set.transition(AVTransitionSlot_Position), set.effectTransition(2),
                                     set.transition(AVTransitionSlot_Rotation)};
    for (const AVTransition *t : changed) {
        QCOMPARE(t->start(), 0.4);
        QCOMPARE(t->duration(), 0.5);
        QCOMPARE(t->easing(), int(AVEasing_BounceOut));
    }
}

void TestAVTransitionSet::renumberedSetKeepsItsPlaceInTheEvaluation()
{
    TestLayer layer(0.0, 10.0);
    // Begin equals end and both sets cover the whole segment, so the result depends only on which
    // set is evaluated last, not on the time.
    AVTransitionSet *a = linearSet(1, 0.0, 1.0);
    a->setTransparencyBegin(0.2f);
    a->setTransparencyEnd(0.2f);
    AVTransitionSet *b = linearSet(2, 0.0, 1.0);
    b->setTransparencyBegin(0.7f);
    b->setTransparencyEnd(0.7f);
    layer.addTransitionSet(a);
    layer.addTransitionSet(b);
    layer.changeTransitionSetId(2, 0); // now smaller than its predecessor, but still evaluated last
    layer.updateAtTime(5.0, 0, 0);
    QCOMPARE(layer.currentTransparency(), 0.7f);
}

void TestAVTransitionSet::soundEvaluatesOnlyTheVolumeSlot()
{
    TestSound sound(0.0, 10.0);
    AVTransitionSet *set = linearSet(1, 0.0, 1.0);
    set->setVolumeBegin(0.0f);
    set->setVolumeEnd(1.0f);
    set->setPositionEnd(5.0f, 5.0f); // would be a wrong cast if it reached the sound segment
    set->setEffectColorEnd(0, 50);
    sound.addTransitionSet(set);
    // 2.5 s of a 10-second span is a quarter, so the volume runs from 0 to 0.25.
    sound.applyTransitionsAtTime(2.5);
    QCOMPARE(sound.currentVolume(), 0.25f);
}

void TestAVTransitionSet::visualSkipsTheVolumeSlot()
{
    TestLayer layer(0.0, 10.0);
    AVTransitionSet *set = linearSet(1, 0.0, 1.0);
    set->setVolumeEnd(0.0f);
    set->setEffectColorEnd(1, 40);
    layer.addTransitionSet(set);
    layer.updateAtTime(5.0, 0, 0); // the volume slot must not write into a layer as if it were sound
    // Only the end was set, so the effect starts from 0 and is at 20 halfway to 40. It also shows
    // that the other transitions still run when the volume slot is skipped.
    QCOMPARE(layer.currentEffectColor(1), 20);
}

void TestAVTransitionSet::soundBeforeItsStartEvaluatesAtItsStart()
{
    TestSound sound(4.0, 10.0);
    sound.setVolume(0.3f);
    AVTransitionSet *set = linearSet(1, 0.0, 0.5);
    set->setVolumeBegin(0.8f);
    set->setVolumeEnd(0.0f);
    sound.addTransitionSet(set);
    sound.applyTransitionsAtTime(1.0);
    // 1 s lies before the sound's start at 4 s, so the time counts as the start and the begin
    // value 0.8 wins over the set volume.
    QCOMPARE(sound.currentVolume(), 0.8f);
    sound.removeAllTransitionSets();
    sound.applyTransitionsAtTime(1.0);
    // Evaluation does not overwrite the set volume, so 0.3 returns once the sets are gone.
    QCOMPARE(sound.currentVolume(), 0.3f);
}

KLZ_TEST_GUILESS_MAIN(TestAVTransitionSet)
#include "tst_avtransitionset.moc"
