#pragma once

#include <QString>

struct AVBitmap;
class AVComposition;
class AVEngineOwner;
class AVImageLoader;
class AVRender;

// The engine's entry for the editing controller: one record binding a composition, its image loader and its
// playback render to the owning controller, and plain functions on it. Every function that takes a segment id looks
// the segment up in the composition and does nothing (answering 0, false or null) when no segment has the id or the
// segment is of another kind.
//
// Threads: every function is called from the GUI thread; the record is owned by the controller, and the objects it
// points to by whoever created them (the controller). The functions rely on the locks of the parts they call: the
// composition's list locks, and each segment's own mutex for its set values and transition sets.

// Called with the id of a movie segment that begins to extract its thumbnails, on the thread that extracts them.
using AVEngineEventCallback = void (*)(int segmentId, void *user);

struct AVEngine {
    AVComposition *composition = nullptr;
    AVImageLoader *imageLoader = nullptr;
    AVRender *render = nullptr; // may be null: the playback functions then do nothing
    AVEngineOwner *owner = nullptr;
    AVEngineEventCallback eventCallback = nullptr;
    void *eventUser = nullptr;
};

// The audio format of new audio segments.
constexpr int AVEngine_DefaultSampleRate = 44100;
constexpr int AVEngine_DefaultChannelCount = 2;

// --- Set-up and access (avengine.cpp) ----------------------------------------------------------------------------

// Fills the first three fields.
void AVEngine_Init(AVEngine *engine, AVComposition *composition, AVImageLoader *imageLoader, AVRender *render);
void AVEngine_SetEventCallback(AVEngine *engine, AVEngineEventCallback callback, void *user);
void AVEngine_SetOwner(AVEngine *engine, AVEngineOwner *owner);
AVEngineOwner *AVEngine_GetOwner(AVEngine *engine);
AVComposition *AVEngine_GetComposition(AVEngine *engine);

// The process-wide current engine (null allowed: the controller clears it when it tears its engine down). Setting
// it also makes the engine's owner the current engine owner, which the platform layer asks for the composition size
// and for picture frames; clearing it clears the owner of the engine that was current. Any thread may read it.
void AVEngine_SetCurrent(AVEngine *engine);
AVEngine *AVEngine_GetCurrent();

// Process-wide: whether a sleeping video stream may close its decoder. Any thread.
void AVEngine_SetDecoderReleaseAllowed(bool allowed);
bool AVEngine_IsDecoderReleaseAllowed();

// --- Playback (avengine.cpp). Each does nothing and returns 0 (false) when the engine has no render. -------------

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

// --- Segments (avengine_segments.cpp) ----------------------------------------------------------------------------
// The add functions give the new segment the id, hand it to the composition (which owns it and starts its loading)
// and return the id; load results arrive later through the composition's listener. Paths are UTF-8.

// A still picture (through the image loader) or, when `animated`, a picture whose frames the owner supplies.
int AVEngine_AddImageSegment(AVEngine *engine, int id, const char *path, bool animated, double start,
                             double duration);
// A sound file in the default audio format; trim length 0 plays the whole file from its start.
int AVEngine_AddAudioSegment(AVEngine *engine, int id, const char *path, double start, double trimStart,
                             double trimLength);
// A movie's picture: decoded by FFmpeg in software when `software` is 1 (AVVideoSegment), else by the platform
// reader (AVHardwareVideoSegment). thumbnailHeight 0 asks for no thumbnails; trim length 0 shows the whole file.
// The segment tells the event callback when its thumbnails begin.
int AVEngine_AddMovieSegment(AVEngine *engine, int id, const char *path, int thumbnailHeight, int software,
                             double start, double trimStart, double trimLength);
// A text title (`text` UTF-8) with a text box of the composition's width and half its height.
int AVEngine_AddTextSegment(AVEngine *engine, int id, const char *text, double start, double duration);

bool AVEngine_RemoveSegment(AVEngine *engine, int id);
// Whether the segment's media is still being opened; false when no segment has the id.
bool AVEngine_IsSegmentLoading(AVEngine *engine, int id);
void AVEngine_ReorderSegments(AVEngine *engine, const int *ids, int count);
void AVEngine_SetSegmentEnabled(AVEngine *engine, int id, bool enabled);
void AVEngine_UpdateDuration(AVEngine *engine);
void AVEngine_SetBackgroundColor(AVEngine *engine, float red, float green, float blue, float alpha);
void AVEngine_SetCompositionSize(AVEngine *engine, int width, int height);
void AVEngine_SetSegmentRangeStart(AVEngine *engine, int id, float seconds);
void AVEngine_SetSegmentRangeDuration(AVEngine *engine, int id, float seconds);
// Hardware video, software video and audio segments; nothing for other kinds.
void AVEngine_SetSegmentTrimStart(AVEngine *engine, int id, float seconds);
void AVEngine_SetSegmentTrimDuration(AVEngine *engine, int id, float seconds);
// Text segments only (AVTextSegment::setFontNameStyle: a family of 128 bytes or more is ignored, and so is a style
// of more than 31 bytes).
void AVEngine_SetTextFontNameStyle(AVEngine *engine, int id, const char *family, const char *style);
void AVEngine_SetText(AVEngine *engine, int id, const char *text);

// --- Properties (avengine_properties.cpp) ------------------------------------------------------------------------

// Sets one value from the controller's property code (AVSegmentProperty, avsegmentproperty.h) and its four numbers:
// rotations in radians are stored in degrees, effect values and levels are truncated toward zero, flags are on only
// for exactly 1, colours are opaque except the text band's. 1 when the value was stored; 0, changing nothing, for an
// unknown id, a code that is not in the table, or a code of another kind of segment.
int AVEngine_SetSegmentProperty(AVEngine *engine, int id, int property, float v1, float v2, float v3, float v4);

// --- Transitions (avengine_transitions.cpp) ----------------------------------------------------------------------
// Set ids are chosen by the project model; start and duration are fractions of the segment's duration; easing is
// the controller's easing value (1 linear to 16 in-out bounce; anything else the smooth default). Edits of a set
// that the segment does not hold change nothing.

int AVEngine_AddSegmentTransition(AVEngine *engine, int segmentId, int setId, int easing, float start,
                                  float duration);
int AVEngine_SetSegmentTransitionStart(AVEngine *engine, int segmentId, int setId, float start);
int AVEngine_SetSegmentTransitionDuration(AVEngine *engine, int segmentId, int setId, float duration);
int AVEngine_SetSegmentTransitionEasingType(AVEngine *engine, int segmentId, int setId, int easing);
// Writes the begin (begin = 1) or end value of a property's transition in the set, creating it. Visual segments
// animate 1 to 9, 20 to 28, 66 to 69 and 71 to 74, sound segments 15. 1 when written, 0 otherwise.
int AVEngine_SetSegmentTransitionProperty(AVEngine *engine, int segmentId, int setId, int begin, int property,
                                          float v1, float v2);
int AVEngine_RemoveSegmentTransition(AVEngine *engine, int segmentId, int setId);
int AVEngine_RemoveAllSegmentTransitions(AVEngine *engine, int segmentId);
int AVEngine_ChangeSegmentTransitionId(AVEngine *engine, int segmentId, int oldSetId, int newSetId);

// --- Media queries (avengine_media.cpp) --------------------------------------------------------------------------

int AVEngine_GetVideoThumbnailCount(AVEngine *engine, int id);
// The thumbnail at the index, owned by the segment (valid until AVEngine_ReleaseVideoThumbnails or removal); null
// when there is none.
AVBitmap *AVEngine_GetVideoThumbnail(AVEngine *engine, int id, int index);
void AVEngine_ReleaseVideoThumbnails(AVEngine *engine, int id);
// Media duration in seconds of a video segment; 0 otherwise.
float AVEngine_GetVideoDuration(AVEngine *engine, int id);
// 1 with the displayed width and height (a quarter turn exchanges them) written for a video segment; 0 otherwise,
// leaving both untouched.
int AVEngine_GetVideoSize(AVEngine *engine, int id, int *width, int *height);
// Media duration in seconds of a sound segment; 0 otherwise.
float AVEngine_GetSoundDuration(AVEngine *engine, int id);
// The "title" / "artist" text of a sound segment's file; a null string when absent, empty, or not a sound segment.
QString AVEngine_GetSoundTitle(AVEngine *engine, int id);
QString AVEngine_GetSoundArtist(AVEngine *engine, int id);
