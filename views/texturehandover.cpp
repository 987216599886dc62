#include "views/texturehandover.h"

#include "controller/frameacknowledgement.h"

#include <QQuickWindow>
#include <QRunnable>

namespace {

// Runs on the window's render thread, between two of its frames: asks for a repaint (on that thread a repaint of
// the scene as last synchronised, without the GUI thread) unless a window frame has taken the frame meanwhile, so
// that the window never draws without a new frame.
class RepaintForPendingFrame : public QRunnable
{
public:
    RepaintForPendingFrame(QQuickWindow *window, std::shared_ptr<const TextureHandOver> handOver)
        : m_window(window), m_handOver(std::move(handOver))
    {
    }

    void run() override
    {
        if (m_handOver->hasPendingFrame())
            m_window->update();
    }

private:
    // The render loop runs a job only while it renders the window, and drops it when the window is gone.
    QQuickWindow *const m_window;
    const std::shared_ptr<const TextureHandOver> m_handOver;
};

} // namespace

TextureHandOver::Posted TextureHandOver::post(int name, const QSize &size)
{
    std::shared_ptr<FrameAcknowledgement> acknowledgement;
    bool attached = false;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        attached = m_nodeAttached;
        if (attached) {
            m_pendingName = name;
            m_pendingSize = size;
        } else {
            acknowledgement = m_acknowledgement;
        }
    }
    if (!attached) {
        if (acknowledgement)
            acknowledgement->markFrameConsumed();
        return Posted::Acknowledged;
    }
    std::lock_guard<std::mutex> locker(m_renderThreadLock);
    if (!m_renderThreadWindow)
        return Posted::WindowFrameNeeded;
    m_renderThreadWindow->scheduleRenderJob(new RepaintForPendingFrame(m_renderThreadWindow, shared_from_this()),
                                            QQuickWindow::NoStage);
    return Posted::RenderThreadAsked;
}

void TextureHandOver::setRenderThreadWindow(QQuickWindow *window)
{
    std::lock_guard<std::mutex> locker(m_renderThreadLock);
    m_renderThreadWindow = window;
}

bool TextureHandOver::hasPendingFrame() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_pendingName != 0;
}

void TextureHandOver::attach(std::shared_ptr<FrameAcknowledgement> acknowledgement)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_acknowledgement = std::move(acknowledgement);
    m_nodeAttached = true;
}

void TextureHandOver::detach()
{
    std::shared_ptr<FrameAcknowledgement> acknowledgement;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_nodeAttached = false;
        if (m_pendingName != 0)
            acknowledgement = m_acknowledgement;
        m_pendingName = 0;
    }
    if (acknowledgement)
        acknowledgement->markFrameConsumed();
}

bool TextureHandOver::take(int *name, QSize *size)
{
    std::lock_guard<std::mutex> locker(m_lock);
    *name = m_pendingName;
    *size = m_pendingSize;
    m_pendingName = 0;
    return *name != 0;
}

void TextureHandOver::acknowledge()
{
    std::shared_ptr<FrameAcknowledgement> acknowledgement;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        acknowledgement = m_acknowledgement;
    }
    if (acknowledgement)
        acknowledgement->markFrameConsumed();
}

void TextureHandOver::markShown()
{
    std::lock_guard<std::mutex> locker(m_lock);
    ++m_shownCount;
}

bool TextureHandOver::hasShownFrame() const
{
    return shownFrameCount() > 0;
}

int TextureHandOver::shownFrameCount() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_shownCount;
}
