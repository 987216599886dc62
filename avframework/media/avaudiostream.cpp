#include "avframework/media/avaudiostream.h"

#include "avframework/core/avassert.h"
#include "avframework/media/avaudiostream_tempo.h"
#include "avframework/media/avstream_log.h"
#include "avframework/core/avthread.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <strings.h>
#include <vector>

namespace {

// Length of the fade-in after a seek.
constexpr int kFadeMilliseconds = 5;

// Bytes of output per delivered buffer (before the time scale), by the source's sample rate.
int bufferBasis(int sampleRate)
{
    if (sampleRate <= 8000)
        return 49152;
    if (sampleRate <= 16000)
        return 24576;
    return 32768;
}

} // namespace

// The decode thread's state: decoder frames, filter graph, resampler and the seek bookkeeping. Lives on the decode
// thread only.
class AVAudioStream::Decoder
{
public:
    explicit Decoder(AVAudioStream *stream);
    ~Decoder();
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    void run();

private:
    void restartAfterSeek();
    void handleDecoded(AVFrame *frame);
    void pullFiltered();
    void drainFilter();
    // Converts, cuts, fades and queues one frame that starts at media second `start`, lasts `length` media seconds
    // and belongs at output position `position`.
    void deliver(const AVFrame *frame, double start, double length, double position);
    bool convert(const AVFrame *frame, std::vector<int16_t> *out);
    int64_t frameTimestamp(const AVFrame *frame) const;
    void reportSeek(const uint8_t *data, int size, double time);

    AVAudioStream *const m_stream;
    AVCodecContext *const m_codec;
    const AVRational m_timeBase;
    const int m_outputRate;
    const int m_channels;
    const int m_bufferBasis;
    AVChannelLayout m_outputLayout{};

    AVFrame *m_decoded;
    AVFrame *m_filtered;

    SwrContext *m_resampler = nullptr;
    int m_resamplerRate = 0;
    int m_resamplerFormat = -1;
    AVChannelLayout m_resamplerLayout{};
    std::vector<int16_t> m_converted;

    AVAudioTempoFilter m_filter;
    double m_filterTimeScale = 1;
    int64_t m_filterBase = 0;   // timestamp (1 / input rate) of the first frame fed to the current graph
    int m_filterInputRate = 0;
    int64_t m_filterEmitted = 0; // samples that came out of the current graph so far

    int32_t m_packetSerial = 0;
    bool m_reportOwed = false;
    double m_lastEnd = -std::numeric_limits<double>::infinity();
    int64_t m_nextTimestamp = AV_NOPTS_VALUE;
};

AVAudioStream::Decoder::Decoder(AVAudioStream *stream)
    : m_stream(stream),
      m_codec(stream->m_codecContext),
      m_timeBase(stream->m_stream->time_base),
      m_outputRate(stream->m_outputRate),
      m_channels(stream->m_outputChannels),
      m_bufferBasis(bufferBasis(stream->m_codecContext->sample_rate)),
      m_decoded(av_frame_alloc()),
      m_filtered(av_frame_alloc())
{
    AV_ASSERT(m_decoded && m_filtered);
    av_channel_layout_default(&m_outputLayout, m_channels);
}

AVAudioStream::Decoder::~Decoder()
{
    av_frame_free(&m_decoded);
    av_frame_free(&m_filtered);
    swr_free(&m_resampler);
    av_channel_layout_uninit(&m_resamplerLayout);
    av_channel_layout_uninit(&m_outputLayout);
}

void AVAudioStream::Decoder::run()
{
    while (!m_stream->isDecodeStopping()) {
        StreamPacket packet = m_stream->popPacket();
        if (m_stream->isDecodeStopping())
            break;
        if (m_stream->m_seekDone.load()) {
            avcodec_flush_buffers(m_codec);
            m_stream->m_seekDone.store(false);
            restartAfterSeek();
        }
        // Popped just before a seek completed: of the old position.
        if (packet.serial != m_stream->m_serial.load())
            continue;
        m_packetSerial = packet.serial;
        const bool empty = packet.isEmpty();
        if (!empty && m_stream->isDecodeEnd())
            m_stream->setDecodeEnd(false);

        // AVERROR_EOF: the decoder was drained already and gives nothing more until a seek flushes it.
        int result = avcodec_send_packet(m_codec, empty ? nullptr : packet.packet);
        if (result < 0 && result != AVERROR_EOF && result != AVERROR(EAGAIN))
            std::fprintf(stderr, "Error during decoding\n");
        bool received = false;
        while (!m_stream->isDecodeStopping()) {
            result = avcodec_receive_frame(m_codec, m_decoded);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                break;
            if (result < 0) {
                std::fprintf(stderr, "Error during decoding\n");
                break;
            }
            received = true;
            handleDecoded(m_decoded);
            av_frame_unref(m_decoded);
        }
        if (received || !empty)
            continue;
        if (m_stream->isReadEnd()) {
            drainFilter();
            // The stream ended before the seek target: the seek still completes, so that the owner stops waiting.
            if (m_reportOwed)
                reportSeek(AVContent_EndMarker(), 0, m_stream->m_seekTime.load());
            m_stream->setDecodeEnd(true);
        } else {
            avcodec_flush_buffers(m_codec);
        }
        AVThread_Sleep(0.01);
    }
}

void AVAudioStream::Decoder::restartAfterSeek()
{
    // Samples buffered for the old position must not leak into the new one.
    swr_free(&m_resampler);
    m_resamplerFormat = -1;
    m_filter.reset();
    m_reportOwed = true;
    m_lastEnd = -std::numeric_limits<double>::infinity();
    m_nextTimestamp = AV_NOPTS_VALUE;
}

int64_t AVAudioStream::Decoder::frameTimestamp(const AVFrame *frame) const
{
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    if (pts != AV_NOPTS_VALUE) {
        const int64_t stated =
            av_rescale_q(pts - m_stream->startTimestamp(), m_timeBase, AVRational{1, frame->sample_rate});
        // Containers with coarse time bases (Matroska and WebM count milliseconds) state a frame's start only to
        // within a few samples. A frame that follows on from the previous one within that rounding is placed right
        // after it, so that consecutive buffers neither overlap nor leave gaps.
        if (m_nextTimestamp != AV_NOPTS_VALUE && std::abs(stated - m_nextTimestamp) <= frame->sample_rate / 500)
            return m_nextTimestamp;
        return stated;
    }
    // No timestamp: the frame follows the previous one; the first one after a seek is taken to be at the target.
    if (m_nextTimestamp != AV_NOPTS_VALUE)
        return m_nextTimestamp;
    if (m_reportOwed)
        return int64_t(std::llround(m_stream->m_seekTime.load() * frame->sample_rate));
    return 0;
}

void AVAudioStream::Decoder::handleDecoded(AVFrame *frame)
{
    if (frame->sample_rate <= 0 || frame->nb_samples <= 0)
        return;
    const int rate = frame->sample_rate;
    const int64_t timestamp = frameTimestamp(frame);
    m_nextTimestamp = timestamp + frame->nb_samples;

    const double timeScale = m_stream->m_timeScale.load();
    const double pitch = m_stream->m_pitch.load();
    if (m_stream->m_graphDirty.exchange(false))
        m_filter.reset();
    if (AVAudioTempoFilter::isActive(timeScale, pitch)) {
        if (!m_filter.isBuilt()) {
            if (m_filter.build(frame, m_timeBase.num, m_timeBase.den, timeScale, pitch) == 0) {
                m_filterTimeScale = timeScale;
                m_filterBase = timestamp;
                m_filterInputRate = rate;
                m_filterEmitted = 0;
            }
        }
        if (m_filter.isBuilt() && m_filter.push(frame) >= 0) {
            pullFiltered();
            return;
        }
        // A graph that cannot be built or fed: this frame plays unstretched.
    } else if (m_filter.isBuilt()) {
        m_filter.reset();
    }

    const double start = double(timestamp) / rate;
    const int scaledRate = int(m_outputRate * timeScale);
    deliver(frame, start, double(frame->nb_samples) / rate, start * scaledRate);
}

void AVAudioStream::Decoder::pullFiltered()
{
    const int scaledRate = int(m_outputRate * m_filterTimeScale);
    while (m_filter.pull(m_filtered) >= 0) {
        // Each filtered sample at the graph's output rate (input rate × pitch) stands for 1 / (rate × time scale)
        // seconds of media, counted from the first frame fed to this graph.
        const double perMediaSecond = double(m_filtered->sample_rate) * m_filterTimeScale;
        const double start = double(m_filterBase) / m_filterInputRate + m_filterEmitted / perMediaSecond;
        m_filterEmitted += m_filtered->nb_samples;
        deliver(m_filtered, start, m_filtered->nb_samples / perMediaSecond, start * scaledRate);
        av_frame_unref(m_filtered);
    }
}

void AVAudioStream::Decoder::drainFilter()
{
    if (!m_filter.isBuilt())
        return;
    if (m_filter.push(nullptr) >= 0)
        pullFiltered();
    m_filter.reset();
}

bool AVAudioStream::Decoder::convert(const AVFrame *frame, std::vector<int16_t> *out)
{
    AVChannelLayout layout = {}; // av_channel_layout_copy frees what it holds first
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &frame->ch_layout);
    else
        av_channel_layout_default(&layout, frame->ch_layout.nb_channels);

    const bool matches = frame->format == AV_SAMPLE_FMT_S16 && frame->sample_rate == m_outputRate
                         && av_channel_layout_compare(&layout, &m_outputLayout) == 0;
    if (matches) {
        av_channel_layout_uninit(&layout);
        out->assign(reinterpret_cast<const int16_t *>(frame->data[0]),
                    reinterpret_cast<const int16_t *>(frame->data[0]) + size_t(frame->nb_samples) * m_channels);
        return true;
    }

    if (!m_resampler || frame->format != m_resamplerFormat || frame->sample_rate != m_resamplerRate
        || av_channel_layout_compare(&layout, &m_resamplerLayout) != 0) {
        swr_free(&m_resampler);
        m_resamplerFormat = -1;
        int result = swr_alloc_set_opts2(&m_resampler, &m_outputLayout, AV_SAMPLE_FMT_S16, m_outputRate, &layout,
                                         static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0,
                                         nullptr);
        if (result >= 0)
            result = swr_init(m_resampler);
        if (result < 0) {
            std::fprintf(stderr, "swr_init() failed\n");
            swr_free(&m_resampler);
            av_channel_layout_uninit(&layout);
            return false;
        }
        m_resamplerFormat = frame->format;
        m_resamplerRate = frame->sample_rate;
        av_channel_layout_uninit(&m_resamplerLayout);
        av_channel_layout_copy(&m_resamplerLayout, &layout);
    }
    av_channel_layout_uninit(&layout);

    // Room for everything this frame gives (plus what the resampler held back), so that nothing is dropped.
    const int capacity = swr_get_out_samples(m_resampler, frame->nb_samples);
    if (capacity < 0) {
        std::fprintf(stderr, "swr_convert() failed\n");
        return false;
    }
    out->resize(size_t(capacity) * m_channels);
    uint8_t *target = reinterpret_cast<uint8_t *>(out->data());
    const int converted = swr_convert(m_resampler, &target, capacity,
                                      const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (converted < 0) {
        std::fprintf(stderr, "swr_convert() failed\n");
        return false;
    }
    out->resize(size_t(converted) * m_channels);
    return true;
}

void AVAudioStream::Decoder::deliver(const AVFrame *frame, double start, double length, double position)
{
    const double target = m_stream->m_seekTime.load();
    if (m_reportOwed && start < target && target - start >= length)
        return; // ends at or before the seek target

    if (!convert(frame, &m_converted))
        return; // dropped; a seek report stays owed for the next frame
    int64_t total = int64_t(m_converted.size()) / m_channels;
    if (total <= 0)
        return;
    int16_t *samples = m_converted.data();

    position = std::max(position, m_lastEnd);
    if (m_reportOwed && start < target && length > 0) {
        const double cut = (target - start) / length;
        if (cut > 0 && cut < 1) {
            // The epsilon keeps a target that falls exactly on a sample from losing it to rounding.
            const int64_t dropped = int64_t(cut * total + 1e-6);
            samples += dropped * m_channels;
            total -= dropped;
            position += dropped;
        }
    }
    if (m_reportOwed && start - target < length) {
        const int64_t ramp = std::min<int64_t>((m_outputRate / 1000) * kFadeMilliseconds, total);
        for (int64_t i = 0; i < ramp; ++i) {
            for (int c = 0; c < m_channels; ++c) {
                int16_t &sample = samples[i * m_channels + c];
                sample = int16_t(int64_t(sample) * i / ramp);
            }
        }
    }

    // A frame that converts to more than one buffer goes out as several buffers in a row: the consumers size their
    // caches by the buffer size.
    const double timeScale = m_stream->m_timeScale.load();
    const int64_t bufferFrames =
        std::max<int64_t>(1, int64_t(m_bufferBasis * std::max(timeScale, 0.0)) / (int64_t(m_channels) * 2));
    const double mediaSecondsPerSample = 1.0 / (double(m_outputRate) * (timeScale > 0 ? timeScale : 1.0));
    for (int64_t offset = 0; offset < total; offset += bufferFrames) {
        const int64_t count = std::min(bufferFrames, total - offset);
        StreamFrame buffer;
        buffer.size = int32_t(count * m_channels * 2);
        buffer.data = new uint8_t[size_t(buffer.size)];
        std::memcpy(buffer.data, samples + offset * m_channels, size_t(buffer.size));
        buffer.format = AVStreamFrameFormat_BGRA;
        buffer.time = position + double(offset);
        buffer.duration = count * mediaSecondsPerSample;
        buffer.serial = m_packetSerial;
        if (m_reportOwed)
            reportSeek(buffer.data, buffer.size, buffer.time);
        m_stream->pushFrame(std::move(buffer));
    }
    m_lastEnd = position + double(total);
}

void AVAudioStream::Decoder::reportSeek(const uint8_t *data, int size, double time)
{
    // A newer seek is on its way; its own report will follow.
    if (m_packetSerial != m_stream->m_serial.load() || m_packetSerial < m_stream->m_deliverSerial.load())
        return;
    m_reportOwed = false;
    // A buffer that a sleep kept out of the queue does not count: the wake performs the seek again.
    if (!m_stream->isDecodeStopping())
        m_stream->noteSeekReported();
    if (AVContentSeekCallback callback = m_stream->m_seekCallback.load())
        callback(m_stream, data, size, m_stream->m_seekUser.load(), time);
}

// --- AVAudioStream ---------------------------------------------------------------------------------------------

AVAudioStream::AVAudioStream(const char *path, int outputSampleRate, int outputChannels)
    : AVStreamBase(path), m_outputRate(outputSampleRate), m_outputChannels(outputChannels)
{
    AV_ASSERT(outputSampleRate > 0 && outputChannels > 0);
}

AVAudioStream::~AVAudioStream()
{
    shutdown();
}

int AVAudioStream::open(int)
{
    const int result = AVStreamBase::open(AVStreamKind_Audio);
    if (result != 0)
        return result;
    m_graphDirty.store(true);
    finishOpening();
    return 0;
}

int AVAudioStream::openFile()
{
    return AVStreamBase::open(AVStreamKind_Audio);
}

void AVAudioStream::startLoading(LoadCallback callback, void *owner)
{
    AVStreamBase::startLoading(AVStreamKind_Audio, callback, owner);
}

void AVAudioStream::setTimeScale(double timeScale)
{
    if (!(timeScale > 0))
        return;
    m_timeScale.store(timeScale);
    m_graphDirty.store(true);
}

void AVAudioStream::setPitch(double pitch)
{
    m_pitch.store(std::clamp(pitch, 0.1, 10.0));
    m_graphDirty.store(true);
}

void AVAudioStream::decodeThreadMain()
{
    if (m_codecContext) {
        // A thread started by a wake: what the decoder held from before the sleep is of an old position.
        avcodec_flush_buffers(m_codecContext);
        Decoder decoder(this);
        decoder.run();
    }
    AVStream_DebugLog("(%d) audio decode thread end\n", m_kind.load());
}

QString AVAudioStream::tag(const char *prefix) const
{
    if (!isOpen())
        return QString();
    const size_t length = std::strlen(prefix);
    // Container tags first; formats that keep tags on the stream (Ogg) have them there.
    for (const AVDictionary *metadata : {static_cast<const AVDictionary *>(m_format->metadata),
                                         static_cast<const AVDictionary *>(m_stream->metadata)}) {
        const AVDictionaryEntry *entry = nullptr;
        while ((entry = av_dict_get(metadata, "", entry, AV_DICT_IGNORE_SUFFIX))) {
            if (strncasecmp(entry->key, prefix, length) == 0) {
                const QString value = QString::fromUtf8(entry->value);
                return value.isEmpty() ? QString() : value;
            }
        }
    }
    return QString();
}

QString AVAudioStream::title() const
{
    return tag("title");
}

QString AVAudioStream::artist() const
{
    return tag("artist");
}

QByteArray AVAudioStream::readCoverJpeg()
{
    // The read thread owns the demuxer once the stream can be woken.
    if (!isOpen() || isPlayable())
        return QByteArray();
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return QByteArray();
    QByteArray cover;
    if (av_read_frame(m_format, packet) >= 0 && packet->size >= 2 && packet->duration == 0
        && packet->data[0] == 0xFF && packet->data[1] == 0xD8)
        cover = QByteArray(reinterpret_cast<const char *>(packet->data), packet->size);
    av_packet_free(&packet);
    return cover;
}
