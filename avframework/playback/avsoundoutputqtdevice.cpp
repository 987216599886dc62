/*
 * Plays sound by pushing bytes into the QIODevice that QAudioOutput hands out on start. start
 * keeps that stream in m_push, write feeds it and stop clears it, so m_push also tells whether
 * data can be taken at the moment. The output's state changes are passed on to the base class's
 * stateChanged.
 */
#include "avframework/playback/avsoundoutputqtdevice.h"

#include <QAudioOutput>

AVSoundOutputQtDevice::AVSoundOutputQtDevice(const QAudioDeviceInfo &device, const QAudioFormat &format,
                                             QObject *parent)
    : AVSoundOutputDevice(parent), m_device(device), m_format(format), m_output(new QAudioOutput(device, format, this))
{
    m_output->setVolume(1.0);
    connect(m_output, &QAudioOutput::stateChanged, this, &AVSoundOutputDevice::stateChanged);
}

AVSoundOutputQtDevice::~AVSoundOutputQtDevice()
{
    // Inside a destructor the call runs this class's own stop, while the mutex and m_push still
    // exist; m_output goes later, as a child of this object.
    stop();
}

QString AVSoundOutputQtDevice::deviceName() const
{
    return m_device.deviceName();
}

QAudioFormat AVSoundOutputQtDevice::format() const
{
    return m_format;
}

void AVSoundOutputQtDevice::start()
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    m_push = m_output->start();
}

void AVSoundOutputQtDevice::stop()
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    m_output->stop();
    m_push = nullptr;
}

void AVSoundOutputQtDevice::suspend()
{
    m_output->suspend();
}

void AVSoundOutputQtDevice::resume()
{
    m_output->resume();
}

QAudio::State AVSoundOutputQtDevice::state() const
{
    return m_output->state();
}

QAudio::Error AVSoundOutputQtDevice::error() const
{
    return m_output->error();
}

int AVSoundOutputQtDevice::bytesFree() const
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    return m_push ? m_output->bytesFree() : 0;
}

int AVSoundOutputQtDevice::periodSize() const
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    return m_output->periodSize();
}

int AVSoundOutputQtDevice::bufferSize() const
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    return m_output->bufferSize();
}

qint64 AVSoundOutputQtDevice::write(const char *data, qint64 length)
{
    std::lock_guard<std::mutex> locker(m_pushMutex);
    // The count returned can be below length, so the caller has to keep the rest; -1 means there
    // is no stream.
    return m_push ? m_push->write(data, length) : -1;
}

void AVSoundOutputQtDevice::setVolume(qreal volume)
{
    m_output->setVolume(volume);
}

qreal AVSoundOutputQtDevice::volume() const
{
    return m_output->volume();
}
