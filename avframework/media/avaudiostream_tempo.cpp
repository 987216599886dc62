/*
 * Stretches and pitch-shifts decoded audio through a libavfilter graph that runs from abuffer
 * through an optional asetrate and a chain of atempo filters to abuffersink. The graph is built
 * for one frame's sample format, rate and layout and for one pair of settings, so new settings
 * need a new build. After a build, the caller pushes a frame and then pulls until a negative code
 * comes back. A reset discards samples still held in the filters, so a null push and a last round
 * of pulls must come first if the tail matters.
 */
#include "avframework/media/avaudiostream_tempo.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include <cmath>
#include <cstdio>

namespace {

constexpr double kNeutralTolerance = 0.001;

} // namespace

AVAudioTempoFilter::~AVAudioTempoFilter()
{
    reset();
}

bool AVAudioTempoFilter::isActive(double timeScale, double pitch)
{
    return std::abs(timeScale - 1) > kNeutralTolerance || std::abs(pitch - 1) > kNeutralTolerance;
}

// Splits the factor into steps within [0.5, 2] whose product matches it to within the tolerance: 5
// gives 2, 2, 1.25, and 0.2 gives 0.5, 0.5, 0.8. A factor near 1 gives an empty chain.
std::vector<double> AVAudioTempoFilter::tempoChain(double factor)
{
    std::vector<double> chain;
    // Zero would never leave the loop below, since doubling it changes nothing.
    if (!(factor > 0))
        return chain;
    while (std::abs(factor - 1) > kNeutralTolerance) {
        if (factor > 2) {
            chain.push_back(2);
            factor /= 2;
        } else if (factor < 0.5) {
            chain.push_back(0.5);
            factor *= 2;
        } else {
            chain.push_back(factor);
            factor = 1;
        }
    }
    return chain;
}

void AVAudioTempoFilter::reset()
{
    // Frees the filter contexts along with the graph, so both pointers below must be cleared too.
    avfilter_graph_free(&m_graph);
    m_source = nullptr;
    m_sink = nullptr;
    m_description.clear();
}

int AVAudioTempoFilter::build(const AVFrame *frame, int timeBaseNum, int timeBaseDen, double timeScale, double pitch)
{
    reset();
    m_graph = avfilter_graph_alloc();
    if (!m_graph)
        return AVERROR(ENOMEM);

    AVChannelLayout layout = {}; // av_channel_layout_copy frees what it holds first
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &frame->ch_layout);
    else
        av_channel_layout_default(&layout, frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : 2);
    char layoutName[128] = {};
    av_channel_layout_describe(&layout, layoutName, sizeof layoutName);
    av_channel_layout_uninit(&layout);

    char arguments[512];
    std::snprintf(arguments, sizeof arguments, "time_base=%d/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s",
                  timeBaseNum, timeBaseDen, frame->sample_rate,
                  av_get_sample_fmt_name(static_cast<AVSampleFormat>(frame->format)), layoutName);
    int result = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("abuffer"), "in", arguments, nullptr,
                                              m_graph);
    if (result >= 0)
        result = avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                              m_graph);

    AVFilterContext *last = m_source;
    std::string description;
    auto append = [&](const char *name, const char *filterArguments) {
        // After the first failure the remaining calls do nothing, so `result` keeps that error for
        // the check at the end.
        if (result < 0)
            return;
        AVFilterContext *filter = nullptr;
        result = avfilter_graph_create_filter(&filter, avfilter_get_by_name(name), nullptr, filterArguments,
                                              nullptr, m_graph);
        if (result >= 0)
            result = avfilter_link(last, 0, filter, 0);
        if (result >= 0) {
            last = filter;
            if (!description.empty())
                description += ',';
            description += std::string(name) + '=' + filterArguments;
        }
    };

    // asetrate changes speed as well as pitch, so the tempo must undo it. Time scale 2 with pitch
    // 1.5 gives 0.5 / 1.5 = 0.333, chained as 0.5 and 0.667.
    double factor = 1 / timeScale;
    if (std::abs(pitch - 1) > kNeutralTolerance) {
        char rate[64];
        std::snprintf(rate, sizeof rate, "sample_rate=%d", int(frame->sample_rate * pitch));
        append("asetrate", rate);
        factor /= pitch;
    }
    for (double tempo : tempoChain(factor)) {
        char text[64];
        std::snprintf(text, sizeof text, "tempo=%f", tempo);
        append("atempo", text);
    }
    if (result >= 0)
        result = avfilter_link(last, 0, m_sink, 0);
    if (result >= 0)
        result = avfilter_graph_config(m_graph, nullptr);
    if (result < 0) {
        reset();
        return result;
    }
    m_description = description;
    return 0;
}

int AVAudioTempoFilter::push(AVFrame *frame)
{
    if (!m_graph)
        return AVERROR(EINVAL);
    // KEEP_REF leaves the caller's frame intact, so it can still be delivered unstretched if the
    // push fails. A null frame marks the end of input.
    return av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_KEEP_REF);
}

int AVAudioTempoFilter::pull(AVFrame *out)
{
    if (!m_graph)
        return AVERROR(EINVAL);
    return av_buffersink_get_frame(m_sink, out);
}
