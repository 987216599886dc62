/*
 * Hands one frame to an encoder, then collects and muxes packets until it has none ready, so the
 * next send is not refused for pending output.
 */
#include "avframework/export/avexporter_mux.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

int AVExportMux_Encode(AVFormatContext *output, AVCodecContext *encoder, AVStream *stream, AVFrame *frame,
                       AVPacket *packet, int *written, bool *writeError)
{
    if (writeError)
        *writeError = false;
    int result = avcodec_send_frame(encoder, frame);
    // An encoder already draining answers the send with end of stream; zero lets the loop still
    // collect what remains.
    if (result == AVERROR_EOF)
        result = 0;
    while (result >= 0) {
        result = avcodec_receive_packet(encoder, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return 0;
        if (result < 0)
            return result;
        // A video packet lasts one frame; without it the container's last frame would have no length.
        if (packet->duration == 0 && encoder->codec_type == AVMEDIA_TYPE_VIDEO && encoder->framerate.num > 0)
            packet->duration = av_rescale_q(1, av_inv_q(encoder->framerate), encoder->time_base);
        // Rescales the duration too, so it must be set before this: pts 3 in 1/30 becomes 1536 in
        // 1/15360.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's reference and leaves it blank, so the loop reuses it without
        // unreferencing.
        result = av_interleaved_write_frame(output, packet);
        if (result < 0) {
            if (writeError)
                *writeError = true;
            return result;
        }
        if (written)
            ++*written;
    }
    return result;
}
