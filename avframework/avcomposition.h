#pragma once

#include "avframework/avcolor.h"

#include <atomic>
#include <vector>

struct AVLayerRenderParams;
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
// Lock order: visual-list lock, then sound-list lock, then removed-list lock; the listener lock is taken alone.
class AVComposition
{
public:
    AVComposition(int width, int height, int sampleRate, int channelCount);
    // Destroys every segment it owns, removed ones included.
    ~AVComposition();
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
    // composition size. exporting is 1 while an export owns the composition; it changes nothing here.
    void setSize(int width, int height, int exporting);

    // Any thread; takes the list locks. False when a visual segment covering t is not ready yet.
    bool isReadyAt(double t);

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
    // Leads of the prefetch window: a video must have its first frame decoded when it appears in preview; in export
    // the exporter waits for readiness anyway.
    static double visualPrefetchLead(bool exporting) { return exporting ? double(0.1f) : 1.0; }
    static double soundPrefetchLead(bool exporting) { return exporting ? 1.0 : 2.0; }
    // Whether a pass draws (or mixes) the segment at t: loaded, enabled and covering t.
    static bool isPlayableAt(const AVSegment *segment, double t);

private:
    struct ListenerEntry {
        AVCompositionListener callback;
        void *user;
    };

    static void statusHook(AVSegment *segment, int status, void *user);
    static void progressHook(AVSegment *segment, void *user, double value);
    void notifyListeners(AVSegment *segment, int event, double value);
    // With the visual-list and sound-list locks held.
    void updateDuration();

    const int m_sampleRate;
    const int m_channelCount;
    std::atomic<AVSize> m_drawnSize;
    std::atomic<AVSize> m_requestedSize;
    std::atomic<double> m_duration{0.0};
    AVColor m_backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    std::vector<AVLayerSegment *> m_visualSegments; // owned; visual-list lock
    std::vector<AVSoundSegment *> m_soundSegments;  // owned; sound-list lock
    std::vector<AVLayerSegment *> m_removedSegments; // owned; removed-list lock
    std::vector<ListenerEntry> m_listeners;          // listener lock

    AVMutex *m_visualLock;
    AVMutex *m_soundLock;
    AVMutex *m_removedLock;
    AVMutex *m_listenerLock;
};
