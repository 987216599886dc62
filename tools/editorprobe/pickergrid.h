#pragma once

class QQuickItem;
class QString;

// What a photo or video grid shows, for the probe and the picker bench: its visible cells and their thumbnails.
// GUI thread.

// The item of that object name at or below item (a depth-first walk of the child items), or null.
QQuickItem *PickerGrid_findItem(QQuickItem *item, const QString &name);

// The grid's cells that lie (at least partly) in its viewport, in *shown, and how many of them still wait for their
// thumbnail; a damaged file's cell, which says "Unavailable", waits for nothing.
int PickerGrid_cellsWaiting(QQuickItem *grid, int *shown);
