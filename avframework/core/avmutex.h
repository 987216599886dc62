#pragma once

// The engine's lock: a non-recursive mutex behind a handle. Locking it twice on one thread deadlocks.
struct AVMutex;

// Any thread. Returns a new unlocked mutex that the caller owns (AVMutex_Destroy), or null on failure.
AVMutex *AVMutex_Create();
// Any thread; the mutex must be unlocked. A null mutex is ignored.
void AVMutex_Destroy(AVMutex *mutex);
// Any thread; blocks until the mutex is ours.
void AVMutex_Lock(AVMutex *mutex);
// The thread that locked it.
void AVMutex_Unlock(AVMutex *mutex);

// Holds an AVMutex for one scope.
class AVMutexLocker
{
public:
    explicit AVMutexLocker(AVMutex *mutex) : m_mutex(mutex) { AVMutex_Lock(m_mutex); }
    ~AVMutexLocker() { AVMutex_Unlock(m_mutex); }
    AVMutexLocker(const AVMutexLocker &) = delete;
    AVMutexLocker &operator=(const AVMutexLocker &) = delete;

private:
    AVMutex *m_mutex;
};
