#pragma once

#include "avframework/gl/avglprogram.h"
#include "avframework/gl/avglworktarget.h"

#include <cstdint>

struct AVGlContext;
struct AVGlLayerPicture;
struct AVLayerRenderParams;

// Which layer picture and stroke width the distance field was built for.
struct AVGlDistanceFieldKey {
    int segmentId;     // -1: no layer
    int64_t changeStamp;
    GLint textureName; // -1: no layer
    int sourceWidth;
    int sourceHeight;
    float strokeWidth; // equal within 0.001
};

// The signed distance field of one layer picture's alpha, built on the GPU by jump flooding and cached in the
// context until the key changes: two half-float flood textures (ping-pong, nearest) and the field (half float,
// linear), all of the field size, one field texel every `downsample` picture pixels.
struct AVGlDistanceField {
    AVGlDistanceFieldKey key;
    int downsample;
    AVGlWorkTarget flood[2];
    AVGlWorkTarget field;
};

// The field's size and distances for a picture of sourceWidth x sourceHeight and a stroke `strokeWidth` picture
// pixels wide: one field texel per `downsample` pixels (at most 999 texels on the longer side), the number of flood
// steps, the distance that the distance pass normalises by (0 when below one texel) and the one the stroke programs
// scale by. Pure arithmetic, any thread.
struct AVGlDistanceFieldLayout {
    int downsample;
    int width;
    int height;
    int steps;
    float fieldMaxDistance;
    float strokeMaxDistance;
};
AVGlDistanceFieldLayout AVGlDistanceField_Layout(int sourceWidth, int sourceHeight, float strokeWidth);

// The step sizes of the flood passes for `steps` (the field's longer side), written into `out` (room for 40); returns
// their count.
int AVGlDistanceField_FloodSteps(int steps, int *out);

// A fresh context's record: no layer, downsample 4.
void AVGlDistanceField_Init(AVGlDistanceField *field);
void AVGlDistanceField_Release(AVGlDistanceField *field);

// Brings the context's field up to date for `picture` (an RGBA picture whose alpha is the shape) and a stroke
// `strokeWidth` picture pixels wide; rebuilds only when the key changed. True when a field for this key is ready.
// A field that cannot be built (a framebuffer that half-float storage leaves incomplete) clears the key, so the
// layer draws without its stroke and the next frame tries again. Restores the framebuffer binding and viewport it
// found. GL thread of the context only.
bool AVGlContext_UpdateDistanceField(AVGlContext *cntx, const AVGlLayerPicture &picture, float strokeWidth);

// Sets the stroke uniforms on a program in use: the field on texture unit 2 (`sdfTexture`), its widths and the
// layer's stroke tolerance, strength and colour. `strokeWidth` 0 switches the stroke off in programs that have one.
void AVGlContext_SetStrokeUniforms(AVGlContext *cntx, const AVGlProgram &program, const AVLayerRenderParams &params,
                                   float strokeWidth);
