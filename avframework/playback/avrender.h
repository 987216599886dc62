#pragma once

#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/playback/avsoundoutput.h"

#include <QObject>
#include <QReadWriteLock>

#include <atomic>
#include <cstdint>

class AVComposition;
class AVEngineOwner;
class AVRender;
class AVSegment;
class AVThread_QThread_Type;
struct AVCond;
struct AVGlContext;
struct AVMutex;

// Events of the render's callback.
enum AVRenderEvent {
    AVRenderEvent_Stopped = 0,  // playing stopped (after a pause, or at the end)
    AVRenderEvent_Started = 1,  // playing started: the sound output became active
    AVRenderEvent_Frame = 2,    // a frame was composed; time = the current time
    AVRenderEvent_EndReached = 3, // the end of the composition was reached (right after event 0)
};

// Runs on the video thread (events 0 at the end, 2, 3) or on the sound output's thread (1, and 0 after a pause);
// forward to the GUI thread yourself and never call back into the render from it.
using AVRenderCallback = void (*)(AVRender *render, int event, void *user, double time);

// The playback clock: a video thread that composes one picture at a time, an audio thread that keeps the
// composition's mix filled, and the sound output that plays the mix. While playing, the current time runs with a
// monotonic clock from the moment the sound output reports that it is active; while paused, both threads wait until
// somebody asks for more passes.
//
// Threads: construct, control (play, pause, seek, requestRender, stop, the handshake) and destroy it on the GUI
// thread, which must run an event loop (the sound output lives there). The attach lock guards the composition
// pointer; the video mutex guards the video pending count and wait, the audio mutex the audio ones;
// audioOutputStateChanged takes the video mutex, then the audio mutex, and no other path holds both. The
// composition, the owner and the callback's user are not owned.
class AVRender : public AVSoundOutputListener
{
public:
    // How long a play or a pause waits for the sound output to report its new state before the clock gives up on it
    // and pauses as a pause would.
    static constexpr double stateChangeTimeout = 2.0;

    AVRender(AVGlContext *glContext, int viewWidth, int viewHeight);
    // Stops both threads (waiting for them: a thread object is never destroyed while its thread runs) and
    // discards the sound output.
    ~AVRender() override;
    AVRender(const AVRender &) = delete;
    AVRender &operator=(const AVRender &) = delete;

    void setOwner(AVEngineOwner *owner);
    AVEngineOwner *owner() const { return m_owner; }
    // The render's GL user (surface, context, AVGlContext), which the owner hands to the platform layer.
    AVGlUser *glUser() { return &m_glUser; }
    AVGlContext *glContext() const { return m_glUser.glContext; }

    // Under the attach lock: moves the render's listener from the previous composition to the new one (or none).
    void setComposition(AVComposition *composition);
    AVComposition *composition();
    void setProgressCallback(AVRenderCallback callback, void *user);

    // Starts the video thread (with its GL context, shared with the owner's preview window when there is one) and
    // the audio thread, and creates the sound output. Threads that already run are kept. May also be called on the
    // thread that renders the owner's preview window while the GUI thread waits; the sound output is then made by
    // the first play.
    void startThreads();
    // Asks both threads to stop and discards the sound output; with wait, waits for each thread at most 2 s. True
    // when a thread was still running afterwards.
    bool stop(bool wait);
    // Whether either thread runs (after a stop, until it has ended).
    bool hasRunningThreads() const { return m_videoRunning || m_audioRunning; }

    void play();
    // Stops the clock at once (isPlaying turns false), at the time of the frame composed for the slot under way
    // (less than a slot ahead; that frame still goes out when its time comes), and asks the sound output to fade
    // out; the Stopped event follows when the output has stopped.
    void pause();
    // Callers pause first. Clamps the time to [0, duration], sets the clock there (a tick under way cannot undo
    // it; while playing the clock runs on from there), flushes the sound output, repositions the mix and asks for
    // one pass.
    void seek(int reset, double seconds);
    bool isPlaying() const { return m_playing; }
    double currentTime() const { return m_currentTime; }
    // The project's frame rate (30 unless set; 0 or less sets 30). While playing, the video thread composes one
    // frame for each of its slots of the movie's time, the picture of the slot's start, ahead of it, and hands it
    // over as the clock enters the slot; a paused pass (a seek, a redraw) is composed and handed over at once. Any
    // thread.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return m_frameRate; }

    // Adds `count` passes for both threads (what they run while not playing) and wakes them.
    void requestRender(int count);
    // The hand-over's handshake. With waiting on, a frame handed over (event 2) stays in flight until it is marked
    // consumed, and no other one is handed over meanwhile; a triple-buffered composition lets the video thread
    // compose the next frame while that one waits (AVComposition::setTripleBuffered), a double-buffered one holds
    // the thread until it has been consumed.
    void setWaitForFrameConsumed(bool wait) { m_waitForFrameConsumed = wait; }
    void setFrameConsumed(bool consumed) { m_frameConsumed = consumed; }

    // Of the attached composition's front output; 0 and (0, 0) without a composition.
    unsigned outputTextureName();
    void outputTextureSize(int *width, int *height);

    bool isVideoWaiting() const { return m_videoWaiting; }
    bool isAudioWaiting() const { return m_audioWaiting; }
    // When the video thread is busy and more than one pass is pending, only one more is run.
    void forceIdle();

    // Around voice recording: give up the sound output (stopAudioOutput) and build it again (recreateAudioOutput).
    void stopAudioOutput();
    void recreateAudioOutput();

    // AVSoundOutputListener, on the sound output's thread.
    void handleAudioRouteChange(const QString &route) override;
    void audioOutputStateChanged(QAudio::State state) override;

private:
    static void videoThreadMain(AVThread_QThread_Type *thread, void *user);
    static void audioThreadMain(AVThread_QThread_Type *thread, void *user);
    static void compositionListener(AVComposition *composition, AVSegment *segment, void *user, int event,
                                    double value);
    void videoThreadLoop();
    void audioThreadLoop();
    void renderVideoFrame(double time);
    // Video thread, while waiting for frame consumption is on: sleeps in ticks until the frame handed over last
    // has been consumed, a play starts or the thread is asked to stop.
    void waitForFrameConsumed();
    // The start of the frame rate's slot after the one `time` lies in.
    double slotAfter(double time) const;
    // Video thread, while playing, before the frame composed for `frameTime` goes out: waits until the clock (base
    // time + monotonic seconds since base clock) reaches that time, also after a pause, or until a seek moves the
    // clock (its serial is no longer `serial`) or the thread is asked to stop.
    void waitForFrameTime(double frameTime, double baseTime, double baseClock, int serial);
    // The time a pass composes: the clock's time, 1 ms before the end when at it, never negative.
    double composeTime(AVComposition *attached, double time);
    // Sets the clock under the video mutex and tells the video thread to run on from there.
    void setClockTime(double time);
    void sendEvent(int event, double time);
    void createSoundOutput();
    void discardSoundOutput();
    // Video thread: gives up on a play or pause whose state change has not come within stateChangeTimeout.
    void checkStateChangeTimeout();
    // Waits (processing the calling thread's events) until playing is cleared, at most stateChangeTimeout.
    void waitUntilPaused();
    // Under the thread's mutex: wakes it; given work, it counts as busy from now on.
    void wakeVideoThread(bool withWork);
    void wakeAudioThread(bool withWork);

    AVEngineOwner *m_owner = nullptr;
    AVGlUser m_glUser;
    int m_viewWidth;
    int m_viewHeight;
    // Guards the composition pointer: both threads compose under the read lock at once (a mixing pass that waits
    // for its decoder must not hold up a picture), attaching takes the write lock. Never taken twice on a thread.
    QReadWriteLock m_attachLock;
    AVComposition *m_composition = nullptr;

    std::atomic<double> m_currentTime{0.0}; // written under the video mutex
    std::atomic<double> m_frameRate{30.0};
    int m_clockSerial = 0; // video mutex; moves on whenever the time is set from outside the clock
    // Video mutex: monotonic seconds when the time was last set from outside the clock, or the play started.
    double m_clockSetAt = 0;
    // Video mutex: the time of the frame composed last while playing, and the clock serial it was composed for.
    double m_playingFrameTime = 0;
    int m_playingFrameSerial = -1;
    AVThread_QThread_Type *m_videoThread = nullptr;
    AVThread_QThread_Type *m_audioThread = nullptr;
    std::atomic<bool> m_videoStop{false};
    std::atomic<bool> m_audioStop{false};
    std::atomic<bool> m_videoRunning{false};
    std::atomic<bool> m_audioRunning{false};
    std::atomic<bool> m_playing{false};
    int m_videoPending = 0; // video mutex
    int m_audioPending = 0; // audio mutex
    AVMutex *m_videoMutex;
    AVCond *m_videoCond;
    AVMutex *m_audioMutex;
    AVCond *m_audioCond;
    std::atomic<bool> m_videoWaiting{false};
    std::atomic<bool> m_audioWaiting{false};

    std::atomic<AVRenderCallback> m_callback{nullptr};
    std::atomic<void *> m_callbackUser{nullptr};

    AVSoundOutput *m_soundOutput = nullptr; // GUI thread
    std::atomic<bool> m_starting{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<int64_t> m_stateChangeAskedMicros{0}; // when the pending play or pause was asked
    int m_refusalCount = 0;
    std::atomic<bool> m_waitForFrameConsumed{false};
    std::atomic<bool> m_frameConsumed{true}; // no frame in flight yet
};
