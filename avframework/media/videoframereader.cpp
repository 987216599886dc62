#include "avframework/media/videoframereader.h"

#include "avframework/core/avassert.h"
#include "avframework/media/avfiledescriptors.h"
#include "avframework/media/avmedia_open.h"
#include "avframework/media/avmediaload.h"
#include "avframework/core/avmutex.h"
#include "avframework/media/avstream.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/media/avvideopicture.h"
#include "avframework/media/avvideostream_frame.h"
#include "avframework/platform/avpixelbuffer.h"
#include "avframework/media/videoframereader_facts.h"
#include "avframework/media/videoframereader_player.h"

#include <QFileInfo>
#include <QLoggingCategory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcReader, "klz.videoframereader", QtInfoMsg)

constexpr int kThumbnailCount = 16;
// BGRA pictures kept for reuse: those decoded ahead, the segment's held and shown ones, and one more.
constexpr int kPixelBufferLimit = VideoFrameReader::aheadFrames + 3;
// First attempt plus two more.
constexpr int kThumbnailRetries = 2;
// Descriptors a reader that decodes ahead takes: its file, and its thread's.
constexpr int kDescriptorsAhead = 2;

bool encoderTakes(const AVCodec *encoder, AVPixelFormat format)
{
    if (!encoder || !encoder->pix_fmts)
        return false;
    for (const AVPixelFormat *f = encoder->pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == format)
            return true;
    }
    return false;
}

double streamDuration(const AVFormatContext *format, const AVStream *stream)
{
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return stream->duration * av_q2d(stream->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return format->duration / double(AV_TIME_BASE);
    const double rate = av_q2d(stream->avg_frame_rate);
    return (stream->nb_frames > 0 && rate > 0) ? stream->nb_frames / rate : 0;
}

} // namespace

VideoFrameReaderDelegate::~VideoFrameReaderDelegate() = default;
void VideoFrameReaderDelegate::videoFrameReaderDidPrepare(VideoFrameReader *, bool, int) {}
void VideoFrameReaderDelegate::videoFrameReaderDidSeekToTime(VideoFrameReader *, double, bool) {}
void VideoFrameReaderDelegate::videoFrameReaderBeforeLoadThumbnails(VideoFrameReader *) {}
void VideoFrameReaderDelegate::videoFrameReaderDidLoadThumbnail(VideoFrameReader *, int, uint8_t *pixels, int, int)
{
    delete[] pixels;
}

VideoFrameReader::VideoFrameReader(const QString &path, int thumbnailSize)
    : m_path(path.toStdString()),
      m_fileName(QFileInfo(path).fileName()),
      m_thumbnailSize(thumbnailSize),
      m_candidate(av_frame_alloc()),
      m_lookahead(av_frame_alloc()),
      m_current(av_frame_alloc())
{
    AV_ASSERT(m_candidate && m_lookahead && m_current);
}

VideoFrameReader::~VideoFrameReader()
{
    cleanUp();
    for (AVPixelBuffer *buffer : m_buffers)
        AVPixelBuffer_Release(buffer);
    av_frame_free(&m_current);
    av_frame_free(&m_lookahead);
    av_frame_free(&m_candidate);
}

// --- frames ------------------------------------------------------------------------------------------------------

VideoFrameReaderFrame::~VideoFrameReaderFrame()
{
    release();
    av_frame_free(&m_picture);
}

void VideoFrameReaderFrame::release()
{
    if (m_picture)
        av_frame_unref(m_picture);
    AVPixelBuffer_Release(m_buffer);
    m_buffer = nullptr;
    m_valid = false;
    m_format = 0;
    m_colorFlag = 0;
    m_width = m_height = 0;
    m_time = m_duration = 0;
    m_seekDone = false;
}

void VideoFrameReaderFrame::swap(VideoFrameReaderFrame &other)
{
    std::swap(m_picture, other.m_picture);
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_valid, other.m_valid);
    std::swap(m_format, other.m_format);
    std::swap(m_colorFlag, other.m_colorFlag);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_time, other.m_time);
    std::swap(m_duration, other.m_duration);
    std::swap(m_seekDone, other.m_seekDone);
    std::swap(m_serial, other.m_serial);
}

bool VideoFrameReaderFrame::setPicture(const AVFrame *picture, int format, int colorFlag)
{
    const int serial = m_serial;
    release();
    m_serial = serial;
    if (!m_picture)
        m_picture = av_frame_alloc();
    if (!m_picture || av_frame_ref(m_picture, picture) < 0)
        return false;
    m_valid = true;
    m_format = format;
    m_colorFlag = colorFlag;
    m_width = picture->width;
    m_height = picture->height;
    return true;
}

void VideoFrameReaderFrame::setBuffer(AVPixelBuffer *buffer)
{
    const int serial = m_serial;
    release();
    m_serial = serial;
    m_buffer = buffer;
    m_valid = true;
    m_width = AVPixelBuffer_GetWidth(buffer);
    m_height = AVPixelBuffer_GetHeight(buffer);
}

// --- class queries ---------------------------------------------------------------------------------------------------

bool VideoFrameReader::isHEVCSupported()
{
    return avcodec_find_encoder(AV_CODEC_ID_HEVC) != nullptr;
}

bool VideoFrameReader::isHEVCWithAlphaSupported()
{
    for (void *opaque = nullptr; const AVCodec *codec = av_codec_iterate(&opaque);) {
        if (codec->id == AV_CODEC_ID_HEVC && av_codec_is_encoder(codec) &&
            encoderTakes(codec, AV_PIX_FMT_YUVA420P))
            return true;
    }
    return false;
}

bool VideoFrameReader::isPRORESSupported()
{
    return encoderTakes(avcodec_find_encoder_by_name("prores_ks"), AV_PIX_FMT_YUVA444P10LE);
}

// --- preparation -----------------------------------------------------------------------------------------------------

void VideoFrameReader::prepareForReading()
{
    if (m_preparing.exchange(true))
        return;
    // On one of the media loader threads (avmediaload.h), in turn with every other load.
    m_preparation.store(AVMediaLoad_Enqueue(preparationEntry, this));
}

void VideoFrameReader::preparationEntry(void *user)
{
    static_cast<VideoFrameReader *>(user)->prepare();
}

void VideoFrameReader::report(bool success, int error)
{
    if (m_cancel.load())
        return; // cleaned up meanwhile: the delegate may be going away
    if (VideoFrameReaderDelegate *delegate = m_delegate.load())
        delegate->videoFrameReaderDidPrepare(this, success, error);
}

void VideoFrameReader::prepare()
{
    QString problem;
    const int code = readFacts(&problem);
    if (code != VideoFrameReaderError_None) {
        qCWarning(lcReader).noquote() << m_fileName << "cannot be read:" << problem;
        report(false, code);
        return;
    }
    updateJumpFactor();
    qCInfo(lcReader).noquote()
        << QStringLiteral("(%1) VideoFrameReader prepareForReading (%2x%3), %4, %5, %6, HDR:%7, HDRType:%8, "
                          "Alpha:%9, Codec:%10")
               .arg(m_fileName)
               .arg(m_videoSize.width())
               .arg(m_videoSize.height())
               .arg(m_duration, 0, 'f', 6)
               .arg(m_frameRate.load(), 0, 'f', 6)
               .arg(m_rotate)
               .arg(m_hdrType != 0 ? 1 : 0)
               .arg(m_hdrType)
               .arg(m_hasAlpha ? 1 : 0)
               .arg(m_videoCodec);
    if (m_thumbnailSize <= 0) {
        m_ready.store(true);
        report(true, VideoFrameReaderError_None);
        return;
    }
    const int thumbnails = loadThumbnails();
    if (thumbnails == VideoFrameReaderError_None)
        m_ready.store(true);
    report(thumbnails == VideoFrameReaderError_None, thumbnails);
}

int VideoFrameReader::readFacts(QString *problem)
{
    AVFormatContext *format = nullptr;
    const int opened = AVMedia_OpenFile(m_path.c_str(), &format);
    if (opened < 0) {
        *problem = QStringLiteral("open failed (%1)").arg(opened);
        // A file that no demuxer recognises is unsupported; one that cannot be reached is unreadable.
        return opened == AVERROR_INVALIDDATA ? VideoFrameReaderError_Unsupported : VideoFrameReaderError_CannotOpen;
    }
    if (avformat_find_stream_info(format, nullptr) < 0) {
        AVMedia_CloseFile(&format);
        *problem = QStringLiteral("the stream facts cannot be read");
        return VideoFrameReaderError_CannotOpen;
    }
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A cover picture of a music file is no video track.
    if (index < 0 && index != AVERROR_DECODER_NOT_FOUND) {
        AVMedia_CloseFile(&format);
        qCInfo(lcReader).noquote() << QStringLiteral("(%1) No video track found").arg(m_fileName);
        *problem = QStringLiteral("no video track");
        return VideoFrameReaderError_NoVideoTrack;
    }
    const AVStream *stream = index >= 0 ? format->streams[index] : nullptr;
    if (!stream || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        AVMedia_CloseFile(&format);
        *problem = stream ? QStringLiteral("no video track") : QStringLiteral("no decoder for the video");
        return stream ? VideoFrameReaderError_NoVideoTrack : VideoFrameReaderError_Unsupported;
    }

    m_videoSize = QSize(stream->codecpar->width, stream->codecpar->height);
    m_duration = streamDuration(format, stream);
    const AVRational nominal = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0
                                   ? stream->avg_frame_rate
                                   : av_guess_frame_rate(format, const_cast<AVStream *>(stream), nullptr);
    if (nominal.num > 0 && nominal.den > 0)
        m_frameRate = av_q2d(nominal);
    m_rotate = AVVideoPicture_DisplayRotation(stream);
    if (m_frameRate > 0)
        m_frameDuration = 1.0 / m_frameRate;
    m_videoCodecType = VideoFrameReader_CodecType(stream);
    m_videoCodec = VideoFrameReader_CodecName(m_videoCodecType);
    m_hasAlpha = VideoFrameReader_HasAlpha(stream, m_videoCodecType);
    m_hdrType = VideoFrameReader_HdrType(stream->codecpar);
    AVMedia_CloseFile(&format);

    // Supported means decodable here: the decoder must exist and open on this file.
    QString error;
    if (!VideoFrameReaderPlayer::create(m_path, &error, VideoFrameReaderPlayer::Threads::One)) {
        *problem = error;
        return VideoFrameReaderError_Unsupported;
    }
    return VideoFrameReaderError_None;
}

int VideoFrameReader::loadThumbnails()
{
    for (;;) {
        std::vector<std::unique_ptr<uint8_t[]>> pictures;
        QSize size;
        {
            // Thumbnails of two readers, or of a reader and a stream, never overlap.
            AVMutexLocker lock(AVStreamBase::thumbnailLock());
            if (m_thumbnailAttempts == 0) {
                if (VideoFrameReaderDelegate *delegate = m_delegate.load())
                    delegate->videoFrameReaderBeforeLoadThumbnails(this);
            }
            if (m_videoSize.width() < 1 || m_videoSize.height() < 1)
                return VideoFrameReaderError_Unsupported; // nothing to draw thumbnails of
            if (makeThumbnails(&pictures, &size)) {
                VideoFrameReaderDelegate *delegate = m_delegate.load();
                for (std::unique_ptr<uint8_t[]> &picture : pictures) {
                    if (delegate)
                        delegate->videoFrameReaderDidLoadThumbnail(this, 0, picture.release(), size.width(),
                                                                   size.height());
                }
                return VideoFrameReaderError_None;
            }
        }
        if (m_cancel.load() || m_thumbnailAttempts >= kThumbnailRetries)
            return VideoFrameReaderError_Unsupported;
        ++m_thumbnailAttempts;
        qCInfo(lcReader).noquote() << QStringLiteral("(%1) Try to load thumbnails again.").arg(m_fileName);
    }
}

bool VideoFrameReader::makeThumbnails(std::vector<std::unique_ptr<uint8_t[]>> *pictures, QSize *size)
{
    QString error;
    std::unique_ptr<VideoFrameReaderPlayer> player =
        VideoFrameReaderPlayer::create(m_path, &error, VideoFrameReaderPlayer::Threads::One);
    if (!player) {
        qCWarning(lcReader).noquote() << QStringLiteral("(%1) Asset Image Generator Failed: %2").arg(m_fileName, error);
        return false;
    }
    // Upright pictures of the asked height.
    const bool quarter = m_rotate == 90 || m_rotate == 270;
    const int uprightWidth = quarter ? m_videoSize.height() : m_videoSize.width();
    const int uprightHeight = quarter ? m_videoSize.width() : m_videoSize.height();
    const int height = m_thumbnailSize;
    const int width = std::max(1, int(std::lround(double(uprightWidth) * height / uprightHeight)));
    *size = QSize(width, height);

    AVFrame *frame = av_frame_alloc();
    AV_ASSERT(frame != nullptr);
    bool complete = true;
    for (int i = 0; i < kThumbnailCount && complete; ++i) {
        if (m_cancel.load()) {
            complete = false;
            break;
        }
        const double time = m_duration * i / (kThumbnailCount - 1);
        double at = 0;
        const int decoded =
            AVVideoPicture_DecodeAt(player->format(), player->streamIndex(), player->decoder(),
                                    player->startTimestamp(), time, true, frame, &at);
        if (decoded != AVVideoPictureDecode_Found) {
            qCWarning(lcReader).noquote()
                << QStringLiteral("(%1) Asset Image Generator Failed: no picture at %2 (%3)")
                       .arg(m_fileName)
                       .arg(time)
                       .arg(decoded);
            complete = false;
            break;
        }
        int outWidth = 0;
        int outHeight = 0;
        uint8_t *pixels = AVVideoPicture_UprightBGRA(frame, quarter ? height : width, quarter ? width : height,
                                                     m_rotate, &outWidth, &outHeight);
        AV_ASSERT(outWidth == width && outHeight == height);
        pictures->emplace_back(pixels);
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    return complete;
}

// --- jump factor -----------------------------------------------------------------------------------------------------

void VideoFrameReader::updateJumpFactor()
{
    const int factor = m_exporting.load() ? 1
                                          : AVVideoPicture_JumpFactor(m_frameRate, m_speed.load(),
                                                                      m_outputFrameRate.load(), m_discardFactor.load());
    m_jumpFactor.store(factor);
    qCDebug(lcReader).noquote() << QStringLiteral("(%1) Update jump factor %2").arg(m_fileName).arg(factor);
}

void VideoFrameReader::updateJumpFactorBySpeed(double speed)
{
    if (speed > 0 && std::isfinite(speed))
        m_speed.store(speed);
    updateJumpFactor();
}

void VideoFrameReader::updateJumpFactorByOutputFrameRate(int framesPerSecond)
{
    m_outputFrameRate.store(std::max(30, framesPerSecond));
    updateJumpFactor();
}

void VideoFrameReader::setExporting(bool exporting)
{
    // Frames the preview decoded ahead were skipped by its jump factor: an export starts its own decoding, with the
    // first frame it asks for, and the preview's starts again when the segment wakes.
    if (m_exporting.exchange(exporting) != exporting)
        stopAhead();
    updateJumpFactor();
}

void VideoFrameReader::setDiscardFrameFactor(int factor)
{
    m_discardFactor.store(std::max(1, factor));
    updateJumpFactor();
}

// --- seeking and frames ----------------------------------------------------------------------------------------------

void VideoFrameReader::seekToTime(double time, bool overwrite)
{
    if (!std::isfinite(time))
        return;
    time = std::max(0.0, time);
    if (m_ready.load() && m_duration > 0)
        time = std::min(time, m_duration);
    std::unique_lock<std::mutex> lock(m_seekLock);
    if (!overwrite && m_seeking && !m_reachEnd) {
        m_deferredSeek = true;
        m_deferredTime = time;
        return;
    }
    m_seekTime = time;
    m_seekReq = true;
    m_deferredSeek = false;
    // Frames decoded ahead for the position left are of no use any more.
    m_serial.fetch_add(1);
    lock.unlock();
    std::lock_guard<std::mutex> ahead(m_aheadLock);
    m_aheadChanged.notify_all();
}

bool VideoFrameReader::setUpPlayer()
{
    if (m_player)
        return true;
    QString error;
    m_player = VideoFrameReaderPlayer::create(m_path, &error, VideoFrameReaderPlayer::Threads::Playing);
    if (!m_player) {
        if (m_failure.exchange(VideoFrameReaderError_CannotOpen) == 0)
            qCWarning(lcReader).noquote()
                << QStringLiteral("(%1) Player setup completed but not ready: %2").arg(m_fileName, error);
        return false;
    }
    m_failure.store(0);
    bool pending;
    {
        std::lock_guard<std::mutex> lock(m_seekLock);
        pending = m_seekReq;
    }
    // After sleeping, frames go on after the last one delivered; a pending seek is served by the frame request.
    m_resumeAfter = -1;
    if (!pending && m_frameTimestamp >= 0 && m_player->seek(m_frameTimestamp))
        m_resumeAfter = m_frameTimestamp;
    m_outputDone = false;
    m_reachEnd = false;
    m_skip = 0;
    qCDebug(lcReader).noquote() << QStringLiteral("(%1) Player setup complete and ready, time %2")
                                       .arg(m_fileName)
                                       .arg(std::max(0.0, m_resumeAfter));
    return true;
}

void VideoFrameReader::tearDownPlayer()
{
    // Frames of the player go with it; after waking, frames go on after the last one delivered.
    av_frame_unref(m_lookahead);
    av_frame_unref(m_current);
    m_hasLookahead = false;
    m_player.reset();
}

const AVFrame *VideoFrameReader::takeFrame(double *time)
{
    for (;;) {
        const AVFrame *frame = nullptr;
        if (m_hasLookahead) {
            // Decoded while a seek looked for its frame: the next one after it.
            m_hasLookahead = false;
            av_frame_unref(m_current);
            av_frame_move_ref(m_current, m_lookahead);
            *time = m_lookaheadTime;
            frame = m_current;
        } else {
            frame = m_player->next(time);
            if (frame)
                m_progress.fetch_add(1, std::memory_order_relaxed);
        }
        if (!frame)
            return nullptr;
        if (m_resumeAfter >= 0) {
            if (!std::isnan(*time) && *time <= m_resumeAfter + 1e-6)
                continue;
            m_resumeAfter = -1;
        }
        if (m_skip > 0) {
            --m_skip;
            continue;
        }
        return frame;
    }
}

bool VideoFrameReader::getFrame(bool wait, VideoFrameReaderFrame *frame)
{
    frame->release();
    if (m_exporting.load())
        startAhead();
    bool ending = false;
    {
        std::unique_lock<std::mutex> lock(m_aheadLock);
        if (m_ahead && !m_aheadStop) {
            lock.unlock();
            return takeAhead(wait, frame);
        }
        ending = m_ahead != nullptr;
    }
    // A frame asked of a sleeping reader: its decode-ahead thread has ended or is ending, and frames come from here.
    if (ending) {
        std::lock_guard<std::mutex> control(m_aheadControl);
        joinStoppedAhead();
    }
    bool taken = false;
    {
        std::lock_guard<std::mutex> playerLock(m_playerLock);
        taken = produce(frame);
    }
    if (taken)
        reportTaken(*frame);
    return taken;
}

void VideoFrameReader::reportTaken(const VideoFrameReaderFrame &frame)
{
    if (!frame.m_seekDone)
        return;
    if (VideoFrameReaderDelegate *delegate = m_delegate.load())
        delegate->videoFrameReaderDidSeekToTime(this, frame.time(), true);
}

bool VideoFrameReader::produce(VideoFrameReaderFrame *out)
{
    if (!m_ready.load() || m_cleanedUp)
        return false;
    bool pending;
    {
        std::lock_guard<std::mutex> lock(m_seekLock);
        pending = m_seekReq;
    }
    if (m_reachEnd && !pending)
        return false;
    if (!setUpPlayer())
        return false;
    if (m_outputDone && !pending)
        return false;

    for (;;) {
        bool startSeek = false;
        double target = 0;
        {
            std::lock_guard<std::mutex> lock(m_seekLock);
            if (m_seekReq) {
                startSeek = true;
                target = m_seekTime;
                m_seekReq = false;
                m_seeking = true;
            }
            // A seek asked for from now on makes what this pass decodes stale.
            out->m_serial = m_serial.load();
        }
        if (startSeek) {
            m_outputDone = false;
            m_reachEnd = false;
            m_skip = 0;
            m_resumeAfter = -1;
            if (!m_player->seek(target))
                qCWarning(lcReader).noquote() << QStringLiteral("(%1) Seek to %2 failed").arg(m_fileName).arg(target);
        }

        if (startSeek) {
            av_frame_unref(m_candidate);
            m_candidateTime = 0;
            av_frame_unref(m_lookahead);
            m_hasLookahead = false;
        }
        double time = 0;
        const AVFrame *frame = takeFrame(&time);
        if (!frame) {
            m_outputDone = true;
            m_reachEnd = true;
            bool lastFrame = false;
            {
                std::lock_guard<std::mutex> lock(m_seekLock);
                if (m_seeking) {
                    m_seeking = false;
                    // The target lay past the last frame: that frame is the one due.
                    lastFrame = m_candidate->buf[0] != nullptr;
                    // A request that waited for this seek is still to be served.
                    if (m_deferredSeek) {
                        m_deferredSeek = false;
                        m_seekTime = m_deferredTime;
                        m_seekReq = true;
                    }
                }
            }
            if (!lastFrame)
                return false;
            const bool delivered = deliver(m_candidate, m_candidateTime, true, out);
            av_frame_unref(m_candidate);
            return delivered;
        }

        bool seekDone = false;
        {
            std::lock_guard<std::mutex> lock(m_seekLock);
            if (m_seeking) {
                if (m_seekReq) {
                    qCDebug(lcReader).noquote()
                        << QStringLiteral("Overwritten by another seek to time %1,%2").arg(target).arg(m_seekTime);
                    continue;
                }
                if (!std::isnan(time) && AVTime_IsFrameDue(time, m_seekTime)) {
                    // At or before the target: the frame due there unless a later one is too, which the next
                    // frame tells.
                    av_frame_unref(m_candidate);
                    av_frame_ref(m_candidate, frame);
                    m_candidateTime = time;
                    continue;
                }
                m_seeking = false;
                seekDone = true;
                if (m_candidate->buf[0]) {
                    // This frame lies after the target: the one before it is due there, and this one follows.
                    qCDebug(lcReader).noquote()
                        << QStringLiteral("Seek to %1 served by the frame at %2").arg(m_seekTime).arg(m_candidateTime);
                    av_frame_unref(m_lookahead);
                    av_frame_ref(m_lookahead, frame);
                    m_lookaheadTime = time;
                    m_hasLookahead = true;
                    frame = m_candidate;
                    time = m_candidateTime;
                }
                if (m_deferredSeek) {
                    m_deferredSeek = false;
                    if (std::fabs(m_deferredTime - m_seekTime) > m_frameDuration / 2) {
                        m_seekTime = m_deferredTime;
                        m_seekReq = true;
                    }
                }
            }
        }

        const bool delivered = deliver(frame, time, seekDone, out);
        av_frame_unref(m_candidate);
        if (delivered)
            return true;
        // A picture that cannot be converted is passed by.
    }
}

bool VideoFrameReader::deliver(const AVFrame *frame, double time, bool seekDone, VideoFrameReaderFrame *out)
{
    const AVFrame *picture = m_player->softwareFrame(frame);
    if (!picture)
        return false;
    // The decoder's planes go on as they are when the engine draws their layout; other layouts become BGRA.
    int colorFlag = 0;
    const int format = AVVideoStream_PlaneFormat(picture, &colorFlag);
    bool made = false;
    if (format != AVStreamFrameFormat_BGRA && AVVideoStream_PlanesFit(picture, format)) {
        made = out->setPicture(picture, format, colorFlag);
    } else if (AVPixelBuffer *buffer = freeBuffer(picture->width, picture->height)) {
        made = m_player->toBGRA(picture, buffer);
        if (made)
            out->setBuffer(buffer);
        else
            AVPixelBuffer_Release(buffer);
    }
    if (!made)
        return false;
    m_skip = std::max(1, m_jumpFactor.load()) - 1;
    m_frameTimestamp = std::isnan(time) ? std::max(0.0, m_frameTimestamp + m_frameDuration) : time;
    m_lastFrameDuration = m_frameDuration;
    out->m_time = m_frameTimestamp;
    out->m_duration = m_lastFrameDuration;
    out->m_seekDone = seekDone;
    return true;
}

AVPixelBuffer *VideoFrameReader::freeBuffer(int width, int height)
{
    // Only this list holds a buffer the segment has let go of.
    for (AVPixelBuffer *buffer : m_buffers) {
        if (AVPixelBuffer_GetRetainCount(buffer) == 1 && AVPixelBuffer_GetWidth(buffer) == width
            && AVPixelBuffer_GetHeight(buffer) == height)
            return AVPixelBuffer_Retain(buffer);
    }
    AVPixelBuffer *buffer = AVPixelBuffer_Create(width, height);
    if (buffer && int(m_buffers.size()) < kPixelBufferLimit)
        m_buffers.push_back(AVPixelBuffer_Retain(buffer));
    return buffer;
}

// --- decoding ahead ----------------------------------------------------------------------------------------------

void VideoFrameReader::startAhead()
{
    std::lock_guard<std::mutex> control(m_aheadControl);
    if (!m_ready.load() || m_cancel.load())
        return;
    joinStoppedAhead();
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        if (m_ahead)
            return;
    }
    // The thread's event dispatcher and the player's file. Without room frames are decoded where they are asked
    // for, and a player that cannot open its file fails the reader until one can.
    if (!AVFileDescriptors_RoomToWake(m_path.c_str(), kDescriptorsAhead))
        return;
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        m_aheadStop = false;
        m_aheadSleep = false;
        m_aheadAtEnd = false;
        m_ahead = AVThread_Create(&VideoFrameReader::aheadEntry, this);
        if (!m_ahead)
            return;
    }
    m_ahead->setObjectName(QStringLiteral("com.korvane.videoframereader.ahead"));
    AVThread_Start(m_ahead);
}

void VideoFrameReader::stopAhead()
{
    std::lock_guard<std::mutex> control(m_aheadControl);
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        m_aheadStop = true;
        m_aheadChanged.notify_all();
    }
    joinStoppedAhead();
}

void VideoFrameReader::joinStoppedAhead()
{
    AVThread_QThread_Type *thread = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        if (!m_aheadStop)
            return;
        thread = m_ahead;
    }
    if (!thread)
        return;
    AVThread_Join(thread);
    AVThread_Destroy(thread);
    std::lock_guard<std::mutex> lock(m_aheadLock);
    m_ahead = nullptr;
    m_aheadChanged.notify_all();
}

void VideoFrameReader::dropAheadFrames()
{
    bool untaken = false;
    int takenSerial = -1;
    double takenTimestamp = -1;
    bool sleeping = false;
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        untaken = m_aheadCount > 0;
        takenSerial = m_takenSerial;
        takenTimestamp = m_takenTimestamp;
        sleeping = m_aheadSleep;
        for (VideoFrameReaderFrame &frame : m_aheadFrames)
            frame.release();
        m_aheadFirst = m_aheadCount = 0;
        m_aheadChanged.notify_all();
    }
    m_aheadScratch.release();
    std::lock_guard<std::mutex> playerLock(m_playerLock);
    // The pictures the last frame's jump factor still had to pass by are not passed by: whoever decodes next (an
    // export, with a factor of its own) goes on from the frame after the last one taken.
    m_skip = 0;
    if (untaken) {
        // The player has gone past frames nobody took: the next frame asked for is the one after the last taken, or
        // the frame of the seek when not even that was taken.
        bool seekAgain = false;
        {
            std::lock_guard<std::mutex> lock(m_seekLock);
            seekAgain = takenSerial != m_serial.load() && !m_seekReq;
            if (seekAgain)
                m_seekReq = true;
        }
        if (!seekAgain) {
            if (takenTimestamp >= 0)
                m_frameTimestamp = takenTimestamp;
            tearDownPlayer();
        }
    }
    if (sleeping && m_player)
        tearDownPlayer();
}

bool VideoFrameReader::seekRequested()
{
    std::lock_guard<std::mutex> lock(m_seekLock);
    return m_seekReq;
}

bool VideoFrameReader::aheadSeekDecodable()
{
    return m_failure.load() == 0 && seekRequested();
}

void VideoFrameReader::aheadEntry(AVThread_QThread_Type *, void *user)
{
    static_cast<VideoFrameReader *>(user)->aheadMain();
}

void VideoFrameReader::aheadMain()
{
    constexpr auto poll = std::chrono::milliseconds(50);
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_aheadLock);
            // Room in the queue, and something to decode: the media's next frame, or a seek's. A seek is not
            // retried once the media cannot be opened: it stays pending until the reader sleeps or stops.
            while (!m_aheadStop && (m_aheadCount == aheadFrames || (m_aheadAtEnd && !aheadSeekDecodable())))
                m_aheadChanged.wait_for(lock, poll);
            if (m_aheadStop)
                break;
            m_aheadAtEnd = false;
        }
        bool produced = false;
        {
            std::lock_guard<std::mutex> playerLock(m_playerLock);
            produced = produce(&m_aheadScratch);
        }
        std::lock_guard<std::mutex> lock(m_aheadLock);
        if (produced) {
            m_aheadFrames[(m_aheadFirst + m_aheadCount) % aheadFrames].swap(m_aheadScratch);
            ++m_aheadCount;
        } else {
            m_aheadAtEnd = true;
        }
        m_aheadChanged.notify_all();
    }
    // Here, not on the thread that stopped decoding ahead: dropping the decoder takes a while.
    dropAheadFrames();
}

bool VideoFrameReader::takeAhead(bool wait, VideoFrameReaderFrame *frame)
{
    std::unique_lock<std::mutex> lock(m_aheadLock);
    uint64_t progress = m_progress.load(std::memory_order_relaxed);
    double since = AVTime_Now();
    for (;;) {
        while (m_aheadCount > 0) {
            VideoFrameReaderFrame &front = m_aheadFrames[m_aheadFirst];
            m_aheadFirst = (m_aheadFirst + 1) % aheadFrames;
            --m_aheadCount;
            m_aheadChanged.notify_all();
            if (front.m_serial != m_serial.load()) {
                front.release(); // decoded for a position a seek has left
                continue;
            }
            frame->swap(front);
            front.release();
            m_takenSerial = frame->m_serial;
            m_takenTimestamp = frame->time();
            lock.unlock();
            reportTaken(*frame);
            return true;
        }
        if (!wait || !m_ahead || m_aheadStop || (m_aheadAtEnd && !aheadSeekDecodable()))
            return false;
        m_aheadChanged.wait_for(lock, std::chrono::milliseconds(50));
        // A decoder that does nothing at all for this long will not deliver.
        const uint64_t now = m_progress.load(std::memory_order_relaxed);
        if (now != progress) {
            progress = now;
            since = AVTime_Now();
        } else if (m_aheadCount == 0 && AVTime_Now() - since > aheadWaitLimit) {
            qCWarning(lcReader).noquote()
                << QStringLiteral("(%1) no frame decoded ahead within %2 s").arg(m_fileName).arg(aheadWaitLimit);
            return false;
        }
    }
}

// --- sleeping and cleaning up ----------------------------------------------------------------------------------------

void VideoFrameReader::sleep()
{
    {
        // The composition puts its layers to sleep on every frame. The decode-ahead thread, told to stop, drops its
        // frames and the decoder itself and ends: the drawing thread waits neither for a decode under way nor for
        // the decoder's teardown. The thread is joined when it is started again, or at the latest by cleanUp.
        std::lock_guard<std::mutex> lock(m_aheadLock);
        if (m_ahead) {
            if (!m_aheadStop) {
                m_aheadStop = true;
                m_aheadSleep = true;
                m_aheadChanged.notify_all();
            }
            return;
        }
    }
    std::lock_guard<std::mutex> lock(m_playerLock);
    if (m_ready.load() && m_player)
        tearDownPlayer();
}

void VideoFrameReader::awake()
{
    // The composition wakes its layers on every frame: while the decode-ahead thread runs there is nothing to do, and
    // the player lock, which that thread holds while it decodes, is not waited for.
    {
        std::lock_guard<std::mutex> lock(m_aheadLock);
        if (m_ahead && !m_aheadStop)
            return;
    }
    if (!m_ready.load() || m_cancel.load())
        return;
    // The decode-ahead thread sets the player up and decodes the first frames: a clip the play head comes near is
    // ready before it starts, without the drawing thread waiting for its decoder, and the clips of a frame get ready
    // side by side rather than one after the other.
    updateJumpFactor();
    startAhead();
}

void VideoFrameReader::cleanUp()
{
    m_cancel.store(true);
    stopAhead();
    // A preparation still queued is dropped; one under way is waited for.
    AVMediaLoad_Withdraw(m_preparation.exchange(0));
    std::lock_guard<std::mutex> lock(m_playerLock);
    tearDownPlayer();
    m_cleanedUp = true;
}
