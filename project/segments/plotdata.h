#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class QPainter;
class QRect;

// The reduced waveform of one sound file: for each group of consecutive samples one signed 16-bit level per channel,
// made once by decoding the whole file, and drawn as a filled outline on a music segment's strip. It also turns a
// sound file into a voice segment's level meter values.
//
// Threads: filled once on one thread (the waveform task); afterwards read from any. isGenerated is set last, after
// every value is in place, and is the only thing a reader may look at before it is true. Owned by its segment.
class PlotData
{
public:
    // desiredCount values per channel are asked for (truncated to a whole number).
    explicit PlotData(float desiredCount);

    // Decodes the file (a local file opened the engine's safe way) and fills the values. Whatever was reduced before
    // a failure stays; the data counts as generated as soon as one sample was decoded. shouldStop, when given, is
    // asked between packets and ends the decoding early (nothing is then marked generated). Nothing happens when
    // no values are asked for.
    void generateFromFile(const QString &path, const std::function<bool()> &shouldStop = {});
    bool isGenerated() const { return m_generated.load(std::memory_order_acquire); }

    int desiredCount() const { return m_desiredCount; }
    // Interleaved signed 16-bit values in native byte order; read only once isGenerated.
    const QByteArray &values() const { return m_values; }
    int maxValue() const { return m_maxValue; }
    int channels() const { return m_channels; }
    // Groups of values: bytes / (2 x channels).
    int groupCount() const;

    // Fills the waveform into a rectangle of rect's size placed at (0, 0): the first channel above the middle line,
    // the second (or the first again for one channel) below it. GUI thread; needs isGenerated.
    void drawInRect(QPainter *painter, const QRect &rect) const;
    // Appends one value per group: the first channel's, or the mean of the first two, divided by divisor (-1 stands
    // for the largest value, which yields 0 to 1). Nothing unless generated; zeros when the divisor is 0.
    void appendNormalizedValues(QVector<float> &list, int divisor) const;

private:
    int m_desiredCount;
    QByteArray m_values;
    int m_maxValue = 0;
    int m_channels = 0;
    std::atomic<bool> m_generated{false};
};
