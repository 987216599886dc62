#include "avframework/gl/avglframe.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Regions above this share of the target are multisampled whole: drawing most layers twice would cost about what
// the resolve of the rest saves.
constexpr double kLargestRegionShare = 0.5;

bool overlaps(const int *a, const int *b)
{
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// The rectangles a layer's edges can cross: its four edge bands, or the box around it.
int edgeRegions(const AVGlLayerFootprint &layer, int (*out)[4])
{
    const int *e = layer.edges;
    if (!layer.edgeBands) {
        std::copy(e, e + 4, out[0]);
        return 1;
    }
    const int *in = layer.inner;
    const int bands[4][4] = {
        {e[0], e[1], e[2], in[1]},   // the top edge, across the whole box
        {e[0], in[3], e[2], e[3]},   // the bottom edge
        {e[0], in[1], in[0], in[3]}, // the left edge, between the two
        {in[2], in[1], e[2], in[3]}, // the right edge
    };
    for (int b = 0; b < 4; ++b)
        std::copy(std::begin(bands[b]), std::end(bands[b]), out[b]);
    return 4;
}

// Whether every layer from `first` on whose edges cross pixels can count its own coverage, listing them in the
// plan's `covered` (emptied again when not): each one coverable, at most AVGlFrame_MaxCovered of them, and no other
// layer reaching into its edge bands, neither one across pixels (two edges in one pixel cover samples together, a
// layer's edge over another's or two layers meeting, which only the multisample target keeps apart) nor one drawn
// after it (the target blends that one over each sample apart, rounding each). Covered layers are drawn in pieces of
// their own (AVGlFrame_Draw), so a frame covers all of them or none.
bool coverAllCrossing(const AVGlLayerFootprint *footprints, int first, int count, AVGlFramePlan *plan)
{
    const auto crosses = [&](int i) { return footprints[i].draws && !footprints[i].wholePixels; };
    for (int i = first; i < count; ++i) {
        if (!crosses(i))
            continue;
        if (!footprints[i].coverable || plan->coveredCount == AVGlFrame_MaxCovered) {
            plan->coveredCount = 0;
            return false;
        }
        int bands[4][4];
        const int n = edgeRegions(footprints[i], bands);
        for (int j = first; j < count; ++j) {
            if (j == i || !footprints[j].draws || (j < i && !crosses(j)))
                continue;
            // The edges of a layer before it, or all of one after it.
            int reach[4][4];
            const int m = j < i ? edgeRegions(footprints[j], reach) : 1;
            if (j > i)
                std::copy(std::begin(footprints[j].extent), std::end(footprints[j].extent), reach[0]);
            for (int b = 0; b < n; ++b) {
                for (int r = 0; r < m; ++r) {
                    if (overlaps(bands[b], reach[r])) {
                        plan->coveredCount = 0;
                        return false;
                    }
                }
            }
        }
        plan->covered[plan->coveredCount++] = i;
    }
    return true;
}

} // namespace

AVGlFramePlan AVGlFrame_Plan(const AVGlLayerFootprint *footprints, int count, int width, int height,
                             AVGlFrameMultisample mode, bool edgeCoverage)
{
    AVGlFramePlan plan{};
    plan.kind = AVGlFrame_Straight;
    plan.clear = true;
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
    if (edgeCoverage && coverAllCrossing(footprints, plan.firstLayer, count, &plan))
        return plan;
    // The pixels that edges across pixels can reach, with the box around them all.
    int box[4] = {width, height, 0, 0};
    bool tooMany = false;
    for (int i = plan.firstLayer; i < count; ++i) {
        const AVGlLayerFootprint &layer = footprints[i];
        if (!layer.draws || layer.wholePixels)
            continue;
        int regions[4][4];
        const int n = edgeRegions(layer, regions);
        for (int r = 0; r < n; ++r) {
            if (plan.regionCount < AVGlFrame_MaxRegions)
                std::copy(std::begin(regions[r]), std::end(regions[r]), plan.regions[plan.regionCount++]);
            else
                tooMany = true;
        }
        box[0] = std::min(box[0], layer.edges[0]);
        box[1] = std::min(box[1], layer.edges[1]);
        box[2] = std::max(box[2], layer.edges[2]);
        box[3] = std::max(box[3], layer.edges[3]);
    }
    if (plan.regionCount == 0)
        return plan;
    int outside[AVGlFrame_MaxOutsideParts][4];
    int parts = tooMany ? -1 : AVGlFrame_Outside(plan.regions, plan.regionCount, width, height, outside);
    if (parts < 0) {
        plan.regionCount = 1;
        std::copy(std::begin(box), std::end(box), plan.regions[0]);
        parts = AVGlFrame_Outside(plan.regions, 1, width, height, outside);
    }
    // Every layer that draws into a region is drawn again there; one whose drawing begins with passes into work
    // targets would repeat them all.
    for (int i = plan.firstLayer; i < count; ++i) {
        for (int r = 0; r < plan.regionCount; ++r) {
            if (footprints[i].draws && footprints[i].workPasses && overlaps(footprints[i].extent, plan.regions[r])) {
                plan.kind = AVGlFrame_Whole;
                return plan;
            }
        }
    }
    double rest = 0;
    for (int p = 0; p < parts; ++p)
        rest += double(outside[p][2] - outside[p][0]) * double(outside[p][3] - outside[p][1]);
    if (double(width) * double(height) - rest > kLargestRegionShare * double(width) * double(height)) {
        plan.kind = AVGlFrame_Whole;
        return plan;
    }
    plan.kind = AVGlFrame_Region;
    return plan;
}

void AVGlFrame_Resolve(AVGlContext *cntx, AVDrawableTexture2D *output, AVDrawableTexture2D *multisample,
                       AVGlFrameDeferred *deferred)
{
    AV_ASSERT(cntx != nullptr && output != nullptr && deferred != nullptr);
    AVGlContext_SetRenderTarget(cntx, output);
    for (int r = 0; r < deferred->count; ++r) {
        const int *box = deferred->regions[r];
        const int rect[4] = {box[0], box[1], box[2] - box[0], box[3] - box[1]};
        AVGlContext_MSAA_ResolveRegion(cntx, multisample, rect);
    }
    deferred->count = 0;
}

void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user)
{
    AVGlFrame_Draw(cntx, plan, output, multisample, background, footprints, count, draw, user, nullptr);
}

void AVGlFrame_Draw(AVGlContext *cntx, const AVGlFramePlan &plan, AVDrawableTexture2D *output,
                    AVDrawableTexture2D *multisample, AVColor background, const AVGlLayerFootprint *footprints,
                    int count, AVGlFrameLayerDrawer draw, void *user, AVGlFrameDeferred *deferred)
{
    AV_ASSERT(cntx != nullptr && output != nullptr);
    AV_ASSERT(plan.kind == AVGlFrame_Straight || multisample != nullptr);
    AV_ASSERT(!deferred || deferred->count == 0);
    const auto clearBackground = [&]() {
        if (plan.clear)
            AVGlContext_ClearToColor(cntx, background.red, background.green, background.blue, background.alpha);
    };
    cntx->exactDrawing = plan.exact;
    AVGlContext_SetClip(cntx, nullptr);
    // A covered layer (frames drawn straight) is drawn in five pieces of the frame: its four edge bands, where its
    // program counts its edges' coverage and reads the target for it, and the pixels inside them, which it covers
    // wholly and is blended over as any layer, its mask left out (AVGlContext::clipInside).
    const auto drawLayer = [&](int i) {
        if (!std::binary_search(plan.covered, plan.covered + plan.coveredCount, i)) {
            draw(i, user);
            return;
        }
        int pieces[5][4];
        edgeRegions(footprints[i], pieces);
        std::copy(std::begin(footprints[i].inner), std::end(footprints[i].inner), pieces[4]);
        for (int p = 0; p < 5; ++p) {
            const int *piece = pieces[p];
            if (piece[2] <= piece[0] || piece[3] <= piece[1])
                continue;
            const int rect[4] = {piece[0], piece[1], piece[2] - piece[0], piece[3] - piece[1]};
            AVGlContext_SetClip(cntx, rect);
            cntx->edgeCoverage = p < 4;
            cntx->clipInside = p == 4;
            draw(i, user);
            cntx->edgeCoverage = false;
            cntx->clipInside = false;
        }
        AVGlContext_SetClip(cntx, nullptr);
    };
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
            drawLayer(i);
    }
    if (plan.kind == AVGlFrame_Straight) {
        cntx->exactDrawing = false;
        return;
    }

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
    // llvmpipe's multisampled drawing reaches a row above and a column left of its clip: a region is drawn after
    // those it could reach into are resolved. Taken from the bottom right up, the bands of one layer reach only into
    // those still to come (which clear and draw their own pixels again), so they all go into the multisample target
    // before a single resolve, which waits for the GL once.
    int order[AVGlFrame_MaxRegions];
    for (int r = 0; r < plan.regionCount; ++r)
        order[r] = r;
    std::sort(order, order + plan.regionCount, [&](int a, int b) {
        const int *ra = plan.regions[a], *rb = plan.regions[b];
        return ra[1] != rb[1] ? ra[1] > rb[1] : ra[0] > rb[0];
    });
    AVGlFrameDeferred unresolved{};
    for (int k = 0; k < plan.regionCount; ++k) {
        const int *box = plan.regions[order[k]];
        const int above[4] = {box[0] - 1, box[1] - 1, box[2], box[1]};
        const int left[4] = {box[0] - 1, box[1] - 1, box[0], box[3]};
        for (int r = 0; r < unresolved.count; ++r) {
            if (overlaps(above, unresolved.regions[r]) || overlaps(left, unresolved.regions[r])) {
                AVGlFrame_Resolve(cntx, output, multisample, &unresolved);
                break;
            }
        }
        AVGlContext_SetRenderTarget(cntx, multisample);
        drawOver(box);
        std::copy(box, box + 4, unresolved.regions[unresolved.count++]);
    }
    if (deferred && plan.regionFirst)
        *deferred = unresolved;
    else
        AVGlFrame_Resolve(cntx, output, multisample, &unresolved);
    AVGlContext_SetRenderTarget(cntx, output);
    if (plan.regionFirst) {
        int parts[AVGlFrame_MaxOutsideParts][4];
        const int partCount = AVGlFrame_Outside(plan.regions, plan.regionCount, AVDrawableTexture2D_GetWidth(output),
                                                AVDrawableTexture2D_GetHeight(output), parts);
        AV_ASSERT(partCount >= 0);
        for (int p = 0; p < partCount; ++p)
            drawOver(parts[p]);
    }
    cntx->exactDrawing = false;
}

int AVGlFrame_Outside(const int (*boxes)[4], int count, int width, int height, int (*parts)[4])
{
    // Rows cut where a box begins or ends; in each run of rows, the columns outside every box that spans the run,
    // each continuing a part of the run above with the same columns, or beginning a part of its own.
    std::vector<int> rows{0, height};
    for (int b = 0; b < count; ++b) {
        rows.push_back(boxes[b][1]);
        rows.push_back(boxes[b][3]);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int partCount = 0;
    std::vector<int> open, nextOpen; // the parts that end where the run begins
    std::vector<std::pair<int, int>> covered;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const int top = rows[r], bottom = rows[r + 1];
        if (top < 0 || bottom > height)
            continue;
        covered.clear();
        for (int b = 0; b < count; ++b) {
            if (boxes[b][1] <= top && boxes[b][3] >= bottom && boxes[b][2] > boxes[b][0])
                covered.emplace_back(boxes[b][0], boxes[b][2]);
        }
        std::sort(covered.begin(), covered.end());
        nextOpen.clear();
        const auto emit = [&](int left, int right) {
            if (right <= left)
                return true;
            for (int p : open) {
                if (parts[p][0] == left && parts[p][2] == right) {
                    parts[p][3] = bottom;
                    nextOpen.push_back(p);
                    return true;
                }
            }
            if (partCount == AVGlFrame_MaxOutsideParts)
                return false;
            const int part[4] = {left, top, right, bottom};
            std::copy(std::begin(part), std::end(part), parts[partCount]);
            nextOpen.push_back(partCount++);
            return true;
        };
        int x = 0;
        for (const auto &span : covered) {
            if (!emit(x, std::min(span.first, width)))
                return -1;
            x = std::max(x, span.second);
        }
        if (!emit(x, width))
            return -1;
        open.swap(nextOpen);
    }
    return partCount;
}
