#pragma once

struct AVMutex;

// The engine's condition variable. Waits have no time limit and a wake reaches every waiter.
struct AVCond;

// Any thread. Returns a new condition that the caller owns (AVCond_Destroy), or null on failure.
AVCond *AVCond_Create();
// Any thread; nobody may wait on it. A null condition is ignored.
void AVCond_Destroy(AVCond *cond);
// The thread that holds `mutex`: releases it while waiting and holds it again on return. Wakes may be spurious, so
// callers wait in a loop on their own predicate.
void AVCond_Wait(AVCond *cond, AVMutex *mutex);
// Any thread; wakes all waiting threads.
void AVCond_Wake(AVCond *cond);
