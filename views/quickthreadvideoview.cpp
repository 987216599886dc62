#include "views/quickthreadvideoview.h"

#include "controller/quickmaincontroller.h"
#include "views/avquickitem.h"
#include "views/texturehandover.h"
#include "views/texturenode.h"

#include <QQuickWindow>

QuickThreadVideoView::QuickThreadVideoView(QQuickItem *parent)
    : QQuickItem(parent), m_handOver(std::make_shared<TextureHandOver>())
{
    setFlag(ItemHasContents, true);
    setVisible(false);
    // On the engine's video thread. The hand-over asks the window's render thread for a frame itself when it can;
    // otherwise the window is asked from the GUI thread (the request goes with the item, which lives until the engine
    // has stopped).
    connect(
        this, &QuickThreadVideoView::textureReady, this,
        [this](int id, QSize size) {
            if (m_handOver->post(id, size) == TextureHandOver::Posted::WindowFrameNeeded)
                QMetaObject::invokeMethod(this, "requestWindowFrame", Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

QuickThreadVideoView::~QuickThreadVideoView()
{
    if (!m_engineCallGuard) {
        m_engineCallGuard = true;
        if (QuickMainController *controller = m_mainController.data())
            controller->releaseEngine();
        m_engineCallGuard = false;
    }
    for (const QPointer<QuickMainController> &controller : qAsConst(m_registeredWith)) {
        if (controller)
            controller->forgetVideoView(this);
    }
}

void QuickThreadVideoView::setMainController(QuickMainController *controller)
{
    if (m_mainController.data() == controller)
        return;
    m_mainController = controller;
    if (controller) {
        controller->setVideoView(this);
        if (!m_registeredWith.contains(controller))
            m_registeredWith.append(controller);
    }
    emit mainControllerChanged();
}

QOpenGLContext *QuickThreadVideoView::windowGlContext() const
{
    return AVQuickItem_GetWindowGLContext(const_cast<QuickThreadVideoView *>(this));
}

int QuickThreadVideoView::shownFrameCount() const
{
    return m_handOver->shownFrameCount();
}

void QuickThreadVideoView::attachNode()
{
    QuickMainController *controller = m_mainController.data();
    if (controller && !m_engineCallGuard) {
        m_engineCallGuard = true;
        controller->setupEngine(this);
        m_engineCallGuard = false;
    }
    m_handOver->attach(controller ? controller->frameAcknowledgement() : nullptr);
}

void QuickThreadVideoView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        if (m_window)
            disconnect(m_window, &QQuickWindow::frameSwapped, this, &QuickThreadVideoView::showAfterFirstFrame);
        m_window = value.window;
        // The node tells the hand-over when it has shown a frame; the item looks after each window frame, here.
        if (m_window)
            connect(m_window, &QQuickWindow::frameSwapped, this, &QuickThreadVideoView::showAfterFirstFrame,
                    Qt::QueuedConnection);
    }
    QQuickItem::itemChange(change, value);
}

void QuickThreadVideoView::requestWindowFrame()
{
    // The window itself: while the item is hidden an update of the item would not make the window render.
    if (QQuickWindow *window = this->window())
        window->update();
}

void QuickThreadVideoView::showAfterFirstFrame()
{
    if (isVisible() || !m_handOver->hasShownFrame())
        return;
    setVisible(true);
    if (m_window)
        disconnect(m_window, &QQuickWindow::frameSwapped, this, &QuickThreadVideoView::showAfterFirstFrame);
}

QSGNode *QuickThreadVideoView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<TextureNode *>(oldNode);
    if (!node) {
        node = new TextureNode(window(), this, m_handOver);
        connect(window(), &QQuickWindow::beforeRendering, node, &TextureNode::prepareNode, Qt::DirectConnection);
        connect(window(), &QQuickWindow::sceneGraphAboutToStop, node, &TextureNode::stopRenderThreadRequests,
                Qt::DirectConnection);
        m_textureNodeReady.store(true, std::memory_order_release);
        // A frame the engine composed before now found no node and was acknowledged unseen; the item shows only
        // after a frame, so the current one is composed again for the node.
        if (QuickMainController *controller = m_mainController.data())
            controller->videoRefresh();
    }
    node->setRect(boundingRect());
    return node;
}
