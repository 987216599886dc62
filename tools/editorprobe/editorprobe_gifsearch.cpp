// The editor probe's GIF search on the real editor screen: the media explorer's GIF search screen opened (the
// built-in library's location), a search, the kind switched, the next page, an item chosen as a tap chooses it, and
// what the screen holds for the dump.
#include "tools/editorprobe/editorprobe.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QQuickItem>
#include <QVariant>

namespace {

constexpr int kDefaultGifSearchTimeoutMs = 30000;

QAbstractItemModel *gifsModelOf(QObject *view)
{
    return view ? view->property("gifsModel").value<QAbstractItemModel *>() : nullptr;
}

bool isBusy(QObject *model)
{
    bool fetching = false;
    bool downloading = false;
    QMetaObject::invokeMethod(model, "isFetching", Q_RETURN_ARG(bool, fetching));
    QMetaObject::invokeMethod(model, "isDownloading", Q_RETURN_ARG(bool, downloading));
    return fetching || downloading;
}

} // namespace

QObject *EditorProbe::gifSearchView() const
{
    QQuickItem *panel = onScreen() ? screenItem(QStringLiteral("mediaExplorer")) : nullptr;
    QObject *picker = panel ? panel->property("picker").value<QObject *>() : nullptr;
    if (!picker || picker->objectName() != QLatin1String("libraryImagesPicker"))
        return nullptr;
    QObject *page = picker->property("currentItem").value<QObject *>();
    return page && page->objectName() == QLatin1String("giphyGifsView") ? page : nullptr;
}

EditorProbe::Code EditorProbe::gifSearch(const QJsonObject &operation, QString *error)
{
    QQuickItem *panel = onScreen() ? screenItem(QStringLiteral("mediaExplorer")) : nullptr;
    if (!panel) {
        *error = QStringLiteral("the GIF search needs the editor screen (--screen) with its media explorer open");
        return ScriptFailed;
    }
    // The built-in library's pictures hold the GIF search, on the page the picker reopens or on its GIF page.
    QMetaObject::invokeMethod(panel, "setLocation", Q_ARG(QVariant, 1));
    panel->setProperty("filterType", 0);
    if (!waitFor([this] { return gifSearchView() != nullptr; }, 300)) {
        QObject *picker = panel->property("picker").value<QObject *>();
        if (picker)
            QMetaObject::invokeMethod(picker, "openGifSearch");
        waitFor([this] { return gifSearchView() != nullptr; }, 2000);
    }
    QObject *view = gifSearchView();
    QObject *model = gifsModelOf(view);
    if (!model) {
        *error = QStringLiteral("the media explorer shows no GIF search");
        return ScriptFailed;
    }
    const int timeoutMs = int(operation.value("seconds").toDouble(kDefaultGifSearchTimeoutMs / 1000.0) * 1000);
    // The grid shows its spinner from the moment it opens until a list has come or failed: the screen's first request
    // goes out a moment after the screen is made, so an idle model alone does not say the list is there.
    QObject *grid = view->findChild<QObject *>(QStringLiteral("giphyGifsGrid"));
    const auto settled = [model, grid] { return !isBusy(model) && !(grid && grid->property("loading").toBool()); };
    // The list the screen asks for as it opens comes first.
    waitFor(settled, timeoutMs);
    if (operation.contains("kind"))
        QMetaObject::invokeMethod(view, "switchType", Q_ARG(QVariant, operation.value("kind").toInt()));
    if (operation.contains("text")) {
        const QString text = operation.value("text").toString();
        if (text.isEmpty())
            QMetaObject::invokeMethod(model, "cancelSearch");
        else
            QMetaObject::invokeMethod(model, "setSearchText", Q_ARG(QString, text));
    }
    if (operation.value("nextPage").toBool())
        QMetaObject::invokeMethod(model, "loadNextPage");
    if (operation.contains("choose")) {
        const QString id = operation.value("choose").toString();
        auto *items = qobject_cast<QAbstractItemModel *>(model);
        QString url;
        for (int row = 0; row < items->rowCount(); ++row) {
            if (items->index(row, 0).data(items->roleNames().key("id")).toString() == id)
                url = items->index(row, 0).data(items->roleNames().key("url")).toString();
        }
        if (url.isEmpty() || !grid) {
            *error = QStringLiteral("no GIF search item %1 on show").arg(id);
            return ScriptFailed;
        }
        // As a tap on its cell.
        QMetaObject::invokeMethod(grid, "itemClicked", Q_ARG(QString, id), Q_ARG(QString, url));
    }
    if (!waitFor(settled, timeoutMs)) {
        *error = QStringLiteral("the GIF search still waits for its service after %1 s").arg(timeoutMs / 1000);
        return ScriptFailed;
    }
    return wait(QJsonObject{{"seconds", 0.3}}, error);
}

QJsonValue EditorProbe::gifSearchState() const
{
    QObject *view = gifSearchView();
    QAbstractItemModel *items = gifsModelOf(view);
    if (!items)
        return QJsonValue();
    QJsonArray rows;
    const int idRole = items->roleNames().key("id");
    for (int row = 0; row < items->rowCount(); ++row)
        rows.append(items->index(row, 0).data(idRole).toString());
    return QJsonObject{{"isSetUp", items->property("isSetUp").toBool()},
                       {"activeType", view->property("activeType").toInt()},
                       {"busy", isBusy(items)},
                       {"rows", rows}};
}
