/*
 * Answers requests for device-only window features on a desktop by logging them and changing
 * nothing on screen. The orientation and the status bar flag stay in two file-level variables that
 * the getters read back; the tap, haptic and touch delay calls keep no state.
 */
#include "app/platform/nativewindowfeatures.h"

#include <QDebug>

namespace {
int requestedOrientation = 0;
bool statusBarHidden = false;
} // namespace

void nativeRequestOrientation(int orientation)
{
    requestedOrientation = orientation;
    qDebug("Orientation %d requested; a desktop window keeps its shape", orientation);
}

int nativeRequestedOrientation()
{
    return requestedOrientation;
}

void nativeShowStatusBar(bool show)
{
    // Stored inverted, so show = true gives false, the same value as before the first call.
    statusBarHidden = !show;
    qDebug("Status bar %s requested; a desktop window has none", show ? "shown" : "hidden");
}

bool nativeStatusBarHidden()
{
    return statusBarHidden;
}

void nativeInstallStatusBarTap(NativeStatusBarTapCallback callback, void *receiver)
{
    Q_UNUSED(callback)
    Q_UNUSED(receiver)
    qDebug("Status bar tap not installed; a desktop window has no status bar");
}

void nativeImpactFeedback(int level)
{
    qDebug("Impact feedback %d skipped; no haptic engine here", level);
}

void nativeSetDelaysTouchesBegan(bool delays)
{
    qDebug("Touch delay %s: touches reach the interface at once here", delays ? "on" : "off");
}
