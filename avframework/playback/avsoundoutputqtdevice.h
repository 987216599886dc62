#pragma once

#include "avframework/playback/avsoundoutputdevice.h"

#include <QAudioDeviceInfo>
#include <mutex>

class QAudioOutput;
class QIODevice;

// The system's output device through Qt Multimedia's QAudioOutput in push mode. Threads and ownership as for
// AVSoundOutputDevice; the mutex keeps the feeder's writes and buffer queries off the output while start or stop
// replace its stream (Qt's PulseAudio output asks a stream that stop has freed otherwise).
class AVSoundOutputQtDevice : public AVSoundOutputDevice
{
    Q_OBJECT

public:
    AVSoundOutputQtDevice(const QAudioDeviceInfo &device, const QAudioFormat &format, QObject *parent = nullptr);
    ~AVSoundOutputQtDevice() override;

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
    QAudioDeviceInfo m_device;
    QAudioFormat m_format;
    QAudioOutput *m_output = nullptr;
    mutable std::mutex m_pushMutex; // guards m_push and the output's stream
    QIODevice *m_push = nullptr; // owned by m_output
};
