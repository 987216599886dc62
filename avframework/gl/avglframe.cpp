#include "avframework/gl/avglframe.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"

#include <algorithm>
#include <iterator>

namespace {

// A region above this share of the target is multisampled whole: drawing most layers twice would cost about what
// the resolve of the rest saves.
constexpr double kLargestRegionShare = 0.5;

bool overlaps(const int *a, const int *b)
{
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

} // namespace

AVGlFramePlan AVGlFrame_Plan(const AVGlLayerFootprint *footprints, int count, int width, int height,
                             AVGlFrameMultisample mode)
{
    AVGlFramePlan plan{AVGlFrame_Straight, {0, 0, 0, 0}, false, 0, true, false};
    if (mode == AVGlFrameMultisample_Always) {
        plan.kind = AVGlFrame_Whole;
        plan.exact = true;
        return plan;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (footprints[i].draws && footprints[i].coversOpaque) {
            plan.firstLayer = i;
            plan.clear = false;
            break;
        }
    }
    // The pixels that edges across pixels can reach: left, top, right, bottom.
    int box[4] = {width, height, 0, 0};
    for (int i = plan.firstLayer; i < count; ++i) {
        const AVGlLayerFootprint &layer = footprints[i];
        if (!layer.draws || layer.wholePixels)
            continue;
        box[0] = std::min(box[0], layer.edges[0]);
        box[1] = std::min(box[1], layer.edges[1]);
        box[2] = std::max(box[2], layer.edges[2]);
        box[3] = std::max(box[3], layer.edges[3]);
    }
    if (box[2] <= box[0] || box[3] <= box[1])
        return plan;
    // Every layer that draws into the region is drawn again there; one whose drawing begins with passes into work
    // targets would repeat them all.
    for (int i = plan.firstLayer; i < count; ++i) {
        if (footprints[i].draws && footprints[i].workPasses && overlaps(footprints[i].extent, box)) {
            plan.kind = AVGlFrame_Whole;
            return plan;
        }
    }
    const double area = double(box[2] - box[0]) * double(box[3] - box[1]);
    if (area > kLargestRegionShare * double(width) * double(height)) {
        plan.kind = AVGlFrame_Whole;
        return plan;
    }
    plan.kind = AVGlFrame_Region;
    plan.region[0] = box[0];
    plan.region[1] = box[1];
    plan.region[2] = box[2] - box[0];
    plan.region[3] = box[3] - box[1];
    return plan;
}

void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user)
{
    AV_ASSERT(cntx != nullptr && output != nullptr);
    AV_ASSERT(plan.kind == AVGlFrame_Straight || multisample != nullptr);
    const auto clearBackground = [&]() {
        if (plan.clear)
            AVGlContext_ClearToColor(cntx, background.red, background.green, background.blue, background.alpha);
    };
    cntx->exactDrawing = plan.exact;
    AVGlContext_SetClip(cntx, nullptr);
    if (plan.kind == AVGlFrame_Whole) {
        AVGlContext_SetRenderTarget(cntx, multisample);
        clearBackground();
        for (int i = plan.firstLayer; i < count; ++i)
            draw(i, user);
        AVGlContext_SetRenderTarget(cntx, output);
        // The resolve writes every pixel; the frames of before cleared first.
        if (plan.exact)
            AVGlContext_ClearToColor(cntx, 0, 0, 0, 0);
        AVGlContext_MSAA_BlitFramebuffer(cntx, 0, 0, false, multisample, 0, false);
        cntx->exactDrawing = false;
        return;
    }

    AVGlContext_SetRenderTarget(cntx, output);
    if (plan.kind == AVGlFrame_Straight || !plan.regionFirst) {
        clearBackground();
        for (int i = plan.firstLayer; i < count; ++i)
            draw(i, user);
    }
    if (plan.kind == AVGlFrame_Straight) {
        cntx->exactDrawing = false;
        return;
    }

    const int *r = plan.region;
    const int box[4] = {r[0], r[1], r[0] + r[2], r[1] + r[3]};
    const auto drawOver = [&](const int *clip) {
        const int rect[4] = {clip[0], clip[1], clip[2] - clip[0], clip[3] - clip[1]};
        AVGlContext_SetClip(cntx, rect);
        clearBackground();
        for (int i = plan.firstLayer; i < count; ++i) {
            if (footprints[i].draws && overlaps(footprints[i].extent, clip))
                draw(i, user);
        }
        AVGlContext_SetClip(cntx, nullptr);
    };
    AVGlContext_SetRenderTarget(cntx, multisample);
    drawOver(box);
    AVGlContext_SetRenderTarget(cntx, output);
    AVGlContext_MSAA_ResolveRegion(cntx, multisample, r);
    if (!plan.regionFirst) {
        cntx->exactDrawing = false;
        return;
    }
    int bands[4][4];
    const int bandCount = AVGlFrame_Around(box, AVDrawableTexture2D_GetWidth(output),
                                           AVDrawableTexture2D_GetHeight(output), bands);
    for (int b = 0; b < bandCount; ++b)
        drawOver(bands[b]);
    cntx->exactDrawing = false;
}

int AVGlFrame_Around(const int *box, int width, int height, int (*bands)[4])
{
    const int candidates[4][4] = {
        {0, 0, width, box[1]},           // the rows before the box, across the whole target
        {0, box[3], width, height},      // the rows after it
        {0, box[1], box[0], box[3]},     // left of it, on its rows
        {box[2], box[1], width, box[3]}, // right of it
    };
    int count = 0;
    for (const auto &band : candidates) {
        if (band[2] > band[0] && band[3] > band[1])
            std::copy(std::begin(band), std::end(band), bands[count++]);
    }
    return count;
}
