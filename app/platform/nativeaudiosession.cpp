/*
 * Thin functions over the route queries and the route monitor that add the log lines. They keep no
 * state of their own: the receiver is held by the monitor, and the route is read afresh at each
 * call.
 */
#include "app/platform/nativeaudiosession.h"

#include <QDebug>

void nativeSetAudioSessionPlayback()
{
    if (nativeDefaultOutputDeviceName().isEmpty())
        qDebug().noquote() << "AVAudioSession setCategory error:" << "no audio output device";
}

void nativeDeactivateAudioSession()
{
    qDebug("AVAudioSession deactivated, other apps can resume playback");
}

QString nativeCurrentAudioRoute()
{
    const QString device = nativeDefaultOutputDeviceName();
    QString text;
    // A device named "hdmi-out" gives "hdmi-out (HDMI); ", with the separator kept at the end.
    if (!device.isEmpty())
        text = QStringLiteral("%1 (%2); ").arg(device, nativeAudioPortKind(device));
    qDebug().noquote() << "Current audio route:" << text;
    return text;
}

void nativeStartAudioRouteMonitoring(NativeAudioRouteChangeCallback callback, void *userData)
{
    NativeAudioRouteMonitor *monitor = NativeAudioRouteMonitor::instance();
    if (!monitor) {
        qWarning("Audio route change monitoring unavailable: no application object");
        return;
    }
    monitor->start(callback, userData);
    qDebug("Audio route change monitoring started");
}

void nativeStopAudioRouteMonitoring()
{
    // Without an earlier start, instance() creates the monitor here and stop() only clears its
    // receiver.
    if (NativeAudioRouteMonitor *monitor = NativeAudioRouteMonitor::instance())
        monitor->stop();
    qDebug("Audio route change monitoring stopped");
}
