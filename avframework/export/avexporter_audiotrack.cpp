/*
 * Turns interleaved 16-bit sound into encoded audio packets for a muxer. open builds the chain in
 * order, from stream and encoder to frame, resampler and FIFO, because the later parts take their
 * format, rate and sizes from the opened encoder. write resamples into a scratch buffer, queues
 * the result in the FIFO and lets encodeFrames cut it into encoder frames. finish sends the
 * remainder and drains the encoder, so it comes once, after the last write. The running sample
 * count m_nextPts stamps the frames.
 */
#include "avframework/export/avexporter_audiotrack.h"

#include "avframework/export/avexporter_mux.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdio>

namespace {

// Frame size of encoders that take any size.
constexpr int variableFrameSize = 10000;

// A rate missing from the encoder's zero-terminated list is replaced by the list's first entry,
// and the resampler then converts to that rate. An encoder without a list gets the wanted rate
// unchanged.
int supportedRate(const AVCodec *codec, int wanted)
{
    if (!codec->supported_samplerates)
        return wanted;
    for (const int *rate = codec->supported_samplerates; *rate; ++rate) {
        if (*rate == wanted)
            return wanted;
    }
    return codec->supported_samplerates[0];
}

} // namespace

AVExportAudioTrack::~AVExportAudioTrack()
{
    avcodec_free_context(&m_encoder);
    swr_free(&m_resampler);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    // The array of plane pointers and the sample block are separate allocations. The block, shared
    // by all planes, hangs on entry 0 and has to go before the array that points to it.
    if (m_converted) {
        av_freep(&m_converted[0]);
        av_freep(&m_converted);
    }
}

int AVExportAudioTrack::open(AVFormatContext *output, int sampleRate, int channels, int bitrate)
{
    m_output = output;
    const AVCodec *codec = avcodec_find_encoder(output->oformat->audio_codec);
    if (!codec)
        return -3;
    m_stream = avformat_new_stream(output, nullptr);
    if (!m_stream) {
        fprintf(stderr, "Could not allocate stream\n");
        return -4;
    }
    m_stream->id = int(output->nb_streams) - 1;
    m_encoder = avcodec_alloc_context3(codec);
    if (!m_encoder)
        return -7;
    m_encoder->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    m_encoder->bit_rate = bitrate;
    m_encoder->sample_rate = supportedRate(codec, sampleRate);
    av_channel_layout_default(&m_encoder->ch_layout, channels < 2 ? 1 : 2);
    m_encoder->time_base = AVRational{1, m_encoder->sample_rate};
    m_stream->time_base = m_encoder->time_base;
    // Must be set before the encoder is opened: it makes the encoder put its headers into
    // extradata, which the parameter copy below hands to the stream.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    m_lastError = avcodec_open2(m_encoder, codec, &options);
    // Opening leaves the options it did not recognise in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (m_lastError < 0 || avcodec_parameters_from_context(m_stream->codecpar, m_encoder) < 0)
        return -7;

    m_channels = channels;
    m_frameSize = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || m_encoder->frame_size <= 0
                      ? variableFrameSize
                      : m_encoder->frame_size;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet) {
        fprintf(stderr, "Error allocating an audio frame\n");
        return -8;
    }
    m_frame->format = m_encoder->sample_fmt;
    av_channel_layout_copy(&m_frame->ch_layout, &m_encoder->ch_layout);
    m_frame->sample_rate = m_encoder->sample_rate;
    // The buffer is allocated for this many samples, so it has to be the full frame size;
    // encodeFrames may lower the count later.
    m_frame->nb_samples = m_frameSize;
    m_lastError = av_frame_get_buffer(m_frame, 0);
    if (m_lastError < 0) {
        fprintf(stderr, "Error allocating an audio buffer\n");
        return -8;
    }

    // The input layout keeps the caller's channel count while the encoder has one or two, so the
    // resampler also mixes down, for example 6 channels to 2.
    AVChannelLayout input;
    av_channel_layout_default(&input, channels);
    m_lastError = swr_alloc_set_opts2(&m_resampler, &m_encoder->ch_layout, m_encoder->sample_fmt,
                                      m_encoder->sample_rate, &input, AV_SAMPLE_FMT_S16, sampleRate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (m_lastError < 0 || !m_resampler) {
        fprintf(stderr, "Could not allocate resampler context\n");
        return -9;
    }
    m_lastError = swr_init(m_resampler);
    if (m_lastError < 0) {
        fprintf(stderr, "Failed to initialize the resampling context\n");
        return -10;
    }
    // One second of converted sound a call, plus what a rate change may add.
    m_convertedCapacity = m_encoder->sample_rate + 256;
    m_lastError = av_samples_alloc_array_and_samples(&m_converted, nullptr, m_encoder->ch_layout.nb_channels,
                                                     m_convertedCapacity, m_encoder->sample_fmt, 0);
    // Two encoder frames are just the starting size; the FIFO grows when a write needs more room.
    m_fifo = m_lastError >= 0
                 ? av_audio_fifo_alloc(m_encoder->sample_fmt, m_encoder->ch_layout.nb_channels, m_frameSize * 2)
                 : nullptr;
    if (!m_fifo) {
        fprintf(stderr, "Error allocating an audio buffer\n");
        return -8;
    }
    return 0;
}

int AVExportAudioTrack::write(const uint8_t *pcm, int frames)
{
    // Steps through the caller's sound, so it counts input channels, not the encoder's: 4 bytes
    // per sample frame for stereo.
    const int frameBytes = m_channels * 2;
    while (frames > 0) {
        // Limits a pass to one second at the encoder's rate. At 48000 the capacity is 48256, so
        // 100000 frames go in as 48000, 48000 and 4000.
        const int count = std::min(frames, m_convertedCapacity - 256);
        const uint8_t *input = pcm;
        const int converted = swr_convert(m_resampler, m_converted, m_convertedCapacity, &input, count);
        if (converted < 0) {
            m_lastError = converted;
            fprintf(stderr, "Error while converting\n");
            return -13;
        }
        if (av_audio_fifo_write(m_fifo, reinterpret_cast<void **>(m_converted), converted) < converted) {
            m_lastError = AVERROR(ENOMEM);
            fprintf(stderr, "Error while converting\n");
            return -13;
        }
        pcm += size_t(count) * size_t(frameBytes);
        frames -= count;
        // Encoding after every pass keeps less than one encoder frame waiting in the FIFO, however
        // long the input is.
        const int encoded = encodeFrames(false);
        if (encoded != 0)
            return encoded;
    }
    return 0;
}

// Without `all`, a remainder shorter than a frame stays queued for the next write. With a frame
// size of 1024, 2500 queued samples starting at timestamp 0 give frames at 0 and 1024 and leave
// 452; with `all` these follow as a short frame at 2048.
int AVExportAudioTrack::encodeFrames(bool all)
{
    while (av_audio_fifo_size(m_fifo) >= m_frameSize || (all && av_audio_fifo_size(m_fifo) > 0)) {
        // Restored before the writable check, because a frame whose buffer the encoder still
        // references gets a new buffer sized by this count.
        m_frame->nb_samples = m_frameSize;
        m_lastError = av_frame_make_writable(m_frame);
        if (m_lastError < 0)
            return -16;
        const int count = std::min(m_frameSize, av_audio_fifo_size(m_fifo));
        av_audio_fifo_read(m_fifo, reinterpret_cast<void **>(m_frame->data), count);
        m_frame->nb_samples = count;
        m_frame->pts = m_nextPts;
        m_nextPts += count;
        bool writeError = false;
        m_lastError = AVExportMux_Encode(m_output, m_encoder, m_stream, m_frame, m_packet, nullptr, &writeError);
        if (m_lastError < 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {0};
            av_strerror(m_lastError, text, sizeof(text));
            fprintf(stderr, writeError ? "Error while writing audio frame: %s\n" : "Error encoding audio frame: %s\n",
                    text);
            return writeError ? -15 : -14;
        }
    }
    return 0;
}

int AVExportAudioTrack::finish()
{
    const int rest = encodeFrames(true);
    if (rest != 0)
        return rest;
    bool writeError = false;
    // A null frame tells the encoder that no more input comes, so it releases the packets it still
    // holds back.
    m_lastError = AVExportMux_Encode(m_output, m_encoder, m_stream, nullptr, m_packet, nullptr, &writeError);
    if (m_lastError < 0)
        return writeError ? -15 : -14;
    return 0;
}
