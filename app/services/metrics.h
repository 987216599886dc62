#pragma once

#include <QSizeF>

// Device-dependent sizes in points, chosen by the class of the device. Each value is decided afresh on every call
// from the primary screen, so the answers follow a screen change and never depend on the orientation.
// GUI thread only (it reads the primary screen); the pure overloads taking a device class may run anywhere.
class Metrics
{
public:
    enum DeviceClass {
        Tablet,      // the large-screen idiom
        SmallPhone,  // longer screen side under 569 points
        NarrowPhone, // not small, shorter side under 376 points
        DefaultPhone
    };

    // The class of a device with this idiom and screen size in points (orientation does not matter).
    static DeviceClass deviceClassOf(bool tabletIdiom, const QSizeF &screenSize);
    // The class of this device.
    static DeviceClass deviceClass();

    // Whether a screen of this size in points takes the tablet idiom: its shorter side is at least 600 points.
    // A desktop display always does; a phone-sized Linux device does not.
    static bool isTabletScreen(const QSizeF &screenSize);

    // The primary screen's size in points in its current orientation; (0, 0) without a screen.
    static QSizeF screenSize();
    // The same as (shorter side, longer side).
    static QSizeF portraitScreenSize();
    // The primary screen's device pixel ratio; 1 without a screen.
    static qreal devicePixelRatio();

    // The timeline's segment height in points: 54 on a tablet, 34 on a small phone, else 38.
    static int segmentHeight();
    static int segmentHeight(DeviceClass deviceClass);
};
