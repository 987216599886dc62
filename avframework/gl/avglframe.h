#pragma once

#include "avframework/core/avcolor.h"
#include "avframework/gl/avgllayerrenderer.h"

struct AVDrawableTexture2D;
struct AVGlContext;

// One composed frame: the layers drawn in order over the background into an output target, multisampled only where
// multisampling changes the picture.
//
// A pixel that no layer edge crosses comes out of a multisample target exactly as from a plain one: all its samples
// are covered alike and the fragment is shaded once. So a frame whose layers all lie on whole pixels
// (AVGlLayerFootprint::wholePixels) is drawn straight into the output; a frame with a few layers across pixels is
// drawn straight and into the multisample target inside the rectangle their edges reach, which is resolved over
// that rectangle only; a frame whose layers cross pixels over most of it is drawn multisampled whole, as every frame
// once was. Layers under one that covers the whole target opaque (AVGlLayerFootprint::coversOpaque) are not
// drawn, nor is the background then, and layers take the layer renderer's short ways (avgllayerrenderer.h). Either
// way each pixel is what the whole multisampled frame of every layer drawn the long way gives (within one level).

enum AVGlFrameMultisample {
    AVGlFrameMultisample_WhereNeeded, // what the composition draws with
    // Every frame multisampled whole, the background and every layer drawn the long way: the picture the others
    // must match, as frames were drawn before.
    AVGlFrameMultisample_Always,
};

enum AVGlFrameKind {
    AVGlFrame_Straight, // no multisampling
    AVGlFrame_Region,   // multisampled inside `region`, straight elsewhere
    AVGlFrame_Whole,    // multisampled whole
};

struct AVGlFramePlan {
    AVGlFrameKind kind;
    int region[4];   // x, y, width, height in window pixels (AVGlFrame_Region only)
    // AVGlFrame_Region: the region is drawn and resolved first and the plain rest around it after, in up to four
    // bands. The resolve waits until the GL has drawn everything before it (llvmpipe resolves only a finished
    // target): drawn first, it waits for the small region alone, and the plain part, most of the frame, is drawn
    // while the caller goes on (an export reads the frame before back meanwhile). Else (false, as AVGlFrame_Plan
    // answers) the frame is drawn straight whole, then the region again: fewer draws where the caller waits for the
    // frame anyway (the preview). The pixels are the same either way.
    bool regionFirst;
    int firstLayer;  // the layers before it lie under an opaque one that covers the target: not drawn
    bool clear;      // the background shows (no layer covers the target opaque)
    bool exact;      // AVGlFrameMultisample_Always: every layer the long way (AVGlContext::exactDrawing)
};

// How to draw a frame of `count` layers of these footprints into a width x height target. Pure: any thread.
AVGlFramePlan AVGlFrame_Plan(const AVGlLayerFootprint *footprints, int count, int width, int height,
                             AVGlFrameMultisample mode);

// Draws layer `index` into the context's current render target (through the AVGlContext_Render* calls). Called
// once for every layer from the plan's first one, and a second time, clipped, for those of them that reach into a
// multisampled region; or, when the region comes first, once, clipped, for each part of the frame the layer
// reaches: the region, and the up to four plain bands around it.
using AVGlFrameLayerDrawer = void (*)(int index, void *user);

// The parts of a width x height target around `box` (left, top, right, bottom, inside the target): up to four
// rectangles in `bands`, of the same form, that together with the box cover the target once. Their number.
int AVGlFrame_Around(const int *box, int width, int height, int (*bands)[4]);

// GL thread, context current. Draws the frame by `plan`: `output` is the plain target that receives the frame,
// `multisample` a multisample target of the same size (needed unless the plan is AVGlFrame_Straight). Leaves
// `output` the current render target, with no clip.
void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user);
