#pragma once

struct AVMutex;

// The engine's condition variable. A wake reaches every waiter.
struct AVCond;

// Any thread. Returns a new condition that the caller owns (AVCond_Destroy), or null on failure.
AVCond *AVCond_Create();
// Any thread; nobody may wait on it. A null condition is ignored.
void AVCond_Destroy(AVCond *cond);
// The thread that holds `mutex`: releases it while waiting and holds it again on return. Wakes may be spurious, so
// callers wait in a loop on their own predicate.
void AVCond_Wait(AVCond *cond, AVMutex *mutex);
// AVCond_Wait for at most `seconds`; false when the time ran out without a wake (a wake may still be spurious).
bool AVCond_WaitFor(AVCond *cond, AVMutex *mutex, double seconds);
// Any thread; wakes all waiting threads.
void AVCond_Wake(AVCond *cond);
