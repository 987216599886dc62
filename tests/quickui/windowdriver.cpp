#include "tests/quickui/windowdriver.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace KlzTest {

bool sameColour(QRgb seen, const QColor &meant, int tolerance)
{
    return std::abs(qRed(seen) - meant.red()) <= tolerance && std::abs(qGreen(seen) - meant.green()) <= tolerance
           && std::abs(qBlue(seen) - meant.blue()) <= tolerance;
}

bool liesOver(const QQuickItem *item, const QQuickItem *under)
{
    const QRectF shown = item->mapRectToScene(item->boundingRect());
    const QRectF below = under->mapRectToScene(under->boundingRect());
    if (std::abs(shown.left() - below.left()) > 1 || std::abs(shown.top() - below.top()) > 1
        || std::abs(shown.width() - below.width()) > 1 || std::abs(shown.height() - below.height()) > 1) {
        qWarning() << item->objectName() << "lies at" << shown << "over" << under->objectName() << "at" << below;
        return false;
    }
    return true;
}

namespace {
// Every object below root, through both the object tree and the visual tree (an item's visual parent need not be
// its object parent: popups, delegates), each once.
void walk(QObject *root, const std::function<bool(QObject *)> &visit)
{
    QSet<QObject *> seen;
    QList<QObject *> queue{root};
    while (!queue.isEmpty()) {
        QObject *object = queue.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (visit(object))
            return;
        queue.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                queue.append(child);
        }
    }
}

bool isShown(QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->opacity() <= 0)
            return false;
    }
    return true;
}

// Whether a stack view above the item runs a page transition: until it ends, the view keeps every press from its
// pages.
bool inBusyStackView(const QQuickItem *item)
{
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickStackView") && above->property("busy").toBool())
            return true;
    }
    return false;
}

} // namespace

QObject *WindowDriver::findObject(const QString &objectName, QObject *below) const
{
    QObject *found = nullptr;
    walk(below ? below : m_window->contentItem(), [&](QObject *object) {
        if (object->objectName() != objectName)
            return false;
        found = object;
        return true;
    });
    return found;
}

QQuickItem *WindowDriver::find(const QString &objectName, QObject *below) const
{
    QQuickItem *found = nullptr;
    walk(below ? below : m_window->contentItem(), [&](QObject *object) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item || item->objectName() != objectName || !isShown(item))
            return false;
        found = item;
        return true;
    });
    return found;
}

QList<QQuickItem *> WindowDriver::findAll(const QString &objectName, QObject *below) const
{
    QList<QQuickItem *> found;
    walk(below ? below : m_window->contentItem(), [&](QObject *object) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && item->objectName() == objectName && isShown(item))
            found.append(item);
        return false;
    });
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

QQuickItem *WindowDriver::waitFor(const QString &objectName, int timeoutMs, QObject *below) const
{
    QDeadlineTimer deadline(timeoutMs);
    QRectF last;
    int steady = 0;
    bool drawn = false;
    for (;;) {
        // Found, and in the same place over three frames drawn one after another: popups and menus slide, fade and
        // lay themselves out first, and their animations move on with every frame. Time alone cannot tell: on a
        // loaded machine the window may draw nothing for longer than a slide's step, and a wait that saw no frame
        // drawn saw no step of the animation either.
        // A page a stack view is still bringing in takes no press either, however still it stands.
        if (QQuickItem *item = find(objectName, below)) {
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (place != last || inBusyStackView(item))
                steady = 0;
            else if (drawn)
                ++steady;
            last = place;
            if (steady >= 3)
                return item;
        }
        if (deadline.hasExpired())
            return find(objectName, below);
        QTest::qWait(30);
        drawn = waitForNextFrame(int(qMin<qint64>(1000, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

bool WindowDriver::waitForNextFrame(int timeoutMs) const
{
    // The window swaps on its render thread; the loop here hears of it through the GUI thread's queue.
    QEventLoop loop;
    bool swapped = false;
    const QMetaObject::Connection connection = QObject::connect(
        m_window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            swapped = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

bool WindowDriver::waitUntilGone(const QString &objectName, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (find(objectName)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool WindowDriver::click(QQuickItem *item, QPointF at, Qt::MouseButton button) const
{
    if (!item)
        return false;
    const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
    const QPoint point = item->mapToScene(local).toPoint();
    if (!QRect(QPoint(0, 0), m_window->size()).contains(point)) {
        qWarning() << "Not clicked:" << item->objectName() << "at" << point << "outside the window of"
                   << m_window->size();
        return false;
    }
    QTest::mouseClick(m_window, button, Qt::NoModifier, point);
    return true;
}

bool WindowDriver::longPress(QQuickItem *item, const std::function<bool()> &held, int timeoutMs) const
{
    if (!item)
        return false;
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, point);
    const bool reached = QTest::qWaitFor(held, timeoutMs);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, point);
    return reached;
}

void WindowDriver::drag(QPointF from, QPointF to, int steps) const
{
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        const QPointF at = from + (to - from) * (double(i) / steps);
        QTest::mouseMove(m_window, at.toPoint(), 10);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint(), 10);
}

bool WindowDriver::dropFiles(QQuickItem *item, const QList<QUrl> &files, QPointF at) const
{
    QMimeData data;
    data.setUrls(files);
    return dropData(item, data, at);
}

bool WindowDriver::dropData(QQuickItem *item, const QMimeData &data, QPointF at) const
{
    if (!item)
        return false;
    const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
    const QPoint point = item->mapToScene(local).toPoint();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &enter);
    // The hand keeps moving a little, as it does over a target that first has to learn what it gets.
    QDeadlineTimer deadline(5000);
    for (int step = 0;; ++step) {
        QDragMoveEvent move(point + QPoint(step % 2, 0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &move);
        if (move.isAccepted() || deadline.hasExpired())
            break;
        QTest::qWait(50);
    }
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &drop);
    return drop.isAccepted();
}

bool WindowDriver::wheel(QQuickItem *item, int notches, QPointF at) const
{
    if (!item)
        return false;
    // Stamped with the time, as the window system stamps them: a view takes the wheel's speed from the stamps.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const QPointF point = item->mapToScene(at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at);
    // A wheel turns under the pointer: the pointer comes to the item first, so that whatever its last resting place
    // showed (a button's tooltip over the item) goes as it would for a hand.
    QTest::mouseMove(m_window, point.toPoint());
    QTest::qWait(20);
    for (int i = 0; i < qAbs(notches); ++i) {
        QWheelEvent event(point, m_window->mapToGlobal(point.toPoint()), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(ulong(1000 + clock.elapsed()));
        QCoreApplication::sendEvent(m_window, &event);
        QTest::qWait(20);
    }
    return true;
}

void WindowDriver::typeText(const QString &text) const
{
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

void WindowDriver::key(int key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(m_window, Qt::Key(key), modifiers);
}

bool WindowDriver::grab(const QString &name) const
{
    // Animations of the frame last at most 250 ms; give the pictures that load in the background a moment too.
    QTest::qWait(600);
    const QImage image = m_window->grabWindow();
    if (image.isNull())
        return false;
    return image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".png")));
}

} // namespace KlzTest
