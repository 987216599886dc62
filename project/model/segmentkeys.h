#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

// The property keys of a segment's map. The texts are the names under which values travel in project files, so
// they never change. Kind-specific keys (pictures, movies, texts, sounds) live with those kinds.
namespace SegmentKeys {

inline const QString Type = QStringLiteral("Type");
inline const QString TrackId = QStringLiteral("TrackId");
inline const QString UId = QStringLiteral("UId");
inline const QString TimeStamp = QStringLiteral("TimeStamp");
inline const QString RangeStart = QStringLiteral("RangeStart");
inline const QString RangeDuration = QStringLiteral("RangeDuration");
inline const QString Speed = QStringLiteral("Speed");
inline const QString UserVolume = QStringLiteral("UserVolume");
inline const QString UserScale = QStringLiteral("UserScale");
inline const QString UserTranslation = QStringLiteral("UserTranslation");
inline const QString UserTransparency = QStringLiteral("UserTransparency");
inline const QString UserRotation = QStringLiteral("UserRotation");
inline const QString UserFlip = QStringLiteral("UserFlip");
inline const QString UserRotationX = QStringLiteral("UserRotationX");
inline const QString UserRotationY = QStringLiteral("UserRotationY");
inline const QString UserAnchorPoint = QStringLiteral("UserAnchorPoint");
inline const QString BorderWidth = QStringLiteral("BorderWidth");
inline const QString BorderWidthFraction = QStringLiteral("BorderWidthFraction");
inline const QString BorderColor = QStringLiteral("BorderColor");
inline const QString BorderStroke = QStringLiteral("BorderStroke");
inline const QString BorderStrokeTolerance = QStringLiteral("BorderStrokeTolerance");
inline const QString BorderStrokeStrength = QStringLiteral("BorderStrokeStrength");
inline const QString CornerRadius = QStringLiteral("CornerRadius");
inline const QString CornerRadiusFraction = QStringLiteral("CornerRadiusFraction");
inline const QString ShadowOffset = QStringLiteral("ShadowOffset");
inline const QString ShadowPixelOffset = QStringLiteral("ShadowPixelOffset");
inline const QString ShadowOffsetFraction = QStringLiteral("ShadowOffsetFraction");
inline const QString ShadowOpacity = QStringLiteral("ShadowOpacity");
inline const QString ShadowRadiusFraction = QStringLiteral("ShadowRadiusFraction");
inline const QString ShadowColor = QStringLiteral("ShadowColor");
inline const QString CropTopLeft = QStringLiteral("CropTopLeft");
inline const QString CropBottomRight = QStringLiteral("CropBottomRight");
inline const QString ClrSaturation = QStringLiteral("ClrSaturation");
inline const QString ClrBrightness = QStringLiteral("ClrBrightness");
inline const QString ClrContrast = QStringLiteral("ClrContrast");
inline const QString ClrWhiteBalance = QStringLiteral("ClrWhiteBalance");
inline const QString ClrExposure = QStringLiteral("ClrExposure");
inline const QString ClrHue = QStringLiteral("ClrHue");
inline const QString ClrHighlights = QStringLiteral("ClrHighlights");
inline const QString ClrShadows = QStringLiteral("ClrShadows");
inline const QString ClrRed = QStringLiteral("ClrRed");
inline const QString ClrGreen = QStringLiteral("ClrGreen");
inline const QString ClrBlue = QStringLiteral("ClrBlue");
inline const QString Transition = QStringLiteral("Transition");
inline const QString TStart = QStringLiteral("TStart");
inline const QString TDuration = QStringLiteral("TDuration");
inline const QString TBegin = QStringLiteral("TBegin");
inline const QString TEnd = QStringLiteral("TEnd");
inline const QString TEasingFunction = QStringLiteral("TEasingFunction");
inline const QString KeyEnabled = QStringLiteral("KeyEnabled");
inline const QString KeySensitivity = QStringLiteral("KeySensitivity");
inline const QString KeySmoothing = QStringLiteral("KeySmoothing");
inline const QString KeyColor = QStringLiteral("KeyColor");
inline const QString Pitch = QStringLiteral("Pitch");
inline const QString UserPoint0Offset = QStringLiteral("UserPoint0Offset");
inline const QString UserPoint1Offset = QStringLiteral("UserPoint1Offset");
inline const QString UserPoint2Offset = QStringLiteral("UserPoint2Offset");
inline const QString UserPoint3Offset = QStringLiteral("UserPoint3Offset");
inline const QString Perspective = QStringLiteral("Perspective");
inline const QString FeatheringX0 = QStringLiteral("FeatheringX0");
inline const QString FeatheringY0 = QStringLiteral("FeatheringY0");
inline const QString FeatheringX1 = QStringLiteral("FeatheringX1");
inline const QString FeatheringY1 = QStringLiteral("FeatheringY1");

// The 63 keys of the base class in their table order, the keyframe keys among them.
QStringList baseKeys();

// How an animated key is read and written in a keyframe state (and in the segment's own map).
enum class AnimatedForm {
    Float, // float text; "UserRotation" too, which keeps six digits in a state
    Int,
    Point,
    Scale  // a point whose negative components read as 1
};

struct AnimatedKey
{
    QString key;
    AnimatedForm form;
    QPointF pointDefault; // for Point and Scale
    float numberDefault;  // for Float and Int
};

// The 28 keys that a keyframe state carries by default, in the order in which they are filled, with the form and
// default under which the segment's own getters read them. Any thread; the table is constant.
const QVector<AnimatedKey> &animatedKeys();

} // namespace SegmentKeys
