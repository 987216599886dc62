#include "avframework/gl/avgllayerrenderer.h"

#include "avframework/gl/avglchromakey.h"
#include "avframework/gl/avglcoloreffects.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avgldistancefield.h"
#include "avframework/gl/avglgeometry.h"
#include "avframework/gl/avglshadow.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// Texture units of the picture's planes; unit 0 stays free for the passes that build derived textures.
constexpr GLint kUnitFirstPlane = 1;
constexpr GLint kUnitSecondPlane = 2;
constexpr GLint kUnitThirdPlane = 3;

AVGlFixedProgram programForFormat(int format)
{
    switch (format) {
    case AVTextureFormat_YUV420P:
        return AVGlProgram_Yuv;
    case AVTextureFormat_YUV420P10:
        return AVGlProgram_Yuv10;
    case AVTextureFormat_UYVY422:
        return AVGlProgram_Uyvy;
    case AVTextureFormat_NV12:
        return AVGlProgram_Nv12;
    case AVTextureFormat_P010:
        return AVGlProgram_Nv12_10;
    default:
        return AVGlProgram_Main;
    }
}

// Pictures whose alpha is their shape: RGBA pictures, and the platform reader's pictures that say they have alpha.
bool alphaIsShape(const AVGlLayerPicture &picture)
{
    return picture.format == AVTextureFormat_RGBA
           || (picture.format == AVTextureFormat_PlatformBGRA && picture.hasAlpha);
}

// Pictures opaque in every texel: the Y'CbCr formats, and the platform reader's pictures without alpha.
bool isOpaque(const AVGlLayerPicture &picture)
{
    const int f = picture.format;
    return f == AVTextureFormat_YUV420P || f == AVTextureFormat_UYVY422 || f == AVTextureFormat_NV12
           || f == AVTextureFormat_P010 || f == AVTextureFormat_YUV420P10
           || (f == AVTextureFormat_PlatformBGRA && !picture.hasAlpha);
}

bool anyEffect(const AVLayerRenderParams &params)
{
    return std::any_of(std::begin(params.effectEnables), std::end(params.effectEnables),
                       [](uint8_t on) { return on != 0; });
}

void setMatrices(QOpenGLExtraFunctions *gl, const AVGlProgram &program, const AVTransform &placement,
                 const AVTransform &projection)
{
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_RenderTransform], 1, GL_FALSE, placement.m);
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_ProjectionTransform], 1, GL_FALSE, projection.m);
}

void bindPlane(QOpenGLExtraFunctions *gl, GLint unit, GLenum target, GLuint name, GLint location)
{
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(target, name);
    gl->glUniform1i(location, unit);
}

} // namespace

void AVGlLayerRenderer_BindPlanes(const AVGlProgram &program, const AVGlLayerPicture &picture)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    bindPlane(gl, kUnitFirstPlane, picture.target, picture.name,
              program.uniforms[AVGlUniform_Sampler] >= 0 ? program.uniforms[AVGlUniform_Sampler]
                                                         : program.uniforms[AVGlUniform_SamplerY]);
    if (picture.name2)
        bindPlane(gl, kUnitSecondPlane, GL_TEXTURE_2D, picture.name2, program.uniforms[AVGlUniform_SamplerU]);
    if (picture.name3)
        bindPlane(gl, kUnitThirdPlane, GL_TEXTURE_2D, picture.name3, program.uniforms[AVGlUniform_SamplerV]);
}

void AVGlLayerRenderer_UnbindPlanes(const AVGlLayerPicture &picture)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    for (GLint unit : {kUnitThirdPlane, kUnitSecondPlane, kUnitFirstPlane}) {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        gl->glBindTexture(unit == kUnitFirstPlane ? picture.target : GL_TEXTURE_2D, 0);
    }
    gl->glActiveTexture(GL_TEXTURE0);
}

void AVGlLayerRenderer_SetPictureUniforms(const AVGlProgram &program, const AVGlLayerPicture &picture)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glUniform1f(program.uniforms[AVGlUniform_ColorRange], float(picture.colorCode / 10 % 10));
    gl->glUniform1f(program.uniforms[AVGlUniform_ColorMatrix], picture.colorCode / 100 % 10 == 1 ? 1.0f : 0.0f);
    gl->glUniform1f(program.uniforms[AVGlUniform_IsSt2084], picture.colorCode % 10 == 1 ? 1.0f : 0.0f);
    gl->glUniform1f(program.uniforms[AVGlUniform_IsAribB67], picture.colorCode % 10 == 2 ? 1.0f : 0.0f);
    gl->glUniform1f(program.uniforms[AVGlUniform_TexSizeX], float(picture.textureWidth));
    // The 10-bit programs filter their planes themselves and need the luma plane's texel grid.
    gl->glUniform2f(program.uniforms[AVGlUniform_TextureSize], float(picture.textureWidth),
                    float(picture.textureHeight));
}

void AVGlLayerRenderer_SetShapeUniforms(const AVGlProgram &program, const AVGlLayerShape &shape)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glUniform4fv(program.uniforms[AVGlUniform_Feathering], 1, shape.feathering);
    gl->glUniform4fv(program.uniforms[AVGlUniform_TexCoordBounds], 1, shape.bounds);
    gl->glUniform2fv(program.uniforms[AVGlUniform_CornerRadius], 1, shape.cornerRadius);
}

namespace {

// The part of a layer's drawing that depends on its place alone: fit, frame, matrices and outlines.
struct LayerOutline {
    int orientation;
    AVGlLayerFit fit;
    AVGlLayerFrame frame;
    AVTransform placement;
    AVTransform projection;
    float cropW, cropH, cropX, cropY;
    float radius;
    int arcPoints;
    float outline[2 * AVGlGeometry_MaxOutlinePoints];
    int count;
    float border; // frame border in pixels of the texture's frame; 0 without one
    float inner[2 * AVGlGeometry_MaxOutlinePoints]; // the picture's outline inside the frame border
    // The part of the crop the polygon covers (texture-frame fractions, as frame.crop): the crop itself, or less of
    // it where a transparent margin lies inside (trimToVisible). The mask keeps the crop's own bounds.
    float drawn[4];
    bool clearEdges; // every edge of the polygon runs over transparent texels (trimToVisible)
};

// A vertex of the texture's frame in window coordinates of the target: pixels from its first row and column.
// False when it lies behind the camera.
bool toWindow(const LayerOutline &shape, float x, float y, int targetWidth, int targetHeight, double *wx, double *wy,
              double *ww)
{
    double placed[4];
    for (int row = 0; row < 4; ++row)
        placed[row] = double(shape.placement.m[row]) * x + double(shape.placement.m[4 + row]) * y
                      + double(shape.placement.m[12 + row]);
    double clip[4];
    for (int row = 0; row < 4; ++row) {
        clip[row] = 0;
        for (int k = 0; k < 4; ++k)
            clip[row] += double(shape.projection.m[4 * k + row]) * placed[k];
    }
    if (!(clip[3] > 0))
        return false;
    *wx = (clip[0] / clip[3] + 1) * targetWidth / 2;
    *wy = (clip[1] / clip[3] + 1) * targetHeight / 2;
    *ww = clip[3];
    return true;
}

// A picture with transparent margins (its visible box known, AVTexture2D::visible) is drawn only over its visible
// texels and a margin of transparent ones around them: the pixels left out would take transparent black, which
// changes nothing. Where the polygon edge so moves into the margin on every side, its pixels take nothing either way,
// so the edges need no multisampling (clearEdges). Only for pictures drawn as they are, the mask aside: square
// corners, no border, no effects or key (they can colour transparent texels), no perspective, no mipmaps.
void trimToVisible(const AVGlLayerPicture &picture, const AVLayerRenderParams &params, int targetWidth,
                   int targetHeight, LayerOutline *shape)
{
    if (picture.format != AVTextureFormat_RGBA || !picture.visibleKnown || params.cornerRadius > 0
        || params.borderWidth > 0 || params.chromaThreshold > 0 || anyEffect(params) || params.rotationX != 0
        || params.rotationY != 0 || picture.textureWidth != picture.sourceWidth
        || picture.textureHeight != picture.sourceHeight)
        return;
    if (std::any_of(std::begin(shape->frame.cornerOffsets), std::end(shape->frame.cornerOffsets),
                    [](float offset) { return offset != 0; }))
        return;
    // Texels a pixel at most, from how far one texel across and down lands on the target.
    const float W = shape->fit.width, H = shape->fit.height;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 1;
    const float stepX = W / float(picture.sourceWidth), stepY = H / float(picture.sourceHeight);
    if (!toWindow(*shape, 0, 0, targetWidth, targetHeight, &x0, &y0, &w)
        || !toWindow(*shape, stepX, 0, targetWidth, targetHeight, &x1, &y1, &w)
        || !toWindow(*shape, 0, stepY, targetWidth, targetHeight, &x2, &y2, &w))
        return;
    const double shortest = std::min(std::hypot(x1 - x0, y1 - y0), std::hypot(x2 - x0, y2 - y0));
    if (!(shortest > 0))
        return;
    // A pixel centre inside the polygon lies within half a pixel's diagonal of its edge, and filtering reads one
    // texel around the point it samples.
    const double margin = std::ceil(0.75 / shortest + 1) + 1;
    const int *v = picture.visible;
    if (v[2] <= v[0] || v[3] <= v[1]) {
        shape->drawn[2] = shape->drawn[0]; // wholly transparent
        return;
    }
    const float box[4] = {float((v[0] - margin) / picture.sourceWidth), float((v[1] - margin) / picture.sourceHeight),
                          float((v[2] + margin) / picture.sourceWidth), float((v[3] + margin) / picture.sourceHeight)};
    const float *crop = shape->frame.crop;
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        const bool low = i < 2;
        const bool within = low ? box[i] > crop[i] : box[i] < crop[i];
        shape->drawn[i] = within ? box[i] : crop[i];
        inside = inside && within;
    }
    shape->clearEdges = inside;
}

// False when the layer draws nothing: no texture, an empty crop or picture, or an empty target.
bool layerOutline(const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                  const AVLayerRenderParams &params, LayerOutline *shape)
{
    const float left = params.crop[0], top = params.crop[1], right = params.crop[2], bottom = params.crop[3];
    if (picture.name == 0 || !(right > left) || !(bottom > top))
        return false;
    if (picture.sourceWidth < 1 || picture.sourceHeight < 1 || picture.textureWidth < 1
        || picture.textureHeight < 1 || targetWidth < 1 || targetHeight < 1)
        return false;

    const float tW = float(targetWidth), tH = float(targetHeight);
    shape->orientation = AVGlGeometry_NormalizeOrientation(params.orientation);
    shape->fit = AVGlGeometry_Fit(float(picture.sourceWidth), float(picture.sourceHeight), tW, tH,
                                  shape->orientation);
    shape->frame = AVGlGeometry_RemapToTexture(params, shape->orientation);
    const AVGlLayerFrame &frame = shape->frame;
    const float W = shape->fit.width, H = shape->fit.height;
    shape->cropW = (frame.crop[2] - frame.crop[0]) * W;
    shape->cropH = (frame.crop[3] - frame.crop[1]) * H;
    if (!(shape->cropW > 0) || !(shape->cropH > 0))
        return false;
    shape->placement = AVGlGeometry_PlacementMatrix(params, shape->fit, frame, shape->orientation, tW, tH);
    shape->projection = AVGlGeometry_Projection(tW, tH);
    std::copy(std::begin(frame.crop), std::end(frame.crop), shape->drawn);
    shape->clearEdges = false;
    trimToVisible(picture, params, targetWidth, targetHeight, shape);
    // Wholly transparent: nothing to draw.
    if (!(shape->drawn[2] > shape->drawn[0]) || !(shape->drawn[3] > shape->drawn[1]))
        return false;

    // The visible rectangle in pixels of the texture's frame, its rounded outline and, with a frame border, the
    // inner outline that carries the picture (the border covers the picture's outer band).
    shape->cropW = (shape->drawn[2] - shape->drawn[0]) * W;
    shape->cropH = (shape->drawn[3] - shape->drawn[1]) * H;
    shape->cropX = -W / 2 + shape->drawn[0] * W;
    shape->cropY = -H / 2 + shape->drawn[1] * H;
    shape->radius = std::min({std::max(params.cornerRadius, 0.0f), shape->cropW / 2, shape->cropH / 2});
    shape->arcPoints = shape->radius > 0 ? AVGlGeometry_ArcPoints : 0;
    shape->count = AVGlGeometry_RoundedRect(shape->cropX, shape->cropY, shape->cropW, shape->cropH, shape->radius,
                                            shape->arcPoints, shape->outline);
    const float border = params.shapeBorder ? 0.0f : params.borderWidth * tW;
    shape->border = std::min(border, std::min(shape->cropW, shape->cropH) / 2);
    if (shape->border > 0) {
        AVGlGeometry_RoundedRect(shape->cropX + shape->border, shape->cropY + shape->border,
                                 shape->cropW - 2 * shape->border, shape->cropH - 2 * shape->border,
                                 std::max(shape->radius - shape->border, 0.0f), shape->arcPoints, shape->inner);
    }
    return true;
}

// Positions within this of a whole pixel land on it once the rasterizer snaps them to its sub-pixel grid.
constexpr double kWholePixelTolerance = 1.0 / 1024;

bool nearWhole(double value)
{
    return std::fabs(value - std::round(value)) <= kWholePixelTolerance;
}

// Where the outlines of a layer land on the target.
struct Landing {
    bool visible;     // no point behind the camera
    bool wholePixels; // every point on a whole pixel, every edge across or down the target, no perspective
    bool axisAligned; // every edge across or down the target, no perspective (the points anywhere)
    bool swapsAxes;   // the texture's across runs down the target (quarter turns)
    double box[4];    // min x, min y, max x, max y of the outlines in window pixels
};

Landing land(const LayerOutline &shape, int targetWidth, int targetHeight)
{
    Landing landing{true, true, true, false, {1e30, 1e30, -1e30, -1e30}};
    // Every outline the layer draws: the picture's, and the inner one of a frame border, where ring and picture
    // meet. Each of their edges must run along whole pixels for a pixel to be either wholly inside or outside.
    for (const float *points : {shape.outline, shape.border > 0 ? shape.inner : nullptr}) {
        if (!points)
            continue;
        double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
        for (int i = 0; i < shape.count; ++i) {
            double x = 0, y = 0, w = 1;
            if (!toWindow(shape, points[2 * i], points[2 * i + 1], targetWidth, targetHeight, &x, &y, &w)) {
                landing.visible = false;
                break;
            }
            landing.box[0] = std::min(landing.box[0], x), landing.box[2] = std::max(landing.box[2], x);
            landing.box[1] = std::min(landing.box[1], y), landing.box[3] = std::max(landing.box[3], y);
            landing.axisAligned = landing.axisAligned && std::fabs(w - 1) <= 1e-6;
            landing.wholePixels = landing.wholePixels && nearWhole(x) && nearWhole(y);
            if (i > 0)
                landing.axisAligned = landing.axisAligned && (std::fabs(x - lastX) <= kWholePixelTolerance
                                                              || std::fabs(y - lastY) <= kWholePixelTolerance);
            else
                firstX = x, firstY = y;
            lastX = x, lastY = y;
        }
        landing.axisAligned = landing.axisAligned && (std::fabs(firstX - lastX) <= kWholePixelTolerance
                                                      || std::fabs(firstY - lastY) <= kWholePixelTolerance);
    }
    landing.wholePixels = landing.wholePixels && landing.axisAligned;
    if (!landing.visible) {
        // Behind the camera the outline cannot be bounded: the whole target it is.
        landing.box[0] = landing.box[1] = 0;
        landing.box[2] = targetWidth, landing.box[3] = targetHeight;
        landing.wholePixels = false;
        landing.axisAligned = false;
        return landing;
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, w = 1;
    toWindow(shape, shape.cropX, shape.cropY, targetWidth, targetHeight, &x0, &y0, &w);
    toWindow(shape, shape.cropX + 1, shape.cropY, targetWidth, targetHeight, &x1, &y1, &w);
    landing.swapsAxes = std::fabs(y1 - y0) > std::fabs(x1 - x0);
    return landing;
}

bool anyFeathering(const LayerOutline &shape)
{
    return std::any_of(std::begin(shape.frame.feathering), std::end(shape.frame.feathering),
                       [](float f) { return f != 0; });
}

// A layer on whole pixels with square corners and no feathering covers only pixels wholly inside its visible
// rectangle: its mask is 1 wherever it draws.
bool needsNoMask(const LayerOutline &shape, const Landing &landing)
{
    return landing.wholePixels && shape.radius <= 0 && !anyFeathering(shape);
}

// One texel of the first plane on each pixel, texel edges on pixel edges: filtering at the pixel centres reads one
// texel whole, so nearest sampling reads the same. Planes of one texel a pixel only (RGBA, and the luma of 8-bit
// Y'CbCr).
bool texelPerPixel(const LayerOutline &shape, const Landing &landing, const AVGlLayerPicture &picture)
{
    if (!landing.wholePixels || picture.target != GL_TEXTURE_2D)
        return false;
    const int f = picture.format;
    if (f != AVTextureFormat_RGBA && f != AVTextureFormat_PlatformBGRA && f != AVTextureFormat_YUV420P
        && f != AVTextureFormat_NV12)
        return false;
    const float *drawn = shape.drawn;
    const double left = double(drawn[0]) * picture.sourceWidth, top = double(drawn[1]) * picture.sourceHeight;
    const double across = double(drawn[2] - drawn[0]) * picture.sourceWidth;
    const double down = double(drawn[3] - drawn[1]) * picture.sourceHeight;
    if (!nearWhole(left) || !nearWhole(top) || !nearWhole(across) || !nearWhole(down))
        return false;
    const double width = landing.box[2] - landing.box[0], height = landing.box[3] - landing.box[1];
    const auto same = [](double a, double b) { return std::fabs(a - b) <= kWholePixelTolerance; };
    return landing.swapsAxes ? same(width, down) && same(height, across) : same(width, across) && same(height, down);
}

// An 8-bit 4:2:0 picture of the target's size whose texel (x, y) lands on pixel (x, y): texel for pixel, uncropped,
// its first texel's corner on the target's, its last one's on the target's far corner.
bool landsTexelForPixel(const LayerOutline &shape, const Landing &landing, const AVGlLayerPicture &picture,
                        int targetWidth, int targetHeight)
{
    if ((picture.format != AVTextureFormat_YUV420P && picture.format != AVTextureFormat_NV12)
        || picture.sourceWidth != targetWidth || picture.sourceHeight != targetHeight || landing.swapsAxes
        || !texelPerPixel(shape, landing, picture))
        return false;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= kWholePixelTolerance; };
    if (!near(shape.drawn[0], 0) || !near(shape.drawn[1], 0))
        return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, w = 1;
    return toWindow(shape, shape.cropX, shape.cropY, targetWidth, targetHeight, &x0, &y0, &w)
           && toWindow(shape, shape.cropX + shape.cropW, shape.cropY + shape.cropH, targetWidth, targetHeight, &x1,
                       &y1, &w)
           && near(x0, 0) && near(y0, 0) && near(x1, targetWidth) && near(y1, targetHeight);
}

// An edge on a pixel centre or on one of the pixel's 4x multisample points, within a step of the rasterizer's grid of
// 1/256 pixel: whether the pixel is shaded, or the point covered, is left to rounding there, which a count of the
// covered points cannot follow.
bool onSamplePoint(double edge)
{
    const long step = ((std::lround(edge * 256) % 256) + 256) % 256;
    for (long point : {32, 96, 128, 160, 224}) {
        if (std::abs(step - point) <= 1)
            return true;
    }
    return false;
}

} // namespace

AVGlLayerFootprint AVGlLayerRenderer_Footprint(const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                                               const AVLayerRenderParams &params)
{
    AVGlLayerFootprint footprint{};
    LayerOutline shape;
    if (!layerOutline(picture, targetWidth, targetHeight, params, &shape))
        return footprint;
    const Landing landing = land(shape, targetWidth, targetHeight);
    // One pixel around the outline holds every pixel its edges cross.
    const auto clamp = [](double value, int limit) { return int(std::min(std::max(value, 0.0), double(limit))); };
    footprint.edges[0] = clamp(std::floor(landing.box[0]) - 1, targetWidth);
    footprint.edges[1] = clamp(std::floor(landing.box[1]) - 1, targetHeight);
    footprint.edges[2] = clamp(std::ceil(landing.box[2]) + 1, targetWidth);
    footprint.edges[3] = clamp(std::ceil(landing.box[3]) + 1, targetHeight);
    footprint.wholePixels = landing.wholePixels || shape.clearEdges;
    // A rectangle along the rows and columns covers the pixels one beyond its edges wholly: only the bands its edges
    // cross can need multisampling. Not with a frame border, whose picture inside has edges of its own.
    footprint.inner[0] = clamp(std::ceil(landing.box[0]) + 1, targetWidth);
    footprint.inner[1] = clamp(std::ceil(landing.box[1]) + 1, targetHeight);
    footprint.inner[2] = clamp(std::floor(landing.box[2]) - 1, targetWidth);
    footprint.inner[3] = clamp(std::floor(landing.box[3]) - 1, targetHeight);
    footprint.edgeBands = landing.axisAligned && shape.count == 4 && shape.border <= 0
                          && footprint.inner[2] > footprint.inner[0] && footprint.inner[3] > footprint.inner[1];
    if (!footprint.edgeBands)
        std::fill(std::begin(footprint.inner), std::end(footprint.inner), 0);
    footprint.workPasses = params.shadowOpacity > 0 || (params.shapeBorder && params.borderWidth > 0);
    footprint.coverable = footprint.edgeBands && !footprint.workPasses && !anyEffect(params)
                          && params.chromaThreshold <= 0
                          && std::none_of(std::begin(landing.box), std::end(landing.box), onSamplePoint);
    // A shadow is composited over the whole target.
    if (params.shadowOpacity > 0) {
        footprint.extent[2] = targetWidth;
        footprint.extent[3] = targetHeight;
    } else {
        std::copy(std::begin(footprint.edges), std::end(footprint.edges), footprint.extent);
    }
    footprint.draws = footprint.extent[2] > footprint.extent[0] && footprint.extent[3] > footprint.extent[1];
    // Opaque over every pixel: an opaque picture on whole pixels beyond the target's edges, as it is (no frame
    // border, effects, key, feathering or transparency). What lies under it cannot show.
    const double tolerance = kWholePixelTolerance;
    footprint.coversOpaque = landing.wholePixels && isOpaque(picture) && shape.border <= 0
                             && needsNoMask(shape, landing) && params.opacity >= 1 && params.chromaThreshold <= 0 && !anyEffect(params)
                             && landing.box[0] <= tolerance && landing.box[1] <= tolerance
                             && landing.box[2] >= targetWidth - tolerance && landing.box[3] >= targetHeight - tolerance;
    footprint.picturePerPixel = footprint.coversOpaque && landsTexelForPixel(shape, landing, picture, targetWidth,
                                                                             targetHeight);
    return footprint;
}

void AVGlLayerRenderer_Draw(AVGlContext *cntx, const AVGlLayerPicture &original, int targetWidth, int targetHeight,
                            const AVLayerRenderParams &params)
{
    LayerOutline outline;
    if (!layerOutline(original, targetWidth, targetHeight, params, &outline))
        return;
    const AVGlLayerFrame &frame = outline.frame;
    const float W = outline.fit.width, H = outline.fit.height;

    // Border kind: a frame of target-width pixels, or a stroke of picture-texture pixels along the alpha outline.
    float strokeWidth = params.shapeBorder ? params.borderWidth * float(original.textureWidth) : 0.0f;
    const bool shadow = params.shadowOpacity > 0;

    // The chroma key runs inside the colour program, unless the stroke or the shadow needs the keyed shape first.
    AVGlLayerPicture picture = original;
    bool keyInProgram = false;
    if (params.chromaThreshold > 0) {
        if (shadow || strokeWidth > 0) {
            if (AVGlContext_RenderPreEffectPass(cntx, original, params, &picture) != 0)
                return;
        } else {
            keyInProgram = true;
        }
    }
    if (strokeWidth > 0 && !alphaIsShape(picture))
        strokeWidth = 0;
    if (strokeWidth > 0 && !AVGlContext_UpdateDistanceField(cntx, picture, strokeWidth))
        strokeWidth = 0;

    AVGlLayerShape shape{};
    shape.placement = outline.placement;
    shape.projection = outline.projection;
    shape.targetWidth = targetWidth;
    shape.targetHeight = targetHeight;
    shape.shadowOffset[0] = frame.shadowOffset[0];
    shape.shadowOffset[1] = frame.shadowOffset[1];

    // Texture coordinates: fractions of the fitted picture, in texels for targets other than GL_TEXTURE_2D, and
    // scaled to the part of the texture that holds the picture.
    float uScale = picture.target == GL_TEXTURE_2D ? 1.0f : float(picture.sourceWidth);
    float vScale = picture.target == GL_TEXTURE_2D ? 1.0f : float(picture.sourceHeight);
    if (picture.textureWidth != picture.sourceWidth || picture.textureHeight != picture.sourceHeight) {
        uScale *= float(picture.sourceWidth) / float(picture.textureWidth);
        vScale *= float(picture.sourceHeight) / float(picture.textureHeight);
    }

    const int count = outline.count;
    const float border = outline.border;
    const float *picturePolygon = border > 0 ? outline.inner : outline.outline;
    float texCoords[2 * AVGlGeometry_MaxOutlinePoints];
    for (int i = 0; i < count; ++i) {
        texCoords[2 * i] = (picturePolygon[2 * i] + W / 2) / W * uScale;
        texCoords[2 * i + 1] = (picturePolygon[2 * i + 1] + H / 2) / H * vScale;
    }
    float ring[2 * (2 * AVGlGeometry_MaxOutlinePoints + 2)];
    shape.polygonKind = border > 0 ? AVGlDraw_InnerOutline : AVGlDraw_Outline;
    shape.polygon = picturePolygon;
    shape.texCoords = texCoords;
    shape.count = count;
    shape.ring = ring;
    shape.ringCount = border > 0 ? AVGlGeometry_RingStrip(outline.outline, outline.inner, count, ring) : 0;
    // A feathering width is a share of the crop's width or height, as the crop view shows and stores it.
    const float cropU = (frame.crop[2] - frame.crop[0]) * uScale, cropV = (frame.crop[3] - frame.crop[1]) * vScale;
    const float feathering[4] = {frame.feathering[0] * cropU, frame.feathering[1] * cropV,
                                 frame.feathering[2] * cropU, frame.feathering[3] * cropV};
    const float bounds[4] = {frame.crop[0] * uScale, frame.crop[1] * vScale, frame.crop[2] * uScale,
                             frame.crop[3] * vScale};
    std::copy(std::begin(feathering), std::end(feathering), shape.feathering);
    std::copy(std::begin(bounds), std::end(bounds), shape.bounds);
    shape.cornerRadius[0] = outline.radius / W * uScale;
    shape.cornerRadius[1] = outline.radius / H * vScale;

    // The program: generated for the colour effects (and the key), else with the stroke, else the format's own. An
    // effect program that does not build leaves the layer without its effects rather than without the layer.
    const AVGlProgram *program = nullptr;
    if (anyEffect(params) || keyInProgram)
        program = AVGlContext_FindEffectColorProgramWithEnables(cntx, params.effectEnables, keyInProgram,
                                                                picture.format);
    // The format's own program on whole pixels takes short ways that draw the same pixels: no mask where it is 1
    // everywhere, and no filtering where each pixel reads one texel whole.
    bool nearest = false;
    bool replaces = false;
    bool covers = false;
    float coverageRect[4] = {};
    if (!program && strokeWidth <= 0 && !cntx->exactDrawing) {
        const Landing landing = land(outline, targetWidth, targetHeight);
        if (needsNoMask(outline, landing)) {
            program = AVGlContext_FindUnmaskedProgram(cntx, picture.format);
            // Opaque wherever it draws: blending would give back its own colour, so it is written as it is.
            replaces = program && isOpaque(picture) && params.opacity >= 1 && shape.ringCount == 0;
        } else if (cntx->clipInside && outline.radius <= 0 && !anyFeathering(outline) && shape.ringCount == 0) {
            program = AVGlContext_FindUnmaskedProgram(cntx, picture.format);
        } else if (cntx->edgeCoverage && landing.axisAligned && outline.count == 4 && shape.ringCount == 0) {
            program = AVGlContext_FindEdgeCoverageProgram(cntx, picture.format);
            covers = program != nullptr;
        }
        // Counted against the rectangle where the rasterizer puts it, on its grid of 1/256 pixel.
        for (int i = 0; i < 4 && covers; ++i)
            coverageRect[i] = float(std::round(landing.box[i] * 256) / 256);
        nearest = texelPerPixel(outline, landing, picture);
    }
    if (!program)
        program = &cntx->programs[strokeWidth > 0 ? AVGlProgram_MainStroke : programForFormat(picture.format)];

    QOpenGLExtraFunctions *gl = AVGl_Functions();
    // The pre-pass and the distance field drew into work targets, which never clip; the target itself may.
    AVGlContext_ApplyClip(cntx);
    gl->glViewport(0, 0, targetWidth, targetHeight);
    gl->glDisable(GL_CULL_FACE);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    gl->glUseProgram(program->name);
    AVGlLayerRenderer_BindPlanes(*program, picture);
    if (nearest)
        gl->glBindSampler(GLuint(kUnitFirstPlane), AVGlContext_NearestSampler(cntx));
    AVGlLayerRenderer_SetPictureUniforms(*program, picture);
    AVGlLayerRenderer_SetShapeUniforms(*program, shape);
    gl->glUniform1f(program->uniforms[AVGlUniform_Opacity], params.opacity);
    AVGlColorEffects_SetUniforms(*program, params);
    if (covers) {
        gl->glUniform4fv(program->uniforms[AVGlUniform_CoverageRect], 1, coverageRect);
        gl->glUniform2f(program->uniforms[AVGlUniform_WindowSize], float(targetWidth), float(targetHeight));
    }
    if (keyInProgram)
        AVGlChromaKey_SetUniforms(*program, params);
    AVGlContext_SetStrokeUniforms(cntx, *program, params, strokeWidth);
    setMatrices(gl, *program, shape.placement, shape.projection);

    AVGlContext_BindVertexArray(cntx, shape.polygonKind, picturePolygon, texCoords, count);
    // A covering program makes the pixel's colour itself from the one it reads.
    if (replaces || covers)
        gl->glDisable(GL_BLEND);
    gl->glDrawArrays(GL_TRIANGLE_FAN, 0, count);
    if (replaces || covers)
        gl->glEnable(GL_BLEND);
    if (nearest)
        gl->glBindSampler(GLuint(kUnitFirstPlane), 0);

    if (shape.ringCount > 0) {
        const AVGlProgram &ringProgram = cntx->programs[AVGlProgram_Border];
        // The ring's colour is straight, so it blends by its alpha; the target's alpha still accumulates as for
        // premultiplied layers, so that a border over transparency keeps its own alpha.
        gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl->glUseProgram(ringProgram.name);
        gl->glUniform1f(ringProgram.uniforms[AVGlUniform_Opacity], params.opacity);
        gl->glUniform4f(ringProgram.uniforms[AVGlUniform_DrawBorderColor], params.borderColor.red,
                        params.borderColor.green, params.borderColor.blue, params.borderColor.alpha);
        setMatrices(gl, ringProgram, shape.placement, shape.projection);
        AVGlContext_BindVertexArray(cntx, AVGlDraw_BorderRing, ring, nullptr, shape.ringCount);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, shape.ringCount);
        gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    if (shadow)
        AVGlContext_DrawShadow(cntx, picture, params, shape, strokeWidth);

    gl->glBindVertexArray(0);
    gl->glUseProgram(0);
    AVGlLayerRenderer_UnbindPlanes(picture);
}
