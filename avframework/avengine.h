#pragma once

class AVComposition;
class AVImageLoader;
class AVRender;

// The engine's entry for the editing controller: one record binding a composition, its image loader and its
// playback render to the owning controller, and plain functions on it.
//
// Threads: every function is called from the GUI thread; the record is owned by the controller, and the objects it
// points to by whoever created them (the controller). The functions rely on the locks of the parts they call.

using AVEngineEventCallback = void (*)(int segmentId, void *user);

struct AVEngine {
    AVComposition *composition = nullptr;
    AVImageLoader *imageLoader = nullptr;
    AVRender *render = nullptr; // may be null: the playback functions then do nothing
    void *owner = nullptr;
    AVEngineEventCallback eventCallback = nullptr;
    void *eventUser = nullptr;
};

// Fills the first three fields.
void AVEngine_Init(AVEngine *engine, AVComposition *composition, AVImageLoader *imageLoader, AVRender *render);
void AVEngine_SetEventCallback(AVEngine *engine, AVEngineEventCallback callback, void *user);
void AVEngine_SetOwner(AVEngine *engine, void *owner);
void *AVEngine_GetOwner(AVEngine *engine);
AVComposition *AVEngine_GetComposition(AVEngine *engine);

// Playback. Each does nothing and returns 0 (false) when the engine has no render.

// One more pass of both render threads.
int AVEngine_RequestRedraw(AVEngine *engine);
// Pauses when playing, else plays.
int AVEngine_TogglePlay(AVEngine *engine);
// Pauses when playing.
int AVEngine_Pause(AVEngine *engine);
// Pauses, then seeks (reset 1 repositions the mix from scratch).
int AVEngine_Seek(AVEngine *engine, int reset, double seconds);
// The render's current time in seconds.
float AVEngine_GetPlaybackTime(AVEngine *engine);
// True without a render; else whether both render threads are waiting for work.
bool AVEngine_IsRenderIdle(AVEngine *engine);
// When the video thread is busy and more than one pass is pending, only one more is run.
int AVEngine_ForceRenderIdle(AVEngine *engine);
