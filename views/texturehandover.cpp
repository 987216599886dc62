#include "views/texturehandover.h"

#include "controller/frameacknowledgement.h"

bool TextureHandOver::post(int name, const QSize &size)
{
    std::shared_ptr<FrameAcknowledgement> acknowledgement;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_nodeAttached) {
            m_pendingName = name;
            m_pendingSize = size;
            return true;
        }
        acknowledgement = m_acknowledgement;
    }
    if (acknowledgement)
        acknowledgement->markFrameConsumed();
    return false;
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
