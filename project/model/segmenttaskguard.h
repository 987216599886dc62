#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// What keeps a segment's loading tasks from outliving it. Undo and removal delete segments while their tasks are
// queued or running on the asset loading pool, so every task holds a shared guard and runs its body only inside
// enter/leave; the segment's destructor cancels the guard first thing and waits until no body runs. A task that
// has not started yet finds the guard cancelled and does nothing. Long bodies ask isCancelled between steps so
// that the wait stays short; once cancelled, a body makes no further report about its segment.
//
// Threads: any. The guard's own mutex (a standard one, which thread checkers see) orders enter, leave and the wait;
// it is never held while a body runs.
// Owned jointly (shared_ptr) by the segment and its tasks, so it stays valid for whichever goes last.
class SegmentTaskGuard
{
public:
    // How long a destructor waits for a running body before it gives up (with a warning), in milliseconds:
    // longer than any one step of a body, short enough that a stuck decoder cannot hang the editor.
    static constexpr int kWaitBoundMs = 5000;

    static std::shared_ptr<SegmentTaskGuard> create() { return std::make_shared<SegmentTaskGuard>(); }

    // True when the body may run; every true must be matched by one leave.
    bool enter();
    void leave();
    bool isCancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    // Refuses every later enter, then waits up to timeoutMs for the bodies inside to leave (0: only looks). Returns
    // true when none runs any more. Called by the segment's destructor and by Segment::stopLoadingTasks (GUI
    // thread); calling it again is harmless.
    bool cancelAndWait(int timeoutMs = kWaitBoundMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running = 0;
    std::atomic<bool> m_cancelled{false};
};
