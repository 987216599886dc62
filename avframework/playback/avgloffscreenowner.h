#pragma once

#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/platform/avengineowner.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

class GifImageSource;

// An engine owner for tools, tests and benchmarks that drive a composition without the editor: one offscreen
// OpenGL ES context on the thread that uses the owner (no preview window, no render thread), standing where the
// render's GL user stands, and the pictures of segments read from files, standing where the project's picture
// segments stand (GIF files animate through a GifImageSource).
//
// Threads: one thread creates, uses and destroys the owner, and the GL work runs on it (it must be the GUI thread:
// offscreen surfaces are made there). loadSegmentImage may come from any thread (the map has its own lock).
class AVGlOffscreenOwner : public AVEngineOwner
{
public:
    // Becomes the current engine owner (AVEngineOwner::current) for as long as it lives.
    AVGlOffscreenOwner();
    // Releases the GL objects of an attached composition first.
    ~AVGlOffscreenOwner() override;
    AVGlOffscreenOwner(const AVGlOffscreenOwner &) = delete;
    AVGlOffscreenOwner &operator=(const AVGlOffscreenOwner &) = delete;

    // Creates the surface, the context and the AVGlContext. False, with a log line, when there is no GL.
    bool initialize();
    // Draws `composition` (not owned) from now on; it gets the GL context. Null detaches.
    void attach(AVComposition *composition);

    // The picture file behind segment `segmentId` for loadSegmentImage: a GIF animates, any other picture is still.
    void setSegmentPicture(int segmentId, const QString &path);

    // Draws the frame at `time` (in export mode when `exporting`): one pass to let the prefetch queue the pictures
    // near `time`, then, once the composition is ready there (at most `readyTimeoutMs`), the frame itself. Returns
    // the composition's output (premultiplied RGBA, top row first), or a null image without GL or composition.
    QImage renderFrame(double time, bool exporting = false, int readyTimeoutMs = 5000);
    // One drawing pass at `time`, nothing read back.
    void drawFrame(double time, bool exporting = false);
    // The composition's current output, read back.
    QImage readOutput();

    AVGlContext *glContext() const { return m_gl.glContext; }

    AVGlUser *renderGlUser() override { return &m_gl; }
    AVGlUser *exporterGlUser() override { return nullptr; }
    AVComposition *composition() override { return m_composition; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    uint8_t *loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight, int *width,
                              int *height) override;

private:
    AVGlUser m_gl;
    AVComposition *m_composition = nullptr;

    QMutex m_picturesLock;
    QHash<int, QString> m_pictures;                           // by segment id
    QHash<int, std::shared_ptr<GifImageSource>> m_animations; // made on first use
};
