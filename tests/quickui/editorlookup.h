#pragma once

class QObject;
class QQuickItem;
class QuickMainController;

namespace KlzTest {

class WindowDriver;

// The frame's pages and the editor screen as the window tests find them. GUI thread.

// Whether the run shows the desktop layout (a pad) rather than the classic one (a phone).
bool desktopLayout();
// The frame's current page (the stack view's current item), or null.
QQuickItem *currentPage(const WindowDriver &ui);
// The open editor screen: the desktop layout's popup while it is shown, the classic page while it is on top; null
// when none is open.
QObject *openEditor(const WindowDriver &ui);
// The open editor's controller, or null.
QuickMainController *editorController(const WindowDriver &ui);

} // namespace KlzTest
