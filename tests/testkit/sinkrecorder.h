#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

namespace KlzTest {

// Records a sound-server source (by default the test sink's monitor) with `parec` as signed 16-bit little-endian
// interleaved stereo at 44100 Hz, so that a test can check what was really played.
//
// The pipe is drained on a thread of the recorder's own: a test that blocks for a while must not stall parec, or the
// server would drop samples and the recording would show gaps the player never made. Use from one test thread.
class SinkRecorder
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    explicit SinkRecorder(const QString &sourceName = QString());
    ~SinkRecorder();

    // Starts parec and waits, at most timeoutMs, until the first recorded bytes arrive (the recording is then live).
    bool start(int timeoutMs = 5000);
    // Ends the recording (terminate, then kill after timeoutMs) and returns everything recorded since start.
    QByteArray stop(int timeoutMs = 5000);
    // What has been recorded so far; the recording goes on.
    QByteArray data() const;
    // Sample frames recorded so far.
    qint64 frameCount() const;

private:
    class Reader;

    QString m_sourceName;
    Reader *m_reader = nullptr;
};

} // namespace KlzTest
