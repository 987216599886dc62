/*
 * Draws a layer's drop shadow in up to four passes and generates the blur shaders it needs.
 * AVGlContext_DrawShadow draws the layer into the context's depthMask target, then the shifted
 * shape into shadow, blurs that horizontally into shadowBlur, and finally blurs vertically while
 * compositing onto the caller's framebuffer. AVGlShadow_BlurPlan chooses the resolution and sigma,
 * and the program pair for that sigma comes from a cache that is filled on demand. The cache must
 * be initialised before the first shadow and released while the context is current.
 */
#include "avframework/gl/avglshadow.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avgldistancefield.h"
#include "avframework/gl/avgllayerrenderer.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"

#include <QByteArray>
#include <QDebug>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kCacheStep = 8;
constexpr double kPi = 3.14159265358979323846;
// Pairs of taps whose coordinates travel as varyings (2 x 7 + 1 = 15 vectors, what OpenGL ES 3.0 guarantees);
// further pairs are computed in the fragment shader.
constexpr int kMaxVaryingPairs = 7;
// Texture units of the shadow passes: the picture stays on unit 1, the field or the mask on 2.
constexpr GLint kUnitPicture = 1;
constexpr GLint kUnitMask = 2;
// Unit 0 stays free for AVGlWorkTarget_Prepare, which binds and unbinds its texture there, so
// textures on these units survive the preparation of a later target.
constexpr GLint kUnitSilhouette = 3;
constexpr GLint kUnitBlurred = 4;

// Gaussian taps of one blur: the centre weight and, per pair of neighbouring texels, one weight and one offset that
// a single linear fetch between them reads.
struct Taps {
    double centre;
    std::vector<double> pairWeights;
    std::vector<double> pairOffsets;
};

// Both shader generators call this with the same arguments, so offsets and weights agree between
// the stages. `sigma` must be at least 1, because it is a divisor, and `sampleRadius` even,
// because the last weight of an odd radius would find no partner. Sigma 1 with radius 4 gives two
// pairs, at offsets of about 1.182 and 3.029 texels.
Taps tapsFor(int sampleRadius, int sigma)
{
    std::vector<double> w(size_t(sampleRadius) + 1);
    double sum = 0;
    for (int i = 0; i <= sampleRadius; ++i) {
        w[size_t(i)] = std::exp(-double(i) * i / (2.0 * sigma * sigma)) / std::sqrt(2.0 * kPi * sigma * sigma);
        // Weights other than the centre count twice, for the texels at +i and -i. Dividing by this
        // sum makes the blur keep the overall brightness.
        sum += i == 0 ? w[0] : 2 * w[size_t(i)];
    }
    for (double &weight : w)
        weight /= sum;
    Taps taps{w[0], {}, {}};
    for (int first = 1; first + 1 <= sampleRadius; first += 2) {
        const double a = w[size_t(first)], b = w[size_t(first) + 1];
        taps.pairWeights.push_back(a + b);
        // A linear fetch at this offset mixes the two texels in the ratio a : b, so multiplying it
        // by a + b gives the same as two weighted fetches. This relies on the blurred texture
        // having linear filtering.
        taps.pairOffsets.push_back((a * first + b * (first + 1)) / (a + b));
    }
    return taps;
}

// Fixed notation always writes a decimal point, as in 1.000000. GLSL ES 1.00 does not convert
// integer literals to float, so a bare 1 would not compile in these expressions.
QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 6);
}

// Expects a zeroed entry. Below sigma 1 the first program keeps name 0, which
// AVGlContext_DrawShadow reads as "no horizontal pass". On failure neither program is left
// allocated.
bool buildPair(AVGlShadowBlurEntry *entry, int sigma)
{
    if (sigma < 1)
        return AVGlProgram_Build(&entry->second, "vertex.glsl", "fragment_shadow_step_2_no_blur.glsl", true) == 0;
    const int radius = AVGlShadow_SampleRadius(sigma);
    const QByteArray vertex = AVGlShadow_VertexShaderForOptimizedBlur(radius, sigma);
    const QByteArray label = "shadow blur " + QByteArray::number(sigma);
    if (AVGlProgram_BuildFromText(&entry->first, vertex, AVGlShadow_FragmentShaderForOptimizedBlur(radius, sigma, false),
                                  true, label.constData())
        != 0)
        return false;
    // Both passes share one vertex text, because the texel offset uniforms choose the direction at
    // draw time.
    if (AVGlProgram_BuildFromText(&entry->second, vertex, AVGlShadow_FragmentShaderForOptimizedBlur(radius, sigma, true),
                                  true, label.constData())
        != 0) {
        AVGlProgram_Release(&entry->first);
        return false;
    }
    return true;
}

// Leaves `unit` active, and handles GL_TEXTURE_2D alone; drawShape binds the picture itself
// because its target comes from the picture.
void bindTexture(QOpenGLExtraFunctions *gl, GLint unit, GLuint name)
{
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(GL_TEXTURE_2D, name);
}

// The values index maskPrograms and silhouettePrograms in AVGlContext_DrawShadow, so the order
// must match there.
enum Variant { Alpha, Solid, Stroke };

// Writes to the program in use, so glUseProgram has to come first.
void setMatrices(QOpenGLExtraFunctions *gl, const AVGlProgram &program, const AVTransform &placement,
                 const AVTransform &projection)
{
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_RenderTransform], 1, GL_FALSE, placement.m);
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_ProjectionTransform], 1, GL_FALSE, projection.m);
}

// Draws the layer's shape (and its frame ring) with one variant of the mask or silhouette programs.
void drawShape(AVGlContext *cntx, const AVGlProgram &program, const AVGlProgram &ringProgram,
               const AVGlLayerPicture &picture, const AVLayerRenderParams &params, const AVGlLayerShape &shape,
               const AVTransform &placement, Variant variant, float strokeWidth)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glUseProgram(program.name);
    // A solid shape covers its whole outline, so its programs need no picture to sample.
    if (variant != Solid) {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + kUnitPicture));
        gl->glBindTexture(picture.target, picture.name);
        gl->glUniform1i(program.uniforms[AVGlUniform_Sampler], kUnitPicture);
    }
    if (variant == Stroke)
        AVGlContext_SetStrokeUniforms(cntx, program, params, strokeWidth);
    AVGlLayerRenderer_SetShapeUniforms(program, shape);
    setMatrices(gl, program, placement, shape.projection);
    AVGlContext_BindVertexArray(cntx, shape.polygonKind, shape.polygon, shape.texCoords, shape.count);
    gl->glDrawArrays(GL_TRIANGLE_FAN, 0, shape.count);
    // The ring has its own program and vertex layout, without texture coordinates.
    // AVGlContext_DrawShadow turns blending off beforehand, so ring pixels replace what the shape
    // wrote beneath them.
    if (shape.ringCount > 0) {
        gl->glUseProgram(ringProgram.name);
        setMatrices(gl, ringProgram, placement, shape.projection);
        AVGlContext_BindVertexArray(cntx, AVGlDraw_BorderRing, shape.ring, nullptr, shape.ringCount);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, shape.ringCount);
    }
}

} // namespace

// On failed allocation the cache is left with no entries and capacity 0, and the lookup asserts on
// it, so the result must be checked.
bool AVGlShadowBlurCache_Init(AVGlShadowBlurCache *cache)
{
    AV_ASSERT(cache != nullptr);
    cache->entries = static_cast<AVGlShadowBlurEntry *>(std::calloc(kCacheStep, sizeof(AVGlShadowBlurEntry)));
    cache->count = 0;
    cache->capacity = cache->entries ? kCacheStep : 0;
    return cache->entries != nullptr;
}

// Needs the context current, since it deletes GL programs. The cache ends up zeroed, so a second
// release finds nothing to do, but a lookup needs another Init.
void AVGlShadowBlurCache_Release(AVGlShadowBlurCache *cache)
{
    AV_ASSERT(cache != nullptr);
    for (int i = 0; i < cache->count; ++i) {
        AVGlProgram_Release(&cache->entries[i].first);
        AVGlProgram_Release(&cache->entries[i].second);
    }
    std::free(cache->entries);
    *cache = AVGlShadowBlurCache{};
}

int AVGlShadow_SampleRadius(int sigma)
{
    if (sigma < 1)
        return 0;
    const double s = sigma;
    // Solves exp(-x*x / (2*s*s)) / sqrt(2*pi*s*s) = 1/256 for x. Sigma 1 gives 3.04, floored to 3
    // and made even as 4; sigma 50 gives 59.8, so 59 and then 60. From sigma 103 on the logarithm
    // is positive and the square root has no real result.
    int radius = int(std::floor(std::sqrt(-2.0 * s * s * std::log(std::sqrt(2.0 * kPi * s * s) / 256.0))));
    if (radius % 2 == 1)
        ++radius;
    return radius;
}

AVGlShadowBlurPlan AVGlShadow_BlurPlan(int radius)
{
    if (radius <= AVGlShadow_MaxDirectSigma)
        return {1, radius < 0 ? 0 : radius};
    // Rounding the division up keeps sigma at or below the direct limit. Radius 120 gives
    // downsample 3 and sigma 40; radius 51 gives downsample 2 and sigma 26, because 25.5 rounds
    // away from zero.
    const int downsample = (radius + AVGlShadow_MaxDirectSigma - 1) / AVGlShadow_MaxDirectSigma;
    return {downsample, int(std::lround(double(radius) / downsample))};
}

// The attribute and uniform names must match those that AVGlProgram_BuildFromText binds and looks
// up. Coordinate 0 is the centre, 2k+1 and 2k+2 are the plus and minus sides of pair k, and the
// fragment text reads them in that layout.
QByteArray AVGlShadow_VertexShaderForOptimizedBlur(int sampleRadius, int sigma)
{
    const Taps taps = tapsFor(sampleRadius, sigma);
    const int pairs = int(taps.pairWeights.size());
    const int varyingPairs = pairs < kMaxVaryingPairs ? pairs : kMaxVaryingPairs;
    QByteArray text = "#version 100\n"
                      "attribute vec4 position;\n"
                      "attribute vec4 texCoord;\n"
                      "uniform mat4 renderTransform;\n"
                      "uniform mat4 projectionTransform;\n"
                      "uniform float texelWidthOffset;\n"
                      "uniform float texelHeightOffset;\n";
    // Must equal the array size in the fragment text, or the program does not link. Sigma 1 has 2
    // pairs and 5 coordinates; sigma 50 has 30 pairs but stops at 15 coordinates.
    text += "varying vec2 blurCoordinates[" + QByteArray::number(2 * varyingPairs + 1) + "];\n";
    text += "void main()\n{\n"
            "    gl_Position = projectionTransform * renderTransform * position;\n"
            "    vec2 singleStepOffset = vec2(texelWidthOffset, texelHeightOffset);\n"
            "    blurCoordinates[0] = texCoord.xy;\n";
    for (int k = 0; k < varyingPairs; ++k) {
        const QByteArray offset = number(taps.pairOffsets[size_t(k)]);
        text += "    blurCoordinates[" + QByteArray::number(2 * k + 1) + "] = texCoord.xy + singleStepOffset * "
                + offset + ";\n";
        text += "    blurCoordinates[" + QByteArray::number(2 * k + 2) + "] = texCoord.xy - singleStepOffset * "
                + offset + ";\n";
    }
    text += "}\n";
    return text;
}

QByteArray AVGlShadow_FragmentShaderForOptimizedBlur(int sampleRadius, int sigma, bool composite)
{
    const Taps taps = tapsFor(sampleRadius, sigma);
    const int pairs = int(taps.pairWeights.size());
    const int varyingPairs = pairs < kMaxVaryingPairs ? pairs : kMaxVaryingPairs;
    // The texel offsets are declared highp explicitly because the vertex stage has them at its
    // default highp, and a uniform shared by both stages must have the same precision in each.
    QByteArray text = "#version 100\n"
                      "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n"
                      "#endif\n"
                      "uniform sampler2D shadowSampler;\n"
                      "uniform highp float texelWidthOffset;\n"
                      "uniform highp float texelHeightOffset;\n";
    if (composite) {
        text += "uniform sampler2D depthSampler;\n"
                "uniform lowp float opacity;\n"
                "uniform lowp float drawShadowOpacity;\n"
                "uniform lowp vec4 drawShadowColor;\n";
    }
    text += "varying highp vec2 blurCoordinates[" + QByteArray::number(2 * varyingPairs + 1) + "];\n";
    text += "vec4 gaussianBlurColorPass(sampler2D source)\n{\n"
            "    vec4 sum = texture2D(source, blurCoordinates[0]) * " + number(taps.centre) + ";\n";
    for (int k = 0; k < varyingPairs; ++k) {
        const QByteArray weight = number(taps.pairWeights[size_t(k)]);
        text += "    sum += texture2D(source, blurCoordinates[" + QByteArray::number(2 * k + 1) + "]) * " + weight
                + ";\n";
        text += "    sum += texture2D(source, blurCoordinates[" + QByteArray::number(2 * k + 2) + "]) * " + weight
                + ";\n";
    }
    // The remaining pairs use the same offsets and weights, with coordinates worked out per
    // fragment. At sigma 50 that is 23 of the 30 pairs.
    if (pairs > kMaxVaryingPairs) {
        text += "    vec2 singleStepOffset = vec2(texelWidthOffset, texelHeightOffset);\n";
        for (int k = kMaxVaryingPairs; k < pairs; ++k) {
            const QByteArray weight = number(taps.pairWeights[size_t(k)]);
            const QByteArray offset = number(taps.pairOffsets[size_t(k)]);
            text += "    sum += texture2D(source, blurCoordinates[0] + singleStepOffset * " + offset + ") * "
                    + weight + ";\n";
            text += "    sum += texture2D(source, blurCoordinates[0] - singleStepOffset * " + offset + ") * "
                    + weight + ";\n";
        }
    }
    text += "    return sum;\n}\n";
    text += "void main()\n{\n";
    if (composite) {
        // Only the blurred alpha is used; the colour comes from the uniform. The mask value d is 0
        // where the layer fully covers, which cuts the shadow out there. The result is
        // premultiplied, as the GL_ONE, GL_ONE_MINUS_SRC_ALPHA blend expects: alpha 0.8, shadow
        // opacity 0.5, and opacity and mask 1 give o = 0.4.
        text += "    float a = gaussianBlurColorPass(shadowSampler).a;\n"
                "    float d = texture2D(depthSampler, blurCoordinates[0]).r;\n"
                "    float o = drawShadowOpacity * a * opacity * d;\n"
                "    gl_FragColor = vec4(drawShadowColor.rgb * o, o);\n";
    } else {
        text += "    gl_FragColor = gaussianBlurColorPass(shadowSampler);\n";
    }
    text += "}\n";
    return text;
}

// A linear search by sigma. A miss compiles and links on the spot, and entries stay until the
// cache is released, so the array grows with the number of different sigmas used.
const AVGlShadowBlurEntry *AVGlContext_FindShadowBlurProgramWithRadius(AVGlContext *cntx, int sigma)
{
    AV_ASSERT(cntx != NULL);
    AVGlShadowBlurCache &cache = cntx->shadowBlurPrograms;
    AV_ASSERT(cache.entries != nullptr && "cntx->shadowBlurPrograms!=NULL");
    for (int i = 0; i < cache.count; ++i) {
        if (cache.entries[i].sigma == sigma)
            return &cache.entries[i];
    }
    AVGlShadowBlurEntry entry{};
    entry.sigma = sigma;
    if (!buildPair(&entry, sigma))
        return nullptr;
    if (cache.count == cache.capacity) {
        const int capacity = cache.capacity + kCacheStep;
        auto *grown = static_cast<AVGlShadowBlurEntry *>(
            std::realloc(cache.entries, size_t(capacity) * sizeof(AVGlShadowBlurEntry)));
        // A failed realloc leaves the old block and its entries valid, so only the newly built
        // pair has to be deleted.
        if (!grown) {
            AVGlProgram_Release(&entry.first);
            AVGlProgram_Release(&entry.second);
            return nullptr;
        }
        cache.entries = grown;
        cache.capacity = capacity;
    }
    // The copy hands the program names over to the cache, so the local entry must not be released
    // after this.
    cache.entries[cache.count] = entry;
    return &cache.entries[cache.count++];
}

// Nothing reaches the caller's framebuffer until the last pass, so an early exit drops the shadow
// without leaving a partial one. The viewport, blending, program and texture bindings are not
// saved but set to fixed values on the way out, and the depth test stays off.
void AVGlContext_DrawShadow(AVGlContext *cntx, const AVGlLayerPicture &picture, const AVLayerRenderParams &params,
                            const AVGlLayerShape &shape, float strokeWidth)
{
    AV_ASSERT(cntx != NULL);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    GLint previous = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Each way out runs this. The clip has to be applied again because AVGlWorkTarget_Prepare
    // turns the scissor test off.
    const auto finish = [&]() {
        for (GLint unit : {kUnitBlurred, kUnitSilhouette, kUnitMask, kUnitPicture})
            bindTexture(gl, unit, 0);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindVertexArray(0);
        gl->glUseProgram(0);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        AVGlContext_ApplyClip(cntx);
        gl->glViewport(0, 0, shape.targetWidth, shape.targetHeight);
        gl->glEnable(GL_BLEND);
        gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_BLEND);
    // A stroke takes precedence over the picture's format. Otherwise the picture's alpha matters
    // for RGBA, and for BGRA when it is flagged as having alpha; other formats count as opaque.
    const Variant variant = strokeWidth > 0 ? Stroke
                            : (picture.format == AVTextureFormat_RGBA
                               || (picture.format == AVTextureFormat_PlatformBGRA && picture.hasAlpha))
                                ? Alpha
                                : Solid;
    const int tW = shape.targetWidth, tH = shape.targetHeight;
    const AVGlFixedProgram maskPrograms[] = {AVGlProgram_ShadowDepth, AVGlProgram_ShadowDepthSolid,
                                             AVGlProgram_ShadowDepthStroke};
    const AVGlFixedProgram silhouettePrograms[] = {AVGlProgram_ShadowStep1, AVGlProgram_ShadowStep1Solid,
                                                   AVGlProgram_ShadowStep1Stroke};

    // Mask: red = 1 - the layer's coverage.
    if (!AVGlWorkTarget_Prepare(&cntx->depthMask, tW, tH, AVGlWorkTarget_Rgba8)) {
        finish();
        return;
    }
    gl->glViewport(0, 0, tW, tH);
    // Red 1 means no coverage, so the composite keeps the full shadow wherever the layer draws
    // nothing.
    gl->glClearColor(1, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    drawShape(cntx, cntx->programs[maskPrograms[variant]], cntx->programs[AVGlProgram_ShadowDepthBorder], picture,
              params, shape, shape.placement, variant, strokeWidth);

    // Silhouette, moved by the offset in the picture's own frame (before scale and rotation), at the blur's
    // resolution.
    const AVGlShadowBlurPlan plan = AVGlShadow_BlurPlan(int(params.shadowBlurRadius));
    // Rounding up keeps at least one texel for any positive size: a width of 1921 at downsample 3
    // becomes 641.
    const int sw = (tW + plan.downsample - 1) / plan.downsample, sh = (tH + plan.downsample - 1) / plan.downsample;
    if (!AVGlWorkTarget_Prepare(&cntx->shadow, sw, sh, AVGlWorkTarget_Rgba8)) {
        finish();
        return;
    }
    // The projection stays the same and the smaller viewport does the scaling, so the geometry
    // needs no change for the reduced size.
    gl->glViewport(0, 0, sw, sh);
    gl->glClearColor(0, 0, 0, 0);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    AVTransform moved;
    AVTransform_Identity(&moved);
    AVTransform_Translate(&moved, shape.shadowOffset[0], shape.shadowOffset[1], 0);
    AVTransform_Multiply(&moved, &shape.placement);
    drawShape(cntx, cntx->programs[silhouettePrograms[variant]], cntx->programs[AVGlProgram_ShadowStep1Border],
              picture, params, shape, moved, variant, strokeWidth);

    // The pointer is used until the end of the draw, so no other lookup may happen in between: it
    // could move the array.
    const AVGlShadowBlurEntry *blur = AVGlContext_FindShadowBlurProgramWithRadius(cntx, plan.sigma);
    if (!blur) {
        finish();
        return;
    }
    const float w = float(tW), h = float(tH);
    // Covers the whole target, centred on the origin, in triangle strip order. With an identity
    // placement, shape.projection must map tW by tH units around the origin to the full viewport.
    const float quad[8] = {-w / 2, -h / 2, w / 2, -h / 2, -w / 2, h / 2, w / 2, h / 2};
    const float quadTexCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    AVTransform identity;
    AVTransform_Identity(&identity);
    GLint source = kUnitSilhouette;
    if (blur->first.name != 0) {
        // A separate target is needed because a texture cannot be sampled while it is being drawn
        // into. The viewport is still sw by sh from the silhouette pass.
        if (!AVGlWorkTarget_Prepare(&cntx->shadowBlur, sw, sh, AVGlWorkTarget_Rgba8)) {
            finish();
            return;
        }
        gl->glClearColor(0, 0, 0, 0);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        const AVGlProgram &first = blur->first;
        gl->glUseProgram(first.name);
        setMatrices(gl, first, identity, shape.projection);
        // Offsets are in texture coordinates, so one texel is 1/sw; the zero height offset makes
        // this pass horizontal.
        gl->glUniform1f(first.uniforms[AVGlUniform_TexelWidthOffset], 1.0f / float(sw));
        gl->glUniform1f(first.uniforms[AVGlUniform_TexelHeightOffset], 0.0f);
        bindTexture(gl, kUnitSilhouette, cntx->shadow.texture);
        gl->glUniform1i(first.uniforms[AVGlUniform_ShadowSampler], kUnitSilhouette);
        AVGlContext_BindVertexArray(cntx, AVGlDraw_ShadowQuad, quad, quadTexCoords, 4);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        source = kUnitBlurred;
    }

    // From here on the work targets are only read. The viewport returns to full size, so sampling
    // stretches the blurred silhouette by the downsample factor: sigma 40 at downsample 3 spreads
    // over about 120 output pixels.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    AVGlContext_ApplyClip(cntx);
    gl->glViewport(0, 0, tW, tH);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const AVGlProgram &second = blur->second;
    gl->glUseProgram(second.name);
    setMatrices(gl, second, identity, shape.projection);
    // The hard-shadow program does no blur, so it gets no texel offsets.
    if (blur->first.name != 0) {
        gl->glUniform1f(second.uniforms[AVGlUniform_TexelWidthOffset], 0.0f);
        gl->glUniform1f(second.uniforms[AVGlUniform_TexelHeightOffset], 1.0f / float(sh));
    }
    gl->glUniform1f(second.uniforms[AVGlUniform_DrawShadowOpacity], params.shadowOpacity);
    gl->glUniform4f(second.uniforms[AVGlUniform_DrawShadowColor], params.shadowColor.red, params.shadowColor.green,
                    params.shadowColor.blue, params.shadowColor.alpha);
    gl->glUniform1f(second.uniforms[AVGlUniform_Opacity], params.opacity);
    bindTexture(gl, kUnitSilhouette, cntx->shadow.texture);
    if (source == kUnitBlurred)
        bindTexture(gl, kUnitBlurred, cntx->shadowBlur.texture);
    // Without a horizontal pass the second program reads the silhouette directly.
    gl->glUniform1i(second.uniforms[AVGlUniform_ShadowSampler], source);
    bindTexture(gl, kUnitMask, cntx->depthMask.texture);
    gl->glUniform1i(second.uniforms[AVGlUniform_DepthSampler], kUnitMask);
    AVGlContext_BindVertexArray(cntx, AVGlDraw_ShadowQuad, quad, quadTexCoords, 4);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    finish();
}
