#pragma once

#include "controller/previewsurface.h"
#include "controller/quickmaincontroller.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <atomic>
#include <memory>

class TextureHandOver;

// The preview item ("AVVideoView"): shows the frames the engine composes on its own thread, as textures of a GL
// context that shares objects with the window's. The item paints nothing itself; its scene-graph node (TextureNode)
// wraps each texture just before the window renders and acknowledges it, and only then does the engine hand over the
// next frame, which it has composed meanwhile. The item is also what builds and tears down its controller's engine: the node's creation builds it,
// the item's destruction releases it. It stays hidden until its first frame is shown.
//
// Threads: properties, construction and destruction on the GUI thread; updatePaintNode on the scene-graph thread
// while the GUI thread waits; textureReady arrives on the engine's video thread (a direct connection from the
// controller) and goes straight to the hand-over shared with the node, which under the threaded render loop asks the
// window's render thread for the window frame that shows it, past the GUI thread.
class QuickThreadVideoView : public QQuickItem, public PreviewSurface
{
    Q_OBJECT
    Q_PROPERTY(QuickMainController *mainController READ mainController WRITE setMainController NOTIFY
                   mainControllerChanged)

public:
    explicit QuickThreadVideoView(QQuickItem *parent = nullptr);
    // Releases the controller's engine and unregisters from every controller it registered with.
    ~QuickThreadVideoView() override;

    QuickMainController *mainController() const { return m_mainController.data(); }
    // Registers the item with the controller (the previous one keeps it until the item goes).
    void setMainController(QuickMainController *controller);

    // PreviewSurface.
    QQuickItem *quickItem() override { return this; }
    bool textureNodeReady() const override { return m_textureNodeReady.load(std::memory_order_acquire); }
    QOpenGLContext *windowGlContext() const override;

    // Any thread: the frames the node has taken for the window since the item was made. Each one is on the screen
    // from the window's next swap on; a frame the engine composed while no node was attached is not counted.
    int shownFrameCount() const;

    // The node, when it is made (scene-graph thread, GUI thread waiting): asks the controller for its engine unless
    // a call into it is already running, and attaches to the hand-over with the engine's acknowledgement.
    void attachNode();

signals:
    // A composed frame: the GL name of the texture and its size in pixels.
    void textureReady(int id, QSize size);
    void mainControllerChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    // GUI thread: a frame waits for the node and the window's render thread could not be asked directly.
    void requestWindowFrame();
    // GUI thread, after a window frame: the item appears once its node has shown a frame.
    void showAfterFirstFrame();

private:
    QPointer<QuickMainController> m_mainController;
    QList<QPointer<QuickMainController>> m_registeredWith;
    bool m_engineCallGuard = false;
    std::atomic<bool> m_textureNodeReady{false};
    QPointer<QQuickWindow> m_window;
    const std::shared_ptr<TextureHandOver> m_handOver;
};
