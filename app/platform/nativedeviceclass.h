#pragma once

#include <QSizeF>
#include <QString>

// Which kind of device the interface lays itself out for. A desktop window is a tablet ("pad"): the tablet editor
// with its inspector. For small screens and for tests the phone layouts can be forced, from the command line
// (`klipzar --device phone`) or the environment (KLIPZAR_DEVICE=small-phone); a forced phone also stands on a phone
// screen of its kind, so that every size derived from the screen fits the phone-sized window.
//
// Threads: the class is decided on the GUI thread before the interface is built; reading it is safe anywhere.
// The screen size reads the primary screen and belongs to the GUI thread.

enum class NativeDeviceClass {
    Automatic,  // a tablet, unless the primary screen itself is phone-sized
    Pad,
    Phone,      // a phone screen of 375 x 667 points
    SmallPhone, // a phone screen of 320 x 568 points
};

// The environment variable that forces a class when the command line does not.
extern const char *const NativeDeviceClassVariable;

// "pad", "phone" or "small-phone" (any case, surrounding white space ignored); false for anything else.
bool nativeParseDeviceClass(const QString &text, NativeDeviceClass *deviceClass);

// Forces the class for the rest of the run (Automatic returns to the environment and the screen).
void nativeSetDeviceClass(NativeDeviceClass deviceClass);
// The class in effect: the one set, else the environment's, else Automatic. A malformed environment value is
// logged once and ignored.
NativeDeviceClass nativeDeviceClass();

// Whether a screen of this size in points takes the tablet idiom: its shorter side is at least 600 points.
// A desktop display always does; a phone-sized Linux device does not.
bool nativeIsTabletScreen(const QSizeF &screenSize);

// The user-interface idiom.
bool nativeDeviceIsPad();
bool nativeDeviceIsPhone();

// The screen in points in its current orientation: the simulated phone screen of a forced phone class, else the
// primary screen; (0, 0) without a screen.
QSizeF nativeScreenSize();
