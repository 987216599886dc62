// The drawing half of the composition: output targets, the frame, the grab of one video segment, and the release
// of GPU resources. The lists and their bookkeeping are in avcomposition.cpp.
#include "avframework/composition/avcomposition.h"

#include "avframework/composition/avcomposition_draw.h"
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avglframe.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/composition/avlayerplanes.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/core/avmutex.h"
#include "avframework/composition/avsoundsegment.h"

#include <QDebug>
#include <QOpenGLContext>

#include <cstdlib>
#include <cstring>
#include <utility>

AVCompositionDraw::AVCompositionDraw()
    : drawLock(AVMutex_Create()), outputLock(AVMutex_Create()), grabLock(AVMutex_Create())
{
}

AVCompositionDraw::~AVCompositionDraw()
{
    if (output || multisample || secondOutput || thirdOutput) {
        if (QOpenGLContext::currentContext()) {
            for (AVDrawableTexture2D *target : {output, secondOutput, thirdOutput}) {
                if (target)
                    AVDrawableTexture2D_Destroy(target);
            }
            if (multisample)
                AVDrawableTexture2D_Multisample_Destroy(multisample);
        } else {
            qWarning() << "Composition destroyed with its render targets and no GL context; they are left to the "
                          "GL context";
        }
    }
    AVMutex_Destroy(grabLock);
    AVMutex_Destroy(outputLock);
    AVMutex_Destroy(drawLock);
}

namespace {

struct FrameContext {
    AVComposition *composition;
    AVGlContext *gl;
    bool exporting;
    int width; // of the output target
    int height;
    int written = -1; // the layer whose picture was written into the target, not drawn
};

void destroyTarget(AVDrawableTexture2D *&target)
{
    if (target) {
        AVDrawableTexture2D_Destroy(target);
        target = nullptr;
    }
}

} // namespace

void AVComposition::setGlContext(AVGlContext *context)
{
    AVMutexLocker lock(m_draw.drawLock);
    m_draw.glContext.store(context, std::memory_order_release);
}

AVGlContext *AVComposition::glContext() const
{
    return m_draw.glContext.load(std::memory_order_acquire);
}

bool AVComposition::hasGlContext() const
{
    return glContext() != nullptr;
}

void AVComposition::setDoubleBuffered(bool doubleBuffered)
{
    AVMutexLocker lock(m_draw.drawLock);
    m_draw.doubleBuffered.store(doubleBuffered, std::memory_order_release);
}

void AVComposition::setTripleBuffered(bool tripleBuffered)
{
    AVMutexLocker lock(m_draw.drawLock);
    m_draw.tripleBuffered.store(tripleBuffered, std::memory_order_release);
}

bool AVComposition::isTripleBuffered() const
{
    return m_draw.tripleBuffered.load(std::memory_order_acquire);
}

void AVComposition::setExportBeforeDrawing(AVCompositionDrawHook hook, void *user)
{
    AVMutexLocker lock(m_draw.drawLock);
    m_draw.exportBeforeDrawing = hook;
    m_draw.exportBeforeDrawingUser = user;
}

bool AVComposition::ensureTargets(bool exporting)
{
    AVCompositionDraw &d = m_draw;
    const AVSize requested = m_requestedSize.load();
    // Targets of the other kind (preview targets when an export starts drawing, or the reverse) are made anew.
    if (d.output && d.exportTargets != exporting)
        destroyTargets();
    // Exports alternate between two targets as the double-buffered preview does: a frame is read back while the
    // next one is drawn.
    const bool tripleBuffered = !exporting && d.tripleBuffered.load(std::memory_order_acquire);
    const bool doubleBuffered = d.doubleBuffered.load(std::memory_order_acquire) || exporting || tripleBuffered;
    bool sized = false; // the output targets were made or resized here
    if (d.output) {
        const AVSize drawn = m_drawnSize.load();
        if (drawn.width != requested.width || drawn.height != requested.height) {
            sized = true;
            AVDrawableTexture2D_Resize(d.output, requested.width, requested.height);
            if (d.multisample)
                AVDrawableTexture2D_Multisample_Resize(d.multisample, requested.width, requested.height);
            // Regions of frames of the old size are of no use any more.
            d.deferred.count = d.secondDeferred.count = 0;
            AVMutexLocker lock(d.outputLock);
            for (AVDrawableTexture2D *target : {d.secondOutput, d.thirdOutput}) {
                if (target)
                    AVDrawableTexture2D_Resize(target, requested.width, requested.height);
            }
        }
    } else {
        const auto create = [&]() {
            return exporting ? AVDrawableTexture2D_SharableMemory_Create(requested.width, requested.height)
                             : AVDrawableTexture2D_Create(requested.width, requested.height);
        };
        sized = true;
        d.output = create();
        d.exportTargets = exporting;
        if (doubleBuffered && d.output) {
            AVMutexLocker lock(d.outputLock);
            d.secondOutput = create();
        }
        if (!d.output || (doubleBuffered && !d.secondOutput)) {
            qWarning() << "Composition: the render targets of" << requested.width << "x" << requested.height
                       << "cannot be made";
            destroyTargets();
            return false;
        }
    }
    // Double buffering switched on after the targets were made gets its second target now, and triple buffering
    // its third (a preview's, whose targets are plain ones).
    if (doubleBuffered && !d.secondOutput) {
        AVDrawableTexture2D *second = exporting
                                          ? AVDrawableTexture2D_SharableMemory_Create(requested.width, requested.height)
                                          : AVDrawableTexture2D_Create(requested.width, requested.height);
        AVMutexLocker lock(d.outputLock);
        d.secondOutput = second;
    }
    if (tripleBuffered && !d.thirdOutput) {
        AVDrawableTexture2D *third = AVDrawableTexture2D_Create(requested.width, requested.height);
        if (!third) {
            qWarning() << "Composition: the third render target of" << requested.width << "x" << requested.height
                       << "cannot be made";
            destroyTargets();
            return false;
        }
        AVMutexLocker lock(d.outputLock);
        d.thirdOutput = third;
    }
    m_drawnSize.store(requested);
    if (sized)
        prepareMultisampleTarget();
    return true;
}

void AVComposition::prepareMultisampleTarget()
{
    // Made and cleared with the output targets (when the engine starts drawing, and at every new size), not by the
    // first frame whose layers need it: a play's first multisampled frame would wait for its storage, every page of
    // it cleared as it is first touched. Without it frames are drawn straight until one can be made.
    AVGlContext *gl = m_draw.glContext.load(std::memory_order_acquire);
    if (!gl || !ensureMultisampleTarget())
        return;
    AVGlContext_SetRenderTarget(gl, m_draw.multisample);
    AVGlContext_ClearToColor(gl, 0, 0, 0, 0);
}

bool AVComposition::ensureMultisampleTarget()
{
    AVCompositionDraw &d = m_draw;
    if (!d.multisampled)
        return false;
    if (!d.multisample) {
        const AVSize drawn = m_drawnSize.load();
        d.multisample = AVDrawableTexture2D_Multisample_Create(drawn.width, drawn.height);
        if (!d.multisample) {
            static std::atomic<bool> logged{false};
            if (!logged.exchange(true))
                qWarning() << "Composition: no multisample target; frames are drawn without multisampling";
            return false;
        }
    }
    return true;
}

void AVComposition::destroyTargets()
{
    AVCompositionDraw &d = m_draw;
    destroyTarget(d.output);
    if (d.multisample) {
        AVDrawableTexture2D_Multisample_Destroy(d.multisample);
        d.multisample = nullptr;
    }
    d.deferred.count = d.secondDeferred.count = 0;
    AVMutexLocker lock(d.outputLock);
    destroyTarget(d.secondOutput);
    destroyTarget(d.thirdOutput);
}

void AVComposition::drawFrame(int passFlag, int playing, int exporting, double t)
{
    AVCompositionDraw &d = m_draw;
    AVMutexLocker drawLock(d.drawLock);
    AVGlContext *gl = d.glContext.load(std::memory_order_acquire);
    if (!gl)
        return;
    AVEngineOwner *owner = AVGlContext_GetSystemContext(gl);
    AVGlContext_MakeCurrent(owner);
    if (!QOpenGLContext::currentContext()) {
        qWarning() << "Composition: the GL context cannot be made current; frame skipped";
        return;
    }

    destroyRemovedSegments();
    if (!ensureTargets(exporting != 0)) {
        AVGlContext_DoneCurrent(owner);
        return;
    }
    if (exporting && AVDrawableTexture2D_SharableMemory_Refresh(d.output) != 0) {
        AVGlContext_DoneCurrent(owner);
        return;
    }

    // Every playable layer is brought to t and described first: how the frame is drawn follows from where they all
    // lie. The output is current meanwhile, so that a grab finds a live target to return to.
    AVGlContext_SetRenderTarget(gl, d.output);
    d.layers.clear();
    d.footprints.clear();
    FrameContext frame{this, gl, exporting != 0, AVDrawableTexture2D_GetWidth(d.output),
                       AVDrawableTexture2D_GetHeight(d.output)};
    evaluateVisualSegments(t, passFlag, playing, exporting, &AVComposition::collectLayer, &frame);
    // An export reads the frame before back now, with this one's pictures uploaded and nothing of it drawn yet. The
    // GL finished that frame while they were uploaded, and reading it waits for nothing else: llvmpipe finishes
    // everything it has been given before a target it still draws into is read, and this frame given first would
    // be rasterized while this thread waits for it, with nothing left to do beside it.
    if (exporting && d.exportBeforeDrawing)
        d.exportBeforeDrawing(d.exportBeforeDrawingUser);
    const int count = int(d.layers.size());
    AVGlFramePlan plan = AVGlFrame_Plan(d.footprints.data(), count, frame.width, frame.height,
                                        AVGlFrameMultisample_WhereNeeded, AVGlContext_CanCoverEdges(gl));
    if (plan.kind != AVGlFrame_Straight && !ensureMultisampleTarget())
        plan.kind = AVGlFrame_Straight;
    // An export resolves this frame's multisampled regions only when it takes it (completeFrontFrame), in the next
    // frame or after the last. A frame drawn over before it was taken is not wanted.
    plan.regionFirst = exporting != 0;
    frame.written = writeCoveringPicture(plan, d.output);
    d.deferred.count = 0;
    AVGlFrame_Draw(gl, plan, d.output, d.multisample, backgroundColor(), d.footprints.data(), count,
                   &AVComposition::drawCollectedLayer, &frame, exporting ? &d.deferred : nullptr);

    const bool doubleBuffered = d.secondOutput != nullptr;
    // A double-buffered preview frame goes to the preview window, whose context samples it while this one already
    // draws the next frame into the other target: it must be complete before its name leaves this thread, since
    // nothing orders the two contexts' commands. An export fences its own read-back, so a flush is enough there.
    if (doubleBuffered || exporting)
        AVGlContext_Flush(doubleBuffered && !exporting);
    AVGlContext_DoneCurrent(owner);
    if (doubleBuffered) {
        AVMutexLocker lock(d.outputLock);
        std::swap(d.output, d.secondOutput);
        // Triple-buffered, the last front becomes the third, and the third the next one drawn into.
        if (d.thirdOutput)
            std::swap(d.output, d.thirdOutput);
    }
    if (exporting)
        std::swap(d.deferred, d.secondDeferred);
}

bool AVComposition::prepareExportTargets()
{
    AVCompositionDraw &d = m_draw;
    AVMutexLocker drawLock(d.drawLock);
    AVGlContext *gl = d.glContext.load(std::memory_order_acquire);
    if (!gl)
        return false;
    AVEngineOwner *owner = AVGlContext_GetSystemContext(gl);
    AVGlContext_MakeCurrent(owner);
    if (!QOpenGLContext::currentContext())
        return false;
    const bool made = ensureTargets(true);
    AVGlContext_DoneCurrent(owner);
    return made;
}

AVTexture2D *AVComposition::completeFrontFrame()
{
    AVCompositionDraw &d = m_draw;
    AVGlContext *gl = d.glContext.load(std::memory_order_acquire);
    if (d.secondDeferred.count > 0 && gl && d.secondOutput && d.multisample) {
        AVDrawableTexture2D *previous = AVGlContext_GetRenderTarget(gl);
        AVGlFrame_Resolve(gl, d.secondOutput, d.multisample, &d.secondDeferred);
        if (previous)
            AVGlContext_SetRenderTarget(gl, previous);
    }
    d.secondDeferred.count = 0;
    return outputTexture();
}

int AVComposition::writeCoveringPicture(const AVGlFramePlan &plan, AVDrawableTexture2D *target)
{
    AVCompositionDraw &d = m_draw;
    // Only a frame drawn straight: a multisampled part would draw the layer there again.
    const int first = plan.kind == AVGlFrame_Straight && !plan.clear ? plan.firstLayer : -1;
    int written = -1;
    for (int i = 0; i < int(d.layers.size()); ++i) {
        AVLayerPlanes *planes = d.layers[size_t(i)].segment->videoPlanes();
        if (!planes)
            continue;
        // What this frame wants, the next upload computes: a layer that keeps its place is written from its second
        // frame on.
        const bool wanted = i == first && d.footprints[size_t(i)].picturePerPixel;
        planes->setPixelsWanted(wanted);
        int rowPixels = 0;
        const uint32_t *pixels = wanted ? planes->pixels(&rowPixels) : nullptr;
        if (!pixels)
            continue;
        AVTexture2D_WriteRgba(AVDrawableTexture2D_GetTexture(target), pixels, AVDrawableTexture2D_GetWidth(target),
                              AVDrawableTexture2D_GetHeight(target), rowPixels);
        written = i;
    }
    return written;
}

void AVComposition::collectLayer(AVLayerSegment *layer, void *user)
{
    auto *frame = static_cast<FrameContext *>(user);
    // Video layers keep their planes (or the platform reader's picture) outside the layer's own texture.
    if (!layer->texturePlane(0))
        return;
    AVCompositionDraw &d = frame->composition->m_draw;
    d.layers.push_back(AVCompositionDraw::Layer{layer, AVLayerRenderParams{}});
    AVLayerRenderParams &params = d.layers.back().params;
    frame->composition->fillLayerRenderParams(layer, &params);
    AVSize source{0, 0};
    if (layer->isVideo()) {
        if (!frame->exporting)
            frame->composition->serveGrab(layer, frame->gl);
        layer->planeSourceSize(&source.width, &source.height);
    }
    d.footprints.push_back(AVGlContext_LayerFootprint(layer->hasAlpha(), layer->texturePlane(0), source.width,
                                                      source.height, &params, frame->width, frame->height));
}

void AVComposition::drawCollectedLayer(int index, void *user)
{
    auto *frame = static_cast<FrameContext *>(user);
    if (index == frame->written)
        return;
    const AVCompositionDraw::Layer &entry = frame->composition->m_draw.layers[size_t(index)];
    AVLayerSegment *layer = entry.segment;
    if (layer->isVideo()) {
        drawVideoSegment(frame->gl, layer, entry.params);
        return;
    }
    AVGlContext_RenderTexture(frame->gl, layer->id(), layer->changeStamp(), layer->hasAlpha(), layer->texture(), 0,
                              0, &entry.params, false);
}

void AVComposition::drawVideoSegment(AVGlContext *gl, AVLayerSegment *layer, const AVLayerRenderParams &params)
{
    if (AVLayerPlanes *planes = layer->videoPlanes())
        planes->uploadDeferred();
    const AVTexture2D *first = layer->texturePlane(0);
    const AVTexture2D *second = layer->texturePlane(1);
    const AVTexture2D *third = layer->texturePlane(2);
    AVSize source{0, 0};
    layer->planeSourceSize(&source.width, &source.height);
    const int id = layer->id();
    const int64_t stamp = layer->changeStamp();
    const bool alpha = layer->hasAlpha();
    const int format = first ? first->format : AVTextureFormat_RGBA;
    if ((format == AVTextureFormat_NV12 || format == AVTextureFormat_P010) && second) {
        AVGlContext_RenderYUV420Texture(gl, id, stamp, alpha, first, second, nullptr, source.width, source.height,
                                        &params, false);
    } else if ((format == AVTextureFormat_YUV420P || format == AVTextureFormat_YUV420P10) && second && third) {
        AVGlContext_RenderYUV420Texture(gl, id, stamp, alpha, first, second, third, source.width, source.height,
                                        &params, false);
    } else if (format == AVTextureFormat_UYVY422) {
        AVGlContext_RenderUYVY422Texture(gl, id, stamp, alpha, first, source.width, source.height, &params, false);
    } else if (format == AVTextureFormat_RGBA || format == AVTextureFormat_PlatformBGRA) {
        AVGlContext_RenderTexture(gl, id, stamp, alpha, first, source.width, source.height, &params, false);
    } else if (!(format == AVTextureFormat_NV12 || format == AVTextureFormat_P010
                 || format == AVTextureFormat_YUV420P || format == AVTextureFormat_YUV420P10)) {
        // A frame of a format no program reads: drawing it would show noise, and stopping would lose the session.
        // The frame is skipped; the log says so once, not once a frame.
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true))
            qWarning() << "Video layer" << id << "has frames of unknown format" << format << "; they are not drawn";
    }
}

void AVComposition::grabSegmentImage(int id, AVCompositionGrabCallback callback, void *user)
{
    {
        AVMutexLocker lock(m_draw.grabLock);
        if (m_draw.grab.pending)
            return;
    }
    AVSegment *segment = findSegment(id);
    if (!segment || !segment->isVideo()) {
        // Nothing will ever serve it: completed at once, so that the next grab is not blocked.
        if (callback)
            callback(this, segment, nullptr, 0, 0, user);
        return;
    }
    AVMutexLocker lock(m_draw.grabLock);
    if (!m_draw.grab.pending)
        m_draw.grab = AVCompositionDraw::Grab{true, id, callback, user};
}

void AVComposition::cancelGrabOfSegment(int id)
{
    AVCompositionDraw::Grab grab;
    {
        AVMutexLocker lock(m_draw.grabLock);
        if (!m_draw.grab.pending || m_draw.grab.segmentId != id)
            return;
        grab = m_draw.grab;
        m_draw.grab = AVCompositionDraw::Grab{};
    }
    if (grab.callback)
        grab.callback(this, nullptr, nullptr, 0, 0, grab.user);
}

void AVComposition::serveGrab(AVLayerSegment *layer, AVGlContext *gl)
{
    AVCompositionDraw::Grab grab;
    {
        AVMutexLocker lock(m_draw.grabLock);
        if (!m_draw.grab.pending || m_draw.grab.segmentId != layer->id())
            return;
        grab = m_draw.grab;
        m_draw.grab = AVCompositionDraw::Grab{};
    }
    // The segment alone at its natural size, turned upright by its orientation.
    const int orientation = layer->rotation();
    const bool quarterTurn = orientation == 90 || orientation == 270;
    const int width = quarterTurn ? layer->pictureHeight() : layer->pictureWidth();
    const int height = quarterTurn ? layer->pictureWidth() : layer->pictureHeight();
    uint8_t *pixels = nullptr;
    int stride = 0;
    AVDrawableTexture2D *previous = AVGlContext_GetRenderTarget(gl);
    if (width > 0 && height > 0) {
        if (AVDrawableTexture2D *target = AVDrawableTexture2D_Create(width, height)) {
            if (AVGlContext_SetRenderTarget(gl, target)) {
                AVGlContext_ClearToColor(gl, 0, 0, 0, 0);
                AVLayerRenderParams params;
                std::memset(&params, 0, sizeof(params));
                params.orientation = orientation;
                params.anchor[0] = params.anchor[1] = 0.5f;
                params.scale[0] = params.scale[1] = 1.0f;
                params.crop[2] = params.crop[3] = 1.0f;
                params.opacity = 1.0f;
                drawVideoSegment(gl, layer, params);
                pixels = AVTexture2D_AllocAndCopyData(AVDrawableTexture2D_GetTexture(target), &stride);
            }
            if (previous)
                AVGlContext_SetRenderTarget(gl, previous);
            AVDrawableTexture2D_Destroy(target);
        }
    }
    if (grab.callback)
        grab.callback(this, layer, pixels, pixels ? stride : 0, pixels ? height : 0, grab.user);
    else
        std::free(pixels);
}

AVTexture2D *AVComposition::outputTexture()
{
    AVMutexLocker lock(m_draw.outputLock);
    // Two targets swap after every frame: the second is the front one.
    AVDrawableTexture2D *front = m_draw.secondOutput ? m_draw.secondOutput : m_draw.output;
    return front ? AVDrawableTexture2D_GetTexture(front) : nullptr;
}

unsigned AVComposition::outputTextureName()
{
    const AVTexture2D *texture = outputTexture();
    return texture ? texture->name : 0;
}

AVSize AVComposition::outputTextureSize()
{
    const AVTexture2D *texture = outputTexture();
    return texture ? AVSize{texture->width, texture->height} : AVSize{0, 0};
}

AVSize AVComposition::multisampleTargetSize() const
{
    const AVDrawableTexture2D *target = m_draw.multisample;
    return target ? AVSize{AVDrawableTexture2D_GetWidth(target), AVDrawableTexture2D_GetHeight(target)}
                  : AVSize{0, 0};
}

void AVComposition::releaseGlResources()
{
    AVMutexLocker drawLock(m_draw.drawLock);
    // Segments removed since the last frame hold GPU objects too; this is their last chance on this context.
    destroyRemovedSegments();
    {
        AVMutexLocker visualLock(m_visualLock);
        AVMutexLocker soundLock(m_soundLock);
        for (AVLayerSegment *segment : m_visualSegments)
            segment->suspend(AVSuspend_Export);
        for (AVSoundSegment *segment : m_soundSegments)
            segment->suspend(AVSuspend_Export);
    }
    destroyTargets();
}
