/*
 * Shares platform objects through one atomic count and lets each object's own callback destroy it.
 */
#include "avframework/platform/avcfobject.h"

#include "avframework/core/avassert.h"

AVCFObject *AVCFObject_Retain(AVCFObject *object)
{
    if (object) {
        const int before = object->retainCount.fetch_add(1, std::memory_order_relaxed);
        AV_ASSERT(before > 0);
    }
    return object;
}

void AVCFObject_Release(AVCFObject *object)
{
    if (!object)
        return;
    // Acquire-release ordering makes what other threads wrote before their releases visible to the
    // thread that finalises.
    const int before = object->retainCount.fetch_sub(1, std::memory_order_acq_rel);
    AV_ASSERT(before > 0);
    if (before == 1)
        object->finalize(object);
}
