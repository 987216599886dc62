#pragma once

#include <QString>
#include <QVector>

namespace KlzTest {

// 16-bit PCM sound read from a WAV file: interleaved samples, `channels` per sample frame.
struct WavAudio
{
    int sampleRate = 0;
    int channels = 0;
    QVector<qint16> samples;
    // Whether the header's sizes name the file exactly: the RIFF size is the file's length less 8 and the data chunk
    // holds every byte after its header, in whole frames (a file finished properly, not one cut short).
    bool complete = false;

    qint64 frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads a RIFF/WAVE file of 16-bit PCM (format tag 1 or extensible PCM). Chunks other than "fmt " and "data" are
// skipped; a data chunk cut short by the end of the file yields the whole sample frames that are there. On failure
// returns false and, when error is given, says why. Any thread; no shared state.
bool readWav(const QString &path, WavAudio *out, QString *error = nullptr);
// The same for a check that goes on with what it gets: empty audio, with a warning that says why, on failure.
WavAudio readWavOrWarn(const QString &path);

} // namespace KlzTest
