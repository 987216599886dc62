#pragma once

#include <QAudioFormat>
#include <QVector>

// The level of each channel of one buffer of sound: the largest sample of the channel over the buffer as a fraction
// of the sample type's full scale (for unsigned samples, the distance of that sample from the middle value, as a
// fraction of half the scale). Samples are interleaved: frame i, channel j is sample i × channels + j.
//
// Empty unless the format is valid, little-endian and "audio/pcm"; all zeros for a sample type or size it does not
// know (signed and unsigned integers of 8, 16 and 32 bits and 32-bit floats are known). Any thread; no state.
QVector<double> audioBufferLevels(const QAudioFormat &format, const char *data, qint64 bytes);
