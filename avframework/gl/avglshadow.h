#pragma once

#include "avframework/gl/avglprogram.h"

#include <cstdint>

class QByteArray;
struct AVGlContext;
struct AVGlLayerPicture;
struct AVGlLayerShape;
struct AVLayerRenderParams;

// The drop shadow of a layer: its coverage drawn into a mask (so that the shadow never darkens the layer itself) and,
// moved by the shadow offset, into a silhouette; the silhouette blurred by a generated separable Gaussian (a
// horizontal pass A into a texture, a vertical pass B that composites onto the render target). GL thread of the
// context only; no locks.

// One generated pair of blur programs, for one blur radius (sigma in pixels of the texture it blurs).
struct AVGlShadowBlurEntry {
    int32_t sigma;
    AVGlProgram first;  // horizontal pass; no program for sigma 0
    AVGlProgram second; // vertical pass and composite
};

// A growable array of entries (room for 8 at first, grown by 8).
struct AVGlShadowBlurCache {
    AVGlShadowBlurEntry *entries;
    int count;
    int capacity;
};
bool AVGlShadowBlurCache_Init(AVGlShadowBlurCache *cache);
void AVGlShadowBlurCache_Release(AVGlShadowBlurCache *cache);

// The number of texels on each side of the centre a blur of `sigma` reads: the radius beyond which a weight falls
// below 1/256, made even (pairs of taps share one linear fetch); 0 for sigma below 1. Defined for sigma up to
// AVGlShadow_MaxDirectSigma; any thread.
int AVGlShadow_SampleRadius(int sigma);

// Above this sigma the sample radius stops growing with sigma (and soon after is undefined), so wider shadows are
// blurred at a reduced resolution instead.
constexpr int AVGlShadow_MaxDirectSigma = 50;

// How a shadow of `radius` output pixels is blurred: the silhouette at 1/downsample of the target's size, blurred by
// `sigma` of those texels. downsample 1 and sigma = radius up to AVGlShadow_MaxDirectSigma. Any thread.
struct AVGlShadowBlurPlan {
    int downsample;
    int sigma;
};
AVGlShadowBlurPlan AVGlShadow_BlurPlan(int radius);

// The generated sources of the blur of `sigma` with `sampleRadius`: the vertex text, and the fragment text of pass A
// (`composite` false) or pass B (true). GLSL ES 1.00. Any thread.
QByteArray AVGlShadow_VertexShaderForOptimizedBlur(int sampleRadius, int sigma);
QByteArray AVGlShadow_FragmentShaderForOptimizedBlur(int sampleRadius, int sigma, bool composite);

// The blur programs of `sigma` (sigma 0: only the second one, the hard-shadow composite), cached; null when a build
// fails (nothing is cached then, and the shadow is not drawn). The entry stays owned by the context's cache, valid
// until the next lookup.
const AVGlShadowBlurEntry *AVGlContext_FindShadowBlurProgramWithRadius(AVGlContext *cntx, int sigma);

// Draws the shadow of the layer that the renderer just drew (its shape as the main pass computed it) onto the
// framebuffer bound now, which is bound again before it returns. `strokeWidth` > 0: the shadow includes the shape
// border (the distance field is ready). Incomplete offscreen targets drop the shadow.
void AVGlContext_DrawShadow(AVGlContext *cntx, const AVGlLayerPicture &picture, const AVLayerRenderParams &params,
                            const AVGlLayerShape &shape, float strokeWidth);
