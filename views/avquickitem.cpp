/*
 * Reaches the scene graph's OpenGL context through the item's window.
 */
#include "views/avquickitem.h"

#include <QQuickItem>
#include <QQuickWindow>

QOpenGLContext *AVQuickItem_GetWindowGLContext(QQuickItem *item)
{
    if (!item || !item->window())
        return nullptr;
    return item->window()->openglContext();
}
