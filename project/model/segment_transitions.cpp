// Keyframe spans of a segment: identification, placement, default states, copies.
#include "project/model/segment.h"

#include "app/services/util.h"
#include "project/model/segmentkeys.h"

#include <QDebug>

namespace K = SegmentKeys;

namespace {

// A span placed after something keeps this margin in seconds from it; one at the segment start does not.
constexpr float kPlacementMargin = 0.04f;
// A gap shorter than the span by at most this much still takes it.
constexpr float kFitTolerance = 0.01f;

// Shared message for operations on an id that has no span. The callers then return without
// changing the segment.
void warnNoSpan(const char *operation, int id)
{
    qWarning("Segment keyframe %s: no span with id %d", operation, id);
}

// Copies one animated value from source to destination, read with the key's default and reading rules and written
// in the state form (six digits for every float, "UserRotation" included).
void copyAnimatedValue(const SegmentKeys::AnimatedKey &entry, const SegmentPropertyMap *source,
                       SegmentPropertyMap *destination)
{
    // Values are read and rewritten rather than copied as text, so a key absent from the source is
    // stored in the destination with its default, and damaged text is replaced by what it reads
    // as. A null source therefore writes the defaults.
    switch (entry.form) {
    case SegmentKeys::AnimatedForm::Float:
        Segment::setFloatProperty(destination, entry.key,
                                  Segment::floatProperty(source, entry.key, entry.numberDefault));
        break;
    case SegmentKeys::AnimatedForm::Int:
        // The table holds one numeric default for floats and integers alike, so it is cast to int
        // here.
        Segment::setIntProperty(destination, entry.key,
                                Segment::intProperty(source, entry.key, int(entry.numberDefault)));
        break;
    case SegmentKeys::AnimatedForm::Point:
        Segment::setPointProperty(destination, entry.key,
                                  Segment::pointProperty(source, entry.key, entry.pointDefault));
        break;
    case SegmentKeys::AnimatedForm::Scale:
        // A scale is written like any other point; the difference lies in reading, where an absent
        // key gives (1,1) and a negative axis becomes 1.
        Segment::setPointProperty(destination, entry.key, Segment::scaleProperty(source, entry.key));
        break;
    }
}

} // namespace

// ---- Identification ----

int Segment::transitionCountOf(const SegmentPropertyMap *map)
{
    return map ? map->transitionCount() : 0;
}

int Segment::transitionIdAtIndexOf(const SegmentPropertyMap *map, int index)
{
    // Ids are positions counted from 1, and 0 means no span. With three spans, index 2 gives id 3
    // and index 3 gives 0. Since an id is a position, inserting or removing a span changes the ids
    // of those after it, so do not keep one across such a change.
    return (index >= 0 && index < transitionCountOf(map)) ? index + 1 : 0;
}

int Segment::transitionCount() const { return transitionCountOf(properties()); }
int Segment::transitionIdAtIndex(int index) const { return transitionIdAtIndexOf(properties(), index); }

int Segment::nextTransitionId(int id) const
{
    // Starting from id 0 gives the first span, and the last id gives 0, so a loop can begin with 0
    // and stop when it gets 0 back.
    return (id >= 0 && id < transitionCount()) ? id + 1 : 0;
}

// Converts the 1-based id into a list index. Callers in this file test the result for null before
// they write through it.
TransitionMap *Segment::transitionProperties(int id) { return m_properties->transitionAt(id - 1); }
const TransitionMap *Segment::transitionProperties(int id) const { return m_properties->transitionAt(id - 1); }

// True selects the begin state and false the end state, here and in every method that takes
// beginOrEnd. The result is null when the span or that state does not exist, and the property
// readers then fall back to their defaults.
SegmentPropertyMap *Segment::transitionStateProperties(int id, bool beginOrEnd)
{
    TransitionMap *span = transitionProperties(id);
    return span ? span->stateMap(beginOrEnd) : nullptr;
}

const SegmentPropertyMap *Segment::transitionStateProperties(int id, bool beginOrEnd) const
{
    const TransitionMap *span = transitionProperties(id);
    return span ? span->stateMap(beginOrEnd) : nullptr;
}

// The way in for the state setters. An unknown id logs a warning and gives null, and the setters
// then drop the write. A state the span does not have yet is created empty on first write.
SegmentPropertyMap *Segment::transitionStateForWrite(int id, bool beginOrEnd)
{
    TransitionMap *span = transitionProperties(id);
    if (!span) {
        warnNoSpan("state write", id);
        return nullptr;
    }
    if (SegmentPropertyMap *state = span->stateMap(beginOrEnd))
        return state;
    // The span takes ownership of the new map; the returned pointer is just a view of it, so
    // callers must not delete it.
    return span->setStateMap(beginOrEnd, std::make_unique<SegmentPropertyMap>());
}

// ---- Timing ----

float Segment::transitionStart(int id) const
{
    // The map holds the start as a fraction of the segment's duration, and this turns it into
    // seconds from the segment's start: 0.25 in a segment of 8 seconds is 2. If the speed doubles,
    // the segment lasts 4 seconds and the same span starts at 1. An unknown id gives 0.
    return floatProperty(transitionProperties(id), K::TStart, 0) * durationOf(properties());
}

void Segment::setTransitionStart(int id, float seconds)
{
    // The span keeps its place in the list when its start changes. The placement code reads the
    // list as ordered by start, so a caller that moves a span must not move it past a neighbour.
    TransitionMap *span = transitionProperties(id);
    if (!span) {
        warnNoSpan("start", id);
        return;
    }
    // A segment without length leaves no fraction to compute; its spans sit at its start.
    const float length = durationOf(properties());
    // For a segment of 8 seconds, a start of 2 is stored as 0.25. The division uses the duration
    // at the current speed, so set the speed before placing spans at exact times.
    setFloatProperty(span, K::TStart, length != 0 ? seconds / length : 0);
}

float Segment::transitionDuration(int id) const
{
    // Stored as a fraction like the start, so it too stretches with the segment: 0.125 of 8
    // seconds is 1 second.
    return floatProperty(transitionProperties(id), K::TDuration, 0) * durationOf(properties());
}

void Segment::setTransitionDuration(int id, float seconds)
{
    TransitionMap *span = transitionProperties(id);
    if (!span) {
        warnNoSpan("duration", id);
        return;
    }
    const float length = durationOf(properties());
    // A segment without length stores 0 here as well, which avoids a division by zero. There is no
    // check against the next span or the segment's end, so the caller must know that the length
    // fits.
    setFloatProperty(span, K::TDuration, length != 0 ? seconds / length : 0);
}

int Segment::transitionEasingFunction(int id) const
{
    // Code 4 stands in when the span or its key is absent; stored text that is not a whole number
    // reads 0.
    return intProperty(transitionProperties(id), K::TEasingFunction, 4);
}

void Segment::setTransitionEasingFunction(int id, int code)
{
    TransitionMap *span = transitionProperties(id);
    if (!span) {
        warnNoSpan("easing", id);
        return;
    }
    setIntProperty(span, K::TEasingFunction, code);
}

// ---- State values ----

float Segment::transitionMixVolume(int id, bool beginOrEnd) const
{
    // Reads just this state. When the key or the state is absent the result is the fixed default
    // 1, not the segment's own volume. The getters below follow the same pattern with the default
    // of their key.
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::UserVolume, 1);
}

void Segment::setTransitionMixVolume(int id, bool beginOrEnd, float value)
{
    // The if covers an unknown id: transitionStateForWrite has already logged it, and the value is
    // dropped. The setters below all work this way.
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::UserVolume, value);
}

QPointF Segment::transitionTranslation(int id, bool beginOrEnd) const
{
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserTranslation, QPointF(0, 0));
}

void Segment::setTransitionTranslation(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserTranslation, value);
}

float Segment::transitionTransparency(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::UserTransparency, 0);
}

void Segment::setTransitionTransparency(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::UserTransparency, value);
}

float Segment::transitionRotation(int id, bool beginOrEnd) const
{
    // A state holds rotation as a float, while the segment's own rotation under the same key is a
    // double. setPropertiesFromTransition handles that difference when it copies a state back.
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::UserRotation, 0);
}

void Segment::setTransitionRotation(int id, bool beginOrEnd, float value)
{
    // Writes six significant digits, the same form copyAnimatedValue uses for this key, so an
    // edited state and a copied one have matching text.
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::UserRotation, value);
}

int Segment::transitionFlip(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::UserFlip, 0);
}

void Segment::setTransitionFlip(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::UserFlip, value);
}

float Segment::transitionRotationX(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::UserRotationX, 0);
}

void Segment::setTransitionRotationX(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::UserRotationX, value);
}

float Segment::transitionRotationY(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::UserRotationY, 0);
}

void Segment::setTransitionRotationY(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::UserRotationY, value);
}

QPointF Segment::transitionAnchorPoint(int id, bool beginOrEnd) const
{
    // The default anchor is the centre, as in userTransformAnchorPoint; a different default would
    // make a state without this key jump away from the segment's own anchor.
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserAnchorPoint, QPointF(0.5, 0.5));
}

void Segment::setTransitionAnchorPoint(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserAnchorPoint, value);
}

QPointF Segment::transitionCropTopLeft(int id, bool beginOrEnd) const
{
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::CropTopLeft, QPointF(0, 0));
}

void Segment::setTransitionCropTopLeft(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::CropTopLeft, value);
}

QPointF Segment::transitionCropBottomRight(int id, bool beginOrEnd) const
{
    // With the top left default of (0,0) this leaves the picture uncropped when a state has no
    // crop stored.
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::CropBottomRight, QPointF(1, 1));
}

void Segment::setTransitionCropBottomRight(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::CropBottomRight, value);
}

float Segment::transitionFeatheringLeft(int id, bool beginOrEnd) const
{
    // The X0, Y0, X1 and Y1 keys hold left, top, right and bottom, in the same mapping as the
    // segment's own feathering accessors.
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::FeatheringX0, 0);
}

void Segment::setTransitionFeatheringLeft(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::FeatheringX0, value);
}

float Segment::transitionFeatheringTop(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::FeatheringY0, 0);
}

void Segment::setTransitionFeatheringTop(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::FeatheringY0, value);
}

float Segment::transitionFeatheringRight(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::FeatheringX1, 0);
}

void Segment::setTransitionFeatheringRight(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::FeatheringX1, value);
}

float Segment::transitionFeatheringBottom(int id, bool beginOrEnd) const
{
    return floatProperty(transitionStateProperties(id, beginOrEnd), K::FeatheringY1, 0);
}

void Segment::setTransitionFeatheringBottom(int id, bool beginOrEnd, float value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setFloatProperty(state, K::FeatheringY1, value);
}

QPointF Segment::transitionPoint0Offset(int id, bool beginOrEnd) const
{
    // The four corner offsets default to (0,0), so a state without them leaves its corners where
    // they are.
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserPoint0Offset, QPointF(0, 0));
}

void Segment::setTransitionPoint0Offset(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserPoint0Offset, value);
}

QPointF Segment::transitionPoint1Offset(int id, bool beginOrEnd) const
{
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserPoint1Offset, QPointF(0, 0));
}

void Segment::setTransitionPoint1Offset(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserPoint1Offset, value);
}

QPointF Segment::transitionPoint2Offset(int id, bool beginOrEnd) const
{
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserPoint2Offset, QPointF(0, 0));
}

void Segment::setTransitionPoint2Offset(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserPoint2Offset, value);
}

QPointF Segment::transitionPoint3Offset(int id, bool beginOrEnd) const
{
    return pointProperty(transitionStateProperties(id, beginOrEnd), K::UserPoint3Offset, QPointF(0, 0));
}

void Segment::setTransitionPoint3Offset(int id, bool beginOrEnd, const QPointF &value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserPoint3Offset, value);
}

int Segment::transitionColorSaturation(int id, bool beginOrEnd) const
{
    // The colour values of a state share their keys and their default of 0 with the segment's own
    // adjustments, which is what lets copyAnimatedValue move them between the two maps.
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrSaturation, 0);
}

void Segment::setTransitionColorSaturation(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrSaturation, value);
}

int Segment::transitionColorBrightness(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrBrightness, 0);
}

void Segment::setTransitionColorBrightness(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrBrightness, value);
}

int Segment::transitionColorContrast(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrContrast, 0);
}

void Segment::setTransitionColorContrast(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrContrast, value);
}

int Segment::transitionColorWhiteBalance(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrWhiteBalance, 0);
}

void Segment::setTransitionColorWhiteBalance(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrWhiteBalance, value);
}

int Segment::transitionColorExposure(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrExposure, 0);
}

void Segment::setTransitionColorExposure(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrExposure, value);
}

int Segment::transitionColorHue(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrHue, 0);
}

void Segment::setTransitionColorHue(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrHue, value);
}

int Segment::transitionColorHighlights(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrHighlights, 0);
}

void Segment::setTransitionColorHighlights(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrHighlights, value);
}

int Segment::transitionColorShadows(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrShadows, 0);
}

void Segment::setTransitionColorShadows(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrShadows, value);
}

int Segment::transitionColorRed(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrRed, 0);
}

void Segment::setTransitionColorRed(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrRed, value);
}

int Segment::transitionColorGreen(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrGreen, 0);
}

void Segment::setTransitionColorGreen(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrGreen, value);
}

int Segment::transitionColorBlue(int id, bool beginOrEnd) const
{
    return intProperty(transitionStateProperties(id, beginOrEnd), K::ClrBlue, 0);
}

void Segment::setTransitionColorBlue(int id, bool beginOrEnd, int value)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setIntProperty(state, K::ClrBlue, value);
}

QPointF Segment::transitionScale(int id, bool beginOrEnd) const
{
    // A negative axis reads 1, as for the segment's own scale, although the setter stores the
    // value as given.
    return scaleProperty(transitionStateProperties(id, beginOrEnd), K::UserScale);
}

void Segment::setTransitionScale(int id, bool beginOrEnd, const QPointF &scale)
{
    if (SegmentPropertyMap *state = transitionStateForWrite(id, beginOrEnd))
        setPointProperty(state, K::UserScale, scale);
}

// ---- Placement ----

QVector<QPair<float, float>> Segment::freeTransitionIntervals() const
{
    // Each pair holds a gap's start and its length, not its end, in seconds from the segment's
    // start. In a segment of 10 seconds with spans at 2 to 3 and 5 to 7, the gaps are (0,2), (3,2)
    // and (7,3). Without spans the whole segment is one gap.
    QVector<QPair<float, float>> gaps;
    float end = 0;
    const int count = transitionCount();
    // Relies on the spans being ordered by start and not overlapping, since end is taken from the
    // latest span and not from the furthest one seen.
    for (int id = 1; id <= count; ++id) {
        const float start = transitionStart(id);
        // Spans that touch leave no gap, so no entry of length zero is added.
        if (end < start)
            gaps.append(qMakePair(end, start - end));
        end = start + transitionDuration(id);
    }
    const float length = durationOf(properties());
    if (end < length)
        gaps.append(qMakePair(end, length - end));
    return gaps;
}

float Segment::findNextStartForTransitionAfterTime(float length, float time) const
{
    // Takes the first gap with enough room. Both arguments are in seconds, and time counts from
    // the segment's start, not from the start of the timeline.
    for (const QPair<float, float> &gap : freeTransitionIntervals()) {
        const float gapStart = gap.first;
        const float gapLength = gap.second;
        if (gapStart + gapLength < time)
            continue;
        // If the time falls inside the gap, the part before it is not used. For a gap from 3 to 5
        // and a time of 4, the offset is 1, the candidate 4 and the room 1.
        const float offset = (gapStart < time && time < gapStart + gapLength) ? time - gapStart : 0.0f;
        const float candidate = gapStart + offset;
        const float room = gapLength - offset;
        // With room to spare the span is set off by the margin: a length of 0.5 needs more than
        // 0.54, so in a room of 1 starting at 4 it goes to 4.04. A candidate of 0 is the segment's
        // own start and needs no margin.
        if (room > length + kPlacementMargin)
            return candidate > 0 ? candidate + kPlacementMargin : candidate;
        // A tighter gap is still used, but without the margin, since adding it would push the span
        // over the gap's end. A span of length 1 in a room of 1 starting at 4 stays at 4.
        if (Util::compareTime(room, length, kFitTolerance) >= 0)
            return candidate;
    }
    // Failure is negative because 0 is a valid start. Callers test for less than 0.
    return -1;
}

int Segment::insertTransitionSorted(std::unique_ptr<TransitionMap> transition, float startSeconds)
{
    const int count = transitionCount();
    int index = 0;
    // Stops at the first span that starts later, so a span with an equal start goes after the
    // existing one. With starts 1, 3 and 5, inserting at 3 gives index 2 and id 3. The start comes
    // in as an argument because the new span's own start is not set yet.
    while (index < count && !(transitionStart(index + 1) > startSeconds))
        ++index;
    // Ownership passes to the segment's map, and the spans from this index on move up by one id.
    m_properties->insertTransition(index, std::move(transition));
    return index + 1;
}

int Segment::addTransitionAfterTime(float length, float timelineTime)
{
    // The list is made ready before the search, so it is there even when no room is found and the
    // result is 0.
    m_properties->ensureTransitionList();
    // The search counts from the segment's start, so the timeline position is converted first:
    // time 14 in a segment that starts at 10 becomes 4.
    float start = findNextStartForTransitionAfterTime(length, timelineTime - rangeStart());
    // When nothing fits after the requested time, a second search from the segment's start may
    // still find an earlier gap. If that fails too, no span is added and 0 is returned.
    if (start < 0)
        start = findNextStartForTransitionAfterTime(length, 0);
    if (start < 0)
        return 0;

    auto span = std::make_unique<TransitionMap>();
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    const int id = insertTransitionSorted(std::move(span), start);
    // Start and length can be set just after insertion, because the setters find the span by its
    // id.
    setTransitionStart(id, start);
    setTransitionDuration(id, length);
    // The begin state must be filled first, since the end state is copied from it. In the other
    // order the end state would be filled from an empty begin state and hold the defaults.
    setTransitionAsDefault(id, true);
    setTransitionAsDefault(id, false);
    return id;
}

int Segment::duplicateTransition(int id)
{
    const TransitionMap *source = transitionProperties(id);
    if (!source) {
        warnNoSpan("duplicate", id);
        return 0;
    }
    const float length = transitionDuration(id);
    const float start = transitionStart(id);
    // Searches from the end of the source span: a copy of a span at 2 to 3 with free time behind
    // it goes to 3.04. Unlike addTransitionAfterTime there is no second search from the segment's
    // start, so with no room after the source the result is 0.
    const float place = findNextStartForTransitionAfterTime(length, start + length);
    if (place < 0)
        return 0;

    auto copy = std::make_unique<TransitionMap>();
    // Brings over the span's own keys, such as its length and easing. The length needs no
    // conversion, because it is a fraction of the same segment's duration. The states are not part
    // of these texts and are copied separately below.
    copyPropertyValues(source, copy.get());
    for (bool begin : {true, false}) {
        const SegmentPropertyMap *state = source->stateMap(begin);
        // Each state gets a map of its own, so editing the copy does not change the source. A
        // state the source does not have becomes an empty one.
        copy->setStateMap(begin, state ? std::make_unique<SegmentPropertyMap>(*state)
                                       : std::make_unique<SegmentPropertyMap>());
    }
    const int copyId = insertTransitionSorted(std::move(copy), place);
    // The copied texts still hold the source's start, so it must be replaced once the copy has its
    // id.
    setTransitionStart(copyId, place);
    return copyId;
}

void Segment::removeTransition(int id)
{
    if (!transitionProperties(id)) {
        warnNoSpan("remove", id);
        return;
    }
    // Later spans move down by one id: after removing span 2 of 3, the former span 3 answers to id
    // 2. To remove several, go from the highest id to the lowest. The states of the neighbours are
    // left as they are.
    m_properties->removeTransitionAt(id - 1);
}

void Segment::setTransitionAsDefault(int id, bool beginOrEnd)
{
    // Overwrites every animated key of the chosen state, so calling this on an edited span
    // discards those edits.
    if (!transitionProperties(id)) {
        warnNoSpan("default state", id);
        return;
    }
    // A begin state continues where the previous span ended, or from the segment's own values; an end state
    // starts equal to its begin state: a new span changes nothing until it is edited.
    const SegmentPropertyMap *source;
    // Span 1 has no predecessor and so begins with the segment's own values. With id 3, the begin
    // state comes from the end state of span 2; if that state does not exist, the defaults are
    // written.
    if (beginOrEnd)
        source = id > 1 ? transitionStateProperties(id - 1, false) : properties();
    else
        source = transitionStateProperties(id, true);
    // Creates the state if needed. It cannot be null here, as the span's existence was checked
    // above.
    SegmentPropertyMap *target = transitionStateForWrite(id, beginOrEnd);
    for (const SegmentKeys::AnimatedKey &entry : SegmentKeys::animatedKeys())
        copyAnimatedValue(entry, source, target);
}

bool Segment::inSegmentEditableArea(float timelineTime) const
{
    const float start = rangeStart();
    // The segment's end is excluded, so a time on the border between two adjoining segments
    // belongs to the later one.
    if (timelineTime < start || timelineTime >= start + durationOf(properties()))
        return false;
    if (transitionCount() == 0)
        return true;
    // With spans present, just the part before the first one counts. For a segment from 10 to 18
    // whose first span starts at 2, times from 10 up to but not including 12 give true. This
    // relies on span 1 being the earliest.
    return timelineTime < start + transitionStart(1);
}

void Segment::setPropertiesFromTransition(int id, const Segment *other, bool beginOrEnd)
{
    Q_ASSERT(other);
    // Without the span there is nothing to copy; its defaults must not overwrite this segment's values.
    if (!other->transitionProperties(id)) {
        warnNoSpan("copy into segment", id);
        return;
    }
    const SegmentPropertyMap *state = other->transitionStateProperties(id, beginOrEnd);
    for (const SegmentKeys::AnimatedKey &entry : SegmentKeys::animatedKeys()) {
        // The segment keeps its rotation in the 16-digit double form, so this key bypasses
        // copyAnimatedValue, which would write six digits. The state is still read as a float, so
        // a stored "0.1" is written here as "0.1000000014901161".
        if (entry.key == K::UserRotation)
            setUserTransformRotation(double(floatProperty(state, entry.key, entry.numberDefault)));
        else
            copyAnimatedValue(entry, state, properties());
    }
}

// Merges the texts: keys in both maps take the source's value, and keys that are just in the
// destination stay. Values are copied as raw text, without parsing or rounding. Keyframe spans and
// their states are not copied, so a caller that needs them must do so itself, as
// duplicateTransition does.
void Segment::copyPropertyValues(const SegmentPropertyMap *source, SegmentPropertyMap *destination)
{
    Q_ASSERT(source && destination);
    for (auto it = source->texts().cbegin(); it != source->texts().cend(); ++it)
        destination->setText(it.key(), it.value());
}
