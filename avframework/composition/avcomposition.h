#pragma once

#include "avframework/core/avcolor.h"
#include "avframework/composition/avcomposition_audio.h"
#include "avframework/composition/avcomposition_draw.h"
#include "avframework/gl/avframework_qt_imp.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct AVDrawableTexture2D;
struct AVGlFramePlan;
struct AVGlContext;
struct AVLayerRenderParams;
struct AVTexture2D;
struct AVMutex;
class AVComposition;
class AVLayerSegment;
class AVSegment;
class AVSoundSegment;

// What a composition listener is told about.
enum AVCompositionEvent {
    AVCompositionEvent_Status = 0,   // value: the segment's new load status
    AVCompositionEvent_Progress = 1, // value: the segment's progress report
};

// Runs on the thread that reported (a loader thread or the drawing thread); forward to the GUI thread yourself.
using AVCompositionListener = void (*)(AVComposition *composition, AVSegment *segment, void *user, int event,
                                       double value);

// What an export waits for at one moment (AVComposition::visualWaitAt, soundWait).
struct AVCompositionWait {
    bool ready = true;     // nothing to wait for
    int failedId = 0;      // a segment whose media cannot deliver (AVSegment::mediaFailure); 0 when none
    int failure = 0;       // its code
    int waitingId = 0;     // the first segment still waited for; 0 when ready
    uint64_t progress = 0; // the media progress of every segment waited for, summed
    std::string source;    // the file of the failed segment, else of the one waited for
    double start = 0;      // where that segment starts on the timeline
};

// Called for each visual segment that a pass draws, after its updateAtTime.
using AVLayerVisitor = void (*)(AVLayerSegment *layer, void *user);

// A size in pixels, read and written as one word so that a reader never sees half of a change.
struct AVSize {
    int width;
    int height;
};

// The timeline in the form that is drawn and heard: owns the engine segments in a visual list and a sound list,
// each in ascending segment id (the visual order is the drawing order: a higher id is drawn over a lower one), and
// keeps the output size, the audio format, the background colour and the duration.
//
// Threads: edited from the GUI thread (facade), drawn and mixed on the playback clock's or the exporter's threads,
// told about segment status by loader threads.
// Lock order: visual-list lock, then sound-list lock, then removed-list lock; the listener lock is taken alone; the
// duration lock is the last of all, taken inside the list locks or alone (a segment's range change).
class AVComposition : public AVGlDrawing
{
public:
    AVComposition(int width, int height, int sampleRate, int channelCount);
    // Destroys every segment it owns, removed ones included.
    ~AVComposition() override;
    AVComposition(const AVComposition &) = delete;
    AVComposition &operator=(const AVComposition &) = delete;

    // Any thread; under the visual-list lock.
    void setBackgroundColor(AVColor color);
    AVColor backgroundColor() const;

    // Drawn size: the size of the output as last drawn (the constructor's size until the first frame).
    int width() const { return m_drawnSize.load().width; }
    int height() const { return m_drawnSize.load().height; }
    // The size asked for; the next drawn frame brings the output to it.
    AVSize requestedSize() const { return m_requestedSize.load(); }
    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channelCount; }
    // Seconds: the latest end over both lists, 0 when empty. Any thread.
    double duration() const { return m_duration.load(std::memory_order_acquire); }

    // GUI thread; takes the visual-list and sound-list locks. Takes ownership of `segment`, gives it the id and
    // inserts it before the first segment of its list with a greater id (equal ids go after), then, with the locks
    // released, installs the composition's status hook (which for media segments starts their loading).
    void addSegment(AVSegment *segment, int id);
    // GUI thread; takes all three list locks. A visual segment moves to the removed list and is destroyed by the
    // drawing thread at its next frame (destroyRemovedSegments); a sound segment is destroyed once the locks are
    // released, when no mixing pass can hold it any more. True when a segment had the id.
    bool removeSegment(int id);
    // GUI thread; takes the visual-list and sound-list locks. New drawing order: the visual segments whose ids are
    // listed, in that order; any visual segment left out keeps its place after them, in its previous order (and
    // the omission is logged). Ids that match nothing are skipped. The sound list is not reordered.
    void reorderSegments(const int *ids, int count);
    // Any thread; takes the list locks. The first segment with the id, visual list first; null when none. The
    // composition still owns it.
    AVSegment *findSegment(int id);
    // Any thread; takes the visual-list and sound-list locks and recomputes the duration.
    void updateDurationLocked();
    // GUI thread; takes the visual-list lock. Stores the requested size and tells every visual segment the new
    // composition size and whether an export owns the composition (exporting 1): video layers then decode every
    // frame, so that each export frame can show the frame due at its time. Segments added later are told too.
    void setSize(int width, int height, int exporting);
    // Export thread or GUI thread; takes the visual-list lock. Tells every video segment the frame rate of the
    // output, so that their decoders drop the frames an export above 30 fps does not need.
    void setOutputFrameRate(int framesPerSecond);

    // Any thread; takes the list locks. False when a visual segment covering t is not ready yet.
    bool isReadyAt(double t);
    // Any thread; takes the list locks. The enabled visual segments covering t: ready when each is, and the first
    // whose media failed, which no wait will make ready.
    AVCompositionWait visualWaitAt(double t);
    // Any thread; takes the sound-list lock and the audio lock. The enabled sound segments that overlap the mix
    // window: ready when the window is complete (isAudioEnd), and the first whose media failed.
    AVCompositionWait soundWait();
    // Any thread; takes the list locks. The first enabled segment anywhere on the timeline, visual or sound, whose
    // media failed (failedId 0 when none): what an export checks before it starts.
    AVCompositionWait failedSegment();

    // Any thread; takes the listener lock. An entry with the same callback is replaced and moves to the end.
    void addListener(AVCompositionListener callback, void *user);
    // Removes the first entry with the callback.
    void removeListener(AVCompositionListener callback);

    // Drawing thread, after layer->updateAtTime: fills `params` completely (zeroed first) from the layer's current
    // values and look, with pixel sizes from the drawn width.
    void fillLayerRenderParams(const AVLayerSegment *layer, AVLayerRenderParams *params) const;

    // Drawing thread: the visual list as it is now (the lock is held only while copying). The segments stay valid
    // until the drawing thread's next destroyRemovedSegments, even if they are removed meanwhile.
    std::vector<AVLayerSegment *> copyVisualSegments();
    // Drawing (or export) thread, once per frame: for each visual segment of a copy of the list, in drawing order,
    // applies the prefetch rule, skips it unless it is playable at t, brings it to t (updateAtTime with passFlag and
    // playing) and hands it to `visit`. Holds the visual-list lock only while copying.
    void evaluateVisualSegments(double t, int passFlag, int playing, int exporting, AVLayerVisitor visit,
                                void *user);
    // Drawing thread, at the start of a frame (with its GL context current, so that segments can release their GL
    // objects): suspends and destroys every removed visual segment. Takes the removed-list lock.
    void destroyRemovedSegments();

    // Prefetch window: the segment is resumed when start - lead <= t <= start + duration + 0.25 and it is enabled,
    // suspended with `mode` otherwise. The drawing, mixing and export threads call it for every segment of a pass.
    static void applyPrefetch(AVSegment *segment, double t, double lead, int mode);
    static bool isInPrefetchWindow(const AVSegment *segment, double t, double lead);
    // Export thread, before its first pass: resumes every visual and sound segment whose prefetch window holds t,
    // so that their media get ready while the caller does other work. Nothing is suspended: that is left to the
    // pass, which has the GL context current for segments that release GL objects. Holds each list lock while it
    // walks that list.
    void wakeSegmentsAt(double t, int exporting);
    // Leads of the prefetch window: a video must have its first frame decoded when it appears in preview; in export
    // the exporter waits for readiness anyway.
    static double visualPrefetchLead(bool exporting) { return exporting ? double(0.1f) : 1.0; }
    static double soundPrefetchLead(bool exporting) { return exporting ? 1.0 : 2.0; }
    // Whether a pass draws (or mixes) the segment at t: loaded, enabled and covering t.
    static bool isPlayableAt(const AVSegment *segment, double t);

    // --- Drawing (avcomposition_draw.cpp) ---------------------------------------------------------------------
    // The drawing thread attaches its AVGlContext when it starts and detaches it (null) after releaseGlResources
    // when it ends; under the draw lock. Without one, neither drawing nor mixing does anything.
    void setGlContext(AVGlContext *context) override;
    AVGlContext *glContext() const;
    bool hasGlContext() const;
    // GUI thread, before drawing starts: frames are then drawn into a back target and swapped with the front one
    // under the output lock, so that outputTexture always holds a finished frame.
    void setDoubleBuffered(bool doubleBuffered);
    // GUI thread, before drawing starts: the preview (never an export) draws into a third target, so that a frame
    // can be drawn while the front one waits for its viewer and the one before it is still shown. The targets turn
    // round after every frame: the drawn one becomes the front, the front the third, the third the next one drawn
    // into. Implies double buffering. Switching it off leaves the third target in the round until the targets go.
    void setTripleBuffered(bool tripleBuffered);
    // Any thread.
    bool isTripleBuffered() const;
    // Export thread, between frames: `hook` (null for none) runs in every exporting frame once its layers are
    // brought to t (their pictures uploaded) and before it is drawn, on the drawing thread with the GL context
    // current and the draw lock held; outputTexture still answers the frame before then. The exporter reads that
    // frame back there: the GL finished it while this frame's pictures were uploaded, and draws this one while the
    // exporter goes on.
    void setExportBeforeDrawing(AVCompositionDrawHook hook, void *user);
    // Drawing (or export) thread; takes the draw lock for the whole frame. Makes the GL context current, destroys
    // the segments removed since the last frame, brings the targets to the requested size, brings every playable
    // visual segment to t in drawing order (passFlag and playing reach the layers' updateAtTime), runs the export
    // hook (setExportBeforeDrawing), then clears to the background and draws them, multisampled where their edges
    // cross pixels (avglframe.h), submits (a blocking finish when the preview is double-buffered; a flush when
    // exporting, which fences its own read-back) and releases the context; swaps the targets when double-buffered,
    // as exports always are, and turns the three round when triple-buffered.
    void drawFrame(int passFlag, int playing, int exporting, double t);
    // Export thread, before the first frame, while the segments make their first pictures ready; takes the draw
    // lock. Makes the export's output targets at the requested size now, so that the first frames do not wait for
    // their memory (fresh memory is costly: every page is cleared when first touched). False when they cannot be
    // made; the first frame then tries again.
    bool prepareExportTargets();
    // Any thread; under the output lock. The front target's texture (owned by the composition, valid until the
    // next frame or release), its GL name (0 without one) and size ((0, 0) without one).
    AVTexture2D *outputTexture();
    // Export thread (the drawing thread), with the GL context current, in the hook of setExportBeforeDrawing or
    // between frames: completes the front frame and returns its texture, as outputTexture. An exporting frame leaves
    // the resolve of its multisampled regions until it is taken, so that drawing it never waits for the GL.
    AVTexture2D *completeFrontFrame();
    unsigned outputTextureName();
    AVSize outputTextureSize();
    // Drawing thread, between frames: the size of the multisample target ((0, 0) without one).
    AVSize multisampleTargetSize() const;
    // GUI thread. Asks the next preview frame that draws video segment `id` to render it alone at its natural size
    // and hand the pixels to `callback` (avcomposition_draw.h). Ignored while another grab is pending; a missing or
    // non-video id completes at once with no pixels, and removing the segment completes its pending grab so.
    void grabSegmentImage(int id, AVCompositionGrabCallback callback, void *user);
    // Any thread: a grab of `id` still pending completes at once with no pixels (a requester that stops waiting).
    void cancelGrabOfSegment(int id);
    // Drawing thread, with the GL context current, when the thread ends: suspends every segment (mode 1) and
    // destroys the removed segments and the output targets.
    void releaseGlResources() override;

    // --- Sound (avcomposition_audio.cpp) -----------------------------------------------------------------------
    // The mix is pulled: a mixing thread (the playback clock's audio thread or the export thread) calls mixAudio
    // over and over, each pass adding what the sound segments can deliver to the half-second window at the mix
    // position; the consumer (the sound output or the exporter) takes the filled part with readAudio, which moves
    // the window on. Lock order: sound-list lock, then the audio lock.

    // One pass for the engine's caller: what & AVComposeWhat_Mix mixes (passFlag A, the wait flag for sound), then
    // what & AVComposeWhat_Draw draws (passFlag B); playing and exporting reach both.
    void composeFrame(int passFlagA, int passFlagB, int what, int playing, int exporting, double t);
    // Mixing thread; holds the sound-list lock and the audio lock for the pass. Nothing without a GL context.
    void mixAudio(int waitFlag, int playing, int exporting, double t);
    // Consumer thread; under the audio lock. Copies the filled part of the window (at most capacity bytes, whole
    // sample frames), writes the sample frame it began at to *position, moves the window on and returns the bytes
    // (0 when nothing is filled).
    int readAudio(uint8_t *destination, int capacity, double *position);
    // GUI thread (seek) or the sound output's thread (route change). With reset 1 the window restarts empty at
    // `time`; then every visual and sound segment seeks there (under the list locks, after the audio lock).
    void setAudioPosition(int reset, double time);
    // The window is complete up to its fill level and readAudio may take it.
    bool isAudioEnd();
    // The mix position has reached the composition's duration (in whole milliseconds).
    bool isAudioAtDuration();
    // Any thread; under the audio lock. The timeline time of the window's first sample, where the mix stands.
    double audioPosition();
    // Whether any sound segment has loaded.
    bool hasLoadedSound();

private:
    struct ListenerEntry {
        AVCompositionListener callback;
        void *user;
    };

    // Drawing (avcomposition_draw.cpp), with the draw lock held.
    bool ensureTargets(bool exporting);
    bool ensureMultisampleTarget();
    // Makes the multisample target when there is none and clears it, with the GL context current.
    void prepareMultisampleTarget();
    void destroyTargets();
    void serveGrab(AVLayerSegment *layer, AVGlContext *gl);
    // Writes the picture of the layer that covers the target texel for pixel at the bottom of a frame drawn
    // straight into `target`, when the layer's upload computed its colours (AVLayerPlanes::pixels), and tells every
    // video layer whether its next upload is to compute them. The index of the layer written, or -1.
    int writeCoveringPicture(const AVGlFramePlan &plan, AVDrawableTexture2D *target);
    static void collectLayer(AVLayerSegment *layer, void *user);
    static void drawCollectedLayer(int index, void *user);
    static void drawVideoSegment(AVGlContext *gl, AVLayerSegment *layer, const AVLayerRenderParams &params);

    static void statusHook(AVSegment *segment, int status, void *user);
    static void progressHook(AVSegment *segment, void *user, double value);
    static void rangeHook(AVSegment *segment, void *user);
    void notifyListeners(AVSegment *segment, int event, double value);
    // With the visual-list and sound-list locks held: publishes the latest end as the duration, walking the
    // segments only when the one that ended last may have become earlier or gone.
    void updateDuration();
    // The bookkeeping of the latest end, each under the duration lock: a segment listed, one leaving the lists (both
    // with the list locks held), one whose start or duration has changed (any thread).
    void countEnd(const AVSegment *segment);
    void forgetEnd(const AVSegment *segment);
    void recountEnd(const AVSegment *segment);
    // Takes the segment out of the index by id. With both list locks held.
    void forgetId(const AVSegment *segment);

    const int m_sampleRate;
    const int m_channelCount;
    std::atomic<AVSize> m_drawnSize;
    std::atomic<AVSize> m_requestedSize;
    std::atomic<double> m_duration{0.0};
    std::atomic<bool> m_exporting{false}; // the flag of the last setSize
    AVColor m_backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    std::vector<AVLayerSegment *> m_visualSegments; // owned; visual-list lock
    std::vector<AVSoundSegment *> m_soundSegments;  // owned; sound-list lock
    std::vector<AVLayerSegment *> m_removedSegments; // owned; removed-list lock
    // Both lists' segments by id: changed with both list locks held, read with either.
    std::unordered_multimap<int, AVSegment *> m_segmentsById;
    // At least every id of the visual or the sound list (addSegment): a greater id is added at the list's end.
    int m_highestVisualId = 0;
    int m_highestSoundId = 0;
    std::vector<ListenerEntry> m_listeners;          // listener lock

    AVMutex *m_visualLock;
    AVMutex *m_soundLock;
    AVMutex *m_removedLock;
    AVMutex *m_listenerLock;

    // The end of every listed segment as last counted, and the latest of them (from 0), so that a segment added,
    // removed or changed costs no walk of the lists: only a segment that ended last becoming earlier or leaving
    // makes the latest end uncertain (ends stale), and the next updateDuration counts them all again. Duration lock.
    AVMutex *m_durationLock;
    std::unordered_map<const AVSegment *, double> m_countedEnds;
    double m_latestEnd = 0.0;
    bool m_endsStale = false;

    // With the list locks held (updateDuration): the window end and the delivery marks follow the new list.
    void updateMixWindow();
    AVCompositionAudio m_audio{m_sampleRate, m_channelCount}; // the mix window, under its own audio lock
    AVCompositionDraw m_draw; // drawing state: GL context, targets, their locks, the grab
};
