/*
 * Wraps std::condition_variable behind an opaque handle that works with the engine's own mutex,
 * whose inner std::mutex both wait functions borrow.
 */
#include "avframework/core/avcond.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avmutex_p.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

struct AVCond {
    std::condition_variable condition;
};

AVCond *AVCond_Create()
{
    return new (std::nothrow) AVCond;
}

void AVCond_Destroy(AVCond *cond)
{
    delete cond;
}

void AVCond_Wait(AVCond *cond, AVMutex *mutex)
{
    AV_ASSERT(cond != nullptr);
    AV_ASSERT(mutex != nullptr);
    // The caller holds the mutex through AVMutex_Lock; the lock object only borrows it for the wait.
    std::unique_lock<std::mutex> lock(mutex->mutex, std::adopt_lock);
    cond->condition.wait(lock);
    // Gives up the borrowed mutex without unlocking it; otherwise the lock's destructor would
    // unlock a mutex the caller still counts as held.
    lock.release();
}

bool AVCond_WaitFor(AVCond *cond, AVMutex *mutex, double seconds)
{
    AV_ASSERT(cond != nullptr);
    AV_ASSERT(mutex != nullptr);
    std::unique_lock<std::mutex> lock(mutex->mutex, std::adopt_lock);
    // A zero, negative or NaN time becomes a wait of 0 seconds.
    const std::cv_status status =
        cond->condition.wait_for(lock, std::chrono::duration<double>(seconds > 0 ? seconds : 0.0));
    lock.release();
    return status == std::cv_status::no_timeout;
}

void AVCond_Wake(AVCond *cond)
{
    AV_ASSERT(cond != nullptr);
    cond->condition.notify_all();
}
