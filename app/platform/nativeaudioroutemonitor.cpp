#include "app/platform/nativeaudioroutemonitor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <QThread>

namespace {
QMutex g_instanceMutex;
QPointer<NativeAudioRouteMonitor> g_instance;
}

NativeAudioRouteMonitor *NativeAudioRouteMonitor::instance()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    QMutexLocker locker(&g_instanceMutex);
    if (!g_instance) {
        auto *monitor = new NativeAudioRouteMonitor;
        if (monitor->thread() != app->thread())
            monitor->moveToThread(app->thread());
        // No parent: the creating thread may not be the application's, and parenting across threads is unsafe.
        QObject::connect(app, &QObject::destroyed, monitor, [monitor] { delete monitor; }, Qt::DirectConnection);
        g_instance = monitor;
    }
    return g_instance.data();
}

NativeAudioRouteMonitor::NativeAudioRouteMonitor()
    : m_timer(this)
{
    m_timer.setInterval(pollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &NativeAudioRouteMonitor::poll);
}

void NativeAudioRouteMonitor::start(NativeAudioRouteChangeCallback callback, void *userData)
{
    {
        QMutexLocker locker(&m_receiverMutex);
        m_callback = callback;
        m_userData = userData;
        if (m_monitoring)
            return;
        m_monitoring = true;
    }
    QMetaObject::invokeMethod(this, [this] {
        QMutexLocker locker(&m_receiverMutex);
        if (!m_monitoring)
            return;
        // A change made while monitoring was off is not reported: the route is read afresh.
        m_route = nativeReadAudioRoute();
        m_timer.start();
    }, Qt::AutoConnection);
}

void NativeAudioRouteMonitor::stop()
{
    {
        QMutexLocker locker(&m_receiverMutex);
        m_callback = nullptr;
        m_userData = nullptr;
        m_monitoring = false;
    }
    QMetaObject::invokeMethod(this, [this] {
        QMutexLocker locker(&m_receiverMutex);
        if (!m_monitoring)
            m_timer.stop();
    }, Qt::AutoConnection);
}

void NativeAudioRouteMonitor::poll()
{
    QMutexLocker locker(&m_receiverMutex);
    if (!m_monitoring)
        return;
    const NativeAudioRoute now = nativeReadAudioRoute();
    if (now.deviceName == m_route.deviceName)
        return;
    const unsigned long reason = nativeAudioRouteChangeReason(m_route, now);
    // The new route is recorded before the receiver runs: it may spin the event loop, and a nested poll must not
    // report the same change again.
    m_route = now;
    qDebug("Audio route changed, reason: %lu", reason);
    logReason(reason);
    if (m_callback)
        m_callback(m_userData, reason);
}

void NativeAudioRouteMonitor::logReason(unsigned long reason) const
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
