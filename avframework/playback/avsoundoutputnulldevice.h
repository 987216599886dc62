#pragma once

#include "avframework/playback/avsoundoutputdevice.h"

#include <mutex>

// A silent output device: takes sound at the real-time rate of its format and drops it, with the state changes of a
// real push-mode device (idle after start and after running dry, active while it holds sound, suspended, stopped).
// Used where the system has no output device, so that the clock, which runs from the output's state changes, and the
// mix, which moves on as the output reads it, go on as if sound were heard.
// Threads as for AVSoundOutputDevice; all state is behind one mutex, and stateChanged is emitted outside it.
class AVSoundOutputNullDevice : public AVSoundOutputDevice
{
    Q_OBJECT

public:
    explicit AVSoundOutputNullDevice(const QAudioFormat &format, QObject *parent = nullptr);

    QString deviceName() const override;
    QAudioFormat format() const override;
    void start() override;
    void stop() override;
    void suspend() override;
    void resume() override;
    QAudio::State state() const override;
    QAudio::Error error() const override;
    int bytesFree() const override;
    int periodSize() const override;
    int bufferSize() const override;
    qint64 write(const char *data, qint64 length) override;
    void setVolume(qreal volume) override;
    qreal volume() const override;

private:
    // Plays what the elapsed time allows; returns true when that changed the state (the device ran dry).
    bool drainLocked() const;
    void changeState(QAudio::State state, QAudio::Error error);

    const QAudioFormat m_format;
    const double m_bytesPerMicro;
    const int m_bufferSize;
    const int m_periodSize;
    mutable std::mutex m_mutex;
    mutable QAudio::State m_state = QAudio::StoppedState;
    mutable QAudio::Error m_error = QAudio::NoError;
    mutable double m_queued = 0;         // bytes written and not yet played
    mutable qint64 m_lastDrainMicros = 0; // monotonic time up to which m_queued has been played
    qreal m_volume = 1.0;
};
