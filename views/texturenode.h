#pragma once

#include <QObject>
#include <QSGSimpleTextureNode>

#include <memory>

class QQuickWindow;
class QSGTexture;
class QuickThreadVideoView;
class TextureHandOver;

// The preview item's scene-graph node: shows the engine's latest frame as a texture wrapper that does not own the
// engine's GL texture. Before the window renders, it wraps the frame waiting in the hand-over, marks it shown (the
// hidden item appears after that window frame), marks itself dirty and acknowledges the frame. On the render thread
// of the threaded render loop it also lets the hand-over ask that thread for the next window frames directly, until
// the window's rendering stops.
//
// Threads: made, used and destroyed on the scene-graph thread; it never touches the item after its constructor,
// which runs while the GUI thread waits.
class TextureNode : public QObject, public QSGSimpleTextureNode
{
    Q_OBJECT

public:
    // Builds the controller's engine through the item when there is none, and starts taking frames.
    TextureNode(QQuickWindow *window, QuickThreadVideoView *view, std::shared_ptr<TextureHandOver> handOver);
    // Acknowledges a frame still pending, so that the engine never waits for a frame nobody will show.
    ~TextureNode() override;

public slots:
    // Connected to the window's beforeRendering.
    void prepareNode();
    // Connected to the window's sceneGraphAboutToStop: the render thread takes no more jobs for the window.
    void stopRenderThreadRequests();

private:
    QQuickWindow *m_window;
    const std::shared_ptr<TextureHandOver> m_handOver;
    std::unique_ptr<QSGTexture> m_texture;
};
