#pragma once

#include <QObject>
#include <QString>

// A question with up to three buttons, shown by the toolkit without blocking the QML: the QML type
// "NativeMessageDialog". Set the texts, call open(), react to accepted (confirm), rejected (cancel, or the dialog
// closed) or otherClicked. The confirm button is always shown, the cancel and other buttons only with a text. May
// be opened again; each open shows the current texts. An answer that comes after the object was destroyed is
// dropped. GUI thread.
class QuickNativeMessageDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QString confirmText READ confirmText WRITE setConfirmText NOTIFY confirmTextChanged)
    Q_PROPERTY(QString cancelText READ cancelText WRITE setCancelText NOTIFY cancelTextChanged)
    Q_PROPERTY(QString otherText READ otherText WRITE setOtherText NOTIFY otherTextChanged)

public:
    explicit QuickNativeMessageDialog(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);
    QString confirmText() const { return m_confirmText; }
    void setConfirmText(const QString &text);
    QString cancelText() const { return m_cancelText; }
    void setCancelText(const QString &text);
    QString otherText() const { return m_otherText; }
    void setOtherText(const QString &text);

    // Answers 1 confirm, 2 other, anything else cancel.
    void answer(int code);

public slots:
    void open();

signals:
    void titleChanged();
    void messageChanged();
    void confirmTextChanged();
    void cancelTextChanged();
    void otherTextChanged();
    void accepted();
    void rejected();
    void otherClicked();

private:
    QString m_title;
    QString m_message;
    QString m_confirmText;
    QString m_cancelText;
    QString m_otherText;
};
