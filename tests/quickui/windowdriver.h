#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

class QMimeData;

namespace KlzTest {

// A colour seen on screen against the one meant, channel by channel.
bool sameColour(QRgb seen, const QColor &meant, int tolerance = 6);
// Whether the item lies over the other on screen, edge for edge within a point (warns where it does not).
bool liesOver(const QQuickItem *item, const QQuickItem *under);

// Drives the real window as a user does: finds items by objectName (in the scene and in open popups), clicks,
// long-presses, turns the wheel and types with synthetic mouse and key events at the items' places on screen, and grabs the window.
// GUI thread.
class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow *window) : m_window(window) {}

    QQuickWindow *window() const { return m_window; }

    // The first visible item of that name below the window's content (popups included), or null.
    QQuickItem *find(const QString &objectName, QObject *below = nullptr) const;
    // Every visible item of that name below the window's content, top to bottom, then left to right on screen.
    QList<QQuickItem *> findAll(const QString &objectName, QObject *below = nullptr) const;
    // The first object of that name (items, popups, models), visible or not, or null.
    QObject *findObject(const QString &objectName, QObject *below = nullptr) const;
    // Waits up to timeoutMs for a visible item of that name that has stopped moving and takes presses (no page transition
    // of a stack view above it still running).
    QQuickItem *waitFor(const QString &objectName, int timeoutMs = 5000, QObject *below = nullptr) const;
    // Asks the window for a frame and waits up to timeoutMs until it has been drawn; whether it was.
    bool waitForNextFrame(int timeoutMs = 1000) const;
    // Waits up to timeoutMs until no visible item of that name is left.
    bool waitUntilGone(const QString &objectName, int timeoutMs = 5000) const;

    // A left click at the item's centre (or at a point of it); false when the item is null or off the window.
    bool click(QQuickItem *item, QPointF at = QPointF(-1, -1), Qt::MouseButton button = Qt::LeftButton) const;
    // Presses at the item's centre and holds still until held() (what the hold sets off has begun) or timeoutMs
    // have passed, then releases; whether held() came true. A hold of a fixed time can end before a loaded machine
    // has run the item's hold timer.
    bool longPress(QQuickItem *item, const std::function<bool()> &held, int timeoutMs = 5000) const;
    // A drag of the mouse from one window point to another in steps.
    void drag(QPointF from, QPointF to, int steps = 12) const;
    // Files dragged from the file manager and dropped at a point of the item (its centre unless given): enter, moves
    // until the target takes them (at most 5 s), drop. Whether the drop was taken.
    bool dropFiles(QQuickItem *item, const QList<QUrl> &files, QPointF at = QPointF(-1, -1)) const;
    // The same with any drag data (what a drag out of the window's own views carries).
    bool dropData(QQuickItem *item, const QMimeData &data, QPointF at = QPointF(-1, -1)) const;
    // Moves the pointer to the item's centre (or to a point of it) and turns the wheel there by that many notches
    // (positive: away from the user, scrolling up).
    bool wheel(QQuickItem *item, int notches, QPointF at = QPointF(-1, -1)) const;
    // Latin-1 text only.
    void typeText(const QString &text) const;
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    // Waits until the scene has settled (animations done) and grabs it; saved as name.png beside the test.
    bool grab(const QString &name) const;

private:
    QQuickWindow *m_window;
};

} // namespace KlzTest
