#pragma once

#include <mutex>

class AVRender;

// The preview's acknowledgement of composed frames, shared between the controller and the preview's scene-graph
// node. The render hands over no frame until the one before it is acknowledged; the node acknowledges on the scene-graph
// thread while the controller may be tearing the engine down on the GUI thread, so the node never reaches the
// render through the controller: it holds this object, which the controller invalidates before it stops the
// render. After that an acknowledgement does nothing.
//
// Threads: any. The mutex guards the render pointer and is held only while one flag of the render is set.
class FrameAcknowledgement
{
public:
    explicit FrameAcknowledgement(AVRender *render);
    FrameAcknowledgement(const FrameAcknowledgement &) = delete;
    FrameAcknowledgement &operator=(const FrameAcknowledgement &) = delete;

    // The frame handed over last has been taken: the render may hand over the next one.
    void markFrameConsumed();
    // GUI thread, before the render stops: from now on acknowledgements are dropped.
    void invalidate();

private:
    std::mutex m_lock;
    AVRender *m_render;
};
