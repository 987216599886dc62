#pragma once

// The process's open-files limit as the media side meets it. Every stream or reader that wakes opens its file and
// starts threads, each of which takes descriptors of its own (the thread's event dispatcher); a process out of
// descriptors cannot start a thread at all (the event dispatcher aborts the program). So a wake first asks whether
// there is room, leaving a reserve for everything else the editor opens (windows, sound, projects, exports), and a
// wake without room is refused: the clip is left out, and the refusal hook hears of it.
//
// Any thread.

// Whether `count` more descriptors can be opened and the reserve still be left; false also when the open
// descriptors cannot be counted. When not, calls the refusal hook with `path` (the media file left out).
bool AVFileDescriptors_RoomToWake(const char *path, int count);

// The descriptors the process has open (/proc/self/fd), -1 when they cannot be counted.
int AVFileDescriptors_OpenCount();

// Called with the path of each media file whose wake was refused, on the thread that asked. Setting it again waits
// for a call under way, so the user of the hook it replaces is not called after this returns. Null: none.
using AVFileDescriptorsRefusalHook = void (*)(const char *path, void *user);
void AVFileDescriptors_SetRefusalHook(AVFileDescriptorsRefusalHook hook, void *user);
// Removes the hook when it was set with this user (a later one stays), waiting for a call under way.
void AVFileDescriptors_RemoveRefusalHook(void *user);
