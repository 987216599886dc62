/*
 * Loads the tuning values into members on construction and writes them back on destruction; in
 * between, the members are the working copy. The setters all go through assign, which stores the
 * value and decides whether the change signal is emitted.
 */
#include "views/quickdrawingtuningviewproperties.h"

#include <QSettings>
#include <QtGlobal>

namespace {

const QString kGroup = QStringLiteral("DrawingTuningView");

// Stores value and tells whether it changed. Floats within a relative 1e-5 of each other (so 0 only equals 0)
// count as equal.
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Being a plain function, this overload wins over the template for float fields; strings and
// integers take the exact comparison above.
bool assign(float &field, float value)
{
    // From 10 to 10.00005 the left side is about 5, not above 10, so nothing changes; from 10 to
    // 10.001 it is about 100 and the value is stored. From 0 any other value counts as a change.
    if (qAbs(field - value) * 100000.0f <= qMin(qAbs(field), qAbs(value)))
        return false;
    // A refused value leaves the field alone, so tiny steps are measured from the last stored
    // value and get through once they add up.
    field = value;
    return true;
}

} // namespace

QuickDrawingTuningViewProperties::QuickDrawingTuningViewProperties(QObject *parent)
    : QObject(parent)
{
    QSettings store;
    store.beginGroup(kGroup);
    // The member's initial value is the fallback for a missing key, so the defaults live in the
    // class declaration alone.
    m_lineWidth = store.value(QStringLiteral("LineWidth"), m_lineWidth).toFloat();
    m_hardness = store.value(QStringLiteral("Hardness"), m_hardness).toFloat();
    m_rubberLineWidth = store.value(QStringLiteral("RubberLineWidth"), m_rubberLineWidth).toFloat();
    m_rubberHardness = store.value(QStringLiteral("RubberHardness"), m_rubberHardness).toFloat();
    m_textFont = store.value(QStringLiteral("FontName"), m_textFont).toString();
    m_textStyle = store.value(QStringLiteral("FontStyle"), m_textStyle).toString();
    m_textSize = store.value(QStringLiteral("TextSize"), m_textSize).toFloat();
    m_textAlign = store.value(QStringLiteral("TextAlign"), m_textAlign).toInt();
}

QuickDrawingTuningViewProperties::~QuickDrawingTuningViewProperties()
{
    QSettings store;
    store.beginGroup(kGroup);
    // Keys must match the constructor's; a key missing here would be read but never updated.
    store.setValue(QStringLiteral("LineWidth"), m_lineWidth);
    store.setValue(QStringLiteral("Hardness"), m_hardness);
    store.setValue(QStringLiteral("RubberLineWidth"), m_rubberLineWidth);
    store.setValue(QStringLiteral("RubberHardness"), m_rubberHardness);
    store.setValue(QStringLiteral("FontName"), m_textFont);
    store.setValue(QStringLiteral("FontStyle"), m_textStyle);
    store.setValue(QStringLiteral("TextSize"), m_textSize);
    store.setValue(QStringLiteral("TextAlign"), m_textAlign);
}

void QuickDrawingTuningViewProperties::setLineWidth(float value)
{
    if (assign(m_lineWidth, value))
        emit lineWidthChanged();
}

void QuickDrawingTuningViewProperties::setHardness(float value)
{
    if (assign(m_hardness, value))
        emit hardnessChanged();
}

void QuickDrawingTuningViewProperties::setRubberLineWidth(float value)
{
    if (assign(m_rubberLineWidth, value))
        emit rubberLineWidthChanged();
}

void QuickDrawingTuningViewProperties::setRubberHardness(float value)
{
    if (assign(m_rubberHardness, value))
        emit rubberHardnessChanged();
}

void QuickDrawingTuningViewProperties::setTextSize(float value)
{
    if (assign(m_textSize, value))
        emit textSizeChanged();
}

void QuickDrawingTuningViewProperties::setTextFont(const QString &value)
{
    if (assign(m_textFont, value))
        emit textFontChanged();
}

void QuickDrawingTuningViewProperties::setTextStyle(const QString &value)
{
    if (assign(m_textStyle, value))
        emit textStyleChanged();
}

void QuickDrawingTuningViewProperties::setTextAlign(int value)
{
    if (assign(m_textAlign, value))
        emit textAlignChanged();
}

void QuickDrawingTuningViewProperties::setPictureSize(float value)
{
    if (assign(m_pictureSize, value))
        emit pictureSizeChanged();
}
