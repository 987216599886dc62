// bench_glcompose: how fast the engine composes frames of picture layers at 1280 x 720 and 1920 x 1080 with 1, 4 and
// 8 layers in three layouts: full-frame layers (every edge on whole pixels), the same with one small layer turned
// by a few degrees (an overlay on the move), and every layer turned (edges across pixels everywhere); the first
// layout against the same number of plain textured quads drawn with no engine around them (the GL ceiling of this
// machine). Then what each look of a layer costs at 1920 x 1080 (colour effects, chroma key, shadow, frame and
// shape border), drawn straight through the GL back end.
//
//   usage: bench_glcompose [--seconds <per measurement, default 2>]
//   (needs a display for the offscreen GL context: xvfb-run -a bench_glcompose)
//
// The engine side is what the preview does every frame: a double-buffered composition drawing picture segments
// through its multisample target and resolving it, making its context current and releasing it around the frame.
// The ceiling is drawn twice: into a plain target, and into a multisample target resolved like the engine's, so that
// the price of multisampling and the price of the engine itself can be told apart.

#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/platform/avprocessexit.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/platform/avglfunctions.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Positions arrive already in clip space, so no matrix is applied. The names position and texCoord
// must match those the constructor binds to locations 0 and 1.
const char *const kVertex = "#version 100\n"
                            "attribute vec4 position; attribute vec2 texCoord; varying vec2 tc;\n"
                            "void main() { tc = texCoord; gl_Position = position; }\n";
// The texel goes out unchanged, alpha included: the pictures are premultiplied already, which is
// what the blend function in drawFrame expects.
const char *const kFragment = "#version 100\nprecision mediump float;\n"
                              "uniform sampler2D picture; varying vec2 tc;\n"
                              "void main() { gl_FragColor = texture2D(picture, tc); }\n";

// N full-target quads of N textures, with the engine's blending, as bare as GL allows.
class PlainQuads
{
public:
    // Creates every GL object at once, so the context must be current here, and again for
    // drawFrame and the destructor, which use the same function table and object names.
    PlainQuads(int width, int height, int layers, bool multisampled)
        : m_width(width), m_height(height), m_gl(AVGl_Functions())
    {
        const auto compile = [this](GLenum type, const char *source) {
            const GLuint shader = m_gl->glCreateShader(type);
            m_gl->glShaderSource(shader, 1, &source, nullptr);
            m_gl->glCompileShader(shader);
            return shader;
        };
        m_program = m_gl->glCreateProgram();
        const GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
        m_gl->glAttachShader(m_program, vs);
        m_gl->glAttachShader(m_program, fs);
        // Attribute locations take effect only at link time, so these two calls must come before
        // glLinkProgram. The numbers 0 and 1 are the ones used for the vertex pointers below.
        m_gl->glBindAttribLocation(m_program, 0, "position");
        m_gl->glBindAttribLocation(m_program, 1, "texCoord");
        m_gl->glLinkProgram(m_program);
        // Deleting an attached shader only marks it. GL frees it when the program that holds it is
        // deleted, so the program stays usable.
        m_gl->glDeleteShader(vs);
        m_gl->glDeleteShader(fs);

        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < layers; ++i) {
            // The hue moves 40 degrees a layer, so eight layers end at 280, inside the 0 to 359
            // that fromHsv accepts; a tenth layer would ask for 360. Alpha 200 keeps every layer
            // translucent, so that each one really has to be blended. The engine's layers in
            // runBench use the same colours.
            picture.fill(QColor::fromHsv(40 * i, 200, 220, 200));
            GLuint texture = 0;
            m_gl->glGenTextures(1, &texture);
            m_gl->glBindTexture(GL_TEXTURE_2D, texture);
            AVGl_SetTextureParameters(m_gl, GL_TEXTURE_2D, false);
            AVGl_TexImageBgra(m_gl, GL_TEXTURE_2D, width, height, width, picture.constBits());
            m_textures.push_back(texture);
        }
        m_gl->glBindTexture(GL_TEXTURE_2D, 0);

        m_gl->glGenTextures(1, &m_targetTexture);
        m_gl->glBindTexture(GL_TEXTURE_2D, m_targetTexture);
        // The null pointer allocates storage without uploading anything. This texture is only
        // drawn into and never sampled here, so it gets no texture parameters.
        m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_gl->glGenFramebuffers(1, &m_target);
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_target);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_targetTexture, 0);
        // The plain target above is needed in both modes: with multisampling on it receives the
        // resolved picture. GL_RGBA8 matches its RGBA byte format, as a multisample resolve
        // requires.
        if (multisampled) {
            m_gl->glGenRenderbuffers(1, &m_samples);
            m_gl->glBindRenderbuffer(GL_RENDERBUFFER, m_samples);
            m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, width, height);
            // A non-zero m_sampleTarget is also the flag by which drawFrame and the destructor
            // know that this object is multisampled.
            m_gl->glGenFramebuffers(1, &m_sampleTarget);
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_sampleTarget);
            m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_samples);
        }

        // Each corner is x, y, u, v. The order bottom left, bottom right, top left, top right
        // makes two triangles covering the whole target when drawn as a strip.
        const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
        m_gl->glGenVertexArrays(1, &m_array);
        m_gl->glBindVertexArray(m_array);
        m_gl->glGenBuffers(1, &m_buffer);
        m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        m_gl->glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
        // A vertex is four floats, 16 bytes, with the texture coordinates 8 bytes in. The pointer
        // calls record the buffer bound at that moment in the vertex array, so the buffer has to
        // be bound first; drawFrame then needs to bind only the array.
        m_gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        m_gl->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void *>(8));
        m_gl->glEnableVertexAttribArray(0);
        m_gl->glEnableVertexAttribArray(1);
        m_gl->glBindVertexArray(0);
    }

    // Runs GL calls, so the object must go out of scope while its context is still current.
    // runBench sees to this with inner blocks that close before it releases the context.
    ~PlainQuads()
    {
        m_gl->glDeleteTextures(GLsizei(m_textures.size()), m_textures.data());
        m_gl->glDeleteTextures(1, &m_targetTexture);
        m_gl->glDeleteFramebuffers(1, &m_target);
        if (m_sampleTarget) {
            m_gl->glDeleteFramebuffers(1, &m_sampleTarget);
            m_gl->glDeleteRenderbuffers(1, &m_samples);
        }
        m_gl->glDeleteBuffers(1, &m_buffer);
        m_gl->glDeleteVertexArrays(1, &m_array);
        m_gl->glDeleteProgram(m_program);
    }

    // Draws one frame and sets the state it depends on each time: target, viewport, blending,
    // program and texture unit. The constructor leaves other bindings behind, and the resolve at
    // the end changes the framebuffer again.
    void drawFrame()
    {
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_sampleTarget ? m_sampleTarget : m_target);
        m_gl->glViewport(0, 0, m_width, m_height);
        m_gl->glClearColor(0, 0, 0, 1);
        m_gl->glClear(GL_COLOR_BUFFER_BIT);
        m_gl->glEnable(GL_BLEND);
        // Source-over for premultiplied colours. With alpha 200, a layer adds its own colour in
        // full and keeps 55/255, about 22 percent, of what lies beneath it.
        m_gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_gl->glUseProgram(m_program);
        m_gl->glBindVertexArray(m_array);
        // The active unit and the sampler's value must agree: the textures in the loop are bound
        // to unit 1, and the uniform tells the shader to read unit 1.
        m_gl->glActiveTexture(GL_TEXTURE1);
        m_gl->glUniform1i(m_gl->glGetUniformLocation(m_program, "picture"), 1);
        for (GLuint texture : m_textures) {
            m_gl->glBindTexture(GL_TEXTURE_2D, texture);
            m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // Resolves the samples into the plain target. Source and destination rectangles must be
        // identical for a multisample blit in OpenGL ES 3.0, so this step cannot scale as well.
        if (m_sampleTarget) {
            m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleTarget);
            m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_target);
            m_gl->glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT,
                                    GL_NEAREST);
        }
        // Submits the commands without waiting for them. The waiting is left to the finish
        // callback of framesPerSecond, so that frames can queue up as they would in normal
        // drawing.
        m_gl->glFlush();
    }

private:
    int m_width, m_height;
    QOpenGLExtraFunctions *m_gl;
    GLuint m_program = 0, m_targetTexture = 0, m_target = 0, m_samples = 0, m_sampleTarget = 0;
    GLuint m_array = 0, m_buffer = 0;
    std::vector<GLuint> m_textures;
};

// Frames a second of `draw` over about `seconds` (at least 5 frames), all GL work finished.
template <typename Draw, typename Finish>
double framesPerSecond(double seconds, Draw draw, Finish finish)
{
    // Two untimed frames take the first-use costs, and the finish after them keeps their GPU work
    // out of the measurement. The frame number starts again at 0 afterwards, so draw sees 0, 1, 0,
    // 1, 2 and so on.
    for (int i = 0; i < 2; ++i)
        draw(i);
    finish();
    QElapsedTimer timer;
    timer.start();
    int frames = 0;
    // The time is checked before each frame, so a draw of one second with a limit of 0.2 seconds
    // still runs five times.
    while (frames < 5 || timer.elapsed() < seconds * 1000) {
        draw(frames);
        ++frames;
    }
    // Draw calls may return before the GPU is done, so the queue is emptied before the clock is
    // read again. If 120 frames were issued in 2000 ms and finishing took 400 ms more, the result
    // is 50 frames a second, not 60.
    finish();
    return frames * 1000.0 / double(timer.elapsed());
}

// The starting point of every look. All fields not set here are zero, and the looks count on that:
// each one sets only the fields it needs.
AVLayerRenderParams plainLayer()
{
    AVLayerRenderParams params;
    std::memset(&params, 0, sizeof(params));
    params.anchor[0] = params.anchor[1] = 0.5f;
    params.scale[0] = params.scale[1] = 1.0f;
    params.crop[2] = params.crop[3] = 1.0f;
    params.opacity = 1.0f;
    return params;
}

// One look of a layer: its parameters, and whether the picture changes every frame (so that work cached per
// picture, the shape border's distance field, is redone).
struct Look {
    const char *name;
    // Called once per look on fresh plainLayer() parameters, before the timing starts, so its own
    // cost is not measured.
    std::function<void(AVLayerRenderParams *)> set;
    bool changingPicture;
};

// Frames a second of one 1920 x 1080 layer of each look over a 1920 x 1080 target, with the context current.
void measureLooks(AVGlContext *gl, double seconds, QTextStream &out)
{
    const int width = 1920, height = 1080;
    // A green backdrop with a soft-edged disc in the middle: something for the key and the shape border to find.
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's pixels are read for the upload. The
        // same holds for the second picture.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(0, 0, width, height, QColor(0, 200, 40, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(QColor(220, 120, 60, 255));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(width / 2.0, height / 2.0), 400, 400);
    }
    // The same disc with nothing around it. Its outline is in the alpha channel, whereas the
    // backdrop is opaque everywhere, so the shape border looks use this picture.
    QImage cutOut(width, height, QImage::Format_ARGB32_Premultiplied);
    cutOut.fill(Qt::transparent);
    {
        QPainter painter(&cutOut);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(220, 120, 60, 255));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(width / 2.0, height / 2.0), 400, 400);
    }
    AVTexture2D *backdrop = AVTexture2D_Create(width, height);
    AVTexture2D_SetData(backdrop, picture.constBits(), width, height, false);
    AVTexture2D *sticker = AVTexture2D_Create(width, height);
    AVTexture2D_SetData(sticker, cutOut.constBits(), width, height, false);
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(width, height);

    // Each effect has a switch in effectEnables and its values in effectParams. RGB fills three
    // slots, the others only the first. No other field is touched, so this can be combined with
    // the chroma key.
    const auto effects = [](AVLayerRenderParams *p) {
        for (int effect : {AVLayerEffect_Saturation, AVLayerEffect_Brightness, AVLayerEffect_Contrast,
                           AVLayerEffect_WhiteBalance, AVLayerEffect_Exposure, AVLayerEffect_Hue, AVLayerEffect_RGB})
            p->effectEnables[effect] = 1;
        p->effectParams[AVLayerEffect_Saturation][0] = 1.3f;
        p->effectParams[AVLayerEffect_Brightness][0] = 0.05f;
        p->effectParams[AVLayerEffect_Contrast][0] = 1.2f;
        p->effectParams[AVLayerEffect_WhiteBalance][0] = 6000.0f;
        p->effectParams[AVLayerEffect_Exposure][0] = 0.3f;
        p->effectParams[AVLayerEffect_Hue][0] = 0.2f;
        p->effectParams[AVLayerEffect_RGB][0] = p->effectParams[AVLayerEffect_RGB][1] = 1.0f;
        p->effectParams[AVLayerEffect_RGB][2] = 0.9f;
    };
    // The key colour is close to the backdrop's green: QColor(0, 200, 40) is about 0, 0.78, 0.16
    // on the scale used here. Changing one without the other would change what this look measures.
    const auto key = [](AVLayerRenderParams *p) {
        p->chromaThreshold = 0.3f;
        p->chromaSmoothing = 0.1f;
        p->keyColor = AVColor{0.0f, 0.8f, 0.15f, 1.0f};
    };
    // Returns a setter for the given radius. The radius is captured by value because the parameter
    // is gone by the time the setter runs. The setter also scales the layer to 0.8, so the shadow
    // looks differ from the plain one in layer size too.
    const auto shadow = [](float radius) {
        return [radius](AVLayerRenderParams *p) {
            p->scale[0] = p->scale[1] = 0.8f;
            p->shadowOpacity = 0.7f;
            p->shadowColor = AVColor{0.0f, 0.0f, 0.0f, 1.0f};
            p->shadowOffset[0] = p->shadowOffset[1] = 30.0f;
            p->shadowBlurRadius = radius;
        };
    };
    // The shapeBorder flag tells this look from the frame border one, which sets a width and a
    // colour but leaves the flag at zero.
    const auto shapeBorder = [](AVLayerRenderParams *p) {
        p->shapeBorder = 1;
        p->borderWidth = 0.01f;
        p->borderColor = AVColor{1.0f, 1.0f, 1.0f, 1.0f};
        p->strokeStrength = 1.0f;
    };
    // The rows are measured and printed in this order. The combined looks capture the setters
    // above by reference, which holds because this list does not outlive them.
    const std::vector<std::pair<Look, AVTexture2D *>> looks = {
        {{"plain", [](AVLayerRenderParams *) {}, false}, backdrop},
        {{"seven colour effects", effects, false}, backdrop},
        {{"chroma key", key, false}, backdrop},
        {{"chroma key + effects", [&](AVLayerRenderParams *p) { key(p); effects(p); }, false}, backdrop},
        {{"hard shadow", shadow(0), false}, backdrop},
        {{"shadow, blur 20", shadow(20), false}, backdrop},
        {{"shadow, blur 120", shadow(120), false}, backdrop},
        {{"chroma key + shadow", [&](AVLayerRenderParams *p) { key(p); shadow(20)(p); }, false}, backdrop},
        {{"frame border", [](AVLayerRenderParams *p) { p->borderWidth = 0.02f; p->borderColor = AVColor{1, 1, 1, 1}; },
          false},
         backdrop},
        {{"shape border", shapeBorder, false}, sticker},
        {{"shape border, new picture", shapeBorder, true}, sticker},
        {{"shape border + shadow", [&](AVLayerRenderParams *p) { shapeBorder(p); shadow(20)(p); }, false}, sticker},
    };
    out << "\nlook at 1920x1080 (one layer)   fps    ms a frame\n";
    for (const auto &entry : looks) {
        const Look &look = entry.first;
        AVTexture2D *texture = entry.second;
        AVLayerRenderParams params = plainLayer();
        look.set(&params);
        const double fps = framesPerSecond(
            seconds,
            [&](int frame) {
                AVGlContext_SetRenderTarget(gl, target);
                AVGlContext_ClearToColor(gl, 0.1f, 0.1f, 0.1f, 1.0f);
                // The third argument stays 1 for an unchanging picture. Otherwise it is frame + 1,
                // thus 1, 2, 3 and so on, although the texture itself is the same throughout; this
                // number alone stands for a new picture.
                AVGlContext_RenderTexture(gl, 1, look.changingPicture ? frame + 1 : 1, true, texture, 0, 0, &params,
                                          true);
            },
            []() { AVGl_Functions()->glFinish(); });
        out << QStringLiteral("%1  %2  %3\n").arg(QString::fromLatin1(look.name), -30).arg(fps, 5, 'f', 1)
                   .arg(1000.0 / fps, 10, 'f', 2);
        out.flush();
    }
    AVDrawableTexture2D_Destroy(target);
    AVTexture2D_Destroy(sticker);
    AVTexture2D_Destroy(backdrop);
}

} // namespace

// Does all the work and returns the exit code: 0 after a full run, 1 when there is no context or a
// composition gives no picture.
static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Engine composition speed against plain GL quads."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds per measurement."),
                                           QStringLiteral("seconds"), QStringLiteral("2"));
    parser.addOption(secondsOption);
    parser.process(app);
    // Text that is not a number converts to 0 and so becomes 0.2 seconds, as does any smaller
    // value. This also keeps the elapsed time that framesPerSecond divides by above zero.
    const double seconds = qMax(0.2, parser.value(secondsOption).toDouble());

    AVGlOffscreenOwner owner;
    if (!owner.initialize()) {
        QTextStream(stderr) << "bench_glcompose: no OpenGL ES 3.0 context (is there a display?)\n";
        return 1;
    }
    QTemporaryDir dir;
    AVImageLoader loader;
    QTextStream out(stdout);
    {
        AVGlContext_MakeCurrent(&owner);
        out << "GL: " << reinterpret_cast<const char *>(AVGl_Functions()->glGetString(GL_RENDERER)) << "\n";
        AVGlContext_DoneCurrent(&owner);
    }
    out << "size       layers  layout         engine fps  plain fps  ratio  plain+MSAA fps  ratio\n";

    enum Layout { Aligned, OneTurned, AllTurned };
    const char *const layoutNames[] = {"aligned", "one turned", "all turned"};
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
        for (int layers : {1, 4, 8}) {
            for (Layout layout : {Aligned, OneTurned, AllTurned}) {
                AVComposition composition(size.width(), size.height(), 44100, 2);
                composition.setDoubleBuffered(true);
                for (int i = 0; i < layers; ++i) {
                    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                    picture.fill(QColor::fromHsv(40 * i, 200, 220, 200));
                    const QString path = dir.filePath(QStringLiteral("layer%1.png").arg(i));
                    picture.save(path);
                    // The UTF-8 path is a temporary that lives only until this statement ends, so
                    // its pointer is valid just for the constructor call.
                    auto *segment = new AVImageSegment(size.width(), size.height(), 0.0, 1000.0,
                                                       path.toUtf8().constData(), &loader);
                    // The last layer is the one turned in the second layout. With a single layer
                    // that is the only one, so the row then shows one small turned picture with no
                    // full-frame layer under it.
                    const bool top = i == layers - 1;
                    if (layout == AllTurned || (layout == OneTurned && top)) {
                        // Every layer gets an angle of its own, from 3 for the first to 10 for the
                        // eighth, so no two turned layers have parallel edges that coincide.
                        segment->setRotation(3.0f + i);
                        if (layout == OneTurned) {
                            segment->setScale(0.25f, 0.25f);
                            segment->setTranslation(0.21f, -0.17f);
                        }
                    }
                    composition.addSegment(segment, i + 1);
                }
                owner.attach(&composition);
                // One frame is drawn and checked before timing, so that a composition which draws
                // nothing ends the run instead of being reported as a very fast one.
                if (owner.renderFrame(1.0).isNull()) {
                    QTextStream(stderr) << "bench_glcompose: the composition draws nothing\n";
                    return 1;
                }
                // The engine's frames leave no context current when they are done, and glFinish
                // needs one, so this callback takes the context and gives it back.
                const auto finishEngine = [&owner]() {
                    AVGlContext_MakeCurrent(&owner);
                    AVGl_Functions()->glFinish();
                    AVGlContext_DoneCurrent(&owner);
                };
                // Time moves on by 0.001 a frame from 1.0, so successive frames are not requests
                // for the same moment.
                const double engine = framesPerSecond(
                    seconds, [&owner](int frame) { owner.drawFrame(1.0 + frame * 0.001); }, finishEngine);
                // The owner outlives the composition, which is destroyed at the end of this pass,
                // so it is detached first.
                owner.attach(nullptr);
                const QString row = QStringLiteral("%1x%2  %3  %4  %5")
                                        .arg(size.width(), 4).arg(size.height(), -4).arg(layers, 6)
                                        .arg(QLatin1String(layoutNames[layout]), -12).arg(engine, 10, 'f', 1);
                // The plain quads are full-frame and unturned, so only the aligned layout has a
                // fair counterpart. The other rows end after the engine's figure.
                if (layout != Aligned) {
                    out << row << "\n";
                    out.flush();
                    continue;
                }

                // The context stays current across both plain measurements, including the
                // construction and destruction of the quads. That is why finishPlain, unlike
                // finishEngine, does not take it itself.
                AVGlContext_MakeCurrent(&owner);
                const auto finishPlain = []() { AVGl_Functions()->glFinish(); };
                double plain = 0, plainMsaa = 0;
                {
                    PlainQuads quads(size.width(), size.height(), layers, false);
                    plain = framesPerSecond(seconds, [&quads](int) { quads.drawFrame(); }, finishPlain);
                }
                {
                    PlainQuads quads(size.width(), size.height(), layers, true);
                    plainMsaa = framesPerSecond(seconds, [&quads](int) { quads.drawFrame(); }, finishPlain);
                }
                AVGlContext_DoneCurrent(&owner);
                // The ratios are engine over plain: 300 against 400 frames a second prints 0.75,
                // so a value below 1 means that the engine is slower.
                out << row << QStringLiteral("  %1  %2  %3  %4\n")
                                  .arg(plain, 9, 'f', 1).arg(engine / plain, 5, 'f', 2).arg(plainMsaa, 14, 'f', 1)
                                  .arg(engine / plainMsaa, 5, 'f', 2);
                out.flush();
            }
        }
    }

    // measureLooks creates, draws and destroys its textures without taking the context itself, so
    // it must be current for the whole call.
    AVGlContext_MakeCurrent(&owner);
    measureLooks(owner.glContext(), seconds, out);
    AVGlContext_DoneCurrent(&owner);
    loader.stop(true);
    return 0;
}

int main(int argc, char *argv[])
{
    // runBench has returned before AVProcess_Exit is entered, so its application object, context
    // owner, loader and temporary directory are already destroyed by then.
    AVProcess_Exit(runBench(argc, argv));
}
