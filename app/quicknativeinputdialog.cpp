/*
 * Holds the texts and options of a text question, hands them to the toolkit in open() and takes
 * the reply in answer(). Between the two, a guarded pointer on the heap stands for the dialog
 * object, so the QML may destroy it while the question is still on screen. Each open() makes its
 * own guard, and textAnswered() deletes it.
 */
#include "app/quicknativeinputdialog.h"

#include "app/platform/nativedialogs.h"

#include <QPointer>

namespace {
void textAnswered(bool accepted, const char *text, void *userData)
{
    auto *guard = static_cast<QPointer<QuickNativeInputDialog> *>(userData);
    // Text is read only after a confirmation and only when there is one; otherwise answer() gets
    // an empty text.
    if (*guard)
        (*guard)->answer(accepted, accepted && text ? QString::fromUtf8(text) : QString());
    // The guard is separate from the dialog, so this holds even if a handler of accepted or
    // rejected destroyed the dialog.
    delete guard;
}
} // namespace

QuickNativeInputDialog::QuickNativeInputDialog(QObject *parent)
    : QObject(parent)
    , m_cancelText(tr("Cancel"))
{
}

void QuickNativeInputDialog::setTitle(const QString &title)
{
    // An equal value emits nothing, which keeps QML bindings that write back from looping. The
    // other setters follow the same rule.
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void QuickNativeInputDialog::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void QuickNativeInputDialog::setEditText(const QString &text)
{
    if (m_editText == text)
        return;
    m_editText = text;
    emit editTextChanged();
}

void QuickNativeInputDialog::setMultilines(bool multilines)
{
    if (m_multilines == multilines)
        return;
    m_multilines = multilines;
    emit multilinesChanged();
}

void QuickNativeInputDialog::setConfirmText(const QString &text)
{
    if (m_confirmText == text)
        return;
    m_confirmText = text;
    emit confirmTextChanged();
}

void QuickNativeInputDialog::setCancelText(const QString &text)
{
    if (m_cancelText == text)
        return;
    m_cancelText = text;
    emit cancelTextChanged();
}

void QuickNativeInputDialog::setSelectAll(bool selectAll)
{
    if (m_selectAll == selectAll)
        return;
    m_selectAll = selectAll;
    emit selectAllChanged();
}

void QuickNativeInputDialog::open()
{
    nativeInputTextAsync(m_title.toUtf8().constData(), m_message.toUtf8().constData(),
                         m_editText.toUtf8().constData(), m_confirmText.toUtf8().constData(),
                         m_cancelText.toUtf8().constData(), m_selectAll, m_multilines, &textAnswered,
                         new QPointer<QuickNativeInputDialog>(this));
}

void QuickNativeInputDialog::answer(bool confirmed, const QString &text)
{
    // A cancel leaves editText as it was.
    if (!confirmed) {
        emit rejected();
        return;
    }
    // Stored before accepted is emitted, so that a handler reading editText finds the new text.
    setEditText(text);
    emit accepted();
}
