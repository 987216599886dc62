/*
 * Passes a still picture from the loader's thread to the drawing thread. resume queues the file or
 * reuses a kept bitmap, onLoaded stores the result, and a later updateAtTime makes the texture
 * from it. The load status steers the cycle: resume starts a load only while it is
 * AVSegment_StatusNotLoaded, which suspend restores.
 */
#include "avframework/segments/avimagesegment.h"

#include "avframework/core/avbitmap.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/core/avmutex.h"

AVImageSegment::AVImageSegment(int compositionWidth, int compositionHeight, double rangeStart, double rangeDuration,
                               const char *path, AVImageLoader *loader)
    : AVLayerSegment(compositionWidth, compositionHeight, rangeStart, rangeDuration),
      m_path(path ? path : ""),
      m_loader(loader),
      m_imageMutex(AVMutex_Create())
{
}

AVImageSegment::~AVImageSegment()
{
    // Withdrawing comes before waiting, so that a request still queued cannot start once the wait
    // is over. The mutex goes last because onLoaded locks it.
    if (m_loader) {
        m_loader->dequeue(this);
        m_loader->waitUntilNotDecoding(this);
    }
    AVMutex_Destroy(m_imageMutex);
}

void AVImageSegment::resume()
{
    AVLayerSegment::resume();
    if (m_path.empty())
        return;
    AVMutexLocker lock(m_imageMutex);
    // A failed decode leaves its own status here, so it is not tried again until a suspend has
    // reset it.
    if (texture() || loadStatus() != AVSegment_StatusNotLoaded)
        return;
    if (AVBitmap *kept = bitmap()) {
        setPictureSize(AVBitmap_GetWidth(kept), AVBitmap_GetHeight(kept));
        setLoadStatus(0);
        m_ready.store(true, std::memory_order_release);
    } else if (m_loader && !m_queued) {
        m_queued = true;
        m_ready.store(false, std::memory_order_release);
        m_loader->enqueue(this);
    }
}

void AVImageSegment::suspend(int mode)
{
    AVLayerSegment::suspend(mode);
    if (m_path.empty())
        return;
    AVMutexLocker lock(m_imageMutex);
    if (bitmap()) {
        if (mode == AVSuspend_Export || !isEnabled())
            AVLayerSegment::setBitmap(nullptr);
    } else if (m_queued) {
        // m_loader needs no null check: m_queued is set only where a loader exists.
        m_loader->dequeue(this);
        m_queued = false;
        m_ready.store(true, std::memory_order_release);
    }
    updateAVTextureWithData(nullptr, 0, 0, 0, 0);
    setLoadStatus(AVSegment_StatusNotLoaded);
}

void AVImageSegment::updateAtTime(double time, int passFlag, int playing)
{
    {
        AVMutexLocker lock(m_imageMutex);
        if (bitmap() && !texture())
            uploadBitmap();
    }
    AVLayerSegment::updateAtTime(time, passFlag, playing);
}

void AVImageSegment::setBitmap(AVBitmap *newBitmap)
{
    AVMutexLocker lock(m_imageMutex);
    AVLayerSegment::setBitmap(newBitmap);
}

void AVImageSegment::onLoaded(AVBitmap *newBitmap, int sourceRotation, int status)
{
    {
        AVMutexLocker lock(m_imageMutex);
        setLoadStatus(status);
        AVLayerSegment::setBitmap(newBitmap);
        m_sourceRotation.store(sourceRotation, std::memory_order_relaxed);
        m_queued = false;
        m_ready.store(true, std::memory_order_release);
    }
    // Reported after the mutex is released, so a listener that calls back into the segment does
    // not meet a held lock.
    notifyStatus(status);
}
