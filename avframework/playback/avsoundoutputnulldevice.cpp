/*
 * Imitates playback by arithmetic: a count of queued bytes shrinks with the monotonic clock, and
 * the sample data itself is never read. No timer runs; the count is brought up to date when a call
 * comes in, so a caller that polls, as the feeder does through state(), is what lets the sound run
 * out. A write turns an idle device active, and an emptied queue turns it idle again.
 */
#include "avframework/playback/avsoundoutputnulldevice.h"

#include "avframework/core/avtime.h"

#include <algorithm>

namespace {
// A quarter of a second of buffer in periods of 20 ms: about what the sound server gives a push-mode stream.
constexpr int bufferMs = 250;
constexpr int periodMs = 20;

int bytesForMs(const QAudioFormat &format, int ms)
{
    // Whole frames, so a period never splits one: 20 ms at 44100 Hz is 882 frames, 3528 bytes in
    // 16-bit stereo.
    return format.bytesForFrames(format.sampleRate() * ms / 1000);
}
} // namespace

AVSoundOutputNullDevice::AVSoundOutputNullDevice(const QAudioFormat &format, QObject *parent)
    : AVSoundOutputDevice(parent),
      m_format(format),
      m_bytesPerMicro(format.bytesForDuration(1000000) / 1e6),
      m_bufferSize(bytesForMs(format, bufferMs)),
      m_periodSize(bytesForMs(format, periodMs))
{
}

QString AVSoundOutputNullDevice::deviceName() const
{
    return QStringLiteral("silent output (no audio device)");
}

QAudioFormat AVSoundOutputNullDevice::format() const
{
    return m_format;
}

// The caller holds m_mutex. With 3528 bytes queued at 0.1764 bytes per microsecond, 1764 are left
// after 10 ms, and after 20 ms the device is idle with an underrun error.
bool AVSoundOutputNullDevice::drainLocked() const
{
    const qint64 now = AVTime_MonotonicMicros();
    if (m_state == QAudio::ActiveState) {
        m_queued -= (now - m_lastDrainMicros) * m_bytesPerMicro;
        m_lastDrainMicros = now;
        if (m_queued <= 0) {
            m_queued = 0;
            m_state = QAudio::IdleState;
            m_error = QAudio::UnderrunError;
            return true;
        }
        return false;
    }
    // Time spent outside the active state moves the mark but plays nothing, so the next write from
    // idle is not charged for it.
    m_lastDrainMicros = now;
    return false;
}

void AVSoundOutputNullDevice::changeState(QAudio::State state, QAudio::Error error)
{
    bool changed;
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        drainLocked();
        changed = m_state != state;
        m_state = state;
        m_error = error;
        if (state == QAudio::StoppedState || state == QAudio::IdleState)
            m_queued = 0;
    }
    // The lock is released by now: a directly connected slot may call back into the device, as
    // AVSoundOutput::onStateChanged does with suspend(), and the mutex is not recursive.
    if (changed)
        emit stateChanged(state);
}

void AVSoundOutputNullDevice::start()
{
    changeState(QAudio::IdleState, QAudio::NoError);
}

void AVSoundOutputNullDevice::stop()
{
    changeState(QAudio::StoppedState, QAudio::NoError);
}

void AVSoundOutputNullDevice::suspend()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    // Counts the sound played up to this moment while the state is still active; afterwards that
    // time would be skipped.
    drainLocked();
    if (m_state != QAudio::ActiveState && m_state != QAudio::IdleState)
        return;
    m_state = QAudio::SuspendedState;
    locker.unlock();
    emit stateChanged(QAudio::SuspendedState);
}

void AVSoundOutputNullDevice::resume()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_state != QAudio::SuspendedState)
        return;
    m_lastDrainMicros = AVTime_MonotonicMicros();
    // Active even with an empty queue; the next drain then turns it idle with an underrun error.
    m_state = QAudio::ActiveState;
    m_error = QAudio::NoError;
    locker.unlock();
    emit stateChanged(QAudio::ActiveState);
}

QAudio::State AVSoundOutputNullDevice::state() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    const bool ranDry = drainLocked();
    const QAudio::State current = m_state;
    locker.unlock();
    if (ranDry)
        emit const_cast<AVSoundOutputNullDevice *>(this)->stateChanged(current);
    return current;
}

QAudio::Error AVSoundOutputNullDevice::error() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_error;
}

int AVSoundOutputNullDevice::bytesFree() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_state == QAudio::StoppedState)
        return 0;
    drainLocked();
    return std::max(0, m_bufferSize - static_cast<int>(m_queued + 0.5));
}

int AVSoundOutputNullDevice::periodSize() const
{
    return m_periodSize;
}

int AVSoundOutputNullDevice::bufferSize() const
{
    return m_bufferSize;
}

qint64 AVSoundOutputNullDevice::write(const char *data, qint64 length)
{
    Q_UNUSED(data);
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_state == QAudio::StoppedState)
        return -1;
    drainLocked();
    // May take only part: with 44100 bytes of buffer and 42336 queued, a 3528-byte write takes
    // 1764.
    const qint64 taken = std::min<qint64>(length, std::max(0, m_bufferSize - static_cast<int>(m_queued + 0.5)));
    m_queued += taken;
    if (taken > 0 && m_state == QAudio::IdleState) {
        m_state = QAudio::ActiveState;
        m_error = QAudio::NoError;
        locker.unlock();
        emit stateChanged(QAudio::ActiveState);
    }
    return taken;
}

void AVSoundOutputNullDevice::setVolume(qreal volume)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    m_volume = std::clamp<qreal>(volume, 0, 1);
}

qreal AVSoundOutputNullDevice::volume() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_volume;
}
