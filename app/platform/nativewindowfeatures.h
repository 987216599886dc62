#pragma once

// Window features of a phone or tablet that a desktop window does not have: requested orientations, the status
// bar and its tap, haptic feedback and delayed touch delivery. Each call is logged at debug level and answers what
// a device without the feature answers; the requested orientation and the status bar's hidden flag are still kept,
// so that a later reader sees what the interface asked for. GUI thread.

// 0 any, 1 portrait, 2 landscape. A desktop window keeps its shape.
void nativeRequestOrientation(int orientation);
int nativeRequestedOrientation();

// A desktop window has no status bar; the hidden flag is the opposite of show.
void nativeShowStatusBar(bool show);
bool nativeStatusBarHidden();

// The callback a status-bar tap would make; there is no status bar here, so it is never called.
using NativeStatusBarTapCallback = void (*)(void *receiver);
void nativeInstallStatusBarTap(NativeStatusBarTapCallback callback, void *receiver);

// 1 light, 2 medium; no haptic engine here.
void nativeImpactFeedback(int level);

// Touches reach the interface at once here; there is no delay to switch.
void nativeSetDelaysTouchesBegan(bool delays);
