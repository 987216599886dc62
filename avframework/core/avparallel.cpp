#include "avframework/core/avparallel.h"

#include <QThread>
#include <QThreadPool>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

// What the threads of one job share; pool tasks that start after the job was waited for find every piece taken
// and leave at once, so it lives as long as the last of them.
struct AVParallelJob {
    AVParallelJob(int count, std::function<void(int)> work) : count(count), work(std::move(work)) {}
    const int count;
    const std::function<void(int)> work;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex lock;
    std::condition_variable finished;
};

namespace {

void takePieces(AVParallelJob &job)
{
    for (int i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
        job.work(i);
        if (job.done.fetch_add(1) + 1 == job.count) {
            std::lock_guard<std::mutex> guard(job.lock);
            job.finished.notify_all();
        }
    }
}

} // namespace

int AVParallel_ProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::max(1, QThread::idealThreadCount());
    return std::max(1, CPU_COUNT(&set));
}

std::shared_ptr<AVParallelJob> AVParallel_Start(int count, std::function<void(int)> work)
{
    if (count <= 0)
        return nullptr;
    auto job = std::make_shared<AVParallelJob>(count, std::move(work));
    for (int k = std::min(count, AVParallel_ProcessorCount()); k > 0; --k)
        QThreadPool::globalInstance()->start([job] { takePieces(*job); });
    return job;
}

void AVParallel_Wait(const std::shared_ptr<AVParallelJob> &job)
{
    if (!job)
        return;
    takePieces(*job);
    std::unique_lock<std::mutex> guard(job->lock);
    job->finished.wait(guard, [&] { return job->done.load() == job->count; });
}
