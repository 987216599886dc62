#pragma once

#include <cstdint>

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

// The sound track of an export: interleaved signed 16-bit sound in, frames of the container's default audio encoder
// (AAC for MPEG-4 and QuickTime) out, the last one carrying exactly the samples left, written interleaved into the
// muxer. Timestamps count samples from the first one written (or from setStart).
//
// Codes: 0, or the export's failure codes: -3 no encoder, -4 no stream, -7 encoder not opened, -8 frame not
// allocated, -9 no resampler, -10 resampler not initialised, -13 conversion failed, -14 encoding failed, -15 packet
// not written, -16 frame not writable; lastError() holds the FFmpeg error behind the last failure.
//
// Threads: one thread at a time, the one that writes the muxer. Owned by its creator; frees everything it made.
class AVExportAudioTrack
{
public:
    AVExportAudioTrack() = default;
    ~AVExportAudioTrack();
    AVExportAudioTrack(const AVExportAudioTrack &) = delete;
    AVExportAudioTrack &operator=(const AVExportAudioTrack &) = delete;

    // Before the header: adds the stream (time base 1 / rate, mono below 2 channels, else stereo) and opens the
    // encoder with the rate it supports nearest to `sampleRate` and its first sample format.
    int open(AVFormatContext *output, int sampleRate, int channels, int bitrate);
    // The first sample's timestamp, before the first write.
    void setStart(int64_t pts) { m_nextPts = pts; }
    // Converts `frames` sample frames and encodes every whole encoder frame.
    int write(const uint8_t *pcm, int frames);
    // Encodes what is left as one shorter frame and drains the encoder.
    int finish();

    AVStream *stream() const { return m_stream; }
    // Timestamp (samples) of the next encoder frame.
    int64_t nextPts() const { return m_nextPts; }
    int lastError() const { return m_lastError; }

private:
    int encodeFrames(bool all);

    AVFormatContext *m_output = nullptr;
    AVStream *m_stream = nullptr;
    AVCodecContext *m_encoder = nullptr;
    SwrContext *m_resampler = nullptr;
    AVAudioFifo *m_fifo = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    uint8_t **m_converted = nullptr;
    int m_convertedCapacity = 0;
    int m_channels = 0;
    int m_frameSize = 0;
    int64_t m_nextPts = 0;
    int m_lastError = 0;
};
