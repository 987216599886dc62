/*
 * Finds the open editor in either layout and takes its controller from the screen's mainController
 * property. The environment decides which layout is searched, and null means that no editor is
 * showing.
 */
#include "tests/quickui/editorlookup.h"

#include "controller/quickmaincontroller.h"
#include "tests/quickui/windowdriver.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace KlzTest {

bool desktopLayout()
{
    // Only the exact value "phone" selects the classic layout; an unset variable means desktop.
    return qEnvironmentVariable("KLIPZAR_DEVICE") != QLatin1String("phone");
}

QQuickItem *currentPage(const WindowDriver &ui)
{
    QQuickItem *stack = ui.find(QStringLiteral("stackView"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

QObject *openEditor(const WindowDriver &ui)
{
    if (desktopLayout()) {
        QObject *screen = ui.findObject(QStringLiteral("desktopMainView"), ui.window());
        // The desktop screen can exist while hidden, so being found is not enough to count as
        // open.
        return screen && screen->property("visible").toBool() ? screen : nullptr;
    }
    QQuickItem *top = currentPage(ui);
    return top && top->objectName() == QLatin1String("mainView") ? top : nullptr;
}

QuickMainController *editorController(const WindowDriver &ui)
{
    QObject *screen = openEditor(ui);
    return screen ? qvariant_cast<QuickMainController *>(screen->property("mainController")) : nullptr;
}

} // namespace KlzTest
