/*
 * Builds GL programs from shader text, either read by name with its `#include` lines expanded or
 * handed over in memory. AVGlProgram_Build loads both texts and passes them to
 * AVGlProgram_BuildFromText, which compiles, links and then records the location of each uniform
 * slot. A record is zeroed before any work and its name is stored only after a successful link, so
 * a failed build leaves a record that AVGlProgram_Release accepts. A context must be current for
 * building and releasing.
 */
#include "avframework/gl/avglprogram.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/platform/avglfunctions.h"

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QString>

#include <cstring>
#include <vector>

namespace {

// Names of the uniform slots, in slot order.
const char *const kUniformNames[AVGlUniform_Count] = {
    "Sampler", "SamplerY", "SamplerU", "SamplerV", "shadowSampler", "depthSampler", "renderTransform",
    "projectionTransform", "opacity", "drawBorderColor", "drawShadowOpacity", "drawShadowColor", "texSizeX",
    "saturation", "brightness", "contrast", "temperature", "exposure", "hueAdjust", "redAdjustment",
    "greenAdjustment", "blueAdjustment", "texelWidthOffset", "texelHeightOffset", "thresholdSensitivity",
    "smoothing", "colorToReplace", "strokeTolerance", "strokeColor", "strokeStrength", "sdfTexture", "strokeWidth",
    "maxDistance", "sdfDownsampleFactor", "inputTexture", "seedTexture", "originalTexture", "textureSize",
    "stepSize", "colorRange", "isSt2084", "isAribB67", "feathering", "texCoordBounds", "cornerRadius",
    "colorMatrix", "coverageRect", "windowSize",
};

// Two-plane programs name their second plane SamplerUV; it shares the SamplerU slot.
constexpr const char *kSamplerUvName = "SamplerUV";

// Every stored source fits this buffer; a longer one is refused by the loader.
constexpr int kSourceBufferSize = 32 * 1024;
// Includes inside includes are allowed this deep, which also stops a piece that includes itself.
constexpr int kMaxIncludeDepth = 4;

// Appends the expanded text to `out`, calling itself for each include line. A failure part way
// leaves the pieces read so far in `out`; AVGlProgram_LoadSource clears them.
bool loadSource(const char *name, int depth, QByteArray *out)
{
    // The named source is depth 0, so four levels of includes below it pass. A piece that includes
    // itself fails on reaching depth 5.
    if (depth > kMaxIncludeDepth) {
        qWarning() << "Shader includes nested too deeply at" << name;
        return false;
    }
    std::vector<char> buffer(kSourceBufferSize);
    if (AVGlContext_GetShaderSourceByName(name, buffer.data(), kSourceBufferSize) <= 0)
        return false;
    // The text ends at the first NUL in the buffer. Included text replaces its include line, so
    // line numbers in compiler messages count lines of the expanded text.
    const QList<QByteArray> lines = QByteArray(buffer.data()).split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        // The test is purely textual: an include line inside a block comment or a disabled #if is
        // expanded too.
        if (trimmed.startsWith("#include")) {
            const int open = trimmed.indexOf('"');
            const int close = trimmed.lastIndexOf('"');
            // A line with a single quote mark gives the same index twice and is refused here as
            // well.
            if (open < 0 || close <= open) {
                qWarning() << "Malformed include in shader" << name << ":" << trimmed;
                return false;
            }
            if (!loadSource(trimmed.mid(open + 1, close - open - 1).constData(), depth + 1, out))
                return false;
            continue;
        }
        out->append(line);
        out->append('\n');
    }
    return true;
}

// Returns 0 on failure with the shader object already deleted. The message goes to `problem` when
// that is given, otherwise to the log.
GLuint compileShader(QOpenGLExtraFunctions *gl, GLenum type, const QByteArray &source, const char *label,
                     QString *problem)
{
    const GLuint shader = gl->glCreateShader(type);
    const char *text = source.constData();
    const GLint length = GLint(source.size());
    gl->glShaderSource(shader, 1, &text, &length);
    gl->glCompileShader(shader);
    // Starting from GL_FALSE makes a query that writes nothing count as a failed compile.
    GLint compiled = GL_FALSE;
    gl->glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[1024] = {};
        gl->glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        const QString message = QStringLiteral("Shader %1 does not compile: %2").arg(QLatin1String(label),
                                                                                    QString::fromUtf8(log));
        if (problem)
            *problem = message;
        else
            qWarning().noquote() << message;
        gl->glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool AVGlProgram_LoadSource(const char *name, QByteArray *text)
{
    AV_ASSERT(text != nullptr);
    text->clear();
    if (!loadSource(name, 0, text)) {
        qWarning() << "Shader source missing:" << name;
        text->clear();
        return false;
    }
    return true;
}

// Compile and link errors of either stage are reported under the fragment source's name, which
// serves as the label.
int AVGlProgram_Build(AVGlProgram *program, const char *vertexSource, const char *fragmentSource, bool withTexCoord)
{
    AV_ASSERT(program != nullptr);
    std::memset(program, 0, sizeof(*program));
    QByteArray vertexText, fragmentText;
    if (!AVGlProgram_LoadSource(vertexSource, &vertexText) || !AVGlProgram_LoadSource(fragmentSource, &fragmentText))
        return -1;
    return AVGlProgram_BuildFromText(program, vertexText, fragmentText, withTexCoord, fragmentSource);
}

int AVGlProgram_BuildFromText(AVGlProgram *program, const QByteArray &vertexText, const QByteArray &fragmentText,
                              bool withTexCoord, const char *label, QString *problem)
{
    AV_ASSERT(program != nullptr);
    // Drops whatever name the record held without deleting it, so a record that is built again
    // must be released first.
    std::memset(program, 0, sizeof(*program));
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    const GLuint vertex = compileShader(gl, GL_VERTEX_SHADER, vertexText, label, problem);
    if (!vertex)
        return -1;
    const GLuint fragment = compileShader(gl, GL_FRAGMENT_SHADER, fragmentText, label, problem);
    if (!fragment) {
        gl->glDeleteShader(vertex);
        return -1;
    }
    const GLuint name = gl->glCreateProgram();
    gl->glAttachShader(name, vertex);
    gl->glAttachShader(name, fragment);
    // Attribute bindings take effect at the next link, so they have to come before glLinkProgram.
    gl->glBindAttribLocation(name, AVGlAttribute_Position, "position");
    if (withTexCoord)
        gl->glBindAttribLocation(name, AVGlAttribute_TexCoord, "texCoord");
    gl->glLinkProgram(name);
    GLint linked = GL_FALSE;
    gl->glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A linked program keeps its executable without the shader objects. Dropping them before the
    // status check covers both outcomes.
    gl->glDetachShader(name, vertex);
    gl->glDetachShader(name, fragment);
    gl->glDeleteShader(vertex);
    gl->glDeleteShader(fragment);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        gl->glGetProgramInfoLog(name, sizeof(log) - 1, nullptr, log);
        const QString message = QStringLiteral("Program %1 does not link: %2").arg(QLatin1String(label),
                                                                                  QString::fromUtf8(log));
        if (problem)
            *problem = message;
        else
            qWarning().noquote() << message;
        gl->glDeleteProgram(name);
        return -1;
    }
    program->name = name;
    // The names must stay in enum order, since the slot number indexes both arrays. GL ignores a
    // glUniform call on location -1, so callers may set uniforms that a program lacks.
    for (int slot = 0; slot < AVGlUniform_Count; ++slot)
        program->uniforms[slot] = gl->glGetUniformLocation(name, kUniformNames[slot]);
    if (program->uniforms[AVGlUniform_SamplerU] < 0)
        program->uniforms[AVGlUniform_SamplerU] = gl->glGetUniformLocation(name, kSamplerUvName);
    return 0;
}

void AVGlProgram_Release(AVGlProgram *program)
{
    AV_ASSERT(program != nullptr);
    if (program->name != 0)
        AVGl_Functions()->glDeleteProgram(program->name);
    // The zeroed name makes a second release do nothing. The slots then read 0, not -1, so they
    // mean nothing until the next successful build.
    std::memset(program, 0, sizeof(*program));
}
