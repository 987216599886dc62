#pragma once

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// Sends `frame` to `encoder` (null starts the drain; the end of the stream is not an error) and writes every packet
// that comes out, rescaled from the encoder's time base to the stream's, interleaved into `output`. Counts the
// packets in *written when given. Returns 0, or the FFmpeg error of the send (sendError), of a receive, or of a
// write (writeError set to true when given). The thread that owns the muxer.
int AVExportMux_Encode(AVFormatContext *output, AVCodecContext *encoder, AVStream *stream, AVFrame *frame,
                       AVPacket *packet, int *written = nullptr, bool *writeError = nullptr);
