#pragma once

class QOpenGLContext;
class QQuickItem;

// The GL context of the window that shows `item`: the window's scene-graph context, whose objects the engine's
// render shares so that the textures it composes can be shown. Null when the item is null or in no window, or
// while the window's scene graph has not started. Takes no lock and changes nothing; the GUI thread or the
// window's scene-graph thread, while the item lives.
QOpenGLContext *AVQuickItem_GetWindowGLContext(QQuickItem *item);
