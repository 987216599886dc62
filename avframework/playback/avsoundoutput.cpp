#include "avframework/playback/avsoundoutput.h"

#include "app/platform/nativeaudiosession.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/core/avcond.h"
#include "avframework/core/avmutex.h"
#include "avframework/playback/avsoundoutputdevice.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"

#include <QAudioFormat>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// The route-change receiver is process-wide and holds a plain pointer: the output that registered last must take it
// back before it is destroyed, or the next route change would call into freed memory.
std::atomic<AVSoundOutput *> g_routeReceiver{nullptr};
// Monotonic milliseconds of the last handled route change (0: none yet); process-wide like the route itself.
std::atomic<qint64> g_lastRouteChangeMs{0};

constexpr double feederSleep = 0.01;
// Without data from the mix, the feeder waits this many sleeps for the mixing thread before it reads anyway.
constexpr int mixWaitSleeps = 5;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

AVSoundOutput::AVSoundOutput(AVComposition *composition, int sampleRate, int channelCount, QObject *parent)
    : QObject(parent),
      m_composition(composition),
      m_sampleRate(sampleRate),
      m_channelCount(channelCount),
      m_feederMutex(AVMutex_Create()),
      m_feederCond(AVCond_Create()),
      m_mixBuffer(size_t(sampleRate) * size_t(channelCount) * 2)
{
    createDevice();
    m_device->start();
    m_held = true;
    m_device->suspend();

    nativeSetAudioSessionPlayback();
    m_fadeIn = false;
    m_fadeOut = false;
    m_volume = 1.0f;

    m_feederThread = AVThread_Create(&AVSoundOutput::feederMain, this);
    AVThread_Start(m_feederThread);

    g_routeReceiver = this;
    nativeStartAudioRouteMonitoring(&AVSoundOutput::routeChanged, this);
}

AVSoundOutput::~AVSoundOutput()
{
    close();
    AVSoundOutputDevice *device = nullptr;
    {
        std::lock_guard<std::mutex> locker(m_outputMutex);
        // Stopping the device reports a last state change, which is nobody's business any more.
        disconnect(m_device, nullptr, this, nullptr);
        device = m_device;
        m_device = nullptr;
    }
    // Outside the output mutex: Qt's PulseAudio output runs the event loop while it stops, which delivers a play or
    // pause still queued for this object, and those take the mutex (they find no device and do nothing).
    delete device;
    AVCond_Destroy(m_feederCond);
    AVMutex_Destroy(m_feederMutex);
}

void AVSoundOutput::close()
{
    if (!m_feederThread)
        return;
    {
        std::lock_guard<std::mutex> locker(m_outputMutex);
        m_discardPending = true;
        const QAudio::State state = m_device->state();
        if (state == QAudio::ActiveState || state == QAudio::IdleState)
            m_stopFeeding = true;
    }
    AVSoundOutput *self = this;
    if (g_routeReceiver.compare_exchange_strong(self, nullptr))
        nativeStopAudioRouteMonitoring();

    // The feeder never waits for the owner's thread (it only posts suspension requests to it), so this join cannot
    // deadlock, and no events need to be processed meanwhile.
    m_stop = true;
    wakeFeeder();
    AVThread_Join(m_feederThread);
    AVThread_Destroy(m_feederThread);
    m_feederThread = nullptr;
}

void AVSoundOutput::createDevice()
{
    std::lock_guard<std::mutex> locker(m_outputMutex);
    QAudioFormat format;
    format.setSampleRate(m_sampleRate);
    format.setChannelCount(m_channelCount);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    m_device = AVSoundOutputDevice::createDefault(format, this);
    m_deviceName = m_device->deviceName();
    qDebug().noquote() << "Audio device set to:" << m_deviceName;
    m_device->setVolume(1.0);
    connect(m_device, &AVSoundOutputDevice::stateChanged, this, &AVSoundOutput::onStateChanged);
}

void AVSoundOutput::play()
{
    QMetaObject::invokeMethod(this, "_doPlay", Qt::QueuedConnection);
}

void AVSoundOutput::pause()
{
    QMetaObject::invokeMethod(this, "_doPause", Qt::QueuedConnection);
}

void AVSoundOutput::stop()
{
    std::lock_guard<std::mutex> locker(m_outputMutex);
    m_discardPending = true;
    const QAudio::State state = m_device->state();
    if (state == QAudio::ActiveState || state == QAudio::IdleState)
        m_stopFeeding = true;
}

void AVSoundOutput::flush()
{
    stop();
}

void AVSoundOutput::setListener(AVSoundOutputListener *listener)
{
    m_listener = listener;
}

QString AVSoundOutput::deviceName() const
{
    return m_deviceName;
}

void AVSoundOutput::releaseAudioSession()
{
    g_routeReceiver = nullptr;
    nativeStopAudioRouteMonitoring();
    nativeDeactivateAudioSession();
}

float AVSoundOutput::fadeVolume(bool fadeIn, int step, int steps, float volume)
{
    if (step >= steps)
        return fadeIn ? volume : 0.0f;
    const double phase = M_PI * double(step) / double(steps);
    return float((fadeIn ? 1.0 - std::cos(phase) : std::cos(phase) + 1.0) * volume / 2.0);
}

bool AVSoundOutput::acceptsRouteChange(qint64 nowMs, qint64 lastHandledMs, qint64 *differenceMs)
{
    const qint64 difference = nowMs - lastHandledMs;
    if (differenceMs)
        *differenceMs = difference;
    return lastHandledMs == 0 || difference >= routeChangeDebounceMs;
}

void AVSoundOutput::_doPlay()
{
    if (!m_device)
        return; // delivered while the output goes away
    const QAudio::State state = m_device->state();
    // A play cancels a pause whose fade has not finished yet.
    m_fadeOut = false;
    m_suspendRequested = false;
    m_suspendIssued = false;
    m_fadeIn = true;
    m_fadeStep = 0;
    m_device->setVolume(0);
    m_held = false;
    if (state == QAudio::SuspendedState || state == QAudio::IdleState) {
        nativeSetAudioSessionPlayback();
        if (state == QAudio::IdleState) {
            qDebug("Suspend audio before resume");
            m_device->suspend();
        }
        m_device->resume();
    } else {
        qDebug() << "Relaunch sound output" << state;
        m_relaunched = true;
        m_device->stop();
        m_device->start();
        nativeSetAudioSessionPlayback();
    }
    m_stopFeeding = false;
    qDebug() << "Start fade in for resume, target volume:" << m_volume.load();
    wakeFeeder();
}

void AVSoundOutput::_doPause()
{
    bool halted = false;
    QAudio::State haltedState = QAudio::SuspendedState;
    {
        std::lock_guard<std::mutex> locker(m_outputMutex);
        if (!m_device)
            return; // delivered while the output goes away
        m_fadeIn = false;
        m_fadeStep = 0;
        m_volume = 1.0f;
        const QAudio::State state = m_device->state();
        halted = m_held || state == QAudio::SuspendedState || state == QAudio::StoppedState;
        if (halted) {
            // Already silent: at the end of the composition the output suspends itself once its tail has drained,
            // which may be just before the clock reaches the end and its owner pauses. No fade is run and no state
            // change follows, so the listener hears at once that the output is halted.
            m_fadeOut = false;
            haltedState = m_held ? QAudio::SuspendedState : state;
        } else {
            m_fadeOut = true;
            qDebug() << "Start fade out for pause, original volume:" << m_volume.load();
        }
    }
    if (!halted)
        return;
    qDebug() << "Pause of a halted sound output:" << haltedState;
    if (AVSoundOutputListener *listener = m_listener)
        listener->audioOutputStateChanged(haltedState);
}

void AVSoundOutput::_doSuspend()
{
    if (!m_suspendRequested || !m_device)
        return;
    m_held = true;
    m_device->suspend();
}

void AVSoundOutput::onStateChanged(QAudio::State state)
{
    wakeFeeder();
    if (m_held && (state == QAudio::ActiveState || state == QAudio::IdleState)) {
        // Qt's PulseAudio output reports a buffer underrun that happened before the suspension after it, as idle;
        // the output stays suspended until the next play.
        m_device->suspend();
        return;
    }
    if (state == QAudio::StoppedState && m_relaunched) {
        qDebug("Skip this StoppedState");
        m_relaunched = false;
        return;
    }
    if (AVSoundOutputListener *listener = m_listener)
        listener->audioOutputStateChanged(state);
}

void AVSoundOutput::routeChanged(void *user, unsigned long reason)
{
    Q_UNUSED(reason);
    QMetaObject::invokeMethod(static_cast<AVSoundOutput *>(user), "_handleAudioRouteChange", Qt::DirectConnection);
}

void AVSoundOutput::_handleAudioRouteChange()
{
    const qint64 now = AVTime_MonotonicMicros() / 1000;
    qint64 difference = 0;
    if (!acceptsRouteChange(now, g_lastRouteChangeMs, &difference)) {
        qDebug() << "Audio route change ignored due to debounce, time diff:" << difference << "ms";
        return;
    }
    g_lastRouteChangeMs = now;
    qDebug("Handling audio route change");
    const QString route = nativeCurrentAudioRoute();
    if (AVSoundOutputListener *listener = m_listener)
        listener->handleAudioRouteChange(route);
}

void AVSoundOutput::wakeFeeder()
{
    AVMutexLocker locker(m_feederMutex);
    ++m_wakeGeneration;
    AVCond_Wake(m_feederCond);
}

uint64_t AVSoundOutput::wakeGeneration()
{
    AVMutexLocker locker(m_feederMutex);
    return m_wakeGeneration;
}

void AVSoundOutput::waitForWake(uint64_t seenGeneration)
{
    AVMutexLocker locker(m_feederMutex);
    while (m_wakeGeneration == seenGeneration && !m_stop)
        AVCond_Wait(m_feederCond, m_feederMutex);
}

void AVSoundOutput::feederMain(AVThread_QThread_Type *, void *user)
{
    static_cast<AVSoundOutput *>(user)->feederLoop();
}

void AVSoundOutput::stepFades()
{
    if (m_fadeOut) {
        const int step = ++m_fadeStep;
        m_device->setVolume(fadeVolume(false, step, fadeSteps, m_volume));
        if (step >= fadeSteps) {
            m_fadeOut = false;
            m_drainPasses = 0;
            m_suspendRequested = true;
            qDebug("Fade out completed, start suspending");
        }
    }
    if (m_fadeIn) {
        const int step = ++m_fadeStep;
        m_device->setVolume(fadeVolume(true, step, fadeSteps, m_volume));
        if (step >= fadeSteps) {
            m_fadeIn = false;
            qDebug() << "Fade in completed, volume restored to:" << m_volume.load();
        }
    }
}

int AVSoundOutput::drainPassLimit() const
{
    // Enough 10 ms passes for the device's whole buffer to play out, plus the three the tail needs to clear.
    const int bytesPerSecond = m_sampleRate * m_channelCount * 2;
    const int bufferMs = bytesPerSecond > 0 ? int(qint64(m_device->bufferSize()) * 1000 / bytesPerSecond) : 0;
    return bufferMs / 10 + 3;
}

bool AVSoundOutput::writeToDevice(int length)
{
    const qint64 written = m_device->write(m_pending.constData(), length);
    if (written <= 0)
        return false;
    m_pending.remove(0, int(written));
    return true;
}

void AVSoundOutput::feederLoop()
{
    while (!m_stop) {
        const uint64_t generation = wakeGeneration();
        const QAudio::State state = m_device->state();
        const QAudio::Error error = m_device->error();

        if (error != QAudio::NoError && error != QAudio::UnderrunError) {
            m_pending.clear();
            waitForWake(generation);
            continue;
        }

        if (m_held || state == QAudio::SuspendedState || state == QAudio::InterruptedState
            || state == QAudio::StoppedState) {
            if (state == QAudio::StoppedState || m_stopFeeding)
                m_pending.clear();
            m_suspendRequested = false;
            m_suspendIssued = false;
            m_stopFeeding = false;
            waitForWake(generation);
            if (m_discardPending.exchange(false))
                m_pending.clear();
            continue;
        }

        // Active or idle.
        stepFades();

        if (m_suspendRequested) {
            // Suspending pauses the device with its buffer as it is: wait until the faded tail has played (the
            // device runs dry, or its buffer holds less than a period), bounded by the time the buffer takes.
            const bool drained = state == QAudio::IdleState
                || m_device->bufferSize() - m_device->bytesFree() < m_device->periodSize();
            if (!m_suspendIssued && (drained || ++m_drainPasses > drainPassLimit())) {
                m_suspendIssued = true;
                QMetaObject::invokeMethod(this, "_doSuspend", Qt::QueuedConnection);
            }
            AVThread_Sleep(feederSleep);
            continue;
        }

        const int period = m_device->periodSize();
        if (period <= 0 || m_device->bytesFree() < period) {
            AVThread_Sleep(feederSleep);
            continue;
        }
        if (m_pending.size() >= period) {
            if (!writeToDevice(period))
                AVThread_Sleep(feederSleep);
            continue;
        }
        if (m_stopFeeding) {
            AVThread_Sleep(feederSleep);
            continue;
        }

        int sleeps = 0;
        while (!m_composition->isAudioEnd() && sleeps < mixWaitSleeps && !m_stop) {
            AVThread_Sleep(feederSleep);
            ++sleeps;
        }
        double position = 0;
        const int read = m_composition->readAudio(m_mixBuffer.data(), int(m_mixBuffer.size()), &position);
        if (read > 0)
            m_pending.append(reinterpret_cast<const char *>(m_mixBuffer.data()), read);

        if (m_pending.isEmpty()) {
            qDebug() << "No audio data, loop=" << sleeps << boolText(m_fadeOut);
            // Nothing mixed in time is an underrun, not the end: suspending here would silence the rest of the
            // playback, since only a new play resumes the device. Only at the composition's end is it suspended.
            if (!m_fadeOut && m_composition->isAudioAtDuration()) {
                m_drainPasses = 0;
                m_suspendRequested = true;
            } else {
                AVThread_Sleep(feederSleep);
            }
            continue;
        }
        if (m_pending.size() < period) {
            if (m_composition->isAudioAtDuration()) {
                qDebug("Add mute data to tail");
                m_pending.append(QByteArray(period - m_pending.size(), '\0'));
                m_fadeStep = 0;
                m_fadeIn = false;
                m_fadeOut = true;
            }
            qDebug() << "Not enough buf len " << m_pending.size() << position / m_sampleRate;
            writeToDevice(m_pending.size());
            m_pending.clear();
        } else {
            writeToDevice(period);
        }
    }
    qDebug("Sound output stream end");
}
