#pragma once

#include "app/platform/nativeaudioroute.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QTimer>

typedef void (*NativeAudioRouteChangeCallback)(void *userData, unsigned long reason);

// Watches the default output device and reports each change of it to one process-wide receiver.
//
// Qt Multimedia 5 has no notification for a new default device, so the monitor polls
// QAudioDeviceInfo::defaultOutputDevice every pollIntervalMs on the application's thread. That is cheap: the audio
// plugin keeps the device list current from the sound server's own events, and the poll only reads that list.
//
// Threads: start and stop may be called from any thread once a QCoreApplication exists; the callback always runs on
// the application's thread. A callback that is running when stop is called from another thread finishes before stop
// returns; stop may also be called from inside the callback. The monitor lives until the application object is gone.
class NativeAudioRouteMonitor : public QObject
{
public:
    static constexpr int pollIntervalMs = 250;

    // The process's monitor, created on first use; null without a QCoreApplication.
    static NativeAudioRouteMonitor *instance();

    // Stores the receiver (replacing an earlier one) and starts polling when it is not running yet.
    void start(NativeAudioRouteChangeCallback callback, void *userData);
    // Stops polling and forgets the receiver; no callback is made after it returns.
    void stop();

private:
    NativeAudioRouteMonitor();
    void poll();
    void logReason(unsigned long reason) const;

    QTimer m_timer;
    NativeAudioRoute m_route; // application thread only
    QRecursiveMutex m_receiverMutex; // receiver and monitoring flag; held while the callback runs
    NativeAudioRouteChangeCallback m_callback = nullptr;
    void *m_userData = nullptr;
    bool m_monitoring = false;
};
