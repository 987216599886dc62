#include "avframework/media/avvideostream.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avbitmap.h"
#include "avframework/core/avcond.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avrect.h"
#include "avframework/media/avstream_log.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/media/avvideopicture.h"
#include "avframework/media/avvideostream_frame.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Largest side of a grabbed picture.
constexpr int kMaxGrabSide = 16384;

double rateOf(AVRational rate)
{
    return (rate.num > 0 && rate.den > 0) ? av_q2d(rate) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// --- construction ------------------------------------------------------------------------------------------------

AVVideoStream::AVVideoStream(const char *path, int, int)
    : AVStreamBase(path), m_streamMutex(AVMutex_Create()), m_streamCond(AVCond_Create())
{
    AV_ASSERT(m_streamMutex && m_streamCond);
}

AVVideoStream::~AVVideoStream()
{
    {
        AVMutexLocker lock(m_streamMutex);
        m_stopping.store(true);
        ++m_wakeGeneration;
        AVCond_Wake(m_streamCond);
    }
    shutdown();
    AVCond_Destroy(m_streamCond);
    AVMutex_Destroy(m_streamMutex);
}

// --- sizes and rates -----------------------------------------------------------------------------------------------

void AVVideoStream::videoSize(int *width, int *height)
{
    *width = m_videoWidth.load();
    *height = m_videoHeight.load();
}

void AVVideoStream::codedSize(int *width, int *height) const
{
    *width = m_codedWidth.load();
    *height = m_codedHeight.load();
}

void AVVideoStream::updateVideoSize()
{
    if (!isOpen())
        return;
    AVMutexLocker lock(m_streamMutex);
    int width = m_stream->codecpar->width;
    int height = m_stream->codecpar->height;
    if (m_codecContext && avcodec_is_open(m_codecContext) && m_codecContext->width > 0 &&
        m_codecContext->height > 0) {
        width = m_codecContext->width;
        height = m_codecContext->height;
    }
    // The stored picture size is what conversions and thumbnails work on; the decoder's aligned coded width would
    // stretch them.
    m_codedWidth.store(width);
    m_codedHeight.store(height);
    const int rotation = AVVideoPicture_DisplayRotation(m_stream);
    m_rotation.store(rotation);
    const bool quarter = rotation == 90 || rotation == 270;
    m_videoWidth.store(quarter ? height : width);
    m_videoHeight.store(quarter ? width : height);
}

void AVVideoStream::setOutputSize(int, int)
{
    updateVideoSize();
}

double AVVideoStream::sourceFrameRate() const
{
    if (!isOpen())
        return 0;
    const double guessed = rateOf(av_guess_frame_rate(m_format, m_stream, nullptr));
    const double average = rateOf(m_stream->avg_frame_rate);
    if (std::isnan(guessed))
        return std::isnan(average) ? 0 : average;
    if (std::isnan(average))
        return guessed;
    return std::min(guessed, average);
}

double AVVideoStream::frameRate() const
{
    if (!isOpen())
        return 30;
    const double rate = sourceFrameRate();
    if (rate <= 0)
        return 30;
    return rate > 480 ? 25 : rate;
}

void AVVideoStream::updateJumpFactor()
{
    m_jumpFactor.store(m_exporting.load() ? 1
                                          : AVVideoPicture_JumpFactor(frameRate(), m_speed.load(),
                                                                      m_outputFrameRate.load(), m_discardFactor.load()));
}

void AVVideoStream::setExporting(bool exporting)
{
    m_exporting.store(exporting);
    updateJumpFactor();
}

void AVVideoStream::updateJumpFactorBySpeed(double speed)
{
    if (speed > 0 && std::isfinite(speed))
        m_speed.store(speed);
    updateJumpFactor();
}

void AVVideoStream::setDiscardFrameFactor(int factor)
{
    m_discardFactor.store(std::max(1, factor));
    updateJumpFactor();
}

void AVVideoStream::updateJumpFactorByOutputFrameRate(int framesPerSecond)
{
    m_outputFrameRate.store(std::max(30, framesPerSecond));
    updateJumpFactor();
}

// --- opening ---------------------------------------------------------------------------------------------------

int AVVideoStream::openFile()
{
    const int result = AVStreamBase::open(AVStreamKind_Video);
    if (result != 0)
        return result;
    updateVideoSize();
    const double rate = rateOf(m_stream->avg_frame_rate);
    m_frameDuration.store(rate > 0 ? 1.0 / rate : 1.0 / frameRate());
    updateJumpFactor();
    return 0;
}

int AVVideoStream::open(int)
{
    const int result = openFile();
    if (result != 0)
        return result;

    const ThumbnailRequest &request = m_thumbnails;
    const bool wantThumbnails = request.count >= 1 && int(request.fractions.size()) >= request.count &&
                                request.thumbnail && request.boxWidth > 0 && request.boxHeight > 0;
    if (wantThumbnails) {
        extractThumbnails();
    } else {
        AVMutexLocker lock(m_streamMutex);
        closeCodecTemporarily();
    }
    if (m_stopping.load())
        return 0;
    finishOpening();
    return 0;
}

void AVVideoStream::startLoadingWithThumbnails(LoadCallback loadCallback, void *owner, int count,
                                               const float *fractions, ThumbnailsBeginCallback beginCallback,
                                               ThumbnailCallback thumbnailCallback, void *user, float boxWidth,
                                               float boxHeight)
{
    if (isLoading())
        return; // the running loader reads the request
    m_thumbnails = ThumbnailRequest();
    if (count > 0 && fractions)
        m_thumbnails.fractions.assign(fractions, fractions + count);
    m_thumbnails.count = fractions ? std::max(0, count) : 0;
    m_thumbnails.begin = beginCallback;
    m_thumbnails.thumbnail = thumbnailCallback;
    m_thumbnails.user = user;
    m_thumbnails.boxWidth = boxWidth;
    m_thumbnails.boxHeight = boxHeight;
    startLoading(AVStreamKind_Video, loadCallback, owner);
}

void AVVideoStream::extractThumbnails()
{
    const ThumbnailRequest &request = m_thumbnails;
    // Thumbnails of two streams never overlap: decoding many files at once starves the playing ones.
    AVMutexLocker thumbnailLock(AVStreamBase::thumbnailLock());
    {
        AVMutexLocker lock(m_streamMutex);
        reopenCodec();
    }
    if (request.begin)
        request.begin(this, request.user);

    int codedWidth = 0;
    int codedHeight = 0;
    codedSize(&codedWidth, &codedHeight);
    const AVRect box = AVRect_FitAspect(AVRect{0, 0, request.boxWidth, request.boxHeight}, float(codedWidth),
                                        float(codedHeight));
    const int width = int(std::lround(box.width));
    const int height = int(std::lround(box.height));
    const float length = float(duration());
    for (int i = 0; i < request.count; ++i) {
        AVBitmap *bitmap = nullptr;
        // Destruction waits for the loader: the remaining pictures are reported missing instead of made.
        if (!m_stopping.load() && width > 0 && height > 0) {
            int size = 0;
            int outWidth = 0;
            int outHeight = 0;
            double time = 0;
            uint8_t *pixels = grabImageAtTime(false, &size, &outWidth, &outHeight, &time,
                                              double(length * request.fractions[size_t(i)]), width, height);
            if (pixels) {
                bitmap = AVBitmap_Create(outWidth, outHeight, AVBitmapFormat_32);
                if (bitmap)
                    AVBitmap_SetData(bitmap, pixels);
                delete[] pixels;
            }
        }
        request.thumbnail(this, 0, bitmap, request.user);
    }

    avformat_seek_file(m_format, readStreamIndex(), INT64_MIN, startTimestamp(), INT64_MAX, 0);
    AVMutexLocker lock(m_streamMutex);
    flushDecoderLocked();
    closeCodecTemporarily();
}

// --- grabbing ----------------------------------------------------------------------------------------------------

uint8_t *AVVideoStream::grabImageAtTime(bool accurate, int *sizeOut, int *widthOut, int *heightOut, double *timeOut,
                                        double time, int width, int height)
{
    // The read thread owns the demuxer position once the stream can be woken; a seek being completed owns the decoder.
    if (!isOpen() || isPlayable() || m_seekDone.load())
        return nullptr;
    if (width < 1 || height < 1 || width > kMaxGrabSide || height > kMaxGrabSide)
        return nullptr;
    AVMutexLocker lock(m_streamMutex);
    return grabLocked(accurate, sizeOut, widthOut, heightOut, timeOut, time, width, height);
}

uint8_t *AVVideoStream::grabLocked(bool accurate, int *sizeOut, int *widthOut, int *heightOut, double *timeOut,
                                   double time, int width, int height)
{
    time = std::min(std::max(time, 0.0), duration());
    if (width % 2)
        ++width;
    *timeOut = time;
    *widthOut = width;
    *heightOut = height;

    if (reopenCodec() < 0 || !m_codecContext)
        return nullptr;
    AVFrame *picture = av_frame_alloc();
    AV_ASSERT(picture != nullptr);
    double pictureTime = time;
    const int decoded = AVVideoPicture_DecodeAt(m_format, readStreamIndex(), m_codecContext, startTimestamp(), time,
                                                accurate, picture, &pictureTime);
    uint8_t *result = nullptr;
    if (decoded == AVVideoPictureDecode_Found) {
        result = AVVideoPicture_UprightBGRA(picture, width, height, m_rotation.load(), widthOut, heightOut);
        *sizeOut = int(float(width) * float(height) * 4.0f);
        *timeOut = pictureTime;
    } else if (decoded == AVVideoPictureDecode_Failed) {
        *timeOut = -1;
    }
    av_frame_free(&picture);
    return result;
}

// --- sleeping, waking, seeking -------------------------------------------------------------------------------------

void AVVideoStream::flushDecoderLocked()
{
    if (m_codecContext && avcodec_is_open(m_codecContext))
        avcodec_flush_buffers(m_codecContext);
}

int AVVideoStream::sleep()
{
    const int result = AVStreamBase::sleep();
    if (result) {
        // A decode thread that waits at the end of the stream is released to end; it closes the decoder as it goes,
        // so the caller (the drawing thread) does not wait for the decoder's threads.
        AVMutexLocker lock(m_streamMutex);
        ++m_wakeGeneration;
        AVCond_Wake(m_streamCond);
    }
    return result;
}

int AVVideoStream::awaken()
{
    // The decode thread the wake starts opens the decoder before its first packet.
    const int result = AVStreamBase::awaken();
    AVMutexLocker lock(m_streamMutex);
    ++m_wakeGeneration;
    AVCond_Wake(m_streamCond);
    return result;
}

void AVVideoStream::seek(AVContentSeekCallback callback, void *user, bool accurate, double time)
{
    AVStreamBase::seek(callback, user, accurate, time);
    AVMutexLocker lock(m_streamMutex);
    ++m_wakeGeneration;
    AVCond_Wake(m_streamCond);
}

void AVVideoStream::getFrame(uint8_t **data, int *size, double *time, int *format, int *stride, int *height,
                             int *width, int *colorFlag, bool wait)
{
    StreamFrame frame = popFrame(wait);
    *size = frame.size;
    if (time)
        *time = frame.time;
    if (format)
        *format = frame.format;
    if (stride)
        *stride = frame.stride;
    if (height)
        *height = frame.height;
    if (width)
        *width = frame.width;
    if (colorFlag)
        *colorFlag = frame.colorFlag;
    *data = frame.releaseData();
}

void AVVideoStream::recycleFrameData(uint8_t *data, int size)
{
    m_frameMemory.giveBack(data, size_t(std::max(size, 0)));
}

void AVVideoStream::waitAtEndLocked(int generation)
{
    while (generation == m_wakeGeneration && !m_stopping.load() && !isDecodeStopping())
        AVCond_Wait(m_streamCond, m_streamMutex);
}

// --- decode thread -------------------------------------------------------------------------------------------------

// The decode thread's working state; lives on the decode thread only.
class AVVideoStream::Decoder
{
public:
    explicit Decoder(AVVideoStream *stream)
        : m_stream(stream), m_decoded(av_frame_alloc()), m_software(av_frame_alloc()), m_candidate(av_frame_alloc())
    {
        AV_ASSERT(m_decoded && m_software && m_candidate);
    }
    ~Decoder()
    {
        sws_freeContext(m_sws);
        av_frame_free(&m_candidate);
        av_frame_free(&m_software);
        av_frame_free(&m_decoded);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    void run();

private:
    bool stopping() const { return m_stream->isDecodeStopping() || m_stream->m_stopping.load(); }
    // Receives every frame the decoder has for the pending packet.
    void receiveFrames(bool packetEmpty);
    // Decides on and delivers one decoded frame (stream mutex held on entry, released on return).
    void handleFrame();
    // Stream mutex held: the picture as the StreamFrame that the queue holds; false when it cannot be converted.
    bool makeFrame(AVFrame *picture, double time, StreamFrame *out);
    // Without the stream mutex: queues the frame and, for the first frame of a seek, reports it.
    void deliver(StreamFrame frame, bool seekFrame);
    // The decoder ended while a seek was owed: the last frame before the target, when there was one, is the frame
    // due there (a target past the last frame). True when it was delivered. Stream mutex held on entry, released
    // when it returns true.
    bool deliverCandidateAtEnd();

    AVVideoStream *const m_stream;
    AVFrame *m_decoded;
    AVFrame *m_software;
    // While a seek is owed: the latest frame at or before the target. It is the frame due at the target once the
    // next frame turns out to lie after it, or once the stream ends.
    AVFrame *m_candidate;
    double m_candidateTime = 0;
    bool m_hasCandidate = false;
    SwsContext *m_sws = nullptr;
    double m_framePeriod = 0;
    int64_t m_counter = 0;
    bool m_seekOwed = false;
    StreamPacket m_pending;
    bool m_hasPending = false;
    int m_pendingSerial = 0;
};

void AVVideoStream::decodeThreadMain()
{
    {
        Decoder decoder(this);
        decoder.run();
    }
    // Ending for a sleep (or for good): the decoder goes with the thread, when decoder release is allowed.
    {
        AVMutexLocker lock(m_streamMutex);
        flushDecoderLocked();
        closeCodecTemporarily();
    }
    AVStream_DebugLog("(%d) video decode thread end\n", kind());
}

void AVVideoStream::Decoder::run()
{
    const AVRational guessed = av_guess_frame_rate(m_stream->m_format, m_stream->m_stream, nullptr);
    m_framePeriod = (guessed.num != 0 && guessed.den != 0) ? 1.0 / av_q2d(guessed) : 0;
    m_stream->updateJumpFactor();

    while (!stopping()) {
        if (!m_hasPending || m_pendingSerial != m_stream->m_serial.load()) {
            m_hasPending = false;
            m_pending = StreamPacket();
            StreamPacket packet;
            for (;;) {
                packet = m_stream->popPacket();
                if (stopping())
                    return;
                if (packet.serial == m_stream->m_serial.load())
                    break;
            }
            if (!packet.isEmpty())
                m_stream->setDecodeEnd(false);
            if (m_stream->m_seekDone.load()) {
                AVMutexLocker lock(m_stream->m_streamMutex);
                m_stream->flushDecoderLocked();
                m_stream->m_seekDone.store(false);
                m_seekOwed = true;
                av_frame_unref(m_candidate);
                m_hasCandidate = false;
            }
            m_pending = std::move(packet);
            m_pendingSerial = m_pending.serial;
        }

        const bool packetEmpty = m_pending.isEmpty();
        int sent = 0;
        bool noDecoder = false;
        {
            AVMutexLocker lock(m_stream->m_streamMutex);
            m_stream->reopenCodec();
            AVCodecContext *context = m_stream->m_codecContext;
            if (!context) {
                noDecoder = true;
            } else {
                sent = avcodec_send_packet(context, packetEmpty ? nullptr : m_pending.packet);
                // A drain already under way answers end of file: the receive below finishes it.
                if (packetEmpty && sent == AVERROR_EOF)
                    sent = 0;
            }
        }
        if (noDecoder) {
            // The decoder does not open (yet): keep the packet and try again shortly. Until it opens the stream
            // cannot deliver, which an export that waits for it is told.
            m_stream->setFailure(AVStreamError_DecoderFailed);
            m_hasPending = true;
            AVThread_Sleep(0.01);
            continue;
        }
        m_stream->setFailure(0);
        m_hasPending = true;
        receiveFrames(packetEmpty);
        // Only a packet the decoder did not take is sent again.
        if (sent != AVERROR(EAGAIN)) {
            m_hasPending = false;
            m_pending = StreamPacket();
        }
    }
}

void AVVideoStream::Decoder::receiveFrames(bool packetEmpty)
{
    for (;;) {
        AVMutex_Lock(m_stream->m_streamMutex);
        AVCodecContext *context = m_stream->m_codecContext;
        const int received = context ? avcodec_receive_frame(context, m_decoded) : AVERROR(EAGAIN);
        if (received >= 0) {
            handleFrame(); // unlocks
            continue;
        }
        if (packetEmpty && m_stream->isReadEnd() && !stopping() && received != AVERROR(EAGAIN)) {
            // A seek past the last frame is answered with the last frame; the end comes with the next receive.
            if (m_seekOwed && deliverCandidateAtEnd())
                continue;
            // Taken before letting go of the lock, so that a wake-up given meanwhile is not missed. The end is
            // reported without the stream mutex: the frame mutex comes before it, and the report may call back in.
            const int generation = m_stream->m_wakeGeneration;
            AVMutex_Unlock(m_stream->m_streamMutex);
            m_stream->setDecodeEnd(true);
            if (m_seekOwed) {
                m_seekOwed = false;
                m_stream->noteSeekReported();
                const AVContentSeekCallback callback = m_stream->m_seekCallback.load();
                if (callback)
                    callback(m_stream, AVContent_EndMarker(), 0, m_stream->m_seekUser.load(),
                             m_stream->m_seekTime.load());
            }
            AVMutex_Lock(m_stream->m_streamMutex);
            m_stream->waitAtEndLocked(generation);
            // A drained decoder takes no packets until it is flushed.
            m_stream->flushDecoderLocked();
            AVMutex_Unlock(m_stream->m_streamMutex);
        } else if (packetEmpty) {
            m_stream->flushDecoderLocked();
            AVMutex_Unlock(m_stream->m_streamMutex);
            AVThread_Sleep(0.01);
        } else {
            AVMutex_Unlock(m_stream->m_streamMutex);
        }
        return;
    }
}

void AVVideoStream::Decoder::handleFrame()
{
    // Every decoded frame is work done, also one that a seek passes by on its way to the target.
    m_stream->noteProgress();
    const AVRational timeBase = m_stream->m_stream->time_base;
    const int64_t stamp = m_decoded->best_effort_timestamp;
    double time = stamp == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN()
                                          : std::max(0.0, (stamp - m_stream->startTimestamp()) * av_q2d(timeBase));
    const double target = m_stream->m_seekTime.load();
    // Decoded before a seek that the read thread has not performed yet: of no use to anybody.
    if (m_pendingSerial < m_stream->m_deliverSerial.load()) {
        ++m_counter;
        av_frame_unref(m_decoded);
        av_frame_unref(m_candidate);
        m_hasCandidate = false;
        AVMutex_Unlock(m_stream->m_streamMutex);
        return;
    }
    const bool accurate = m_stream->m_accurateSeek.load();
    if (m_seekOwed && accurate && !std::isnan(time) && AVTime_IsFrameDue(time, target)) {
        // At or before the target: due there unless a later frame is too. Which one is, the next frame tells.
        av_frame_unref(m_candidate);
        av_frame_move_ref(m_candidate, m_decoded);
        m_candidateTime = time;
        m_hasCandidate = true;
        ++m_counter;
        AVMutex_Unlock(m_stream->m_streamMutex);
        return;
    }

    // The frame due at the seek's target comes first; this frame then follows it like any later one.
    StreamFrame seekFrame;
    bool haveSeekFrame = false;
    if (m_seekOwed && m_hasCandidate) {
        haveSeekFrame = makeFrame(m_candidate, m_candidateTime, &seekFrame);
        m_hasCandidate = false;
        // The seek's frame counts as the first of the jump cycle.
        m_counter = 1;
    }
    bool keep;
    bool isSeekFrame = false;
    if (m_seekOwed && !haveSeekFrame) {
        // No frame lay at or before the target (it is before the first one): the first after it is the one.
        keep = true;
        isSeekFrame = true;
        m_counter = 0;
        if (time > target)
            time = target;
    } else {
        const int jump = std::max(1, m_stream->m_jumpFactor.load());
        keep = (m_counter % jump) == 0;
    }
    m_stream->m_accurateSeek.store(true);
    ++m_counter;
    StreamFrame frame;
    const bool made = keep && makeFrame(m_decoded, time, &frame);
    av_frame_unref(m_decoded);
    AVMutex_Unlock(m_stream->m_streamMutex);
    if (haveSeekFrame)
        deliver(std::move(seekFrame), true);
    if (made)
        deliver(std::move(frame), isSeekFrame);
}

bool AVVideoStream::Decoder::makeFrame(AVFrame *picture, double time, StreamFrame *out)
{
    const AVFrame *software = AVVideoPicture_SoftwareFrame(picture, m_software);
    const bool made = software && AVVideoStream_MakeFrame(software, m_stream->m_codedWidth.load(),
                                                          m_stream->m_codedHeight.load(), &m_sws,
                                                          &m_stream->m_frameMemory, out);
    av_frame_unref(m_software);
    av_frame_unref(picture);
    if (!made)
        return false; // a picture that cannot be converted is skipped; the next one may be
    out->serial = m_pendingSerial;
    out->time = time;
    out->duration = m_framePeriod;
    return true;
}

void AVVideoStream::Decoder::deliver(StreamFrame frame, bool seekFrame)
{
    std::vector<uint8_t> report;
    const double time = frame.time;
    const bool owed = seekFrame && m_seekOwed;
    if (owed) {
        m_seekOwed = false;
        report.assign(frame.data, frame.data + frame.size);
    }
    const int size = frame.size;
    m_stream->pushFrame(std::move(frame));
    if (owed) {
        // A frame that a sleep kept out of the queue does not count: the wake performs the seek again.
        if (!stopping())
            m_stream->noteSeekReported();
        const AVContentSeekCallback callback = m_stream->m_seekCallback.load();
        if (callback)
            callback(m_stream, report.data(), size, m_stream->m_seekUser.load(), time);
    }
}

bool AVVideoStream::Decoder::deliverCandidateAtEnd()
{
    if (!m_hasCandidate)
        return false;
    m_hasCandidate = false;
    StreamFrame frame;
    const bool made = makeFrame(m_candidate, m_candidateTime, &frame);
    AVMutex_Unlock(m_stream->m_streamMutex);
    if (!made) {
        AVMutex_Lock(m_stream->m_streamMutex);
        return false;
    }
    m_counter = 1;
    m_stream->m_accurateSeek.store(true);
    deliver(std::move(frame), true);
    return true;
}
