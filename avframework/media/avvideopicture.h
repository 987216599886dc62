#pragma once

#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwsContext;

// Picture helpers shared by the video stream and the platform video reader: the display rotation of a video
// stream, and decoded frames turned into the engine's picture memory (4 bytes a pixel, B G R A in memory,
// premultiplied). Plain functions without shared state; any thread, each caller with its own conversion context.

// Clockwise rotation in degrees (0, 90, 180 or 270) that shows the stored pictures of `stream` upright. FFmpeg
// exports it only as the display matrix side data; a legacy "rotate" tag is honoured when no matrix is there.
// Matrices that are not a quarter turn (shears, mirrors) count as 0.
int AVVideoPicture_DisplayRotation(const AVStream *stream);

// How many decoded frames make one kept frame: a source above 60 pictures a second (counted at the playback
// speed, so a slowed clip counts fewer) keeps one frame per output frame, one between 45 and 60 keeps every other
// frame for outputs up to 30 fps; `discardFactor` (at least 1) multiplies the result. Pure; any thread.
int AVVideoPicture_JumpFactor(double frameRate, double speed, int outputFrameRate, int discardFactor);

// Whether the YUV of `frame` is of the standard-definition (BT.601) matrix: when tagged so, and when untagged below
// 720 rows (where every camera and encoder of that era wrote it). Pure; any thread.
bool AVVideoPicture_IsBT601(const AVFrame *frame);

// Scales `frame` (system memory, any software pixel format) to width × height BGRA rows of `stride` bytes at
// `pixels`, premultiplying when the source format carries alpha. *context caches the scaler between calls with
// the same geometry and is replaced when it changes; the caller frees it with sws_freeContext. False when the
// scaler cannot be made or the sizes are not positive.
bool AVVideoPicture_ToBGRA(const AVFrame *frame, int width, int height, int flags, SwsContext **context,
                           uint8_t *pixels, int stride);

// A new[] array of the BGRA picture (tightly packed rows) turned clockwise by `degrees` (0, 90, 180, 270);
// *outWidth and *outHeight receive its size (exchanged for 90 and 270). The caller deletes the result.
uint8_t *AVVideoPicture_Rotate(const uint8_t *pixels, int width, int height, int degrees, int *outWidth,
                               int *outHeight);

// The picture of `frame` (hardware surfaces are copied to memory first) scaled to width × height, then turned
// clockwise by `rotation`: a new[] array of tightly packed premultiplied BGRA rows that the caller deletes, with its
// size after the turn in *outWidth and *outHeight. A picture that cannot be converted comes out black; null only
// for sizes that are not positive.
uint8_t *AVVideoPicture_UprightBGRA(const AVFrame *frame, int width, int height, int rotation, int *outWidth,
                                    int *outHeight);

// When `frame` lives in a hardware surface, copies it to system memory into `software` (which it then refers to)
// and answers `software`; otherwise answers `frame`. A failed copy answers null.
const AVFrame *AVVideoPicture_SoftwareFrame(const AVFrame *frame, AVFrame *software);

// Results of AVVideoPicture_DecodeAt.
enum AVVideoPictureDecodeResult {
    AVVideoPictureDecode_Found = 0,      // *picture holds the frame
    AVVideoPictureDecode_SeekFailed = 1, // the demuxer could not move there
    AVVideoPictureDecode_NoFrame = 2,    // the file holds no frame there
    AVVideoPictureDecode_Failed = -1     // the decoder failed
};

// Moves the demuxer to `time` (seconds of media, measured from `startTimestamp` in the stream's time base), flushes
// the open decoder and decodes up to the picture there: with `accurate` the frame due at the time (the last one
// that starts at or before it, AVTime_IsFrameDue; the first one when the time lies before every frame), else the
// first frame decoded after the seek point. Past the last frame the last one is the picture. *pictureTime receives
// its time. The caller owns the demuxer and decoder and keeps every other thread off them for the call.
int AVVideoPicture_DecodeAt(AVFormatContext *format, int streamIndex, AVCodecContext *decoder,
                            int64_t startTimestamp, double time, bool accurate, AVFrame *picture,
                            double *pictureTime);
