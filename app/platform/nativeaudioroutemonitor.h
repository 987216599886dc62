#pragma once

#include "app/platform/nativeaudioroute.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <mutex>

typedef void (*NativeAudioRouteChangeCallback)(void *userData, unsigned long reason);

// Watches the default output device and reports each change of it to one process-wide receiver.
//
// Qt Multimedia 5 has no notification for a new default device, so the monitor polls the default device's name every
// pollIntervalMs on a thread of its own. The poll is cheap (the sound server's plugin keeps the name current from the
// server's events); only when the name has changed does it list the devices to tell why, which is slow and is why it
// is not done on the GUI thread.
//
// Threads: start and stop may be called from any thread once a QCoreApplication exists; the callback always runs on
// the application's thread. No callback is made once stop has returned: a change found before is dropped when its
// delivery finds monitoring stopped (or restarted). stop may be called from inside the callback. The monitor lives
// until the application object is destroyed.
class NativeAudioRouteMonitor : public QObject
{
public:
    static constexpr int pollIntervalMs = 250;

    // The process's monitor, created on first use; null without a QCoreApplication.
    static NativeAudioRouteMonitor *instance();

    // Stores the receiver (replacing an earlier one) and starts watching when it is not running yet.
    void start(NativeAudioRouteChangeCallback callback, void *userData);
    // Stops watching and forgets the receiver.
    void stop();

    ~NativeAudioRouteMonitor() override;

private:
    NativeAudioRouteMonitor();
    void poll();                                      // monitor thread
    void deliver(unsigned long reason, uint64_t run); // application thread
    static void logReason(unsigned long reason);

    QThread m_thread;
    QTimer *m_timer = nullptr;  // lives on m_thread
    NativeAudioRoute m_route;   // monitor thread only: the route as it was last reported
    std::recursive_mutex m_receiverMutex; // the receiver, the monitoring flag and the run; held while the callback runs
    NativeAudioRouteChangeCallback m_callback = nullptr;
    void *m_userData = nullptr;
    bool m_monitoring = false;
    uint64_t m_run = 0; // counts starts and stops, so that a change found in an earlier run is not delivered
};
