#pragma once

#include <QObject>

// The safe-area margins of the application window for the QML layout, in points, in the interface's reading
// direction: under right-to-left layout the physical left inset is the right margin and the physical right inset
// the left one, so that mirrored anchors keep clear of the right physical edge. The two device margins are always
// the physical insets. Kept current when the screen turns. A desktop window has no insets: all margins stay 0
// there, but the QML binds to them as on any device. GUI thread.
class QuickScreenObserver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int safeAreaLeftMargin READ safeAreaLeftMargin WRITE setSafeAreaLeftMargin
                   NOTIFY safeAreaLeftMarginChanged)
    Q_PROPERTY(int safeAreaTopMargin READ safeAreaTopMargin WRITE setSafeAreaTopMargin
                   NOTIFY safeAreaTopMarginChanged)
    Q_PROPERTY(int safeAreaRightMargin READ safeAreaRightMargin WRITE setSafeAreaRightMargin
                   NOTIFY safeAreaRightMarginChanged)
    Q_PROPERTY(int safeAreaBottomMargin READ safeAreaBottomMargin WRITE setSafeAreaBottomMargin
                   NOTIFY safeAreaBottomMarginChanged)
    Q_PROPERTY(int deviceSafeAreaLeftMargin READ deviceSafeAreaLeftMargin WRITE setDeviceSafeAreaLeftMargin
                   NOTIFY deviceSafeAreaLeftMarginChanged)
    Q_PROPERTY(int deviceSafeAreaRightMargin READ deviceSafeAreaRightMargin WRITE setDeviceSafeAreaRightMargin
                   NOTIFY deviceSafeAreaRightMarginChanged)

public:
    // Reads the margins once and follows the primary screen's orientation.
    explicit QuickScreenObserver(QObject *parent = nullptr);

    int safeAreaLeftMargin() const { return m_left; }
    int safeAreaTopMargin() const { return m_top; }
    int safeAreaRightMargin() const { return m_right; }
    int safeAreaBottomMargin() const { return m_bottom; }
    int deviceSafeAreaLeftMargin() const { return m_deviceLeft; }
    int deviceSafeAreaRightMargin() const { return m_deviceRight; }
    // Each stores the value and notifies, only when it changes.
    void setSafeAreaLeftMargin(int margin);
    void setSafeAreaTopMargin(int margin);
    void setSafeAreaRightMargin(int margin);
    void setSafeAreaBottomMargin(int margin);
    void setDeviceSafeAreaLeftMargin(int margin);
    void setDeviceSafeAreaRightMargin(int margin);

    // Reads the physical insets of the window and publishes them.
    Q_INVOKABLE void updateSafeAreaMargins();
    // Publishes physical insets: the device margins as they are, the four margins swapped left for right under
    // right-to-left layout.
    void applyInsets(int left, int top, int right, int bottom);

public slots:
    void handleScreenOrientationChanged();

signals:
    void safeAreaLeftMarginChanged(int leftMargin);
    void safeAreaTopMarginChanged(int topMargin);
    void safeAreaRightMarginChanged(int rightMargin);
    void safeAreaBottomMarginChanged(int bottomMargin);
    void deviceSafeAreaLeftMarginChanged();
    void deviceSafeAreaRightMarginChanged();

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_deviceLeft = 0;
    int m_deviceRight = 0;
};
