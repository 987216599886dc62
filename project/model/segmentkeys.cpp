/*
 * Supplies two tables over the segment's property keys: a list of names, and a table that says how
 * the animated ones are read. The list is built anew on each call, while the table is built once
 * and shared by reference. Neither is derived from the other, so a new animated key has to be
 * entered in both.
 */
#include "project/model/segmentkeys.h"

namespace SegmentKeys {

QStringList baseKeys()
{
    // Transition, TBegin and TEnd are listed too, though SegmentPropertyMap::setText refuses them,
    // so code that walks this list to store texts must expect false for those three.
    return {Type, TrackId, UId, TimeStamp, RangeStart, RangeDuration, Speed, UserVolume, UserScale,
            UserTranslation, UserTransparency, UserRotation, UserFlip, UserRotationX, UserRotationY,
            UserAnchorPoint, BorderWidth, BorderWidthFraction, BorderColor, BorderStroke, BorderStrokeTolerance,
            BorderStrokeStrength, CornerRadius, CornerRadiusFraction, ShadowOffset, ShadowPixelOffset,
            ShadowOffsetFraction, ShadowOpacity, ShadowRadiusFraction, ShadowColor, CropTopLeft, CropBottomRight,
            ClrSaturation, ClrBrightness, ClrContrast, ClrWhiteBalance, ClrExposure, ClrHue, ClrHighlights,
            ClrShadows, ClrRed, ClrGreen, ClrBlue, Transition, TStart, TDuration, TBegin, TEnd, TEasingFunction,
            KeyEnabled, KeySensitivity, KeySmoothing, KeyColor, Pitch, UserPoint0Offset, UserPoint1Offset,
            UserPoint2Offset, UserPoint3Offset, Perspective, FeatheringX0, FeatheringY0, FeatheringX1,
            FeatheringY1};
}

const QVector<AnimatedKey> &animatedKeys()
{
    // Built on the first call; concurrent first callers wait until it is complete. A row's third
    // value counts only for Point and Scale, its fourth only for Float and Int. So UserScale falls
    // back to (1, 1) and UserVolume to 1, but UserRotation to 0.
    static const QVector<AnimatedKey> table = {
        {UserVolume, AnimatedForm::Float, {}, 1},
        {UserScale, AnimatedForm::Scale, {1, 1}, 0},
        {UserTranslation, AnimatedForm::Point, {0, 0}, 0},
        {UserTransparency, AnimatedForm::Float, {}, 0},
        {UserRotation, AnimatedForm::Float, {}, 0},
        {UserFlip, AnimatedForm::Int, {}, 0},
        {UserRotationX, AnimatedForm::Float, {}, 0},
        {UserRotationY, AnimatedForm::Float, {}, 0},
        {UserAnchorPoint, AnimatedForm::Point, {0.5, 0.5}, 0},
        {CropTopLeft, AnimatedForm::Point, {0, 0}, 0},
        {CropBottomRight, AnimatedForm::Point, {1, 1}, 0},
        {ClrSaturation, AnimatedForm::Int, {}, 0},
        {ClrBrightness, AnimatedForm::Int, {}, 0},
        {ClrContrast, AnimatedForm::Int, {}, 0},
        {ClrWhiteBalance, AnimatedForm::Int, {}, 0},
        {ClrExposure, AnimatedForm::Int, {}, 0},
        {ClrHue, AnimatedForm::Int, {}, 0},
        {ClrRed, AnimatedForm::Int, {}, 0},
        {ClrGreen, AnimatedForm::Int, {}, 0},
        {ClrBlue, AnimatedForm::Int, {}, 0},
        {UserPoint0Offset, AnimatedForm::Point, {0, 0}, 0},
        {UserPoint1Offset, AnimatedForm::Point, {0, 0}, 0},
        {UserPoint2Offset, AnimatedForm::Point, {0, 0}, 0},
        {UserPoint3Offset, AnimatedForm::Point, {0, 0}, 0},
        {FeatheringX0, AnimatedForm::Float, {}, 0},
        {FeatheringY0, AnimatedForm::Float, {}, 0},
        {FeatheringX1, AnimatedForm::Float, {}, 0},
        {FeatheringY1, AnimatedForm::Float, {}, 0},
    };
    return table;
}

} // namespace SegmentKeys
