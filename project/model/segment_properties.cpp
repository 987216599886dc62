// Text forms of segment values and the typed accessors built on them.
#include "project/model/segment.h"

#include "project/model/segmentkeys.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace K = SegmentKeys;

namespace {

// Shortest %g form. A number that is not finite is written as 0, the value such a text would read as anyway, so
// that no "nan" or "inf" ever reaches a file; negative zero is written as 0, so a value that turns through zero
// always leaves the same text.
QString numberText(double value, int digits)
{
    // In floating point -0.0 == 0 holds, so the second test catches negative zero as well as plain
    // zero, and assigning 0 drops the sign before the text is made.
    if (!std::isfinite(value) || value == 0)
        value = 0;
    // The digits argument counts significant digits, not decimals. With 6 digits, 1234.5678
    // becomes "1234.57" and 1234567 becomes "1.23457e+06"; both forms read back as numbers.
    return QString::number(value, 'g', digits);
}

// Six significant digits hide the noise of widening a float to double: 0.1f is 0.10000000149 as a
// double but is still written as "0.1". The price is that a float needing more than six digits
// comes back slightly rounded.
QString floatText(float value)
{
    return numberText(double(value), 6);
}

// A decimal number; anything else, "nan" and "inf" included, reads 0.
double parseNumber(const QString &text)
{
    // The ok flag alone is not enough, because Qt converts the words "nan" and "inf" successfully;
    // the finite test turns those into 0 as well.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Converts straight to float, so the limit is the float range: "1e39" is too large here and reads
// 0, while parseNumber still returns it as a double.
float parseFloat(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

// "{a,b}" with at least one character inside; false for anything else.
bool parsePair(const QString &text, float *first, float *second)
{
    // The size test rejects "{}" and also a lone "{" or "}", so the mid() call below has at least
    // one character to take.
    if (text.size() <= 2 || !text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return false;
    // fields.value() returns an empty string past the end of the list, and that reads 0. So "{3}"
    // gives 3 and 0, "{,}" gives 0 and 0, and a third number in "{1,2,3}" is ignored. These still
    // count as pairs and return true; on false the outputs are left untouched.
    const QStringList fields = text.mid(1, text.size() - 2).split(QLatin1Char(','));
    *first = parseFloat(fields.value(0));
    *second = parseFloat(fields.value(1));
    return true;
}

// Both halves are narrowed to float and written with six digits, so points and sizes held as
// doubles lose precision on their way through the map: 0.123456789 is stored as 0.123457.
QString pairText(double first, double second)
{
    return QLatin1Char('{') + floatText(float(first)) + QLatin1Char(',') + floatText(float(second)) +
           QLatin1Char('}');
}

// The older "{r,g,b,a}" form with components in 0..1.
QRgb parseBraceColor(const QString &text)
{
    // Braces are removed wherever they occur, not just at the ends. The caller has already checked
    // that the text starts and ends with one.
    QString inner = text;
    inner.remove(QLatin1Char('{'));
    inner.remove(QLatin1Char('}'));
    const QStringList fields = inner.split(QLatin1Char(','));
    int channels[4];
    for (int i = 0; i < 4; ++i) {
        // Truncates instead of rounding: 0.5 * 255 = 127.5 gives 127. Truncation comes before the
        // range check, so a value just outside 0..1 is still accepted: 1.003 * 255 = 255.765
        // becomes 255, but 1.004 * 255 = 256.02 is rejected.
        const double scaled = std::trunc(double(parseFloat(fields.value(i))) * 255.0);
        // One component out of range discards the whole colour and yields 0, which is fully
        // transparent black. The check also keeps the cast to int within 0..255.
        if (scaled < 0 || scaled > 255)
            return 0;
        channels[i] = int(scaled);
    }
    // Alpha is the fourth field. A component that is absent or unreadable counts as 0, so
    // "{1,0,0}" becomes a fully transparent red, not an opaque one.
    return qRgba(channels[0], channels[1], channels[2], channels[3]);
}

// A speed outside 0.25..4 is a damaged value and plays at normal speed.
float speedOf(const SegmentPropertyMap *map)
{
    // A key that is absent reads 1, and one with unreadable text reads 0, which the range check
    // below also turns into 1. The result therefore lies in 0.25..4, and durationOf can divide by
    // it without meeting zero.
    const float speed = Segment::floatProperty(map, SegmentKeys::Speed, 1);
    return (speed > 4 || speed < 0.25f) ? 1.0f : speed;
}

} // namespace

// ---- Text forms ----

float Segment::floatProperty(const SegmentPropertyMap *map, const QString &key, float defaultValue)
{
    // The default stands for an absent map or key. A key that is present with unreadable text
    // reads 0 instead, whatever the default is. Accepting a null map lets callers pass on the
    // result of a failed lookup without checking it first.
    if (!map || !map->contains(key))
        return defaultValue;
    return parseFloat(map->text(key));
}

// Same rules as floatProperty, but the text is parsed at double precision, which matters for
// values written by setDoubleProperty with 16 digits.
double Segment::doubleProperty(const SegmentPropertyMap *map, const QString &key, double defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    return parseNumber(map->text(key));
}

int Segment::intProperty(const SegmentPropertyMap *map, const QString &key, int defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    bool ok = false;
    // Base 10 is fixed, so "010" reads 10 and a "0x" prefix is not understood. Text that is not a
    // whole number, such as "3.5", fails the conversion and reads 0 instead of being truncated to
    // 3.
    const int value = map->text(key).toInt(&ok, 10);
    return ok ? value : 0;
}

bool Segment::boolProperty(const SegmentPropertyMap *map, const QString &key, bool defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    // Just the integer 1 counts as true. "2" and the word "true" both give false, the latter
    // because it reads 0 as an integer. The presence check above is what lets a default of true
    // apply to an absent key.
    return intProperty(map, key, 0) == 1;
}

// Presence decides, not content: a key stored with empty text returns that empty text and not the
// default.
QString Segment::stringProperty(const SegmentPropertyMap *map, const QString &key, const QString &defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    return map->text(key);
}

QPointF Segment::pointProperty(const SegmentPropertyMap *map, const QString &key, const QPointF &defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    // Malformed text reads (0,0) and not the default. An anchor whose default is (0.5,0.5)
    // therefore moves to the origin if its stored text is damaged.
    return parsePoint(map->text(key));
}

QPointF Segment::scaleProperty(const SegmentPropertyMap *map, const QString &key)
{
    // An absent key means no scaling, (1,1). Each axis is then checked separately, so "{-2,0.5}"
    // reads (1,0.5). Zero is not negative and passes through, which also means that malformed
    // text, parsed as (0,0), stays (0,0).
    const QPointF scale = pointProperty(map, key, QPointF(1, 1));
    return QPointF(scale.x() < 0 ? 1.0 : scale.x(), scale.y() < 0 ? 1.0 : scale.y());
}

QSizeF Segment::sizeProperty(const SegmentPropertyMap *map, const QString &key, const QSizeF &defaultValue)
{
    if (!map || !map->contains(key))
        return defaultValue;
    // Malformed text reads (-1,-1), the value Qt uses for an invalid size, whereas a malformed
    // point reads (0,0).
    return parseSize(map->text(key));
}

QRgb Segment::colorProperty(const SegmentPropertyMap *map, const QString &key, QRgb defaultValue)
{
    // Tests for empty text instead of the presence of the key, unlike the other readers here, so a
    // colour stored as empty text also takes the default.
    const QString text = map ? map->text(key) : QString();
    if (text.isEmpty())
        return defaultValue;
    // Text in braces goes to the component parser, and everything else must be a colour that
    // QColor understands, such as "#aarrggbb" or a colour name. "{}" is too short for the first
    // branch, is no valid QColor name either, and ends up as opaque black.
    if (text.size() > 2 && text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
        return parseBraceColor(text);
    // Text that cannot be read as a colour gives opaque black, not the caller's default.
    if (!QColor::isValidColor(text))
        return 0xFF000000;
    return QColor(text).rgba();
}

void Segment::setStringProperty(SegmentPropertyMap *map, const QString &key, const QString &value)
{
    // The typed setters below all end here, so this is the one place where they touch the map.
    // Readers accept a null map, but writers need a real one; the assert checks this in builds
    // that have asserts enabled.
    Q_ASSERT(map);
    map->setText(key, value);
}

void Segment::setFloatProperty(SegmentPropertyMap *map, const QString &key, float value)
{
    setStringProperty(map, key, floatText(value));
}

// Sixteen significant digits keep almost the full precision of a double, so a value such as
// 45.123456789 comes back intact.
void Segment::setDoubleProperty(SegmentPropertyMap *map, const QString &key, double value)
{
    setStringProperty(map, key, numberText(value, 16));
}

// Keeps six significant digits like the float form: 45.123456789 is written as "45.1235". Use it
// where the text must match what setFloatProperty would write.
void Segment::setDoubleProperty6(SegmentPropertyMap *map, const QString &key, double value)
{
    setStringProperty(map, key, numberText(value, 6));
}

void Segment::setIntProperty(SegmentPropertyMap *map, const QString &key, int value)
{
    setStringProperty(map, key, QString::number(value));
}

void Segment::setBoolProperty(SegmentPropertyMap *map, const QString &key, bool value)
{
    // Written as "1" or "0", which matches the test for 1 in boolProperty.
    setIntProperty(map, key, value ? 1 : 0);
}

void Segment::setPointProperty(SegmentPropertyMap *map, const QString &key, const QPointF &value)
{
    setStringProperty(map, key, pointText(value));
}

void Segment::setSizeProperty(SegmentPropertyMap *map, const QString &key, const QSizeF &value)
{
    setStringProperty(map, key, sizeText(value));
}

void Segment::setColorProperty(SegmentPropertyMap *map, const QString &key, QRgb value)
{
    // QRgb holds its bytes as alpha, red, green, blue, so opaque red is written "#ffff0000", a
    // form QColor reads back with its alpha. The padding to eight digits matters for low alpha:
    // 0x0000ff00 without it would become "#ff00", which QColor does not accept.
    setStringProperty(map, key, QString::asprintf("#%08x", value));
}

QString Segment::pointText(const QPointF &point)
{
    return pairText(point.x(), point.y());
}

// Reverses pointText. Text that is not a pair gives the origin, so a caller cannot tell damaged
// text from a stored "{0,0}".
QPointF Segment::parsePoint(const QString &text)
{
    float x = 0;
    float y = 0;
    return parsePair(text, &x, &y) ? QPointF(x, y) : QPointF(0, 0);
}

QString Segment::sizeText(const QSizeF &size)
{
    return pairText(size.width(), size.height());
}

QSizeF Segment::parseSize(const QString &text)
{
    float width = 0;
    float height = 0;
    // The (-1,-1) result marks text that was not a pair at all. A pair with an unreadable half
    // still counts: "{5}" reads as width 5, height 0.
    return parsePair(text, &width, &height) ? QSizeF(width, height) : QSizeF(-1, -1);
}

float Segment::rangeStartOf(const SegmentPropertyMap *map)
{
    // A negative start is raised to 0, so a segment cannot begin before time zero.
    return std::max(floatProperty(map, K::RangeStart, 0), 0.0f);
}

float Segment::durationOf(const SegmentPropertyMap *map)
{
    // Length on the timeline, not in the source: a stored range of 10 at speed 2 lasts 5, and at
    // speed 0.5 lasts 20. Code that needs the time a segment occupies must use this instead of
    // reading the range key directly.
    return floatProperty(map, K::RangeDuration, 0) / speedOf(map);
}

// ---- Typed values ----

QString Segment::type() const { return stringProperty(properties(), K::Type, QString()); }
// Writing goes straight to the segment's own map, as in the setters below. They do no range checks
// apart from setSpeed, so a caller must pass a value that makes sense.
void Segment::setType(const QString &type) { setStringProperty(properties(), K::Type, type); }
int Segment::trackId() const { return intProperty(properties(), K::TrackId, 0); }
void Segment::setTrackId(int trackId) { setIntProperty(properties(), K::TrackId, trackId); }
QString Segment::uid() const { return stringProperty(properties(), K::UId, QString()); }

float Segment::rangeStart() const { return rangeStartOf(properties()); }
float Segment::duration() const { return durationOf(properties()); }

float Segment::speed() const { return speedOf(properties()); }

// Clamping keeps the stored speed within the range speedOf accepts. setSpeed(8) stores 4, whereas
// an 8 already in the map would read back as 1. Changing the speed also changes duration(), and
// with it the times of keyframe spans, which are stored as fractions of that duration.
void Segment::setSpeed(float speed) { setFloatProperty(properties(), K::Speed, std::clamp(speed, 0.25f, 4.0f)); }

float Segment::userMixVolume() const { return floatProperty(properties(), K::UserVolume, 1); }
void Segment::setUserMixVolume(float volume) { setFloatProperty(properties(), K::UserVolume, volume); }
float Segment::pitch() const { return floatProperty(properties(), K::Pitch, 1); }
void Segment::setPitch(float pitch) { setFloatProperty(properties(), K::Pitch, pitch); }

QPointF Segment::userTransformScale() const
{
    // Goes through scaleProperty so that a negative axis reads 1. The setter stores the pair as
    // given, so a negative scale is written but does not read back.
    return scaleProperty(properties(), K::UserScale);
}

void Segment::setUserTransformScale(const QPointF &scale) { setPointProperty(properties(), K::UserScale, scale); }

QPointF Segment::userTransformTranslation() const
{
    return pointProperty(properties(), K::UserTranslation, QPointF(0, 0));
}

void Segment::setUserTransformTranslation(const QPointF &translation)
{
    setPointProperty(properties(), K::UserTranslation, translation);
}

float Segment::userTransparency() const { return floatProperty(properties(), K::UserTransparency, 0); }
void Segment::setUserTransparency(float transparency)
{
    setFloatProperty(properties(), K::UserTransparency, transparency);
}

// Rotation is the one transform value kept as a double with 16 digits here; the keyframe states
// hold the same key as a float with six.
double Segment::userTransformRotation() const { return doubleProperty(properties(), K::UserRotation, 0); }
void Segment::setUserTransformRotation(double rotation)
{
    setDoubleProperty(properties(), K::UserRotation, rotation);
}

int Segment::userTransformFlip() const { return intProperty(properties(), K::UserFlip, 0); }
void Segment::setUserTransformFlip(int flipBits) { setIntProperty(properties(), K::UserFlip, flipBits); }
float Segment::userTransformRotationX() const { return floatProperty(properties(), K::UserRotationX, 0); }
void Segment::setUserTransformRotationX(float radians) { setFloatProperty(properties(), K::UserRotationX, radians); }
float Segment::userTransformRotationY() const { return floatProperty(properties(), K::UserRotationY, 0); }
void Segment::setUserTransformRotationY(float radians) { setFloatProperty(properties(), K::UserRotationY, radians); }

QPointF Segment::userTransformAnchorPoint() const
{
    // The default (0.5,0.5) applies when no anchor is stored. The keyframe getter
    // transitionAnchorPoint uses the same default, and the two must stay equal.
    return pointProperty(properties(), K::UserAnchorPoint, QPointF(0.5, 0.5));
}

void Segment::setUserTransformAnchorPoint(const QPointF &anchor)
{
    setPointProperty(properties(), K::UserAnchorPoint, anchor);
}

QPointF Segment::userPoint0Offset() const { return pointProperty(properties(), K::UserPoint0Offset, QPointF()); }
void Segment::setUserPoint0Offset(const QPointF &offset) { setPointProperty(properties(), K::UserPoint0Offset, offset); }
QPointF Segment::userPoint1Offset() const { return pointProperty(properties(), K::UserPoint1Offset, QPointF()); }
void Segment::setUserPoint1Offset(const QPointF &offset) { setPointProperty(properties(), K::UserPoint1Offset, offset); }
QPointF Segment::userPoint2Offset() const { return pointProperty(properties(), K::UserPoint2Offset, QPointF()); }
void Segment::setUserPoint2Offset(const QPointF &offset) { setPointProperty(properties(), K::UserPoint2Offset, offset); }
QPointF Segment::userPoint3Offset() const { return pointProperty(properties(), K::UserPoint3Offset, QPointF()); }
void Segment::setUserPoint3Offset(const QPointF &offset) { setPointProperty(properties(), K::UserPoint3Offset, offset); }
bool Segment::perspectiveEnabled() const { return boolProperty(properties(), K::Perspective, false); }
void Segment::setPerspectiveEnabled(bool enabled) { setBoolProperty(properties(), K::Perspective, enabled); }

float Segment::borderWidth() const { return floatProperty(properties(), K::BorderWidth, 0); }
void Segment::setBorderWidth(float width) { setFloatProperty(properties(), K::BorderWidth, width); }
float Segment::borderWidthFraction() const { return floatProperty(properties(), K::BorderWidthFraction, 0); }
void Segment::setBorderWidthFraction(float fraction)
{
    setFloatProperty(properties(), K::BorderWidthFraction, fraction);
}
void Segment::setBorderColor(QRgb color) { setColorProperty(properties(), K::BorderColor, color); }
bool Segment::borderStroke() const { return boolProperty(properties(), K::BorderStroke, false); }
void Segment::setBorderStroke(bool stroke) { setBoolProperty(properties(), K::BorderStroke, stroke); }
int Segment::borderStrokeTolerance() const { return intProperty(properties(), K::BorderStrokeTolerance, 100); }
void Segment::setBorderStrokeTolerance(int tolerance)
{
    setIntProperty(properties(), K::BorderStrokeTolerance, tolerance);
}
int Segment::borderStrokeStrength() const { return intProperty(properties(), K::BorderStrokeStrength, 100); }
void Segment::setBorderStrokeStrength(int strength)
{
    setIntProperty(properties(), K::BorderStrokeStrength, strength);
}
float Segment::cornerRadius() const { return floatProperty(properties(), K::CornerRadius, 0); }
void Segment::setCornerRadius(float radius) { setFloatProperty(properties(), K::CornerRadius, radius); }
float Segment::cornerRadiusFraction() const { return floatProperty(properties(), K::CornerRadiusFraction, 0); }
void Segment::setCornerRadiusFraction(float fraction)
{
    setFloatProperty(properties(), K::CornerRadiusFraction, fraction);
}

QSizeF Segment::shadowOffset() const { return sizeProperty(properties(), K::ShadowOffset, QSizeF(0, 0)); }
void Segment::setShadowOffset(const QSizeF &offset) { setSizeProperty(properties(), K::ShadowOffset, offset); }
QSizeF Segment::shadowPixelOffset() const { return sizeProperty(properties(), K::ShadowPixelOffset, QSizeF(0, 0)); }
void Segment::setShadowPixelOffset(const QSizeF &offset)
{
    setSizeProperty(properties(), K::ShadowPixelOffset, offset);
}
QSizeF Segment::shadowOffsetFraction() const
{
    // The default (-1,-1) is also what malformed text reads, so the value alone does not show
    // whether the key is stored. shadowOffsetFractionExists answers that by asking the map.
    return sizeProperty(properties(), K::ShadowOffsetFraction, QSizeF(-1, -1));
}
void Segment::setShadowOffsetFraction(const QSizeF &offset)
{
    setSizeProperty(properties(), K::ShadowOffsetFraction, offset);
}
bool Segment::shadowOffsetFractionExists() const { return properties()->contains(K::ShadowOffsetFraction); }
float Segment::shadowOpacity() const { return floatProperty(properties(), K::ShadowOpacity, 0); }
void Segment::setShadowOpacity(float opacity) { setFloatProperty(properties(), K::ShadowOpacity, opacity); }
float Segment::shadowRadiusFraction() const
{
    // The default is a fraction of the video width: 0.003125 * 1920 gives a radius of 6, and at a
    // width of 640 it gives 2.
    return floatProperty(properties(), K::ShadowRadiusFraction, 0.003125f);
}
void Segment::setShadowRadiusFraction(float fraction)
{
    setFloatProperty(properties(), K::ShadowRadiusFraction, fraction);
}

void Segment::setShadowRadiusWithVideoWidth(float radius, float videoWidth)
{
    // Storing the radius relative to the width lets it scale with the output: 6 at width 1920 is
    // kept as 0.003125. The width must not be zero; a radius of 6 divided by 0 is infinite and
    // would be stored as 0.
    setShadowRadiusFraction(radius / videoWidth);
}

float Segment::shadowRadiusWithVideoWidth(float videoWidth) const
{
    return shadowRadiusFraction() * videoWidth;
}

QRgb Segment::shadowColor() const { return colorProperty(properties(), K::ShadowColor, 0xFF000000); }
void Segment::setShadowColor(QRgb color) { setColorProperty(properties(), K::ShadowColor, color); }

QPointF Segment::cropTopLeft() const { return pointProperty(properties(), K::CropTopLeft, QPointF(0, 0)); }
void Segment::setCropTopLeft(const QPointF &corner) { setPointProperty(properties(), K::CropTopLeft, corner); }
// Together with a top left of (0,0), the default (1,1) leaves the full picture uncropped. The
// corners are in fractions of the picture.
QPointF Segment::cropBottomRight() const { return pointProperty(properties(), K::CropBottomRight, QPointF(1, 1)); }
void Segment::setCropBottomRight(const QPointF &corner)
{
    setPointProperty(properties(), K::CropBottomRight, corner);
}
float Segment::featheringLeft() const { return floatProperty(properties(), K::FeatheringX0, 0); }
void Segment::setFeatheringLeft(float feathering) { setFloatProperty(properties(), K::FeatheringX0, feathering); }
float Segment::featheringTop() const { return floatProperty(properties(), K::FeatheringY0, 0); }
void Segment::setFeatheringTop(float feathering) { setFloatProperty(properties(), K::FeatheringY0, feathering); }
float Segment::featheringRight() const { return floatProperty(properties(), K::FeatheringX1, 0); }
void Segment::setFeatheringRight(float feathering) { setFloatProperty(properties(), K::FeatheringX1, feathering); }
float Segment::featheringBottom() const { return floatProperty(properties(), K::FeatheringY1, 0); }
void Segment::setFeatheringBottom(float feathering) { setFloatProperty(properties(), K::FeatheringY1, feathering); }

// The colour adjustments are whole numbers with 0 as the default. An unreadable value also reads
// 0, so here damaged text and an absent key give the same result.
int Segment::colorSaturation() const { return intProperty(properties(), K::ClrSaturation, 0); }
void Segment::setColorSaturation(int value) { setIntProperty(properties(), K::ClrSaturation, value); }
int Segment::colorBrightness() const { return intProperty(properties(), K::ClrBrightness, 0); }
void Segment::setColorBrightness(int value) { setIntProperty(properties(), K::ClrBrightness, value); }
int Segment::colorContrast() const { return intProperty(properties(), K::ClrContrast, 0); }
void Segment::setColorContrast(int value) { setIntProperty(properties(), K::ClrContrast, value); }
int Segment::colorWhiteBalance() const { return intProperty(properties(), K::ClrWhiteBalance, 0); }
void Segment::setColorWhiteBalance(int value) { setIntProperty(properties(), K::ClrWhiteBalance, value); }
int Segment::colorExposure() const { return intProperty(properties(), K::ClrExposure, 0); }
void Segment::setColorExposure(int value) { setIntProperty(properties(), K::ClrExposure, value); }
int Segment::colorHue() const { return intProperty(properties(), K::ClrHue, 0); }
void Segment::setColorHue(int value) { setIntProperty(properties(), K::ClrHue, value); }
int Segment::colorHighlights() const { return intProperty(properties(), K::ClrHighlights, 0); }
void Segment::setColorHighlights(int value) { setIntProperty(properties(), K::ClrHighlights, value); }
int Segment::colorShadows() const { return intProperty(properties(), K::ClrShadows, 0); }
void Segment::setColorShadows(int value) { setIntProperty(properties(), K::ClrShadows, value); }
int Segment::colorRed() const { return intProperty(properties(), K::ClrRed, 0); }
void Segment::setColorRed(int value) { setIntProperty(properties(), K::ClrRed, value); }
int Segment::colorGreen() const { return intProperty(properties(), K::ClrGreen, 0); }
void Segment::setColorGreen(int value) { setIntProperty(properties(), K::ClrGreen, value); }
int Segment::colorBlue() const { return intProperty(properties(), K::ClrBlue, 0); }
void Segment::setColorBlue(int value) { setIntProperty(properties(), K::ClrBlue, value); }

bool Segment::chromaKeyEnabled() const { return boolProperty(properties(), K::KeyEnabled, false); }
void Segment::setChromaKeyEnabled(bool enabled) { setBoolProperty(properties(), K::KeyEnabled, enabled); }
// Here the default and the unreadable case differ: no key gives 40, while text that is not a whole
// number gives 0. The same holds for the smoothing below with its default of 10.
int Segment::chromaKeySensitivity() const { return intProperty(properties(), K::KeySensitivity, 40); }
void Segment::setChromaKeySensitivity(int sensitivity)
{
    setIntProperty(properties(), K::KeySensitivity, sensitivity);
}
int Segment::chromaKeySmoothing() const { return intProperty(properties(), K::KeySmoothing, 10); }
void Segment::setChromaKeySmoothing(int smoothing) { setIntProperty(properties(), K::KeySmoothing, smoothing); }
// Opaque green applies when no colour is stored; text that is not a colour reads opaque black
// instead.
QRgb Segment::chromaKeyColor() const { return colorProperty(properties(), K::KeyColor, 0xFF00FF00); }
void Segment::setChromaKeyColor(QRgb color) { setColorProperty(properties(), K::KeyColor, color); }

QRgb Segment::borderColor() const
{
    // Opaque white is the default here, unlike the shadow colour, which defaults to opaque black.
    return colorProperty(properties(), K::BorderColor, 0xFFFFFFFF);
}
