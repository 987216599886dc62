/*
 * Holds one keyframe span of a segment and animates the properties that were set on it. The begin
 * and end setters go through slotTransition or effectSlotTransition, which create a transition on
 * first use and adopt it into the set's span and easing; later changes to these are pushed to the
 * transitions already present. apply hands each transition to dispatch, which lets it act on the
 * segment and records the result under its property index. The caller supplies the held and active
 * arrays, so several sets can add to the same ones.
 */
#include "avframework/composition/avtransitionset.h"

#include "avframework/composition/avsegment.h"
#include "avframework/composition/avtransitionkinds.h"

#include <algorithm>

namespace {

// Feathering and corner slots form two contiguous runs, so the default branch derives their
// argument from the slot number. There is no range check: the caller must pass a slot from 0 to
// 17.
AVTransition *createForSlot(int slot)
{
    switch (slot) {
    case AVTransitionSlot_Transparency:
        return new AVTransparencyTransition;
    case AVTransitionSlot_Position:
        return new AVPositionTransition;
    case AVTransitionSlot_Scale:
        return new AVScaleTransition;
    case AVTransitionSlot_Rotation:
        return new AVRotateTransition;
    case AVTransitionSlot_RotationX:
        return new AVRotateXTransition;
    case AVTransitionSlot_RotationY:
        return new AVRotateYTransition;
    case AVTransitionSlot_Anchor:
        return new AVAnchorTransition;
    case AVTransitionSlot_Volume:
        return new AVVolumeTransition;
    case AVTransitionSlot_CropTopLeft:
        return new AVCropTopLeftTransition;
    case AVTransitionSlot_CropBottomRight:
        return new AVCropBottomRightTransition;
    default:
        // Feathering takes slots 10 to 13 and the corners 14 to 17: slot 12 is two past X0 and
        // gets the property index of X1, slot 16 gets corner 2.
        if (slot < AVTransitionSlot_PointOffset0)
            return new AVFeatheringTransition(AVPropertyIndex_FeatheringX0 + slot - AVTransitionSlot_FeatheringX0);
        return new AVPointOffsetTransition(slot - AVTransitionSlot_PointOffset0);
    }
}

// The transition's property index, not its slot, selects the entries, so both arrays must reach
// the highest index present in the set.
void dispatch(AVTransition *transition, AVSegment *segment, AVTransition **held, uint8_t *active, double tau)
{
    if (!transition)
        return;
    const int index = transition->propertyIndex();
    // The OR keeps what an earlier call reported for the same property when this transition
    // returns 0; a plain assignment would lose it.
    active[index] |= uint8_t(transition->applyAtTime(segment, &held[index], tau));
}

} // namespace

AVTransitionSet::AVTransitionSet(int id, double start, double duration)
    : m_id(id), m_start(start), m_duration(duration), m_easing(AVEasing_Default)
{
}

AVTransitionSet::~AVTransitionSet()
{
    for (AVTransition *transition : m_slots)
        delete transition;
    for (AVTransition *transition : m_effects)
        delete transition;
}

void AVTransitionSet::setStart(double fraction)
{
    // Stored as well as forwarded, because a transition created later takes its start from here
    // through adopt.
    m_start = fraction;
    for (AVTransition *transition : m_slots)
        if (transition)
            transition->setStart(fraction);
    for (AVTransition *transition : m_effects)
        if (transition)
            transition->setStart(fraction);
}

void AVTransitionSet::setDuration(double fraction)
{
    m_duration = fraction;
    for (AVTransition *transition : m_slots)
        if (transition)
            transition->setDuration(fraction);
    for (AVTransition *transition : m_effects)
        if (transition)
            transition->setDuration(fraction);
}

void AVTransitionSet::setEasing(int engineCode)
{
    m_easing = engineCode;
    for (AVTransition *transition : m_slots)
        if (transition)
            transition->setEasing(engineCode);
    for (AVTransition *transition : m_effects)
        if (transition)
            transition->setEasing(engineCode);
}

// Without this step a transition created after setStart, setDuration or setEasing would not follow
// the same span and curve as its siblings.
void AVTransitionSet::adopt(AVTransition *transition)
{
    transition->setStart(m_start);
    transition->setDuration(m_duration);
    transition->setEasing(m_easing);
}

// Indexes m_slots unchecked, so the setters pass a constant or check their argument first. Later
// calls return the same object, which lets begin and end be set separately and in either order.
// The set keeps ownership.
AVTransition *AVTransitionSet::slotTransition(int slot)
{
    if (!m_slots[slot]) {
        m_slots[slot] = createForSlot(slot);
        adopt(m_slots[slot]);
    }
    return m_slots[slot];
}

AVTransition *AVTransitionSet::effectSlotTransition(int effectIndex)
{
    if (!m_effects[effectIndex]) {
        m_effects[effectIndex] = new AVEffectColorTransition(effectIndex);
        adopt(m_effects[effectIndex]);
    }
    return m_effects[effectIndex];
}

// Unlike slotTransition this never creates anything, so asking about an unset property does not
// start animating it.
AVTransition *AVTransitionSet::transition(int slot) const
{
    return slot >= 0 && slot < AVTransitionSlot_Count ? m_slots[slot] : nullptr;
}

AVTransition *AVTransitionSet::effectTransition(int effectIndex) const
{
    return effectIndex >= 0 && effectIndex < AVTransitionSet_EffectSlotCount ? m_effects[effectIndex] : nullptr;
}

// Setting one end is enough to animate a property: setTransparencyEnd(0) on a fresh set creates
// the transition with both ends neutral, then changes only the end. Single-valued properties use X
// alone.
void AVTransitionSet::setTransparencyBegin(float value) { slotTransition(AVTransitionSlot_Transparency)->setBeginX(value); }
void AVTransitionSet::setTransparencyEnd(float value) { slotTransition(AVTransitionSlot_Transparency)->setEndX(value); }
void AVTransitionSet::setPositionBegin(float x, float y) { slotTransition(AVTransitionSlot_Position)->setBegin(x, y); }
void AVTransitionSet::setPositionEnd(float x, float y) { slotTransition(AVTransitionSlot_Position)->setEnd(x, y); }
void AVTransitionSet::setScaleBegin(float x, float y) { slotTransition(AVTransitionSlot_Scale)->setBegin(x, y); }
void AVTransitionSet::setScaleEnd(float x, float y) { slotTransition(AVTransitionSlot_Scale)->setEnd(x, y); }
void AVTransitionSet::setRotationBegin(float degrees) { slotTransition(AVTransitionSlot_Rotation)->setBeginX(degrees); }
void AVTransitionSet::setRotationEnd(float degrees) { slotTransition(AVTransitionSlot_Rotation)->setEndX(degrees); }
void AVTransitionSet::setRotationXBegin(float degrees) { slotTransition(AVTransitionSlot_RotationX)->setBeginX(degrees); }
void AVTransitionSet::setRotationXEnd(float degrees) { slotTransition(AVTransitionSlot_RotationX)->setEndX(degrees); }
void AVTransitionSet::setRotationYBegin(float degrees) { slotTransition(AVTransitionSlot_RotationY)->setBeginX(degrees); }
void AVTransitionSet::setRotationYEnd(float degrees) { slotTransition(AVTransitionSlot_RotationY)->setEndX(degrees); }
void AVTransitionSet::setAnchorBegin(float x, float y) { slotTransition(AVTransitionSlot_Anchor)->setBegin(x, y); }
void AVTransitionSet::setAnchorEnd(float x, float y) { slotTransition(AVTransitionSlot_Anchor)->setEnd(x, y); }
void AVTransitionSet::setVolumeBegin(float value) { slotTransition(AVTransitionSlot_Volume)->setBeginX(std::max(value, 0.0f)); }
void AVTransitionSet::setVolumeEnd(float value) { slotTransition(AVTransitionSlot_Volume)->setEndX(std::max(value, 0.0f)); }
void AVTransitionSet::setCropTopLeftBegin(float x, float y) { slotTransition(AVTransitionSlot_CropTopLeft)->setBegin(x, y); }
void AVTransitionSet::setCropTopLeftEnd(float x, float y) { slotTransition(AVTransitionSlot_CropTopLeft)->setEnd(x, y); }
void AVTransitionSet::setCropBottomRightBegin(float x, float y) { slotTransition(AVTransitionSlot_CropBottomRight)->setBegin(x, y); }
void AVTransitionSet::setCropBottomRightEnd(float x, float y) { slotTransition(AVTransitionSlot_CropBottomRight)->setEnd(x, y); }

void AVTransitionSet::setFeatheringBegin(int edge, float value)
{
    // Edge 2 lands on slot 12. Without the check edge 4 would reach slot 14, the first corner, and
    // change the wrong property.
    if (edge >= 0 && edge < 4)
        slotTransition(AVTransitionSlot_FeatheringX0 + edge)->setBeginX(value);
}

void AVTransitionSet::setFeatheringEnd(int edge, float value)
{
    if (edge >= 0 && edge < 4)
        slotTransition(AVTransitionSlot_FeatheringX0 + edge)->setEndX(value);
}

void AVTransitionSet::setPointOffsetBegin(int corner, float x, float y)
{
    // Corner 3 is slot 17, the last one. Corner 4 would index past m_slots, and corner -1 would
    // hit the Y1 feathering slot.
    if (corner >= 0 && corner < 4)
        slotTransition(AVTransitionSlot_PointOffset0 + corner)->setBegin(x, y);
}

void AVTransitionSet::setPointOffsetEnd(int corner, float x, float y)
{
    if (corner >= 0 && corner < 4)
        slotTransition(AVTransitionSlot_PointOffset0 + corner)->setEnd(x, y);
}

void AVTransitionSet::setEffectColorBegin(int effectIndex, int value)
{
    // Checked here because effectSlotTransition indexes m_effects directly.
    if (effectIndex >= 0 && effectIndex < AVTransitionSet_EffectSlotCount)
        effectSlotTransition(effectIndex)->setBeginX(float(value));
}

void AVTransitionSet::setEffectColorEnd(int effectIndex, int value)
{
    if (effectIndex >= 0 && effectIndex < AVTransitionSet_EffectSlotCount)
        effectSlotTransition(effectIndex)->setEndX(float(value));
}

// Evaluation follows slot order, so position and scale run before the anchor, whose write on a
// text layer also moves the current translation. Reordering the slot enum changes this sequence.
void AVTransitionSet::apply(AVSegment *segment, AVTransition **held, uint8_t *active, double tau)
{
    if (!segment->isVisual()) {
        dispatch(m_slots[AVTransitionSlot_Volume], segment, held, active, tau);
        return;
    }
    // A volume set on a visual segment stays stored but is not evaluated.
    for (int slot = 0; slot < AVTransitionSlot_Count; ++slot) {
        if (slot != AVTransitionSlot_Volume)
            dispatch(m_slots[slot], segment, held, active, tau);
    }
    for (AVTransition *transition : m_effects)
        dispatch(transition, segment, held, active, tau);
}
