/*
 * Holds the texts of a question, passes them to the toolkit in open() and turns the number that
 * comes back into one of three signals. The reply travels through messageAnswered() with a
 * heap-allocated guarded pointer, which each open() creates and the reply deletes.
 */
#include "app/quicknativemessagedialog.h"

#include "app/platform/nativedialogs.h"

#include <QPointer>

namespace {
void messageAnswered(int code, void *userData)
{
    auto *guard = static_cast<QPointer<QuickNativeMessageDialog> *>(userData);
    // Null once the dialog object has been destroyed; the code is then ignored.
    if (*guard)
        (*guard)->answer(code);
    // Freed on both paths, so the toolkit must answer each open() no more than once.
    delete guard;
}
} // namespace

// The text is translated once, at construction; a later change of language does not alter it.
QuickNativeMessageDialog::QuickNativeMessageDialog(QObject *parent)
    : QObject(parent)
    , m_confirmText(tr("OK"))
{
}

void QuickNativeMessageDialog::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void QuickNativeMessageDialog::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void QuickNativeMessageDialog::setConfirmText(const QString &text)
{
    if (m_confirmText == text)
        return;
    m_confirmText = text;
    emit confirmTextChanged();
}

void QuickNativeMessageDialog::setCancelText(const QString &text)
{
    if (m_cancelText == text)
        return;
    m_cancelText = text;
    emit cancelTextChanged();
}

void QuickNativeMessageDialog::setOtherText(const QString &text)
{
    if (m_otherText == text)
        return;
    m_otherText = text;
    emit otherTextChanged();
}

void QuickNativeMessageDialog::open()
{
    nativeMessageDialogAsync(m_title.toUtf8().constData(), m_message.toUtf8().constData(),
                             m_confirmText.toUtf8().constData(), m_cancelText.toUtf8().constData(),
                             m_otherText.toUtf8().constData(), &messageAnswered,
                             new QPointer<QuickNativeMessageDialog>(this));
}

void QuickNativeMessageDialog::answer(int code)
{
    // Only 1 and 2 are named. Any other code, such as 0, counts as a cancel, so an unexpected
    // answer never confirms.
    if (code == 1)
        emit accepted();
    else if (code == 2)
        emit otherClicked();
    else
        emit rejected();
}
