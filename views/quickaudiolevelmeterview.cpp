/*
 * Draws two SVG pictures over the same rectangle, the second clipped to the level's share of the
 * width. The renderers are loaded once in the constructor, and a new level only schedules a
 * repaint.
 */
#include "views/quickaudiolevelmeterview.h"

#include "app/services/util.h"

#include <QPainter>
#include <QSvgRenderer>

QuickAudioLevelMeterView::QuickAudioLevelMeterView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // The pictures are drawings, rendered at the item's own size (sharp at every pixel ratio).
    const bool pad = Util::deviceIsPad();
    m_grey = std::make_unique<QSvgRenderer>(pad ? QStringLiteral(":/images/voice_audio_meter_gray-pad@2x")
                                                : QStringLiteral(":/images/voice_audio_meter_gray@3x"));
    m_coloured = std::make_unique<QSvgRenderer>(pad ? QStringLiteral(":/images/voice_audio_meter-pad@2x")
                                                    : QStringLiteral(":/images/voice_audio_meter@3x"));
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr members need.
QuickAudioLevelMeterView::~QuickAudioLevelMeterView() = default;

void QuickAudioLevelMeterView::setLevel(float level)
{
    if (qFuzzyCompare(m_level, level))
        return;
    m_level = level;
    update();
    emit levelChanged();
}

void QuickAudioLevelMeterView::paint(QPainter *painter)
{
    const QRect whole(0, 0, int(width()), int(height()));
    painter->save();
    m_grey->render(painter, whole);
    // The picture is still rendered at full size, so it is cut and not squeezed: at width 200 and
    // level 0.25 its left 50 pixels show.
    painter->setClipRect(QRect(0, 0, int(width() * m_level), int(height())), Qt::ReplaceClip);
    m_coloured->render(painter, whole);
    painter->restore();
}
