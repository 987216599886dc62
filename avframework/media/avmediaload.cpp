/*
 * Runs queued jobs in order of arrival on up to four threads, started as work demands. A loader
 * moves a ticket from the queue to its running slot within one hold of the lock, so a withdrawal
 * finds an unfinished load in one place or the other. One condition variable serves both loaders
 * waiting for work and withdrawers waiting for a job to end.
 */
#include "avframework/media/avmediaload.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avthread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Loads that run side by side.
constexpr int kLoaderThreads = 4;

struct QueuedLoad
{
    uint64_t ticket;
    AVMediaLoadJob job;
    void *user;
};

// The queue and its loader threads, made on first use and kept for the process's life.
struct LoadQueue
{
    std::mutex lock;
    std::condition_variable changed;
    std::deque<QueuedLoad> queued;
    uint64_t running[kLoaderThreads] = {};
    uint64_t nextTicket = 1;
    int threads = 0;
};

LoadQueue &queue()
{
    // Never deleted, because the loader threads have no end and may still be waiting on it while
    // the process exits.
    static LoadQueue *const instance = new LoadQueue;
    return *instance;
}

thread_local uint64_t t_currentTicket = 0;

void loaderMain(AVThread_QThread_Type *, void *user)
{
    const int slot = int(reinterpret_cast<intptr_t>(user));
    LoadQueue &q = queue();
    std::unique_lock<std::mutex> lock(q.lock);
    for (;;) {
        q.changed.wait(lock, [&q] { return !q.queued.empty(); });
        const QueuedLoad load = q.queued.front();
        q.queued.pop_front();
        q.running[slot] = load.ticket;
        // The job runs unlocked, so other threads can queue, withdraw and take loads meanwhile.
        lock.unlock();
        t_currentTicket = load.ticket;
        load.job(load.user);
        t_currentTicket = 0;
        lock.lock();
        q.running[slot] = 0;
        q.changed.notify_all();
    }
}

} // namespace

uint64_t AVMediaLoad_Enqueue(AVMediaLoadJob job, void *user)
{
    AV_ASSERT(job != nullptr);
    LoadQueue &q = queue();
    std::lock_guard<std::mutex> lock(q.lock);
    const uint64_t ticket = q.nextTicket++;
    q.queued.push_back(QueuedLoad{ticket, job, user});
    // Waiting plus running loads, the new one included: with two threads both running and one load
    // queued, busy is 3 and a third thread starts.
    const int busy = int(q.queued.size()) + [&q] {
        int count = 0;
        for (const uint64_t running : q.running)
            count += running != 0 ? 1 : 0;
        return count;
    }();
    // A thread more while there is more work than threads, up to the bound; the threads are never let go.
    if (q.threads < kLoaderThreads && busy > q.threads) {
        // The count before the increment, 0 to 3, becomes the thread's own slot in running.
        AVThread_QThread_Type *thread = AVThread_Create(loaderMain, reinterpret_cast<void *>(intptr_t(q.threads)));
        AV_ASSERT(thread != nullptr);
        thread->setObjectName(QStringLiteral("com.korvane.medialoader"));
        AVThread_Start(thread);
        ++q.threads;
    }
    // A single wake could reach a withdrawer instead of a loader.
    q.changed.notify_all();
    return ticket;
}

bool AVMediaLoad_Withdraw(uint64_t ticket)
{
    // A job waiting for its own ticket to leave running would never return.
    if (ticket == 0 || ticket == t_currentTicket)
        return false;
    LoadQueue &q = queue();
    std::unique_lock<std::mutex> lock(q.lock);
    for (auto it = q.queued.begin(); it != q.queued.end(); ++it) {
        if (it->ticket == ticket) {
            q.queued.erase(it);
            return true;
        }
    }
    q.changed.wait(lock, [&q, ticket] {
        for (const uint64_t running : q.running) {
            if (running == ticket)
                return false;
        }
        return true;
    });
    return false;
}
