#pragma once

#include "avframework/media/avstreamframe.h"

struct AVFrame;
struct SwsContext;

// Turns one decoded picture (system memory) into the StreamFrame that a video stream queues: yuv420p / yuvj420p,
// nv12, uyvy422, yuv420p10le and p010le are copied plane by plane with the decoder's row lengths (codes 1, 3, 2, 8,
// 7); every other format is converted to premultiplied BGRA of codedWidth × codedHeight (code 0) through *sws,
// which the caller keeps between frames and frees with sws_freeContext.
//
// Sets data, format, stride, height, width, size and the colour flag; time, duration and serial are the caller's.
// False when the picture cannot be converted or memory runs out. Any thread; no shared state.
bool AVVideoStream_MakeFrame(const AVFrame *frame, int codedWidth, int codedHeight, SwsContext **sws,
                             StreamFrame *out);
