/*
 * Draws a picture whose frame is requested anew at each update. updateAtTime turns the composition
 * time into milliseconds since the range start, asks for a bitmap by segment id and uploads it;
 * the path only decides whether the segment acts at all. The load status holds the outcome of the
 * latest request until suspend or resume sets it back to 0.
 */
#include "avframework/segments/avanimatableimagesegment.h"

#include "avframework/segments/avimagebitmap.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/core/avmutex.h"

#include <cmath>

AVAnimatableImageSegment::AVAnimatableImageSegment(int compositionWidth, int compositionHeight, double rangeStart,
                                                   double rangeDuration, const char *path)
    : AVLayerSegment(compositionWidth, compositionHeight, rangeStart, rangeDuration),
      m_path(path ? path : ""),
      m_pictureMutex(AVMutex_Create())
{
    if (!m_path.empty())
        setLoadStatus(0);
}

AVAnimatableImageSegment::~AVAnimatableImageSegment()
{
    AVMutex_Destroy(m_pictureMutex);
}

void AVAnimatableImageSegment::resume()
{
    AVLayerSegment::resume();
    if (!m_path.empty() && loadStatus() != 0)
        setLoadStatus(0);
}

void AVAnimatableImageSegment::suspend(int mode)
{
    AVLayerSegment::suspend(mode);
    if (m_path.empty())
        return;
    AVMutexLocker lock(m_pictureMutex);
    // The base version is called directly because the override locks m_pictureMutex, which this
    // thread already holds.
    AVLayerSegment::setBitmap(nullptr);
    uploadBitmap();
    setLoadStatus(0);
}

void AVAnimatableImageSegment::updateAtTime(double time, int passFlag, int playing)
{
    if (m_path.empty())
        return;
    {
        AVMutexLocker lock(m_pictureMutex);
        // Times before the range start count as 0, so the unsigned conversion gets no negative
        // value: with a start of 2.0, time 3.25 asks for 1250 ms and time 1.5 for 0.
        const double elapsed = std::max(0.0, (time - rangeStart()) * 1000.0);
        int status = AVImageBitmap_Unreadable;
        AVBitmap *frame = AVSegmentImageBitmap_Create(id(), unsigned(elapsed), &status);
        setLoadStatus(frame ? 0
                      : status == AVImageBitmap_Unreadable ? AVImageSegment_StatusDecodeFailed
                                                           : AVImageSegment_StatusEmpty);
        // Only the texture keeps the frame; without a frame the texture goes too, so that no stale frame is drawn.
        AVLayerSegment::setBitmap(frame);
        uploadBitmap();
        if (frame)
            AVLayerSegment::setBitmap(nullptr);
    }
    AVLayerSegment::updateAtTime(time, passFlag, playing);
}

void AVAnimatableImageSegment::setBitmap(AVBitmap *bitmap)
{
    AVMutexLocker lock(m_pictureMutex);
    AVLayerSegment::setBitmap(bitmap);
}
