// The editor probe's photo and video pickers on the real editor screen: a picker opened as the editing controller
// asks the edit area for one, timed to the first frame that shows every visible cell of its grid with its
// thumbnail, and closed again.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "tools/editorprobe/pickergrid.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QVariant>

namespace {

constexpr int kDefaultPickerTimeoutMs = 20000;

} // namespace

// Opens a picker by emitting the controller's signal, watches the window's frames until the grid
// is complete, records the timings and then closes the picker unless told not to.
EditorProbe::Code EditorProbe::pickMedia(const QJsonObject &operation, QString *error)
{
    QQuickItem *editArea = onScreen() ? screenItem(QStringLiteral("editAreaView")) : nullptr;
    if (!editArea || !m_controller) {
        *error = QStringLiteral("only the editor screen opens the pickers (--screen)");
        return ScriptFailed;
    }
    const QString type = operation.value("type").toString(QStringLiteral("picture"));
    if (type != QLatin1String("picture") && type != QLatin1String("video")) {
        *error = QStringLiteral("unknown picker type \"%1\" (picture or video)").arg(type);
        return ScriptFailed;
    }
    const bool pictures = type == QLatin1String("picture");
    const char *pickerProperty = pictures ? "imagePickerPopup" : "videoPickerPopup";
    // The edit area's property doubles as the open flag: non-null here refuses a second picker of
    // the same type, and the close at the end waits for it to become null.
    if (editArea->property(pickerProperty).value<QObject *>()) {
        *error = QStringLiteral("a %1 picker is open already").arg(type);
        return ScriptFailed;
    }
    // "seconds" may be a fraction: 1.5 gives 1500 ms.
    const int timeoutMs = int(operation.value("seconds").toDouble(kDefaultPickerTimeoutMs / 1000.0) * 1000);

    QQuickWindow *shownIn = window();
    QObject *picker = nullptr;
    QQuickItem *grid = nullptr;
    int cells = 0;
    // A time of -1 means not reached, and the watch writes each time only while it is negative, so
    // the first matching frame counts.
    double gridShownMs = -1;
    double thumbnailsMs = -1;
    QElapsedTimer opening;
    // The watch ends with this function.
    QObject context;
    // With the threaded render loop frameSwapped comes from the render thread; the queued
    // connection runs the watch on the thread of context, where items may be read.
    QObject::connect(shownIn, &QQuickWindow::frameSwapped, &context, [&] {
        picker = editArea->property(pickerProperty).value<QObject *>();
        grid = picker ? picker->property("grid").value<QQuickItem *>() : nullptr;
        if (!grid || !picker->property("albumsListed").toBool() || grid->property("loading").toBool())
            return;
        // Fills cells and returns how many still lack a thumbnail. With 12 cells and 5 waiting
        // only gridShownMs is set; thumbnailsMs follows at the first frame with 0 waiting. An
        // empty grid sets neither.
        const int waiting = PickerGrid_cellsWaiting(grid, &cells);
        if (cells > 0 && gridShownMs < 0)
            gridShownMs = double(opening.nsecsElapsed()) / 1e6;
        if (cells > 0 && waiting == 0 && thumbnailsMs < 0)
            thumbnailsMs = double(opening.nsecsElapsed()) / 1e6;
    }, Qt::QueuedConnection);
    // Started before the signal, so the work done inside the emit counts as opening time.
    opening.start();
    if (pictures)
        emit m_controller->pickImage(nullptr);
    else
        emit m_controller->pickVideo(nullptr);
    // Requests a frame at each poll, because an idle window swaps none and the watch would then
    // never run.
    const bool shown = waitFor([&] {
        shownIn->update();
        return thumbnailsMs >= 0;
    }, timeoutMs);
    QObject::disconnect(shownIn, nullptr, &context, nullptr);

    QJsonObject entry{{"type", type},
                      {"count", grid ? grid->property("count").toInt() : 0},
                      {"cells", cells},
                      {"gridShownMs", gridShownMs},
                      {"thumbnailsMs", thumbnailsMs}};
    QQuickItem *tab = picker ? screenItem(QStringLiteral("pickerAlbumTab")) : nullptr;
    entry.insert("album", tab ? tab->property("text").toString() : QString());
    // Recorded before the failure check, so a picker that timed out still appears in the dump with
    // its -1 times.
    m_pickers.append(entry);
    if (!shown) {
        *error = QStringLiteral("the %1 picker showed no screen of thumbnails within %2 s").arg(type).arg(timeoutMs / 1000.0);
        return ScriptFailed;
    }
    // With "close" false the picker stays open for later operations.
    if (!operation.value("close").toBool(true))
        return Done;
    QMetaObject::invokeMethod(picker, "close");
    if (!waitFor([&] { return !editArea->property(pickerProperty).value<QObject *>(); }, 5000)) {
        *error = QStringLiteral("the %1 picker did not close").arg(type);
        return ScriptFailed;
    }
    return Done;
}
