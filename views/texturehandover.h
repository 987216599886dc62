#pragma once

#include <QSize>

#include <memory>
#include <mutex>

class FrameAcknowledgement;

// The way of one composed frame from the engine's video thread to the preview's scene-graph node, shared by the
// preview item and its node so that neither thread ever calls into an object the other may be destroying: the
// engine posts the texture here, the node takes it before the window renders and acknowledges it through the
// engine's FrameAcknowledgement. While no node is attached (before the first one, or after the scene graph
// dropped it) a posted frame is acknowledged at once, so the engine never waits for a frame nobody will show.
//
// Threads: post on the engine's video thread; attach, detach, take, acknowledge and markShown on the scene-graph
// thread; hasShownFrame on the GUI thread. The mutex guards every field and is never held while calling out.
class TextureHandOver
{
public:
    TextureHandOver() = default;
    TextureHandOver(const TextureHandOver &) = delete;
    TextureHandOver &operator=(const TextureHandOver &) = delete;

    // A new frame replaces one still pending. True when a node will take it (the caller asks the window for a new
    // frame); false when the frame has been acknowledged here.
    bool post(int name, const QSize &size);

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
};
