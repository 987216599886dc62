#pragma once

#include <qopengl.h>

class QByteArray;
class QString;

// Shader programs of the GL back end: uniform slots and program records, and the builder that compiles and links a
// program from shader sources read by name (avframework_qt_imp.h). A source may pull in a shared piece with a line
// `#include "name"` (GLSL ES has no include of its own); the builder expands it from the same resources.
//
// GL thread only (the thread whose context is current); no locks.

// Uniform slots: every program record keeps the location of each (-1 when the program has no such uniform).
enum AVGlUniform {
    AVGlUniform_Sampler,
    AVGlUniform_SamplerY,
    AVGlUniform_SamplerU, // also the interleaved SamplerUV of two-plane formats
    AVGlUniform_SamplerV,
    AVGlUniform_ShadowSampler,
    AVGlUniform_DepthSampler,
    AVGlUniform_RenderTransform,
    AVGlUniform_ProjectionTransform,
    AVGlUniform_Opacity,
    AVGlUniform_DrawBorderColor,
    AVGlUniform_DrawShadowOpacity,
    AVGlUniform_DrawShadowColor,
    AVGlUniform_TexSizeX,
    AVGlUniform_Saturation,
    AVGlUniform_Brightness,
    AVGlUniform_Contrast,
    AVGlUniform_Temperature,
    AVGlUniform_Exposure,
    AVGlUniform_HueAdjust,
    AVGlUniform_RedAdjustment,
    AVGlUniform_GreenAdjustment,
    AVGlUniform_BlueAdjustment,
    AVGlUniform_TexelWidthOffset,
    AVGlUniform_TexelHeightOffset,
    AVGlUniform_ThresholdSensitivity,
    AVGlUniform_Smoothing,
    AVGlUniform_ColorToReplace,
    AVGlUniform_StrokeTolerance,
    AVGlUniform_StrokeColor,
    AVGlUniform_StrokeStrength,
    AVGlUniform_SdfTexture,
    AVGlUniform_StrokeWidth,
    AVGlUniform_MaxDistance,
    AVGlUniform_SdfDownsampleFactor,
    AVGlUniform_InputTexture,
    AVGlUniform_SeedTexture,
    AVGlUniform_OriginalTexture,
    AVGlUniform_TextureSize,
    AVGlUniform_StepSize,
    AVGlUniform_ColorRange,
    AVGlUniform_IsSt2084,
    AVGlUniform_IsAribB67,
    AVGlUniform_Feathering,
    AVGlUniform_TexCoordBounds,
    AVGlUniform_CornerRadius,
    AVGlUniform_ColorMatrix, // Y'CbCr programs: 1 = BT.601, 0 = BT.709
    AVGlUniform_CoverageRect, // edge-coverage variants (layer_mask.glsl)
    AVGlUniform_WindowSize,   // edge-coverage variants (vertex.glsl)
    AVGlUniform_Count
};

// One linked program and the locations of its uniforms.
struct AVGlProgram {
    GLuint name;
    GLint uniforms[AVGlUniform_Count];
};

// Attribute locations shared by every program.
enum AVGlAttribute {
    AVGlAttribute_Position = 0,
    AVGlAttribute_TexCoord = 1,
};

// Compiles the two named sources, binds `position` to 0 (and `texCoord` to 1 when `withTexCoord`), links, and looks
// up every uniform slot. Returns 0 on success; -1, with a log line naming the source and the compiler's or linker's
// message, when a source is missing or does not build (nothing is left allocated).
int AVGlProgram_Build(AVGlProgram *program, const char *vertexSource, const char *fragmentSource, bool withTexCoord);

// The text of the named source with its includes expanded, as the builder compiles it. False, with a log line,
// when the source or one of its includes is missing (`text` is then empty).
bool AVGlProgram_LoadSource(const char *name, QByteArray *text);

// AVGlProgram_Build for sources already in memory (generated or patched text); `label` names the program in log
// lines. With `problem` given, the compiler's or linker's message goes there instead of the log, for callers that
// decide themselves how often a failure is worth a line.
int AVGlProgram_BuildFromText(AVGlProgram *program, const QByteArray &vertexText, const QByteArray &fragmentText,
                              bool withTexCoord, const char *label, QString *problem = nullptr);

// Deletes the program (a record without a program is ignored) and zeroes the record.
void AVGlProgram_Release(AVGlProgram *program);
