#pragma once

#include "avframework/composition/avtransition.h"

#include <cstdint>

class AVSegment;

// Property slots of a transition set, in evaluation order.
enum AVTransitionSlot {
    AVTransitionSlot_Transparency = 0,
    AVTransitionSlot_Position,
    AVTransitionSlot_Scale,
    AVTransitionSlot_Rotation,
    AVTransitionSlot_RotationX,
    AVTransitionSlot_RotationY,
    AVTransitionSlot_Anchor,
    AVTransitionSlot_Volume,
    AVTransitionSlot_CropTopLeft,
    AVTransitionSlot_CropBottomRight,
    AVTransitionSlot_FeatheringX0, // Y0, X1, Y1 follow
    AVTransitionSlot_PointOffset0 = AVTransitionSlot_FeatheringX0 + 4, // corners 1..3 follow
    AVTransitionSlot_Count = AVTransitionSlot_PointOffset0 + 4,
};

constexpr int AVTransitionSet_EffectSlotCount = 20;

// One keyframe span of a segment: start and duration as fractions of the segment's duration, one easing code, and
// one transition per animated property, created when a value of that property is first set. Owns its transitions.
// Edited on the GUI thread and evaluated on the drawing or mixing thread, always under the owning segment's mutex
// (AVSegment::findTransitionSet); takes no lock itself.
class AVTransitionSet
{
public:
    AVTransitionSet(int id, double start, double duration);
    ~AVTransitionSet();
    AVTransitionSet(const AVTransitionSet &) = delete;
    AVTransitionSet &operator=(const AVTransitionSet &) = delete;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    double start() const { return m_start; }
    double duration() const { return m_duration; }
    int easing() const { return m_easing; }
    // Each also updates every transition already present, so that they all share the set's span and curve.
    void setStart(double fraction);
    void setDuration(double fraction);
    void setEasing(int engineCode);

    // Begin and end values. A missing transition is created first, with the set's span and easing.
    void setTransparencyBegin(float value);
    void setTransparencyEnd(float value);
    void setPositionBegin(float x, float y);
    void setPositionEnd(float x, float y);
    void setScaleBegin(float x, float y);
    void setScaleEnd(float x, float y);
    void setRotationBegin(float degrees);
    void setRotationEnd(float degrees);
    void setRotationXBegin(float degrees);
    void setRotationXEnd(float degrees);
    void setRotationYBegin(float degrees);
    void setRotationYEnd(float degrees);
    void setAnchorBegin(float x, float y);
    void setAnchorEnd(float x, float y);
    // Negative volumes are stored as 0.
    void setVolumeBegin(float value);
    void setVolumeEnd(float value);
    void setCropTopLeftBegin(float x, float y);
    void setCropTopLeftEnd(float x, float y);
    void setCropBottomRightBegin(float x, float y);
    void setCropBottomRightEnd(float x, float y);
    // edge: 0 X0, 1 Y0, 2 X1, 3 Y1; other edges are ignored.
    void setFeatheringBegin(int edge, float value);
    void setFeatheringEnd(int edge, float value);
    // corner 0..3; other corners are ignored.
    void setPointOffsetBegin(int corner, float x, float y);
    void setPointOffsetEnd(int corner, float x, float y);
    // effect index 0..19; other indices create nothing.
    void setEffectColorBegin(int effectIndex, int value);
    void setEffectColorEnd(int effectIndex, int value);

    // The transition of a property slot or an effect slot, null while none was created.
    AVTransition *transition(int slot) const;
    AVTransition *effectTransition(int effectIndex) const;

    // Evaluates the set on `segment` at tau (seconds from its start): a sound segment only through the volume
    // slot, a visual one through every other slot and then the effect slots. For each transition the result is
    // OR-ed into active[its property index] and the transition may take held[that index].
    void apply(AVSegment *segment, AVTransition **held, uint8_t *active, double tau);

private:
    AVTransition *slotTransition(int slot);
    AVTransition *effectSlotTransition(int effectIndex);
    void adopt(AVTransition *transition);

    AVTransition *m_slots[AVTransitionSlot_Count] = {};
    AVTransition *m_effects[AVTransitionSet_EffectSlotCount] = {};
    int m_id;
    double m_start;
    double m_duration;
    int m_easing;
};
