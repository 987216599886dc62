#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVPixelBuffer;
struct SwsContext;

// The platform video reader's decoding of one file: a demuxer and a software decoder of its best video stream that
// step through the pictures one at a time, on the thread that asks (see VideoFrameReader). Media time 0 is the
// stream's first timestamp. Not thread-safe: one thread at a time, which the reader ensures.
class VideoFrameReaderPlayer
{
public:
    // How many threads the decoder runs: as many as the processor has, for playing; one, for the preparation's
    // support check and thumbnails, whose few pictures would not repay making and ending them.
    enum class Threads { Playing, One };
    // Opens `path` (through AVMedia_OpenFile) and its decoder; null with the reason in *error on failure.
    static std::unique_ptr<VideoFrameReaderPlayer> create(const std::string &path, QString *error, Threads threads);
    ~VideoFrameReaderPlayer();
    VideoFrameReaderPlayer(const VideoFrameReaderPlayer &) = delete;
    VideoFrameReaderPlayer &operator=(const VideoFrameReaderPlayer &) = delete;

    // Moves to the last keyframe at or before `time` (seconds of media) and forgets what the decoder held; the next
    // pictures lead up to the time. False when the demuxer cannot move.
    bool seek(double time);
    // The next decoded picture with its time in *time; null at the end of the media (atEnd then holds). The frame
    // is the player's and stays valid until the next call.
    const AVFrame *next(double *time);
    bool atEnd() const { return m_ended; }

    // The picture in system memory: `frame` itself, or its copy when the decoder left it elsewhere (valid until the
    // next call); null when it cannot be had.
    const AVFrame *softwareFrame(const AVFrame *frame);
    // Converts a picture in system memory into `buffer` (of the picture's stored size) as premultiplied BGRA; false
    // when it cannot be converted.
    bool toBGRA(const AVFrame *picture, AVPixelBuffer *buffer);

    AVFormatContext *format() const { return m_format; }
    AVCodecContext *decoder() const { return m_decoder; }
    int streamIndex() const { return m_index; }
    int64_t startTimestamp() const { return m_start; }

private:
    VideoFrameReaderPlayer() = default;

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_decoder = nullptr;
    int m_index = -1;
    int64_t m_start = 0;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_software = nullptr;
    SwsContext *m_sws = nullptr;
    bool m_draining = false;
    bool m_ended = false;
};
