#include "project/segments/voicesegment.h"

#include "project/segments/trimwindow.h"

#include "project/segments/segmentcover.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"

#include <QPainter>
#include <QPolygonF>
#include <QStringList>

namespace K = SegmentKeys;

namespace {

const QString kVoiceType = QStringLiteral("VOICE");
const QColor kBandColor(0x11, 0x5F, 0x83);

} // namespace

VoiceSegment::VoiceSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew)
    : SoundSegment(std::move(properties), listener)
{
    setNew(isNew);
    TrimWindow::boundStretch(this);
    queueVoiceLoadingTask();
}

VoiceSegment::VoiceSegment(const QString &filePath, const QVector<float> &meterValues, SegmentListener *listener,
                           float start)
    : SoundSegment(listener)
{
    setType(kVoiceType);
    setRangeStart(start);
    setFile(filePath);
    setMeterValues(meterValues);
    queueVoiceLoadingTask();
}

VoiceSegment::VoiceSegment(const Segment *other, SegmentListener *listener, float start)
    : SoundSegment(other, listener, start)
{
    queueVoiceLoadingTask();
}

VoiceSegment::~VoiceSegment()
{
    taskGuard()->cancelAndWait();
}

void VoiceSegment::queueVoiceLoadingTask()
{
    SegmentLoadingTask::queue(new VoiceLoadingTask(this, taskGuard()));
}

void VoiceSegment::setFile(const QString &path)
{
    SegmentMediaFile::setSegmentFile(this, path);
}

QString VoiceSegment::filePath() const
{
    return SegmentMediaFile::segmentFilePath(this, SegmentMediaFile::Rerooting::None);
}

QString VoiceSegment::displayName() const
{
    return SegmentMediaFile::displayName(stringProperty(properties(), K::File, QString()));
}

// ---- Meter values ----

void VoiceSegment::setMeterValues(const QVector<float> &values)
{
    if (values != m_meterValues)
        m_meterValues = values;
    setStringProperty(properties(), K::MeterValues, meterValuesText());
}

QString VoiceSegment::meterValuesText() const
{
    QStringList pieces;
    pieces.reserve(m_meterValues.size());
    for (float value : m_meterValues)
        pieces << QString::number(value, 'g', 6);
    return pieces.join(QLatin1Char(','));
}

QVector<float> VoiceSegment::meterValues() const
{
    if (m_meterValues.isEmpty()) {
        const QString text = stringProperty(properties(), K::MeterValues, QString());
        if (!text.isEmpty()) {
            for (const QString &piece : text.split(QLatin1Char(',')))
                m_meterValues.append(piece.toFloat());
        }
    }
    return m_meterValues;
}

// ---- Loading ----

bool VoiceSegment::isLoaded() const { return true; }
bool VoiceSegment::isReady() const { return !meterValues().isEmpty(); }

void VoiceSegment::load(int, int status, int)
{
    if (!takeLoadReport(status, filePath()))
        return;
    setState(StateLoaded);
}

// ---- Cover ----

void VoiceSegment::drawBand(QPainter *painter, const QVector<float> &values, float width, int height) const
{
    const int count = values.size();
    // One value has no width to spread over: it stands at the left edge.
    const float step = count > 1 ? width / float(count - 1) : 0.0f;
    QPolygonF outline(2 * count);
    for (int i = 0; i < count; ++i) {
        const float x = step * float(i);
        const float level = values[i] * float(height);
        const float top = (float(height) - level) * 0.5f;
        outline[i] = QPointF(x, top);
        outline[2 * count - 1 - i] = QPointF(x, top + level);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(kBandColor);
    painter->drawPolygon(outline);
}

void VoiceSegment::drawThumbnail(QPainter *painter, const QRect &rect, int, float pixelsPerSecond)
{
    if (SegmentCover::drawLoadErrorIfAny(this, painter, rect))
        return;
    const QVector<float> values = meterValues();
    if (values.isEmpty())
        return;
    painter->save();
    painter->translate(-(pixelsPerSecond * trimStartOnTimeline()), 0);
    drawBand(painter, values, durationVirtual() * pixelsPerSecond, rect.height());
    painter->restore();
}

void VoiceSegment::drawOverlay(QPainter *painter, const QRect &rect, int, float)
{
    if (error() != NoLoadError || rect.isEmpty())
        return;
    const QVector<float> values = meterValues();
    if (values.isEmpty())
        return;
    painter->save();
    drawBand(painter, values, float(rect.width()), rect.height());
    painter->restore();
}
