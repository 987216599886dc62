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

// Name of the default output device, empty when there is none. Any thread; cheap (the sound server's plugin keeps
// it current from the server's own events), so it is what the route monitor polls.
QString nativeDefaultOutputDeviceName();

// The default output device and the list of every output device. Any thread, but slow: listing the devices asks every
// audio system (ALSA enumerates its device hints, about a tenth of a second), so it is read only when the default
// has changed, and never on the GUI thread.
NativeAudioRoute nativeReadAudioRoute();

// The kind of an output device ("Bluetooth", "USB", "HDMI", "Headphones", "Virtual", "Speaker"), taken from the
// device name: Qt gives the sound server's sink name and nothing more, and sink names carry the bus and port.
QString nativeAudioPortKind(const QString &deviceName);

// The reason of a change from `before` to `now` (whose device names differ): the old device has gone (2), the new one
// was not present when `before` was read (1), or the default moved between present devices (8).
unsigned long nativeAudioRouteChangeReason(const NativeAudioRoute &before, const NativeAudioRoute &now);
