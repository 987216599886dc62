// The export's software path: every composed frame is read back from the GPU, converted by swscale and encoded by
// FFmpeg; the mixed sound is converted by swresample and encoded by the container's audio encoder; both are
// interleaved into one file by FFmpeg's muxer.
#include "avframework/export/avexporter.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter_audiotrack.h"
#include "avframework/export/avexporter_encodestage.h"
#include "avframework/export/avexporter_mux.h"
#include "avframework/export/avexporter_pixels.h"
#include "avframework/export/avexporter_quality.h"
#include "avframework/export/avexporter_scaler.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <QDebug>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Steps the encoding stage may run behind the composing: two frames in the queue and one being encoded keep both
// threads busy without holding more than a few frames of memory.
constexpr int encodeStageDepth = 2;

// Failure codes of this path (the Finished value).
enum FFmpegPathResult {
    NoEncoder = -3,
    NoStream = -4,
    VideoEncoderNotOpened = -5,
    VideoFrameNotAllocated = -6,
    FileNotOpened = -11,
    HeaderNotWritten = -12,
    ConversionFailed = -13,
    VideoNotSent = -17,
    VideoPacketNotWritten = -18,
};

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// The video side of the file: encoder, stream, frame in the encoder's format, scaler.
struct VideoOutput {
    AVStream *stream = nullptr;
    AVCodecContext *encoder = nullptr;
    AVFrame *frame = nullptr;
    std::unique_ptr<AVExportScaler> scaler;
    int width = 0;
    int height = 0;
    bool straightAlpha = false; // the encoder's format keeps alpha: colour goes in unpremultiplied

    ~VideoOutput()
    {
        avcodec_free_context(&encoder);
        av_frame_free(&frame);
    }
};

// The wanted pixel format when the encoder offers it, else nv12, else yuv420p.
AVPixelFormat choosePixelFormat(const AVCodec *codec, AVPixelFormat wanted)
{
    if (!codec->pix_fmts)
        return wanted;
    bool hasNv12 = false;
    for (const AVPixelFormat *format = codec->pix_fmts; *format != AV_PIX_FMT_NONE; ++format) {
        if (*format == wanted)
            return wanted;
        hasNv12 = hasNv12 || *format == AV_PIX_FMT_NV12;
    }
    return hasNv12 ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P;
}

int addVideoStream(VideoOutput *video, AVFormatContext *output, int width, int height, int frameRate, int codec,
                   bool alpha, int bitrate)
{
    // ProRes goes through FFmpeg's own "prores" encoder on this path; H.264 and HEVC through the export encoders.
    const char *name = codec == AVExporterCodec_ProRes ? "prores"
                       : codec == AVExporterCodec_H264 ? AVExportQuality_EncoderName(AVExportVideoCodec_H264)
                                                       : AVExportQuality_EncoderName(AVExportVideoCodec_HEVC);
    const AVCodec *encoder = avcodec_find_encoder_by_name(name);
    if (!encoder)
        return NoEncoder;
    video->stream = avformat_new_stream(output, nullptr);
    if (!video->stream) {
        fprintf(stderr, "Could not allocate stream\n");
        return NoStream;
    }
    video->stream->id = int(output->nb_streams) - 1;
    video->encoder = avcodec_alloc_context3(encoder);
    if (!video->encoder)
        return NoEncoder;
    AVCodecContext *c = video->encoder;
    video->width = AVExportQuality_EvenSide(width);
    video->height = AVExportQuality_EvenSide(height);
    c->bit_rate = bitrate;
    c->width = video->width;
    c->height = video->height;
    c->time_base = AVRational{1, frameRate};
    c->framerate = AVRational{frameRate, 1};
    video->stream->time_base = c->time_base;
    c->gop_size = 12;
    AVExportQuality_TagColour(c);
    const AVPixelFormat wanted = codec == AVExporterCodec_ProRes
                                     ? (alpha ? AV_PIX_FMT_YUVA444P10LE : AV_PIX_FMT_YUV422P10LE)
                                     : AV_PIX_FMT_YUV420P;
    c->pix_fmt = choosePixelFormat(encoder, wanted);
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(c->pix_fmt);
    video->straightAlpha = descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return 0;
}

int openVideo(VideoOutput *video, int codec, int bitrate, int64_t frames)
{
    AVCodecContext *c = video->encoder;
    AVDictionary *options = nullptr;
    if (codec != AVExporterCodec_ProRes) {
        const int kind = codec == AVExporterCodec_H264 ? AVExportVideoCodec_H264 : AVExportVideoCodec_HEVC;
        AVExportQuality_Apply(c, &options, kind, bitrate, frames);
    }
    av_dict_set(&options, "threads", "auto", AV_DICT_DONT_OVERWRITE);
    const int opened = avcodec_open2(c, c->codec, &options);
    av_dict_free(&options);
    if (opened < 0) {
        qWarning().noquote() << "Export: the video encoder cannot be opened:" << errorText(opened);
        return VideoEncoderNotOpened;
    }
    if (avcodec_parameters_from_context(video->stream->codecpar, c) < 0)
        return VideoEncoderNotOpened;
    if (codec == AVExporterCodec_HEVC)
        video->stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    video->frame = av_frame_alloc();
    if (!video->frame) {
        fprintf(stderr, "Could not allocate video frame\n");
        return VideoFrameNotAllocated;
    }
    video->frame->format = c->pix_fmt;
    video->frame->width = c->width;
    video->frame->height = c->height;
    AVExportQuality_TagColour(video->frame);
    if (av_frame_get_buffer(video->frame, 32) < 0) {
        fprintf(stderr, "Could not allocate frame data.\n");
        return VideoFrameNotAllocated;
    }
    return 0;
}

} // namespace

int AVExporter::encodeWithFFmpeg()
{
    if (!openExport()) {
        closeExport();
        return reportAndReturn(finishFile(AVExporterResult_NoGl));
    }

    const std::string partial = temporaryPath();
    // The container follows the output path's extension (QuickTime for ProRes); the file is written under the
    // temporary name until it is complete.
    const AVOutputFormat *format = av_guess_format(m_codec == AVExporterCodec_ProRes ? "mov" : nullptr,
                                                   m_outputPath.c_str(), nullptr);
    AVFormatContext *output = nullptr;
    if (format)
        avformat_alloc_output_context2(&output, format, nullptr, partial.c_str());
    if (!output) {
        qWarning("Export: no container for %s", m_outputPath.c_str());
        // Like every other failure, this one hands the composition back ready for the preview.
        closeExport();
        return reportAndReturn(finishFile(AVExporterResult_NoOutput));
    }

    int result = 0;
    VideoOutput video;
    std::unique_ptr<AVExportAudioTrack> audio;
    const bool withVideo = output->oformat->video_codec != AV_CODEC_ID_NONE;
    const int64_t frameCount = videoFrameCount();
    if (withVideo)
        result = addVideoStream(&video, output, m_width, m_height, m_frameRate, m_codec, m_alpha, m_videoBitrate);
    if (result == 0 && withVideo)
        result = openVideo(&video, m_codec, m_videoBitrate, frameCount);
    if (result == 0 && output->oformat->audio_codec != AV_CODEC_ID_NONE && m_composition->hasLoadedSound()) {
        audio = std::make_unique<AVExportAudioTrack>();
        result = audio->open(output, m_audioSampleRate, m_audioChannels, m_audioBitrate);
    }
    AVPacket *packet = result == 0 ? av_packet_alloc() : nullptr;
    bool fileOpen = false;
    if (result == 0) {
        av_dump_format(output, 0, partial.c_str(), 1);
        if (!(output->oformat->flags & AVFMT_NOFILE)) {
            const int opened = avio_open(&output->pb, partial.c_str(), AVIO_FLAG_WRITE);
            if (opened < 0) {
                fprintf(stderr, "Could not open '%s': %s\n", partial.c_str(), qPrintable(errorText(opened)));
                result = AVExporter_IsNoRoomError(opened) ? int(AVExporterResult_NoRoom) : int(FileNotOpened);
            }
            fileOpen = opened >= 0;
        }
    }
    if (result == 0) {
        const int written = avformat_write_header(output, nullptr);
        if (written < 0) {
            fprintf(stderr, "Error occurred when opening output file: %s\n", qPrintable(errorText(written)));
            result = HeaderNotWritten;
        }
    }

    bool videoActive = result == 0 && withVideo;
    bool audioActive = result == 0 && audio != nullptr;
    int64_t nextFrame = 0;
    int64_t samplesTaken = 0;
    const AVRational videoBase{1, m_frameRate};
    const AVRational audioBase{1, m_audioSampleRate};
    const size_t frameBytes = size_t(video.width) * size_t(video.height) * 4;
    const size_t secondOfSound = size_t(m_audioSampleRate) * size_t(m_audioChannels) * 2;
    // Conversion and encoding run on the stage while this thread composes and reads back the next frames.
    AVExportEncodeStage stage(encodeStageDepth);
    VideoOutput *videoOut = &video;
    AVExportAudioTrack *audioOut = audio.get();
    const auto encodeVideo = [videoOut, output, packet](AVFrame *frame) {
        // The empty frame at the end drains the encoder completely in this one step.
        bool writeError = false;
        const int sent = AVExportMux_Encode(output, videoOut->encoder, videoOut->stream, frame, packet, nullptr,
                                            &writeError);
        if (sent >= 0)
            return 0;
        fprintf(stderr, writeError ? "Error while writing video frame: %s\n" : "Error encoding video frame: %s\n",
                qPrintable(errorText(sent)));
        return int(writeError ? VideoPacketNotWritten : VideoNotSent);
    };

    // The oldest frame in flight goes to the stage, which converts it where it was read back into (a frame whose
    // colour must be made straight first is copied into frame memory of the stage) and encodes it.
    int64_t framesPosted = 0;
    const auto convertAndEncode = [videoOut, encodeVideo](const uint8_t *source, int stride, int64_t pts) {
        VideoOutput &v = *videoOut;
        if (!v.scaler && !(v.scaler = AVExportScaler::create(v.width, v.height, v.encoder->pix_fmt)))
            return int(AVExporterResult_ScalerFailed);
        if (av_frame_make_writable(v.frame) < 0)
            return int(VideoFrameNotAllocated);
        if (!v.scaler->convert(source, stride, v.frame)) {
            fprintf(stderr, "Error while converting\n");
            return int(ConversionFailed);
        }
        v.frame->pts = pts;
        return 0;
    };
    const auto postOldestFrame = [&]() {
        const int64_t pts = framesPosted++;
        bool posted = false;
        if (video.straightAlpha) {
            std::vector<uint8_t> pixels = stage.takeBuffer(frameBytes);
            if (!takeComposedFrame(pixels.data(), video.width * 4, false))
                return int(AVExporterResult_ReadBackFailed);
            posted = stage.post([&stage, videoOut, encodeVideo, convertAndEncode, pts,
                                 pixels = std::move(pixels)]() mutable {
                VideoOutput &v = *videoOut;
                AVExportPixels_Unpremultiply(pixels.data(), v.width, v.height, v.width * 4);
                const int converted = convertAndEncode(pixels.data(), v.width * 4, pts);
                stage.giveBack(std::move(pixels));
                return converted != 0 ? converted : encodeVideo(v.frame);
            });
        } else {
            const uint8_t *pixels = nullptr;
            int stride = 0;
            const int loan = lendComposedFrame(&pixels, &stride);
            if (loan < 0)
                return int(AVExporterResult_ReadBackFailed);
            posted = stage.post([this, videoOut, encodeVideo, convertAndEncode, pts, pixels, stride, loan]() {
                const int converted = convertAndEncode(pixels, stride, pts);
                markComposedFrameRead(loan);
                return converted != 0 ? converted : encodeVideo(videoOut->frame);
            });
        }
        return posted ? 0 : stage.result();
    };

    while (result == 0 && (videoActive || audioActive)) {
        waitWhilePaused();
        if (m_stop) {
            result = AVExporterResult_Cancelled;
            break;
        }
        if (readinessFailed()) {
            result = AVExporterResult_SegmentNotReady;
            break;
        }
        const bool videoStep =
            videoActive && (!audioActive || av_compare_ts(nextFrame, videoBase, samplesTaken, audioBase) <= 0);
        bool posted = true;
        if (videoStep) {
            const double t = double(nextFrame) / m_frameRate;
            if (nextFrame < frameCount) {
                if (composeAndQueue(t, video.width, video.height, false) < 0) {
                    result = AVExporterResult_ReadBackFailed;
                    break;
                }
                ++nextFrame;
                // While the GL works on this frame, the oldest one in flight goes on to the encoder.
                if (isReadBackFull())
                    result = postOldestFrame();
            } else {
                // The frames still in flight, then the empty frame that drains the encoder.
                while (result == 0 && framesInFlight() > 0)
                    result = postOldestFrame();
                if (result == 0)
                    posted = stage.post([encodeVideo] { return encodeVideo(nullptr); });
                videoActive = false;
            }
            if (result != 0)
                break;
        } else {
            std::vector<uint8_t> pcm = stage.takeBuffer(secondOfSound);
            const int read = pullAudio(double(samplesTaken) / m_audioSampleRate, pcm.data(), int(pcm.size()),
                                       samplesTaken);
            if (read == 0) {
                posted = stage.post([audioOut] { return audioOut->finish(); });
                audioActive = false;
            } else {
                const int frames = read / (m_audioChannels * 2);
                samplesTaken += frames;
                posted = stage.post([&stage, audioOut, frames, pcm = std::move(pcm)]() mutable {
                    const int written = audioOut->write(pcm.data(), frames);
                    stage.giveBack(std::move(pcm));
                    return written;
                });
            }
        }
        if (!posted) {
            result = stage.result();
            break;
        }
        const double videoPosition = double(nextFrame) / m_frameRate;
        const double audioPosition = double(samplesTaken) / m_audioSampleRate;
        afterStep(videoPosition, audioPosition, audio != nullptr,
                  audio ? (videoPosition + audioPosition) / 2 : videoPosition);
    }
    // The last step may have been the one that found a segment that cannot be made ready.
    if (result == 0 && readinessFailed())
        result = AVExporterResult_SegmentNotReady;
    if (result == 0)
        result = stage.drain();
    else
        stage.discard();

    if (result == 0) {
        const int trailer = av_write_trailer(output);
        if (trailer < 0) {
            qWarning().noquote() << "Export: the file could not be completed:" << errorText(trailer);
            result = AVExporterResult_TrailerFailed;
        }
    }
    av_packet_free(&packet);
    audio.reset();
    // Whichever step met it (the header, a packet, the trailer), a write the disk refused is the file's error.
    if (result != 0 && result != AVExporterResult_Cancelled && fileOpen && output->pb
        && AVExporter_IsNoRoomError(output->pb->error))
        result = AVExporterResult_NoRoom;
    if (fileOpen)
        avio_closep(&output->pb);
    avformat_free_context(output);
    closeExport();
    return reportAndReturn(finishFile(result));
}
