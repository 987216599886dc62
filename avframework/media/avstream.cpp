#include "avframework/media/avstream.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avcond.h"
#include "avframework/media/avfiledescriptors.h"
#include "avframework/media/avmedia_open.h"
#include "avframework/media/avmediaload.h"
#include "avframework/core/avmutex.h"
#include "avframework/media/avstream_log.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <cstdio>

namespace {

// Queue bounds while awake.
constexpr int kVideoPacketBound = 4;
constexpr int kVideoFrameBound = 2;
constexpr int kAudioPacketBound = 16;
constexpr int kAudioFrameBound = 8;
// Descriptors an awake stream takes: its file, and one for each of its two threads.
constexpr int kDescriptorsToWake = 3;

// The platform's hardware video decoder on Linux desktops. Where no such device exists (no driver, a virtual
// display), creating it fails and the decoder opens in software.
constexpr const char *kHardwareDeviceType = "vaapi";

std::atomic<int> s_awakeCount{0};
std::atomic<int> s_instanceCounter{0};
std::atomic<bool> s_decoderReleaseAllowed{false};

} // namespace

AVStreamBase::AVStreamBase(const char *path)
    : m_path(path ? path : ""),
      m_instance(++s_instanceCounter),
      m_packetMutex(AVMutex_Create()),
      m_packetCond(AVCond_Create()),
      m_frameMutex(AVMutex_Create()),
      m_frameCond(AVCond_Create())
{
    AV_ASSERT(m_packetMutex && m_packetCond && m_frameMutex && m_frameCond);
    thumbnailLock();
}

AVStreamBase::~AVStreamBase()
{
    shutdown();
    clearPacketQueue();
    clearFrameQueue();
    avcodec_free_context(&m_codecContext);
    av_buffer_unref(&m_hwDeviceContext);
    AVMedia_CloseFile(&m_format);
    AVCond_Destroy(m_frameCond);
    AVMutex_Destroy(m_frameMutex);
    AVCond_Destroy(m_packetCond);
    AVMutex_Destroy(m_packetMutex);
}

void AVStreamBase::setDecoderReleaseAllowed(bool allowed)
{
    s_decoderReleaseAllowed.store(allowed);
}

bool AVStreamBase::isDecoderReleaseAllowed()
{
    return s_decoderReleaseAllowed.load();
}

int AVStreamBase::awakeCount()
{
    return s_awakeCount.load();
}

AVMutex *AVStreamBase::thumbnailLock()
{
    static AVMutex *const lock = AVMutex_Create();
    return lock;
}

void AVStreamBase::shutdown()
{
    // A load still queued is dropped; one under way is waited for.
    if (const uint64_t ticket = m_loadTicket.exchange(0)) {
        if (AVMediaLoad_Withdraw(ticket))
            m_loading.store(false);
    }
    m_stopDecode.store(true);
    stopReadThread();
    stopDecodeThread();
}

// --- opening ---------------------------------------------------------------------------------------------------

int AVStreamBase::open(int kind)
{
    m_kind.store(kind);
    if (m_format)
        return 0;

    AVFormatContext *format = nullptr;
    int result = AVMedia_OpenFile(m_path.c_str(), &format);
    if (result < 0)
        return result;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        AVMedia_CloseFile(&format);
        return AVStreamError_StreamInfo;
    }

    // A file without the stream asked for is closed again, so that a later open starts from scratch instead of
    // finding an input without a chosen stream and answering success.
    if (kind == AVStreamKind_Audio) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0) {
            AVMedia_CloseFile(&format);
            return AVStreamError_NoAudioStream;
        }
        AVStream *stream = format->streams[index];
        const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!decoder) {
            AVMedia_CloseFile(&format);
            return AVStreamError_NoAudioDecoder;
        }
        AVCodecContext *context = avcodec_alloc_context3(decoder);
        if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0) {
            avcodec_free_context(&context);
            AVMedia_CloseFile(&format);
            return AVStreamError_AudioDecoderOpen;
        }
        context->pkt_timebase = stream->time_base;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "threads", (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) ? "1" : "auto", 0);
        result = avcodec_open2(context, decoder, &options);
        av_dict_free(&options);
        if (result < 0) {
            avcodec_free_context(&context);
            AVMedia_CloseFile(&format);
            return AVStreamError_AudioDecoderOpen;
        }
        m_readStreamIndex.store(index);
        m_codecContext = context;
        m_codec = decoder;
        m_stream = stream;
        m_format = format;
        m_isOpen.store(true);
        return 0;
    }

    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index == AVERROR_DECODER_NOT_FOUND) {
        AVMedia_CloseFile(&format);
        return AVStreamError_NoVideoDecoder;
    }
    if (index < 0) {
        AVMedia_CloseFile(&format);
        return AVStreamError_NoVideoStream;
    }
    if (format->streams[index]->codecpar->codec_id == AV_CODEC_ID_VP9) {
        const AVCodec *vpx = avcodec_find_decoder_by_name("libvpx-vp9");
        decoder = vpx ? vpx : avcodec_find_decoder(AV_CODEC_ID_VP9);
    }
    if (!decoder) {
        AVMedia_CloseFile(&format);
        return AVStreamError_NoVideoDecoder;
    }
    // The video decoder opens later, in reopenCodec, on the thread that decodes.
    m_readStreamIndex.store(index);
    m_codec = decoder;
    m_stream = format->streams[index];
    m_format = format;
    m_isOpen.store(true);
    return 0;
}

bool AVStreamBase::isOpen() const
{
    return m_isOpen.load();
}

double AVStreamBase::duration() const
{
    if (!isOpen())
        return 0;
    if (m_stream->duration != AV_NOPTS_VALUE && m_stream->duration > 0)
        return m_stream->duration * av_q2d(m_stream->time_base);
    if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        return m_format->duration / double(AV_TIME_BASE);
    const double rate = av_q2d(m_stream->avg_frame_rate);
    if (m_stream->nb_frames > 0 && rate > 0)
        return m_stream->nb_frames / rate;
    return 0;
}

int64_t AVStreamBase::startTimestamp() const
{
    return (isOpen() && m_stream->start_time != AV_NOPTS_VALUE) ? m_stream->start_time : 0;
}

void AVStreamBase::startLoading(int kind, LoadCallback callback, void *owner)
{
    if (m_loading.load())
        return;
    m_loadKind.store(kind != AVStreamKind_Video ? AVStreamKind_Audio : AVStreamKind_Video);
    m_loadCallback = callback;
    m_loadOwner = owner;
    m_loading.store(true);
    m_loadTicket.store(AVMediaLoad_Enqueue(loadEntry, this));
}

void AVStreamBase::finishOpening()
{
    AVMedia_ReleaseFile(m_format);
    m_playable.store(true);
}

void AVStreamBase::loadEntry(void *user)
{
    auto *stream = static_cast<AVStreamBase *>(user);
    const int64_t begin = AVTime_MonotonicMicros();
    const int result = stream->open(stream->m_loadKind.load());
    AVStream_DebugLog("(%d) stream opened in %.3f s: %d\n", stream->m_instance,
                      (AVTime_MonotonicMicros() - begin) / 1e6, result);
    if (stream->m_loadCallback)
        stream->m_loadCallback(stream, result, stream->m_loadOwner);
    stream->m_loading.store(false);
}

// --- threads ---------------------------------------------------------------------------------------------------

void AVStreamBase::startReadThread(int streamIndex, int packetBound)
{
    if (m_readThread.load() && !m_stopRead.load())
        return;
    if (AVThread_QThread_Type *old = m_readThread.exchange(nullptr)) {
        AVThread_Join(old);
        AVThread_Destroy(old);
    }
    m_readStreamIndex.store(streamIndex);
    {
        AVMutexLocker lock(m_packetMutex);
        m_packetBound = packetBound;
    }
    m_stopRead.store(false);
    AVThread_QThread_Type *thread = AVThread_Create(readThreadEntry, this);
    AV_ASSERT(thread != nullptr);
    m_readThread.store(thread);
    AVThread_Start(thread);
}

void AVStreamBase::startDecodeThread(int frameBound)
{
    if (m_decodeThread.load() && !m_stopDecode.load())
        return;
    if (AVThread_QThread_Type *old = m_decodeThread.exchange(nullptr)) {
        AVThread_Join(old);
        AVThread_Destroy(old);
    }
    {
        AVMutexLocker lock(m_frameMutex);
        m_frameBound = frameBound;
    }
    m_stopDecode.store(false);
    AVThread_QThread_Type *thread = AVThread_Create(decodeThreadEntry, this);
    AV_ASSERT(thread != nullptr);
    m_decodeThread.store(thread);
    AVThread_Start(thread);
}

void AVStreamBase::stopReadThread()
{
    {
        AVMutexLocker lock(m_packetMutex);
        m_stopRead.store(true);
        AVCond_Wake(m_packetCond);
    }
    if (AVThread_QThread_Type *thread = m_readThread.exchange(nullptr)) {
        AVThread_Join(thread);
        AVThread_Destroy(thread);
    }
}

void AVStreamBase::stopDecodeThread()
{
    // The decode thread may wait for packets as well as for room for frames.
    {
        AVMutexLocker lock(m_packetMutex);
        m_stopDecode.store(true);
        AVCond_Wake(m_packetCond);
    }
    {
        AVMutexLocker lock(m_frameMutex);
        AVCond_Wake(m_frameCond);
    }
    if (AVThread_QThread_Type *thread = m_decodeThread.exchange(nullptr)) {
        AVThread_Join(thread);
        AVThread_Destroy(thread);
    }
}

void AVStreamBase::requestThreadsStop()
{
    {
        AVMutexLocker lock(m_packetMutex);
        m_stopRead.store(true);
        m_stopDecode.store(true);
        AVCond_Wake(m_packetCond);
    }
    AVMutexLocker lock(m_frameMutex);
    AVCond_Wake(m_frameCond);
}

void AVStreamBase::readThreadEntry(AVThread_QThread_Type *, void *user)
{
    static_cast<AVStreamBase *>(user)->readThreadMain();
}

void AVStreamBase::decodeThreadEntry(AVThread_QThread_Type *, void *user)
{
    static_cast<AVStreamBase *>(user)->decodeThreadMain();
}

void AVStreamBase::decodeThreadMain()
{
}

void AVStreamBase::readThreadMain()
{
    AVPacket *packet = av_packet_alloc();
    AV_ASSERT(packet != nullptr);
    bool inErrorRun = false;
    while (!m_stopRead.load()) {
        if (m_seekRequested.load())
            performSeek();

        const int result = av_read_frame(m_format, packet);
        if (result < 0) {
            // A file that fails to read on (damaged or cut short) is at its end as far as the consumers go: they
            // drain and finish instead of waiting for data that never comes. Reading is retried every 10 ms, so
            // a seek back into readable data still works.
            const bool endOfFile = result == AVERROR_EOF || (m_format->pb && avio_feof(m_format->pb));
            if (!endOfFile && result != AVERROR(EAGAIN) && !inErrorRun) {
                std::fprintf(stderr, "(%d) read packet error: %d\n", m_kind.load(), result);
                inErrorRun = true;
            }
            if (result != AVERROR(EAGAIN)) {
                AVMutexLocker lock(m_packetMutex);
                // A seek that arrived meanwhile restarts reading; its end-of-file state is not ours to set.
                if (!m_seekRequested.load()) {
                    m_endOfFile.store(true);
                    AVCond_Wake(m_packetCond);
                }
            }
            AVThread_Sleep(0.01);
            continue;
        }
        inErrorRun = false;
        m_endOfFile.store(false);
        if (packet->stream_index == m_readStreamIndex.load()) {
            AVPacket *queued = av_packet_alloc();
            AV_ASSERT(queued != nullptr);
            av_packet_move_ref(queued, packet);
            pushPacket(StreamPacket(queued, m_serial.load()));
        } else {
            av_packet_unref(packet);
        }
    }
    av_packet_free(&packet);
    // Asleep or going away: the descriptor is given back; a wake opens the file again at its first read.
    AVMedia_ReleaseFile(m_format);
    AVStream_DebugLog("(%d) read thread end\n", m_kind.load());
}

void AVStreamBase::performSeek()
{
    // Cleared before seeking: a seek requested while this one runs is performed on the next turn.
    m_seekRequested.store(false);
    const double target = m_seekTime.load();
    const int index = m_readStreamIndex.load();
    const int64_t timestamp = startTimestamp() + int64_t(target / av_q2d(m_stream->time_base));
    // At or before the target first, so that the decode thread can cut forward to the exact sample or frame; some
    // demuxers only find a position when they may also land after it. Files without an index (FLAC without a seek
    // table) can defeat both near their end: then reading starts over from the beginning and the decode thread
    // discards what lies before the target.
    int result = avformat_seek_file(m_format, index, INT64_MIN, timestamp, timestamp, 0);
    if (result < 0)
        result = avformat_seek_file(m_format, index, INT64_MIN, timestamp, INT64_MAX, 0);
    if (result < 0) {
        std::fprintf(stderr, "(%d) seek error: %d\n", m_kind.load(), result);
        const int64_t start = startTimestamp();
        if (avformat_seek_file(m_format, index, INT64_MIN, start, start, 0) < 0)
            std::fprintf(stderr, "(%d) seek to the start failed too\n", m_kind.load());
    }
    {
        AVMutexLocker lock(m_packetMutex);
        m_packets.clear();
        ++m_serial;
        // A seek requested while this one was performed waits for the serial of its own turn.
        if (m_seekRequested.load())
            m_deliverSerial.store(m_serial.load() + 1);
        AVCond_Wake(m_packetCond);
    }
    clearFrameQueue();
    m_endOfFile.store(false);
    m_seekDone.store(true);
}

// --- queues ----------------------------------------------------------------------------------------------------

void AVStreamBase::pushPacket(StreamPacket packet)
{
    AVMutexLocker lock(m_packetMutex);
    while (!m_stopRead.load()) {
        if (packet.serial != m_serial.load())
            return; // stale: freed on return
        if (int(m_packets.size()) >= m_packetBound) {
            AVCond_Wait(m_packetCond, m_packetMutex);
            if (m_seekRequested.load())
                return; // the read thread seeks next; this packet is of the old position
            continue;
        }
        m_packets.push_back(std::move(packet));
        noteProgress();
        AVCond_Wake(m_packetCond);
        return;
    }
}

StreamPacket AVStreamBase::popPacket()
{
    AVMutexLocker lock(m_packetMutex);
    while (!m_stopRead.load() && !m_stopDecode.load()) {
        if (!m_packets.empty()) {
            StreamPacket packet = std::move(m_packets.front());
            m_packets.pop_front();
            AVCond_Wake(m_packetCond);
            if (packet.serial == m_serial.load())
                return packet;
            continue;
        }
        if (m_endOfFile.load())
            break;
        AVCond_Wait(m_packetCond, m_packetMutex);
    }
    return StreamPacket(nullptr, m_serial.load());
}

void AVStreamBase::pushFrame(StreamFrame frame)
{
    AVMutexLocker lock(m_frameMutex);
    while (!m_stopDecode.load()) {
        if (frame.serial != m_serial.load() || frame.serial < m_deliverSerial.load())
            return; // stale, or of the position left by a seek not performed yet: freed on return
        if (int(m_frames.size()) >= m_frameBound) {
            AVCond_Wait(m_frameCond, m_frameMutex);
            continue;
        }
        m_frames.push_back(std::move(frame));
        noteProgress();
        AVCond_Wake(m_frameCond);
        return;
    }
}

StreamFrame AVStreamBase::popFrame(bool wait)
{
    AVMutexLocker lock(m_frameMutex);
    while (!m_stopDecode.load()) {
        if (!m_frames.empty()) {
            StreamFrame frame = std::move(m_frames.front());
            m_frames.pop_front();
            AVCond_Wake(m_frameCond);
            if (frame.serial == m_serial.load() && frame.serial >= m_deliverSerial.load())
                return frame;
            continue;
        }
        if (m_decodeEnd.load() || m_frameBound < 1 || !wait || m_failure.load() != 0)
            break;
        // A stream that does no work at all for this long will not deliver: the wait ends, and the stream says
        // so, for an export that waits for it.
        const uint64_t progress = m_progress.load(std::memory_order_relaxed);
        if (!AVCond_WaitFor(m_frameCond, m_frameMutex, frameWaitLimit) &&
            progress == m_progress.load(std::memory_order_relaxed) && m_frames.empty()) {
            std::fprintf(stderr, "(%d) no frame came within %.0f s; the stream is stalled\n", m_kind.load(),
                         frameWaitLimit);
            m_failure.store(AVStreamError_Stalled);
            break;
        }
    }
    return StreamFrame();
}

void AVStreamBase::setFailure(int failure)
{
    if (m_failure.exchange(failure) == failure || failure == 0)
        return;
    // A consumer that waits for a frame stops waiting for one that will not come.
    AVMutexLocker lock(m_frameMutex);
    AVCond_Wake(m_frameCond);
}

void AVStreamBase::clearPacketQueue()
{
    AVMutexLocker lock(m_packetMutex);
    m_packets.clear();
    AVCond_Wake(m_packetCond);
}

void AVStreamBase::clearFrameQueue()
{
    AVMutexLocker lock(m_frameMutex);
    m_frames.clear();
    AVCond_Wake(m_frameCond);
}

void AVStreamBase::setDecodeEnd(bool ended)
{
    AVMutexLocker lock(m_frameMutex);
    m_decodeEnd.store(ended);
    AVCond_Wake(m_frameCond);
}

// --- AVContent -------------------------------------------------------------------------------------------------

void AVStreamBase::getFrame(uint8_t **data, int *size, double *time, int *format, int *stride, int *height,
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

void AVStreamBase::videoSize(int *width, int *height)
{
    *width = 0;
    *height = 0;
}

void AVStreamBase::seek(AVContentSeekCallback callback, void *user, bool accurate, double time)
{
    if (m_kind.load() == AVStreamKind_None || !m_playable.load())
        return;
    m_seekReportOwed.store(true);
    // First: from here on a frame of the old position may still be decoded and queued.
    m_deliverSerial.store(m_serial.load() + 1);
    m_seekCallback.store(callback);
    m_seekUser.store(user);
    time = std::max(time, 0.0);
    double target = 0;
    bool pastEnd = true;
    if (isOpen()) {
        const double length = duration();
        // A stream of unknown length cannot be past its end.
        pastEnd = length > 0 && time >= length;
        target = pastEnd ? length : time;
    }
    m_seekTime.store(target);
    m_seekPastEnd.store(pastEnd);
    m_accurateSeek.store(accurate);
    clearPacketQueue();
    clearFrameQueue();
    m_endOfFile.store(false);
    setDecodeEnd(false);
    m_seekDone.store(false);
    // Last: from here on the read thread may seek at once, and nothing above may touch what it then produces. Under
    // the packet mutex with a wake, because the read thread may wait for room in a queue that nobody empties now.
    AVMutexLocker lock(m_packetMutex);
    // Again under the packet mutex, in one step with the request: a seek being performed meanwhile may have taken
    // the serial asked for above.
    m_deliverSerial.store(m_serial.load() + 1);
    m_seekRequested.store(true);
    AVCond_Wake(m_packetCond);
}

// --- sleeping and waking ---------------------------------------------------------------------------------------

int AVStreamBase::sleep()
{
    {
        AVMutexLocker packetLock(m_packetMutex);
        AVMutexLocker frameLock(m_frameMutex);
        if (m_packetBound == 0 && m_frameBound == 0)
            return 0;
        m_packetBound = 0;
        m_frameBound = 0;
    }
    requestThreadsStop();
    clearPacketQueue();
    clearFrameQueue();
    const int count = --s_awakeCount;
    AVStream_DebugLog("(%d)(%d) stream sleep. (%d)\n", m_instance, m_kind.load(), count);
    return 1;
}

int AVStreamBase::awaken()
{
    if (!m_playable.load())
        return 0;
    const bool audio = m_kind.load() == AVStreamKind_Audio;
    {
        AVMutexLocker packetLock(m_packetMutex);
        AVMutexLocker frameLock(m_frameMutex);
        if (m_packetBound != 0 && m_frameBound != 0)
            return 0;
    }
    // The threads of an earlier sleep end first (at once, unless one was inside a read or a decode); then a seek
    // whose report their decoder owed is performed again for the new one.
    stopReadThread();
    stopDecodeThread();
    // The file and a descriptor for each thread's event dispatcher. Without room the stream stays asleep, failed,
    // until a later wake finds room.
    if (!AVFileDescriptors_RoomToWake(m_path.c_str(), kDescriptorsToWake)) {
        setFailure(AVStreamError_NoDescriptors);
        return 0;
    }
    if (m_failure.load() == AVStreamError_NoDescriptors)
        m_failure.store(0);
    if (m_seekReportOwed.load() && !m_seekRequested.load()) {
        AVMutexLocker lock(m_packetMutex);
        m_deliverSerial.store(m_serial.load() + 1);
        m_seekDone.store(false);
        m_seekRequested.store(true);
    }
    startReadThread(m_readStreamIndex.load(), audio ? kAudioPacketBound : kVideoPacketBound);
    startDecodeThread(audio ? kAudioFrameBound : kVideoFrameBound);
    const int count = ++s_awakeCount;
    AVStream_DebugLog("(%d)(%d) stream awaken. (%d)\n", m_instance, m_kind.load(), count);
    return 1;
}

// --- video decoder -----------------------------------------------------------------------------------------------

namespace {

// The decoder's pixel-format callback while a hardware device is set up; context->opaque is the stream.
AVPixelFormat getHardwareFormat(AVCodecContext *context, const AVPixelFormat *formats)
{
    const auto *stream = static_cast<const AVStreamBase *>(context->opaque);
    for (const AVPixelFormat *f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        if (stream && *f == stream->hardwarePixelFormat())
            return *f;
    }
    for (const AVPixelFormat *f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == AV_PIX_FMT_YUV420P || *f == AV_PIX_FMT_YUVJ420P || *f == AV_PIX_FMT_UYVY422)
            return *f;
    }
    // Neither the hardware format nor one of the planar ones: take FFmpeg's own software choice rather than fail
    // the decoder (10-bit and other formats reach the decode thread's conversion).
    return avcodec_default_get_format(context, formats);
}

} // namespace

int AVStreamBase::findHWDecoder(const char *deviceTypeName, const AVCodec *decoder, AVCodecContext *context)
{
    const AVHWDeviceType type = av_hwdevice_find_type_by_name(deviceTypeName);
    if (type == AV_HWDEVICE_TYPE_NONE)
        return -1;
    const AVCodecHWConfig *config = nullptr;
    for (int i = 0;; ++i) {
        config = avcodec_get_hw_config(decoder, i);
        if (!config)
            return -1;
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) && config->device_type == type)
            break;
    }
    m_hwPixelFormat = config->pix_fmt;
    context->opaque = this;
    context->get_format = getHardwareFormat;
    if (av_hwdevice_ctx_create(&m_hwDeviceContext, type, nullptr, nullptr, 0) < 0) {
        m_hwPixelFormat = -1;
        context->get_format = avcodec_default_get_format;
        return -1;
    }
    context->hw_device_ctx = av_buffer_ref(m_hwDeviceContext);
    return 0;
}

int AVStreamBase::openVideoDecoder(const AVCodec *decoder, bool tryHardware)
{
    AVCodecContext *context = avcodec_alloc_context3(decoder);
    if (!context || avcodec_parameters_to_context(context, m_stream->codecpar) < 0) {
        avcodec_free_context(&context);
        return AVERROR(ENOMEM);
    }
    context->pkt_timebase = m_stream->time_base;
    const bool hardware = tryHardware && findHWDecoder(kHardwareDeviceType, decoder, context) == 0;
    AVDictionary *options = nullptr;
    if (!hardware)
        av_dict_set(&options, "threads", (m_stream->disposition & AV_DISPOSITION_ATTACHED_PIC) ? "1" : "auto", 0);
    int result = avcodec_open2(context, decoder, &options);
    av_dict_free(&options);
    if (result >= 0) {
        m_codecContext = context;
        return 0;
    }
    avcodec_free_context(&context);
    if (!hardware)
        return result;

    // The hardware decoder did not open: once more in software, with FFmpeg's decoder for the same stream.
    av_buffer_unref(&m_hwDeviceContext);
    m_hwPixelFormat = -1;
    const AVCodec *software = nullptr;
    const int index = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &software, 0);
    AV_ASSERT(index == m_readStreamIndex.load());
    if (!software)
        return AVERROR_DECODER_NOT_FOUND;
    m_codec = software;
    context = avcodec_alloc_context3(software);
    if (!context || avcodec_parameters_to_context(context, m_stream->codecpar) < 0) {
        avcodec_free_context(&context);
        return AVERROR(ENOMEM);
    }
    context->pkt_timebase = m_stream->time_base;
    result = avcodec_open2(context, software, nullptr);
    if (result < 0) {
        avcodec_free_context(&context);
        return result;
    }
    m_codecContext = context;
    return 0;
}

int AVStreamBase::reopenCodec()
{
    if (!m_format || !m_stream)
        return -1;
    if (m_codecContext) {
        if (avcodec_is_open(m_codecContext))
            return 0;
        avcodec_free_context(&m_codecContext);
    }
    if (m_stream->codecpar->codec_id == AV_CODEC_ID_VP9) {
        // VP9 never goes to the hardware decoder.
        const AVCodec *vpx = avcodec_find_decoder_by_name("libvpx-vp9");
        return openVideoDecoder(vpx ? vpx : avcodec_find_decoder(AV_CODEC_ID_VP9), false);
    }
    if (!m_codec)
        return AVERROR_DECODER_NOT_FOUND;
    return openVideoDecoder(m_codec, !m_softwareDecoding.load());
}

void AVStreamBase::closeCodecTemporarily()
{
    if (!isDecoderReleaseAllowed() || !m_codecContext || !avcodec_is_open(m_codecContext))
        return;
    av_buffer_unref(&m_hwDeviceContext);
    avcodec_free_context(&m_codecContext);
}
