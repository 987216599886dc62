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

void AVGlLayerRenderer_Draw(AVGlContext *cntx, const AVGlLayerPicture &original, int targetWidth, int targetHeight,
                            const AVLayerRenderParams &params)
{
    const float left = params.crop[0], top = params.crop[1], right = params.crop[2], bottom = params.crop[3];
    if (original.name == 0 || !(right > left) || !(bottom > top))
        return;
    if (original.sourceWidth < 1 || original.sourceHeight < 1 || original.textureWidth < 1
        || original.textureHeight < 1 || targetWidth < 1 || targetHeight < 1)
        return;

    const float tW = float(targetWidth), tH = float(targetHeight);
    const int orientation = AVGlGeometry_NormalizeOrientation(params.orientation);
    const AVGlLayerFit fit = AVGlGeometry_Fit(float(original.sourceWidth), float(original.sourceHeight), tW, tH,
                                              orientation);
    const AVGlLayerFrame frame = AVGlGeometry_RemapToTexture(params, orientation);
    const float W = fit.width, H = fit.height;
    const float cropW = (frame.crop[2] - frame.crop[0]) * W, cropH = (frame.crop[3] - frame.crop[1]) * H;
    if (!(cropW > 0) || !(cropH > 0))
        return;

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
    shape.placement = AVGlGeometry_PlacementMatrix(params, fit, frame, orientation, tW, tH);
    shape.projection = AVGlGeometry_Projection(tW, tH);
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

    // The visible rectangle in pixels of the texture's frame, its rounded outline and, with a frame border, the
    // inner outline that carries the picture (the border covers the picture's outer band).
    const float cropX = -W / 2 + frame.crop[0] * W, cropY = -H / 2 + frame.crop[1] * H;
    const float radius = std::min({std::max(params.cornerRadius, 0.0f), cropW / 2, cropH / 2});
    const int arcPoints = radius > 0 ? AVGlGeometry_ArcPoints : 0;
    float outline[2 * AVGlGeometry_MaxOutlinePoints];
    const int count = AVGlGeometry_RoundedRect(cropX, cropY, cropW, cropH, radius, arcPoints, outline);

    float border = params.shapeBorder ? 0.0f : params.borderWidth * tW;
    border = std::min(border, std::min(cropW, cropH) / 2);
    float inner[2 * AVGlGeometry_MaxOutlinePoints];
    if (border > 0) {
        AVGlGeometry_RoundedRect(cropX + border, cropY + border, cropW - 2 * border, cropH - 2 * border,
                                 std::max(radius - border, 0.0f), arcPoints, inner);
    }
    const float *picturePolygon = border > 0 ? inner : outline;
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
    shape.ringCount = border > 0 ? AVGlGeometry_RingStrip(outline, inner, count, ring) : 0;
    const float feathering[4] = {frame.feathering[0] * uScale, frame.feathering[1] * vScale,
                                 frame.feathering[2] * uScale, frame.feathering[3] * vScale};
    const float bounds[4] = {frame.crop[0] * uScale, frame.crop[1] * vScale, frame.crop[2] * uScale,
                             frame.crop[3] * vScale};
    std::copy(std::begin(feathering), std::end(feathering), shape.feathering);
    std::copy(std::begin(bounds), std::end(bounds), shape.bounds);
    shape.cornerRadius[0] = radius / W * uScale;
    shape.cornerRadius[1] = radius / H * vScale;

    // The program: generated for the colour effects (and the key), else with the stroke, else the format's own. An
    // effect program that does not build leaves the layer without its effects rather than without the layer.
    const AVGlProgram *program = nullptr;
    if (anyEffect(params) || keyInProgram)
        program = AVGlContext_FindEffectColorProgramWithEnables(cntx, params.effectEnables, keyInProgram,
                                                                picture.format);
    if (!program)
        program = &cntx->programs[strokeWidth > 0 ? AVGlProgram_MainStroke : programForFormat(picture.format)];

    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glViewport(0, 0, targetWidth, targetHeight);
    gl->glDisable(GL_CULL_FACE);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    gl->glUseProgram(program->name);
    AVGlLayerRenderer_BindPlanes(*program, picture);
    AVGlLayerRenderer_SetPictureUniforms(*program, picture);
    AVGlLayerRenderer_SetShapeUniforms(*program, shape);
    gl->glUniform1f(program->uniforms[AVGlUniform_Opacity], params.opacity);
    AVGlColorEffects_SetUniforms(*program, params);
    if (keyInProgram)
        AVGlChromaKey_SetUniforms(*program, params);
    AVGlContext_SetStrokeUniforms(cntx, *program, params, strokeWidth);
    setMatrices(gl, *program, shape.placement, shape.projection);

    AVGlContext_BindVertexArray(cntx, shape.polygonKind, picturePolygon, texCoords, count);
    gl->glDrawArrays(GL_TRIANGLE_FAN, 0, count);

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
