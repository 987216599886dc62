/*
 * Turns a picture's alpha into a distance field on the GPU and hands that field to the programs
 * that draw strokes. An update compares the wanted key with the cached one and, on a difference,
 * runs a seed pass, a chain of flood passes between two textures and a distance pass into the
 * field texture. The layout arithmetic fixes the field size and distances for those passes.
 * Setting the stroke uniforms reads the cached texture and downsample, so it has to follow a
 * successful update for the same picture and width.
 */
#include "avframework/gl/avgldistancefield.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avgllayerrenderer.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest filtering keeps a flood lookup on one texel's stored value, where linear filtering would
// mix neighbouring entries. The field below is linear so that it can be sampled between texels
// when drawn larger.
constexpr AVGlWorkTargetFormat kFloodFormat{GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_NEAREST};
constexpr AVGlWorkTargetFormat kFieldFormat{GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR};
// Texture units of the field passes.
constexpr GLint kUnitInput = 0;
constexpr GLint kUnitOriginal = 1;
// The field is bound here while a stroke program draws; the picture's own planes use units 1 to 3, but a picture
// with a stroke is always a single RGBA texture on unit 1.
constexpr GLint kUnitField = 2;

// The -1 values matter because a zeroed key could equal that of a real segment 0.
AVGlDistanceFieldKey noLayer()
{
    AVGlDistanceFieldKey key{};
    key.segmentId = -1;
    key.textureName = -1;
    return key;
}

bool sameKey(const AVGlDistanceFieldKey &a, const AVGlDistanceFieldKey &b)
{
    // The width is compared with the one the field was built for, and a hit leaves the stored key
    // alone, so small changes from frame to frame cannot add up unnoticed beyond 0.001.
    return a.segmentId == b.segmentId && a.changeStamp == b.changeStamp && a.textureName == b.textureName
           && a.sourceWidth == b.sourceWidth && a.sourceHeight == b.sourceHeight
           && std::fabs(a.strokeWidth - b.strokeWidth) <= 0.001f;
}

void bindTexture(QOpenGLExtraFunctions *gl, GLint unit, GLenum target, GLuint name)
{
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(target, name);
}

// One full-field pass into `into` from whatever the caller bound.
void drawPass(QOpenGLExtraFunctions *gl, const AVGlWorkTarget &into, float clearRed)
{
    // The viewport, program, textures and quad must already be set; the four vertices come from
    // the bound vertex array.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    gl->glClearColor(clearRed, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace

AVGlDistanceFieldLayout AVGlDistanceField_Layout(int sourceWidth, int sourceHeight, float strokeWidth)
{
    AVGlDistanceFieldLayout layout{};
    // A 1920x1080 picture gives 1920 / 1000 + 1 = 2, so a 960x540 field with steps 960; a stroke
    // of 10 pixels then has a maximum distance of 2 * 10 / 2 = 10 texels.
    layout.downsample = std::max(sourceWidth, sourceHeight) / 1000 + 1;
    layout.width = std::max(sourceWidth / layout.downsample, 1);
    // Integer division can reach zero on a thin picture: 5000x3 has downsample 6, and 3 / 6 would
    // leave no rows.
    layout.height = std::max(sourceHeight / layout.downsample, 1);
    layout.steps = std::max(layout.width, layout.height);
    layout.strokeMaxDistance = 2.0f * strokeWidth / float(layout.downsample);
    layout.fieldMaxDistance = layout.strokeMaxDistance < 1.0f ? 0.0f : layout.strokeMaxDistance;
    return layout;
}

int AVGlDistanceField_FloodSteps(int steps, int *out)
{
    int count = 0;
    // Halves down to a step of 1: 960 gives 480, 240, 120, 60, 30, 15, 7, 3, 1, and the two
    // closing passes add 2 and 1, eleven in all. A size of 1 skips the loop and gets just 2 and 1.
    // An int halves at most 30 times here, so 40 entries suffice.
    for (int n = steps; n >= 2;) {
        out[count++] = n / 2;
        const bool more = n >= 4;
        n /= 2;
        if (!more)
            break;
    }
    out[count++] = 2;
    out[count++] = 1;
    return count;
}

void AVGlDistanceField_Init(AVGlDistanceField *field)
{
    AV_ASSERT(field != nullptr);
    *field = AVGlDistanceField{};
    field->key = noLayer();
    // Must be nonzero, since the stroke uniforms divide by it.
    field->downsample = 4;
}

void AVGlDistanceField_Release(AVGlDistanceField *field)
{
    AV_ASSERT(field != nullptr);
    AVGlWorkTarget_Release(&field->flood[0]);
    AVGlWorkTarget_Release(&field->flood[1]);
    AVGlWorkTarget_Release(&field->field);
    // Resetting the key too keeps a later update from reporting a hit on released targets.
    AVGlDistanceField_Init(field);
}

bool AVGlContext_UpdateDistanceField(AVGlContext *cntx, const AVGlLayerPicture &picture, float strokeWidth)
{
    AV_ASSERT(cntx != NULL);
    AVGlDistanceField &state = cntx->distanceField;
    AVGlDistanceFieldKey key{};
    key.segmentId = picture.segmentId;
    key.changeStamp = picture.changeStamp;
    key.textureName = GLint(picture.name);
    key.sourceWidth = picture.sourceWidth;
    key.sourceHeight = picture.sourceHeight;
    key.strokeWidth = strokeWidth;
    if (sameKey(key, state.key))
        return true;

    const AVGlDistanceFieldLayout layout = AVGlDistanceField_Layout(picture.sourceWidth, picture.sourceHeight,
                                                                     strokeWidth);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    GLint framebuffer = 0, viewport[4] = {};
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    // Blending, depth test and culling are not part of this: after a rebuild they stay disabled,
    // and a caller that needs them has to enable them again.
    const auto restore = [&]() {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
        gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    };
    const bool ready = AVGlWorkTarget_Prepare(&state.flood[0], layout.width, layout.height, kFloodFormat)
                       && AVGlWorkTarget_Prepare(&state.flood[1], layout.width, layout.height, kFloodFormat)
                       && AVGlWorkTarget_Prepare(&state.field, layout.width, layout.height, kFieldFormat);
    if (!ready) {
        // Some targets may already have been prepared at the new size, so the previous key no
        // longer describes their contents.
        state.key = noLayer();
        restore();
        return false;
    }
    state.key = key;
    state.downsample = layout.downsample;

    // The passes write data rather than colours, and blending would mix it with the cleared value.
    gl->glDisable(GL_BLEND);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_CULL_FACE);
    gl->glViewport(0, 0, layout.width, layout.height);
    const float points[8] = {-1, 1, -1, -1, 1, 1, 1, -1};
    const float texCoords[8] = {0, 1, 0, 0, 1, 1, 1, 0};
    AVGlContext_BindVertexArray(cntx, AVGlDraw_FieldQuad, points, texCoords, 4);
    const float sizeX = float(layout.width), sizeY = float(layout.height);

    const AVGlProgram &seed = cntx->programs[AVGlProgram_JfaInit];
    gl->glUseProgram(seed.name);
    bindTexture(gl, kUnitInput, picture.target, picture.name);
    gl->glUniform1i(seed.uniforms[AVGlUniform_Sampler], kUnitInput);
    gl->glUniform2f(seed.uniforms[AVGlUniform_TextureSize], sizeX, sizeY);
    drawPass(gl, state.flood[0], 0);

    const AVGlProgram &flood = cntx->programs[AVGlProgram_JfaFlood];
    gl->glUseProgram(flood.name);
    gl->glUniform1i(flood.uniforms[AVGlUniform_InputTexture], kUnitInput);
    gl->glUniform2f(flood.uniforms[AVGlUniform_TextureSize], sizeX, sizeY);
    int steps[40];
    const int stepCount = AVGlDistanceField_FloodSteps(layout.steps, steps);
    // Index of the flood texture written last. Reading one texture and writing the other avoids
    // sampling the current render target, which GL leaves undefined. After the eleven passes of a
    // 960 field it is 1, and the distance pass reads from there.
    int last = 0;
    for (int i = 0; i < stepCount; ++i) {
        bindTexture(gl, kUnitInput, GL_TEXTURE_2D, state.flood[last].texture);
        gl->glUniform1f(flood.uniforms[AVGlUniform_StepSize], float(steps[i]));
        drawPass(gl, state.flood[1 - last], 0);
        last = 1 - last;
    }

    const AVGlProgram &distance = cntx->programs[AVGlProgram_JfaDistance];
    gl->glUseProgram(distance.name);
    bindTexture(gl, kUnitInput, GL_TEXTURE_2D, state.flood[last].texture);
    bindTexture(gl, kUnitOriginal, picture.target, picture.name);
    gl->glUniform1i(distance.uniforms[AVGlUniform_SeedTexture], kUnitInput);
    gl->glUniform1i(distance.uniforms[AVGlUniform_OriginalTexture], kUnitOriginal);
    gl->glUniform2f(distance.uniforms[AVGlUniform_TextureSize], sizeX, sizeY);
    gl->glUniform1f(distance.uniforms[AVGlUniform_MaxDistance], layout.fieldMaxDistance);
    drawPass(gl, state.field, 1);

    // Unit 1 goes first so that unit 0 is the active one on return.
    bindTexture(gl, kUnitOriginal, picture.target, 0);
    bindTexture(gl, kUnitInput, GL_TEXTURE_2D, 0);
    gl->glBindVertexArray(0);
    gl->glUseProgram(0);
    restore();
    return true;
}

void AVGlContext_SetStrokeUniforms(AVGlContext *cntx, const AVGlProgram &program, const AVLayerRenderParams &params,
                                   float strokeWidth)
{
    AV_ASSERT(cntx != NULL);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (strokeWidth <= 0) {
        // The other stroke uniforms keep whatever values they had.
        gl->glUniform1f(program.uniforms[AVGlUniform_StrokeWidth], 0.0f);
        return;
    }
    const float n = float(cntx->distanceField.downsample);
    bindTexture(gl, kUnitField, GL_TEXTURE_2D, cntx->distanceField.field.texture);
    gl->glUniform1i(program.uniforms[AVGlUniform_SdfTexture], kUnitField);
    // Widths are converted from picture pixels to field texels: 10 pixels at downsample 2 become
    // 5, with a maximum distance of 10. That matches the layout's strokeMaxDistance, without the
    // cut to 0 below one texel that the distance pass gets.
    gl->glUniform1f(program.uniforms[AVGlUniform_StrokeWidth], strokeWidth / n);
    gl->glUniform1f(program.uniforms[AVGlUniform_MaxDistance], 2.0f * strokeWidth / n);
    gl->glUniform1f(program.uniforms[AVGlUniform_SdfDownsampleFactor], n);
    gl->glUniform1f(program.uniforms[AVGlUniform_StrokeTolerance], params.strokeTolerance);
    gl->glUniform1f(program.uniforms[AVGlUniform_StrokeStrength], params.strokeStrength);
    gl->glUniform4f(program.uniforms[AVGlUniform_StrokeColor], params.borderColor.red, params.borderColor.green,
                    params.borderColor.blue, params.borderColor.alpha);
}
