#pragma once

#include <cstdint>

// The colours the two-plane 8-bit Y'CbCr 4:2:0 program (picture_nv12.glsl) draws for a picture that lies upright
// texel for pixel on its target, at full opacity with no mask, computed on the CPU: the chroma filtered as the GL
// filters it (bilinear in 8-bit steps, each pixel centre between two chroma texels a quarter and three quarters
// away, the texture's edges clamped), the program's float arithmetic in its order, and the rounding of an 8-bit
// target. Writing these into the target gives the pixels the program would have drawn, without a pass of the
// rasterizer over the whole frame.
struct AVGlYuvPicture {
    const uint8_t *luma; // width x height samples, rows lumaRowBytes apart
    int lumaRowBytes;
    // The chroma texture's texels (Cb, Cr, 0, 255 in memory order, AVTexture2D_CreateUV), chromaWidth x chromaHeight,
    // rows chromaWidth apart: the luma texture's size halved.
    const uint32_t *chroma;
    int chromaWidth;
    int chromaHeight;
    int width;     // the pixels wanted across and down (at most twice the chroma texture's size)
    int height;
    int colorCode; // tens digit 1: full range; hundreds digit 1: BT.601, else BT.709 (AVGlLayerPicture::colorCode)
};

// Writes rows firstRow .. firstRow + rows - 1 of the picture as RGBA bytes, opaque, into `rgba` (row firstRow at
// rgba, rows rgbaRowPixels apart). Pure: any thread, slices of one picture on several at once.
void AVGlYuvPixels_Convert(const AVGlYuvPicture &picture, int firstRow, int rows, uint32_t *rgba, int rgbaRowPixels);
