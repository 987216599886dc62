// The editor probe's media explorer on the real editor screen: the location and filter buttons clicked, a row of the
// picker's list tapped (an album, a folder, the built-in library's pages), a sound or sticker category chosen, the
// back button, and an item inserted as a user drags it onto the timeline; and what the panel shows for the dump.
#include "tools/editorprobe/editorprobe.h"
#include "tools/editorprobe/mediadrag.h"
#include "tools/editorprobe/probelists.h"

#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"

#include <QDropEvent>
#include <QJsonArray>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

constexpr int kExplorerTimeoutMs = 20000;
// The timeline's drop area reads the drop this far below and right of the finger (MediaDropArea's insets).
const QPointF kDropInset(10, 20);

const char *const kLocationButtons[] = {"mediaExplorerLibraryButton", "mediaExplorerBuiltinButton",
                                        "mediaExplorerFilesButton"};
const char *const kFilterButtons[] = {"mediaExplorerPicturesButton", "mediaExplorerVideosButton",
                                      "mediaExplorerMusicButton"};

// The list or grid the picker shows now: the page on top of a stack, the song list of the sound effects' page, the
// sticker grid of the stickers' page, or the first item view on show inside the picker.
QQuickItem *currentList(QObject *picker)
{
    auto *page = qobject_cast<QQuickItem *>(picker);
    if (page && page->property("depth").isValid())
        page = page->property("currentItem").value<QQuickItem *>();
    for (const char *inner : {"list", "grid"}) {
        if (page && page->property(inner).isValid())
            page = page->property(inner).value<QQuickItem *>();
    }
    QList<QQuickItem *> queue{page};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (item && item->inherits("QQuickItemView") && item->isVisible())
            return item;
        if (item)
            queue.append(item->childItems());
    }
    return nullptr;
}

// What the timeline's drop area is told of a drop at that window point, as the window system delivers it.
bool dropAt(QQuickWindow *window, QPoint point, const QMimeData &data)
{
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

QObject *EditorProbe::explorerPicker() const
{
    QQuickItem *panel = onScreen() ? screenItem(QStringLiteral("mediaExplorer")) : nullptr;
    return panel ? panel->property("picker").value<QObject *>() : nullptr;
}

EditorProbe::Code EditorProbe::explorer(const QJsonObject &operation, QString *error)
{
    QQuickItem *panel = onScreen() ? screenItem(QStringLiteral("mediaExplorer")) : nullptr;
    if (!panel) {
        *error = QStringLiteral("the media explorer needs the editor screen (--screen) with its media area open");
        return ScriptFailed;
    }
    const auto clickNamed = [this, error](const QString &name) {
        QQuickItem *button = screenItem(name);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            *error = QStringLiteral("the explorer's \"%1\" is not on show or not enabled").arg(name);
            return false;
        }
        return click(QJsonObject{{"name", name}}, error) == Done;
    };
    // Location first: a new location falls back to pictures.
    if (operation.contains("location")) {
        const int location = operation.value("location").toInt(-1);
        if (location < 0 || location > 2 || !clickNamed(QLatin1String(kLocationButtons[location])))
            return error->isEmpty() ? (*error = QStringLiteral("\"location\" is 0, 1 or 2"), ScriptFailed) : ScriptFailed;
    }
    if (operation.contains("filter")) {
        const int filter = operation.value("filter").toInt(-1);
        if (filter < 0 || filter > 2 || !clickNamed(QLatin1String(kFilterButtons[filter])))
            return error->isEmpty() ? (*error = QStringLiteral("\"filter\" is 0, 1 or 2"), ScriptFailed) : ScriptFailed;
    }
    if (operation.value("back").toBool() && !clickNamed(QStringLiteral("mediaExplorerBackButton")))
        return ScriptFailed;
    // The picker's first list comes once its library is read.
    waitFor([this] { return explorerPicker() && currentList(explorerPicker()); }, kExplorerTimeoutMs);
    if (operation.contains("tap") && !tapRow(operation.value("tap").toInt(), error))
        return ScriptFailed;
    if (operation.contains("category") && !chooseSoundCategory(operation.value("category").toInt(), error))
        return ScriptFailed;
    if (operation.contains("insert"))
        return insertRow(operation, error);
    return wait(QJsonObject{{"seconds", 0.3}}, error);
}

bool EditorProbe::tapRow(int row, QString *error)
{
    QQuickItem *list = explorerPicker() ? currentList(explorerPicker()) : nullptr;
    QQuickItem *item = ProbeLists_rowItem(list, row);
    if (!item) {
        *error = QStringLiteral("the explorer's list has no row %1").arg(row);
        return false;
    }
    QTest::mouseClick(m_applicationWindow, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    // A stack's push, or the album's grid, comes in; the stack takes no clicks until its transition has ended.
    if (!waitFor(
            [this] {
                QObject *picker = explorerPicker();
                return picker && !picker->property("busy").toBool() && currentList(picker);
            },
            kExplorerTimeoutMs)) {
        *error = QStringLiteral("row %1 of the explorer was tapped but no list came").arg(row);
        return false;
    }
    return true;
}

bool EditorProbe::chooseSoundCategory(int category, QString *error)
{
    QObject *picker = explorerPicker();
    QObject *page = picker ? picker->property("currentItem").value<QObject *>() : nullptr;
    // The sound effects' chips, or the stickers'.
    auto *chips = page ? page->findChild<QQuickItem *>(QStringLiteral("soundFxCategories")) : nullptr;
    if (!chips && page)
        chips = page->findChild<QQuickItem *>(QStringLiteral("stickerTags"));
    QQuickItem *chip = ProbeLists_rowItem(chips, category);
    if (!chip) {
        *error = QStringLiteral("no sound or sticker category %1 on show").arg(category);
        return false;
    }
    QTest::mouseClick(m_applicationWindow, Qt::LeftButton, Qt::NoModifier,
                      chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    if (!waitFor([page, category] { return page->property("tagIndex").toInt() == category; }, kExplorerTimeoutMs)) {
        *error = QStringLiteral("category %1 was tapped but not chosen").arg(category);
        return false;
    }
    return true;
}

EditorProbe::Code EditorProbe::insertRow(const QJsonObject &operation, QString *error)
{
    const int row = operation.value("insert").toInt(-1);
    QQuickItem *list = explorerPicker() ? currentList(explorerPicker()) : nullptr;
    QQuickItem *item = ProbeLists_rowItem(list, row);
    QQuickItem *track = trackAt(operation, error);
    if (!item || !track) {
        if (!item)
            *error = QStringLiteral("the explorer's list has no row %1 to insert").arg(row);
        return ScriptFailed;
    }
    // The timeline shows the time under its pointer.
    const double time = operation.value("time").toDouble(0);
    setPointerTime(time);
    QTest::qWait(300);

    // Held, then moved as a hand does: the drag the gesture starts carries the item's data.
    const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    const std::unique_ptr<QMimeData> carried = MediaDrag_carry(m_applicationWindow, item, from);
    if (!carried) {
        *error = QStringLiteral("row %1 of the explorer started no drag").arg(row);
        return ScriptFailed;
    }

    // Dropped so that the item's start lands at the time on the track, the tracks scrolled to it first as the user
    // scrolls them.
    auto *scroll = screenItem(QStringLiteral("editAreaView"))->property("scrollView").value<QQuickItem *>();
    auto *content = scroll->property("contentItem").value<QQuickItem *>();
    const double top = track->mapToItem(content, QPointF(0, 0)).y();
    const double shownTop = scroll->property("contentY").toDouble();
    if (top < shownTop || top + track->height() > shownTop + scroll->height()) {
        const double most = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
        scroll->setProperty("contentY", std::clamp(top + track->height() - scroll->height() / 2, 0.0, most));
        QTest::qWait(200);
    }
    QVariant timeX;
    QMetaObject::invokeMethod(scroll, "_timeX", Q_RETURN_ARG(QVariant, timeX), Q_ARG(QVariant, time));
    const double x = timeX.toDouble() + carried->data("data/hotspot-x").toDouble();
    const double y = track->mapToItem(content, QPointF(0, track->height() / 2)).y();
    const QPoint at = content->mapToScene(QPointF(x, y) + kDropInset).toPoint();
    ProjectManager *manager = m_controller->projectManager();
    const int segments = manager->segmentCount();
    if (!dropAt(m_applicationWindow, at, *carried)) {
        *error = QStringLiteral("the timeline refused row %1 of the explorer").arg(row);
        return ScriptFailed;
    }
    // A song of the user's library is exported into the project first.
    const int timeoutMs = int(operation.value("seconds").toDouble(kExplorerTimeoutMs / 1000.0) * 1000);
    if (!waitFor([manager, segments] { return manager->segmentCount() > segments; }, timeoutMs)) {
        *error = QStringLiteral("row %1 of the explorer was dropped but no segment came").arg(row);
        return ScriptFailed;
    }
    return settle(timeoutMs, error);
}

QJsonValue EditorProbe::explorerState() const
{
    QQuickItem *panel = onScreen() ? screenItem(QStringLiteral("mediaExplorer")) : nullptr;
    if (!panel)
        return QJsonValue();
    QObject *picker = explorerPicker();
    QQuickItem *list = picker ? currentList(picker) : nullptr;
    QJsonObject state{{"location", panel->property("locType").toInt()},
                      {"filter", panel->property("filterType").toInt()},
                      {"canBack", panel->property("canBack").toBool()},
                      {"picker", picker ? picker->objectName() : QString()},
                      {"list", list ? list->objectName() : QString()},
                      {"rows", ProbeLists_rows(list)}};
    if (picker && picker->property("album").isValid())
        state.insert("album", picker->property("album").toString());
    if (picker && picker->property("tagIndex").isValid())
        state.insert("category", picker->property("tagIndex").toInt());
    return state;
}
