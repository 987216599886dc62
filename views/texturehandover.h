#pragma once

#include <QSize>

#include <memory>
#include <mutex>

class FrameAcknowledgement;
class QQuickWindow;

// The way of one composed frame from the engine's video thread to the preview's scene-graph node, shared by the
// preview item and its node so that neither thread ever calls into an object the other may be destroying: the
// engine posts the texture here, the node takes it before the window renders and acknowledges it through the
// engine's FrameAcknowledgement. While no node is attached (before the first one, or after the scene graph
// dropped it) a posted frame is acknowledged at once, so the engine never waits for a frame nobody will show.
//
// A window frame for a posted frame is asked of the window's render thread itself when the node lives on one (the
// threaded render loop): a job scheduled there from the engine's thread asks for a repaint, which needs no
// synchronisation with the GUI thread, so a busy GUI thread delays no frame. Otherwise (the basic render loop, or
// while the window's rendering is stopped) the caller asks for the window frame on the GUI thread.
//
// Threads: post on the engine's video thread; attach, detach, take, acknowledge, markShown and
// setRenderThreadWindow on the scene-graph thread; hasShownFrame on the GUI thread. The mutex guards every field but
// the render thread's window and is never held while calling out; the render thread's own lock guards that window
// and is held while a job is scheduled on it, so that the window's rendering never stops in the middle of that.
class TextureHandOver : public std::enable_shared_from_this<TextureHandOver>
{
public:
    TextureHandOver() = default;
    TextureHandOver(const TextureHandOver &) = delete;
    TextureHandOver &operator=(const TextureHandOver &) = delete;

    enum class Posted {
        Acknowledged,      // no node takes frames: acknowledged here
        RenderThreadAsked, // the window's render thread has been asked for a frame
        WindowFrameNeeded, // the caller asks the window for a frame on the GUI thread
    };
    // A new frame replaces one still pending. Only on a hand-over owned by a shared pointer.
    Posted post(int name, const QSize &size);

    // Scene-graph thread of the threaded render loop: the window whose render thread the next posts ask for frames
    // directly; null (the window's rendering stops, the node goes) sends them through the GUI thread again.
    void setRenderThreadWindow(QQuickWindow *window);
    // Whether a posted frame waits to be taken.
    bool hasPendingFrame() const;

    // The node starts or stops taking frames; detaching acknowledges a frame still pending.
    void attach(std::shared_ptr<FrameAcknowledgement> acknowledgement);
    void detach();
    // The pending frame, if any (its name is then not 0); it is no longer pending afterwards.
    bool take(int *name, QSize *size);
    // The frame taken last has been wrapped: the engine may hand over the next one.
    void acknowledge();
    // A frame has been wrapped for the window.
    void markShown();

    // Any thread: whether a frame has been shown since the item was made, and how many.
    bool hasShownFrame() const;
    int shownFrameCount() const;

private:
    mutable std::mutex m_lock;
    int m_pendingName = 0;
    QSize m_pendingSize;
    bool m_nodeAttached = false;
    int m_shownCount = 0;
    std::shared_ptr<FrameAcknowledgement> m_acknowledgement;
    // Taken alone, never with m_lock.
    std::mutex m_renderThreadLock;
    QQuickWindow *m_renderThreadWindow = nullptr;
};
