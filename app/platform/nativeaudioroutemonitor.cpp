/*
 * Polls the default device on a thread of its own and passes each change to the application's
 * thread, where the receiver is called. The last known route is touched only by code queued to the
 * monitor thread, so it needs no lock; the receiver, the monitoring flag and the run number are
 * shared and stay under the mutex. Each change carries the run number read when it is queued, and
 * delivery compares it with the current one.
 */
#include "app/platform/nativeaudioroutemonitor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include <mutex>

namespace {
std::mutex g_instanceMutex;
QPointer<NativeAudioRouteMonitor> g_instance;
}

NativeAudioRouteMonitor *NativeAudioRouteMonitor::instance()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    std::lock_guard<std::mutex> locker(g_instanceMutex);
    // The lock keeps two first callers from making two monitors.
    if (!g_instance) {
        auto *monitor = new NativeAudioRouteMonitor;
        // Parented to nothing: the creating thread may not be the application's. Destroyed with the application.
        QObject::connect(app, &QObject::destroyed, [monitor] { delete monitor; });
        g_instance = monitor;
    }
    return g_instance.data();
}

NativeAudioRouteMonitor::NativeAudioRouteMonitor()
{
    m_thread.setObjectName(QStringLiteral("audio route monitor"));
    // From here on, calls queued to this object run on the monitor thread. The timer is created by
    // such a call because a QTimer can be started and stopped only from the thread it lives in.
    moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(this, [this] {
        m_timer = new QTimer(this);
        m_timer->setInterval(pollIntervalMs);
        connect(m_timer, &QTimer::timeout, this, &NativeAudioRouteMonitor::poll);
    }, Qt::QueuedConnection);
}

NativeAudioRouteMonitor::~NativeAudioRouteMonitor()
{
    {
        std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
        m_monitoring = false;
        m_callback = nullptr;
    }
    // The timer is the monitor thread's; it goes with the thread's objects when the thread ends.
    QMetaObject::invokeMethod(this, [this] { delete m_timer; m_timer = nullptr; }, Qt::BlockingQueuedConnection);
    // Only after the blocking call above, which needs the thread's event loop still running. The
    // wait is needed because m_thread is a member, and a QThread must not be destroyed while it
    // runs.
    m_thread.quit();
    m_thread.wait();
}

void NativeAudioRouteMonitor::start(NativeAudioRouteChangeCallback callback, void *userData)
{
    std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
    m_callback = callback;
    m_userData = userData;
    // When already running, only the receiver is swapped: the run stays the same, so a change
    // already queued goes to the new receiver.
    if (m_monitoring)
        return;
    m_monitoring = true;
    ++m_run;
    // A change made while monitoring was off is not reported: the route starts afresh from the default device as it
    // is now (read here, as it is cheap, so that any later change counts), with the device list read on the
    // monitor's thread.
    const QString device = nativeDefaultOutputDeviceName();
    // Queued behind the constructor's call, so m_timer exists by the time this runs.
    QMetaObject::invokeMethod(this, [this, device] {
        m_route = nativeReadAudioRoute();
        // The name read in start() replaces the one just read, so a default device that moved in
        // between still differs at the first poll.
        m_route.deviceName = device;
        m_timer->start();
    }, Qt::QueuedConnection);
}

void NativeAudioRouteMonitor::stop()
{
    // Waits for a callback running on another thread to finish; the mutex is recursive so that the
    // callback itself can get through here.
    std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
    m_callback = nullptr;
    m_userData = nullptr;
    if (!m_monitoring)
        return;
    m_monitoring = false;
    ++m_run;
    QMetaObject::invokeMethod(this, [this] {
        std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
        // A start() may have come in since this was queued; the timer then has to keep running.
        if (!m_monitoring)
            m_timer->stop();
    }, Qt::QueuedConnection);
}

void NativeAudioRouteMonitor::poll()
{
    if (nativeDefaultOutputDeviceName() == m_route.deviceName)
        return;
    const NativeAudioRoute now = nativeReadAudioRoute();
    // The default may have moved back between the two reads, for example A to B and to A again,
    // which leaves nothing to report.
    if (now.deviceName == m_route.deviceName)
        return;
    const unsigned long reason = nativeAudioRouteChangeReason(m_route, now);
    // Updated before delivery, so one change is queued once, even if its delivery is dropped
    // later.
    m_route = now;
    uint64_t run;
    {
        std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
        run = m_run;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this, reason, run] { deliver(reason, run); },
                              Qt::QueuedConnection);
}

void NativeAudioRouteMonitor::deliver(unsigned long reason, uint64_t run)
{
    std::lock_guard<std::recursive_mutex> locker(m_receiverMutex);
    // The flag alone is not enough: a change found in run 1, followed by a stop (2) and a start
    // (3), arrives with monitoring on, but 1 differs from 3 and it is dropped.
    if (!m_monitoring || run != m_run)
        return;
    qDebug("Audio route changed, reason: %lu", reason);
    logReason(reason);
    if (m_callback)
        m_callback(m_userData, reason);
}

void NativeAudioRouteMonitor::logReason(unsigned long reason)
{
    switch (reason) {
    case NativeAudioRouteChangeNewDeviceAvailable:
        qDebug("New audio device available");
        break;
    case NativeAudioRouteChangeOldDeviceUnavailable:
        qDebug("Old audio device unavailable");
        break;
    case NativeAudioRouteChangeCategoryChange:
        qDebug("Audio category changed");
        break;
    case NativeAudioRouteChangeOverride:
        qDebug("Audio route override");
        break;
    default:
        qDebug("Audio route changed for other reason: %lu", reason);
        break;
    }
}
