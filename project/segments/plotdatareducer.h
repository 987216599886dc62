#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

struct AVFrame;
struct SwrContext;

// The reduction behind a waveform: decoded frames in, one signed 16-bit value per channel for every group of
// samplesPerValue consecutive sample positions out (the mean of the absolute sample values of the group), interleaved
// by channel. Frames in another sample format, rate or channel layout are converted first to interleaved 16-bit
// with the reducer's channel count and rate; the conversion buffer is sized from each frame, so no frame is too long
// and no channel count too high for it.
//
// Threads: one thread at a time (the waveform task); no shared state. The caller owns the frames.
class PlotDataReducer
{
public:
    PlotDataReducer(int channels, int sampleRate, int samplesPerValue);
    ~PlotDataReducer();

    PlotDataReducer(const PlotDataReducer &) = delete;
    PlotDataReducer &operator=(const PlotDataReducer &) = delete;

    // Counts and reduces one frame; false when it could not be converted (the reason went to standard error).
    bool addFrame(const AVFrame *frame);
    // Appends the last, shorter group when one is open.
    void finish();

    const QByteArray &values() const { return m_values; }
    int maxValue() const { return m_maxValue; }
    int channels() const { return m_channels; }
    // Sample positions counted so far.
    uint64_t totalSamples() const { return m_totalSamples; }
    // Whether a converter had to be built (frames not already 16-bit interleaved in the reducer's layout).
    bool usedConverter() const { return m_converter != nullptr; }

private:
    bool ensureConverter(const AVFrame *frame);
    void reduce(const int16_t *samples, int count);
    void appendValue(int64_t sum, int64_t groupSize);

    const int m_channels;
    const int m_sampleRate;
    const int m_samplesPerValue;

    SwrContext *m_converter = nullptr;
    // What the converter was built for; a frame that differs gets a new one.
    int m_converterFormat = -1;
    int m_converterRate = 0;
    int m_converterChannels = 0;
    uint64_t m_converterLayoutMask = 0;
    std::vector<int16_t> m_buffer;

    std::vector<int64_t> m_sums;
    int64_t m_group = 0;
    uint64_t m_totalSamples = 0;
    QByteArray m_values;
    int m_maxValue = 0;
};
