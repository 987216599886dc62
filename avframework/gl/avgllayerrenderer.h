#pragma once

#include "avframework/gl/avglprogram.h"
#include "avframework/core/avtransform.h"

#include <qopengl.h>

#include <cstdint>

struct AVGlContext;
struct AVLayerRenderParams;
enum AVGlDrawKind : int;

// What the draw entry points of AVGlContext know about the picture of one layer.
struct AVGlLayerPicture {
    int segmentId;
    int64_t changeStamp; // moves whenever the picture changes
    bool hasAlpha;       // the platform reader's pictures (format 12) have alpha only when this is set
    GLenum target;
    GLuint name;         // first plane (or the only one)
    GLuint name2;        // second plane (U, or interleaved UV), 0 when absent
    GLuint name3;        // third plane (V), 0 when absent
    int format;          // frame format code of the texture (AVTextureFormat)
    int colorCode;       // ones digit: transfer (1 ST 2084, 2 ARIB B67); tens digit: range (1 full); hundreds
                         // digit: matrix (1 BT.601, else BT.709)
    int textureWidth;    // the picture size the texture was given
    int textureHeight;
    int sourceWidth;     // the part of the texture that holds the picture
    int sourceHeight;
    bool visibleKnown;   // the texture's visible box (AVTexture2D::visible) is known
    int visible[4];
};

// The layer's shape as the main pass draws it, for the passes that draw it again (the shadow's mask and silhouette):
// placement and projection, the picture polygon with its texture coordinates, the frame ring (ringCount 0 without a
// frame border), the mask uniforms and the shadow offset in the texture's frame. Points to the renderer's arrays;
// valid during one draw.
struct AVGlLayerShape {
    AVTransform placement;
    AVTransform projection;
    AVGlDrawKind polygonKind;
    const float *polygon;
    const float *texCoords;
    int count;
    const float *ring;
    int ringCount;
    float feathering[4];
    float bounds[4];
    float cornerRadius[2];
    float shadowOffset[2];
    int targetWidth;
    int targetHeight;
};

// Draws one layer into the bound render target of a targetWidth x targetHeight size: fitted into the target,
// turned by its source orientation, placed by anchor, translation, scale and the three rotations, distorted by its
// corner offsets, cropped, with rounded corners, feathered edges, opacity, a frame border that covers the picture's
// outer band or a shape border along its alpha outline, colour effects, the chroma key, and a drop shadow. Blends
// premultiplied (ONE, ONE_MINUS_SRC_ALPHA). Nothing is drawn for a texture name of 0, an empty crop or an empty
// picture, nor when a needed chroma-key pre-pass fails. What lands on the render target stays inside the context's
// clip when one is set (AVGlContext_SetClip); the work targets of its passes are always drawn whole. A layer on
// whole pixels drawn by its format's own program takes short ways that leave every pixel as it is: no layer mask
// when no pixel it covers lies outside its visible rectangle or in a soft edge, no blending then for an opaque
// picture at full opacity (it would give back the picture's own colour), and nearest sampling of its first plane
// when each pixel centre falls on one texel's centre. AVGlContext::exactDrawing turns them off. With
// AVGlContext::edgeCoverage set, a coverable layer (AVGlLayerFootprint::coverable) off whole pixels is drawn by its
// edge-coverage program, unblended: it writes into each pixel what a 4x multisample target would resolve there from
// the pixel's sample points its rectangle covers (layer_mask.glsl); with AVGlContext::clipInside set, a layer with
// square corners and no feathering goes without its mask, which is 1 on every pixel of the clip. A shape border
// that cannot get its distance field is left out for that frame; a colour-effect program that does not build leaves
// the layer drawn without its effects.
//
// GL thread only, with the context's GL context current; no locks.
void AVGlLayerRenderer_Draw(AVGlContext *cntx, const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                            const AVLayerRenderParams &params);

// Where a layer draws into a targetWidth x targetHeight render target, from the geometry AVGlLayerRenderer_Draw
// uses. Rectangles are left, top, right, bottom in window pixels of the target (right and bottom exclusive; row 0 is
// the first row of the target, the top of an engine picture), clipped to the target.
struct AVGlLayerFootprint {
    bool draws;       // the layer draws at least one pixel of the target
    // Every edge of its outline (and of the picture inside a frame border) runs along whole pixels, across or down
    // the target, with no perspective: each pixel is wholly inside or outside, so multisampling changes none.
    bool wholePixels;
    bool workPasses;  // it draws into work targets first (shadow, shape border, keyed pre-pass): costly to repeat
    // It covers every pixel of the target with an opaque picture as it is (whole pixels, square corners, no frame
    // border, feathering, effects, key or transparency): nothing drawn before it shows.
    bool coversOpaque;
    // Such a layer of an 8-bit 4:2:0 picture (formats 1 and 3, its frame's size the target's) whose texels land on
    // the target's pixels one for one, upright and unmirrored, texel (x, y) on pixel (x, y): the target's pixels are
    // the colours AVGlYuvPixels_Convert computes for the picture, which can be written into it in place of drawing.
    bool picturePerPixel;
    int edges[4];     // the pixels its edges can cross, one pixel beyond its outline
    int extent[4];    // every pixel it can draw: its edges, or the whole target with a shadow
    // Its outline is a rectangle along the rows and columns of the target, so that its edges cross only the bands
    // between `edges` and `inner`: the pixels one inside its edges, which it covers wholly (0s when not).
    bool edgeBands;
    int inner[4];
    // Such a rectangle drawn by its format's own program, with nothing drawn into work targets first: its edges can
    // count their coverage of each pixel themselves (AVGlContext::edgeCoverage) instead of being multisampled.
    bool coverable;
};
AVGlLayerFootprint AVGlLayerRenderer_Footprint(const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                                               const AVLayerRenderParams &params);

// Binds the picture's planes on texture units 1 to 3 and points the program's samplers at them (program in use).
void AVGlLayerRenderer_BindPlanes(const AVGlProgram &program, const AVGlLayerPicture &picture);
// Unbinds what AVGlLayerRenderer_BindPlanes bound and makes unit 0 active.
void AVGlLayerRenderer_UnbindPlanes(const AVGlLayerPicture &picture);
// The uniforms that describe the picture's encoding: range, transfer, packed width, plane size (program in use).
void AVGlLayerRenderer_SetPictureUniforms(const AVGlProgram &program, const AVGlLayerPicture &picture);
// Crop bounds, corner radius and feathering of the shape (program in use).
void AVGlLayerRenderer_SetShapeUniforms(const AVGlProgram &program, const AVGlLayerShape &shape);
