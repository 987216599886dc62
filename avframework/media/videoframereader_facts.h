#pragma once

#include <QString>

#include <cstdint>

struct AVCodecParameters;
struct AVStream;

// What the platform video reader tells about a video track before it decodes it: the codec's four-character code
// and readable name, alpha and HDR. Plain functions without shared state; any thread.

// Four-character codes as numbers, first character in the lowest byte (FFmpeg's codec_tag order).
constexpr uint32_t VideoFrameReader_FourCC(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

// The track's code: the container's sample-entry code where it has one of the known codecs ("hev1" counts as
// "hvc1": the same codec with its parameter sets in the stream), else one derived from the codec (and for ProRes
// its profile), else the container's code as it is, else the first four letters of FFmpeg's codec name.
uint32_t VideoFrameReader_CodecType(const AVStream *stream);

// "Apple ProRes 4444", "H.264/AVC", ... for the known codes; "Unknown (abcd)" for any other.
QString VideoFrameReader_CodecName(uint32_t codecType);

// The four characters of a code; unprintable bytes become '?'.
QString VideoFrameReader_CodeText(uint32_t codecType);

// Alpha: ProRes 4444 (XQ) and HEVC with alpha always; otherwise a decoded pixel format with alpha, or a container
// that marks an alpha channel (Matroska "alpha_mode").
bool VideoFrameReader_HasAlpha(const AVStream *stream, uint32_t codecType);

// 1 for the PQ transfer (SMPTE ST 2084), 2 for HLG (ARIB STD-B67), 0 for none.
int VideoFrameReader_HdrType(const AVCodecParameters *parameters);
