/*
 * Backs the AVMutex handle with a heap-allocated std::mutex; a failed allocation yields null,
 * which destroying accepts but locking and unlocking assert against.
 */
#include "avframework/core/avmutex.h"

#include "avframework/core/avmutex_p.h"

#include "avframework/core/avassert.h"

#include <new>

AVMutex *AVMutex_Create()
{
    return new (std::nothrow) AVMutex;
}

void AVMutex_Destroy(AVMutex *mutex)
{
    delete mutex;
}

void AVMutex_Lock(AVMutex *mutex)
{
    AV_ASSERT(mutex != nullptr);
    mutex->mutex.lock();
}

void AVMutex_Unlock(AVMutex *mutex)
{
    AV_ASSERT(mutex != nullptr);
    mutex->mutex.unlock();
}
