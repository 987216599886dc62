#pragma once

#include <qopengl.h>

#include <cstdint>

struct AVGlContext;
struct AVLayerRenderParams;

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
    int colorCode;       // ones digit: transfer (1 ST 2084, 2 ARIB B67); tens digit: range (1 full)
    int textureWidth;    // the picture size the texture was given
    int textureHeight;
    int sourceWidth;     // the part of the texture that holds the picture
    int sourceHeight;
};

// Draws one layer into the bound render target of a targetWidth x targetHeight size: fitted into the target,
// turned by its source orientation, placed by anchor, translation, scale and the three rotations, distorted by its
// corner offsets, cropped, with rounded corners, feathered edges, opacity, and a frame border that covers the
// picture's outer band. Blends premultiplied (ONE, ONE_MINUS_SRC_ALPHA). Nothing is drawn for a texture name of 0,
// an empty crop or an empty picture.
//
// Colour effects, the chroma key, the shape border and the drop shadow are passes of their own that this renderer
// does not run yet: a layer asking for them is drawn without them.
//
// GL thread only, with the context's GL context current; no locks.
void AVGlLayerRenderer_Draw(AVGlContext *cntx, const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                            const AVLayerRenderParams &params);
