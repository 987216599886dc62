#pragma once

#include <cstdint>

struct AVPacket;

// Frame format codes: what StreamFrame::data holds. The same numbers tag the textures that carry video planes.
enum AVStreamFrameFormat {
    AVStreamFrameFormat_BGRA = 0,     // 32-bit BGRA rows of `stride` pixels; audio frames carry 0 too (interleaved s16)
    AVStreamFrameFormat_YUV420P = 1,  // Y plane, then U, then V, packed one after the other
    AVStreamFrameFormat_UYVY422 = 2,  // packed U Y V Y, one plane
    AVStreamFrameFormat_NV12 = 3,     // Y plane, then the interleaved UV plane
    AVStreamFrameFormat_P010 = 7,     // 10-bit two-plane 4:2:0 in 16-bit words
    AVStreamFrameFormat_YUV420P10 = 8 // 10-bit planar 4:2:0 in 16-bit little-endian words
};

// Colour flags of video frames.
enum AVStreamColorFlag {
    AVStreamColor_None = 0,
    AVStreamColor_PQ = 1,         // SMPTE ST 2084 transfer (codes 7, 8)
    AVStreamColor_HLG = 2,        // ARIB STD-B67 transfer (codes 7, 8)
    AVStreamColor_FullRange = 10, // full-range 8-bit YUV (codes 1, 3)
    AVStreamColor_BT601 = 100     // YUV of the standard-definition matrix (any YUV code)
};

// One decoded frame in a stream's frame queue, tagged with the seek serial of the packet it came from. Move-only: the
// frame owns `data` (new[]) and frees it when destroyed, so every drop path releases it; releaseData hands the bytes
// to a consumer, who then deletes them with delete[].
struct StreamFrame
{
    uint8_t *data = nullptr;
    int32_t format = AVStreamFrameFormat_BGRA;
    int32_t stride = 0;   // row length of the first plane as the decoder laid it out
    int32_t height = 0;   // rows of the first plane
    int32_t width = 0;    // visible width in pixels (0 for code 0)
    int32_t size = 0;     // bytes in data
    double time = 0;      // video: seconds of media; audio: position in samples of the stretched timeline
    double duration = 0;  // seconds of media
    int32_t serial = 0;
    int32_t colorFlag = AVStreamColor_None;

    StreamFrame() = default;
    StreamFrame(StreamFrame &&other) noexcept { *this = static_cast<StreamFrame &&>(other); }
    StreamFrame &operator=(StreamFrame &&other) noexcept;
    StreamFrame(const StreamFrame &) = delete;
    StreamFrame &operator=(const StreamFrame &) = delete;
    ~StreamFrame() { delete[] data; }

    bool isEmpty() const { return data == nullptr; }
    uint8_t *releaseData()
    {
        uint8_t *bytes = data;
        data = nullptr;
        size = 0;
        return bytes;
    }
};

// One demultiplexed packet in a stream's packet queue, with the serial under which it was read. Move-only; owns its
// FFmpeg packet. An empty StreamPacket (no packet) asks the decoder to drain.
struct StreamPacket
{
    AVPacket *packet = nullptr;
    int32_t serial = 0;

    StreamPacket() = default;
    StreamPacket(AVPacket *p, int32_t s) : packet(p), serial(s) {}
    StreamPacket(StreamPacket &&other) noexcept { *this = static_cast<StreamPacket &&>(other); }
    StreamPacket &operator=(StreamPacket &&other) noexcept;
    StreamPacket(const StreamPacket &) = delete;
    StreamPacket &operator=(const StreamPacket &) = delete;
    ~StreamPacket();

    bool isEmpty() const;
};
