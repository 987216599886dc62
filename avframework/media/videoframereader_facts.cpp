/*
 * Describes a video stream from the facts its demuxer has already filled in; no decoder is opened.
 * VideoFrameReader_CodecType reduces the stream to one four-character code, which
 * VideoFrameReader_CodecName turns into text and VideoFrameReader_HasAlpha takes as its first
 * evidence. The HDR answer needs the codec parameters alone. One table supplies the readable names
 * and also decides which container codes are accepted as they stand, so a new row changes both
 * results.
 */
#include "avframework/media/videoframereader_facts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <cstdlib>
#include <cstring>

namespace {

struct CodecNameEntry
{
    uint32_t code;
    const char *name;
};

const CodecNameEntry kCodecNames[] = {
    {VideoFrameReader_FourCC("ap4h"), "Apple ProRes 4444"},
    {VideoFrameReader_FourCC("ap4x"), "Apple ProRes 4444 XQ"},
    {VideoFrameReader_FourCC("apch"), "Apple ProRes 422 HQ"},
    {VideoFrameReader_FourCC("apcn"), "Apple ProRes 422"},
    {VideoFrameReader_FourCC("apco"), "Apple ProRes 422 Proxy"},
    {VideoFrameReader_FourCC("apcs"), "Apple ProRes 422 LT"},
    {VideoFrameReader_FourCC("aprh"), "Apple ProRes RAW HQ"},
    {VideoFrameReader_FourCC("aprn"), "Apple ProRes RAW"},
    {VideoFrameReader_FourCC("avc1"), "H.264/AVC"},
    {VideoFrameReader_FourCC("hvc1"), "H.265/HEVC"},
    {VideoFrameReader_FourCC("mp1v"), "MPEG-1"},
    {VideoFrameReader_FourCC("mp2v"), "MPEG-2"},
    {VideoFrameReader_FourCC("mp4v"), "MPEG-4 Part 2"},
    {VideoFrameReader_FourCC("muxa"), "H.265/HEVC with Alpha"},
    {VideoFrameReader_FourCC("vp09"), "VP9"},
};

bool isKnown(uint32_t code)
{
    for (const CodecNameEntry &entry : kCodecNames) {
        if (entry.code == code)
            return true;
    }
    return false;
}

// Returns 0 for a codec without a mapping, which the caller takes as "no answer" and moves on to
// its next fallback.
uint32_t codeOfCodec(const AVCodecParameters *parameters)
{
    switch (parameters->codec_id) {
    case AV_CODEC_ID_H264:
        return VideoFrameReader_FourCC("avc1");
    case AV_CODEC_ID_HEVC:
        return VideoFrameReader_FourCC("hvc1");
    case AV_CODEC_ID_VP9:
        return VideoFrameReader_FourCC("vp09");
    case AV_CODEC_ID_MPEG1VIDEO:
        return VideoFrameReader_FourCC("mp1v");
    case AV_CODEC_ID_MPEG2VIDEO:
        return VideoFrameReader_FourCC("mp2v");
    case AV_CODEC_ID_MPEG4:
        return VideoFrameReader_FourCC("mp4v");
    case AV_CODEC_ID_PRORES:
        switch (parameters->profile) {
        case FF_PROFILE_PRORES_PROXY:
            return VideoFrameReader_FourCC("apco");
        case FF_PROFILE_PRORES_LT:
            return VideoFrameReader_FourCC("apcs");
        case FF_PROFILE_PRORES_HQ:
            return VideoFrameReader_FourCC("apch");
        case FF_PROFILE_PRORES_4444:
            return VideoFrameReader_FourCC("ap4h");
        case FF_PROFILE_PRORES_XQ:
            return VideoFrameReader_FourCC("ap4x");
        // The standard 422 profile lands here, and so does an unset or unlisted one.
        default:
            return VideoFrameReader_FourCC("apcn");
        }
    default:
        return 0;
    }
}

} // namespace

uint32_t VideoFrameReader_CodecType(const AVStream *stream)
{
    const AVCodecParameters *parameters = stream->codecpar;
    uint32_t tag = parameters->codec_tag;
    if (tag == VideoFrameReader_FourCC("hev1"))
        tag = VideoFrameReader_FourCC("hvc1");
    if (isKnown(tag))
        return tag;
    // A container's own tag such as "H264" is not in the table, so the codec id decides and gives
    // "avc1"; so does a tag of 0.
    if (const uint32_t derived = codeOfCodec(parameters))
        return derived;
    if (tag != 0)
        return tag;
    // Short names keep their trailing spaces: "vp8" becomes "vp8 ", while "theora" is cut to
    // "theo". The fifth element is the terminator that VideoFrameReader_FourCC's array parameter
    // has room for.
    char letters[5] = {' ', ' ', ' ', ' ', 0};
    const char *name = avcodec_get_name(parameters->codec_id);
    for (int i = 0; i < 4 && name && name[i]; ++i)
        letters[i] = name[i];
    return VideoFrameReader_FourCC(letters);
}

QString VideoFrameReader_CodeText(uint32_t codecType)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((codecType >> (8 * i)) & 0xff);
        // Bytes from 0x80 up fail one of the two bounds whether char is signed (negative) or
        // unsigned (above 0x7e).
        text.append((c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QLatin1Char('?'));
    }
    return text;
}

QString VideoFrameReader_CodecName(uint32_t codecType)
{
    for (const CodecNameEntry &entry : kCodecNames) {
        if (entry.code == codecType)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("Unknown (%1)").arg(VideoFrameReader_CodeText(codecType));
}

bool VideoFrameReader_HasAlpha(const AVStream *stream, uint32_t codecType)
{
    if (codecType == VideoFrameReader_FourCC("ap4h") || codecType == VideoFrameReader_FourCC("ap4x") ||
        codecType == VideoFrameReader_FourCC("muxa"))
        return true;
    // An unset format (-1) has no descriptor, so the question passes on to the metadata.
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(AVPixelFormat(stream->codecpar->format));
    if (descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA))
        return true;
    // VP9 in Matroska carries alpha beside the main picture, so the pixel format alone does not
    // show it. A value of "1" counts as alpha; "0" or text that is not a number gives 0 and does
    // not.
    const AVDictionaryEntry *mode = av_dict_get(stream->metadata, "alpha_mode", nullptr, 0);
    return mode && mode->value && std::atoi(mode->value) > 0;
}

int VideoFrameReader_HdrType(const AVCodecParameters *parameters)
{
    // Only the transfer function counts: wide primaries or a high bit depth without it still give
    // 0.
    if (parameters->color_trc == AVCOL_TRC_SMPTE2084)
        return 1;
    if (parameters->color_trc == AVCOL_TRC_ARIB_STD_B67)
        return 2;
    return 0;
}
