/*
 * Boils decoded audio down to mean absolute levels. Frames that are already interleaved 16-bit
 * with the right channel count go straight to the summing; others pass through a converter that is
 * kept between frames and rebuilt when the input changes. Sums and group position survive from one
 * frame to the next, so groups may span frame borders. After the last frame, finish must be called
 * or an open group is lost.
 */
#include "project/segments/plotdatareducer.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Both lower limits are 1, so there is always a channel to sum and a group closes after at least
// one position. The sums are sized from m_channels, which is declared before them and therefore
// already set.
PlotDataReducer::PlotDataReducer(int channels, int sampleRate, int samplesPerValue)
    : m_channels(std::max(channels, 1))
    , m_sampleRate(sampleRate)
    , m_samplesPerValue(std::max(samplesPerValue, 1))
    , m_sums(size_t(m_channels), 0)
{
}

PlotDataReducer::~PlotDataReducer()
{
    swr_free(&m_converter);
}

bool PlotDataReducer::addFrame(const AVFrame *frame)
{
    if (frame->nb_samples <= 0)
        return true;
    // Counted before any conversion, so a frame that fails below is included.
    m_totalSamples += uint64_t(frame->nb_samples);

    const int frameChannels = frame->ch_layout.nb_channels;
    if (frame->format == AV_SAMPLE_FMT_S16 && frameChannels == m_channels) {
        reduce(reinterpret_cast<const int16_t *>(frame->extended_data[0]), frame->nb_samples);
        return true;
    }

    if (!ensureConverter(frame)) {
        fprintf(stderr, "swr_init() failed\n");
        return false;
    }
    // An upper bound that includes samples the converter still holds from earlier frames; the
    // number really written comes back from swr_convert.
    const int capacity = swr_get_out_samples(m_converter, frame->nb_samples);
    if (capacity < 0) {
        fprintf(stderr, "swr_convert() failed\n");
        return false;
    }
    // The capacity is per channel: 1024 positions in 2 channels need 2048 values. Interleaved
    // output is a single plane, so one pointer is enough.
    m_buffer.resize(size_t(capacity) * size_t(m_channels));
    uint8_t *out = reinterpret_cast<uint8_t *>(m_buffer.data());
    const int converted = swr_convert(m_converter, &out, capacity,
                                      const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (converted < 0) {
        fprintf(stderr, "swr_convert() failed\n");
        return false;
    }
    reduce(m_buffer.data(), converted);
    return true;
}

bool PlotDataReducer::ensureConverter(const AVFrame *frame)
{
    const int frameChannels = frame->ch_layout.nb_channels;
    if (frameChannels <= 0)
        return false;
    // Zeroed: av_channel_layout_copy frees what the destination holds first, and garbage there is a wild free.
    AVChannelLayout input = {};
    // The frame's own layout when it names its channels and agrees with its count, else the usual one for the count.
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && av_channel_layout_check(&frame->ch_layout))
        av_channel_layout_copy(&input, &frame->ch_layout);
    else
        av_channel_layout_default(&input, frameChannels);
    const uint64_t mask = input.order == AV_CHANNEL_ORDER_NATIVE ? input.u.mask : 0;
    const int rate = frame->sample_rate > 0 ? frame->sample_rate : m_sampleRate;

    if (m_converter && m_converterFormat == frame->format && m_converterRate == rate
        && m_converterChannels == frameChannels && m_converterLayoutMask == mask) {
        // A copied layout may own memory, so it is released on this path too.
        av_channel_layout_uninit(&input);
        return true;
    }

    swr_free(&m_converter);
    AVChannelLayout output;
    av_channel_layout_default(&output, m_channels);
    int result = swr_alloc_set_opts2(&m_converter, &output, AV_SAMPLE_FMT_S16, m_sampleRate, &input,
                                     AVSampleFormat(frame->format), rate, 0, nullptr);
    // The converter has taken its own copies of both layouts by now.
    av_channel_layout_uninit(&output);
    av_channel_layout_uninit(&input);
    if (result >= 0)
        result = swr_init(m_converter);
    if (result < 0) {
        // Leaves the pointer null, so the next frame cannot match the old settings and use a
        // converter that was never initialised.
        swr_free(&m_converter);
        return false;
    }
    m_converterFormat = frame->format;
    m_converterRate = rate;
    m_converterChannels = frameChannels;
    m_converterLayoutMask = mask;
    return true;
}

// With 3 samples per value, the mono samples 3, -6 and 9 add up to 18 and give the value 6.
void PlotDataReducer::reduce(const int16_t *samples, int count)
{
    for (int position = 0; position < count; ++position) {
        ++m_group;
        const int16_t *frame = samples + size_t(position) * size_t(m_channels);
        for (int channel = 0; channel < m_channels; ++channel) {
            // Widened to int first, since the absolute value of -32768 does not fit 16 bits. The
            // sum has 64 bits because 65536 full-scale negative samples would already overflow 32.
            m_sums[size_t(channel)] += std::abs(int(frame[channel]));
            if (m_group >= m_samplesPerValue) {
                appendValue(m_sums[size_t(channel)], m_group);
                m_sums[size_t(channel)] = 0;
            }
        }
        // Reset only after the channel loop, as every channel tests and divides by the same group
        // size.
        if (m_group >= m_samplesPerValue)
            m_group = 0;
    }
}

void PlotDataReducer::finish()
{
    if (m_group <= 0)
        return;
    // Divides by the positions really seen, so a short tail is not shown too quiet.
    for (int channel = 0; channel < m_channels; ++channel) {
        appendValue(m_sums[size_t(channel)], m_group);
        m_sums[size_t(channel)] = 0;
    }
    // Makes a second call add nothing.
    m_group = 0;
}

void PlotDataReducer::appendValue(int64_t sum, int64_t groupSize)
{
    // The mean of absolute values reaches 32768 for a group of full-scale negative samples; it is kept at the
    // largest positive value rather than wrapping round to the most negative one.
    const int16_t value = int16_t(std::min<int64_t>(sum / groupSize, std::numeric_limits<int16_t>::max()));
    m_values.append(reinterpret_cast<const char *>(&value), sizeof value);
    m_maxValue = std::max(m_maxValue, std::abs(int(value)));
}
