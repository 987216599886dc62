#pragma once

#include <functional>
#include <memory>

// Work split into pieces that run at once: piece i of `count` is `work(i)`, each exactly once, on threads of Qt's
// global pool, as many as the processors this process may run on (its affinity) allow, and on the thread that
// waits for them. The waiting thread takes the pieces not begun yet itself, and waits only for those begun
// elsewhere: a busy pool slows the work down but never holds it up. `work` must be safe to run on several threads
// at once.

struct AVParallelJob;

// Any thread: begins the pieces on the pool and returns at once. Null for a count below 1.
std::shared_ptr<AVParallelJob> AVParallel_Start(int count, std::function<void(int)> work);
// The thread that started the job (once): returns when every piece is done. Null is ignored.
void AVParallel_Wait(const std::shared_ptr<AVParallelJob> &job);

// The processors this process may run on (its affinity mask), at least 1.
int AVParallel_ProcessorCount();
