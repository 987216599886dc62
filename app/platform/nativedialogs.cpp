/*
 * Builds message boxes and text prompts from UTF-8 C strings and shows them in two ways. The modal
 * functions run the dialog's own event loop, return the result and delete the dialog; the
 * asynchronous ones return at once, report through a callback and let the dialog delete itself
 * when it closes. Both ways share the same builders and the same result codes. Like all widgets,
 * the dialogs belong to the GUI thread.
 */
#include "app/platform/nativedialogs.h"

#include "app/platform/nativetext.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {
// Null becomes an empty string, so the builders below treat a missing text and an empty one alike.
QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Remembers which button plays which part, so that a click is recognised by pointer and not by
// label. A button that was not asked for stays null. The box owns the buttons, so the pointers are
// good only as long as it lives.
struct MessageButtons
{
    QAbstractButton *ok = nullptr;
    QAbstractButton *cancel = nullptr;
    QAbstractButton *other = nullptr;
};

QMessageBox *createMessageBox(const char *title, const char *message, const char *okText, const char *cancelText,
                              const char *otherText, MessageButtons *buttons)
{
    auto *box = new QMessageBox;
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    const QString titleText = text(title);
    const QString messageText = text(message);
    box->setWindowTitle(titleText.isEmpty() ? QGuiApplication::applicationDisplayName() : titleText);
    // A box with a title but no message shows the title as its body too: "Delete?" with a null
    // message reads "Delete?" in both places.
    box->setText(messageText.isEmpty() ? titleText : messageText);

    const QString ok = text(okText);
    // Without a text of its own the button is Qt's standard OK, with Qt's label.
    buttons->ok = ok.isEmpty() ? box->addButton(QMessageBox::Ok) : box->addButton(ok, QMessageBox::AcceptRole);
    box->setDefaultButton(static_cast<QPushButton *>(buttons->ok));
    const QString cancel = text(cancelText);
    if (!cancel.isEmpty()) {
        buttons->cancel = box->addButton(cancel, QMessageBox::RejectRole);
        // Escape then presses this button, which gives code 0. Without a cancel button QMessageBox
        // chooses by itself: a lone OK is pressed by Escape and gives 1.
        box->setEscapeButton(buttons->cancel);
    }
    const QString other = text(otherText);
    if (!other.isEmpty())
        buttons->other = box->addButton(other, QMessageBox::ActionRole);
    nativePlaceOverTopWindow(box);
    return box;
}

int messageCode(const QMessageBox *box, const MessageButtons &buttons)
{
    // The null checks matter: with nothing clicked and no third button, both pointers would be
    // null, compare equal and give 2.
    const QAbstractButton *clicked = box->clickedButton();
    if (clicked && clicked == buttons.ok)
        return 1;
    if (clicked && clicked == buttons.other)
        return 2;
    return 0;
}

QInputDialog *createInputDialog(const char *title, const char *message, const char *presetText, const char *okText,
                                const char *cancelText, bool selectAll, bool multiLine)
{
    auto *dialog = new QInputDialog;
    dialog->setInputMode(QInputDialog::TextInput);
    if (multiLine)
        dialog->setOption(QInputDialog::UsePlainTextEditForTextInput);
    const QString titleText = text(title);
    dialog->setWindowTitle(titleText.isEmpty() ? QGuiApplication::applicationDisplayName() : titleText);
    // The multi-line prompt has no label, so its message is not shown.
    dialog->setLabelText(multiLine ? QString() : text(message));
    dialog->setTextValue(text(presetText));
    const QString ok = text(okText);
    if (!ok.isEmpty())
        dialog->setOkButtonText(ok);
    const QString cancel = text(cancelText);
    if (!cancel.isEmpty())
        dialog->setCancelButtonText(cancel);
    nativePlaceOverTopWindow(dialog);

    // Only the single-line prompt has a QLineEdit; in a multi-line one selectAll has no effect.
    // With the dialog as its context, the timer's call is dropped if the dialog is deleted first.
    if (!multiLine) {
        // After the dialog is shown: showing moves the focus into the field, which sets its own selection.
        QTimer::singleShot(0, dialog, [dialog, selectAll] {
            if (auto *field = dialog->findChild<QLineEdit *>()) {
                if (selectAll)
                    field->selectAll();
                else
                    field->end(false);
            }
        });
    }
    return dialog;
}
} // namespace

QWindow *nativeTopWindow()
{
    // The focus window may itself be a dialog, so a dialog opened from another one is placed over
    // it. No window has the focus while another application is active; the first visible main
    // window is taken then.
    if (QWindow *focus = QGuiApplication::focusWindow())
        return focus;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible() && window->type() != Qt::Dialog && !window->transientParent())
            return window;
    }
    return nullptr;
}

void nativePlaceOverTopWindow(QDialog *dialog)
{
    QWindow *top = nativeTopWindow();
    if (!top)
        return;
    // Forces the native window into being, since windowHandle() is null before that. This has to
    // happen before the dialog is shown, so that the window manager knows from the start which
    // window it belongs to.
    dialog->winId();
    if (QWindow *handle = dialog->windowHandle())
        handle->setTransientParent(top);
}

int nativeMessageDialogModal(const char *title, const char *message, const char *okText, const char *cancelText,
                             const char *otherText)
{
    MessageButtons buttons;
    QMessageBox *box = createMessageBox(title, message, okText, cancelText, otherText, &buttons);
    box->exec();
    // Read before the box is deleted, as the buttons go with it.
    const int code = messageCode(box, buttons);
    delete box;
    return code;
}

int nativeInputTextModal(const char *title, const char *message, const char *text, const char *okText,
                         const char *cancelText, bool selectAll, char *buffer, int bufferSize)
{
    QInputDialog *dialog = createInputDialog(title, message, text, okText, cancelText, selectAll, false);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The buffer is written only on acceptance; after a cancel it holds what the caller left
    // there. An accepted empty text still returns 1, which tells it from a cancel.
    if (accepted)
        nativeCopyUtf8(dialog->textValue().toUtf8(), buffer, bufferSize);
    delete dialog;
    return accepted ? 1 : 0;
}

void nativeMessageDialogAsync(const char *title, const char *message, const char *confirmText,
                              const char *cancelText, const char *otherText, NativeMessageDialogCallback callback,
                              void *userData)
{
    MessageButtons buttons;
    QMessageBox *box = createMessageBox(title, message, confirmText, cancelText, otherText, &buttons);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The buttons are captured by value because the local struct is gone by the time the box
    // finishes. Deletion on close is deferred to the event loop, so the box can still be read
    // here.
    QObject::connect(box, &QDialog::finished, box, [box, buttons, callback, userData] {
        if (callback)
            callback(messageCode(box, buttons), userData);
    });
    box->open();
}

void nativeInputTextAsync(const char *title, const char *message, const char *text, const char *confirmText,
                          const char *cancelText, bool selectAll, bool multiLine, NativeInputTextCallback callback,
                          void *userData)
{
    QInputDialog *dialog = createInputDialog(title, message, text, confirmText, cancelText, selectAll, multiLine);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, callback, userData](int result) {
        if (!callback)
            return;
        // The text lives in a temporary that ends with the callback, so a receiver that needs it
        // longer must copy it. A cancel passes null, not an empty text.
        if (result == QDialog::Accepted)
            callback(true, dialog->textValue().toUtf8().constData(), userData);
        else
            callback(false, nullptr, userData);
    });
    dialog->open();
}
