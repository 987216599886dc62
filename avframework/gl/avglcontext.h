#pragma once

#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcoloreffects.h"
#include "avframework/gl/avgldistancefield.h"
#include "avframework/gl/avglprogram.h"
#include "avframework/gl/avglshadow.h"
#include "avframework/gl/avglworktarget.h"
#include "avframework/gl/avtexture.h"

#include <cstdint>

class AVEngineOwner;
struct AVGlLayerFootprint;
struct AVLayerRenderParams;

// The fixed programs of the GL back end, in creation order.
enum AVGlFixedProgram {
    AVGlProgram_Main,              // fragment_main: RGBA pictures
    AVGlProgram_Border,            // fragment_main(border): the frame border ring
    AVGlProgram_MainStroke,        // fragment_main_stroke: a picture with its shape border
    AVGlProgram_Yuv,               // fragment_main(yuv): three-plane 8-bit 4:2:0
    AVGlProgram_Yuv10,             // fragment_main(yuv10bit_es): three-plane 10-bit
    AVGlProgram_Uyvy,              // fragment_main(uyvy422): packed 4:2:2
    AVGlProgram_Nv12,              // fragment_main(nv12_es): two-plane 8-bit 4:2:0
    AVGlProgram_Nv12_10,           // fragment_main(nv12_10bit_es): two-plane 10-bit
    AVGlProgram_ShadowDepth,       // shadow mask passes: picture, solid, border ring, stroke
    AVGlProgram_ShadowDepthSolid,
    AVGlProgram_ShadowDepthBorder,
    AVGlProgram_ShadowDepthStroke,
    AVGlProgram_ShadowStep1,       // shadow silhouette passes: picture, solid, border ring, stroke
    AVGlProgram_ShadowStep1Solid,
    AVGlProgram_ShadowStep1Border,
    AVGlProgram_ShadowStep1Stroke,
    AVGlProgram_JfaInit,           // distance field by jump flooding: seed, flood, distance
    AVGlProgram_JfaFlood,
    AVGlProgram_JfaDistance,
    AVGlProgram_FixedCount
};

// One vertex array of a kind of draw, with its position and texture-coordinate buffers; made on first use.
struct AVGlVertexArray {
    GLuint array;
    GLuint positions;
    GLuint texCoords;
};

enum AVGlDrawKind : int {
    AVGlDraw_Outline,      // the layer's picture polygon
    AVGlDraw_InnerOutline, // the picture polygon inside a frame border
    AVGlDraw_BorderRing,   // the frame border
    AVGlDraw_ShadowQuad,   // full-target quads of the shadow blur and composite
    AVGlDraw_PrePass,      // the chroma-key pre-pass
    AVGlDraw_FieldQuad,    // full-field quads of the distance field
    AVGlDraw_KindCount
};

// The OpenGL ES back end of one GL context: its limits, the fixed programs, the caches of generated programs
// (colour effects, chroma key, shadow blur), the current render target, the vertex arrays of every kind of draw and
// the layer renderer's working textures. One per GL context (the render's video thread has one, an export thread
// another), created and used only on the thread that holds that context current; no locks. A null context is a
// programming error (assertion "cntx != NULL").
struct AVGlContext {
    AVEngineOwner *owner;
    int32_t maxTextureSize;
    int32_t maxVaryingVectors;
    AVGlProgram programs[AVGlProgram_FixedCount];
    AVGlEffectColorCache effectColorPrograms[AVGlInput_Count];
    AVGlProgram chromaKeyPrograms[AVGlInput_Count]; // built on first use
    AVGlShadowBlurCache shadowBlurPrograms;
    AVDrawableTexture2D *renderTarget; // not owned
    AVGlVertexArray vertexArrays[AVGlDraw_KindCount];
    AVGlWorkTarget prePass;     // the keyed picture (chroma-key pre-pass)
    AVGlDistanceField distanceField;
    AVGlWorkTarget depthMask;   // the shadow's mask: red = 1 - the layer's coverage
    AVGlWorkTarget shadow;      // the shadow's silhouette
    AVGlWorkTarget shadowBlur;  // the silhouette after the horizontal blur
    bool clipped;               // draws into the render target stay inside `clip`
    int32_t clip[4];            // x, y, width, height in window pixels of the render target
    // The layer renderer's short ways for layers on whole pixels (avgllayerrenderer.h): programs without the mask,
    // built on first use by input kind (a failed build is not tried again), and the sampler that reads texels one to
    // a pixel without filtering. `exactDrawing` turns them off (the reference frames of AVGlFrame).
    AVGlProgram unmaskedPrograms[AVGlInput_Count];
    bool unmaskedFailed[AVGlInput_Count];
    GLuint nearestSampler;
    bool exactDrawing;
    // The layer drawn next counts its edges' coverage of each pixel itself, with the edge-coverage programs (built
    // on first use like the unmasked ones), instead of a multisample target doing it: set by AVGlFrame_Draw around
    // the layers its plan covers so. Those programs read the target's pixels: only with framebuffer fetch
    // (`framebufferFetch`, read when the context is made).
    bool edgeCoverage;
    // The clip holds only pixels the layer drawn next covers wholly, clear of its edges (the inside of a layer
    // AVGlFrame_Draw covers so): with square corners and no feathering its mask is 1 there, and it is drawn without.
    bool clipInside;
    bool framebufferFetch;
    AVGlProgram edgeCoveragePrograms[AVGlInput_Count];
    bool edgeCoverageFailed[AVGlInput_Count];
};

// With the GL context current: reads the limits and builds every fixed program. Null, with a log line, when memory
// runs out, a shader source is missing or a program does not build. The caller owns the result (AVGlContext_Uninit).
AVGlContext *AVGlContext_Create(AVEngineOwner *owner);
// With the GL context current: releases the programs (fixed and generated), the working textures and framebuffers,
// vertex arrays and buffers, and frees the record.
void AVGlContext_Uninit(AVGlContext *cntx);

AVEngineOwner *AVGlContext_GetSystemContext(const AVGlContext *cntx);
int AVGlContext_GetMaxTextureSize(const AVGlContext *cntx);
int AVGlContext_GetMaxVaryingVectors(const AVGlContext *cntx);
AVDrawableTexture2D *AVGlContext_GetRenderTarget(const AVGlContext *cntx);

// Uploads `count` points (and their texture coordinates, when given) into the vertex array of that kind of draw,
// creating it on first use, and leaves it bound.
void AVGlContext_BindVertexArray(AVGlContext *cntx, AVGlDrawKind kind, const float *points, const float *texCoords,
                                 int count);

// Records `target` (not owned) as the current render target and binds its framebuffer. Returns the framebuffer name
// when it is complete, 0 when it is not (the target stays recorded).
GLuint AVGlContext_SetRenderTarget(AVGlContext *cntx, AVDrawableTexture2D *target);

// Clears the current render target (colour, and depth should it have any) to the colour.
void AVGlContext_ClearToColor(AVGlContext *cntx, float red, float green, float blue, float alpha);

// Draws one layer into the current render target (see avgllayerrenderer.h). Nothing for a null texture. A source
// size of 0 means the whole texture. `flush` submits the commands afterwards.
void AVGlContext_RenderTexture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                               const AVTexture2D *texture, int sourceWidth, int sourceHeight,
                               const AVLayerRenderParams *params, bool flush);
// The same for a Y'CbCr picture in planes: nothing without the Y texture, without U and V for three-plane formats
// (1, 8), or without UV for two-plane formats (3, 7).
void AVGlContext_RenderYUV420Texture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                                     const AVTexture2D *textureY, const AVTexture2D *textureU,
                                     const AVTexture2D *textureV, int sourceWidth, int sourceHeight,
                                     const AVLayerRenderParams *params, bool flush);
// The same for a packed UYVY 4:2:2 texture.
void AVGlContext_RenderUYVY422Texture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                                      const AVTexture2D *texture, int sourceWidth, int sourceHeight,
                                      const AVLayerRenderParams *params, bool flush);

// The format's own program without the layer mask (layer_mask.glsl, KLZ_UNMASKED), built on first use; null when it
// does not build (the masked program then serves).
const AVGlProgram *AVGlContext_FindUnmaskedProgram(AVGlContext *cntx, int format);
// The format's own program that writes what a multisample target would make of the layer over a pixel, from the
// pixel's coverage by a rectangle (layer_mask.glsl, KLZ_EDGE_COVERAGE), built on first use; null when it does not
// build or the GL has no framebuffer fetch.
const AVGlProgram *AVGlContext_FindEdgeCoverageProgram(AVGlContext *cntx, int format);
// Whether layers can count their own edges' coverage on this context (AVGlFrame_Plan's edgeCoverage).
bool AVGlContext_CanCoverEdges(const AVGlContext *cntx);
// A sampler object with nearest filtering and edges clamped, made on first use.
GLuint AVGlContext_NearestSampler(AVGlContext *cntx);

// Confines what the layer renderer draws into the render target (picture, border, shadow composite, clears) to the
// rectangle x, y, width, height in window pixels; null lifts the clip. Applies it at once. Work targets are never
// clipped (AVGlWorkTarget_Prepare lifts the scissor for them).
void AVGlContext_SetClip(AVGlContext *cntx, const int *rect);
// Sets the scissor to the clip again after a pass into a work target (or lifts it without a clip).
void AVGlContext_ApplyClip(AVGlContext *cntx);

// Where the layer would draw with AVGlContext_RenderTexture (or the YUV and UYVY variants, whose first plane is
// `texture`; `hasAlpha` as they take it) into a target of targetWidth x targetHeight (avgllayerrenderer.h). Nothing
// drawn for a null texture.
AVGlLayerFootprint AVGlContext_LayerFootprint(bool hasAlpha, const AVTexture2D *texture, int sourceWidth,
                                              int sourceHeight, const AVLayerRenderParams *params, int targetWidth,
                                              int targetHeight);

// Resolves the rectangle x, y, width, height of the multisample `source` into the same place of the current render
// target, leaving the rest of it as it is, and binds the current target again.
void AVGlContext_MSAA_ResolveRegion(AVGlContext *cntx, AVDrawableTexture2D *source, const int *rect);

// Resolves the multisample `source` into the current render target (whole rectangle, nearest filtering), discards
// the source's samples and binds the current target again. The three leading values are ignored; they keep the
// shape of the draw entry points.
void AVGlContext_MSAA_BlitFramebuffer(AVGlContext *cntx, int unusedId, int64_t unusedStamp, bool unusedAlpha,
                                      AVDrawableTexture2D *source, int unused, bool flush);
