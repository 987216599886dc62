/*
 * Lets a test find, read and press the dialogs of a widget application. Every search looks for a
 * visible top-level dialog, either by waiting in place or from a polling timer that hands the
 * dialog to a callback. Button texts and clicks share one list of visible buttons, ordered left to
 * right and compared without mnemonic marks.
 */
#include "tests/testkit/dialogdriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace KlzTest {

namespace {
QDialog *visibleDialog()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QList<QPushButton *> onScreenButtons(QDialog *dialog)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isVisible())
            buttons.append(button);
    }
    // findChildren follows the object tree, not the layout, so the order on screen comes from
    // global x.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
        return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
    });
    return buttons;
}
} // namespace

QDialog *waitForDialog(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QDialog *dialog = visibleDialog())
            return dialog;
        QTest::qWait(10);
    }
    // One last look catches a dialog that appeared during the final wait.
    return visibleDialog();
}

// Returns at once, so it can be called before a blocking QDialog::exec(), whose nested event loop
// then runs the timer.
void whenDialogShows(std::function<void(QDialog *)> action, int timeoutMs)
{
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(timeoutMs);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, action] {
        QDialog *dialog = visibleDialog();
        if (!dialog && !deadline->hasExpired())
            return;
        // Stopped before the action, which may spin an event loop itself and would otherwise be
        // entered again by the next tick. Deletion is deferred because this lambda belongs to the
        // timer's own connection.
        poll->stop();
        poll->deleteLater();
        if (!dialog) {
            QTest::qFail("no dialog was shown", __FILE__, __LINE__);
            return;
        }
        action(dialog);
    });
    poll->start();
}

QStringList buttonTexts(QDialog *dialog)
{
    QStringList texts;
    for (QPushButton *button : onScreenButtons(dialog))
        texts.append(withoutMnemonic(button->text()));
    return texts;
}

bool clickButton(QDialog *dialog, const QString &text)
{
    for (QPushButton *button : onScreenButtons(dialog)) {
        // "&Save" and "Save" match either way round; among equal texts the leftmost button is
        // clicked.
        if (withoutMnemonic(button->text()) == withoutMnemonic(text)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

} // namespace KlzTest
