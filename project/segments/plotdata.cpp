/*
 * Decodes one audio stream of a sound file into a compact list of 16-bit levels, then paints that
 * list or hands it out as normalized numbers. The decoding works out a group size from length and
 * sample rate, feeds each decoded frame to a PlotDataReducer and copies the results into the
 * members. The atomic flag is stored last, and the two reading methods test it before they touch
 * the values.
 */
#include "project/segments/plotdata.h"

#include "avframework/media/avmedia_open.h"
#include "project/segments/plotdatareducer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QDebug>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>
#include <memory>

namespace {

// Releases what the decoding holds, in every case.
struct Decoding
{
    AVFormatContext *format = nullptr;
    AVCodecContext *decoder = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;

    // Runs on each early return of generateFromFile, so none of them has to clean up for itself.
    // FFmpeg's free functions accept pointers that are still null.
    ~Decoding()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        AVMedia_CloseFile(&format);
    }
};

// The length in seconds: the stream's own duration when it has one, else the container's; 0 when neither.
double streamLength(const AVFormatContext *format, const AVStream *stream)
{
    // Stream durations count in time_base units: 441000 units of 1/44100 s make 10 seconds.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return double(format->duration) / AV_TIME_BASE;
    return 0;
}

// An alpha of 0x40 is 64 of 255, about a quarter opaque, so what lies beneath the waveform shows
// through.
const QColor kWaveColor(255, 255, 255, 0x40);

} // namespace

PlotData::PlotData(float desiredCount)
    : m_desiredCount(int(desiredCount))
{
}

int PlotData::groupCount() const
{
    // Each value takes 2 bytes: 1200 bytes in 2 channels are 300 groups. The channel count is 0
    // until the data is generated, hence the guard against dividing by it.
    return m_channels > 0 ? m_values.size() / (2 * m_channels) : 0;
}

void PlotData::generateFromFile(const QString &path, const std::function<bool()> &shouldStop)
{
    // Refusing a second run also means the values never change once readers on other threads may
    // hold them.
    if (m_desiredCount <= 0 || isGenerated())
        return;

    Decoding d;
    const QByteArray encodedPath = path.toUtf8();
    if (AVMedia_OpenFile(encodedPath.constData(), &d.format) < 0)
        return;
    // Some containers lack full stream parameters in their header; this reads ahead to find them.
    if (avformat_find_stream_info(d.format, nullptr) < 0)
        return;
    const int streamIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (streamIndex < 0)
        return;
    AVStream *stream = d.format->streams[streamIndex];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return;
    d.decoder = avcodec_alloc_context3(codec);
    if (!d.decoder || avcodec_parameters_to_context(d.decoder, stream->codecpar) < 0)
        return;
    // Tells the decoder the unit in which the packets' timestamps are counted.
    d.decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(d.decoder, codec, nullptr) < 0)
        return;

    const float length = float(streamLength(d.format, stream));
    const int channels = d.decoder->ch_layout.nb_channels;
    const int rate = d.decoder->sample_rate;
    // Written as a negated comparison so that a length that is not a number is refused as well.
    if (!(length > 0) || channels < 1 || rate < 1)
        return;
    // 10 seconds at 44100 Hz with 100 values wanted give 441000 / 100 = 4410 positions per value.
    // The cut to a whole number can yield more groups than asked for: 10 positions for 3 values
    // make groups of 3, 3, 3 and 1. The reducer raises a result of 0 to 1.
    const int samplesPerValue = int(length * float(rate) / float(m_desiredCount));

    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.packet || !d.frame)
        return;
    PlotDataReducer reducer(channels, rate, samplesPerValue);

    bool draining = false;
    bool stopped = false;
    // The pass that sets draining still runs to its end, which fetches the frames the decoder has
    // held back.
    while (!draining && !stopped) {
        // Returning here, rather than breaking, skips the publishing below.
        if (shouldStop && shouldStop())
            return;
        const int read = av_read_frame(d.format, d.packet);
        if (read < 0) {
            if (read != AVERROR_EOF && !avio_feof(d.format->pb)) {
                printf("Read packet error: %d\n", read);
                break;
            }
            draining = true;
        } else if (d.packet->stream_index != streamIndex) {
            av_packet_unref(d.packet);
            continue;
        }
        // An empty packet drains the decoder at the end of the file.
        const int sent = avcodec_send_packet(d.decoder, draining ? nullptr : d.packet);
        // The decoder keeps its own reference to what it needs, so the packet is released whether
        // or not it was accepted.
        av_packet_unref(d.packet);
        if (sent < 0) {
            av_log(nullptr, AV_LOG_ERROR, "Error submitting a packet for decoding\n");
            break;
        }
        while (true) {
            const int received = avcodec_receive_frame(d.decoder, d.frame);
            // Either the decoder wants another packet or it is fully drained. Reading until then
            // also makes room for the next packet to be sent.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                break;
            if (received < 0) {
                av_log(nullptr, AV_LOG_ERROR, "Error decoding frame\n");
                stopped = true;
                break;
            }
            const bool reduced = reducer.addFrame(d.frame);
            av_frame_unref(d.frame);
            if (!reduced) {
                stopped = true;
                break;
            }
        }
    }

    // The count includes a frame whose conversion failed, so data can be published without a
    // single value; readers must cope with zero groups.
    if (reducer.totalSamples() == 0)
        return;
    qDebug("Total plot data size: %lu, sample number: %lu (desired:%lu)", (unsigned long)reducer.values().size(),
           (unsigned long)reducer.totalSamples(), (unsigned long)m_desiredCount);
    // Has to come before the copies below, because it can still add values and raise the largest
    // one.
    reducer.finish();
    m_values = reducer.values();
    m_maxValue = reducer.maxValue();
    m_channels = reducer.channels();
    // Pairs with the acquire in isGenerated: a thread that reads true also sees the three members
    // written above.
    m_generated.store(true, std::memory_order_release);
}

void PlotData::drawInRect(QPainter *painter, const QRect &rect) const
{
    if (!isGenerated())
        return;
    const int groups = groupCount();
    if (groups == 0)
        return;
    // With a height of 100 and a largest value of 10000, middle is 50 and the scale 0.0045, so the
    // loudest level reaches 45 pixels from the middle and a tenth of each half stays free.
    const auto *values = reinterpret_cast<const int16_t *>(m_values.constData());
    const int middle = rect.height() / 2;
    // Silence has no largest value to scale by: it stays on the middle line.
    const float scale = m_maxValue > 0 ? float(middle) / float(m_maxValue) * 0.9f : 0.0f;
    // A single group has no width to spread over: it stands at the left edge.
    const float step = groups > 1 ? float(rect.width()) / float(groups - 1) : 0.0f;

    // The upper edge fills the first half from left to right, the lower edge the second half from
    // right to left, so the points run once round the shape. With 3 groups, group 0 takes points 0
    // and 5, group 2 points 2 and 3.
    QPolygonF outline(2 * groups);
    for (int group = 0; group < groups; ++group) {
        const float x = step * float(group);
        const int16_t *value = values + size_t(group) * size_t(m_channels);
        const float upper = value[0];
        const float lower = m_channels > 1 ? value[1] : value[0];
        outline[group] = QPointF(x, middle - scale * upper);
        outline[2 * groups - 1 - group] = QPointF(x, middle + scale * lower);
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kWaveColor);
    painter->drawPolygon(outline);
    painter->restore();
}

void PlotData::appendNormalizedValues(QVector<float> &list, int divisor) const
{
    if (!isGenerated())
        return;
    const int groups = groupCount();
    // With a largest value of 8000 and -1 as divisor, levels of 3000 and 5000 average to 4000 and
    // give 0.5. Silence makes the divisor 0, which the loop answers with zeros.
    const float by = divisor == -1 ? float(m_maxValue) : float(divisor);
    const auto *values = reinterpret_cast<const int16_t *>(m_values.constData());
    for (int group = 0; group < groups; ++group) {
        const int16_t *value = values + size_t(group) * size_t(m_channels);
        const float level = m_channels >= 2 ? (float(value[0]) + float(value[1])) * 0.5f : float(value[0]);
        list.append(by != 0 ? level / by : 0.0f);
    }
}
