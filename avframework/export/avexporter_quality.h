#pragma once

#include <cstdint>

struct AVCodecContext;
struct AVDictionary;
struct AVFrame;

// The encoders and quality settings of every export, shared by the exporter's FFmpeg path and the movie writer so
// that a codec looks the same whichever path wrote it.
//
// H.264 (libx264) and HEVC (libx265) encode at a constant quality that the job's bit rate caps (a VBV maximum rate
// with a two-second buffer): simple scenes come out small and busy ones never exceed the rate the user chose.
// Presets: x264 "superfast"; x265 "ultrafast", because its default preset is some 25 times slower than x264
// superfast on a CPU and its "ultrafast" is still within a few times of it. ProRes 4444 (prores_ks) has no rate
// control of its own: its profile fixes the quality.
//
// Any thread; plain functions.

enum AVExportVideoCodec {
    AVExportVideoCodec_H264 = 0,
    AVExportVideoCodec_HEVC = 1,
    AVExportVideoCodec_ProRes4444 = 2,
};

// Constant-quality factors (x264 and x265 scales; lower is better).
constexpr int AVExportQuality_H264Crf = 23;
constexpr int AVExportQuality_HEVCCrf = 28;
constexpr const char *AVExportQuality_H264Preset = "superfast";
constexpr const char *AVExportQuality_HEVCPreset = "ultrafast";

// FFmpeg's name of the encoder for `codec` ("libx264", "libx265", "prores_ks").
const char *AVExportQuality_EncoderName(int codec);

// Frames x265 holds back for its B-frames in the preset above. A movie of no more frames than that never fills the
// delay, and x265 then hands out packets whose decoding times it never set: such a movie is encoded without
// B-frames. Every HEVC encoder is therefore opened knowing whether the movie has more frames than this.
constexpr int AVExportQuality_HEVCFrameDelay = 2;

// Sets the rate control of `encoder` (not yet opened) for `codec` capped at `maxBitrate` bits a second, and adds the
// encoder's private options to `options` (preset, quality, profile); the caller frees the dictionary. `frames` is
// the number of frames the movie has, or -1 when it has more than AVExportQuality_HEVCFrameDelay (or is not known
// to have fewer); it only matters to HEVC.
void AVExportQuality_Apply(AVCodecContext *encoder, AVDictionary **options, int codec, int64_t maxBitrate,
                           int64_t frames);

// The colour of every export: BT.709 primaries, transfer and matrix in limited range. Encoders take the tags from
// their context when they open (x264, x265) or from each frame they encode (ProRes writes the frame's tags into
// its frame header, and the container's colour atom follows it), so the context is tagged before it opens and
// every frame sent to it carries the same tags.
void AVExportQuality_TagColour(AVCodecContext *encoder);
void AVExportQuality_TagColour(AVFrame *frame);

// The largest even value not above `side`: 4:2:0 and 4:2:2 encoders refuse odd widths and heights.
inline int AVExportQuality_EvenSide(int side)
{
    return side & ~1;
}
