#pragma once

#include <QString>
#include <QStringList>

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

} // namespace KlzTest
