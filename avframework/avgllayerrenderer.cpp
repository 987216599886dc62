/*
 * Turns one layer's picture and parameters into at most two OpenGL draws: the textured picture as
 * a triangle fan and, with a frame border, a coloured ring around it as a triangle strip. The
 * geometry is worked out first on the CPU, in pixels around the centre of the fitted picture, and
 * the same outline then yields both the vertices and the texture coordinates. Vertex arrays are
 * created on first use and kept in the context, one for each kind of draw. Blending, bindings and
 * the active unit are set on entry, and the bindings are cleared at the end.
 */
#include "avframework/avgllayerrenderer.h"

#include "avframework/avglcontext.h"
#include "avframework/avglgeometry.h"
#include "avframework/avlayerrenderparams.h"
#include "avframework/platform/avglfunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// Texture units of the picture's planes; unit 0 stays free for the passes that build derived textures.
constexpr GLint kUnitFirstPlane = 1;
constexpr GLint kUnitSecondPlane = 2;
constexpr GLint kUnitThirdPlane = 3;

// Codes without a case of their own, unknown ones included, end up with the main program.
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

// Uploads the polygon (and its texture coordinates, when given) into the vertex array of that kind of draw,
// creating the array on first use, and leaves it bound.
void bindVertexArray(AVGlContext *cntx, AVGlDrawKind kind, const float *points, const float *texCoords, int count)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    AVGlVertexArray &array = cntx->vertexArrays[kind];
    if (array.array == 0) {
        gl->glGenVertexArrays(1, &array.array);
        gl->glGenBuffers(1, &array.positions);
        gl->glGenBuffers(1, &array.texCoords);
    }
    // The vertex array has to be bound first: it records the attribute pointers, the buffer behind
    // each one and the enabled flags set below.
    gl->glBindVertexArray(array.array);
    gl->glBindBuffer(GL_ARRAY_BUFFER, array.positions);
    // Two floats a point, so 40 points take 320 bytes. The store is replaced at each draw, which
    // lets the number of points change from layer to layer.
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float) * 2 * count), points, GL_DYNAMIC_DRAW);
    gl->glVertexAttribPointer(AVGlAttribute_Position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(AVGlAttribute_Position);
    if (texCoords) {
        gl->glBindBuffer(GL_ARRAY_BUFFER, array.texCoords);
        gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float) * 2 * count), texCoords, GL_DYNAMIC_DRAW);
        gl->glVertexAttribPointer(AVGlAttribute_TexCoord, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        gl->glEnableVertexAttribArray(AVGlAttribute_TexCoord);
    } else {
        // The enabled flag stays in the vertex array between draws, so it is switched off
        // explicitly when there are no coordinates to read.
        gl->glDisableVertexAttribArray(AVGlAttribute_TexCoord);
    }
    // The vertex array keeps its buffers: the pointers took them over when they were set, not
    // through this binding.
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void setMatrices(QOpenGLExtraFunctions *gl, const AVGlProgram &program, const AVTransform &placement,
                 const AVTransform &projection)
{
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_RenderTransform], 1, GL_FALSE, placement.m);
    gl->glUniformMatrix4fv(program.uniforms[AVGlUniform_ProjectionTransform], 1, GL_FALSE, projection.m);
}

void bindPlane(QOpenGLExtraFunctions *gl, GLint unit, GLenum target, GLuint name, GLint location)
{
    // The active unit decides where the texture is bound, and glUniform1i writes to the program in
    // use, so glUseProgram must have run before this. OpenGL ignores a location of -1.
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(target, name);
    gl->glUniform1i(location, unit);
}

} // namespace

void AVGlLayerRenderer_Draw(AVGlContext *cntx, const AVGlLayerPicture &picture, int targetWidth, int targetHeight,
                            const AVLayerRenderParams &params)
{
    const float left = params.crop[0], top = params.crop[1], right = params.crop[2], bottom = params.crop[3];
    // Written as negated comparisons so that a NaN edge is refused as well as an empty or inverted
    // crop.
    if (picture.name == 0 || !(right > left) || !(bottom > top))
        return;
    if (picture.sourceWidth < 1 || picture.sourceHeight < 1 || picture.textureWidth < 1
        || picture.textureHeight < 1 || targetWidth < 1 || targetHeight < 1)
        return;

    const float tW = float(targetWidth), tH = float(targetHeight);
    // The fit, the remapping and the placement all get this one normalized value, so they cannot
    // disagree about the turn.
    const int orientation = AVGlGeometry_NormalizeOrientation(params.orientation);
    const AVGlLayerFit fit = AVGlGeometry_Fit(float(picture.sourceWidth), float(picture.sourceHeight), tW, tH,
                                              orientation);
    const AVGlLayerFrame frame = AVGlGeometry_RemapToTexture(params, orientation);
    const AVTransform placement = AVGlGeometry_PlacementMatrix(params, fit, frame, orientation, tW, tH);
    const AVTransform projection = AVGlGeometry_Projection(tW, tH);
    const float W = fit.width, H = fit.height;

    // Texture coordinates: fractions of the fitted picture, in texels for targets other than GL_TEXTURE_2D, and
    // scaled to the part of the texture that holds the picture.
    float uScale = picture.target == GL_TEXTURE_2D ? 1.0f : float(picture.sourceWidth);
    float vScale = picture.target == GL_TEXTURE_2D ? 1.0f : float(picture.sourceHeight);
    // Example for GL_TEXTURE_2D: a picture 1080 high in a texture 1088 high gives a vScale of
    // about 0.993, so sampling stops where the picture ends.
    if (picture.textureWidth != picture.sourceWidth || picture.textureHeight != picture.sourceHeight) {
        uScale *= float(picture.sourceWidth) / float(picture.textureWidth);
        vScale *= float(picture.sourceHeight) / float(picture.textureHeight);
    }

    // The visible rectangle in pixels of the texture's frame, its rounded outline and, with a frame border, the
    // inner outline that carries the picture (the border covers the picture's outer band).
    const float cropX = -W / 2 + frame.crop[0] * W, cropY = -H / 2 + frame.crop[1] * H;
    // With W = 1000 and a crop from 0.25 to 0.75, cropX is -250 and cropW is 500.
    const float cropW = (frame.crop[2] - frame.crop[0]) * W, cropH = (frame.crop[3] - frame.crop[1]) * H;
    // Checked again because the crop was remapped and multiplied by the fitted size since the
    // first test.
    if (!(cropW > 0) || !(cropH > 0))
        return;
    // At most half the shorter side, or opposite corners would overlap: a radius of 30 on a 100 x
    // 40 rectangle becomes 20.
    const float radius = std::min({std::max(params.cornerRadius, 0.0f), cropW / 2, cropH / 2});
    const int arcPoints = radius > 0 ? AVGlGeometry_ArcPoints : 0;
    float outline[2 * AVGlGeometry_MaxOutlinePoints];
    const int count = AVGlGeometry_RoundedRect(cropX, cropY, cropW, cropH, radius, arcPoints, outline);

    // The width is a fraction of the target's width: 0.01 of 1920 gives 19.2 pixels. The cap at
    // half the shorter side keeps the inner rectangle from getting a negative size.
    float border = params.shapeBorder ? 0.0f : params.borderWidth * tW;
    border = std::min(border, std::min(cropW, cropH) / 2);
    float inner[2 * AVGlGeometry_MaxOutlinePoints];
    if (border > 0) {
        // The inner radius shrinks with the border, 20 with a border of 5 leaving 15. The number
        // of arc points stays the outer one even when that radius reaches 0, because count serves
        // both outlines from here on.
        AVGlGeometry_RoundedRect(cropX + border, cropY + border, cropW - 2 * border, cropH - 2 * border,
                                 std::max(radius - border, 0.0f), arcPoints, inner);
    }
    const float *picturePolygon = border > 0 ? inner : outline;
    float texCoords[2 * AVGlGeometry_MaxOutlinePoints];
    for (int i = 0; i < count; ++i) {
        // Moves the origin from the centre to the corner: x = -W/2 gives 0 and x = W/2 gives
        // uScale. Inner points keep their own place in the picture, so a border hides its edge
        // instead of squeezing it.
        texCoords[2 * i] = (picturePolygon[2 * i] + W / 2) / W * uScale;
        texCoords[2 * i + 1] = (picturePolygon[2 * i + 1] + H / 2) / H * vScale;
    }

    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glViewport(0, 0, targetWidth, targetHeight);
    gl->glDisable(GL_CULL_FACE);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const AVGlProgram &program = cntx->programs[programForFormat(picture.format)];
    gl->glUseProgram(program.name);
    // The first plane's sampler goes by one of two names, depending on the program; a negative
    // location means that this program lacks the first.
    bindPlane(gl, kUnitFirstPlane, picture.target, picture.name,
              program.uniforms[AVGlUniform_Sampler] >= 0 ? program.uniforms[AVGlUniform_Sampler]
                                                         : program.uniforms[AVGlUniform_SamplerY]);
    if (picture.name2)
        bindPlane(gl, kUnitSecondPlane, GL_TEXTURE_2D, picture.name2, program.uniforms[AVGlUniform_SamplerU]);
    if (picture.name3)
        bindPlane(gl, kUnitThirdPlane, GL_TEXTURE_2D, picture.name3, program.uniforms[AVGlUniform_SamplerV]);
    gl->glUniform1f(program.uniforms[AVGlUniform_Opacity], params.opacity);
    // Feathering, bounds and radius are put in the same units as the texture coordinates, so the
    // shader can compare them directly.
    gl->glUniform4f(program.uniforms[AVGlUniform_Feathering], frame.feathering[0] * uScale,
                    frame.feathering[1] * vScale, frame.feathering[2] * uScale, frame.feathering[3] * vScale);
    gl->glUniform4f(program.uniforms[AVGlUniform_TexCoordBounds], frame.crop[0] * uScale, frame.crop[1] * vScale,
                    frame.crop[2] * uScale, frame.crop[3] * vScale);
    // One radius in pixels becomes two values, since u and v are scaled differently.
    gl->glUniform2f(program.uniforms[AVGlUniform_CornerRadius], radius / W * uScale, radius / H * vScale);
    // Integer division and remainder split the code: 12 gives a range of 1 and sets only the ARIB
    // B67 flag.
    gl->glUniform1f(program.uniforms[AVGlUniform_ColorRange], float(picture.colorCode / 10));
    gl->glUniform1f(program.uniforms[AVGlUniform_IsSt2084], picture.colorCode % 10 == 1 ? 1.0f : 0.0f);
    gl->glUniform1f(program.uniforms[AVGlUniform_IsAribB67], picture.colorCode % 10 == 2 ? 1.0f : 0.0f);
    gl->glUniform1f(program.uniforms[AVGlUniform_TexSizeX], float(picture.textureWidth));
    setMatrices(gl, program, placement, projection);

    bindVertexArray(cntx, border > 0 ? AVGlDraw_InnerOutline : AVGlDraw_Outline, picturePolygon, texCoords, count);
    // A fan fills the outline correctly because a rounded rectangle is convex.
    gl->glDrawArrays(GL_TRIANGLE_FAN, 0, count);

    if (border > 0) {
        // Room for the points of both outlines and one more pair, two floats each.
        float ring[2 * (2 * AVGlGeometry_MaxOutlinePoints + 2)];
        const int ringCount = AVGlGeometry_RingStrip(outline, inner, count, ring);
        const AVGlProgram &ringProgram = cntx->programs[AVGlProgram_Border];
        // The ring's colour is straight, so it blends by its alpha; the target's alpha still accumulates as for
        // premultiplied layers, so that a border over transparency keeps its own alpha.
        gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl->glUseProgram(ringProgram.name);
        gl->glUniform1f(ringProgram.uniforms[AVGlUniform_Opacity], params.opacity);
        gl->glUniform4f(ringProgram.uniforms[AVGlUniform_DrawBorderColor], params.borderColor.red,
                        params.borderColor.green, params.borderColor.blue, params.borderColor.alpha);
        // Uniforms belong to a program, so the matrices given to the picture's program do not
        // reach this one.
        setMatrices(gl, ringProgram, placement, projection);
        bindVertexArray(cntx, AVGlDraw_BorderRing, ring, nullptr, ringCount);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, ringCount);
        gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    gl->glBindVertexArray(0);
    gl->glUseProgram(0);
    // The first plane is unbound from its own target, which need not be GL_TEXTURE_2D.
    for (GLint unit : {kUnitThirdPlane, kUnitSecondPlane, kUnitFirstPlane}) {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        gl->glBindTexture(unit == kUnitFirstPlane ? picture.target : GL_TEXTURE_2D, 0);
    }
    gl->glActiveTexture(GL_TEXTURE0);
}
