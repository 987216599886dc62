#pragma once

#include "avframework/media/avframememory.h"
#include "avframework/media/avstreamframe.h"

struct AVFrame;
struct SwsContext;

// Turns one decoded picture (system memory) into the StreamFrame that a video stream queues: yuv420p / yuvj420p,
// nv12, uyvy422, yuv420p10le and p010le are copied plane by plane with the decoder's row lengths (codes 1, 3, 2, 8,
// 7); every other format is converted to premultiplied BGRA of codedWidth × codedHeight (code 0) through *sws,
// which the caller keeps between frames and frees with sws_freeContext.
//
// Sets data, format, stride, height, width, size and the colour flag; time, duration and serial are the caller's.
// The data comes from `memory` (null: a new array). False when the picture cannot be converted or memory runs out.
// Any thread; no shared state but `memory`.
bool AVVideoStream_MakeFrame(const AVFrame *frame, int codedWidth, int codedHeight, SwsContext **sws,
                             AVFrameMemory *memory, StreamFrame *out);

// The frame format code of a decoded picture whose planes the engine draws as the decoder laid them out (1, 2, 3, 7
// or 8 as above), writing its colour flag (AVStreamColorFlag); 0 for every other format (its colour flag 0).
int AVVideoStream_PlaneFormat(const AVFrame *frame, int *colorFlag);
// The planes of a frame format code: 3, 2 or 1; 0 for BGRA.
int AVVideoStream_PlaneCount(int format);
// Whether each plane of `frame` (of the plane format `format`) has rows long enough, in whole texels, for the plane
// textures of that code, which are as wide as the first plane's row: chroma rows of at least half (codes 1 and 8)
// or all (codes 3 and 7) of its bytes. Decoders lay their planes out so; a picture that is not, goes as BGRA.
bool AVVideoStream_PlanesFit(const AVFrame *frame, int format);
