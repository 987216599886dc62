#include "avframework/gl/avglframe.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcontext.h"

#include <algorithm>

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
    AVGlFramePlan plan{AVGlFrame_Straight, {0, 0, 0, 0}, 0, true, false};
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
    clearBackground();
    for (int i = plan.firstLayer; i < count; ++i)
        draw(i, user);
    if (plan.kind == AVGlFrame_Region) {
        const int *r = plan.region;
        const int box[4] = {r[0], r[1], r[0] + r[2], r[1] + r[3]};
        AVGlContext_SetRenderTarget(cntx, multisample);
        AVGlContext_SetClip(cntx, r);
        clearBackground();
        for (int i = plan.firstLayer; i < count; ++i) {
            if (footprints[i].draws && overlaps(footprints[i].extent, box))
                draw(i, user);
        }
        AVGlContext_SetClip(cntx, nullptr);
        AVGlContext_SetRenderTarget(cntx, output);
        AVGlContext_MSAA_ResolveRegion(cntx, multisample, r);
    }
    cntx->exactDrawing = false;
}
