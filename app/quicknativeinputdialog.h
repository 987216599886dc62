#pragma once

#include <QObject>
#include <QString>

// A question for a text, shown by the toolkit without blocking the QML: the QML type "NativeInputDialog". A
// one-line field (the preset text selected with selectAll) or, with multilines, a text box that takes the
// message's room (the message is not shown). Confirming stores the entered text in editText (notifying when it
// changed) and emits accepted; cancelling emits rejected. May be opened again. An answer that comes after the
// object was destroyed is dropped. GUI thread.
class QuickNativeInputDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QString editText READ editText WRITE setEditText NOTIFY editTextChanged)
    Q_PROPERTY(bool multilines READ multilines WRITE setMultilines NOTIFY multilinesChanged)
    Q_PROPERTY(QString confirmText READ confirmText WRITE setConfirmText NOTIFY confirmTextChanged)
    Q_PROPERTY(QString cancelText READ cancelText WRITE setCancelText NOTIFY cancelTextChanged)
    Q_PROPERTY(bool selectAll READ selectAll WRITE setSelectAll NOTIFY selectAllChanged)

public:
    explicit QuickNativeInputDialog(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);
    QString editText() const { return m_editText; }
    void setEditText(const QString &text);
    bool multilines() const { return m_multilines; }
    void setMultilines(bool multilines);
    QString confirmText() const { return m_confirmText; }
    void setConfirmText(const QString &text);
    QString cancelText() const { return m_cancelText; }
    void setCancelText(const QString &text);
    bool selectAll() const { return m_selectAll; }
    void setSelectAll(bool selectAll);

    // The user's answer: accepted with the entered text, or cancelled.
    void answer(bool confirmed, const QString &text);

public slots:
    void open();

signals:
    void titleChanged();
    void messageChanged();
    void editTextChanged();
    void multilinesChanged();
    void confirmTextChanged();
    void cancelTextChanged();
    void accepted();
    void rejected();
    void selectAllChanged();

private:
    QString m_title;
    QString m_message;
    QString m_editText;
    bool m_multilines = false;
    QString m_confirmText;
    QString m_cancelText;
    bool m_selectAll = false;
};
