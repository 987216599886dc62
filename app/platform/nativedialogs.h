#pragma once

class QDialog;
class QWindow;

// The platform's own dialogs: Qt's message box and input dialog, placed over the window the user works in.
// Texts are UTF-8; a null text counts as empty. GUI thread only; a QApplication must exist.
//
// Button codes: 1 confirm (OK), 0 cancel, 2 other. The confirm button is always there (with an empty text it
// takes the toolkit's translated "OK"); the cancel and other buttons only when their text is not empty. Escape
// and closing the dialog's window count as cancel when a cancel button exists, as confirm when the confirm button
// is the only one; otherwise the user must choose.

// The window dialogs are presented over: the window that has the focus, else the first visible top-level window;
// null when there is none (the dialog then stands on its own).
QWindow *nativeTopWindow();

// Makes the dialog a transient of nativeTopWindow, so the window manager keeps it above that window and centres it
// there (a QML window cannot be a widget's parent). Call before showing it.
void nativePlaceOverTopWindow(QDialog *dialog);

// Shows a message and waits for the answer in a nested event loop: timers, painting and queued signals keep
// running meanwhile, so the caller must expect re-entrance.
int nativeMessageDialogModal(const char *title, const char *message, const char *okText, const char *cancelText,
                             const char *otherText);

// Asks for one line of text and waits for it like the message dialog. OK copies the entered text into buffer
// (terminated, cut at a character boundary to fit bufferSize bytes) and returns 1; cancel returns 0 and leaves the
// buffer untouched. With selectAll the preset text is selected, else the cursor stands at its end.
int nativeInputTextModal(const char *title, const char *message, const char *text, const char *okText,
                         const char *cancelText, bool selectAll, char *buffer, int bufferSize);

// The non-blocking twins: they show the dialog and return at once; the callback runs later on the GUI thread
// with the caller's user data, exactly once per dialog.
using NativeMessageDialogCallback = void (*)(int code, void *userData);
void nativeMessageDialogAsync(const char *title, const char *message, const char *confirmText,
                              const char *cancelText, const char *otherText, NativeMessageDialogCallback callback,
                              void *userData);

// accepted is false and text null after cancel; after confirm text is the entered UTF-8 text, valid during the
// call. The multi-line form offers a text box and, as its room is taken by the box, does not show the message.
using NativeInputTextCallback = void (*)(bool accepted, const char *text, void *userData);
void nativeInputTextAsync(const char *title, const char *message, const char *text, const char *confirmText,
                          const char *cancelText, bool selectAll, bool multiLine, NativeInputTextCallback callback,
                          void *userData);
