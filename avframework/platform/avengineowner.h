#pragma once

#include <atomic>
#include <cstdint>

class AVComposition;
class QOpenGLContext;
struct AVGlUser;

// What the engine's platform layer asks of the object that owns an engine: the editing controller in the editor,
// a small offscreen owner in tools and tests (AVGlOffscreenOwner). The platform layer finds the GL context to make
// current through it, the composition size for pictures, and the frames of animated pictures.
//
// Threads: the accessors are called from the engine's threads (render, export, image loader) while the owner
// exists; an owner answers them without blocking on the GUI thread. loadSegmentImage runs on the drawing thread.
class AVEngineOwner
{
public:
    virtual ~AVEngineOwner() = default;

    // The playback render's GL user (surface, context, AVGlContext); null before the render exists and after it
    // has been torn down.
    virtual AVGlUser *renderGlUser() = 0;
    // The running export's GL user; null when no export runs.
    virtual AVGlUser *exporterGlUser() = 0;
    // The owner's composition; null before the engine is set up.
    virtual AVComposition *composition() = 0;
    // The GL context of the window that shows the preview: the render's context shares objects with it (so that the
    // preview can show the render's textures) and an export takes its format. Null without a preview, or while the
    // window has no scene-graph context yet. Asked on the thread that starts the render or the export.
    virtual QOpenGLContext *previewGlContext() = 0;
    // The picture of segment `segmentId` at `milliseconds` from its start, fitted within boundWidth x boundHeight:
    // newly malloc'ed pixels (4 bytes a pixel, blue, green, red, alpha, premultiplied, rows tightly packed) with the
    // size written to the outputs, which the caller frees with free(); null when the id names no picture segment or
    // the picture cannot be made.
    virtual uint8_t *loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight,
                                      int *width, int *height) = 0;

    // The owner of the process's current engine, or null. Set by whoever makes its engine current (the
    // controller when it builds its engine, an offscreen owner when it is made); any thread may read it.
    static AVEngineOwner *current() { return s_current.load(std::memory_order_acquire); }
    static void setCurrent(AVEngineOwner *owner) { s_current.store(owner, std::memory_order_release); }
    // Clears the current owner only when it is `owner`, so that an owner going away never unsets another.
    static void clearCurrent(AVEngineOwner *owner)
    {
        s_current.compare_exchange_strong(owner, nullptr, std::memory_order_acq_rel);
    }

private:
    static inline std::atomic<AVEngineOwner *> s_current{nullptr};
};
