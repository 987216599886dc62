#pragma once

#include <QJsonArray>

class QQuickItem;

// The list and grid views of the editor's panels and pickers as the probe drives and dumps them. GUI thread.

// The delegate of the view's row, scrolled into view; null when there is none.
QQuickItem *ProbeLists_rowItem(QQuickItem *view, int row);
// The rows of the view's model, each with its plain values by role name (nested lists left out), 200 at the most.
QJsonArray ProbeLists_rows(QQuickItem *view);
