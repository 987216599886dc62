// The facade's keyframe functions. A set is edited between AVSegment::findTransitionSet and releaseTransitionSet,
// so that the drawing or mixing thread never evaluates it half-edited.
#include "avframework/avengine.h"

#include "avframework/core/avassert.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/core/aveasing.h"
#include "avframework/composition/avsegment.h"
#include "avframework/composition/avsegmentproperty.h"
#include "avframework/composition/avtransitionset.h"

namespace {

// Null stands for two cases, no composition and no segment of that id; the functions below turn
// both into 0.
AVSegment *find(AVEngine *engine, int id)
{
    AV_ASSERT(engine != nullptr);
    return engine->composition ? engine->composition->findSegment(id) : nullptr;
}

// Runs `edit` on the set with the segment locked; 0 without such a segment or set, else what `edit` answers.
template<typename Edit>
int editSet(AVEngine *engine, int segmentId, int setId, Edit edit)
{
    AVSegment *segment = find(engine, segmentId);
    if (!segment)
        return 0;
    AVTransitionSet *set = segment->findTransitionSet(setId);
    if (!set)
        return 0;
    // The edit has to come back here: the release below is the other half of findTransitionSet,
    // and an early way out between the two would skip it. The answer is kept first, so the set is
    // not touched after its release.
    const int result = edit(segment, set);
    segment->releaseTransitionSet(set);
    return result;
}

} // namespace

int AVEngine_AddSegmentTransition(AVEngine *engine, int segmentId, int setId, int easing, float start,
                                  float duration)
{
    AVSegment *segment = find(engine, segmentId);
    if (!segment)
        return 0;
    auto *set = new AVTransitionSet(setId, double(start), double(duration));
    // The easing goes in before the segment gets the set, so no other thread can meet it
    // half-built and no find and release pair is needed. After addTransitionSet this function
    // leaves the pointer alone.
    set->setEasing(AVEasing_EngineCode(easing));
    segment->addTransitionSet(set);
    return 1;
}

int AVEngine_SetSegmentTransitionStart(AVEngine *engine, int segmentId, int setId, float start)
{
    return editSet(engine, segmentId, setId, [start](AVSegment *, AVTransitionSet *set) {
        // Widening keeps the float's rounding: 0.1f arrives as about 0.1000000015, not as 0.1.
        set->setStart(double(start));
        return 1;
    });
}

int AVEngine_SetSegmentTransitionDuration(AVEngine *engine, int segmentId, int setId, float duration)
{
    return editSet(engine, segmentId, setId, [duration](AVSegment *, AVTransitionSet *set) {
        set->setDuration(double(duration));
        return 1;
    });
}

int AVEngine_SetSegmentTransitionEasingType(AVEngine *engine, int segmentId, int setId, int easing)
{
    return editSet(engine, segmentId, setId, [easing](AVSegment *, AVTransitionSet *set) {
        set->setEasing(AVEasing_EngineCode(easing));
        return 1;
    });
}

int AVEngine_SetSegmentTransitionProperty(AVEngine *engine, int segmentId, int setId, int begin, int property,
                                          float v1, float v2)
{
    return editSet(engine, segmentId, setId, [=](AVSegment *segment, AVTransitionSet *set) {
        // A 0 from this function has three sources: no segment, no set, or
        // AVSegmentProperty_SetTransition answering false.
        return AVSegmentProperty_SetTransition(segment, set, begin, property, v1, v2) ? 1 : 0;
    });
}

int AVEngine_RemoveSegmentTransition(AVEngine *engine, int segmentId, int setId)
{
    AVSegment *segment = find(engine, segmentId);
    if (!segment)
        return 0;
    // The 1 below only says that the segment was found; whether it had a set of that id is not
    // reported.
    segment->removeTransitionSet(setId);
    return 1;
}

int AVEngine_RemoveAllSegmentTransitions(AVEngine *engine, int segmentId)
{
    AVSegment *segment = find(engine, segmentId);
    if (!segment)
        return 0;
    segment->removeAllTransitionSets();
    return 1;
}

int AVEngine_ChangeSegmentTransitionId(AVEngine *engine, int segmentId, int oldSetId, int newSetId)
{
    AVSegment *segment = find(engine, segmentId);
    if (!segment)
        return 0;
    // As with removal, the answer says nothing about either set id, only that the segment exists.
    segment->changeTransitionSetId(oldSetId, newSetId);
    return 1;
}
