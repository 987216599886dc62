#pragma once

#include <QAudio>
#include <QAudioFormat>
#include <QObject>
#include <QString>

// The device end of the sound output: a push-mode audio sink with Qt's state model (QAudio::State and
// QAudio::Error). Two kinds: the system's default output through Qt Multimedia, and a silent device that consumes
// sound at the real-time rate where no output device exists, so that playback and its clock still run.
//
// Threads: start, stop, suspend and resume run on the device object's thread (they drive Qt's timers); state, error,
// bytesFree, periodSize, bufferSize, write, setVolume and volume may also be called from the sound output's feeder
// thread. stateChanged may be emitted on either thread; connect to it with an automatic or queued connection.
class AVSoundOutputDevice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The device the system plays on now, for `format`; the silent device, with a log line saying why, when there is
    // no output device or it cannot play the format. The caller owns the result.
    static AVSoundOutputDevice *createDefault(const QAudioFormat &format, QObject *parent = nullptr);

    virtual QString deviceName() const = 0;
    virtual QAudioFormat format() const = 0;

    // Opens push mode (again, after a stop), starting in the idle state.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;

    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;
    virtual int bytesFree() const = 0;
    virtual int periodSize() const = 0;
    virtual int bufferSize() const = 0;
    // Queues bytes for playing; returns how many were taken.
    virtual qint64 write(const char *data, qint64 length) = 0;

    // Gain applied to what is written from now on, 0 to 1.
    virtual void setVolume(qreal volume) = 0;
    virtual qreal volume() const = 0;

signals:
    void stateChanged(QAudio::State state);
};
