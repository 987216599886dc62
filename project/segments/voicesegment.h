#pragma once

#include "project/segments/soundsegment.h"

#include <QVector>

namespace SegmentKeys {
// The recorder's level meter values, each written with six significant digits, joined by ",".
inline const QString MeterValues = QStringLiteral("MeterValues");
} // namespace SegmentKeys

// The timeline item of a voice-over recorded in the editor. Its strip shows the levels that the recorder's meter
// measured, as a band around the middle line. The recording lives in the temporary directory and is taken as
// stored (never re-rooted).
// Threads as SoundSegment; the meter values are GUI-thread state.
class VoiceSegment final : public SoundSegment
{
public:
    // Every constructor queues the loading task, with or without a listener.
    VoiceSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    VoiceSegment(const QString &filePath, const QVector<float> &meterValues, SegmentListener *listener, float start);
    VoiceSegment(const Segment *other, SegmentListener *listener, float start);
    ~VoiceSegment() override;

    // "File", relative to the project directory when the file lies in it.
    void setFile(const QString &path);
    // A bare name joined to the project directory, else "File" as stored; empty without "File".
    QString filePath() const;

    // Replaces the values and stores their text.
    void setMeterValues(const QVector<float> &values);
    // The values with 'g' and six significant digits, separated by ","; empty for no values.
    QString meterValuesText() const;
    // The values, read from "MeterValues" on first use; a piece that is no number reads as 0.
    QVector<float> meterValues() const;

    bool isLoaded() const override;
    void load(int segId, int status, int loadingThumbnailStatus) override;
    bool isReady() const override;
    void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    void drawOverlay(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    QString displayName() const override;

private:
    void queueVoiceLoadingTask();
    // The band through the values, spread over width pixels.
    void drawBand(QPainter *painter, const QVector<float> &values, float width, int height) const;

    mutable QVector<float> m_meterValues;
};
