/*
 * Maps numeric property codes and loose floats onto typed setters, either of a segment itself or
 * of the begin and end values in one of its transition sets. Both entry points ask isVisual()
 * first, then hand over to a layer or sound branch; a code that finds no match there returns false
 * with nothing written. The two paths convert values alike, so a keyframe and a directly set value
 * agree. The transition path takes no lock and relies on the caller holding the segment's mutex.
 * The direct path leaves locking to the setters, and since that mutex is not recursive,
 * AVSegmentProperty_Set must not be called between findTransitionSet and releaseTransitionSet.
 */
#include "avframework/composition/avsegmentproperty.h"

#include "avframework/core/avassert.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsoundsegment.h"
#include "avframework/composition/avtransitionset.h"

namespace {

// Works in double and rounds to float once, on return: an input of 1.5707964 gives 90.
float degrees(float radians)
{
    return float(double(radians) * 180.0 / 3.14159265358979323846);
}

// Contiguous code blocks are matched by range first, single codes by the switch. True means that a
// setter was called, not that the value differs from before.
bool setLayerProperty(AVLayerSegment *layer, int property, float v1, float v2, float v3)
{
    // Codes 20 to 28 become effect indices 0 to 8, so the enum block has to stay contiguous and in
    // the layer's effect order. The value loses its fraction toward zero: 12.9 becomes 12 and
    // -12.9 becomes -12.
    if (property >= AVSegmentProperty_EffectColorSaturation && property <= AVSegmentProperty_EffectColorBlue) {
        layer->setEffectColor(property - AVSegmentProperty_EffectColorSaturation, int(v1));
        return true;
    }
    // Codes 66 to 69 become corners 0 to 3; code 68 moves corner 2 by both v1 and v2.
    if (property >= AVSegmentProperty_Point0Offset && property <= AVSegmentProperty_Point3Offset) {
        layer->setPointOffset(property - AVSegmentProperty_Point0Offset, v1, v2);
        return true;
    }
    // Codes 71 to 74 become 0 to 3 in the order X0, Y0, X1, Y1, so 73 addresses X1.
    if (property >= AVSegmentProperty_FeatheringX0 && property <= AVSegmentProperty_FeatheringY1) {
        layer->setFeathering(property - AVSegmentProperty_FeatheringX0, v1);
        return true;
    }
    switch (property) {
    case AVSegmentProperty_Transparency:
        layer->setTransparency(v1);
        return true;
    case AVSegmentProperty_Translation:
        layer->setTranslation(v1, v2);
        return true;
    case AVSegmentProperty_Scale:
        layer->setScale(v1, v2);
        return true;
    // The three rotation codes are the only ones with a unit change here; other values are passed
    // on as given, truncated or turned into flags and colours.
    case AVSegmentProperty_Rotate:
        layer->setRotation(degrees(v1));
        return true;
    case AVSegmentProperty_RotateX:
        layer->setRotationX(degrees(v1));
        return true;
    case AVSegmentProperty_RotateY:
        layer->setRotationY(degrees(v1));
        return true;
    case AVSegmentProperty_AnchorPoint:
        layer->setAnchor(v1, v2);
        return true;
    case AVSegmentProperty_CropTopLeft:
        layer->setCropTopLeft(v1, v2);
        return true;
    case AVSegmentProperty_CropBottomRight:
        layer->setCropBottomRight(v1, v2);
        return true;
    case AVSegmentProperty_BorderWidth:
        layer->setBorderWidth(v1);
        return true;
    case AVSegmentProperty_BorderColor:
        layer->setBorderColor(AVColor_Make(v1, v2, v3));
        return true;
    case AVSegmentProperty_CornerRadius:
        layer->setCornerRadius(v1);
        return true;
    case AVSegmentProperty_ShadowOpacity:
        layer->setShadowOpacity(v1);
        return true;
    case AVSegmentProperty_ShadowOffset:
        layer->setShadowOffset(v1, v2);
        return true;
    // Truncation comes before the comparison, so 1.0 and 1.5 both switch the flag on, while 0.99
    // and 2 switch it off. The other flag codes below follow the same pattern.
    case AVSegmentProperty_BorderStroke:
        layer->setBorderStroke(int(v1) == 1);
        return true;
    case AVSegmentProperty_BorderStrokeTolerance:
        layer->setBorderStrokeTolerance(int(v1));
        return true;
    case AVSegmentProperty_BorderStrokeStrength:
        layer->setBorderStrokeStrength(int(v1));
        return true;
    case AVSegmentProperty_ChromaKeyEnabled:
        layer->setChromaKeyEnabled(int(v1) == 1);
        return true;
    case AVSegmentProperty_ChromaKeySensitivity:
        layer->setChromaKeySensitivity(int(v1));
        return true;
    case AVSegmentProperty_ChromaKeySmoothing:
        layer->setChromaKeySmoothing(int(v1));
        return true;
    case AVSegmentProperty_ChromaKeyColor:
        layer->setChromaKeyColor(AVColor_Make(v1, v2, v3));
        return true;
    case AVSegmentProperty_ShadowRadius:
        layer->setShadowRadius(v1);
        return true;
    case AVSegmentProperty_ShadowColor:
        layer->setShadowColor(AVColor_Make(v1, v2, v3));
        return true;
    case AVSegmentProperty_PerspectiveEnabled:
        layer->setPerspectiveEnabled(int(v1) == 1);
        return true;
    // Text codes (16 to 19, 30 to 32) and the sound codes 15 and 65 end up here, as do unknown
    // numbers.
    default:
        return false;
    }
}

// Only v1 matters for sound. A negative volume is accepted and still returns true, because
// setVolume stores it as 0.
bool setSoundProperty(AVSoundSegment *sound, int property, float v1)
{
    switch (property) {
    case AVSegmentProperty_Volume:
        sound->setVolume(v1);
        return true;
    case AVSegmentProperty_Pitch:
        sound->setPitch(v1);
        return true;
    default:
        return false;
    }
}

// Covers fewer codes than setLayerProperty: border, corner radius, shadow, chroma key and
// perspective codes can be set but not animated, so they return false here. Each conditional
// expression runs exactly one of the two setters, leaving the other end of the span as it was.
bool setLayerTransition(AVTransitionSet *set, bool begin, int property, float v1, float v2)
{
    // These range checks and subtractions must match those in setLayerProperty, or a keyframe
    // would animate a different effect, corner or edge than the direct setter changes.
    if (property >= AVSegmentProperty_EffectColorSaturation && property <= AVSegmentProperty_EffectColorBlue) {
        const int index = property - AVSegmentProperty_EffectColorSaturation;
        // Both ends are whole numbers, but the blend between them is not; AVEffectColorTransition
        // truncates again when it writes. From 0 to 5, a blend factor of 0.5 gives 2.5 and shows
        // 2.
        begin ? set->setEffectColorBegin(index, int(v1)) : set->setEffectColorEnd(index, int(v1));
        return true;
    }
    if (property >= AVSegmentProperty_Point0Offset && property <= AVSegmentProperty_Point3Offset) {
        const int corner = property - AVSegmentProperty_Point0Offset;
        begin ? set->setPointOffsetBegin(corner, v1, v2) : set->setPointOffsetEnd(corner, v1, v2);
        return true;
    }
    if (property >= AVSegmentProperty_FeatheringX0 && property <= AVSegmentProperty_FeatheringY1) {
        const int edge = property - AVSegmentProperty_FeatheringX0;
        begin ? set->setFeatheringBegin(edge, v1) : set->setFeatheringEnd(edge, v1);
        return true;
    }
    switch (property) {
    case AVSegmentProperty_Transparency:
        begin ? set->setTransparencyBegin(v1) : set->setTransparencyEnd(v1);
        return true;
    case AVSegmentProperty_Translation:
        begin ? set->setPositionBegin(v1, v2) : set->setPositionEnd(v1, v2);
        return true;
    case AVSegmentProperty_Scale:
        begin ? set->setScaleBegin(v1, v2) : set->setScaleEnd(v1, v2);
        return true;
    case AVSegmentProperty_Rotate:
        // Converting here makes the blend run in degrees, and AVRotateTransition::write passes the
        // result on without a further conversion.
        begin ? set->setRotationBegin(degrees(v1)) : set->setRotationEnd(degrees(v1));
        return true;
    case AVSegmentProperty_RotateX:
        begin ? set->setRotationXBegin(degrees(v1)) : set->setRotationXEnd(degrees(v1));
        return true;
    case AVSegmentProperty_RotateY:
        begin ? set->setRotationYBegin(degrees(v1)) : set->setRotationYEnd(degrees(v1));
        return true;
    case AVSegmentProperty_AnchorPoint:
        begin ? set->setAnchorBegin(v1, v2) : set->setAnchorEnd(v1, v2);
        return true;
    case AVSegmentProperty_CropTopLeft:
        begin ? set->setCropTopLeftBegin(v1, v2) : set->setCropTopLeftEnd(v1, v2);
        return true;
    case AVSegmentProperty_CropBottomRight:
        begin ? set->setCropBottomRightBegin(v1, v2) : set->setCropBottomRightEnd(v1, v2);
        return true;
    default:
        return false;
    }
}

} // namespace

// The fourth value is accepted for the caller's sake and not used.
bool AVSegmentProperty_Set(AVSegment *segment, int property, float v1, float v2, float v3, float)
{
    AV_ASSERT(segment != nullptr);
    // The downcasts are unchecked: a segment answering true must be an AVLayerSegment and one
    // answering false an AVSoundSegment, which is why a new kind of segment has to derive from one
    // of the two.
    if (segment->isVisual())
        return setLayerProperty(static_cast<AVLayerSegment *>(segment), property, v1, v2, v3);
    return setSoundProperty(static_cast<AVSoundSegment *>(segment), property, v1);
}

bool AVSegmentProperty_SetTransition(const AVSegment *segment, AVTransitionSet *set, int begin, int property,
                                     float v1, float v2)
{
    AV_ASSERT(segment != nullptr);
    AV_ASSERT(set != nullptr);
    // Any non-zero begin selects the begin value, not just 1.
    if (segment->isVisual())
        return setLayerTransition(set, begin != 0, property, v1, v2);
    // Pitch can be set directly on a sound segment but has no transition, so it is refused here.
    if (property != AVSegmentProperty_Volume)
        return false;
    begin ? set->setVolumeBegin(v1) : set->setVolumeEnd(v1);
    return true;
}
