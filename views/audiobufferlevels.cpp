/*
 * Reduces one buffer of interleaved PCM to a level per channel. The format is checked first, then
 * each sample is read as a magnitude, the largest per channel is kept, and the scaling is done
 * once at the end. The two helpers switch over the same sample types and sizes and must be
 * extended together: a format that has a peak but no reader would measure as zeros.
 */
#include "views/audiobufferlevels.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The largest value a sample of the format can hold; 0 for a format not known here.
double samplePeak(const QAudioFormat &format)
{
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
        switch (format.sampleSize()) {
        case 32: return 2147483647.0;
        case 16: return 32767.0;
        case 8: return 127.0;
        default: return 0.0;
        }
    case QAudioFormat::UnSignedInt:
        switch (format.sampleSize()) {
        case 32: return 4294967295.0;
        case 16: return 65535.0;
        case 8: return 255.0;
        default: return 0.0;
        }
    case QAudioFormat::Float:
        // A little above 1: float sound may overshoot full scale slightly.
        return format.sampleSize() == 32 ? 1.00003 : 0.0;
    default:
        return 0.0;
    }
}

// The absolute value of one little-endian sample.
double absoluteSample(const QAudioFormat &format, const uchar *at)
{
    const bool isSigned = format.sampleType() == QAudioFormat::SignedInt;
    switch (format.sampleSize()) {
    case 8:
        // Widened before fabs, since -128 has no positive counterpart in eight bits.
        return isSigned ? std::fabs(double(qint8(*at))) : double(*at);
    case 16:
        return isSigned ? std::fabs(double(qFromLittleEndian<qint16>(at))) : double(qFromLittleEndian<quint16>(at));
    case 32:
        if (format.sampleType() == QAudioFormat::Float) {
            // The byte order is settled on the integer, then the bits are copied: the buffer need
            // not be aligned for a float, and memcpy keeps clear of the aliasing rules.
            const quint32 bits = qFromLittleEndian<quint32>(at);
            float value;
            std::memcpy(&value, &bits, sizeof value);
            return std::fabs(double(value));
        }
        return isSigned ? std::fabs(double(qFromLittleEndian<qint32>(at))) : double(qFromLittleEndian<quint32>(at));
    default:
        return 0.0;
    }
}

} // namespace

QVector<double> audioBufferLevels(const QAudioFormat &format, const char *data, qint64 bytes)
{
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return {};
    const int channels = format.channelCount();
    QVector<double> levels(channels, 0.0);
    const double peak = samplePeak(format);
    // An unknown format, such as 24-bit integers, leaves here with its zeros, before anything is
    // divided by the peak.
    if (peak == 0.0)
        return levels;
    const int sampleBytes = format.sampleSize() / 8;
    // Only whole frames count: 1023 bytes of 16-bit stereo are 255 frames, and the last 3 bytes
    // are ignored.
    const qint64 frames = bytes / (qint64(sampleBytes) * channels);
    const auto *samples = reinterpret_cast<const uchar *>(data);
    QVector<double> largest(channels, 0.0);
    for (qint64 frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // In 16-bit stereo, frame 3 of channel 1 starts at byte (3 * 2 + 1) * 2 = 14.
            const double value = absoluteSample(format, samples + (frame * channels + channel) * sampleBytes);
            if (value > largest[channel])
                largest[channel] = value;
        }
    }
    const bool isUnsigned = format.sampleType() == QAudioFormat::UnSignedInt;
    for (int channel = 0; channel < channels; ++channel) {
        // A signed 16-bit maximum of 16384 gives about 0.5. For unsigned 8-bit the middle is
        // 127.5, so a maximum of 255 gives 1 and one of 128 gives about 0.004.
        levels[channel] = isUnsigned ? std::fabs(largest[channel] - peak / 2) / (peak / 2) : largest[channel] / peak;
    }
    return levels;
}
