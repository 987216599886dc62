/*
 * Remembers the styling last put for titles, pictures, drawings and movies and copies it onto
 * segments. Each value has a table row with its store key, form and default; load and save walk
 * that table and convert through fromStore and toStore. The put methods change only the record in
 * memory and mark it changed, so nothing reaches QSettings before save runs. The apply methods
 * read the record and write to a segment through its setters. The record is shared through
 * instance(), which creates and loads it on first use, until reset drops it.
 */
#include "project/segments/userhabits.h"

#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/textsegment.h"

#include <QSettings>

#include <array>

namespace {

const QString kGroup = QStringLiteral("User");

// Selects the conversion between record and store. It is needed on reading because some QSettings
// formats, such as INI files, hand numbers and booleans back as text.
enum class Form { Float, Size, String, Color, Int, Bool };

// The default must already have the type that fromStore returns for the form, because the
// constructor copies it into the record unconverted.
struct Entry
{
    QString key;
    Form form;
    QVariant defaultValue;
};

// Shared defaults of the table. entries() copies them on its first call, so that call must not
// come from the static initialization of another source file, when they may not exist yet.
const QVariant kNoSize = QSizeF(0, 0);
const QVariant kNoFloat = 0.0f;
const QVariant kShadowRadius = 0.003125f;
const QVariant kWhite = QRgb(0xFFFFFFFF);
const QVariant kBlack = QRgb(0xFF000000);
const QVariant kNo = false;

// One row per value, in the order of UserHabits::Value.
const std::array<Entry, UserHabits::ValueCount> &entries()
{
    // The array size catches a surplus row but not a missing one: the table would still compile,
    // with an empty row at its end and the later values shifted against their keys. Renaming a key
    // makes load() miss what was stored under the old name and use the default.
    static const std::array<Entry, UserHabits::ValueCount> table = {{
        {QStringLiteral("TextSize"), Form::Float, 80.0f},
        {QStringLiteral("TextVideoSize"), Form::Size, kNoSize},
        {QStringLiteral("TextFont"), Form::String, QStringLiteral("Helvetica")},
        {QStringLiteral("TextStyle"), Form::String, QString()},
        {QStringLiteral("TextColor"), Form::Color, kWhite},
        {QStringLiteral("TextBorderSize"), Form::Float, kNoFloat},
        {QStringLiteral("TextBorderColor"), Form::Color, QRgb(0xFFFFFF00)},
        {QStringLiteral("TextShadowOpacity"), Form::Float, kNoFloat},
        {QStringLiteral("TextShadowOffset"), Form::Size, kNoSize},
        {QStringLiteral("TextShadowOffsetFraction"), Form::Size, kNoSize},
        {QStringLiteral("TextShadowRadiusFraction"), Form::Float, kShadowRadius},
        {QStringLiteral("TextShadowColor"), Form::Color, kBlack},
        {QStringLiteral("TextAlignment"), Form::Int, 1},
        {QStringLiteral("TextBackColor"), Form::Color, QRgb(0x00FF00FF)},
        {QStringLiteral("TextBackColorAlpha"), Form::Float, kNoFloat},
        {QStringLiteral("TextBackInset"), Form::Float, kNoFloat},
        {QStringLiteral("TextBackCornerRadius"), Form::Float, kNoFloat},
        {QStringLiteral("ImageBorderSize"), Form::Float, kNoFloat},
        {QStringLiteral("ImageBorderSizeFraction"), Form::Float, kNoFloat},
        {QStringLiteral("ImageBorderColor"), Form::Color, kWhite},
        {QStringLiteral("ImageBorderStroke"), Form::Bool, kNo},
        {QStringLiteral("ImageShadowOpacity"), Form::Float, kNoFloat},
        {QStringLiteral("ImageShadowOffset"), Form::Size, kNoSize},
        {QStringLiteral("ImageShadowOffsetFraction"), Form::Size, kNoSize},
        {QStringLiteral("ImageShadowRadiusFraction"), Form::Float, kShadowRadius},
        {QStringLiteral("ImageShadowColor"), Form::Color, kBlack},
        {QStringLiteral("ImageCornerRadius"), Form::Float, kNoFloat},
        {QStringLiteral("ImageCornerRadiusFraction"), Form::Float, kNoFloat},
        {QStringLiteral("DrawingBorderSize"), Form::Float, kNoFloat},
        {QStringLiteral("DrawingBorderSizeFraction"), Form::Float, kNoFloat},
        {QStringLiteral("DrawingBorderColor"), Form::Color, kWhite},
        {QStringLiteral("DrawingBorderStroke"), Form::Bool, kNo},
        {QStringLiteral("DrawingShadowOpacity"), Form::Float, kNoFloat},
        {QStringLiteral("DrawingShadowOffset"), Form::Size, kNoSize},
        {QStringLiteral("DrawingShadowOffsetFraction"), Form::Size, kNoSize},
        {QStringLiteral("DrawingShadowRadiusFraction"), Form::Float, kShadowRadius},
        {QStringLiteral("DrawingShadowColor"), Form::Color, kBlack},
        {QStringLiteral("DrawingCornerRadius"), Form::Float, kNoFloat},
        {QStringLiteral("DrawingCornerRadiusFraction"), Form::Float, kNoFloat},
        {QStringLiteral("MovieBorderSizeFraction"), Form::Float, kNoFloat},
        {QStringLiteral("MovieBorderColor"), Form::Color, kWhite},
        {QStringLiteral("MovieBorderStroke"), Form::Bool, kNo},
        {QStringLiteral("MovieShadowOpacity"), Form::Float, kNoFloat},
        {QStringLiteral("MovieShadowRadiusFraction"), Form::Float, kShadowRadius},
        {QStringLiteral("MovieShadowColor"), Form::Color, kBlack},
        {QStringLiteral("MovieShadowOffsetFraction"), Form::Size, kNoSize},
        {QStringLiteral("MovieCornerRadiusFraction"), Form::Float, kNoFloat},
        {QStringLiteral("ChromaKeySensitivity"), Form::Int, 40},
        {QStringLiteral("ChromaKeySmoothing"), Form::Int, 10},
        {QStringLiteral("ChromaKeyColor"), Form::Color, QRgb(0xFF00FF00)},
        {QStringLiteral("BorderStrokeTolerance"), Form::Int, 100},
        {QStringLiteral("BorderStrokeStrength"), Form::Int, 100},
    }};
    return table;
}

// A stored value converted to the form the record keeps.
QVariant fromStore(const QVariant &stored, Form form)
{
    // There is no default case, so that a compiler can warn when a new form is added without its
    // conversion.
    switch (form) {
    case Form::Float:
        return stored.toFloat();
    case Form::Size:
        return stored.toSizeF();
    case Form::String:
        return stored.toString();
    case Form::Color:
        // Stored as a signed 32-bit integer: an opaque colour reads back from a negative number.
        return QRgb(quint32(stored.toInt()));
    case Form::Int:
        return stored.toInt();
    case Form::Bool:
        return stored.toBool();
    }
    return stored;
}

// The float as the double of its shortest decimal form, so that the store reads 0.003125 rather than the float's
// binary value widened (0.00312500004656613) and still gives back the same float.
double shortestDecimal(float value)
{
    // Tries one significant digit, then two, and so on until the text converts back to the same
    // float. For 0.003125 the shorter attempts give other floats and four digits are the first to
    // match; 80 already matches with one.
    for (int digits = 1; digits < 9; ++digits) {
        const double candidate = QString::number(double(value), 'g', digits).toDouble();
        if (float(candidate) == value)
            return candidate;
    }
    // Nine significant digits identify every finite float, so this last form needs no comparison.
    return QString::number(double(value), 'g', 9).toDouble();
}

QVariant toStore(const QVariant &value, Form form)
{
    switch (form) {
    case Form::Float:
        return shortestDecimal(value.toFloat());
    case Form::Color:
        // The counterpart of the cast in fromStore: 0xFFFFFF00 is stored as -256, and -256 read
        // back gives 0xFFFFFF00 again.
        return qint32(value.toUInt());
    case Form::Size:
    case Form::String:
    case Form::Int:
    case Form::Bool:
        return value;
    }
    return value;
}

// Null before the first instance() and again after reset(). It is created and deleted without a
// lock, so callers must not do either from several threads at once.
UserHabits *s_instance = nullptr;

} // namespace

// Names where each part of a style lies in the record, not the values themselves. This lets
// applyPictureStyle serve pictures and drawings with one body.
struct UserHabits::PictureStyle
{
    Value borderSize;
    Value borderSizeFraction;
    Value borderColor;
    Value borderStroke;
    Value shadowOpacity;
    Value shadowOffset;
    Value shadowOffsetFraction;
    Value shadowRadiusFraction;
    Value shadowColor;
    Value cornerRadius;
    Value cornerRadiusFraction;
};

UserHabits::UserHabits()
{
    // Gives each value its default, so the record is complete even before load() has read the
    // store.
    for (int i = 0; i < ValueCount; ++i)
        m_values[i] = entries()[i].defaultValue;
}

UserHabits *UserHabits::instance()
{
    if (!s_instance) {
        s_instance = new UserHabits;
        s_instance->load();
        // A record just loaded matches the store, so save() has nothing to write until the first
        // put.
        s_instance->m_changed = false;
    }
    return s_instance;
}

void UserHabits::reset()
{
    // Changes that were not saved are lost with the record, and pointers obtained from instance()
    // earlier must not be used any more. The next instance() finds an empty group and starts from
    // the defaults.
    delete s_instance;
    s_instance = nullptr;
    QSettings store;
    // Opening the group limits the removal to the keys of this record; other settings of the
    // application stay.
    store.beginGroup(kGroup);
    store.remove(QString());
    store.endGroup();
}

void UserHabits::load()
{
    QSettings store;
    store.beginGroup(kGroup);
    for (int i = 0; i < ValueCount; ++i) {
        const Entry &entry = entries()[i];
        // The default is converted to its stored form first, so that an absent key and a present
        // one take the same way back. Opaque black goes in as -16777216 and comes out as
        // 0xFF000000.
        m_values[i] = fromStore(store.value(entry.key, toStore(entry.defaultValue, entry.form)), entry.form);
    }
    store.endGroup();
}

void UserHabits::save()
{
    // Saves nothing when no put came since the last load or save.
    if (!m_changed)
        return;
    QSettings store;
    store.beginGroup(kGroup);
    // Writes the whole record, including values that were never put. After a first save, a default
    // changed in the table therefore no longer reaches that user.
    for (int i = 0; i < ValueCount; ++i) {
        const Entry &entry = entries()[i];
        store.setValue(entry.key, toStore(m_values[i], entry.form));
    }
    store.endGroup();
    store.sync();
    m_changed = false;
}

void UserHabits::put(Value value, const QVariant &stored)
{
    // The value must fit the form in its table row, since save() converts by the row and not by
    // what is held here. The record counts as changed even when the same value is put again.
    m_values[value] = stored;
    m_changed = true;
}

void UserHabits::putFractionOrZero(Value fraction, Value absolute, float value)
{
    // Suppose the absolute border size is 5 and the fraction becomes 0: applyPictureStyle would
    // then fall back to 5. Clearing the absolute value as well makes the result no border. A
    // fraction other than 0 leaves the absolute value untouched, as it is not read then.
    put(fraction, value);
    // Back to 0 means back to no fraction-based style: the absolute value must not come back in its place.
    if (value == 0)
        put(absolute, 0.0f);
}

void UserHabits::putTextSize(float size, const QSizeF &videoSize)
{
    // The size means something only together with the video size it was chosen for, so one call
    // replaces both.
    put(TextVideoSize, videoSize);
    put(TextSize, size);
}

void UserHabits::putTextFont(const QString &font, const QString &style)
{
    // Style names belong to a font family, so the two are replaced together and an old style is
    // not left with a new font.
    put(TextFont, font);
    put(TextStyle, style);
}

void UserHabits::putTextColor(QRgb color) { put(TextColor, color); }
void UserHabits::putTextBorderSize(float size) { put(TextBorderSize, size); }
void UserHabits::putTextBorderColor(QRgb color) { put(TextBorderColor, color); }
void UserHabits::putTextShadowOpacity(float opacity) { put(TextShadowOpacity, opacity); }
void UserHabits::putTextShadowOffset(const QSizeF &offset) { put(TextShadowOffset, offset); }
void UserHabits::putTextShadowOffsetFraction(const QSizeF &offset) { put(TextShadowOffsetFraction, offset); }
void UserHabits::putTextShadowRadiusFraction(float fraction) { put(TextShadowRadiusFraction, fraction); }
void UserHabits::putTextShadowColor(QRgb color) { put(TextShadowColor, color); }
void UserHabits::putTextAlignment(int align) { put(TextAlignment, align); }
void UserHabits::putTextBackColor(QRgb color) { put(TextBackColor, color); }
// An opacity from 0 to 1, kept apart from the colour; TextSegment::setBackColorAlpha turns it into
// the alpha byte.
void UserHabits::putTextBackColorAlpha(float alpha) { put(TextBackColorAlpha, alpha); }
// Kept as TextBackInset and handed to TextSegment::setBackInset unchanged; the corner radius below
// is treated the same way.
void UserHabits::putTextBackInsetFraction(float fraction) { put(TextBackInset, fraction); }
void UserHabits::putTextBackCornerRadiusFraction(float fraction) { put(TextBackCornerRadius, fraction); }

// Shows only while the remembered border fraction is 0, because applyPictureStyle reads the
// absolute size in that case alone. The absolute corner radius depends on its fraction in the same
// way.
void UserHabits::putImageBorderSize(float size) { put(ImageBorderSize, size); }
void UserHabits::putImageBorderSizeFraction(float fraction)
{
    putFractionOrZero(ImageBorderSizeFraction, ImageBorderSize, fraction);
}
void UserHabits::putImageBorderColor(QRgb color) { put(ImageBorderColor, color); }
void UserHabits::putImageBorderStroke(bool stroke) { put(ImageBorderStroke, stroke); }
void UserHabits::putImageShadowOpacity(float opacity) { put(ImageShadowOpacity, opacity); }
void UserHabits::putImageShadowOffset(const QSizeF &offset) { put(ImageShadowOffset, offset); }
// Unlike the border and corner fractions, a zero put here leaves the absolute offset as it is, and
// applyPictureStyle then uses that offset.
void UserHabits::putImageShadowOffsetFraction(const QSizeF &offset) { put(ImageShadowOffsetFraction, offset); }
void UserHabits::putImageShadowRadiusFraction(float fraction) { put(ImageShadowRadiusFraction, fraction); }
void UserHabits::putImageShadowColor(QRgb color) { put(ImageShadowColor, color); }
void UserHabits::putImageCornerRadius(float radius) { put(ImageCornerRadius, radius); }
void UserHabits::putImageCornerRadiusFraction(float fraction)
{
    putFractionOrZero(ImageCornerRadiusFraction, ImageCornerRadius, fraction);
}

// Drawings have rows of their own, so styling a drawing does not alter what is remembered for
// pictures.
void UserHabits::putDrawingBorderSize(float size) { put(DrawingBorderSize, size); }
void UserHabits::putDrawingBorderSizeFraction(float fraction)
{
    putFractionOrZero(DrawingBorderSizeFraction, DrawingBorderSize, fraction);
}
void UserHabits::putDrawingBorderColor(QRgb color) { put(DrawingBorderColor, color); }
void UserHabits::putDrawingBorderStroke(bool stroke) { put(DrawingBorderStroke, stroke); }
void UserHabits::putDrawingShadowOpacity(float opacity) { put(DrawingShadowOpacity, opacity); }
void UserHabits::putDrawingShadowOffset(const QSizeF &offset) { put(DrawingShadowOffset, offset); }
void UserHabits::putDrawingShadowOffsetFraction(const QSizeF &offset) { put(DrawingShadowOffsetFraction, offset); }
void UserHabits::putDrawingShadowRadiusFraction(float fraction) { put(DrawingShadowRadiusFraction, fraction); }
void UserHabits::putDrawingShadowColor(QRgb color) { put(DrawingShadowColor, color); }
void UserHabits::putDrawingCornerRadius(float radius) { put(DrawingCornerRadius, radius); }
void UserHabits::putDrawingCornerRadiusFraction(float fraction)
{
    putFractionOrZero(DrawingCornerRadiusFraction, DrawingCornerRadius, fraction);
}

// The movie kind has only fractions, so no put of it zeroes anything else.
void UserHabits::putMovieBorderSizeFraction(float fraction) { put(MovieBorderSizeFraction, fraction); }
void UserHabits::putMovieBorderColor(QRgb color) { put(MovieBorderColor, color); }
void UserHabits::putMovieBorderStroke(bool stroke) { put(MovieBorderStroke, stroke); }
void UserHabits::putMovieShadowOpacity(float opacity) { put(MovieShadowOpacity, opacity); }
void UserHabits::putMovieShadowRadiusFraction(float fraction) { put(MovieShadowRadiusFraction, fraction); }
void UserHabits::putMovieShadowColor(QRgb color) { put(MovieShadowColor, color); }
void UserHabits::putMovieShadowOffsetFraction(const QSizeF &offset) { put(MovieShadowOffsetFraction, offset); }
void UserHabits::putMovieCornerRadiusFraction(float fraction) { put(MovieCornerRadiusFraction, fraction); }

// The keying values are stored once for all kinds: a change made on a movie also reaches the
// titles, pictures and drawings styled afterwards.
void UserHabits::putChromaKeySensitivity(int sensitivity) { put(ChromaKeySensitivity, sensitivity); }
void UserHabits::putChromaKeySmoothing(int smoothing) { put(ChromaKeySmoothing, smoothing); }
void UserHabits::putChromaKeyColor(QRgb color) { put(ChromaKeyColor, color); }
// Tolerance and strength are shared by pictures, drawings and movies; applyHabitsToTextSegment
// does not use them.
void UserHabits::putBorderStrokeTolerance(int tolerance) { put(BorderStrokeTolerance, tolerance); }
void UserHabits::putBorderStrokeStrength(int strength) { put(BorderStrokeStrength, strength); }

void UserHabits::applyHabitsToTextSegment(TextSegment *segment) const
{
    Q_ASSERT(segment);
    const QSizeF videoSize = sizeValue(TextVideoSize);
    // The default video size is (0, 0). Then only the number is stored, and for a title without a
    // "VideoSize" TextSegment::fontSize measures it against the project's reference width.
    if (videoSize.width() > 0 && videoSize.height() > 0)
        segment->setFontSize(videoSize, floatValue(TextSize));
    else
        segment->setStoredFontSize(floatValue(TextSize));
    segment->setFontName(stringValue(TextFont));
    segment->setFontStyle(stringValue(TextStyle));
    segment->setColor(colorValue(TextColor));

    // Titles remember only an absolute border width, so there is no choice between fraction and
    // absolute size here.
    segment->setBorderWidth(floatValue(TextBorderSize));
    segment->setBorderColor(colorValue(TextBorderColor));

    segment->setShadowOpacity(floatValue(TextShadowOpacity));
    const QSizeF offsetFraction = sizeValue(TextShadowOffsetFraction);
    segment->setShadowOffsetFraction(offsetFraction);
    // The pixel offset comes after the fraction, and only when a side of the fraction is not above
    // 0, as with the default (0, 0).
    if (offsetFraction.width() <= 0 || offsetFraction.height() <= 0)
        segment->setShadowPixelOffset(sizeValue(TextShadowOffset));
    segment->setShadowRadiusFraction(floatValue(TextShadowRadiusFraction));
    segment->setShadowColor(colorValue(TextShadowColor));

    segment->setAlignment(intValue(TextAlignment));
    // The plate's colour and its opacity are remembered apart: the colour's own alpha byte is never applied.
    segment->setBackColorRgb(colorValue(TextBackColor));
    // Replaces just the alpha, as the call before replaced just red, green and blue: colour
    // 0x00FF00FF with opacity 0.5 ends as 0x7FFF00FF.
    segment->setBackColorAlpha(floatValue(TextBackColorAlpha));
    segment->setBackInset(floatValue(TextBackInset));
    segment->setBackCorner(floatValue(TextBackCornerRadius));

    applySharedKeying(segment);
}

void UserHabits::applyHabitsToImageSegment(ImageSegment *segment) const
{
    // Filled by position, so the order must follow the fields of PictureStyle. All fields have the
    // same type, and the compiler would accept two swapped entries. Being static is harmless
    // across reset(), as only positions in the record are held.
    static const PictureStyle image = {
        ImageBorderSize, ImageBorderSizeFraction, ImageBorderColor, ImageBorderStroke,
        ImageShadowOpacity, ImageShadowOffset, ImageShadowOffsetFraction, ImageShadowRadiusFraction,
        ImageShadowColor, ImageCornerRadius, ImageCornerRadiusFraction,
    };
    applyPictureStyle(segment, image);
}

void UserHabits::applyHabitsToDrawingSegment(DrawingSegment *segment) const
{
    // The same field order as for pictures, pointing at the drawing rows.
    static const PictureStyle drawing = {
        DrawingBorderSize, DrawingBorderSizeFraction, DrawingBorderColor, DrawingBorderStroke,
        DrawingShadowOpacity, DrawingShadowOffset, DrawingShadowOffsetFraction, DrawingShadowRadiusFraction,
        DrawingShadowColor, DrawingCornerRadius, DrawingCornerRadiusFraction,
    };
    applyPictureStyle(segment, drawing);
}

void UserHabits::applyHabitsToMovieSegment(MovieSegment *segment) const
{
    Q_ASSERT(segment);
    // No absolute values are remembered for movies, so each fraction is applied as it stands, and
    // 0 has no fallback.
    segment->setBorderWidthFraction(floatValue(MovieBorderSizeFraction));
    segment->setBorderColor(colorValue(MovieBorderColor));
    segment->setBorderStroke(boolValue(MovieBorderStroke));
    segment->setShadowOpacity(floatValue(MovieShadowOpacity));
    segment->setShadowOffsetFraction(sizeValue(MovieShadowOffsetFraction));
    segment->setShadowRadiusFraction(floatValue(MovieShadowRadiusFraction));
    segment->setShadowColor(colorValue(MovieShadowColor));
    segment->setCornerRadiusFraction(floatValue(MovieCornerRadiusFraction));
    applySharedKeying(segment);
    segment->setBorderStrokeTolerance(intValue(BorderStrokeTolerance));
    segment->setBorderStrokeStrength(intValue(BorderStrokeStrength));
}

void UserHabits::applyPictureStyle(Segment *segment, const PictureStyle &style) const
{
    Q_ASSERT(segment);
    const float borderFraction = floatValue(style.borderSizeFraction);
    segment->setBorderWidthFraction(borderFraction);
    // The fraction is passed on even when it is 0, and the absolute width follows only in that
    // case. A remembered fraction of 0.01 therefore wins over an absolute size of 5, while a
    // fraction of 0 lets the 5 through.
    if (borderFraction == 0)
        segment->setBorderWidth(floatValue(style.borderSize));
    segment->setBorderColor(colorValue(style.borderColor));
    segment->setBorderStroke(boolValue(style.borderStroke));

    segment->setShadowOpacity(floatValue(style.shadowOpacity));
    const QSizeF offsetFraction = sizeValue(style.shadowOffsetFraction);
    segment->setShadowOffsetFraction(offsetFraction);
    // One side at or below 0 is enough to bring in the pixel offset, which is set after the
    // fraction.
    if (offsetFraction.width() <= 0 || offsetFraction.height() <= 0)
        segment->setShadowPixelOffset(sizeValue(style.shadowOffset));
    segment->setShadowRadiusFraction(floatValue(style.shadowRadiusFraction));
    segment->setShadowColor(colorValue(style.shadowColor));

    const float cornerFraction = floatValue(style.cornerRadiusFraction);
    segment->setCornerRadiusFraction(cornerFraction);
    // The same choice as for the border: the absolute radius counts only when the fraction is
    // exactly 0.
    if (cornerFraction == 0)
        segment->setCornerRadius(floatValue(style.cornerRadius));

    applySharedKeying(segment);
    // Set here and for movies rather than in applySharedKeying, because that method also serves
    // titles, which take no stroke values.
    segment->setBorderStrokeTolerance(intValue(BorderStrokeTolerance));
    segment->setBorderStrokeStrength(intValue(BorderStrokeStrength));
}

void UserHabits::applySharedKeying(Segment *segment) const
{
    // Takes the base type Segment, so that titles, pictures, drawings and movies can all pass
    // through it. It reads the record alone and does not depend on the style set before.
    segment->setChromaKeySensitivity(intValue(ChromaKeySensitivity));
    segment->setChromaKeySmoothing(intValue(ChromaKeySmoothing));
    segment->setChromaKeyColor(colorValue(ChromaKeyColor));
}
