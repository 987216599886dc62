/*
 * Asks Qt Multimedia for the output devices and turns the answers into plain values: names, a
 * snapshot of the route, a device kind and a change reason. The kind and the reason are worked out
 * from names alone, without asking the sound system, so an earlier snapshot can be compared with a
 * later one.
 */
#include "app/platform/nativeaudioroute.h"

#include <QAudioDeviceInfo>

QString nativeDefaultOutputDeviceName()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    return device.isNull() ? QString() : device.deviceName();
}

NativeAudioRoute nativeReadAudioRoute()
{
    NativeAudioRoute route;
    route.deviceName = nativeDefaultOutputDeviceName();
    const QList<QAudioDeviceInfo> outputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    for (const QAudioDeviceInfo &output : outputs) {
        if (!output.deviceName().isEmpty())
            route.outputDevices.append(output.deviceName());
    }
    return route;
}

QString nativeAudioPortKind(const QString &deviceName)
{
    const QString name = deviceName.toLower();
    struct Rule
    {
        const char *fragment;
        const char *kind;
    };
    // Order matters: a Bluetooth headset's sink name also says "headset", a USB headset's also "usb".
    static const Rule rules[] = {
        {"bluez", "Bluetooth"},  {"bluetooth", "Bluetooth"}, {"hdmi", "HDMI"},      {"displayport", "HDMI"},
        {"usb", "USB"},          {"headphone", "Headphones"}, {"headset", "Headphones"}, {"null", "Virtual"},
        {"virtual", "Virtual"},  {"dummy", "Virtual"},
    };
    // The first matching fragment wins. A name with no fragment, such as
    // "alsa_output.pci.analog-stereo" or an empty one, falls through to "Speaker".
    for (const Rule &rule : rules) {
        if (name.contains(QLatin1String(rule.fragment)))
            return QString::fromLatin1(rule.kind);
    }
    return QStringLiteral("Speaker");
}

unsigned long nativeAudioRouteChangeReason(const NativeAudioRoute &before, const NativeAudioRoute &now)
{
    // The loss of the old device is tested first: going from A with only A present to B with only
    // B present meets both tests and gives 2, not 1.
    if (!before.deviceName.isEmpty() && !now.outputDevices.contains(before.deviceName))
        return NativeAudioRouteChangeOldDeviceUnavailable;
    if (!now.deviceName.isEmpty() && !before.outputDevices.contains(now.deviceName))
        return NativeAudioRouteChangeNewDeviceAvailable;
    return NativeAudioRouteChangeRouteConfigurationChange;
}
