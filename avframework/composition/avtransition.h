#pragma once

#include "avframework/core/aveasing.h"

class AVSegment;

// Property indices: the slot under which a transition claims its property while a segment is evaluated, so that
// an ended span can hold its end value only while no span of the same property is active.
enum AVPropertyIndex {
    AVPropertyIndex_Volume = 1,
    AVPropertyIndex_Transparency = 2,
    AVPropertyIndex_Position = 3,
    AVPropertyIndex_Scale = 4,
    AVPropertyIndex_Rotation = 5,
    AVPropertyIndex_RotationX = 6,
    AVPropertyIndex_RotationY = 7,
    AVPropertyIndex_Anchor = 8,
    AVPropertyIndex_CropTopLeft = 9,
    AVPropertyIndex_CropBottomRight = 10,
    AVPropertyIndex_EffectColor = 11,  // + effect index 0..19 (only 0..8 are ever filled)
    AVPropertyIndex_PointOffset = 20,  // + corner 0..3
    AVPropertyIndex_FeatheringX0 = 25, // X0, Y0, X1, Y1 follow
};

// Entries of the held and active tables of one evaluation.
constexpr int AVPropertyIndex_Count = 32;

// The keyframed change of one property inside one span: begin and end value, the span as fractions of the owning
// segment's duration, and the easing curve. Kinds (avtransitionkinds.h) say which property they write and how.
// Owned by its AVTransitionSet; used under the owning segment's mutex, never locks itself.
class AVTransition
{
public:
    virtual ~AVTransition() = default;
    AVTransition(const AVTransition &) = delete;
    AVTransition &operator=(const AVTransition &) = delete;

    // Evaluates at tau (seconds from the segment's start). Writes the eased value and returns 1 when the span
    // contains tau (both ends included) and the segment is of the kind's sort; returns 0 otherwise. A span that
    // ended strictly before tau offers itself as *held when none is held yet or the held one ended earlier, so that
    // the property can keep the end value of its latest finished span. `held` may be null.
    int applyAtTime(AVSegment *segment, AVTransition **held, double tau);

    // Writes the end value, converted as the active path would; nothing for a segment of the other sort.
    void applyEndValue(AVSegment *segment);

    virtual int propertyIndex() const = 0;

    float beginX() const { return m_beginX; }
    float beginY() const { return m_beginY; }
    float endX() const { return m_endX; }
    float endY() const { return m_endY; }
    void setBegin(float x, float y);
    void setEnd(float x, float y);
    void setBeginX(float x) { m_beginX = x; }
    void setEndX(float x) { m_endX = x; }

    double start() const { return m_start; }
    double duration() const { return m_duration; }
    void setStart(double fraction) { m_start = fraction; }
    void setDuration(double fraction) { m_duration = fraction; }
    // Seconds from the segment's start for a segment lasting segmentDuration seconds.
    double startTime(double segmentDuration) const { return segmentDuration * m_start; }
    double durationTime(double segmentDuration) const { return segmentDuration * m_duration; }

    // Keeps the code as given (also one out of range) and selects its curve.
    void setEasing(int engineCode);
    int easing() const { return m_easing; }

protected:
    AVTransition(float begin, float end, double start, double duration);
    AVTransition(float beginX, float beginY, float endX, float endY, double start, double duration);

    // Whether the kind writes into this segment (visual kinds into layers, volume into sound).
    virtual bool appliesTo(const AVSegment *segment) const = 0;
    // Writes a value already blended (or the end value) into the segment's current properties.
    virtual void write(AVSegment *segment, float x, float y) = 0;
    // Volume and transparency rise linearly whatever the easing code.
    virtual bool blendsLinearly() const { return false; }

private:
    double spanEnd(double segmentDuration) const;

    float m_beginX;
    float m_beginY;
    float m_endX;
    float m_endY;
    double m_start;
    double m_duration;
    int m_easing;
    AVEasingFunction m_curve;
};
