/*
 * Plays one video clip as a layer of the composition: a reader decodes the file, and the picture
 * due at the timeline time is uploaded for drawing. setStatusCallback starts the preparation; its
 * report sets the load status, fills in missing trim and range lengths and seeks to the clip's
 * start. From then on updateAtTime maps timeline to media time and moves frames from m_next either
 * into m_shown for upload or into m_held until they are due. Decoder planes go to m_planes and
 * pixel buffers to m_texture, never both at once. Range and trim length fix the speed ratio behind
 * the time mapping.
 */
#include "avframework/segments/avhardwarevideosegment.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avbitmap.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avtime.h"
#include "avframework/gl/avtexture.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/platform/avpixelbuffer.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QDebug>
#include <QOpenGLContext>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A frame's time in whole milliseconds, its change stamp; a frame without a time counts as 0 (stamped now).
int64_t wholeMilliseconds(double seconds)
{
    // Written as a negation so that NaN also gives 0; infinity is refused because converting it to
    // an integer is undefined. 1.2345 s gives 1234, the fraction being cut off.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return 0;
    return int64_t(seconds * 1000.0);
}

} // namespace

// --- observer --------------------------------------------------------------------------------------------------

void VideoFrameReaderObserver::videoFrameReaderDidPrepare(VideoFrameReader *, bool, int error)
{
    m_segment->onReaderPrepared(error);
}

void VideoFrameReaderObserver::videoFrameReaderDidSeekToTime(VideoFrameReader *, double time, bool success)
{
    if (success)
        m_segment->onReaderSeeked(time);
}

void VideoFrameReaderObserver::videoFrameReaderBeforeLoadThumbnails(VideoFrameReader *)
{
    m_segment->onThumbnailsBegin();
}

void VideoFrameReaderObserver::videoFrameReaderDidLoadThumbnail(VideoFrameReader *, int error, uint8_t *pixels,
                                                                int width, int height)
{
    // The pixels belong to this method: it frees them on an error, and otherwise passes them to
    // onThumbnail, which frees them.
    if (error != 0 || !pixels) {
        delete[] pixels;
        return;
    }
    m_segment->onThumbnail(pixels, width, height);
}

// --- segment ---------------------------------------------------------------------------------------------------

AVHardwareVideoSegment::AVHardwareVideoSegment(const char *path, int compositionWidth, int compositionHeight, int,
                                               int thumbnailSize, double rangeStart)
    : AVLayerSegment(compositionWidth, compositionHeight, rangeStart),
      m_reader(new VideoFrameReader(QString::fromUtf8(path), thumbnailSize)),
      m_observer(new VideoFrameReaderObserver(this)), m_frameLock(AVMutex_Create())
{
    AV_ASSERT(m_frameLock != nullptr);
    m_reader->setDelegate(m_observer);
}

AVHardwareVideoSegment::AVHardwareVideoSegment(const char *path, int compositionWidth, int compositionHeight,
                                               int ignored, int thumbnailSize, double rangeStart, double trimStart,
                                               double trimDuration)
    : AVHardwareVideoSegment(path, compositionWidth, compositionHeight, ignored, thumbnailSize, rangeStart)
{
    m_trimStart.store(std::max(trimStart, 0.0));
    setTrimDuration(trimDuration);
}

AVHardwareVideoSegment::~AVHardwareVideoSegment()
{
    // Waits for the preparation thread, whose reports call into this segment.
    m_reader->cleanUp();
    delete m_reader;
    delete m_observer;
    {
        AVMutexLocker lock(m_frameLock);
        releaseHeldFrameLocked();
        updateTextureWithPixelBuffer(nullptr, 0, 0, 0, 0);
    }
    releaseThumbnails();
    AVMutex_Destroy(m_frameLock);
}

void AVHardwareVideoSegment::setStatusCallback(StatusCallback callback, void *user)
{
    // The callback is in place before the preparation starts, because the report comes from
    // another thread and may arrive before this method returns.
    AVLayerSegment::setStatusCallback(callback, user);
    m_ready.store(false);
    m_prepareStarted.store(true);
    m_reader->prepareForReading();
}

bool AVHardwareVideoSegment::isLoading() const
{
    return m_prepareStarted.load() && loadStatus() == AVSegment_StatusNotLoaded;
}

int AVHardwareVideoSegment::mediaFailure() const
{
    const int loadFailure = AVLayerSegment::mediaFailure();
    return loadFailure != 0 ? loadFailure : m_reader->failure();
}

uint64_t AVHardwareVideoSegment::mediaProgress() const
{
    return m_reader->progress();
}

std::string AVHardwareVideoSegment::mediaSource() const
{
    return m_reader->path();
}

void AVHardwareVideoSegment::onReaderPrepared(int code)
{
    // Set before the seek below, which does nothing unless the load status is 0.
    setLoadStatus(code);
    if (code != 0) {
        // Nothing to show; the composition must not wait for it.
        setBitmap(nullptr);
        m_ready.store(true);
    } else {
        setHasAlpha(m_reader->hasAlphaChannel());
        const double media = std::max(m_reader->duration(), 0.0);
        // With 10 s of media and a trim start of 4 s, the trim length becomes 6 s; a trim start
        // past the end gives 0, not a negative length.
        if (!(m_trimDuration.load() > 0)) {
            // Without a trim length the clip runs from its trim start to the media's end.
            m_trimDuration.store(std::max(media - m_trimStart.load(), 0.0));
            if (!(rangeDuration() > 0))
                AVLayerSegment::setRangeDuration(m_trimDuration.load());
        }
        // Even an unchanged range length goes through the setter once more, since that computes
        // the speed ratio, and the trim length may only just have become known.
        setRangeDuration(rangeDuration() > 0 ? rangeDuration() : m_trimDuration.load());
        seek(1, rangeStart());
    }
    notifyStatus(code);
}

void AVHardwareVideoSegment::seek(int reset, double time)
{
    if (loadStatus() != 0)
        return;
    m_ready.store(false);
    // A frame held for the old position would block the new one: after a seek from 8 s back to 2
    // s, a held frame at 8.04 s would not be due, and fetchFrame would return without reading.
    releaseHeldFrame();
    // Lets fetchFrame show the first frame after the seek without testing whether it is due.
    m_justSeeked.store(true);
    const double media = std::max(mediaTime(time), m_trimStart.load());
    // The reader serves the seek on the next frame request and keeps a request that comes while it serves one,
    // so a scrub ends on its last position.
    m_reader->seekToTime(media, reset != 0);
    m_ready.store(true);
}

void AVHardwareVideoSegment::onReaderSeeked(double time)
{
    m_ready.store(true);
    notifyProgress(time);
}

void AVHardwareVideoSegment::suspend(int mode)
{
    m_justSeeked.store(false);
    AVLayerSegment::suspend(mode);
    {
        AVMutexLocker lock(m_frameLock);
        setBitmap(nullptr);
        uploadBitmap();
        // With the planes and the texture gone, texturePlane(0) is null, so fetchFrame reads
        // nothing more until the segment is ready and no longer suspended.
        updateTextureWithPixelBuffer(nullptr, 0, 0, 0, 0);
        releaseHeldFrameLocked();
    }
    m_reader->sleep();
}

void AVHardwareVideoSegment::resume()
{
    AVLayerSegment::resume();
    m_reader->awake();
}

// --- frames ----------------------------------------------------------------------------------------------------

double AVHardwareVideoSegment::mediaTime(double time) const
{
    return AVTime_ClipMediaTime(time, rangeStart(), m_speedRatio.load(), m_trimStart.load());
}

void AVHardwareVideoSegment::updateAtTime(double time, int exporting, int playing)
{
    fetchFrame(exporting != 0, playing != 0, time);
    AVLayerSegment::updateAtTime(time, exporting, playing);
}

void AVHardwareVideoSegment::fetchFrame(bool exporting, bool playing, double time)
{
    AVMutexLocker lock(m_frameLock);
    // A layer with a picture goes on even while not ready; one without a picture must be ready and
    // not suspended before it reads.
    if (!texturePlane(0) && !(isReady() && !isSuspended()))
        return;
    const double media = mediaTime(time);
    // As the software video: exporting or playing, the latest of the frames due by now is shown (a play paced at a
    // rate below the clip's keeps up with its sound); paused, one due frame a pass.
    if (m_held.isValid()) {
        // The held frame is the next one in order, so while it is not due the current picture
        // stays and the reader is not asked.
        if (!AVTime_IsFrameDue(m_held.time(), media))
            return;
        m_shown.swap(m_held);
    }
    // Example while playing: of frames at 0.92, 0.96 and 1.04 s with the first two due, 0.92 is
    // replaced by 0.96 and 1.04 is held for a later pass, so only one upload is made. Paused, the
    // loop ends with the first frame put into m_shown.
    while (!m_shown.isValid() || exporting || playing) {
        // Playing, only frames the reader has decoded ahead are taken, so that a decoder behind the clock never
        // holds up the other layers; a clip's first picture, a paused frame (a seek, a redraw) and an export wait
        // for theirs.
        const bool wait = exporting || !playing || (!texturePlane(0) && !m_shown.isValid());
        const bool justSeeked = m_justSeeked.load();
        // The reader decodes on this thread (or has decoded ahead); the frame lock is not held meanwhile, so seeks
        // and suspends from other threads do not wait for a decode.
        AVMutex_Unlock(m_frameLock);
        const bool taken = m_reader->getFrame(wait, &m_next);
        AVMutex_Lock(m_frameLock);
        if (!taken)
            break;
        // After a seek the first frame counts as due whatever its time: a frame at 5.02 s answers
        // a seek to 5.00 s at once instead of being held.
        if (!justSeeked && !AVTime_IsFrameDue(m_next.time(), media)) {
            m_held.swap(m_next);
            m_next.release();
            break;
        }
        m_shown.swap(m_next);
        m_next.release();
        m_justSeeked.store(false);
    }
    if (!m_shown.isValid())
        return;
    showFrame(m_shown);
    m_shown.release();
}

void AVHardwareVideoSegment::showFrame(const VideoFrameReaderFrame &frame)
{
    const int64_t stamp = wholeMilliseconds(frame.time());
    const AVFrame *picture = frame.picture();
    if (!picture) {
        updateTextureWithPixelBuffer(frame.buffer(), frame.width(), frame.height(), frame.colorFlag(), stamp);
        return;
    }
    if (m_texture)
        updateTextureWithPixelBuffer(nullptr, 0, 0, 0, 0);
    const int format = frame.format();
    // The stride as a stream frame gives it: packed 4:2:2 counts pixels of two bytes.
    const int stride = format == AVStreamFrameFormat_UYVY422 ? picture->linesize[0] / 2 : picture->linesize[0];
    // A UYVY422 line of 3840 bytes is passed as a stride of 1920, while linesize still gives
    // bytes.
    m_planes.upload(format, picture->data, picture->linesize, stride, picture->height, frame.colorFlag());
    m_frameWidth.store(frame.width());
    m_frameHeight.store(frame.height());
    setPictureSize(frame.width(), frame.height());
    markChanged(stamp);
}

void AVHardwareVideoSegment::updateTextureWithPixelBuffer(const AVPixelBuffer *buffer, int width, int height,
                                                          int colorFlag, int64_t stamp)
{
    // Done in every case, because texturePlane prefers planes when there are any and would hide
    // the texture.
    m_planes.destroy();
    // The texture is created for the first buffer and kept for later ones. A null buffer and a
    // failed creation take the same way out: no picture, size 0 × 0.
    if (!buffer || (!m_texture && !(m_texture = AVTexture2D_Create(width, height)))) {
        if (m_texture) {
            // A GL texture can only be deleted with a context current; the pointer is dropped in
            // both cases, so that it is not used again.
            if (QOpenGLContext::currentContext())
                AVTexture2D_Destroy(m_texture);
            else
                qWarning() << "Hardware video segment" << id()
                           << "released its texture without a current GL context; left to the context";
            m_texture = nullptr;
        }
        m_frameWidth.store(0);
        m_frameHeight.store(0);
        setPictureSize(0, 0);
        markChanged(stamp);
        return;
    }
    AVTexture2D_SetPixelBufferData(m_texture, buffer, width, height, AVTextureFormat_PlatformBGRA, colorFlag);
    m_frameWidth.store(width);
    m_frameHeight.store(height);
    setPictureSize(width, height);
    markChanged(stamp);
}

const AVTexture2D *AVHardwareVideoSegment::texturePlane(int plane) const
{
    if (!m_planes.isEmpty())
        return m_planes.plane(plane);
    return plane == 0 ? m_texture : nullptr;
}

void AVHardwareVideoSegment::planeSourceSize(int *width, int *height) const
{
    *width = m_frameWidth.load();
    *height = m_frameHeight.load();
}

void AVHardwareVideoSegment::releaseHeldFrameLocked()
{
    m_held.release();
}

void AVHardwareVideoSegment::releaseHeldFrame()
{
    AVMutexLocker lock(m_frameLock);
    releaseHeldFrameLocked();
}

// --- timeline, thumbnails, facts ---------------------------------------------------------------------------------

void AVHardwareVideoSegment::setRangeDuration(double seconds)
{
    AVLayerSegment::setRangeDuration(seconds);
    const double trim = m_trimDuration.load();
    // The ratio is range length over trim length: 5 s of timeline for 10 s of media gives 0.5,
    // twice the normal speed. With either length at 0 the last ratio stays, which also avoids a
    // division by zero.
    if (trim != 0.0 && seconds > 0) {
        m_speedRatio.store(seconds / trim);
        m_reader->updateJumpFactorBySpeed(m_speedRatio.load());
    }
}

void AVHardwareVideoSegment::setTrimStart(double seconds)
{
    // Once the media is known the start is kept between 0 and the present trim end: with a start
    // of 2 s and a length of 6 s, 9 becomes 8. The trim length is left as it is.
    if (m_reader->isReady() && m_reader->duration() > 0)
        seconds = std::min(std::max(seconds, 0.0), m_trimStart.load() + m_trimDuration.load());
    m_trimStart.store(seconds);
    seek(1, rangeStart());
}

void AVHardwareVideoSegment::setTrimDuration(double seconds)
{
    seconds = std::max(seconds, 0.0);
    m_trimDuration.store(seconds);
    if (!(rangeDuration() > 0))
        AVLayerSegment::setRangeDuration(seconds);
    // Sets the range to its own value only to have the speed ratio recomputed for the new trim
    // length.
    if (seconds > 0 && rangeDuration() > 0)
        setRangeDuration(rangeDuration());
}

void AVHardwareVideoSegment::onThumbnailsBegin()
{
    if (AVVideoHostCallback callback = m_hostCallback.load())
        callback(this, m_hostUser.load());
}

void AVHardwareVideoSegment::onThumbnail(uint8_t *pixels, int width, int height)
{
    // The reader's pixels are new[]; bitmaps own malloc'ed memory.
    const size_t bytes = size_t(width) * size_t(height) * 4;
    auto *copy = static_cast<uint8_t *>(std::malloc(bytes));
    AVBitmap *bitmap = nullptr;
    if (copy) {
        std::memcpy(copy, pixels, bytes);
        bitmap = AVBitmap_CreateWithData(copy, width, height, AVBitmapFormat_32);
        if (!bitmap)
            std::free(copy);
    }
    delete[] pixels;
    if (!bitmap)
        return;
    m_thumbnails.append(bitmap);
}

int AVHardwareVideoSegment::thumbnailCount() const
{
    return m_thumbnails.count();
}

AVBitmap *AVHardwareVideoSegment::thumbnailAt(int index) const
{
    return m_thumbnails.at(index);
}

void AVHardwareVideoSegment::releaseThumbnails()
{
    m_thumbnails.clear();
}

double AVHardwareVideoSegment::mediaDuration() const
{
    return m_reader->isReady() ? m_reader->duration() : 0.0;
}

void AVHardwareVideoSegment::videoSize(int *width, int *height) const
{
    if (!m_reader->isReady()) {
        *width = 0;
        *height = 0;
        return;
    }
    const QSize size = m_reader->videoSize();
    // A 1920 × 1080 file turned by 90 degrees is reported as 1080 × 1920; a half turn keeps the
    // size.
    const bool quarterTurn = m_reader->rotate() == 90 || m_reader->rotate() == 270;
    *width = quarterTurn ? size.height() : size.width();
    *height = quarterTurn ? size.width() : size.height();
}

int AVHardwareVideoSegment::rotation() const
{
    return m_reader->isReady() ? m_reader->rotate() : 0;
}

void AVHardwareVideoSegment::compositionResized(int, int)
{
    resetDiscardFrameFactor();
}

void AVHardwareVideoSegment::compositionExportingChanged(bool exporting)
{
    m_reader->setExporting(exporting);
}

void AVHardwareVideoSegment::compositionFrameRateChanged(int framesPerSecond)
{
    updateJumpFactorByOutputFrameRate(framesPerSecond);
}

void AVHardwareVideoSegment::updateJumpFactorByOutputFrameRate(int framesPerSecond)
{
    m_reader->updateJumpFactorByOutputFrameRate(framesPerSecond);
}

void AVHardwareVideoSegment::resetDiscardFrameFactor()
{
    m_reader->setDiscardFrameFactor(1);
}

int AVHardwareVideoSegment::jumpFactor() const
{
    return m_reader->getJumpFactor();
}

void AVHardwareVideoSegment::setHostCallback(AVVideoHostCallback callback, void *user)
{
    // The user pointer goes first: onThumbnailsBegin loads the callback before it, so a thread
    // that sees the new callback also sees its user.
    m_hostUser.store(user);
    m_hostCallback.store(callback);
}
