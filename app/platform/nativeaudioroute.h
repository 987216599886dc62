#pragma once

#include <QString>
#include <QStringList>

// The audio route of this desktop: the sound server's default output device. Changing the default device (a headset
// plugged in and chosen, a Bluetooth speaker going away) is a route change, the same event the sound output answers on
// a phone when headphones come or go.

// Why the route changed; the numbers are those the engine logs and passes to its route-change callback.
enum NativeAudioRouteChangeReason : unsigned long {
    NativeAudioRouteChangeUnknown = 0,
    NativeAudioRouteChangeNewDeviceAvailable = 1,
    NativeAudioRouteChangeOldDeviceUnavailable = 2,
    NativeAudioRouteChangeCategoryChange = 3,
    NativeAudioRouteChangeOverride = 4,
    // The default moved between devices that were all present already: the user picked another output.
    NativeAudioRouteChangeRouteConfigurationChange = 8,
};

struct NativeAudioRoute
{
    QString deviceName;       // empty when the system has no output device at all
    QStringList outputDevices; // every output device present when the route was read (all audio systems)
};

// Reads the current route from Qt Multimedia. Any thread; the device list is cached by Qt's audio plugin, so the call
// is cheap enough to poll.
NativeAudioRoute nativeReadAudioRoute();

// The kind of an output device ("Bluetooth", "USB", "HDMI", "Headphones", "Virtual", "Speaker"), taken from the
// device name: Qt gives the sound server's sink name and nothing more, and sink names carry the bus and port.
QString nativeAudioPortKind(const QString &deviceName);

// The reason of a change from `before` to `now` (whose device names differ): the old device has gone (2), the new one
// was not present when `before` was read (1), or the default moved between present devices (8).
unsigned long nativeAudioRouteChangeReason(const NativeAudioRoute &before, const NativeAudioRoute &now);
