#pragma once

#include "app/platform/nativeaudioroutemonitor.h"

#include <QString>

// The audio session of the sound output, on a Linux desktop.
//
// There is no shared session object here: every stream plays beside the other applications' streams through the
// sound server, so a playback category is implied and deactivating has nothing to hand back. What these functions
// still do is check that sound can be played at all (a missing output device is the refusal a phone reports), keep
// the log lines the engine's traces are read with, and report the route: the sound server's default output device.
//
// Threads: any thread (a QCoreApplication must exist for route monitoring). Nothing returned is owned by the callee.

// Sets the session to playback; without any output device the refusal is logged.
void nativeSetAudioSessionPlayback();

// Releases the session so that other applications may resume; always succeeds here.
void nativeDeactivateAudioSession();

// The output ports of the current route as "name (kind); ", empty when there is no output device.
QString nativeCurrentAudioRoute();

// Stores the process's one receiver of route changes (replacing an earlier one) and starts watching the default
// output device. The callback runs on the application's thread with the stored user data and the change reason
// (NativeAudioRouteChangeReason).
void nativeStartAudioRouteMonitoring(NativeAudioRouteChangeCallback callback, void *userData);

// Stops watching and forgets the receiver; no callback is made once it has returned.
void nativeStopAudioRouteMonitoring();
