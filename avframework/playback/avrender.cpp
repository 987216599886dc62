#include "avframework/playback/avrender.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/core/avcond.h"
#include "avframework/core/avmutex.h"
#include "avframework/composition/avsegment.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/platform/avengineowner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QReadLocker>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

constexpr double videoTick = 0.001;
// In frame slots: how close before a slot's start a time counts as in that slot.
constexpr double slotTolerance = 1e-6;
constexpr double threadStopPoll = 0.01;
constexpr int threadStopPolls = 200;
// While a play starts, the mix must be filled ahead of the sound output; the count is simply "until playing".
constexpr int startingAudioPasses = 10000;

double monotonicSeconds()
{
    return AVTime_MonotonicMicros() * 1e-6;
}

} // namespace

AVRender::AVRender(AVGlContext *glContext, int viewWidth, int viewHeight)
    : m_viewWidth(viewWidth),
      m_viewHeight(viewHeight),
      m_videoMutex(AVMutex_Create()),
      m_videoCond(AVCond_Create()),
      m_audioMutex(AVMutex_Create()),
      m_audioCond(AVCond_Create())
{
    m_glUser.glContext = glContext;
}

AVRender::~AVRender()
{
    if (m_playing && !m_starting && !m_stopping && m_soundOutput) {
        m_stopping = true;
        m_soundOutput->pause();
    }
    if (stop(true))
        qWarning("Render threads did not stop within 2 s; waiting for them before the render goes away");
    // The threads run on this object: they must have ended before it is destroyed, however long that takes.
    for (AVThread_QThread_Type *thread : {m_videoThread, m_audioThread}) {
        if (thread) {
            AVThread_Join(thread);
            AVThread_Destroy(thread);
        }
    }
    m_videoThread = nullptr;
    m_audioThread = nullptr;
    setComposition(nullptr);
    discardSoundOutput();
    AVCond_Destroy(m_audioCond);
    AVMutex_Destroy(m_audioMutex);
    AVCond_Destroy(m_videoCond);
    AVMutex_Destroy(m_videoMutex);
}

void AVRender::setOwner(AVEngineOwner *owner)
{
    m_owner = owner;
}

void AVRender::setComposition(AVComposition *composition)
{
    QWriteLocker locker(&m_attachLock);
    if (m_composition)
        m_composition->removeListener(&AVRender::compositionListener);
    m_composition = composition;
    if (m_composition)
        m_composition->addListener(&AVRender::compositionListener, this);
}

AVComposition *AVRender::composition()
{
    QReadLocker locker(&m_attachLock);
    return m_composition;
}

void AVRender::setProgressCallback(AVRenderCallback callback, void *user)
{
    m_callbackUser = user;
    m_callback = callback;
}

void AVRender::sendEvent(int event, double time)
{
    if (AVRenderCallback callback = m_callback)
        callback(this, event, m_callbackUser, time);
}

void AVRender::compositionListener(AVComposition *, AVSegment *segment, void *user, int, double)
{
    if (segment && segment->isVisual())
        static_cast<AVRender *>(user)->requestRender(1);
}

void AVRender::startThreads()
{
    if (m_videoThread && m_videoStop) {
        AVThread_Join(m_videoThread);
        AVThread_Destroy(m_videoThread);
        m_videoThread = nullptr;
    }
    if (!m_videoThread) {
        m_videoStop = false;
        m_videoThread = AVThread_Create(&AVRender::videoThreadMain, this);
        QOpenGLContext *windowContext = m_owner ? m_owner->previewGlContext() : nullptr;
        if (AVGlUser_CreateSurface(&m_glUser, windowContext, AVGlShare_WithWindow, m_videoThread) != 0)
            qWarning("Render: no GL context for the video thread; nothing will be drawn or mixed");
        AVThread_Start(m_videoThread);
    }
    if (m_audioThread && m_audioStop) {
        AVThread_Join(m_audioThread);
        AVThread_Destroy(m_audioThread);
        m_audioThread = nullptr;
    }
    if (!m_audioThread) {
        m_audioStop = false;
        m_audioThread = AVThread_Create(&AVRender::audioThreadMain, this);
        AVThread_Start(m_audioThread);
    }
    // The sound output lives in the GUI thread's event loop. A render started on another thread (the editor starts
    // it on the scene-graph thread, sharing the preview window's GL context) makes it with its first play.
    if (!m_soundOutput && composition() && QThread::currentThread() == QCoreApplication::instance()->thread())
        createSoundOutput();
}

bool AVRender::stop(bool wait)
{
    m_videoStop = true;
    m_audioStop = true;
    requestRender(0);
    discardSoundOutput();
    if (!wait)
        return false;
    int polls = 0;
    while (m_videoRunning && polls++ < threadStopPolls) {
        AVThread_Sleep(threadStopPoll);
        requestRender(0);
    }
    polls = 0;
    while (m_audioRunning && polls++ < threadStopPolls) {
        AVThread_Sleep(threadStopPoll);
        requestRender(0);
    }
    return hasRunningThreads();
}

void AVRender::createSoundOutput()
{
    AVComposition *attached = composition();
    if (!attached)
        return;
    m_soundOutput = new AVSoundOutput(attached, attached->sampleRate(), attached->channelCount());
    m_soundOutput->setListener(this);
}

void AVRender::discardSoundOutput()
{
    if (!m_soundOutput)
        return;
    AVSoundOutput *output = m_soundOutput;
    m_soundOutput = nullptr;
    output->stop();
    output->setListener(nullptr);
    // The feeder ends now: the composition may be destroyed right after this, long before the deferred delete.
    output->close();
    AVSoundOutput::releaseAudioSession();
    // Deleted later, on its own thread: this may run inside one of its own slots (a route change).
    output->deleteLater();
}

void AVRender::play()
{
    for (;;) {
        if (m_playing)
            return;
        if (!m_starting && !m_stopping)
            break;
        ++m_refusalCount;
        if (m_refusalCount < 2)
            return;
        // A second refusal in a row: the state change of the last play or pause was lost; start afresh.
        qDebug("Render: sound output state change lost, resetting the sound output");
        m_starting = false;
        m_stopping = false;
        m_refusalCount = 0;
        discardSoundOutput();
    }
    m_stateChangeAskedMicros = AVTime_MonotonicMicros();
    m_starting = true;
    {
        AVMutexLocker locker(m_audioMutex);
        m_audioPending += startingAudioPasses;
        wakeAudioThread(true);
    }
    // The video thread watches the state change's time limit.
    {
        AVMutexLocker locker(m_videoMutex);
        wakeVideoThread(true);
    }
    if (!m_soundOutput)
        createSoundOutput();
    if (m_soundOutput)
        m_soundOutput->play();
    m_refusalCount = 0;
}

void AVRender::pause()
{
    if (!m_playing || m_starting || m_stopping)
        return;
    m_stateChangeAskedMicros = AVTime_MonotonicMicros();
    {
        // The clock stops now, at the frame composed for the slot under way (every frame composed goes out, when
        // its time comes: the output targets turn round on that), so that the picture shows the time it stopped at;
        // the sound fades out behind it, and its state change only ends the stopping.
        AVMutexLocker locker(m_videoMutex);
        m_stopping = true;
        m_playing = false;
        if (m_playingFrameSerial == m_clockSerial)
            m_currentTime = std::max(double(m_currentTime), m_playingFrameTime);
    }
    if (m_soundOutput)
        m_soundOutput->pause();
}

void AVRender::audioOutputStateChanged(QAudio::State state)
{
    const bool running = state == QAudio::ActiveState || state == QAudio::IdleState;
    const bool halted = state == QAudio::SuspendedState || state == QAudio::StoppedState;
    if (running && m_starting) {
        AVMutexLocker videoLocker(m_videoMutex);
        AVMutexLocker audioLocker(m_audioMutex);
        m_playing = true;
        // The clock runs from now, when the sound does, however late the video thread takes it up.
        m_clockSetAt = monotonicSeconds();
        sendEvent(AVRenderEvent_Started, 0.0);
        wakeVideoThread(true);
        wakeAudioThread(true);
        m_starting = false;
    } else if (halted && m_stopping) {
        AVMutexLocker videoLocker(m_videoMutex);
        AVMutexLocker audioLocker(m_audioMutex);
        m_playing = false; // cleared by the pause already, unless a route change stops the output
        sendEvent(AVRenderEvent_Stopped, 0.0);
        m_stopping = false;
    }
}

void AVRender::checkStateChangeTimeout()
{
    if (!m_starting && !m_stopping)
        return;
    if (AVTime_MonotonicMicros() - m_stateChangeAskedMicros < int64_t(stateChangeTimeout * 1e6))
        return;
    AVMutexLocker videoLocker(m_videoMutex);
    AVMutexLocker audioLocker(m_audioMutex);
    if (m_starting) {
        qWarning("Render: the sound output did not start within 2 s; playback stays paused");
        m_starting = false;
        // A start that comes late is not taken up by the clock (starting is cleared), and its sound fades out.
        if (m_soundOutput)
            m_soundOutput->pause();
        sendEvent(AVRenderEvent_Stopped, 0.0);
    } else if (m_stopping) {
        qWarning("Render: the sound output did not pause within 2 s; the clock pauses anyway");
        m_playing = false;
        m_stopping = false;
        sendEvent(AVRenderEvent_Stopped, 0.0);
    }
}

void AVRender::seek(int reset, double seconds)
{
    AVComposition *attached = composition();
    if (!attached)
        return;
    const double time = std::clamp(seconds, 0.0, attached->duration());
    setClockTime(time);
    // What the sound output holds of the old position goes first, so that none of it follows the new one.
    if (m_soundOutput)
        m_soundOutput->flush();
    attached->setAudioPosition(reset, time);
    requestRender(1);
}

void AVRender::setClockTime(double time)
{
    // Under the video mutex, where the video thread advances the clock: a tick under way cannot overwrite the
    // time, and the next one runs on from it.
    AVMutexLocker locker(m_videoMutex);
    m_currentTime = time;
    m_clockSetAt = monotonicSeconds();
    ++m_clockSerial;
}

void AVRender::setFrameRate(double framesPerSecond)
{
    m_frameRate = framesPerSecond > 0 && std::isfinite(framesPerSecond) ? framesPerSecond : 30.0;
}

void AVRender::requestRender(int count)
{
    {
        AVMutexLocker locker(m_videoMutex);
        m_videoPending += count;
        wakeVideoThread(count > 0);
    }
    AVMutexLocker locker(m_audioMutex);
    m_audioPending += count;
    wakeAudioThread(count > 0);
}

void AVRender::wakeVideoThread(bool withWork)
{
    // A thread that has work is no longer idle from the moment it is given the work, however late it wakes.
    if (withWork)
        m_videoWaiting = false;
    AVCond_Wake(m_videoCond);
}

void AVRender::wakeAudioThread(bool withWork)
{
    if (withWork)
        m_audioWaiting = false;
    AVCond_Wake(m_audioCond);
}

unsigned AVRender::outputTextureName()
{
    AVComposition *attached = composition();
    return attached ? attached->outputTextureName() : 0;
}

void AVRender::outputTextureSize(int *width, int *height)
{
    AVComposition *attached = composition();
    const AVSize size = attached ? attached->outputTextureSize() : AVSize{0, 0};
    if (width)
        *width = size.width;
    if (height)
        *height = size.height;
}

void AVRender::forceIdle()
{
    AVMutexLocker locker(m_videoMutex);
    if (!m_videoWaiting && m_videoPending > 1)
        m_videoPending = 1;
}

double AVRender::composeTime(AVComposition *attached, double time)
{
    double t = time;
    if (attached && t == attached->duration())
        t -= 0.001;
    return std::max(t, 0.0);
}

void AVRender::renderVideoFrame(double time)
{
    QReadLocker locker(&m_attachLock);
    if (m_composition)
        m_composition->composeFrame(1, 0, AVComposeWhat_Draw, m_playing, 0, composeTime(m_composition, time));
}

double AVRender::slotAfter(double time) const
{
    const double rate = m_frameRate;
    // A time a hair before a slot's start (the clock's rounding) lies in the slot starting there.
    return (std::floor(time * rate + slotTolerance) + 1) / rate;
}

void AVRender::waitForFrameTime(double frameTime, double baseTime, double baseClock, int serial)
{
    // A pause stopped the clock at this frame's time: the frame still goes out when that comes, never before.
    AVMutexLocker locker(m_videoMutex);
    while (!m_videoStop && serial == m_clockSerial) {
        const double left = frameTime - (baseTime + (monotonicSeconds() - baseClock));
        if (left <= 0)
            break;
        AVCond_WaitFor(m_videoCond, m_videoMutex, left);
    }
}

void AVRender::waitForFrameConsumed()
{
    if (!m_waitForFrameConsumed)
        return;
    while (!m_frameConsumed && !m_starting && !m_videoStop) {
        AVThread_Sleep(videoTick);
        checkStateChangeTimeout();
    }
}

void AVRender::videoThreadMain(AVThread_QThread_Type *, void *user)
{
    static_cast<AVRender *>(user)->videoThreadLoop();
}

void AVRender::audioThreadMain(AVThread_QThread_Type *, void *user)
{
    static_cast<AVRender *>(user)->audioThreadLoop();
}

void AVRender::videoThreadLoop()
{
    m_videoRunning = true;
    AVGlContext *glContext = AVGlUser_InitGl(&m_glUser, m_owner);
    if (glContext) {
        if (AVComposition *attached = composition())
            attached->setGlContext(glContext);
    }
    // The clock: time = base time + monotonic seconds since base clock, re-based whenever it does not run and
    // whenever somebody set the time (a seek). It is only written under the video mutex.
    double baseTime = m_currentTime;
    double baseClock = monotonicSeconds();
    int baseSerial = m_clockSerial;
    bool wasPlaying = false;
    bool reachedEnd = false;
    double lastFrameTime = 0;

    while (!m_videoStop) {
        // Read before the video mutex: the attach lock must never be taken inside it.
        AVComposition *attached = composition();
        const double duration = attached ? attached->duration() : -1.0;
        const bool composeAhead = attached && attached->isTripleBuffered();
        double frameTime = 0;
        double slotTime = 0;
        bool endNow = false;
        int frameSerial = 0;
        {
            AVMutexLocker locker(m_videoMutex);
            const auto rebase = [&] {
                baseTime = m_currentTime;
                baseClock = monotonicSeconds();
                baseSerial = m_clockSerial;
            };
            if (m_playing) {
                // Re-based on the first tick of a play (the thread may not have waited since its last pass) and
                // after a seek.
                const bool rebased = !wasPlaying || baseSerial != m_clockSerial;
                if (rebased) {
                    // From the moment the play started or the time was set, not from this tick, which a busy
                    // machine may run late: the picture keeps to the sound.
                    rebase();
                    baseClock = m_clockSetAt;
                }
                m_currentTime = baseTime + (monotonicSeconds() - baseClock);
                m_videoPending = 0;
                // One frame a slot of the frame rate, composed ahead: the slot after the last frame's, which goes
                // out as the clock enters it. The clock's own time starts a play, follows a seek and is taken
                // when composing fell behind.
                slotTime = rebased ? double(m_currentTime) : std::max(slotAfter(lastFrameTime), double(m_currentTime));
            } else if (m_videoPending > 0) {
                --m_videoPending;
                rebase();
            } else {
                // While a play or pause awaits the sound output, tick instead of waiting, to watch its time limit.
                while (!m_videoStop && !m_playing && m_videoPending == 0) {
                    if (m_starting || m_stopping) {
                        AVMutex_Unlock(m_videoMutex);
                        AVThread_Sleep(videoTick);
                        checkStateChangeTimeout();
                        AVMutex_Lock(m_videoMutex);
                        continue;
                    }
                    m_videoWaiting = true;
                    AVCond_Wait(m_videoCond, m_videoMutex);
                    m_videoWaiting = false;
                }
                // Woken after a wait of any length: the composition and its duration read above may be stale (a
                // seek past that old end would be cut back to it), so the pass starts over and reads them again.
                continue;
            }
            wasPlaying = m_playing;
            if (duration >= 0) {
                if (m_currentTime > duration) {
                    m_currentTime = duration;
                    endNow = !reachedEnd;
                } else {
                    reachedEnd = false;
                }
            }
            frameTime = m_currentTime;
            if (wasPlaying && !endNow) {
                frameTime = duration >= 0 ? std::min(slotTime, duration) : slotTime;
                m_playingFrameTime = frameTime;
                m_playingFrameSerial = m_clockSerial;
            }
            frameSerial = m_clockSerial;
        }
        if (m_videoStop)
            break;

        // A triple-buffered composition has room for one frame more than the consumer holds: the frame is composed
        // while the last one still waits to be taken, and goes out once that one has been. Otherwise the frame goes
        // out at once and the next one is composed only after it has been taken.
        renderVideoFrame(frameTime);
        if (composeAhead)
            waitForFrameConsumed();
        if (wasPlaying)
            waitForFrameTime(frameTime, baseTime, baseClock, frameSerial);
        lastFrameTime = frameTime;
        // Only a frame that is waited for is in flight.
        m_frameConsumed = !m_waitForFrameConsumed;
        sendEvent(AVRenderEvent_Frame, frameTime);
        if (!composeAhead)
            waitForFrameConsumed();
        if (!wasPlaying && (!m_waitForFrameConsumed || m_starting))
            AVThread_Sleep(videoTick);
        checkStateChangeTimeout();

        if (endNow) {
            {
                // A seek that came meanwhile has moved the clock away from the end: it is not reached.
                AVMutexLocker locker(m_videoMutex);
                endNow = frameSerial == m_clockSerial;
                if (endNow) {
                    m_playing = false;
                    wasPlaying = false;
                }
            }
            if (endNow) {
                sendEvent(AVRenderEvent_Stopped, 0.0);
                sendEvent(AVRenderEvent_EndReached, 0.0);
                reachedEnd = true;
            }
        }
    }

    AVGlUser_ReleaseGl(&m_glUser, composition());
    AVGlUser_DestroySurface(&m_glUser);
    m_videoRunning = false;
}

void AVRender::audioThreadLoop()
{
    m_audioRunning = true;
    int pass = 1;
    while (!m_audioStop) {
        {
            AVMutexLocker locker(m_audioMutex);
            if (m_playing) {
                m_audioPending = 0;
            } else if (m_audioPending > 0) {
                --m_audioPending;
            } else {
                m_audioWaiting = true;
                while (!m_audioStop && !m_playing && m_audioPending == 0)
                    AVCond_Wait(m_audioCond, m_audioMutex);
                m_audioWaiting = false;
                if (m_audioPending > 0 && !m_playing)
                    --m_audioPending;
            }
        }
        if (m_audioStop)
            break;
        {
            QReadLocker locker(&m_attachLock);
            if (m_composition)
                m_composition->composeFrame(1, 0, AVComposeWhat_Mix, m_playing, 0,
                                            composeTime(m_composition, m_currentTime));
        }
        if (pass % 10 == 0)
            AVThread_Sleep(0.01);
        ++pass;
    }
    m_audioRunning = false;
}

void AVRender::waitUntilPaused()
{
    const int64_t started = AVTime_MonotonicMicros();
    while ((m_playing || m_stopping) && AVTime_MonotonicMicros() - started < int64_t(stateChangeTimeout * 1e6)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        AVThread_Sleep(0.001);
    }
}

void AVRender::stopAudioOutput()
{
    if (m_playing || m_stopping) {
        pause();
        // The sound fades out before its output goes.
        waitUntilPaused();
    }
    discardSoundOutput();
}

void AVRender::recreateAudioOutput()
{
    createSoundOutput();
    AVComposition *attached = composition();
    if (!attached || !m_soundOutput)
        return;
    const double time = std::clamp(double(m_currentTime), 0.0, attached->duration());
    setClockTime(time);
    m_soundOutput->flush();
    attached->setAudioPosition(1, time);
    requestRender(1);
}

void AVRender::handleAudioRouteChange(const QString &route)
{
    qDebug().noquote() << "Render: audio route changed to" << route;
    stopAudioOutput();
    recreateAudioOutput();
}
