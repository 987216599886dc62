/*
 * Turns the frames of a software-decoded video stream into the picture of a timeline layer.
 * Loading ends in a seek to the range start. Each seek starts in startSeek and is acknowledged by
 * seekCompleted on the stream's decode thread. updateAtTime then pulls the frames due at the
 * mapped media time and hands the latest to the plane textures, or to the layer's own texture for
 * BGRA. A frame that is not due yet waits in m_held, guarded with the planes by the frame lock.
 * Seek state crosses threads in atomics, so the order in which they are written matters.
 */
#include "avframework/segments/avvideosegment.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avbitmap.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avtime.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/gl/avtexture.h"
#include "avframework/media/avvideostream.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kThumbnailCount = 16;

// A frame's time in whole milliseconds, its change stamp; a frame without a time counts as 0 (stamped now).
uint64_t wholeMilliseconds(double seconds)
{
    // The negated comparison also catches NaN, which a plain `seconds <= 0` would let through to
    // the integer conversion.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return 0;
    // The fraction is cut off, not rounded: 1.2345 s gives 1234.
    return uint64_t(seconds * 1000.0);
}

} // namespace

AVVideoSegment::AVVideoSegment(const char *path, int compositionWidth, int compositionHeight, int requestedWidth,
                               int thumbnailHeight, double rangeStart)
    : AVLayerSegment(compositionWidth, compositionHeight, rangeStart),
      m_stream(new AVVideoStream(path, requestedWidth, requestedWidth)), m_frameLock(AVMutex_Create()),
      m_thumbnailHeight(thumbnailHeight)
{
    AV_ASSERT(m_frameLock != nullptr);
}

AVVideoSegment::AVVideoSegment(const char *path, int compositionWidth, int compositionHeight, int requestedWidth,
                               int thumbnailHeight, double rangeStart, double trimStart, double trimDuration)
    : AVVideoSegment(path, compositionWidth, compositionHeight, requestedWidth, thumbnailHeight, rangeStart)
{
    // Stored directly because setTrimStart would also seek. A trimDuration of 0 or less ends up as
    // 0, which loadCompleted takes as "no trim length given".
    m_trimStart.store(std::max(trimStart, 0.0));
    setTrimDuration(trimDuration);
}

AVVideoSegment::~AVVideoSegment()
{
    // The stream's threads end first: its loader, decode and thumbnail work call back into this segment.
    delete m_stream;
    // recycle looks at this pointer: once it is null, the held frame's buffer is deleted here
    // instead of being handed to the destroyed stream.
    m_stream = nullptr;
    {
        AVMutexLocker lock(m_frameLock);
        destroyPlanesLocked();
        freeHeldFrameLocked();
    }
    markChanged(0);
    releaseThumbnails();
    AVMutex_Destroy(m_frameLock);
}

// --- loading and seeking ---------------------------------------------------------------------------------------

void AVVideoSegment::setStatusCallback(StatusCallback callback, void *user)
{
    // On a stream that is already open the call does nothing, so the callback set before loading
    // stays in place.
    if (m_stream->isOpen())
        return;
    AVLayerSegment::setStatusCallback(callback, user);
    m_seekCompleted.store(false);
    float fractions[kThumbnailCount];
    // The fractions run from 0 to 15/16 (0, 0.0625, ... 0.9375), so the very end of the media is
    // not asked for.
    for (int i = 0; i < kThumbnailCount; ++i)
        fractions[i] = float(i) / kThumbnailCount;
    const int height = std::max(m_thumbnailHeight, 0);
    // A 16:9 box in whole pixels: height 90 gives width 160, height 50 gives 88.
    const int boxWidth = 16 * height / 9;
    m_stream->startLoadingWithThumbnails(&AVVideoSegment::loadCompleted, this, kThumbnailCount, fractions,
                                         &AVVideoSegment::thumbnailsBegin, &AVVideoSegment::thumbnailArrived, this,
                                         float(boxWidth), float(height));
}

void AVVideoSegment::loadCompleted(AVStreamBase *, int result, void *owner)
{
    auto *self = static_cast<AVVideoSegment *>(owner);
    // Must come before the seek below: seek returns without doing anything while the load status
    // is not 0.
    self->setLoadStatus(result);
    if (result != 0) {
        // Without media the segment shows nothing and must not hold the composition back.
        self->setBitmap(nullptr);
        self->freeHeldFrame();
        self->m_seekCompleted.store(true);
        self->notifyStatus(result);
        return;
    }
    const double media = std::max(self->m_stream->duration(), 0.0);
    // For media of 10 s and a trim start of 2 s the trim length becomes 8 s. With no range
    // duration set, the range becomes 8 s too and the speed ratio 1; with a range of 4 s already
    // set, the ratio becomes 0.5.
    if (!(self->m_trimDuration.load() > 0)) {
        // Without a trim length the clip runs from its trim start to the media's end.
        self->m_trimDuration.store(std::max(media - self->m_trimStart.load(), 0.0));
        const double trimmed = self->m_trimDuration.load();
        if (!(self->rangeDuration() > 0))
            self->AVLayerSegment::setRangeDuration(trimmed);
        // Once more through our own override, so that the speed ratio and the jump factor follow.
        self->setRangeDuration(self->rangeDuration() > 0 ? self->rangeDuration() : trimmed);
    } else {
        self->setRangeDuration(self->rangeDuration() > 0 ? self->rangeDuration() : self->m_trimDuration.load());
    }
    // The reset flag keeps this seek from being put off, whatever the state of an earlier one.
    self->seek(1, self->rangeStart());
    self->notifyStatus(0);
}

void AVVideoSegment::seek(int reset, double time)
{
    // A seek is put off only while a first frame can still be expected. When the stream has sought
    // past its end, or has finished reading or decoding, that frame may not come, and a seek
    // waiting for it could stay unserved, so it starts at once.
    if (!reset && m_firstFrameAfterSeek.load() && !m_stream->isSeekPastEnd() && !m_stream->isReadEnd() &&
        !m_stream->isDecodeEnd()) {
        // The first frame of the previous seek is still on its way; starting another now would starve the picture
        // during a scrub. Kept instead of dropped: served once that frame is there, and the latest one wins.
        m_pendingSeekTime.store(time);
        // Set after the time is stored: a thread that takes the flag then finds the time belonging
        // to it, or a later one.
        m_seekPending.store(true);
        return;
    }
    // This seek replaces one put off earlier, which would otherwise start afterwards and move the
    // picture back to an older position.
    m_seekPending.store(false);
    if (loadStatus() != 0)
        return;
    startSeek(time);
}

void AVVideoSegment::startSeek(double time)
{
    // isReady is false from here until seekCompleted. A segment with no picture yet fetches
    // nothing in that time, while one that shows a picture keeps fetching.
    m_seekCompleted.store(false);
    // Takes the frame lock itself, so updateAtTime calls startSeek only after its own locked block
    // has ended.
    freeHeldFrame();
    // A suspended segment does not wait for a first frame, so seeks that come meanwhile are not
    // put off.
    m_firstFrameAfterSeek.store(!isSuspended());
    // A time before the range start can map to media ahead of the trim: with range start 5, ratio
    // 1 and trim start 2, time 4 maps to 1 and is raised to 2.
    const double target = std::max(mediaTime(time), m_trimStart.load());
    m_stream->seek(&AVVideoSegment::seekCompleted, this, true, target);
}

void AVVideoSegment::seekCompleted(AVContent *, const uint8_t *data, int, void *user, double time)
{
    auto *self = static_cast<AVVideoSegment *>(user);
    if (!data)
        return;
    // updateAtTime on the drawing thread may claim the same pending seek. The exchange lets just
    // one of the two start it.
    if (self->m_seekPending.exchange(false)) {
        // A later seek came meanwhile: this position is of no interest any more.
        self->startSeek(self->m_pendingSeekTime.load());
        return;
    }
    self->freeHeldFrame();
    self->m_seekCompleted.store(true);
    self->notifyProgress(time);
}

bool AVVideoSegment::isReady() const
{
    return m_seekCompleted.load() && !m_seekPending.load();
}

bool AVVideoSegment::isLoading() const
{
    return m_stream->isLoading();
}

int AVVideoSegment::mediaFailure() const
{
    const int loadFailure = AVLayerSegment::mediaFailure();
    return loadFailure != 0 ? loadFailure : m_stream->failure();
}

uint64_t AVVideoSegment::mediaProgress() const
{
    return m_stream->progress();
}

std::string AVVideoSegment::mediaSource() const
{
    return m_stream->path();
}

void AVVideoSegment::suspend(int mode)
{
    // With no first frame awaited any more, a seek without reset is no longer put off.
    m_firstFrameAfterSeek.store(false);
    AVLayerSegment::suspend(mode);
    if (mode == AVSuspend_Export) {
        // The bitmap, the layer's texture and the planes are given up under one hold of the lock,
        // so presentFrame and fetchFrameLocked cannot fill them in between.
        AVMutexLocker lock(m_frameLock);
        setBitmap(nullptr);
        uploadBitmap();
        updateAVTextureWithData(nullptr, 0, 0, 0, 0);
    }
    freeHeldFrame();
    m_stream->sleep();
}

void AVVideoSegment::resume()
{
    AVLayerSegment::resume();
    m_stream->awaken();
}

// --- frames ----------------------------------------------------------------------------------------------------

double AVVideoSegment::mediaTime(double time) const
{
    return AVTime_ClipMediaTime(time, rangeStart(), m_speedRatio.load(), m_trimStart.load());
}

void AVVideoSegment::updateAtTime(double time, int exporting, int playing)
{
    {
        // The block ends the lock before startSeek below, which takes it again through
        // freeHeldFrame.
        AVMutexLocker lock(m_frameLock);
        fetchFrameLocked(time, exporting != 0, playing != 0);
    }
    // A seek put off while the first frame of the previous one was awaited starts once that frame is shown.
    if (!m_firstFrameAfterSeek.load() && m_seekPending.exchange(false) && loadStatus() == 0)
        startSeek(m_pendingSeekTime.load());
    AVLayerSegment::updateAtTime(time, exporting, playing);
}

void AVVideoSegment::fetchFrameLocked(double time, bool exporting, bool playing)
{
    if (!texturePlane(0) && !(isReady() && !isSuspended()))
        return;
    const double media = mediaTime(time);
    // Exporting, every frame due by now is taken and the latest of them shown: an export frame shows exactly the
    // frame due at its time. Playing too, of the frames decoded by now: a play paced at a rate below the clip's
    // keeps up with its sound. Paused, one due frame is shown per pass.
    HeldFrame shown;
    if (m_held.data) {
        // The held frame is the next one in line, so while it is not due there is no reason to ask
        // the stream for more.
        if (!AVTime_IsFrameDue(m_held.time, media))
            return;
        shown = m_held;
        // Ownership has moved to `shown`. Left in m_held, the same buffer would be given back
        // twice.
        m_held = HeldFrame{};
    }
    bool firstAfterSeek = false;
    while (!shown.data || exporting || playing) {
        HeldFrame frame;
        m_stream->getFrame(&frame.data, &frame.size, &frame.time, &frame.format, &frame.stride, &frame.height,
                           &frame.width, &frame.colorFlag, exporting);
        if (!frame.data)
            break;
        const bool first = m_firstFrameAfterSeek.load();
        if (!first && !AVTime_IsFrameDue(frame.time, media)) {
            // Not due yet: held until it is, without decoding it again.
            m_held = frame;
            // Having to wait for a frame's time means the picture keeps up, so the run of lag
            // samples starts over.
            m_speedLogCount = 0;
            m_speedLogTotal = 0;
            break;
        }
        // Right after a seek its first frame is shown, even when it lies after the time.
        recycle(shown);
        shown = frame;
        // Stays true when further due frames replace the first one in the same pass, so that
        // logShownFrame still sees the seek.
        firstAfterSeek = firstAfterSeek || first;
        m_firstFrameAfterSeek.store(false);
    }
    if (!shown.data)
        return;
    uploadFrameLocked(shown.data, shown.format, shown.stride, shown.height, shown.width, shown.colorFlag,
                      wholeMilliseconds(shown.time));
    // The buffer may be reused for another frame once it is given back, so this has to follow the
    // upload that reads it.
    recycle(shown);
    logShownFrame(media, std::isfinite(shown.time) ? shown.time : 0.0, firstAfterSeek, exporting, playing);
}

void AVVideoSegment::presentFrame(const uint8_t *data, int format, int stride, int height, int width, int colorFlag,
                                  uint64_t frameMs)
{
    AVMutexLocker lock(m_frameLock);
    uploadFrameLocked(data, format, stride, height, width, colorFlag, frameMs);
}

void AVVideoSegment::uploadFrameLocked(const uint8_t *data, int format, int stride, int height, int width,
                                       int colorFlag, uint64_t frameMs)
{
    // updateAVTextureWithData has no format parameter and reads this field, so it is set before
    // any upload.
    m_currentFormat = format;
    if (format == AVStreamFrameFormat_BGRA) {
        // texturePlane prefers the planes as long as they exist, so they must go for the BGRA
        // texture to be seen. The layer's own upload is then called by name, because the override
        // here accepts plane codes only.
        destroyPlanesLocked();
        AVLayerSegment::updateAVTextureWithData(data, stride, height, colorFlag, int64_t(frameMs));
        return;
    }
    if (texture()) // a BGRA frame came before: its texture gives way to the planes
        AVLayerSegment::updateAVTextureWithData(nullptr, 0, 0, 0, int64_t(frameMs));
    updateAVTextureWithData(data, stride, height, colorFlag, int64_t(frameMs));
    // The upload above has set the picture size from the stride, which can exceed the visible
    // width and counts bytes for codes 7 and 8: a row 1920 pixels wide then has a stride of at
    // least 3840. The visible size replaces it here.
    m_visibleWidth.store(width);
    m_visibleHeight.store(height);
    setPictureSize(width, height);
}

void AVVideoSegment::updateAVTextureWithData(const uint8_t *data, int width, int height, int colorFlag,
                                             int64_t stamp)
{
    if (!data) {
        setPictureSize(0, 0);
        destroyPlanesLocked();
        markChanged(stamp);
        return;
    }
    setPictureSize(width, height);
    // The stream queues only the plane codes and BGRA, which takes the layer's own upload.
    if (!AVVideoPlanes::isPlaneFormat(m_currentFormat))
        AV_ASSERT(0);
    m_planes.uploadPacked(m_currentFormat, data, width, height, colorFlag);
    markChanged(stamp);
}

const AVTexture2D *AVVideoSegment::texturePlane(int plane) const
{
    if (!m_planes.isEmpty())
        return m_planes.plane(plane);
    return AVLayerSegment::texturePlane(plane);
}

void AVVideoSegment::planeSourceSize(int *width, int *height) const
{
    // The textures may be wider than the picture by the stride's padding, so the visible size is
    // reported in place of the texture size.
    if (!m_planes.isEmpty()) {
        *width = m_visibleWidth.load();
        *height = m_visibleHeight.load();
    } else {
        AVLayerSegment::planeSourceSize(width, height);
    }
}

void AVVideoSegment::logShownFrame(double mediaSeconds, double frameSeconds, bool firstAfterSeek, bool exporting,
                                   bool playing)
{
    // Any of these breaks the run of ten samples. A frame time of 0 also stands for "no time" and
    // could not be divided by.
    if (firstAfterSeek || exporting || !playing || frameSeconds == 0) {
        m_speedLogCount = 0;
        m_speedLogTotal = 0;
        // Frames dropped because of lag before the seek say nothing about the new position, so
        // dropping ends at once.
        if (firstAfterSeek && m_stream->getDiscardFrameFactor() != 1)
            m_stream->setDiscardFrameFactor(1);
        return;
    }
    // Above 1 when the shown frame is older than the wanted time: media time 5.0 with a frame of
    // 4.0 gives 1.25. Ten such samples average 1.25, which selects factor 3.
    m_speedLogTotal += mediaSeconds / frameSeconds;
    if (++m_speedLogCount < 10)
        return;
    const double average = m_speedLogTotal / m_speedLogCount;
    m_speedLogCount = 0;
    m_speedLogTotal = 0;
    const int current = m_stream->getDiscardFrameFactor();
    if (average >= 1.1) {
        const int factor = average < 1.2 ? 2 : average < 1.5 ? 3 : average < 2.0 ? 4 : 5;
        // Within the lagging range the factor only rises: at factor 4 an average of 1.15 asks for
        // 2 and changes nothing. Only an average below 1.1 brings it down, straight to 1.
        if (factor > current)
            m_stream->setDiscardFrameFactor(factor);
    } else if (current != 1) {
        m_stream->setDiscardFrameFactor(1);
    }
}

void AVVideoSegment::recycle(const HeldFrame &frame)
{
    if (m_stream)
        m_stream->recycleFrameData(frame.data, frame.size);
    else
        delete[] frame.data;
}

void AVVideoSegment::freeHeldFrameLocked()
{
    recycle(m_held);
    m_held = HeldFrame{};
}

void AVVideoSegment::freeHeldFrame()
{
    AVMutexLocker lock(m_frameLock);
    freeHeldFrameLocked();
}

void AVVideoSegment::destroyPlanesLocked()
{
    m_planes.destroy();
}

// --- timeline, thumbnails, facts ---------------------------------------------------------------------------------

void AVVideoSegment::setRangeDuration(double seconds)
{
    AVLayerSegment::setRangeDuration(seconds);
    const double trim = m_trimDuration.load();
    // Without a trim length there is no ratio to form, and the old one stays until loadCompleted
    // or setTrimDuration supplies the length. A range of 5 s for 10 s of trim gives 0.5, so media
    // time runs twice as fast as the timeline.
    if (trim != 0.0 && seconds > 0) {
        m_speedRatio.store(seconds / trim);
        m_stream->updateJumpFactorBySpeed(m_speedRatio.load());
    }
}

void AVVideoSegment::setTrimStart(double seconds)
{
    // The upper limit needs a settled trim length, so the value is stored unchecked until the
    // stream knows its duration. With start 2 and length 3, a request for 7 becomes 5.
    if (m_stream->duration() > 0)
        seconds = std::min(std::max(seconds, 0.0), m_trimStart.load() + m_trimDuration.load());
    m_trimStart.store(seconds);
    // The range start maps to the new trim start, so the clip shows its new first picture without
    // waiting for a seek under way.
    seek(1, rangeStart());
}

void AVVideoSegment::setTrimDuration(double seconds)
{
    seconds = std::max(seconds, 0.0);
    m_trimDuration.store(seconds);
    // A clip without a range takes the trim length as its range, which makes the ratio 1. A range
    // already set is kept, and the call below recomputes the ratio for it.
    if (!(rangeDuration() > 0))
        AVLayerSegment::setRangeDuration(seconds);
    if (seconds > 0 && rangeDuration() > 0)
        setRangeDuration(rangeDuration());
}

void AVVideoSegment::thumbnailsBegin(AVVideoStream *, void *user)
{
    auto *self = static_cast<AVVideoSegment *>(user);
    if (AVVideoHostCallback callback = self->m_hostCallback.load())
        callback(self, self->m_hostUser.load());
}

void AVVideoSegment::thumbnailArrived(AVVideoStream *, int, AVBitmap *bitmap, void *user)
{
    // Missing thumbnails are skipped and the stream's index is not used, so the list may hold
    // fewer than were asked for, in order of arrival.
    if (!bitmap)
        return;
    auto *self = static_cast<AVVideoSegment *>(user);
    self->m_thumbnails.append(bitmap);
}

int AVVideoSegment::thumbnailCount() const
{
    return m_thumbnails.count();
}

AVBitmap *AVVideoSegment::thumbnail(int index) const
{
    return m_thumbnails.at(index);
}

void AVVideoSegment::releaseThumbnails()
{
    m_thumbnails.clear();
}

double AVVideoSegment::mediaDuration() const
{
    return m_stream->duration();
}

void AVVideoSegment::videoSize(int *width, int *height) const
{
    m_stream->videoSize(width, height);
}

int AVVideoSegment::rotation() const
{
    return m_stream->rotation();
}

bool AVVideoSegment::isVideo() const
{
    return true;
}

void AVVideoSegment::compositionResized(int width, int height)
{
    setOutputSize(width, height);
    // The factor was chosen from lag measured at the old output size, so it starts again at 1.
    resetDiscardFrameFactor();
}

void AVVideoSegment::compositionExportingChanged(bool exporting)
{
    m_stream->setExporting(exporting);
}

void AVVideoSegment::compositionFrameRateChanged(int framesPerSecond)
{
    setOutputFrameRate(framesPerSecond);
}

void AVVideoSegment::setOutputSize(int width, int height)
{
    m_stream->setOutputSize(width, height);
}

void AVVideoSegment::setOutputFrameRate(int framesPerSecond)
{
    m_stream->updateJumpFactorByOutputFrameRate(framesPerSecond);
}

void AVVideoSegment::resetDiscardFrameFactor()
{
    m_stream->setDiscardFrameFactor(1);
}

int AVVideoSegment::discardFrameFactor() const
{
    return m_stream->getDiscardFrameFactor();
}

int AVVideoSegment::jumpFactor() const
{
    return m_stream->getJumpFactor();
}

void AVVideoSegment::setSoftwareDecoding(bool software)
{
    m_stream->setSoftwareDecoding(software);
}

void AVVideoSegment::setHostCallback(AVVideoHostCallback callback, void *user)
{
    // Stored before the callback: thumbnailsBegin, on another thread, loads the callback first and
    // then finds the user that goes with it.
    m_hostUser.store(user);
    m_hostCallback.store(callback);
}
