#pragma once

#include <QRect>
#include <QtGlobal>

// The numbers the segment covers lay out and paint by. Plain functions; SegmentCoverTiling_MaxTextureSize on the
// GUI thread, the others on any thread.

// The documented largest texture edge every GL ES 3.0 driver we run on allows, in pixels: what a tile falls back to
// when the driver's answer is unusable.
constexpr int kSegmentCoverFallbackTextureSize = 8192;

// The widest tile in points whose texture the driver can allocate: the largest texture edge divided by the pixel
// ratio, in single precision, truncated. An edge of 0 or less, or one smaller than the pixel ratio (which would give
// a tile 0 points wide, and a tiling loop that never ends), is replaced by kSegmentCoverFallbackTextureSize; the
// answer is always at least 1.
int SegmentCoverTiling_TileWidth(int maxTextureSize, qreal devicePixelRatio);

// The driver's largest texture edge, asked once through a small offscreen context and kept for the process; 0 when
// no GL context can be made. GUI thread.
int SegmentCoverTiling_MaxTextureSize();

// The rectangle of a keyframe span inside a cover `width` x `height` whose segment lasts `segmentDuration` seconds:
// x = start x width / duration and width = span duration x width / duration, each rounded to the nearest integer
// (halves upward) in single precision, over the whole height. Empty when the cover or the segment has no length, so
// that a segment of duration 0 draws and hit-tests no span instead of dividing by zero.
QRect SegmentCoverTiling_SpanRect(float start, float duration, int width, int height, float segmentDuration);
