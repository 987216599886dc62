#pragma once

#include <QImage>

namespace KlzTest {

// Reading back the frame index that tests/fixtures/make_media.sh paints into the two top rows of every frame of the
// indexed clips: 20 cells across, each row 8/90 of the picture height; row 0 = white, black, 16 index bits (most
// significant first, white = 1), black, white; row 1 = row 0 inverted. The pattern scales with the picture, so a
// frame decoded at another size reads the same. Every function answers -1 when the pattern is not there intact
// (missing, damaged by more than the encoder's noise, or turned). Plain functions, callable from any thread.

// An upright picture of any format.
int readFrameIndex(const QImage &image);

// 32-bit BGRA memory (the engine's picture layout), rows of stride bytes.
int readFrameIndex(const uchar *bgra, int width, int height, int stride);

// An 8-bit luma plane (Y of a YUV frame), rows of stride bytes.
int readFrameIndexFromLuma(const uchar *luma, int width, int height, int stride);

// A picture that may have been turned by a multiple of 90 degrees: tries each turn and writes to clockwiseDegrees
// (when given) the clockwise turn that was applied to the upright frame (0, 90, 180 or 270).
int readFrameIndexAnyRotation(const QImage &image, int *clockwiseDegrees = nullptr);

} // namespace KlzTest
