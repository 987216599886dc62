// How the interface presents a keyframe span's easing: the icon of its curve, the hint and the short name.
#include "controller/quicksegment.h"

#include "controller/quicksegmentaccess.h"

#include <QCoreApplication>

namespace {

// One table row holds what the interface shows for one easing value. The methods below turn a span
// id into an easing value, look up its row, then build an icon path from it or translate its
// texts. The members point at string literals, which live for the whole run, so a row owns nothing
// and can be handed out by pointer.
struct EasingRow {
    // Base path only: easingFunctionIconImageTransition appends the suffixes for the highlighted
    // and se variants, so each row needs just one entry.
    const char *icon;
    const char *hint;   // translatable, %1 the family
    // The linear row has a bare %1 here because it has no direction; the other rows add In, Out or
    // InOut.
    const char *text;   // translatable, %1 the family
    // Kept apart from the direction, so the three rows of a family share one translation, as with
    // Smooth in rows 2 to 4.
    const char *family; // translatable
};

// By easing value 1 to 16 (the controller's SEGMENT_TRANS_EASING_FUNCTION_* values).
const EasingRow kEasingRows[] = {
    {"qrc:/images/easing/easing_linear", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1"), QT_TRANSLATE_NOOP("QuickSegment", "Linear")},
    {"qrc:/images/easing/easing_in_default", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 In"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 In"), QT_TRANSLATE_NOOP("QuickSegment", "Smooth")},
    {"qrc:/images/easing/easing_out_default", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 Out"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 Out"), QT_TRANSLATE_NOOP("QuickSegment", "Smooth")},
    {"qrc:/images/easing/easing_in_out_default", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 InOut"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 InOut"), QT_TRANSLATE_NOOP("QuickSegment", "Smooth")},
    {"qrc:/images/easing/easing_in_circular", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 In"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 In"), QT_TRANSLATE_NOOP("QuickSegment", "Circular")},
    {"qrc:/images/easing/easing_out_circular", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 Out"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 Out"), QT_TRANSLATE_NOOP("QuickSegment", "Circular")},
    {"qrc:/images/easing/easing_in_out_circular", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 InOut"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 InOut"), QT_TRANSLATE_NOOP("QuickSegment", "Circular")},
    {"qrc:/images/easing/easing_in_back", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 In"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 In"), QT_TRANSLATE_NOOP("QuickSegment", "Back")},
    {"qrc:/images/easing/easing_out_back", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 Out"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 Out"), QT_TRANSLATE_NOOP("QuickSegment", "Back")},
    {"qrc:/images/easing/easing_in_out_back", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 InOut"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 InOut"), QT_TRANSLATE_NOOP("QuickSegment", "Back")},
    {"qrc:/images/easing/easing_in_elastic", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 In"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 In"), QT_TRANSLATE_NOOP("QuickSegment", "Elastic")},
    {"qrc:/images/easing/easing_out_elastic", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 Out"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 Out"), QT_TRANSLATE_NOOP("QuickSegment", "Elastic")},
    {"qrc:/images/easing/easing_in_out_elastic", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 InOut"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 InOut"), QT_TRANSLATE_NOOP("QuickSegment", "Elastic")},
    {"qrc:/images/easing/easing_in_bounce", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 In"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 In"), QT_TRANSLATE_NOOP("QuickSegment", "Bounce")},
    {"qrc:/images/easing/easing_out_bounce", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 Out"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 Out"), QT_TRANSLATE_NOOP("QuickSegment", "Bounce")},
    {"qrc:/images/easing/easing_in_out_bounce", QT_TRANSLATE_NOOP("QuickSegment", "Easing type: %1 InOut"),
     QT_TRANSLATE_NOOP("QuickSegment", "%1 InOut"), QT_TRANSLATE_NOOP("QuickSegment", "Bounce")},
};

// The easing value assumed when there is no span id to ask about; it selects the first row of the
// table.
constexpr int kLinear = 1;

// The context string must stay the same as in the QT_TRANSLATE_NOOP marks of the table, or the
// lookup finds no entry and Qt returns the source text untranslated.
QString translated(const char *text)
{
    return QCoreApplication::translate("QuickSegment", text);
}

// The row of an easing value; null for a value outside the table.
const EasingRow *easingRowOf(int easing)
{
    // Taken from the array itself, so a row added at the end widens the accepted range without
    // another change.
    const int count = int(sizeof(kEasingRows) / sizeof(kEasingRows[0]));
    // Easing values start at 1 and array indexes at 0: value 5 gives index 4, the Circular In row,
    // and 16 gives index 15, the last one. The range is tested before the pointer is formed, so 0
    // and 17 give null.
    return easing >= 1 && easing <= count ? &kEasingRows[easing - 1] : nullptr;
}

} // namespace

// Builds the path from the row's base name plus up to two suffixes. For easing value 2 with both
// flags set, the result is qrc:/images/easing/easing_in_default2_se.
QString QuickSegment::easingFunctionIconImageTransition(int tId, bool highlighted, bool se)
{
    // An id of 0 or below means no span: the linear row is used and the segment is not asked.
    const EasingRow *row = easingRowOf(tId > 0 ? transitionEasingFunction(tId) : kLinear);
    QString path = row ? QString::fromLatin1(row->icon) : QString();
    if (highlighted && row)
        path += QLatin1Char('2');
    // Comes after the highlight mark because the order is part of the image name: 2 first, then
    // _se.
    if (se)
        path += QLatin1String("_se");
    return path;
}

// Unlike the short name, the hint carries the "Easing type:" lead-in; an id of 0 or below gives
// the hint for linear.
QString QuickSegment::easingFunctionHintTextTransition(int tId)
{
    const EasingRow *row = easingRowOf(tId > 0 ? transitionEasingFunction(tId) : kLinear);
    // Pattern and family are translated separately and then joined, so a translation can move %1
    // within the pattern. Easing value 5 gives "Easing type: Circular In" in the source language.
    // A value without a row gives an empty string.
    return row ? translated(row->hint).arg(translated(row->family)) : QString();
}

QString QuickSegment::easingFunctionTextTransition(int tId)
{
    // Without a span the name is fixed, so neither the segment nor the table is consulted; the
    // source text matches what row 1 yields.
    if (tId <= 0)
        return tr("Linear");
    const EasingRow *row = easingRowOf(transitionEasingFunction(tId));
    return row ? translated(row->text).arg(translated(row->family)) : QString();
}
