// The engine's life and the preview: registering the preview item, building the engine when the preview's node is
// first made, tearing it down when the preview goes, and what the engine's platform layer asks of its owner.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/media/avfiledescriptors.h"
#include "avframework/platform/nativeimageloader.h"
#include "avframework/playback/avrender.h"
#include "avframework/segments/avimageloader.h"
#include "controller/frameacknowledgement.h"
#include "controller/previewsurface.h"
#include "project/model/assetloadingthreadpool.h"
#include "project/segments/imagesegment.h"
#include "project/storage/projectmanager.h"

#include <QDebug>

#include <cstdlib>

namespace {

constexpr int kAudioSampleRate = 44100;
constexpr int kAudioChannels = 2;
// How long tearing the engine down waits for loading tasks that are already running.
constexpr int kLoadingPoolDrainMs = 5000;

} // namespace

void QuickMainController::setVideoView(PreviewSurface *view)
{
    QQuickItem *item = view ? view->quickItem() : nullptr;
    {
        std::lock_guard<std::mutex> locker(m_videoViewLock);
        m_videoSurface = view;
        m_videoView = item;
    }
    if (!item)
        return;
    // Frames reach the item on the render's video thread; the item's node takes them from there.
    connect(this, SIGNAL(offscreenTextureReady(int, QSize)), item, SIGNAL(textureReady(int, QSize)),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(this, &QuickMainController::issueUpdate, this, &QuickMainController::videoRefresh,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void QuickMainController::forgetVideoView(PreviewSurface *view)
{
    std::lock_guard<std::mutex> locker(m_videoViewLock);
    if (m_videoSurface != view)
        return;
    m_videoSurface = nullptr;
    m_videoView = nullptr;
}

QQuickItem *QuickMainController::videoView() const
{
    std::lock_guard<std::mutex> locker(m_videoViewLock);
    return m_videoView.data();
}

void QuickMainController::setupEngine(PreviewSurface *view)
{
    if (composition())
        return;
    const QSize size = previewPixelSize();
    ProjectManager *manager = projectManager();
    const QColor background = manager ? QColor::fromRgba(manager->backgroundColor()) : QColor(0, 0, 0, 0);

    auto *composition = new AVComposition(size.width(), size.height(), kAudioSampleRate, kAudioChannels);
    AVColor color;
    Util::colorComponents(background, &color.red, &color.green, &color.blue, &color.alpha);
    composition->setBackgroundColor(color);
    composition->addListener(&QuickMainController::segmentLoadCallback, this);

    QQuickItem *item = view ? view->quickItem() : nullptr;
    auto *render = new AVRender(nullptr, item ? int(item->implicitWidth()) : 0,
                                item ? int(item->implicitHeight()) : 0);
    render->setOwner(this);
    render->setWaitForFrameConsumed(true);
    render->setComposition(composition);
    // The render draws the next frame while the window shows the last one, and while the window has yet to take
    // the frame composed before it.
    composition->setDoubleBuffered(true);
    composition->setTripleBuffered(true);
    auto *imageLoader = new AVImageLoader;
    auto *engine = new AVEngine;
    AVEngine_Init(engine, composition, imageLoader, render);
    AVEngine_SetEventCallback(engine, &QuickMainController::engineEventCallback, this);
    AVFileDescriptors_SetRefusalHook(&QuickMainController::mediaRefusedCallback, this);
    AVEngine_SetOwner(engine, this);

    // Published before the threads start: they ask for the render's GL user through the owner at once.
    m_frameAcknowledgement = std::make_shared<FrameAcknowledgement>(render);
    m_composition.store(composition, std::memory_order_release);
    m_render.store(render, std::memory_order_release);
    m_imageLoader.store(imageLoader, std::memory_order_release);
    m_engine.store(engine, std::memory_order_release);
    AVEngine_SetCurrent(engine);

    render->setProgressCallback(&QuickMainController::renderCallback, this);
    render->startThreads();
    render->requestRender(1);
}

void QuickMainController::releaseEngine()
{
    if (!composition())
        return;
    // Loading tasks create and feed engine segments: none may meet the engine while it goes.
    AssetLoadingThreadPool *pool = AssetLoadingThreadPool::instance();
    pool->clear();
    if (!pool->waitForDone(kLoadingPoolDrainMs))
        qWarning("Release engine: loading tasks still run after %d ms; the engine goes anyway", kLoadingPoolDrainMs);
    // The preview's node may be about to acknowledge a frame on the scene-graph thread: from now on it reaches
    // nothing.
    if (m_frameAcknowledgement)
        m_frameAcknowledgement->invalidate();

    // An export still running ends with the engine: cancelled, its partial movie removed by the exporter, the
    // exporter destroyed (waiting for its worker); its late report finds no exporter and does nothing.
    if (AVExporter *exporter = m_exporter.exchange(nullptr)) {
        exporter->cancel();
        exporter->resume();
        delete exporter;
        m_exportInProgress = false;
    }
    AVEngine *engine = m_engine.load();
    AVRender *render = m_render.load();
    AVImageLoader *imageLoader = m_imageLoader.load();
    AVComposition *composition = m_composition.load();
    if (engine)
        AVEngine_Pause(engine);
    AVFileDescriptors_RemoveRefusalHook(this);
    if (render->stop(true))
        qWarning("Release engine: the render's threads did not stop in time; waiting for them");
    // A grab still pending completes now, so that no requester waits for a composition that goes.
    if (m_grab.active)
        composition->cancelGrabOfSegment(m_grab.serial);
    render->setComposition(nullptr);
    imageLoader->stop(true);
    // No longer the process's engine before the record goes: clearing reads the record's owner.
    AVEngine_SetCurrent(nullptr);
    // Cleared before the objects go, so that nothing asking the owner finds them half destroyed.
    m_imageLoader.store(nullptr);
    m_composition.store(nullptr);
    m_render.store(nullptr);
    m_engine.store(nullptr);
    // The composition's picture segments leave the loader's queue as they go: the loader goes after them.
    delete composition;
    delete imageLoader;
    delete render;
    delete engine;
    m_frameAcknowledgement.reset();
}

std::shared_ptr<FrameAcknowledgement> QuickMainController::frameAcknowledgement() const
{
    return m_frameAcknowledgement;
}

void QuickMainController::videoRefresh()
{
    if (AVEngine *engine = this->engine())
        AVEngine_RequestRedraw(engine);
}

// ---- AVEngineOwner ----

AVGlUser *QuickMainController::renderGlUser()
{
    AVRender *render = this->render();
    return render ? render->glUser() : nullptr;
}

AVGlUser *QuickMainController::exporterGlUser()
{
    AVExporter *exporter = this->exporter();
    return exporter ? exporter->glUser() : nullptr;
}

QOpenGLContext *QuickMainController::previewGlContext()
{
    std::lock_guard<std::mutex> locker(m_videoViewLock);
    return m_videoSurface ? m_videoSurface->windowGlContext() : nullptr;
}

uint8_t *QuickMainController::loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth,
                                               int boundHeight, int *width, int *height)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return nullptr;
    auto *picture = dynamic_cast<ImageSegment *>(manager->segmentWithId(segmentId));
    if (!picture || picture->type() != QLatin1String("IMAGE"))
        return nullptr;
    QSize size;
    uint8_t *frame = picture->animatedFrameAt(int(milliseconds), &size);
    if (!frame || size.width() <= 0 || size.height() <= 0) {
        std::free(frame);
        return nullptr;
    }
    return nativeFitPixelsWithin(frame, size.width(), size.height(), boundWidth, boundHeight, width, height);
}
