#pragma once

#include <QAudio>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <cstdint>
#include <vector>

class AVComposition;
class AVSoundOutputDevice;
class AVThread_QThread_Type;
struct AVCond;
struct AVMutex;

// Told by the sound output about its device. Both calls arrive on the sound output's thread (the application's
// thread, where it is created); the listener is not owned.
class AVSoundOutputListener
{
public:
    // The default output device changed; `route` is the new route ("name (kind); ", empty without a device).
    virtual void handleAudioRouteChange(const QString &route) = 0;
    // The device's state changed (QAudio::State: 0 active, 1 suspended, 2 stopped, 3 idle, 4 interrupted).
    virtual void audioOutputStateChanged(QAudio::State state) = 0;

protected:
    virtual ~AVSoundOutputListener() = default;
};

// Plays the composition's mix on the default output device.
//
// A feeder thread pulls 16-bit PCM from the composition (AVComposition::readAudio) and writes it to the device in
// period-sized pieces. Play and pause never cut the sound: they ramp the device volume along a raised cosine of ten
// feeder passes, and the device is suspended only once the faded tail has drained. Every pause is answered with a halted
// state: by the suspension after its fade, or at once when the output is already suspended (at the composition's end
// it suspends itself). Where no output device exists the output plays into a silent device that keeps real time, so
// the clock still runs from its state changes.
//
// Threads: create, use and destroy it on a thread with an event loop (the application's thread): its device, its
// control slots and its state reports live there. play and pause are queued to that thread and return at once; stop
// and flush may be called from any thread. The output mutex serialises the control operations; the feeder reads the
// flags without it. The composition and the listener are not owned and must outlive the output.
class AVSoundOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr int fadeSteps = 10;
    // Route changes closer together than this are handled once.
    static constexpr qint64 routeChangeDebounceMs = 500;

    AVSoundOutput(AVComposition *composition, int sampleRate, int channelCount, QObject *parent = nullptr);
    ~AVSoundOutput() override;

    void play();
    void pause();
    // Drops the sound waiting to be written (the clock calls flush when it seeks); stop is the same operation.
    void stop();
    void flush();
    void setListener(AVSoundOutputListener *listener);
    // Ends the feeder thread and lets go of the composition: nothing more is played or read. The composition may be
    // destroyed once it returns, even while the output itself waits for a deferred delete. Any thread but the
    // feeder's; the destructor does it when it has not been done.
    void close();

    // Name of the device the output plays on.
    QString deviceName() const;

    // Stops route monitoring and releases the platform audio session (when playback is given up for good).
    static void releaseAudioSession();

    // The device volume at `step` (1 .. steps) of a fade towards (fade-in) or away from (fade-out) `volume`.
    static float fadeVolume(bool fadeIn, int step, int steps, float volume);
    // Whether a route change at nowMs is handled, given the last handled one (0 when none); writes the difference.
    static bool acceptsRouteChange(qint64 nowMs, qint64 lastHandledMs, qint64 *differenceMs);

public slots:
    void _doPlay();
    void _doPause();
    void onStateChanged(QAudio::State state);
    void _handleAudioRouteChange();

private slots:
    // The feeder's request to suspend once its faded tail has drained; suspending drives the device's timers, so it
    // runs on the device's thread.
    void _doSuspend();

private:
    static void feederMain(AVThread_QThread_Type *thread, void *user);
    static void routeChanged(void *user, unsigned long reason);
    void createDevice();
    void feederLoop();
    void wakeFeeder();
    void waitForWake(uint64_t seenGeneration);
    uint64_t wakeGeneration();
    void stepFades();
    bool writeToDevice(int length);
    int drainPassLimit() const;

    AVComposition *m_composition;
    int m_sampleRate;
    int m_channelCount;
    AVSoundOutputDevice *m_device = nullptr; // child; replaced only under m_outputMutex before the feeder starts
    AVMutex *m_feederMutex = nullptr;
    AVCond *m_feederCond = nullptr;
    uint64_t m_wakeGeneration = 0; // under m_feederMutex: a wake that comes before the wait is not lost
    AVThread_QThread_Type *m_feederThread = nullptr;
    std::atomic<bool> m_stop{false};
    std::vector<uint8_t> m_mixBuffer; // one second of 16-bit sound: the most one mix read hands out
    std::atomic<bool> m_discardPending{false};
    std::mutex m_outputMutex;
    std::atomic<bool> m_suspendRequested{false};
    std::atomic<bool> m_suspendIssued{false};
    // Suspended on purpose (after construction, or when the faded tail has drained) and not played since: whatever
    // the device reports, nothing is written and the device is suspended again.
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_stopFeeding{false};
    std::atomic<bool> m_relaunched{false};
    std::atomic<bool> m_fadeOut{false};
    std::atomic<bool> m_fadeIn{false};
    std::atomic<int> m_fadeStep{0};
    std::atomic<float> m_volume{1.0f};
    QString m_deviceName;
    std::atomic<AVSoundOutputListener *> m_listener{nullptr};

    // Feeder thread only.
    QByteArray m_pending; // read from the mix, not yet written
    int m_drainPasses = 0;
};
