#pragma once

class AVSegment;
class AVTransitionSet;

// The property codes under which the editing controller addresses a segment's values (its Segment_Prop_Id numbers);
// the engine facade passes them through unchanged.
enum AVSegmentProperty {
    AVSegmentProperty_Transparency = 1,
    AVSegmentProperty_Translation = 2,
    AVSegmentProperty_Scale = 3,
    AVSegmentProperty_Rotate = 4,  // radians
    AVSegmentProperty_RotateX = 5, // radians
    AVSegmentProperty_RotateY = 6, // radians
    AVSegmentProperty_AnchorPoint = 7,
    AVSegmentProperty_CropTopLeft = 8,
    AVSegmentProperty_CropBottomRight = 9,
    AVSegmentProperty_BorderWidth = 10,
    AVSegmentProperty_BorderColor = 11,
    AVSegmentProperty_CornerRadius = 12,
    AVSegmentProperty_ShadowOpacity = 13,
    AVSegmentProperty_ShadowOffset = 14,
    AVSegmentProperty_Volume = 15,
    AVSegmentProperty_TextSize = 16,
    AVSegmentProperty_TextColor = 17,
    AVSegmentProperty_TextFontName = 18,
    AVSegmentProperty_TextAlignment = 19,
    AVSegmentProperty_EffectColorSaturation = 20, // brightness, contrast, white balance, exposure, hue, red,
    AVSegmentProperty_EffectColorBlue = 28,       // green, blue in between: effect index = code - 20
    AVSegmentProperty_TextBackColor = 30,
    AVSegmentProperty_TextBackInset = 31,
    AVSegmentProperty_TextBackCornerRadius = 32,
    AVSegmentProperty_BorderStroke = 40,
    AVSegmentProperty_BorderStrokeTolerance = 41,
    AVSegmentProperty_BorderStrokeStrength = 42,
    AVSegmentProperty_ChromaKeyEnabled = 50,
    AVSegmentProperty_ChromaKeySensitivity = 51,
    AVSegmentProperty_ChromaKeySmoothing = 52,
    AVSegmentProperty_ChromaKeyColor = 53,
    AVSegmentProperty_ShadowRadius = 60,
    AVSegmentProperty_ShadowColor = 61,
    AVSegmentProperty_Pitch = 65,
    AVSegmentProperty_Point0Offset = 66, // corners 1..3 follow
    AVSegmentProperty_Point3Offset = 69,
    AVSegmentProperty_PerspectiveEnabled = 70,
    AVSegmentProperty_FeatheringX0 = 71, // Y0, X1, Y1 follow
    AVSegmentProperty_FeatheringY1 = 74,
};

// GUI thread (the segment's setters take its locks). Sets one value of a segment from the controller's four
// numbers: rotations arrive in radians and are stored in degrees, integers are truncated toward zero, flags are on
// only for exactly 1, colours are opaque. Returns false, changing nothing, for a code that does not apply to the
// segment's kind (visual codes on sound, volume on pictures) or that no engine segment of this kind stores.
bool AVSegmentProperty_Set(AVSegment *segment, int property, float v1, float v2, float v3, float v4);

// With the set's segment locked (between AVSegment::findTransitionSet and releaseTransitionSet): writes the begin
// (begin = 1) or end (begin = 0) value of the property's transition in `set`, converted as AVSegmentProperty_Set
// converts it. Visual segments animate 1 to 9, 20 to 28, 66 to 69 and 71 to 74; sound segments only 15. Returns
// false, changing nothing, for any other code.
bool AVSegmentProperty_SetTransition(const AVSegment *segment, AVTransitionSet *set, int begin, int property,
                                     float v1, float v2);
