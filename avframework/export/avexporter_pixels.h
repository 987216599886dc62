#pragma once

#include <cstdint>

struct AVTexture2D;

// Pixel work of an export between the composed texture and the encoders.

// Turns premultiplied 4-byte pixels (colour in bytes 0 to 2, alpha in byte 3, so RGBA and BGRA alike) into
// straight colour in place: colour = colour x 255 / alpha, rounded; pixels with alpha 0 or 255 stay as they are.
// Exports that keep transparency need it: the encoders store straight colour beside the alpha plane. Any thread.
void AVExportPixels_Unpremultiply(uint8_t *pixels, int width, int height, int stride);

// Reads the top-left width x height pixels of `texture` (an engine render target's colour texture: its first row
// is the top of the picture; width and height at most the texture's) as RGBA into `destination`, rows of `stride`
// bytes (a multiple of 4, at least width x 4), through a framebuffer made for the read. The thread whose GL context
// is current; false when the texture cannot be read.
bool AVExportPixels_ReadTexture(AVTexture2D *texture, int width, int height, uint8_t *destination, int stride);

// Swaps bytes 0 and 2 of every pixel in place (RGBA to BGRA and back). Any thread.
void AVExportPixels_SwapRedBlue(uint8_t *pixels, int width, int height, int stride);
