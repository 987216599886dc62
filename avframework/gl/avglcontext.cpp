/*
 * Holds the OpenGL state that layer drawing shares and turns textures into layer draws on the
 * current render target. Creation builds every fixed program up front, while variant programs,
 * vertex arrays and the sampler are made on first use and kept until release. A draw call
 * describes its texture as a picture and hands it to the layer renderer with the target's size, so
 * a target must be set first or nothing is drawn. The clip is remembered here because the scissor
 * is global GL state that passes into other targets change. Multisampled drawings are resolved
 * into the same render target by a blit.
 */
#include "avframework/gl/avglcontext.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avgllayerrenderer.h"
#include "avframework/platform/avglfunctions.h"

#include <QByteArray>
#include <QDebug>
#include <QOpenGLContext>

#include <algorithm>
#include <cstdlib>

namespace {

// `withTexCoord` has to agree with the vertex source: in the table below it is false exactly for
// the rows that use the vertex source without a texture coordinate.
struct ProgramSource {
    const char *vertex;
    const char *fragment;
    bool withTexCoord;
};

// In the order of AVGlFixedProgram.
const ProgramSource kFixedPrograms[AVGlProgram_FixedCount] = {
    {"vertex.glsl", "fragment_main.glsl", true},
    {"vertex_no_varying_texcoord.glsl", "fragment_main(border).glsl", false},
    {"vertex.glsl", "fragment_main_stroke.glsl", true},
    {"vertex.glsl", "fragment_main(yuv).glsl", true},
    {"vertex.glsl", "fragment_main(yuv10bit_es).glsl", true},
    {"vertex.glsl", "fragment_main(uyvy422).glsl", true},
    {"vertex.glsl", "fragment_main(nv12_es).glsl", true},
    {"vertex.glsl", "fragment_main(nv12_10bit_es).glsl", true},
    {"vertex.glsl", "fragment_shadow_depth.glsl", true},
    {"vertex.glsl", "fragment_shadow_depth(solid).glsl", true},
    {"vertex_no_varying_texcoord.glsl", "fragment_shadow_depth(border).glsl", false},
    {"vertex.glsl", "fragment_shadow_depth_stroke.glsl", true},
    {"vertex.glsl", "fragment_shadow_step_1.glsl", true},
    {"vertex.glsl", "fragment_shadow_step_1(solid).glsl", true},
    {"vertex_no_varying_texcoord.glsl", "fragment_shadow_step_1(border).glsl", false},
    {"vertex.glsl", "fragment_shadow_step_1_stroke.glsl", true},
    {"vertex_fullscreen_quad.glsl", "fragment_jfa_init.glsl", true},
    {"vertex_fullscreen_quad.glsl", "fragment_jfa_flood.glsl", true},
    {"vertex_fullscreen_quad.glsl", "fragment_jfa_distance.glsl", true},
};

// Serves both the normal end and a creation that failed halfway. It relies on the record having
// been zeroed, so that a zero name or null array means not made. The render target is not touched,
// and the caller frees the record itself.
void releaseAll(AVGlContext *cntx)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    for (AVGlProgram &program : cntx->programs)
        AVGlProgram_Release(&program);
    for (AVGlProgram &program : cntx->unmaskedPrograms)
        AVGlProgram_Release(&program);
    for (AVGlProgram &program : cntx->edgeCoveragePrograms)
        AVGlProgram_Release(&program);
    if (cntx->nearestSampler != 0)
        gl->glDeleteSamplers(1, &cntx->nearestSampler);
    cntx->nearestSampler = 0;
    for (AVGlEffectColorCache &cache : cntx->effectColorPrograms) {
        // A cache has no array when creation stopped before reaching it, and releasing it is then
        // skipped.
        if (cache.entries)
            AVGlEffectColorCache_Release(&cache);
    }
    for (AVGlProgram &program : cntx->chromaKeyPrograms)
        AVGlProgram_Release(&program);
    if (cntx->shadowBlurPrograms.entries)
        AVGlShadowBlurCache_Release(&cntx->shadowBlurPrograms);
    for (AVGlWorkTarget *target : {&cntx->prePass, &cntx->depthMask, &cntx->shadow, &cntx->shadowBlur})
        AVGlWorkTarget_Release(target);
    AVGlDistanceField_Release(&cntx->distanceField);
    // Kinds of draw that never happened still have zero names here.
    for (AVGlVertexArray &array : cntx->vertexArrays) {
        if (array.array != 0)
            gl->glDeleteVertexArrays(1, &array.array);
        if (array.positions != 0)
            gl->glDeleteBuffers(1, &array.positions);
        if (array.texCoords != 0)
            gl->glDeleteBuffers(1, &array.texCoords);
        array = AVGlVertexArray{};
    }
}

bool isThreePlane(int format)
{
    return format == AVTextureFormat_YUV420P || format == AVTextureFormat_YUV420P10;
}

bool isTwoPlane(int format)
{
    return format == AVTextureFormat_NV12 || format == AVTextureFormat_P010;
}

// Fills in the first plane only; the names of the second and third plane stay 0 from the value
// initialisation until the planar draw sets them.
AVGlLayerPicture describe(int segmentId, int64_t changeStamp, bool hasAlpha, const AVTexture2D *texture,
                          int sourceWidth, int sourceHeight)
{
    AVGlLayerPicture picture{};
    picture.segmentId = segmentId;
    picture.changeStamp = changeStamp;
    picture.hasAlpha = hasAlpha;
    picture.target = texture->target;
    picture.name = texture->name;
    picture.format = texture->format;
    picture.colorCode = texture->extra;
    picture.textureWidth = texture->width;
    picture.textureHeight = texture->height;
    // Each side falls back on its own: a 1920 x 1088 texture with source size 1920 x 0 gives 1920
    // x 1088, while 1920 x 1080 is kept as given.
    picture.sourceWidth = sourceWidth > 0 ? sourceWidth : texture->width;
    picture.sourceHeight = sourceHeight > 0 ? sourceHeight : texture->height;
    picture.visibleKnown = texture->visibleKnown;
    std::copy(std::begin(texture->visible), std::end(texture->visible), picture.visible);
    return picture;
}

// Common end of every layer draw. Without a render target the call is dropped, including the
// flush. The target's size is read anew for each draw, so a change of target takes effect at once.
void drawLayer(AVGlContext *cntx, const AVGlLayerPicture &picture, const AVLayerRenderParams *params, bool flush)
{
    AV_ASSERT(params != nullptr);
    if (!cntx->renderTarget)
        return;
    AVGlLayerRenderer_Draw(cntx, picture, AVDrawableTexture2D_GetWidth(cntx->renderTarget),
                           AVDrawableTexture2D_GetHeight(cntx->renderTarget), *params);
    if (flush)
        AVGl_Functions()->glFlush();
}

} // namespace

// Positions and texture coordinates are tightly packed pairs of floats in separate buffers, so
// four points upload 32 bytes to each. Every call replaces the whole contents, so `count` may
// differ from one draw to the next, and both arrays must hold that many pairs.
void AVGlContext_BindVertexArray(AVGlContext *cntx, AVGlDrawKind kind, const float *points, const float *texCoords,
                                 int count)
{
    AV_ASSERT(cntx != NULL);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    AVGlVertexArray &array = cntx->vertexArrays[kind];
    if (array.array == 0) {
        gl->glGenVertexArrays(1, &array.array);
        gl->glGenBuffers(1, &array.positions);
        gl->glGenBuffers(1, &array.texCoords);
    }
    gl->glBindVertexArray(array.array);
    gl->glBindBuffer(GL_ARRAY_BUFFER, array.positions);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float) * 2 * count), points, GL_DYNAMIC_DRAW);
    // The attribute remembers the buffer bound at this moment, so this must come before the
    // texture-coordinate buffer is bound.
    gl->glVertexAttribPointer(AVGlAttribute_Position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(AVGlAttribute_Position);
    if (texCoords) {
        gl->glBindBuffer(GL_ARRAY_BUFFER, array.texCoords);
        gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float) * 2 * count), texCoords, GL_DYNAMIC_DRAW);
        gl->glVertexAttribPointer(AVGlAttribute_TexCoord, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        gl->glEnableVertexAttribArray(AVGlAttribute_TexCoord);
    } else {
        // An earlier draw of the same kind may have enabled the attribute; left on, it would read
        // old coordinates, perhaps fewer than this draw has points.
        gl->glDisableVertexAttribArray(AVGlAttribute_TexCoord);
    }
    // The vertex array keeps its own references to the buffers, so this unbinding does not affect
    // the draw that follows.
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

AVGlContext *AVGlContext_Create(AVEngineOwner *owner)
{
    // Zeroed memory is part of the design: names of 0, null arrays and false flags all mean not
    // made yet, which both the first-use checks and releaseAll depend on.
    auto *cntx = static_cast<AVGlContext *>(std::calloc(1, sizeof(AVGlContext)));
    if (!cntx) {
        qWarning() << "GL context: out of memory";
        return nullptr;
    }
    cntx->owner = owner;
    AVGlDistanceField_Init(&cntx->distanceField);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &cntx->maxTextureSize);
    gl->glGetIntegerv(GL_MAX_VARYING_VECTORS, &cntx->maxVaryingVectors);
    // Asks the current context directly, so one must be current. The answer is fixed for the
    // record's life and decides whether edge-coverage programs are ever built.
    cntx->framebufferFetch = QOpenGLContext::currentContext()->hasExtension("GL_EXT_shader_framebuffer_fetch");
    for (int i = 0; i < AVGlProgram_FixedCount; ++i) {
        const ProgramSource &source = kFixedPrograms[i];
        // One failing program ends the creation, so later code can use any fixed program without
        // checking that it was built.
        if (AVGlProgram_Build(&cntx->programs[i], source.vertex, source.fragment, source.withTexCoord) != 0) {
            qWarning() << "GL context: program" << source.fragment << "failed; no GL context";
            releaseAll(cntx);
            std::free(cntx);
            return nullptr;
        }
    }
    bool caches = AVGlShadowBlurCache_Init(&cntx->shadowBlurPrograms);
    // After the first failure the remaining caches are not attempted; they keep their null arrays,
    // which releaseAll skips.
    for (AVGlEffectColorCache &cache : cntx->effectColorPrograms)
        caches = caches && AVGlEffectColorCache_Init(&cache);
    if (!caches) {
        qWarning() << "GL context: out of memory";
        releaseAll(cntx);
        std::free(cntx);
        return nullptr;
    }
    return cntx;
}

// The record and every program or cache entry reached through it are gone afterwards, so no
// pointer obtained from it may outlive this call.
void AVGlContext_Uninit(AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    releaseAll(cntx);
    std::free(cntx);
}

AVEngineOwner *AVGlContext_GetSystemContext(const AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    return cntx->owner;
}

int AVGlContext_GetMaxTextureSize(const AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    return cntx->maxTextureSize;
}

int AVGlContext_GetMaxVaryingVectors(const AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    return cntx->maxVaryingVectors;
}

// Null until the first AVGlContext_SetRenderTarget.
AVDrawableTexture2D *AVGlContext_GetRenderTarget(const AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    return cntx->renderTarget;
}

// The target is recorded and bound before it is checked, so after a result of 0 later draws would
// still go to it; the caller has to stop or set another one.
GLuint AVGlContext_SetRenderTarget(AVGlContext *cntx, AVDrawableTexture2D *target)
{
    AV_ASSERT(cntx != NULL);
    AV_ASSERT(target != nullptr);
    cntx->renderTarget = target;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    const GLuint framebuffer = AVDrawableTexture2D_GetFramebuffer(target);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE ? framebuffer : 0;
}

// The depth mask has to be on because glClear leaves the depth buffer alone while it is off. The
// scissor applies to glClear too, so with a clip set only its rectangle is cleared. Depth testing
// is left off for the layers drawn next, while the depth mask stays on.
void AVGlContext_ClearToColor(AVGlContext *cntx, float red, float green, float blue, float alpha)
{
    AV_ASSERT(cntx != NULL);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glEnable(GL_DEPTH_TEST);
    gl->glDepthMask(GL_TRUE);
    gl->glClearColor(red, green, blue, alpha);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glDisable(GL_DEPTH_TEST);
}

void AVGlContext_RenderTexture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                               const AVTexture2D *texture, int sourceWidth, int sourceHeight,
                               const AVLayerRenderParams *params, bool flush)
{
    AV_ASSERT(cntx != NULL);
    if (!texture)
        return;
    drawLayer(cntx, describe(segmentId, changeStamp, hasAlpha, texture, sourceWidth, sourceHeight), params, flush);
}

// Size, format, colour code and visible area all come from the Y texture; the others contribute
// only their names. Its format decides which planes are required: NV12 needs `textureU`, which
// then carries both chroma channels, and ignores a missing `textureV`.
void AVGlContext_RenderYUV420Texture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                                     const AVTexture2D *textureY, const AVTexture2D *textureU,
                                     const AVTexture2D *textureV, int sourceWidth, int sourceHeight,
                                     const AVLayerRenderParams *params, bool flush)
{
    AV_ASSERT(cntx != NULL);
    if (!textureY)
        return;
    if (isThreePlane(textureY->format) && (!textureU || !textureV))
        return;
    if (isTwoPlane(textureY->format) && !textureU)
        return;
    AVGlLayerPicture picture = describe(segmentId, changeStamp, hasAlpha, textureY, sourceWidth, sourceHeight);
    picture.name2 = textureU ? textureU->name : 0;
    picture.name3 = textureV ? textureV->name : 0;
    drawLayer(cntx, picture, params, flush);
}

// Needs no handling of its own: the texture's format code travels in the picture, and packed 4:2:2
// is a single texture.
void AVGlContext_RenderUYVY422Texture(AVGlContext *cntx, int segmentId, int64_t changeStamp, bool hasAlpha,
                                      const AVTexture2D *texture, int sourceWidth, int sourceHeight,
                                      const AVLayerRenderParams *params, bool flush)
{
    AVGlContext_RenderTexture(cntx, segmentId, changeStamp, hasAlpha, texture, sourceWidth, sourceHeight, params,
                              flush);
}

namespace {

// The format's own program built with the lines `prelude` after the version line of its fragment source (and
// `vertexPrelude` after that of its vertex source), made on first use into `programs` by input kind; a build that
// failed (`failed`) is not tried again.
const AVGlProgram *findVariantProgram(AVGlProgram *programs, bool *failed, int format, const char *prelude,
                                      const char *vertexPrelude, const char *labelSuffix)
{
    const AVGlInputKind kind = AVGlInputKind_ForFormat(format);
    AVGlProgram &program = programs[kind];
    if (program.name != 0)
        return &program;
    // The failure flag is kept per input kind, so a broken variant for one format leaves the
    // others available. Unlike the colour-effect programs, nothing here is retried.
    if (failed[kind])
        return nullptr;
    // The fixed program of the kind, in the order of AVGlFixedProgram.
    static const AVGlFixedProgram kFixed[AVGlInput_Count] = {AVGlProgram_Main, AVGlProgram_Yuv, AVGlProgram_Yuv10,
                                                             AVGlProgram_Nv12, AVGlProgram_Nv12_10, AVGlProgram_Uyvy};
    // The table is indexed by input kind and gives a row of kFixedPrograms: NV12 is kind 3, maps
    // to AVGlProgram_Nv12, which is 6, and row 6 names fragment_main(nv12_es).glsl. A new kind
    // needs its entry at the matching place.
    const ProgramSource &source = kFixedPrograms[kFixed[kind]];
    QByteArray vertex, fragment;
    bool built = AVGlProgram_LoadSource(source.vertex, &vertex) && AVGlProgram_LoadSource(source.fragment, &fragment);
    if (built) {
        // After the version line, which must come first.
        fragment.insert(fragment.indexOf('\n') + 1, prelude);
        // An empty prelude leaves the vertex text unchanged. A text without any line break would
        // get the prelude at its very start, since indexOf then gives -1.
        vertex.insert(vertex.indexOf('\n') + 1, vertexPrelude);
        const QByteArray label = QByteArray(source.fragment) + labelSuffix;
        built = AVGlProgram_BuildFromText(&program, vertex, fragment, source.withTexCoord, label.constData()) == 0;
    }
    if (!built) {
        // Covers an unreadable source as well as a failed compile, so later calls return at once
        // without reading files or compiling again.
        failed[kind] = true;
        return nullptr;
    }
    return &program;
}

} // namespace

// Only the fragment source gets the define; the vertex source is used as it stands.
const AVGlProgram *AVGlContext_FindUnmaskedProgram(AVGlContext *cntx, int format)
{
    AV_ASSERT(cntx != NULL);
    return findVariantProgram(cntx->unmaskedPrograms, cntx->unmaskedFailed, format, "#define KLZ_UNMASKED 1\n", "",
                              " unmasked");
}

// The extension is tested first because the prelude requires it, and a driver without it would
// refuse the shader. Both shaders get the define, so that their two sides stay in step. The
// extension line goes in first, as GLSL wants it before any ordinary code.
const AVGlProgram *AVGlContext_FindEdgeCoverageProgram(AVGlContext *cntx, int format)
{
    AV_ASSERT(cntx != NULL);
    if (!cntx->framebufferFetch)
        return nullptr;
    return findVariantProgram(cntx->edgeCoveragePrograms, cntx->edgeCoverageFailed, format,
                              "#extension GL_EXT_shader_framebuffer_fetch : require\n#define KLZ_EDGE_COVERAGE 1\n",
                              "#define KLZ_EDGE_COVERAGE 1\n", " edge coverage");
}

// Tells only that the extension is present. A particular format's program can still fail to build,
// so a null from AVGlContext_FindEdgeCoverageProgram has to be handled even after a true here.
bool AVGlContext_CanCoverEdges(const AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    return cntx->framebufferFetch;
}

// A sampler bound to a texture unit overrides the filtering and wrapping stored in the texture, so
// the texture itself need not be changed. It stays in force on that unit until it is unbound. The
// context owns it, and callers must not delete it.
GLuint AVGlContext_NearestSampler(AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    if (cntx->nearestSampler == 0) {
        QOpenGLExtraFunctions *gl = AVGl_Functions();
        gl->glGenSamplers(1, &cntx->nearestSampler);
        gl->glSamplerParameteri(cntx->nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glSamplerParameteri(cntx->nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl->glSamplerParameteri(cntx->nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glSamplerParameteri(cntx->nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return cntx->nearestSampler;
}

// The four values are copied, so the caller's array may go away. Null only clears the flag; the
// old rectangle stays in `clip` unused.
void AVGlContext_SetClip(AVGlContext *cntx, const int *rect)
{
    AV_ASSERT(cntx != NULL);
    cntx->clipped = rect != nullptr;
    if (rect)
        std::copy(rect, rect + 4, cntx->clip);
    AVGlContext_ApplyClip(cntx);
}

// Sets the scissor from the record in both cases, so it gives the right state whatever an earlier
// pass left behind, and may be called repeatedly.
void AVGlContext_ApplyClip(AVGlContext *cntx)
{
    AV_ASSERT(cntx != NULL);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (cntx->clipped) {
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(cntx->clip[0], cntx->clip[1], cntx->clip[2], cntx->clip[3]);
    } else {
        gl->glDisable(GL_SCISSOR_TEST);
    }
}

// Uses the same description as a real draw, so source-size fallbacks agree with it. The segment id
// and change stamp are not known here and are passed as 0.
AVGlLayerFootprint AVGlContext_LayerFootprint(bool hasAlpha, const AVTexture2D *texture, int sourceWidth,
                                              int sourceHeight, const AVLayerRenderParams *params, int targetWidth,
                                              int targetHeight)
{
    AV_ASSERT(params != nullptr);
    if (!texture)
        return AVGlLayerFootprint{};
    return AVGlLayerRenderer_Footprint(describe(0, 0, hasAlpha, texture, sourceWidth, sourceHeight), targetWidth,
                                       targetHeight, *params);
}

namespace {

// Blits the source's rectangle `from` onto the render target's rectangle `to` (each x0, y0, x1, y1), resolving a
// multisampled source, then discards the source's pixels and binds the render target again.
void resolveIntoRenderTarget(AVGlContext *cntx, AVDrawableTexture2D *source, const int from[4], const int to[4])
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    const GLuint target = AVDrawableTexture2D_GetFramebuffer(cntx->renderTarget);
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, AVDrawableTexture2D_GetFramebuffer(source));
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Copies colour only. The scissor test applies to the blit as well, so an active clip limits
    // which pixels of the render target are written.
    gl->glBlitFramebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3], GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    const GLenum discard = GL_COLOR_ATTACHMENT0;
    // Has to follow the blit, while the source is still bound for reading. It drops the whole
    // colour attachment, not just the rectangle copied, so the source must be drawn again before
    // its next use.
    gl->glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 1, &discard);
    // GL_FRAMEBUFFER sets the reading and the drawing binding together, undoing the split made
    // above.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace

// Turns the size form into corners: x 10, y 20, width 100, height 50 becomes 10, 20, 110, 70.
// Since the source's pixels are discarded afterwards, one drawing of it serves a single region.
void AVGlContext_MSAA_ResolveRegion(AVGlContext *cntx, AVDrawableTexture2D *source, const int *rect)
{
    AV_ASSERT(cntx != NULL);
    AV_ASSERT(rect != nullptr);
    if (!source || !cntx->renderTarget)
        return;
    // A multisample source resolves only into the same rectangle of the destination.
    const int corners[4] = {rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]};
    resolveIntoRenderTarget(cntx, source, corners, corners);
}

// The two rectangles are taken from each texture's own size. For a multisample source these sizes
// must be equal, as GL ES does not scale while resolving; a single-sample source may be scaled.
void AVGlContext_MSAA_BlitFramebuffer(AVGlContext *cntx, int, int64_t, bool, AVDrawableTexture2D *source, int,
                                      bool flush)
{
    AV_ASSERT(cntx != NULL);
    if (!source || !cntx->renderTarget)
        return;
    const int from[4] = {0, 0, AVDrawableTexture2D_GetWidth(source), AVDrawableTexture2D_GetHeight(source)};
    const int to[4] = {0, 0, AVDrawableTexture2D_GetWidth(cntx->renderTarget),
                       AVDrawableTexture2D_GetHeight(cntx->renderTarget)};
    resolveIntoRenderTarget(cntx, source, from, to);
    // The flush only submits the commands; it does not wait until the GPU has finished them.
    if (flush)
        AVGl_Functions()->glFlush();
}
