#pragma once

#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QVariant>

class DrawingSegment;
class ImageSegment;
class MovieSegment;
class Segment;
class TextSegment;

// The style choices the user made last in the segment inspector, given to segments created later so that a new
// title, picture, drawing or clip looks like the last one styled. Pictures, drawings, movies and texts each have
// their own values; the chroma-key and border-stroke values are shared. They live in the settings group "User":
// read when the instance is first used, written only by save and only when a put came since the last save.
// "Fraction" values are fractions of the video size, the others pixels of the segment's picture.
//
// GUI thread only, no lock. One instance per process, owned by the class: created by instance, destroyed only by
// reset.
class UserHabits
{
public:
    // The process-wide instance, loaded from the store on the first call.
    static UserHabits *instance();
    // Discards the instance without saving, then removes every key of the group "User"; the next instance
    // starts from the defaults.
    static void reset();

    // Reads every value from the group "User", defaults for absent keys.
    void load();
    // Writes every value and flushes the store when a put came since the last save; otherwise writes nothing.
    void save();
    // Whether a put came since the last load or save.
    bool isChanged() const { return m_changed; }

    // Each put stores its value and marks the instance changed, even when the value is the same as before.
    // videoSize is the video size the text size was chosen for; (0, 0) when unknown.
    void putTextSize(float size, const QSizeF &videoSize);
    void putTextFont(const QString &font, const QString &style);
    void putTextColor(QRgb color);
    void putTextBorderSize(float size);
    void putTextBorderColor(QRgb color);
    void putTextShadowOpacity(float opacity);
    void putTextShadowOffset(const QSizeF &offset);
    void putTextShadowOffsetFraction(const QSizeF &offset);
    void putTextShadowRadiusFraction(float fraction);
    void putTextShadowColor(QRgb color);
    void putTextAlignment(int align);
    // Only red, green and blue are applied; the back plate's alpha comes from putTextBackColorAlpha.
    void putTextBackColor(QRgb color);
    // 0 to 1.
    void putTextBackColorAlpha(float alpha);
    void putTextBackInsetFraction(float fraction);
    void putTextBackCornerRadiusFraction(float fraction);

    void putImageBorderSize(float size);
    // A fraction of exactly 0 zeroes the absolute border size too.
    void putImageBorderSizeFraction(float fraction);
    void putImageBorderColor(QRgb color);
    void putImageBorderStroke(bool stroke);
    void putImageShadowOpacity(float opacity);
    void putImageShadowOffset(const QSizeF &offset);
    void putImageShadowOffsetFraction(const QSizeF &offset);
    void putImageShadowRadiusFraction(float fraction);
    void putImageShadowColor(QRgb color);
    void putImageCornerRadius(float radius);
    // A fraction of exactly 0 zeroes the absolute corner radius too.
    void putImageCornerRadiusFraction(float fraction);

    void putDrawingBorderSize(float size);
    // A fraction of exactly 0 zeroes the absolute border size too.
    void putDrawingBorderSizeFraction(float fraction);
    void putDrawingBorderColor(QRgb color);
    void putDrawingBorderStroke(bool stroke);
    void putDrawingShadowOpacity(float opacity);
    void putDrawingShadowOffset(const QSizeF &offset);
    void putDrawingShadowOffsetFraction(const QSizeF &offset);
    void putDrawingShadowRadiusFraction(float fraction);
    void putDrawingShadowColor(QRgb color);
    void putDrawingCornerRadius(float radius);
    // A fraction of exactly 0 zeroes the absolute corner radius too.
    void putDrawingCornerRadiusFraction(float fraction);

    void putMovieBorderSizeFraction(float fraction);
    void putMovieBorderColor(QRgb color);
    void putMovieBorderStroke(bool stroke);
    void putMovieShadowOpacity(float opacity);
    void putMovieShadowRadiusFraction(float fraction);
    void putMovieShadowColor(QRgb color);
    void putMovieShadowOffsetFraction(const QSizeF &offset);
    void putMovieCornerRadiusFraction(float fraction);

    void putChromaKeySensitivity(int sensitivity);
    void putChromaKeySmoothing(int smoothing);
    void putChromaKeyColor(QRgb color);
    void putBorderStrokeTolerance(int tolerance);
    void putBorderStrokeStrength(int strength);

    // Write the remembered values of one kind into a new (or existing) segment of that kind through its setters.
    // A fraction of 0 (or a shadow offset fraction with a side of 0 or less) selects the absolute value beside it;
    // otherwise the segment keeps its own absolute value. The segment must not be null. Nothing of this record
    // changes.
    void applyHabitsToTextSegment(TextSegment *segment) const;
    void applyHabitsToImageSegment(ImageSegment *segment) const;
    void applyHabitsToDrawingSegment(DrawingSegment *segment) const;
    void applyHabitsToMovieSegment(MovieSegment *segment) const;

    // The remembered values, in the order in which they are read and written.
    enum Value {
        TextSize,
        TextVideoSize,
        TextFont,
        TextStyle,
        TextColor,
        TextBorderSize,
        TextBorderColor,
        TextShadowOpacity,
        TextShadowOffset,
        TextShadowOffsetFraction,
        TextShadowRadiusFraction,
        TextShadowColor,
        TextAlignment,
        TextBackColor,
        TextBackColorAlpha,
        TextBackInset,
        TextBackCornerRadius,
        ImageBorderSize,
        ImageBorderSizeFraction,
        ImageBorderColor,
        ImageBorderStroke,
        ImageShadowOpacity,
        ImageShadowOffset,
        ImageShadowOffsetFraction,
        ImageShadowRadiusFraction,
        ImageShadowColor,
        ImageCornerRadius,
        ImageCornerRadiusFraction,
        DrawingBorderSize,
        DrawingBorderSizeFraction,
        DrawingBorderColor,
        DrawingBorderStroke,
        DrawingShadowOpacity,
        DrawingShadowOffset,
        DrawingShadowOffsetFraction,
        DrawingShadowRadiusFraction,
        DrawingShadowColor,
        DrawingCornerRadius,
        DrawingCornerRadiusFraction,
        MovieBorderSizeFraction,
        MovieBorderColor,
        MovieBorderStroke,
        MovieShadowOpacity,
        MovieShadowRadiusFraction,
        MovieShadowColor,
        MovieShadowOffsetFraction,
        MovieCornerRadiusFraction,
        ChromaKeySensitivity,
        ChromaKeySmoothing,
        ChromaKeyColor,
        BorderStrokeTolerance,
        BorderStrokeStrength,
        ValueCount
    };

private:
    // The values a picture or a drawing is styled with.
    struct PictureStyle;

    UserHabits();

    void put(Value value, const QVariant &stored);
    void putFractionOrZero(Value fraction, Value absolute, float value);
    void applyPictureStyle(Segment *segment, const PictureStyle &style) const;
    void applySharedKeying(Segment *segment) const;

    float floatValue(Value value) const { return m_values[value].toFloat(); }
    QSizeF sizeValue(Value value) const { return m_values[value].toSizeF(); }
    QString stringValue(Value value) const { return m_values[value].toString(); }
    QRgb colorValue(Value value) const { return m_values[value].toUInt(); }
    int intValue(Value value) const { return m_values[value].toInt(); }
    bool boolValue(Value value) const { return m_values[value].toBool(); }

    QVariant m_values[ValueCount];
    bool m_changed = false;
};
