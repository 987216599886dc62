/*
 * Forwards acknowledgements to the render under a mutex, so invalidate returns only once an
 * acknowledgement already under way has finished.
 */
#include "controller/frameacknowledgement.h"

#include "avframework/playback/avrender.h"

FrameAcknowledgement::FrameAcknowledgement(AVRender *render) : m_render(render) {}

void FrameAcknowledgement::markFrameConsumed()
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_render)
        m_render->setFrameConsumed(true);
}

void FrameAcknowledgement::invalidate()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_render = nullptr;
}
