/*
 * Walks a grid's item tree to tell which cells are on screen and which of those still lack a
 * picture; the count relies on the name search to reach the thumbnail inside each cell.
 */
#include "tools/editorprobe/pickergrid.h"

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QVariant>

QQuickItem *PickerGrid_findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = PickerGrid_findItem(child, name))
            return found;
    }
    return nullptr;
}

int PickerGrid_cellsWaiting(QQuickItem *grid, int *shown)
{
    const QRectF viewport(0, 0, grid->width(), grid->height());
    int waiting = 0;
    *shown = 0;
    auto *content = grid->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *cell : content ? content->childItems() : QList<QQuickItem *>()) {
        // Both rectangles are in the grid's own coordinates, so the mapping already accounts for
        // scrolling.
        if (!cell->isVisible() || !viewport.intersects(cell->mapRectToItem(grid, cell->boundingRect())))
            continue;
        QQuickItem *thumbnail = PickerGrid_findItem(cell, QStringLiteral("mediaCellThumbnail"));
        // Children of the content item without a thumbnail enter neither count.
        if (!thumbnail)
            continue;
        ++*shown;
        if (thumbnail->property("image").value<QImage>().isNull() && !thumbnail->property("thumbnailFailed").toBool())
            ++waiting;
    }
    return waiting;
}
