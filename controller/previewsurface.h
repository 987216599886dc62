#pragma once

class QOpenGLContext;
class QQuickItem;

// What the controller needs of the preview item, which lives in the views layer above it: the item itself, whether
// its scene-graph node can take frames, and the GL context of the window that shows it. The preview item
// implements it and registers through QuickMainController::setVideoView.
//
// Threads: quickItem on the GUI thread; textureNodeReady on any thread (the render's video thread asks it for every
// frame); windowGlContext on the GUI or the scene-graph thread, while the item lives.
class PreviewSurface
{
public:
    virtual QQuickItem *quickItem() = 0;
    // True from the moment the item's texture node exists and is connected; never false again.
    virtual bool textureNodeReady() const = 0;
    // The window's scene-graph GL context; null without a window or before its scene graph has started.
    virtual QOpenGLContext *windowGlContext() const = 0;

protected:
    ~PreviewSurface() = default;
};
