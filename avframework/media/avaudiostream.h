#pragma once

#include "avframework/media/avstream.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// The audio kind of AVStreamBase: its decode thread turns the file's best audio stream into interleaved signed
// 16-bit samples at the output rate and channel count, stretched by the time scale and shifted by the pitch (an
// AVAudioTempoFilter), and after a seek cuts the samples before the target and fades the first 5 ms in.
//
// Each StreamFrame holds at most the output buffer's size (32768 bytes × the time scale for sources above 16 kHz,
// more for slower sources); a decoded frame that converts to more is delivered as several frames in a row. Frame
// times are positions in output samples on the stretched timeline: media seconds × output rate × time scale, with
// media time 0 at the stream's first timestamp.
//
// Threads: setTimeScale and setPitch come from the owning segment's thread and only store values; the decode thread
// picks them up before its next frame. The filter graph and the resampler belong to the decode thread.
class AVAudioStream : public AVStreamBase
{
public:
    // Any thread. `path` is UTF-8.
    AVAudioStream(const char *path, int outputSampleRate, int outputChannels);
    ~AVAudioStream() override;

    // Opens the audio (kind is ignored: always audio) and starts the read and decode threads asleep.
    int open(int kind) override;
    // Opens the file as audio without threads, to read its tags and cover. 0 or the open code.
    int openFile();
    // The base loader for audio; the callback runs on the loader thread.
    void startLoading(LoadCallback callback, void *owner);

    // Segment thread. The clip's timeline length over the media length it plays (2 plays at half speed); values
    // that are not positive are ignored.
    void setTimeScale(double timeScale);
    // Segment thread. Frequencies are multiplied by the pitch, clamped to [0.1, 10].
    void setPitch(double pitch);
    double timeScale() const { return m_timeScale.load(); }
    double pitch() const { return m_pitch.load(); }
    int outputSampleRate() const { return m_outputRate; }
    int outputChannels() const { return m_outputChannels; }

    // After open or openFile; any thread. The first container tag whose key begins with "title" / "artist" (any
    // case); null when not open or the value is empty.
    QString title() const;
    QString artist() const;
    // After openFile, before any thread runs (null otherwise): reads the next packet of the file, of any stream, and
    // returns its bytes when it is a JPEG picture (begins with FF D8 and has no duration, as an embedded cover is);
    // else an empty array.
    QByteArray readCoverJpeg();

protected:
    void decodeThreadMain() override;

private:
    class Decoder;
    QString tag(const char *prefix) const;

    const int m_outputRate;
    const int m_outputChannels;
    std::atomic<double> m_timeScale{1.0};
    std::atomic<double> m_pitch{1.0};
    // Set by the setters, taken by the decode thread: the graph is rebuilt before the next frame.
    std::atomic<bool> m_graphDirty{true};
};
