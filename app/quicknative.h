#pragma once

#include <QObject>
#include <QString>

// The QML face of the native bridge, published as `nativeUI`: blocking dialogs, the window features of a phone or
// tablet (status bar, orientation, haptics), and keeping the screen awake. No state of its own. A desktop window
// has no status bar, orientation or haptic engine: those calls are logged and change nothing on screen, and
// statusBarTapped is never emitted here. GUI thread.
class QuickNative : public QObject
{
    Q_OBJECT

public:
    explicit QuickNative(QObject *parent = nullptr);

    // Installs the status-bar tap catcher; the root window calls it once.
    Q_INVOKABLE void init();
    // Asks for one line of text and waits for it (the event loop keeps running meanwhile: expect re-entrance).
    // The entered text after OK, cut to 1023 bytes of UTF-8 at a character boundary; an empty text after Cancel,
    // so an empty entry and a cancel look the same. multiLine has no effect here: always one line.
    Q_INVOKABLE QString inputText(const QString &title, const QString &message, const QString &text,
                                  const QString &okText, const QString &cancelText, bool selectAll, bool multiLine);
    Q_INVOKABLE void showHideStatusBar(bool show);
    // Asks and waits like inputText: 1 OK, 0 cancel, 2 other. The OK button is always there; cancel and other
    // only with a text.
    Q_INVOKABLE int showMessageDialog(const QString &title, const QString &message, const QString &okText,
                                      const QString &cancelText, const QString &otherText);
    Q_INVOKABLE void keepBacklightOn(bool on);
    Q_INVOKABLE void generateImpactFeedbackMedium();
    Q_INVOKABLE void generateImpactFeedbackLight();
    // 0 any, 1 portrait, 2 landscape.
    Q_INVOKABLE void requestScreenOrientation(int orientation);

signals:
    void statusBarTapped();
};
