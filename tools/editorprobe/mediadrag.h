#pragma once

#include <QPoint>

#include <memory>

class QMimeData;
class QQuickItem;
class QQuickWindow;

// The press-and-drag of the media panel's cells as a hand does it, for the probe and the window tests. GUI thread.

// Presses at `from` (window coordinates) on a cell whose drag area lies in the subtree of `cell`, holds until the area
// is armed (from then on it keeps the press from its list), and moves past the drag threshold; the drag that starts
// runs its own loop, which synthetic input cannot end: what it carries is copied and it is cancelled, and the press is
// released. Null when the area was not armed or no drag started within timeoutMs.
std::unique_ptr<QMimeData> MediaDrag_carry(QQuickWindow *window, QQuickItem *cell, QPoint from, int timeoutMs = 10000);
