#pragma once

// Keeps the screen awake while the editor works with nobody touching it (exports, long downloads): the desktop's
// screen saver is held off through its D-Bus service org.freedesktop.ScreenSaver. Without a session bus or such a
// service nothing is held off; that is logged once at debug level.
//
// GUI thread; needs a QCoreApplication. Calls do not block: the bus answers later, and a release that comes before
// the answer is carried out when it arrives.
void nativeSetIdleTimerDisabled(bool disabled);

// Whether the screen saver is held off now (the service granted it and it was not released).
bool nativeIdleTimerDisabled();
