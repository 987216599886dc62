#pragma once

#include "avframework/core/avcolor.h"
#include "avframework/gl/avgllayerrenderer.h"

struct AVDrawableTexture2D;
struct AVGlContext;

// One composed frame: the layers drawn in order over the background into an output target, multisampled only where
// multisampling changes the picture.
//
// A pixel that no layer edge crosses comes out of a multisample target exactly as from a plain one: all its samples
// are covered alike and the fragment is shaded once. Nor does a pixel that one edge of a rectangle along the rows and
// columns crosses, over samples that were all alike, with nothing drawn over it after: the layer drawn straight
// reads the pixel and writes what the target would have resolved there, from the samples its rectangle covers
// (AVGlLayerFootprint::coverable, AVGlContext::edgeCoverage; with framebuffer fetch only). So a frame whose layers all
// lie on whole pixels (AVGlLayerFootprint::wholePixels), or cross pixels only with such rectangles whose edge bands
// nothing else reaches, is drawn straight into the output; a frame with a few other layers across pixels is
// drawn straight and into the multisample target inside the rectangles their edges reach, which are resolved there
// only: the box around a layer, or for a rectangle along the rows and columns (AVGlLayerFootprint::edgeBands) the
// four bands its edges cross, since it covers the pixels between them wholly; a frame whose layers cross pixels over
// most of it is drawn multisampled whole, as every frame once was. Layers under one that covers the whole target
// opaque (AVGlLayerFootprint::coversOpaque) are not drawn, nor is the background then, and layers take the layer
// renderer's short ways (avgllayerrenderer.h). Either way each pixel is what the whole multisampled frame of every
// layer drawn the long way gives (within one level).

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

// Most rectangles a plan multisamples; more are drawn as the one rectangle that holds them all.
constexpr int AVGlFrame_MaxRegions = 16;
// Most layers a plan lets count their own edges' coverage; the others are multisampled.
constexpr int AVGlFrame_MaxCovered = 16;

struct AVGlFramePlan {
    AVGlFrameKind kind;
    // AVGlFrame_Region: the rectangles multisampled, left, top, right, bottom in window pixels (they may overlap).
    int regionCount;
    int regions[AVGlFrame_MaxRegions][4];
    // AVGlFrame_Region: the regions are drawn first and the plain rest around them after, in the parts
    // AVGlFrame_Outside gives; their resolve may then wait for a later moment (AVGlFrameDeferred). A resolve waits until
    // the GL has drawn everything before it (llvmpipe resolves only a finished target): put off until the frame is
    // taken, it waits for nothing, and the frame is drawn while the caller goes on (an export reads the frame before
    // back meanwhile). Else (false, as AVGlFrame_Plan answers) the frame is drawn straight whole, then the regions
    // again and resolved: fewer draws where the caller waits for the frame anyway (the preview). The pixels are the
    // same either way.
    bool regionFirst;
    int firstLayer;  // the layers before it lie under an opaque one that covers the target: not drawn
    bool clear;      // the background shows (no layer covers the target opaque)
    bool exact;      // AVGlFrameMultisample_Always: every layer the long way (AVGlContext::exactDrawing)
    // AVGlFrame_Straight: the layers (indices, ascending) that count their own edges' coverage
    // (AVGlContext::edgeCoverage): every layer across pixels, when each is coverable and nothing else reaches its
    // edge bands; else none, and their bands are multisampled.
    int coveredCount;
    int covered[AVGlFrame_MaxCovered];
};

// How to draw a frame of `count` layers of these footprints into a width x height target; `edgeCoverage` when the
// context can let layers count their own edges' coverage (AVGlContext_CanCoverEdges). Pure: any thread.
AVGlFramePlan AVGlFrame_Plan(const AVGlLayerFootprint *footprints, int count, int width, int height,
                             AVGlFrameMultisample mode, bool edgeCoverage = false);

// Draws layer `index` into the context's current render target (through the AVGlContext_Render* calls). Called
// once for every layer from the plan's first one, and a second time, clipped, for those of them that reach into a
// multisampled region; or, when the regions come first, once, clipped, for each part of the frame the layer
// reaches: the regions, and the plain parts around them.
using AVGlFrameLayerDrawer = void (*)(int index, void *user);

// Most parts AVGlFrame_Outside hands out.
constexpr int AVGlFrame_MaxOutsideParts = 64;

// The parts of a width x height target outside the union of `count` rectangles `boxes` (left, top, right, bottom,
// inside the target; they may overlap): rectangles of the same form written into `parts` (room for
// AVGlFrame_MaxOutsideParts), which together with the boxes cover every pixel of the target, and no two of them
// the same pixel. Their number, or -1 when more parts than that would be needed. Pure: any thread.
int AVGlFrame_Outside(const int (*boxes)[4], int count, int width, int height, int (*parts)[4]);

// The regions of a frame drawn multisampled and not resolved yet: AVGlFrame_Draw leaves them for a region-first plan
// when it is given one, and AVGlFrame_Resolve resolves them into the frame's output once the frame is wanted.
struct AVGlFrameDeferred {
    int count;
    int regions[AVGlFrame_MaxRegions][4];
};

// GL thread, context current. Resolves the deferred regions of `multisample` into the same places of `output` and
// empties `deferred`; leaves `output` the current render target.
void AVGlFrame_Resolve(AVGlContext *cntx, AVDrawableTexture2D *output, AVDrawableTexture2D *multisample,
                       AVGlFrameDeferred *deferred);

// GL thread, context current. Draws the frame by `plan`: `output` is the plain target that receives the frame,
// `multisample` a multisample target of the same size (needed unless the plan is AVGlFrame_Straight). Leaves
// `output` the current render target, with no clip.
void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user);
// The same, leaving the regions of a region-first plan unresolved in `deferred` (which must be empty): the frame in
// `output` is complete once they are resolved (AVGlFrame_Resolve), with `multisample` left as it is until then.
void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user, AVGlFrameDeferred *deferred);
