#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace KlzTest {

class WindowDriver;

// The projects grid of the frame's current page, as a user finds a project in it. GUI thread.

// The names of the current page's rows, in order.
QStringList projectRowNames(QQuickItem *page);
// The cell of the named row, scrolled into view first as a user would (again while the grid still changes its
// height); only a cell whose centre lies inside the grid and the window counts. Null after 5 s without one.
QQuickItem *projectCell(const WindowDriver &ui, QQuickItem *page, const QString &name);

// Opens the named project of the current page into the editor as a user does, and waits until opened() says the
// editor is there, its preview shows and settled() says its segments are loaded (each within 30 s); then the tips
// that come are put away and the window is active again.
bool openProjectInEditor(const WindowDriver &ui, const QString &name, const std::function<bool()> &opened,
                         const std::function<bool()> &settled);
// Puts away with Escape the tips that come, until none has come or been on its way for quietMs (15 s at the most);
// after each key the tip and every popup are waited out. Whether they went and the window is active again (keys go to it only).
bool putAwayTips(const WindowDriver &ui, int quietMs = 1000);
// Waits up to timeoutMs until no popup is shown but the desktop layout's editor itself.
bool waitForPopupsClosed(const WindowDriver &ui, int timeoutMs = 5000);

} // namespace KlzTest
