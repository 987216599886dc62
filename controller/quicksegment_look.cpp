// The look of a segment through its handle: placement, crop and feathering, corner offsets, colour adjustments,
// border and corners, shadow, chroma key and sound. Colours travel opaque in both directions.
#include "controller/quicksegment.h"

#include "controller/quicksegmentaccess.h"

// A colour getter and setter: the segment keeps the value opaque.
#define KLZ_SEGMENT_COLOR(getter, setter)                                                                         \
    QColor QuickSegment::getter()                                                                                 \
    {                                                                                                             \
        return read([](const Segment &s) { return opaqueColor(s.getter()); });                                   \
    }                                                                                                             \
    void QuickSegment::setter(QColor color)                                                                       \
    {                                                                                                             \
        const QRgb value = opaqueRgb(color);                                                                      \
        edit([value](Segment &s) { s.setter(value); });                                                           \
    }

// ---- 4. Placement ----

KLZ_SEGMENT_VALUE(float, userTransparency, setUserTransparency)
KLZ_SEGMENT_VALUE(QPointF, userTransformTranslation, setUserTransformTranslation)
KLZ_SEGMENT_VALUE(QPointF, userTransformScale, setUserTransformScale)
KLZ_SEGMENT_VALUE(double, userTransformRotation, setUserTransformRotation)
KLZ_SEGMENT_VALUE(QPointF, userTransformAnchorPoint, setUserTransformAnchorPoint)
KLZ_SEGMENT_VALUE(float, userTransformRotationX, setUserTransformRotationX)
KLZ_SEGMENT_VALUE(float, userTransformRotationY, setUserTransformRotationY)
KLZ_SEGMENT_VALUE(bool, userTransformHorizontalFlip, setUserTransformHorizontalFlip)
KLZ_SEGMENT_VALUE(bool, userTransformVerticalFlip, setUserTransformVerticalFlip)

void QuickSegment::setUserTransformFlip(int flipBits)
{
    // The bits travel as one int in a single edit and are not decoded here. The separate
    // horizontal and vertical flip setters above take one bool each, so changing both through them
    // needs two calls.
    edit([flipBits](Segment &s) { s.setUserTransformFlip(flipBits); });
}

// A relative turn: no angle is passed, and Segment works out the new rotation from its own state.
// Use setUserTransformRotation to set a given angle.
void QuickSegment::setUserTransformClockwiseRotation()
{
    // Nothing is captured because the call has no arguments; the direction lies in the method name
    // alone.
    edit([](Segment &s) { s.setUserTransformClockwiseRotation(); });
}

// Counterpart of the clockwise turn, also without an angle.
void QuickSegment::setUserTransformCounterclockwiseRotation()
{
    edit([](Segment &s) { s.setUserTransformCounterclockwiseRotation(); });
}

// ---- 5. Crop and feathering ----

KLZ_SEGMENT_VALUE(QPointF, cropTopLeft, setCropTopLeft)
KLZ_SEGMENT_VALUE(QPointF, cropBottomRight, setCropBottomRight)
KLZ_SEGMENT_VALUE(float, featheringLeft, setFeatheringLeft)
KLZ_SEGMENT_VALUE(float, featheringTop, setFeatheringTop)
KLZ_SEGMENT_VALUE(float, featheringRight, setFeatheringRight)
KLZ_SEGMENT_VALUE(float, featheringBottom, setFeatheringBottom)

void QuickSegment::setCropTopLeftAsDefault()
{
    // The two crop defaults, (0, 0) here and (1, 1) for the bottom right, span the unit square.
    // Going through the ordinary setter means a reset takes the same path as any other crop
    // change.
    setCropTopLeft(QPointF(0, 0));
}

// Resets this corner alone; a top left crop set earlier stays, so clearing the whole crop takes
// both calls.
void QuickSegment::setCropBottomRightAsDefault()
{
    // The default is 1 on both axes, not 0 as for the top left corner. Two corners at (0, 0) would
    // enclose no area.
    setCropBottomRight(QPointF(1, 1));
}

// Each edge is reset on its own, so clearing the feathering all round takes four calls, one for
// each side.
void QuickSegment::setFeatheringLeftAsDefault()
{
    // Zero is the default for all four edges, and it is written through the public setter so that
    // resets and ordinary changes share one path.
    setFeatheringLeft(0.0f);
}

void QuickSegment::setFeatheringTopAsDefault()
{
    setFeatheringTop(0.0f);
}

void QuickSegment::setFeatheringRightAsDefault()
{
    setFeatheringRight(0.0f);
}

// Leaves the other three edges as they are, like the resets above.
void QuickSegment::setFeatheringBottomAsDefault()
{
    setFeatheringBottom(0.0f);
}

// ---- 6. Corner offsets ----

KLZ_SEGMENT_VALUE(bool, perspectiveEnabled, setPerspectiveEnabled)
KLZ_SEGMENT_VALUE(QPointF, userPoint0Offset, setUserPoint0Offset)
KLZ_SEGMENT_VALUE(QPointF, userPoint1Offset, setUserPoint1Offset)
KLZ_SEGMENT_VALUE(QPointF, userPoint2Offset, setUserPoint2Offset)
KLZ_SEGMENT_VALUE(QPointF, userPoint3Offset, setUserPoint3Offset)

// ---- 10. Colour adjustments ----

KLZ_SEGMENT_VALUE(int, colorSaturation, setColorSaturation)
KLZ_SEGMENT_VALUE(int, colorBrightness, setColorBrightness)
KLZ_SEGMENT_VALUE(int, colorContrast, setColorContrast)
KLZ_SEGMENT_VALUE(int, colorWhiteBalance, setColorWhiteBalance)
KLZ_SEGMENT_VALUE(int, colorExposure, setColorExposure)
KLZ_SEGMENT_VALUE(int, colorHue, setColorHue)
KLZ_SEGMENT_VALUE(int, colorHighlights, setColorHighlights)
KLZ_SEGMENT_VALUE(int, colorShadows, setColorShadows)
KLZ_SEGMENT_VALUE(int, colorRed, setColorRed)
KLZ_SEGMENT_VALUE(int, colorGreen, setColorGreen)
KLZ_SEGMENT_VALUE(int, colorBlue, setColorBlue)

// ---- 11. Border and corners ----

KLZ_SEGMENT_VALUE(float, borderWidth, setBorderWidth)
KLZ_SEGMENT_VALUE(float, borderWidthFraction, setBorderWidthFraction)
// A title answers the colour of its outline.
KLZ_SEGMENT_COLOR(borderColor, setBorderColor)
KLZ_SEGMENT_VALUE(bool, borderStroke, setBorderStroke)
KLZ_SEGMENT_VALUE(int, borderStrokeTolerance, setBorderStrokeTolerance)
KLZ_SEGMENT_VALUE(int, borderStrokeStrength, setBorderStrokeStrength)
KLZ_SEGMENT_VALUE(float, cornerRadius, setCornerRadius)
KLZ_SEGMENT_VALUE(float, cornerRadiusFraction, setCornerRadiusFraction)

// ---- 12. Shadow ----

KLZ_SEGMENT_VALUE(QSizeF, shadowOffset, setShadowOffset)
KLZ_SEGMENT_VALUE(QSizeF, shadowPixelOffset, setShadowPixelOffset)
KLZ_SEGMENT_VALUE(QSizeF, shadowOffsetFraction, setShadowOffsetFraction)
KLZ_SEGMENT_VALUE(float, shadowOpacity, setShadowOpacity)
KLZ_SEGMENT_VALUE(float, shadowRadiusFraction, setShadowRadiusFraction)
KLZ_SEGMENT_COLOR(shadowColor, setShadowColor)

bool QuickSegment::shadowOffsetFractionExists()
{
    // Asked separately from shadowOffsetFraction, which returns a plain QSizeF; a caller that
    // cares whether a fraction is present should ask here and not judge by the size.
    return read([](const Segment &s) { return s.shadowOffsetFractionExists(); });
}

// Radius first, then width. Both are floats, so a swapped pair compiles and would hand Segment the
// wrong values.
void QuickSegment::setShadowRadiusWithVideoWidth(float radius, float videoWidth)
{
    // Both numbers go to Segment together in one edit. No arithmetic is done on the width here, so
    // a width of zero arrives there unchanged.
    edit([radius, videoWidth](Segment &s) { s.setShadowRadiusWithVideoWidth(radius, videoWidth); });
}

// The caller supplies the video width because this method does not look one up. To compare the
// result with a radius set earlier, pass the same width that was given to
// setShadowRadiusWithVideoWidth.
float QuickSegment::shadowRadiusWithVideoWidth(float videoWidth)
{
    // The width is only an input to the query: the lambda sees a const Segment, so asking with a
    // different width does not go through an edit.
    return read([videoWidth](const Segment &s) { return s.shadowRadiusWithVideoWidth(videoWidth); });
}

// ---- 13. Chroma key ----

KLZ_SEGMENT_VALUE(bool, chromaKeyEnabled, setChromaKeyEnabled)
KLZ_SEGMENT_VALUE(int, chromaKeySensitivity, setChromaKeySensitivity)
KLZ_SEGMENT_VALUE(int, chromaKeySmoothing, setChromaKeySmoothing)
KLZ_SEGMENT_COLOR(chromaKeyColor, setChromaKeyColor)

// ---- 14. Sound ----

KLZ_SEGMENT_VALUE(float, userMixVolume, setUserMixVolume)
KLZ_SEGMENT_VALUE(float, pitch, setPitch)

#undef KLZ_SEGMENT_COLOR
