// The editor probe's picture picker on the real editor screen: opened as the user opens it (the empty track's header
// button, "Photo" in its menu), a tab, a sticker category or a GIF kind chosen, an item chosen as a tap chooses it
// (the probe waits for the segment it inserts), or closed; and what the picker shows for the dump.
#include "tools/editorprobe/editorprobe.h"
#include "tools/editorprobe/probelists.h"

#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

namespace {

constexpr int kPickerTimeoutMs = 20000;
// Indexed by the picker's tab number, the same index that pageOf uses; the names serve the error
// messages.
const char *const kTabNames[] = {"library", "stickers", "giphy"};

// The page of that tab, once made; null before.
QQuickItem *pageOf(QObject *picker, int tab)
{
    // QList::value gives an empty QVariant for an index outside the list, and the cast turns that
    // into null, so a page not yet in the list needs no check of its own.
    return qvariant_cast<QQuickItem *>(picker->property("pages").toList().value(tab));
}

// The grid a page shows: the album's grid itself, the stickers' grid, the GIF search's result grid.
QQuickItem *gridOf(QQuickItem *page)
{
    // The order decides: a page with a "grid" property answers with it even while that is null,
    // then a page that is itself an item view, and last a search by name among the children. Null
    // means there is no grid yet.
    if (!page)
        return nullptr;
    if (page->property("grid").isValid())
        return page->property("grid").value<QQuickItem *>();
    if (page->inherits("QQuickItemView"))
        return page;
    return page->findChild<QQuickItem *>(QStringLiteral("giphyGifsGrid"));
}

} // namespace

// Null means closed (or no editor screen), and the methods below use that as their open or closed
// test. It is read anew on each call, so a wait on it notices the popup coming and going.
QObject *EditorProbe::imagePickerPopup() const
{
    QQuickItem *area = onScreen() ? screenItem(QStringLiteral("editAreaView")) : nullptr;
    return area ? area->property("imagePickerPopup").value<QObject *>() : nullptr;
}

// The steps run in a fixed order: time, open, close, tab, category, kind, choose. One operation
// may combine them, each acting on what the earlier ones left on show. A closed picker is opened
// first whatever is asked, and "close" ends the operation, so later keys are then ignored.
EditorProbe::Code EditorProbe::imagePicker(const QJsonObject &operation, QString *error)
{
    if (!onScreen()) {
        *error = QStringLiteral("the picture picker needs the editor screen (--screen)");
        return ScriptFailed;
    }
    // Clicks the item's centre, mapped to the scene because the click is sent to the window: a 100
    // by 60 item is hit at its local point (50, 30).
    const auto tapAt = [this](QQuickItem *item) {
        QTest::mouseClick(m_applicationWindow, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    if (operation.contains("time")) {
        setPointerTime(operation.value("time").toDouble());
        QTest::qWait(300);
    }
    if (!imagePickerPopup()) {
        // The empty track is taken to be the last item. With no tracks the index is -1, for which
        // value() gives null, so the button name stays empty and nothing is clicked.
        QQuickItem *emptyTrack = trackItems().value(trackItems().size() - 1);
        const QString button = emptyTrack ? QStringLiteral("gutterButton-%1").arg(emptyTrack->property("tag").toInt())
                                          : QString();
        if (button.isEmpty() || click(QJsonObject{{"name", button}}, error) != Done)
            return ScriptFailed;
        // The menu's entry appears some time after the click above, hence the wait. A message
        // already set by click is kept; the general one is used when there is none.
        if (!waitFor([this] { return screenItem(QStringLiteral("menuCommand2")) != nullptr; }, 5000)
            || click(QJsonObject{{"name", "menuCommand2"}}, error) != Done)
            return error->isEmpty() ? (*error = QStringLiteral("no \"Photo\" in the media type menu"), ScriptFailed)
                                    : ScriptFailed;
        // The popup's existence is not enough: it must also report itself opened before the steps
        // below click inside it.
        if (!waitFor([this] { return imagePickerPopup() && imagePickerPopup()->property("opened").toBool(); },
                     kPickerTimeoutMs)) {
            *error = QStringLiteral("the picture picker did not open");
            return ScriptFailed;
        }
    }
    QObject *picker = imagePickerPopup();
    if (operation.value("close").toBool()) {
        if (click(QJsonObject{{"name", "pickerCancel"}}, error) != Done)
            return ScriptFailed;
        // Asks for the popup again rather than using the pointer above, since its disappearance
        // from the edit area is what counts as closed.
        return waitFor([this] { return !imagePickerPopup(); }, kPickerTimeoutMs)
                   ? Done
                   : (*error = QStringLiteral("the picture picker stayed open"), ScriptFailed);
    }
    if (operation.contains("tab")) {
        const int tab = operation.value("tab").toInt(-1);
        if (tab < 0 || tab > 2) {
            *error = QStringLiteral("\"tab\" is 0, 1 or 2");
            return ScriptFailed;
        }
        // The first tab's button has a name of its own; the others are numbered, so tab 2 is
        // "imagePickerTab2".
        const QString tabName =
            tab == 0 ? QStringLiteral("pickerAlbumTab") : QStringLiteral("imagePickerTab%1").arg(tab);
        // No click when the tab is already current. The wait after it covers a page that is made
        // only when its tab is first shown.
        if (picker->property("tabIndex").toInt() != tab && click(QJsonObject{{"name", tabName}}, error) != Done)
            return ScriptFailed;
        waitFor([picker, tab] { return gridOf(pageOf(picker, tab)) != nullptr; }, kPickerTimeoutMs);
    }
    // Read back from the picker, so that without a "tab" key the steps below work on whichever tab
    // is already open.
    const int tab = picker->property("tabIndex").toInt();
    QQuickItem *page = pageOf(picker, tab);
    if (operation.contains("category")) {
        const int category = operation.value("category").toInt();
        // Chips are looked up on the stickers' tab alone; on another tab a category ends in the
        // error below.
        auto *chips = tab == 1 && page ? page->findChild<QQuickItem *>(QStringLiteral("stickerTags")) : nullptr;
        QQuickItem *chip = ProbeLists_rowItem(chips, category);
        if (!chip) {
            *error = QStringLiteral("no sticker category %1 on show").arg(category);
            return ScriptFailed;
        }
        tapAt(chip);
        if (!waitFor([page, category] { return page->property("tagIndex").toInt() == category; }, kPickerTimeoutMs)) {
            *error = QStringLiteral("the sticker category %1 did not open").arg(category);
            return ScriptFailed;
        }
    }
    if (operation.contains("kind")) {
        const int kind = operation.value("kind").toInt();
        // Kind 1 is the stickers' button; any other number takes the GIFs' button.
        auto *button = tab == 2 && page ? page->findChild<QQuickItem *>(
                           kind == 1 ? QStringLiteral("giphyStickersButton") : QStringLiteral("giphyGifsButton"))
                                        : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled()) {
            *error = QStringLiteral("no GIF kind switch on show (the \"GIPHY\" tab, its search set up)");
            return ScriptFailed;
        }
        tapAt(button);
        waitFor([page, kind] { return page->property("activeType").toInt() == kind; }, kPickerTimeoutMs);
    }
    if (!operation.contains("choose"))
        return wait(QJsonObject{{"seconds", 0.3}}, error);

    // A sticker or an album's picture by its row, a GIF by its id (its cell once the search has listed it).
    const QJsonValue choice = operation.value("choose");
    const int timeoutMs = int(operation.value("seconds").toDouble(kPickerTimeoutMs / 1000.0) * 1000);
    // Looked up after the tab, category and kind steps, so it is the grid those have left on show.
    QQuickItem *grid = gridOf(page);
    QQuickItem *item = nullptr;
    if (tab == 2) {
        const QString cell = QStringLiteral("gifCell-") + choice.toString();
        // The condition stores the cell it finds in item, searching anew on each poll because
        // cells appear as results arrive. Id "abc" is looked for as "gifCell-abc".
        waitFor([grid, cell, &item] { return grid && (item = grid->findChild<QQuickItem *>(cell)); }, timeoutMs);
    } else {
        item = ProbeLists_rowItem(grid, choice.toInt(-1));
    }
    if (!item) {
        *error = QStringLiteral("the %1 tab has no item %2")
                     .arg(QLatin1String(kTabNames[tab]), choice.isString() ? choice.toString()
                                                                            : QString::number(choice.toInt()));
        return ScriptFailed;
    }
    ProjectManager *manager = m_controller->projectManager();
    // Counted before the tap, so an insertion that happens during the tap is noticed as well: with
    // 4 segments before, the wait ends at 5.
    const int segments = manager->segmentCount();
    tapAt(item);
    // A GIF not yet downloaded is fetched first; the picker goes, and the segment comes a moment later.
    if (!waitFor([manager, segments] { return manager->segmentCount() > segments; }, timeoutMs)) {
        *error = QStringLiteral("the %1 tab's item was chosen but no segment came").arg(QLatin1String(kTabNames[tab]));
        return ScriptFailed;
    }
    // Settling gets the full timeout again, on top of the time the waits above have used.
    return settle(timeoutMs, error);
}

// Gives a null value while the picker is closed. "rows" belongs to the current tab, while
// "category" and "kind" are added whenever their pages exist, whichever tab is in front; a picker
// that has made just its album page reports "tab" and "rows" alone.
QJsonValue EditorProbe::imagePickerState() const
{
    QObject *picker = imagePickerPopup();
    if (!picker)
        return QJsonValue();
    const int tab = picker->property("tabIndex").toInt();
    QJsonObject state{{"tab", tab}, {"rows", ProbeLists_rows(gridOf(pageOf(picker, tab)))}};
    if (QQuickItem *stickers = pageOf(picker, 1))
        state.insert("category", stickers->property("tagIndex").toInt());
    if (QQuickItem *gifs = pageOf(picker, 2))
        state.insert("kind", gifs->property("activeType").toInt());
    return state;
}
