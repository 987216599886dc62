#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

namespace KlzTest {

// Drives the toolkit's own dialogs (message boxes, input dialogs) the way a user does: waits for one to be shown,
// reads what it shows, types into it and presses its buttons with synthetic mouse and key events. A QApplication
// (widgets) must exist. GUI thread.

// The first visible dialog of the application, waiting up to timeoutMs for one to appear; null when none came.
QDialog *waitForDialog(int timeoutMs = 5000);

// Once a dialog shows (checked on the event loop, so that a blocking call that shows one can be driven), calls
// action with it. Fails the running test when none shows within timeoutMs.
void whenDialogShows(std::function<void(QDialog *)> action, int timeoutMs = 5000);

// The texts of the dialog's push buttons in the order they stand on screen (left to right), mnemonics removed.
QStringList buttonTexts(QDialog *dialog);

// Clicks the push button showing text (mnemonics ignored); false when there is none.
bool clickButton(QDialog *dialog, const QString &text);

} // namespace KlzTest
