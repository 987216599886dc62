#include "views/texturenode.h"

#include "views/quickthreadvideoview.h"
#include "views/texturehandover.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QThread>

namespace {

// A wrapper of a GL texture of the window's share group; deleting it leaves the texture alone.
QSGTexture *wrapTexture(QQuickWindow *window, int name, const QSize &size)
{
    const uint texture = uint(name);
    return window->createTextureFromNativeObject(QQuickWindow::NativeObjectTexture, &texture, 0, size,
                                                 QQuickWindow::TextureHasAlphaChannel);
}

} // namespace

TextureNode::TextureNode(QQuickWindow *window, QuickThreadVideoView *view, std::shared_ptr<TextureHandOver> handOver)
    : m_window(window), m_handOver(std::move(handOver))
{
    // A placeholder until the first frame; the wrapper never owns the engine's texture.
    m_texture.reset(wrapTexture(m_window, 0, QSize(1, 1)));
    setTexture(m_texture.get());
    setFiltering(QSGTexture::Linear);
    view->attachNode();
}

TextureNode::~TextureNode()
{
    m_handOver->setRenderThreadWindow(nullptr);
    m_handOver->detach();
}

void TextureNode::prepareNode()
{
    // Under the threaded render loop this is the window's own render thread, which takes jobs from now on (again,
    // after its rendering stopped and started).
    if (QThread::currentThread() != m_window->thread())
        m_handOver->setRenderThreadWindow(m_window);
    int name = 0;
    QSize size;
    if (!m_handOver->take(&name, &size))
        return;
    std::unique_ptr<QSGTexture> texture(wrapTexture(m_window, name, size));
    setTexture(texture.get());
    m_texture = std::move(texture);
    m_handOver->markShown();
    markDirty(DirtyMaterial);
    m_handOver->acknowledge();
}

void TextureNode::stopRenderThreadRequests()
{
    m_handOver->setRenderThreadWindow(nullptr);
}
