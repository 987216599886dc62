#include "tools/editorprobe/mediadrag.h"

#include <QDrag>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {

// The media drag area: a mouse area with the `draggable` switch, the cell itself or in its subtree.
QQuickItem *dragArea(QQuickItem *cell)
{
    if (cell->inherits("QQuickMouseArea") && cell->property("draggable").isValid())
        return cell;
    for (QQuickItem *child : cell->childItems()) {
        if (QQuickItem *area = dragArea(child))
            return area;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QMimeData> MediaDrag_carry(QQuickWindow *window, QQuickItem *cell, QPoint from, int timeoutMs)
{
    QQuickItem *area = cell ? dragArea(cell) : nullptr;
    if (!area)
        return nullptr;
    auto carried = std::make_unique<QMimeData>();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [area, &carried, &poll] {
        const QList<QDrag *> drags = area->findChildren<QDrag *>();
        if (drags.isEmpty())
            return;
        for (const QString &format : drags.first()->mimeData()->formats())
            carried->setData(format, drags.first()->mimeData()->data(format));
        poll.stop();
        QDrag::cancel();
    });

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // Armed once held: the area then prevents stealing, so the list does not take the move as a flick.
    const bool armed = QTest::qWaitFor([area] { return area->property("preventStealing").toBool(); }, timeoutMs);
    QPoint at = from;
    if (armed) {
        poll.start();
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, at = from + QPoint(6 * step, 0));
        QTest::qWaitFor([&carried] { return !carried->formats().isEmpty(); }, timeoutMs);
        poll.stop();
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    if (carried->formats().isEmpty())
        return nullptr;
    return carried;
}
