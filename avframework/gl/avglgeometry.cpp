/*
 * Computes where a layer's picture lands on the target and the outlines it is drawn with. The
 * layer renderer normalizes the orientation, fits the source, remaps the parameters into the
 * texture's frame, and builds the placement and projection matrices from those results. It then
 * cuts the outline from the remapped crop in fitted pixels, and the matrices carry its points to
 * the target. The fit, the remap and the placement must all get the same orientation, since each
 * undoes or applies the same turn. Results depend on the arguments alone.
 */
#include "avframework/gl/avglgeometry.h"

#include "avframework/gl/avlayerrenderparams.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Perspective term of the projection at the reference width.
constexpr double kReferenceWidth = 1280.0;
// Offsets are fractions of the fitted size, so on a picture 1280 pixels wide this is 0.128 of a
// pixel. A picture with no larger offset skips the homography and stays affine up to the rotations
// about X and Y.
constexpr float kOffsetEpsilon = 0.0001f;

AVTransform identity()
{
    AVTransform t;
    AVTransform_Identity(&t);
    return t;
}

// Moves what m places by (x, y) on the target. AVTransform_Translate adds to the last column only, which moves the
// point by (x, y) ÷ w once the rasterizer divides by w; after the corner-offset homography w differs from corner to
// corner, so the translation goes in as a matrix on the left.
void translateAfter(AVTransform *m, float x, float y)
{
    AVTransform translation = identity();
    AVTransform_Translate(&translation, x, y, 0);
    AVTransform_Multiply(m, &translation);
}

} // namespace

// Values are matched, not wrapped: 450 or -90 gives 0, not 90 or 270.
int AVGlGeometry_NormalizeOrientation(int orientation)
{
    return (orientation == 90 || orientation == 180 || orientation == 270) ? orientation : 0;
}

AVGlLayerFit AVGlGeometry_Fit(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight,
                              int orientation)
{
    // The side that reaches the target first sets the size. A 1920 x 1080 source in a 1280 x 720
    // target gives 1280 x 720; turned by 90 it is fitted as 1080 x 1920 and shows as 405 x 720.
    // Heights must not be zero; layerOutline turns away sizes below 1 before calling.
    const auto fit = [&](float w, float h, float *outW, float *outH) {
        if (w / h <= targetWidth / targetHeight) {
            *outH = targetHeight;
            *outW = targetHeight * w / h;
        } else {
            *outW = targetWidth;
            *outH = targetWidth * h / w;
        }
    };
    AVGlLayerFit result{};
    fit(sourceWidth, sourceHeight, &result.width, &result.height);
    if (orientation == 90 || orientation == 270) {
        fit(sourceHeight, sourceWidth, &result.shownWidth, &result.shownHeight);
    } else {
        result.shownWidth = result.width;
        result.shownHeight = result.height;
    }
    return result;
}

AVGlLayerFrame AVGlGeometry_RemapToTexture(const AVLayerRenderParams &params, int orientation)
{
    const float l = params.crop[0], t = params.crop[1], r = params.crop[2], b = params.crop[3];
    const float *f = params.feathering;
    const float *o = params.cornerOffsets;
    const float dx = params.shadowOffset[0], dy = params.shadowOffset[1];
    AVGlLayerFrame frame{};
    const auto set = [](float *dst, std::initializer_list<float> values) {
        int i = 0;
        for (float v : values)
            dst[i++] = v;
    };
    // With y down, a turn by 90 shows the texture's point (x, y) at (-y, x), so the texture's left
    // edge is the shown top and its top edge the shown right. A shown crop of 0.1, 0.2, 0.6, 0.9
    // becomes 0.2, 0.4, 0.9, 0.9. Vectors turn back the same way, and the corner pairs also move
    // round by one place because another corner comes first.
    switch (orientation) {
    case 90:
        set(frame.crop, {t, 1 - r, b, 1 - l});
        set(frame.feathering, {f[1], f[2], f[3], f[0]});
        set(frame.shadowOffset, {dy, -dx});
        set(frame.cornerOffsets, {o[3], -o[2], o[5], -o[4], o[7], -o[6], o[1], -o[0]});
        break;
    case 180:
        set(frame.crop, {1 - r, 1 - b, 1 - l, 1 - t});
        set(frame.feathering, {f[2], f[3], f[0], f[1]});
        set(frame.shadowOffset, {-dx, -dy});
        set(frame.cornerOffsets, {-o[4], -o[5], -o[6], -o[7], -o[0], -o[1], -o[2], -o[3]});
        break;
    case 270:
        set(frame.crop, {1 - b, l, 1 - t, r});
        set(frame.feathering, {f[3], f[0], f[1], f[2]});
        set(frame.shadowOffset, {-dy, dx});
        set(frame.cornerOffsets, {-o[7], o[6], -o[1], o[0], -o[3], o[2], -o[5], o[4]});
        break;
    default:
        set(frame.crop, {l, t, r, b});
        std::memcpy(frame.feathering, f, sizeof(frame.feathering));
        set(frame.shadowOffset, {dx, dy});
        std::memcpy(frame.cornerOffsets, o, sizeof(frame.cornerOffsets));
        break;
    }
    return frame;
}

AVTransform AVGlGeometry_Homography(const double from[8], const double to[8])
{
    // Rows: h0·x + h1·y + h2 − h6·x·X − h7·y·X = X and h3·x + h4·y + h5 − h6·x·Y − h7·y·Y = Y per corner.
    double a[8][9] = {};
    // Each corner gives two equations, so four corners fix the eight unknowns; the ninth
    // coefficient is taken as 1. Column 8 holds the right-hand side.
    for (int i = 0; i < 4; ++i) {
        const double x = from[2 * i], y = from[2 * i + 1], X = to[2 * i], Y = to[2 * i + 1];
        double *rx = a[2 * i];
        double *ry = a[2 * i + 1];
        rx[0] = x, rx[1] = y, rx[2] = 1, rx[6] = -x * X, rx[7] = -y * X, rx[8] = X;
        ry[3] = x, ry[4] = y, ry[5] = 1, ry[6] = -x * Y, ry[7] = -y * Y, ry[8] = Y;
    }
    for (int col = 0; col < 8; ++col) {
        int pivot = col;
        // Exchanging rows is necessary, not just more accurate: the Y rows begin with three zeros,
        // so the diagonal entry of column 1 starts out as zero.
        for (int row = col + 1; row < 8; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        }
        if (pivot != col) {
            for (int k = 0; k < 9; ++k)
                std::swap(a[col][k], a[pivot][k]);
        }
        // Corners that do not determine the map leave a column without a usable pivot. It is
        // passed over here, and the back substitution sets that unknown to zero instead of
        // dividing by it.
        if (std::fabs(a[col][col]) < 1e-10)
            continue;
        for (int row = col + 1; row < 8; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (int k = col; k < 9; ++k)
                a[row][k] -= factor * a[col][k];
        }
    }
    double h[8] = {};
    for (int row = 7; row >= 0; --row) {
        if (std::fabs(a[row][row]) < 1e-10) {
            h[row] = 0.0;
            continue;
        }
        double sum = a[row][8];
        for (int k = row + 1; k < 8; ++k)
            sum -= a[row][k] * h[k];
        h[row] = sum / a[row][row];
    }
    // Stored column by column: h2 and h5 are the translation in the last column, while h6 and h7
    // go to the row that produces w. Four corners all moved by (10, 0) give the identity with 10
    // in m[12].
    AVTransform m{};
    m.m[0] = float(h[0]), m.m[1] = float(h[3]), m.m[2] = 0, m.m[3] = float(h[6]);
    m.m[4] = float(h[1]), m.m[5] = float(h[4]), m.m[6] = 0, m.m[7] = float(h[7]);
    m.m[8] = 0, m.m[9] = 0, m.m[10] = 1, m.m[11] = 0;
    m.m[12] = float(h[2]), m.m[13] = float(h[5]), m.m[14] = 0, m.m[15] = 1;
    return m;
}

AVTransform AVGlGeometry_PlacementMatrix(const AVLayerRenderParams &params, const AVGlLayerFit &fit,
                                         const AVGlLayerFrame &frame, int orientation, float targetWidth,
                                         float targetHeight)
{
    const float W = fit.width, H = fit.height;
    AVTransform m = identity();

    bool displaced = false;
    for (float offset : frame.cornerOffsets)
        displaced = displaced || std::fabs(offset) > kOffsetEpsilon;
    if (displaced) {
        // Corners run top-left, top-right, bottom-right, bottom-left, the order of cornerOffsets.
        // The homography comes before the turn because those offsets are already in the texture's
        // frame.
        const double from[8] = {-W / 2.0, -H / 2.0, W / 2.0, -H / 2.0, W / 2.0, H / 2.0, -W / 2.0, H / 2.0};
        double to[8];
        for (int i = 0; i < 4; ++i) {
            to[2 * i] = from[2 * i] + double(W) * frame.cornerOffsets[2 * i];
            to[2 * i + 1] = from[2 * i + 1] + double(H) * frame.cornerOffsets[2 * i + 1];
        }
        m = AVGlGeometry_Homography(from, to);
    }

    if (orientation == 90 || orientation == 180 || orientation == 270) {
        const double angle = orientation == 90 ? kPi / 2 : orientation == 180 ? kPi : -kPi / 2;
        AVTransform_Rotate(&m, float(angle), 0, 0, 1);
        if (orientation != 180) {
            // The turned picture is H wide, and this brings it to its shown width. For the 1280 x
            // 720 fit shown as 405 x 720, s is 405 / 720 = 0.5625, which also takes the 1280 side
            // to 720.
            const float s = fit.shownWidth / H;
            AVTransform_Scale(&m, s, s, 1);
        }
    }
    AVTransform_Rotate(&m, params.rotationX, 1, 0, 0);
    AVTransform_Rotate(&m, params.rotationY, 0, 1, 0);
    // Moves the anchor to the origin so that scale and rotation leave it in place, then the move
    // is undone. With an anchor of 0.25 and a shown width of 405, ax is 101.25, which takes the
    // point at -101.25 to 0.
    const float ax = (0.5f - params.anchor[0]) * fit.shownWidth;
    const float ay = (0.5f - params.anchor[1]) * fit.shownHeight;
    translateAfter(&m, ax, ay);
    AVTransform_Scale(&m, params.scale[0], params.scale[1], 1);
    AVTransform_Rotate(&m, params.rotation, 0, 0, 1);
    translateAfter(&m, -ax, -ay);
    // Comes last, so neither scale nor rotation changes it: 0.5 moves the layer by half the
    // target's width.
    translateAfter(&m, params.translation[0] * targetWidth, params.translation[1] * targetHeight);
    return m;
}

AVTransform AVGlGeometry_Projection(float targetWidth, float targetHeight)
{
    const double w = targetWidth, h = targetHeight;
    AVTransform p{};
    p.m[0] = float(2.0 / w);
    p.m[5] = float(2.0 / h);
    p.m[10] = float(-2.0 / (2.001 * w));
    // Makes w equal to 1 plus this times z, so points with positive z are enlarged. At width 1280
    // a z of 100 gives a w of about 0.95; at 2560 the same point has a z of 200 and the halved
    // term gives 0.95 again.
    p.m[11] = float(-0.001 / 2.001 * (kReferenceWidth / w));
    p.m[15] = 1.0f;
    return p;
}

int AVGlGeometry_RoundedRect(float x, float y, float width, float height, float radius, int segmentsPerCorner,
                             float *points)
{
    // The radius is ignored here, so a rounded outline needs a positive segment count.
    if (segmentsPerCorner <= 0) {
        const float corners[8] = {x, y, x + width, y, x + width, y + height, x, y + height};
        std::memcpy(points, corners, sizeof(corners));
        return 4;
    }
    // Corner centres and the angle each quarter circle starts at (y down: π is left, 3π/2 is up).
    const float cx[4] = {x + radius, x + width - radius, x + width - radius, x + radius};
    const float cy[4] = {y + radius, y + radius, y + height - radius, y + height - radius};
    const double start[4] = {kPi, 1.5 * kPi, 0.0, 0.5 * kPi};
    // Both ends of the quarter circle are included, so 20 points make 19 steps of about 4.74
    // degrees. A single point stays at the start angle. The radius should not exceed half the
    // shorter side, or the corner centres cross; layerOutline limits it so.
    const double step = (kPi / 2) / (segmentsPerCorner - 1 > 0 ? segmentsPerCorner - 1 : 1);
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < segmentsPerCorner; ++i) {
            const double angle = start[corner] + step * i;
            points[2 * n] = cx[corner] + float(radius * std::cos(angle));
            points[2 * n + 1] = cy[corner] + float(radius * std::sin(angle));
            ++n;
        }
    }
    return n;
}

int AVGlGeometry_RingStrip(const float *outer, const float *inner, int count, float *strip)
{
    int n = 0;
    // One round more than there are points, with the index wrapping to 0, closes the ring: 4
    // points give 10 strip points, 80 give 162. The count must be above zero for the remainder to
    // exist, and both outlines need the same number of points in the same order.
    for (int i = 0; i <= count; ++i) {
        const int k = i % count;
        strip[2 * n] = inner[2 * k];
        strip[2 * n + 1] = inner[2 * k + 1];
        ++n;
        strip[2 * n] = outer[2 * k];
        strip[2 * n + 1] = outer[2 * k + 1];
        ++n;
    }
    return n;
}
