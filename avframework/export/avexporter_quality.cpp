/*
 * Picks the FFmpeg encoder for a codec number, fills its context and option dictionary before it
 * opens, and puts the same colour tags on the context and on frames. Codec numbers it does not
 * know are treated as H.264.
 */
#include "avframework/export/avexporter_quality.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cstdint>

const char *AVExportQuality_EncoderName(int codec)
{
    switch (codec) {
    case AVExportVideoCodec_HEVC:
        return "libx265";
    case AVExportVideoCodec_ProRes4444:
        return "prores_ks";
    default:
        return "libx264";
    }
}

void AVExportQuality_Apply(AVCodecContext *encoder, AVDictionary **options, int codec, int64_t maxBitrate,
                           int64_t frames)
{
    // The rate cap and the CRF do not apply here, so the context stays as it is and only the
    // profile is set.
    if (codec == AVExportVideoCodec_ProRes4444) {
        av_dict_set(options, "profile", "4444", 0);
        return;
    }
    // Constant quality under a cap: no average bit rate is asked for, so the encoder does not pad simple frames.
    encoder->bit_rate = 0;
    encoder->rc_max_rate = maxBitrate;
    // Two seconds at the cap: 10,000,000 bits a second gives 20,000,000 bits. The field is an int,
    // so a cap above 1,073,741,823 ends at INT32_MAX.
    encoder->rc_buffer_size = int(std::min<int64_t>(maxBitrate * 2, INT32_MAX));
    const bool hevc = codec == AVExportVideoCodec_HEVC;
    av_dict_set(options, "preset", hevc ? AVExportQuality_HEVCPreset : AVExportQuality_H264Preset, 0);
    av_dict_set_int(options, "crf", hevc ? AVExportQuality_HEVCCrf : AVExportQuality_H264Crf, 0);
    if (hevc) {
        // -1 must not count as few: 0 to 2 frames turn B-frames off, 3 or more and -1 leave them
        // to the preset.
        const bool fewFrames = frames >= 0 && frames <= AVExportQuality_HEVCFrameDelay;
        av_dict_set(options, "x265-params", fewFrames ? "log-level=error:bframes=0" : "log-level=error", 0);
    }
}

void AVExportQuality_TagColour(AVCodecContext *encoder)
{
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->colorspace = AVCOL_SPC_BT709;
    encoder->color_range = AVCOL_RANGE_MPEG;
}

void AVExportQuality_TagColour(AVFrame *frame)
{
    frame->color_primaries = AVCOL_PRI_BT709;
    frame->color_trc = AVCOL_TRC_BT709;
    frame->colorspace = AVCOL_SPC_BT709;
    frame->color_range = AVCOL_RANGE_MPEG;
}
