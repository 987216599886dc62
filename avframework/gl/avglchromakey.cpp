/*
 * Keys a layer's picture in a pass of its own: the picture is drawn at full texture size into the
 * context's prePass target through a chroma key shader, and the caller gets a description of the
 * resulting RGBA texture. The shader is chosen by the picture's pixel format and built on first
 * use. The engine's GL context must be current throughout.
 */
#include "avframework/gl/avglchromakey.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcoloreffects.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avglgeometry.h"
#include "avframework/gl/avgllayerrenderer.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"

namespace {

// In the order of AVGlInputKind.
const char *const kPrePassSources[AVGlInput_Count] = {
    "fragment_pre_effect_green_screen.glsl",
    "fragment_pre_effect_green_screen(yuv).glsl",
    "fragment_pre_effect_green_screen(yuv10bit_es).glsl",
    "fragment_pre_effect_green_screen(nv12_es).glsl",
    "fragment_pre_effect_green_screen(nv12_10bit_es).glsl",
    "fragment_pre_effect_green_screen(uyvy422).glsl",
};

} // namespace

// Programs are kept in cntx, one slot per input kind. A name of 0 means not built, so a slot still
// at 0 after the build gives null and is tried again at the next call.
const AVGlProgram *AVGlContext_LoadPreEffectChromaKeyProgram(AVGlContext *cntx, int format)
{
    AV_ASSERT(cntx != NULL);
    AVGlProgram &slot = cntx->chromaKeyPrograms[AVGlInputKind_ForFormat(format)];
    if (slot.name == 0)
        AVGlProgram_Build(&slot, "vertex.glsl", kPrePassSources[AVGlInputKind_ForFormat(format)], true);
    return slot.name != 0 ? &slot : nullptr;
}

// Writes to the program in use, so glUseProgram must have been called for it before.
void AVGlChromaKey_SetUniforms(const AVGlProgram &program, const AVLayerRenderParams &params)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glUniform1f(program.uniforms[AVGlUniform_ThresholdSensitivity], params.chromaThreshold);
    gl->glUniform1f(program.uniforms[AVGlUniform_Smoothing], params.chromaSmoothing);
    gl->glUniform3f(program.uniforms[AVGlUniform_ColorToReplace], params.keyColor.red, params.keyColor.green,
                    params.keyColor.blue);
}

int AVGlContext_RenderPreEffectPass(AVGlContext *cntx, const AVGlLayerPicture &picture,
                                    const AVLayerRenderParams &params, AVGlLayerPicture *keyed)
{
    AV_ASSERT(cntx != NULL);
    AV_ASSERT(keyed != nullptr);
    const AVGlProgram *program = AVGlContext_LoadPreEffectChromaKeyProgram(cntx, picture.format);
    if (!program)
        return -1;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    GLint previous = 0;
    // The pass draws into another framebuffer, so the caller's is remembered and bound again at
    // the end, also when the target cannot be prepared.
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const int width = picture.textureWidth, height = picture.textureHeight;
    gl->glDisable(GL_DEPTH_TEST);
    // With blending off the shader's alpha reaches the target as it is, instead of being mixed
    // with the cleared pixels.
    gl->glDisable(GL_BLEND);
    int result = -1;
    if (AVGlWorkTarget_Prepare(&cntx->prePass, width, height, AVGlWorkTarget_Rgba8)) {
        gl->glViewport(0, 0, width, height);
        gl->glUseProgram(program->name);
        const float w = float(width), h = float(height);
        // A triangle strip centred on the origin: 1920 x 1080 gives x of -960 and 960 and y of
        // -540 and 540.
        const float points[8] = {-w / 2, -h / 2, w / 2, -h / 2, -w / 2, h / 2, w / 2, h / 2};
        // The whole texture, in texel units for targets other than GL_TEXTURE_2D.
        const float cw = picture.target == GL_TEXTURE_2D ? 1.0f : w;
        const float ch = picture.target == GL_TEXTURE_2D ? 1.0f : h;
        const float texCoords[8] = {0, 0, cw, 0, 0, ch, cw, ch};
        AVGlContext_BindVertexArray(cntx, AVGlDraw_PrePass, points, texCoords, 4);
        AVGlLayerRenderer_BindPlanes(*program, picture);
        AVGlLayerRenderer_SetPictureUniforms(*program, picture);
        AVGlChromaKey_SetUniforms(*program, params);
        AVTransform identity;
        AVTransform_Identity(&identity);
        const AVTransform projection = AVGlGeometry_Projection(w, h);
        gl->glUniformMatrix4fv(program->uniforms[AVGlUniform_RenderTransform], 1, GL_FALSE, identity.m);
        gl->glUniformMatrix4fv(program->uniforms[AVGlUniform_ProjectionTransform], 1, GL_FALSE, projection.m);
        gl->glClearColor(0, 0, 0, 0);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        gl->glBindVertexArray(0);
        AVGlLayerRenderer_UnbindPlanes(picture);
        result = 0;
    }
    *keyed = picture;
    // The size stays that of the source, while the planes become one RGBA texture. That texture
    // belongs to cntx->prePass and the next pass draws into it again, so keyed must be used before
    // then. These fields are set even when the target could not be prepared, so the result has to
    // be checked first.
    keyed->target = GL_TEXTURE_2D;
    keyed->name = cntx->prePass.texture;
    keyed->name2 = 0;
    keyed->name3 = 0;
    keyed->format = AVTextureFormat_RGBA;
    keyed->colorCode = 0;
    keyed->hasAlpha = true;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return result;
}
