#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct AVMutex;
class AVTransitionSet;

// Load status of a segment whose media has not reported yet; 0 is loaded, other negative values are load errors.
constexpr int AVSegment_StatusNotLoaded = -101;

// Modes of AVSegment::suspend.
enum AVSuspendMode {
    AVSuspend_Preview = 0, // left the prefetch window while previewing
    AVSuspend_Export = 1,  // left it while exporting, or the GL context is going away / the segment is destroyed
};

// The engine's form of one timeline item: id, place on the timeline, keyframe sets, load status, and the
// suspended and enabled flags. Layers (AVLayerSegment) are drawn, sound segments (AVSoundSegment) are mixed.
//
// Threads: edited on the GUI thread (facade), driven by the drawing, mixing and export threads, reported on by
// loader threads. The timeline place, the flags and the load status are atomics that any thread may read. The
// segment's mutex guards its transition sets, and in the subclasses the values the sets animate; it is not
// recursive.
class AVSegment
{
public:
    using StatusCallback = void (*)(AVSegment *segment, int status, void *user);
    using ProgressHook = void (*)(AVSegment *segment, void *user, double value);
    using RangeHook = void (*)(AVSegment *segment, void *user);

    explicit AVSegment(double rangeStart, double rangeDuration = 0.0);
    virtual ~AVSegment();
    AVSegment(const AVSegment &) = delete;
    AVSegment &operator=(const AVSegment &) = delete;

    int id() const { return m_id.load(std::memory_order_relaxed); }
    void setId(int id) { m_id.store(id, std::memory_order_relaxed); }

    double rangeStart() const { return m_rangeStart.load(std::memory_order_relaxed); }
    double rangeDuration() const { return m_rangeDuration.load(std::memory_order_relaxed); }
    // Any thread. A change of either value runs the range hook afterwards, on the changing thread.
    virtual void setRangeStart(double seconds);
    virtual void setRangeDuration(double seconds);

    // Whether the segment is on screen (or audible) at t: from its start, within 1e-6 by AVTime_Compare, up to
    // but not including its end, within the same tolerance.
    bool coversTime(double t) const;

    // GUI thread, before the segment loads (audio and video segments start loading here). The callback runs on
    // whichever thread reports.
    virtual void setStatusCallback(StatusCallback callback, void *user);
    // Installed by the composition only, before setStatusCallback.
    void setProgressHook(ProgressHook hook, void *user);
    // Installed by the composition only, as it adds the segment (before setStatusCallback, which may start threads
    // that change the range).
    void setRangeHook(RangeHook hook, void *user);
    void notifyStatus(int status);
    void notifyProgress(double value);

    int loadStatus() const { return m_loadStatus.load(std::memory_order_acquire); }
    void setLoadStatus(int status) { m_loadStatus.store(status, std::memory_order_release); }
    bool isSuspended() const { return m_suspended.load(std::memory_order_acquire); }
    bool isEnabled() const { return m_enabled.load(std::memory_order_relaxed); }
    void setEnabled(bool enabled) { m_enabled.store(enabled, std::memory_order_relaxed); }

    // Media readiness; true unless a subclass waits for its media.
    virtual bool isReady() const;
    // Whether the media is still being opened; false unless a subclass opens media.
    virtual bool isLoading() const;
    // What an export asks of the segments it waits for (the preview never waits); any thread.
    // mediaFailure: 0 while the media can deliver, else a negative code: the load failed (the load status, which
    // the base answers), or the media stopped being able to deliver (a decoder that does not open, a file that is
    // gone). mediaProgress: a count that moves whenever the media side works (packets read, frames decoded), so
    // that a slow source can be told from a stuck one; 0 in the base. mediaSource: the file, for messages.
    virtual int mediaFailure() const;
    virtual uint64_t mediaProgress() const;
    virtual std::string mediaSource() const;
    // Drawing, mixing or export thread. Subclasses release (suspend) and reacquire (resume) their pictures,
    // textures or decoders around the base behaviour, which only sets and clears the suspended flag.
    virtual void suspend(int mode);
    virtual void resume();

    // Drawing, mixing or export thread: brings the segment to `time`. passFlag and playing come from the caller of
    // AVComposition::composeFrame (the wait flag for sound, the exporting flag for video layers).
    virtual void updateAtTime(double time, int passFlag, int playing) = 0;
    virtual bool isVisual() const = 0;
    virtual void seek(int reset, double time) = 0;

    virtual bool isText() const;
    virtual bool isVideo() const;
    virtual bool isHardwareVideo() const;

    // Transition sets, kept in ascending id at insertion. Each operation takes the segment's mutex; the segment
    // owns every set it holds.
    // Takes ownership; inserts before the first set with a greater id (equal ids go after those present).
    void addTransitionSet(AVTransitionSet *set);
    // Removes and destroys the first set with the id; nothing when none.
    void removeTransitionSet(int id);
    void removeAllTransitionSets();
    // Renumbers the first set with oldId in place; the order is not changed.
    void changeTransitionSetId(int oldId, int newId);
    // Edit protocol: returns the first set with the id WITH THE SEGMENT'S MUTEX HELD, so that an edit never
    // overlaps an evaluation; the caller edits it and then calls releaseTransitionSet with it. Returns null, with
    // nothing locked, when no set has the id. Lookup and lock are one step: the set cannot vanish in between.
    AVTransitionSet *findTransitionSet(int id);
    // Ends an edit begun by findTransitionSet; `set` is the set it returned. Anything else is ignored.
    void releaseTransitionSet(AVTransitionSet *set);
    // Number and ids of the sets in evaluation order; takes the mutex.
    std::vector<int> transitionSetIds();

protected:
    // The segment's own mutex: guards the transition sets and the values they animate.
    AVMutex *mutex() const { return m_mutex; }
    // With mutex() held: evaluates every set at tau (seconds from the start) and then lets each property that no
    // span covers keep the end value of its latest finished span.
    void applyTransitionSetsLocked(double tau);

private:
    std::atomic<int> m_id{0};
    std::atomic<double> m_rangeStart;
    std::atomic<double> m_rangeDuration;
    std::vector<AVTransitionSet *> m_transitionSets;
    AVTransitionSet *m_editedSet = nullptr; // the set handed out by findTransitionSet; mutex held while set
    StatusCallback m_statusCallback = nullptr;
    void *m_statusUser = nullptr;
    ProgressHook m_progressHook = nullptr;
    void *m_progressUser = nullptr;
    RangeHook m_rangeHook = nullptr;
    void *m_rangeUser = nullptr;
    std::atomic<int> m_loadStatus{AVSegment_StatusNotLoaded};
    std::atomic<bool> m_suspended{true};
    std::atomic<bool> m_enabled{true};
    AVMutex *m_mutex;
};
