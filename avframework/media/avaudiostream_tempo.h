#pragma once

#include <string>
#include <vector>

struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

// The time-stretch and pitch graph of an audio stream: "abuffer" → "asetrate" (only when the pitch changes) → one or
// more "atempo" → "abuffersink". Pitch p raises every frequency by p by relabelling the sample rate (sr × p); the
// tempo chain then gives the audio the length timeScale × the media length, so the pitch stays unless p is set.
//
// Owned and used by one thread (the audio stream's decode thread); not locked.
class AVAudioTempoFilter
{
public:
    AVAudioTempoFilter() = default;
    ~AVAudioTempoFilter();
    AVAudioTempoFilter(const AVAudioTempoFilter &) = delete;
    AVAudioTempoFilter &operator=(const AVAudioTempoFilter &) = delete;

    // Whether a graph is needed at all: a time scale or a pitch more than 0.001 away from 1.
    static bool isActive(double timeScale, double pitch);
    // The "atempo" factors that make up an overall tempo factor, each within atempo's range [0.5, 2]: 4 gives 2, 2;
    // 3 gives 2, 1.5; 0.1 gives 0.5, 0.5, 0.5, 0.8. Empty when the factor is within 0.001 of 1.
    static std::vector<double> tempoChain(double factor);

    // Builds the graph for frames like `frame` (its rate, format, layout and the time base of its timestamps).
    // 0, or FFmpeg's error with no graph left.
    int build(const AVFrame *frame, int timeBaseNum, int timeBaseDen, double timeScale, double pitch);
    bool isBuilt() const { return m_graph != nullptr; }
    void reset();

    // Feeds a frame (null: the end of the input, so that what the graph holds comes out). 0 or FFmpeg's error.
    int push(AVFrame *frame);
    // Takes the next filtered frame into `out`: 0, AVERROR(EAGAIN) when more input is needed, AVERROR_EOF after
    // the end of the input.
    int pull(AVFrame *out);

    // The filters between source and sink with their arguments, comma-separated ("asetrate=sample_rate=88200,
    // atempo=tempo=0.500000"); empty without a graph.
    const std::string &description() const { return m_description; }

private:
    AVFilterGraph *m_graph = nullptr;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sink = nullptr;
    std::string m_description;
};
