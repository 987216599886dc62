#include "tests/quickui/projectsgrid.h"

#include "tests/quickui/windowdriver.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace KlzTest {

QStringList projectRowNames(QQuickItem *page)
{
    QStringList names;
    auto *model = page ? qvariant_cast<QAbstractItemModel *>(page->property("projectsModel")) : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::UserRole).toString();
    return names;
}

QQuickItem *projectCell(const WindowDriver &ui, QQuickItem *page, const QString &name)
{
    // A delegate the grid keeps aside for reuse may still carry the name: only one on show counts. While the list
    // scans the disk (after a refresh) it takes no taps: the cell comes once the scan is done, and once it stands
    // where it stood at the look before, a frame apart (rows the scan brought move the others aside).
    QDeadlineTimer deadline(5000);
    QRectF last;
    for (;;) {
        const int row = projectRowNames(page).indexOf(name);
        QQuickItem *view = ui.find(QStringLiteral("projectsGrid"), page);
        if (row >= 0 && view)
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4)); // GridView.Contain
        QTest::qWait(150);
        auto *content = view ? qvariant_cast<QQuickItem *>(view->property("contentItem")) : nullptr;
        for (QQuickItem *candidate : content ? content->childItems() : QList<QQuickItem *>()) {
            const QPointF centre = candidate->mapToScene(QPointF(candidate->width() / 2, candidate->height() / 2));
            if (candidate->objectName() == QLatin1String("projectCell_") + name && candidate->isVisible()
                && !page->property("operationRunning").toBool()
                && view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).contains(centre)
                && QRectF(QPointF(0, 0), ui.window()->size()).contains(centre)) {
                const QRectF place = candidate->mapRectToScene(QRectF(0, 0, candidate->width(), candidate->height()));
                if (place == last)
                    return candidate;
                last = place;
                break;
            }
        }
        ui.waitForNextFrame();
        if (deadline.hasExpired()) {
            qWarning() << "No cell" << name << "in view: row" << row << "of" << projectRowNames(page).size()
                       << "operation running" << page->property("operationRunning").toBool()
                       << "grid" << (view ? view->mapRectToScene(QRectF(0, 0, view->width(), view->height())) : QRectF())
                       << "contentY" << (view ? view->property("contentY") : QVariant()) << "window"
                       << ui.window()->size();
            for (QQuickItem *candidate : content ? content->childItems() : QList<QQuickItem *>())
                qWarning() << "  " << candidate->objectName() << candidate->isVisible()
                           << candidate->mapRectToScene(QRectF(0, 0, candidate->width(), candidate->height()));
            return nullptr;
        }
    }
}

bool openProjectInEditor(const WindowDriver &ui, const QString &name, const std::function<bool()> &opened,
                         const std::function<bool()> &settled)
{
    constexpr int kOpenMs = 30000;
    auto *stack = ui.find(QStringLiteral("stackView"));
    auto *page = stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
    QMetaObject::invokeMethod(page, "refresh");
    // A HUD fading out (the last project's "Saving...") still takes every click.
    if (!waitForPopupsClosed(ui) || !ui.click(projectCell(ui, page, name)))
        return false;
    if (!QTest::qWaitFor(opened, kOpenMs) || !ui.waitFor(QStringLiteral("videoView"), kOpenMs))
        return false;
    if (!QTest::qWaitFor(settled, kOpenMs))
        return false;
    return putAwayTips(ui);
}

bool putAwayTips(const WindowDriver &ui, int quietMs)
{
    QObject *tips = ui.findObject(QStringLiteral("tipManagerUI"), ui.window());
    QQmlEngine *engine = tips ? qmlEngine(tips) : nullptr;
    QObject *requests = engine ? engine->rootContext()->contextProperty(QStringLiteral("tipManager")).value<QObject *>()
                               : nullptr;
    // Every wait below takes its time from one deadline: a loaded machine may be slow at any of them.
    QDeadlineTimer deadline(15000);
    const auto left = [&deadline] { return int(std::max<qint64>(deadline.remainingTime(), 1)); };
    const auto activated = [&ui, &left] {
        ui.window()->requestActivate();
        return QTest::qWaitForWindowActive(ui.window(), left());
    };
    const auto failed = [](const char *why) {
        qWarning("putAwayTips: %s", why);
        return false;
    };
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < quietMs) {
        if (deadline.hasExpired())
            return failed("the tips did not stay away for a quiet second within 15 s");
        // A delayed tip on its way comes for sure: the quiet starts once it has come and gone.
        if (requests && requests->property("tipPending").toBool())
            quiet.restart();
        if (tips && tips->property("currentView").value<QObject *>()) {
            // A key goes to the active window only.
            if (!activated())
                return failed("the window did not become active for the tip's Escape");
            ui.key(Qt::Key_Escape);
            if (!QTest::qWaitFor([tips] { return !tips->property("currentView").value<QObject *>(); }, left()))
                return failed("the tip stayed after Escape");
            if (!waitForPopupsClosed(ui, left()))
                return failed("a popup stayed open after the tip went");
            quiet.restart();
        }
        QTest::qWait(50);
    }
    return activated() || failed("the window did not become active after the tips");
}

bool waitForPopupsClosed(const WindowDriver &ui, int timeoutMs)
{
    return QTest::qWaitFor([&ui] {
        bool open = false;
        std::function<void(QObject *)> look = [&](QObject *object) {
            if (object->inherits("QQuickPopup") && object->property("visible").toBool()
                && object->objectName() != QLatin1String("desktopMainView"))
                open = true;
            for (QObject *child : object->children())
                look(child);
        };
        look(ui.window()->contentItem());
        return !open;
    }, timeoutMs);
}

} // namespace KlzTest
