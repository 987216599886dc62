/*
 * Decodes one video stream picture by picture with FFmpeg's send and receive calls. create sets up
 * the demuxer, the decoder and the packet and frames that are reused throughout. next asks the
 * decoder for a picture and feeds it packets until one comes out; the picture can then go through
 * softwareFrame to toBGRA. m_draining and m_ended record how far the end of the stream has been
 * reached, and seek clears both, so decoding can resume after the end.
 */
#include "avframework/media/videoframereader_player.h"

#include "avframework/media/avmedia_open.h"
#include "avframework/media/avvideopicture.h"
#include "avframework/platform/avpixelbuffer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <limits>

std::unique_ptr<VideoFrameReaderPlayer> VideoFrameReaderPlayer::create(const std::string &path, QString *error,
                                                                       Threads threads)
{
    // Owned from the start, so that each failure return below lets the destructor release what has
    // been made so far.
    std::unique_ptr<VideoFrameReaderPlayer> player(new VideoFrameReaderPlayer);
    int result = AVMedia_OpenFile(path.c_str(), &player->m_format);
    if (result < 0) {
        *error = QStringLiteral("cannot open the file (%1)").arg(result);
        return nullptr;
    }
    if (avformat_find_stream_info(player->m_format, nullptr) < 0) {
        *error = QStringLiteral("cannot read the stream facts");
        return nullptr;
    }
    const AVCodec *decoder = nullptr;
    player->m_index = av_find_best_stream(player->m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (player->m_index < 0 || !decoder) {
        *error = QStringLiteral("no decodable video stream");
        return nullptr;
    }
    AVStream *stream = player->m_format->streams[player->m_index];
    // FFmpeg's own VP9 decoder ignores the alpha that Matroska stores beside the picture; the
    // libvpx one decodes it. A build without libvpx keeps the decoder found above.
    if (stream->codecpar->codec_id == AV_CODEC_ID_VP9) {
        if (const AVCodec *vpx = avcodec_find_decoder_by_name("libvpx-vp9"))
            decoder = vpx;
    }
    player->m_start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    player->m_decoder = avcodec_alloc_context3(decoder);
    if (!player->m_decoder || avcodec_parameters_to_context(player->m_decoder, stream->codecpar) < 0) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    player->m_decoder->pkt_timebase = stream->time_base;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", threads == Threads::One ? "1" : "auto", 0);
    result = avcodec_open2(player->m_decoder, decoder, &options);
    // avcodec_open2 leaves options it did not use in the dictionary, so it is freed before the
    // result is looked at.
    av_dict_free(&options);
    if (result < 0) {
        *error = QStringLiteral("the decoder does not open (%1)").arg(result);
        return nullptr;
    }
    player->m_packet = av_packet_alloc();
    player->m_frame = av_frame_alloc();
    player->m_software = av_frame_alloc();
    if (!player->m_packet || !player->m_frame || !player->m_software) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    return player;
}

VideoFrameReaderPlayer::~VideoFrameReaderPlayer()
{
    sws_freeContext(m_sws);
    av_frame_free(&m_software);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    AVMedia_CloseFile(&m_format);
}

bool VideoFrameReaderPlayer::seek(double time)
{
    const AVRational timeBase = m_format->streams[m_index]->time_base;
    // With a time base of 1/1024 and a first timestamp of 512, time 2.0 gives 512 + 2048 = 2560.
    // Negative times go to the start.
    const int64_t target = m_start + int64_t(std::max(0.0, time) / av_q2d(timeBase));
    // The first try forbids landing after the target. The second lifts that limit, for a file with
    // no seek point early enough, and may land later than asked.
    if (avformat_seek_file(m_format, m_index, INT64_MIN, target, target, 0) < 0 &&
        avformat_seek_file(m_format, m_index, INT64_MIN, target, INT64_MAX, 0) < 0)
        return false;
    // Drops pictures and references from the old position; a drained decoder also accepts packets
    // again only after a flush.
    avcodec_flush_buffers(m_decoder);
    m_draining = false;
    m_ended = false;
    return true;
}

const AVFrame *VideoFrameReaderPlayer::next(double *time)
{
    const AVRational timeBase = m_format->streams[m_index]->time_base;
    // A decoder that fails picture after picture has nothing more to give.
    constexpr int kMaxErrorsInARow = 64;
    // Local to the call, and the call returns on the first good picture, so this counts failures
    // without a picture in between.
    int errors = 0;
    while (!m_ended) {
        const int received = avcodec_receive_frame(m_decoder, m_frame);
        if (received >= 0) {
            // A picture without a timestamp gets NaN, which callers must test for before comparing
            // times. Pictures stamped before the stream's start are reported as 0.
            const int64_t stamp = m_frame->best_effort_timestamp;
            *time = stamp == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN()
                                            : std::max(0.0, (stamp - m_start) * av_q2d(timeBase));
            return m_frame;
        }
        if (received == AVERROR_EOF) {
            m_ended = true;
            break;
        }
        if (received != AVERROR(EAGAIN)) {
            // A damaged picture: the decoder goes on with the next one.
            if (++errors >= kMaxErrorsInARow)
                m_ended = true;
            continue;
        }
        // The decoder wants input although the end was already signalled; without this exit the
        // loop would keep reading past the end.
        if (m_draining) {
            m_ended = true;
            break;
        }
        const int read = av_read_frame(m_format, m_packet);
        // Any read failure counts as the end of input, not just the end of the file. The null
        // packet makes the decoder hand out the pictures it still holds for reordering.
        if (read < 0) {
            m_draining = true;
            avcodec_send_packet(m_decoder, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_index)
            avcodec_send_packet(m_decoder, m_packet); // a packet the decoder rejects is skipped
        // Needed for packets of other streams too: each read puts a new reference into the same
        // packet.
        av_packet_unref(m_packet);
    }
    return nullptr;
}

const AVFrame *VideoFrameReaderPlayer::softwareFrame(const AVFrame *frame)
{
    // Gives up the previous copy first, so `frame` must not be an earlier result of this method
    // that lives in m_software.
    av_frame_unref(m_software);
    return AVVideoPicture_SoftwareFrame(frame, m_software);
}

bool VideoFrameReaderPlayer::toBGRA(const AVFrame *picture, AVPixelBuffer *buffer)
{
    // The sizes are compared before anything is written, because the conversion fills the
    // picture's full width and height.
    return AVPixelBuffer_GetWidth(buffer) == picture->width && AVPixelBuffer_GetHeight(buffer) == picture->height
           && AVVideoPicture_ToBGRA(picture, picture->width, picture->height, SWS_BILINEAR, &m_sws,
                                    AVPixelBuffer_GetBaseAddress(buffer), AVPixelBuffer_GetBytesPerRow(buffer));
}
