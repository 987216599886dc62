// The editor probe on the real editor screen: the project opened through the application's frame as a tap on its
// cell opens it (the desktop or the classic layout, as the preferences say), the real timeline's tracks and header
// buttons, the screen's state for the dump, the user's clicks, drags and keys on items found by objectName, and
// leaving through the frame's back.
#include "tools/editorprobe/editorprobe.h"
#include "tools/editorprobe/frametimes.h"

#include "controller/quickmaincontroller.h"

#include <QJSValue>
#include <QJsonArray>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QVariant>
#include <QVector>
#include <QWheelEvent>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kScreenTimeoutMs = 30000;
constexpr double kInputSettleSeconds = 0.3;
constexpr int kDragSteps = 12;

// Every item below root in the visual tree, breadth first, until visit says stop.
void walkItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &visit)
{
    QList<QQuickItem *> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (!item)
            continue;
        if (visit(item))
            return;
        queue.append(item->childItems());
    }
}

// Every object below root through both the object tree and the visual tree, each once.
void walkObjects(QObject *root, const std::function<void(QObject *)> &visit)
{
    QSet<QObject *> seen;
    QList<QObject *> queue{root};
    while (!queue.isEmpty()) {
        QObject *object = queue.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        visit(object);
        queue.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object))
            for (QQuickItem *child : item->childItems())
                queue.append(child);
    }
}

QVariant plain(const QVariant &value)
{
    return value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

QJsonArray rectangle(const QRectF &rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

EditorProbe::Code EditorProbe::openScreen(QString *error)
{
    QQuickWindow *frame = m_applicationWindow;
    // From what a tap on the project's cell calls: the frame's opening of the editor.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QMetaObject::invokeMethod(frame, "_openProject", Q_ARG(QVariant, m_projectName), Q_ARG(QVariant, m_folder));
    QObject *screen = frame->property("desktopMainView").value<QObject *>();
    if (!screen) {
        QQuickItem *stack = screenItem(QStringLiteral("stackView"));
        QObject *page = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
        screen = page && page->objectName() == QLatin1String("mainView") ? page : nullptr;
    }
    m_controller = screen ? screen->property("mainController").value<QuickMainController *>() : nullptr;
    if (!m_controller) {
        *error = QStringLiteral("the frame opened no editor screen");
        return NoDisplay;
    }
    m_screen = screen;
    watchController();
    // The first frame handed to the preview (shown before the next is composed), on the render's thread, and
    // "Opening..." gone, each noted when it happens: the loading may end before the preview's node takes a frame.
    auto firstFrameTaken = std::make_shared<std::atomic<bool>>(false);
    QuickMainController *controller = m_controller;
    QObject::connect(controller, &QuickMainController::offscreenTextureReady, controller,
                     [this, controller, clock, firstFrameTaken](int, QSize) {
                         if (firstFrameTaken->exchange(true))
                             return;
                         const double seconds = clock->elapsed() / 1000.0;
                         QMetaObject::invokeMethod(
                             controller, [this, seconds] { m_opening.insert("firstFrameSeconds", seconds); },
                             Qt::QueuedConnection);
                     }, Qt::DirectConnection);
    QObject::connect(m_controller, &QuickMainController::hideWaitingHUD, m_controller, [this, clock] {
        if (!m_opening.contains("openedSeconds"))
            m_opening.insert("openedSeconds", clock->elapsed() / 1000.0);
    });
    if (!m_controller->getErrorMessage().isEmpty()) {
        *error = QStringLiteral("the project cannot be opened: %1: %2")
                     .arg(m_controller->getErrorTitle(), m_controller->getErrorMessage());
        return ProjectFailed;
    }
    return Done;
}

// A name may be a path, "outer/inner": the item named inner inside the item named outer (rows of the inspector
// share the names of their controls). Each step takes the first item on show with that name, else the first.
QQuickItem *EditorProbe::screenItem(const QString &objectName) const
{
    QQuickItem *root = m_applicationWindow->contentItem();
    for (const QString &name : objectName.split(QLatin1Char('/'))) {
        QQuickItem *first = nullptr;
        QQuickItem *shown = nullptr;
        walkItems(root, [&](QQuickItem *item) {
            if (item->objectName() != name)
                return false;
            if (!first)
                first = item;
            if (item->isVisible())
                shown = item;
            return shown != nullptr;
        });
        root = shown ? shown : first;
        if (!root)
            return nullptr;
    }
    return root;
}

QList<QQuickItem *> EditorProbe::screenTracks() const
{
    QQuickItem *editArea = screenItem(QStringLiteral("editAreaView"));
    auto *scroll = editArea ? editArea->property("scrollView").value<QQuickItem *>() : nullptr;
    QList<QQuickItem *> tracks;
    for (const QVariant &track : plain(scroll ? scroll->property("tracks") : QVariant()).toList())
        tracks << qobject_cast<QQuickItem *>(track.value<QObject *>());
    return tracks;
}

QJsonArray EditorProbe::screenGutter() const
{
    QQuickItem *editArea = screenItem(QStringLiteral("editAreaView"));
    auto *gutter = editArea ? editArea->property("gutter").value<QQuickItem *>() : nullptr;
    QJsonArray buttons;
    for (const QVariant &value : plain(gutter ? gutter->property("buttons") : QVariant()).toList()) {
        QObject *button = value.value<QObject *>();
        buttons.append(QJsonObject{{"tag", button->property("tag").toInt()},
                                   {"type", button->property("type").toString()}});
    }
    return buttons;
}

namespace {

QJsonArray pointArray(const QPointF &p)
{
    return QJsonArray{p.x(), p.y()};
}

// The transform frame over the edited segment, in the frame's points: null when none is shown.
QJsonValue transformFrameState(QQuickItem *preview)
{
    QObject *frame = preview->property("transformView").value<QObject *>();
    if (!frame)
        return QJsonValue();
    const auto ask = [frame](const char *method) {
        QVariant value;
        QMetaObject::invokeMethod(frame, method, Q_RETURN_ARG(QVariant, value));
        return value;
    };
    QJsonArray corners, offsets;
    for (const QVariant &corner : ask("currentContentGeometryCorners").toList())
        corners.append(pointArray(corner.toPointF()));
    for (const char *offset : {"currentContentGeometryPoint0Offset", "currentContentGeometryPoint1Offset",
                               "currentContentGeometryPoint2Offset", "currentContentGeometryPoint3Offset"})
        offsets.append(pointArray(ask(offset).toPointF()));
    const QSizeF size = ask("currentContentGeometrySize").toSizeF();
    return QJsonObject{{"position", pointArray(ask("currentContentGeometryPosition").toPointF())},
                       {"size", QJsonArray{size.width(), size.height()}},
                       {"zRotation", ask("currentContentGeometryZRotation").toDouble()},
                       {"anchor", pointArray(ask("currentContentGeometryAnchorPoint").toPointF())},
                       {"pivot", pointArray(ask("currentContentGeometryPivot").toPointF())},
                       {"pointOffsets", offsets},
                       {"corners", corners},
                       {"fourPoint", ask("isFourPointPositioning").toBool()}};
}

} // namespace

QJsonValue EditorProbe::cropState() const
{
    QQuickItem *crop = screenItem(QStringLiteral("cropView"));
    if (!crop)
        return QJsonValue();
    const QRectF r = crop->property("cropRect").toRectF();
    return QJsonObject{{"cropRect", rectangle(r)},
                       {"feathering", QJsonArray{crop->property("featheringLeft").toDouble(),
                                                 crop->property("featheringTop").toDouble(),
                                                 crop->property("featheringRight").toDouble(),
                                                 crop->property("featheringBottom").toDouble()}}};
}

QJsonValue EditorProbe::screenState() const
{
    if (!onScreen())
        return QJsonValue();
    QQuickItem *focus = m_applicationWindow->activeFocusItem();
    QJsonObject state{{"title", m_applicationWindow->title()},
                      {"open", !m_screen.isNull()},
                      {"focus", focus ? QStringLiteral("%1 (%2)").arg(focus->objectName(),
                                                                     QString::fromLatin1(focus->metaObject()->className()))
                                      : QString()}};
    if (m_screen) {
        QVariant values;
        QMetaObject::invokeMethod(m_screen, "layoutValues", Q_RETURN_ARG(QVariant, values));
        state.insert("layout", QJsonObject::fromVariantMap(plain(values).toMap()));
        state.insert("playing", m_screen->property("playing").toBool());
        if (QQuickItem *preview = screenItem(QStringLiteral("playbackView"))) {
            state.insert("preview", rectangle(preview->mapRectToScene(preview->boundingRect())));
            state.insert("fullscreen", preview->property("fullscreen").toBool());
            state.insert("editingMode", preview->property("editingMode").toInt());
            state.insert("transformFrame", transformFrameState(preview));
            state.insert("crop", cropState());
            state.insert("mediaPreview", mediaPreviewState());
            state.insert("gifSearch", gifSearchState());
            state.insert("explorer", explorerState());
        }
        state.insert("imagePicker", imagePickerState());
    }
    QJsonArray popups;
    walkObjects(m_applicationWindow->contentItem(), [&popups](QObject *object) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool() && !object->objectName().isEmpty())
            popups.append(object->objectName());
    });
    state.insert("popups", popups);
    state.insert("toolBars", toolBarsState());
    state.insert("inspector", inspectorState());
    state.insert("rangeSelection", rangeSelectionState());
    return state;
}

// The desktop layout's segment inspector once made: whether it is on show, whether it is in its keyframe mode, and
// the span its transitions list shows selected (0 for none); null in the classic layout or before the first edit.
QJsonValue EditorProbe::inspectorState() const
{
    auto *inspector = m_screen ? m_screen->property("segmentInspectorView").value<QQuickItem *>() : nullptr;
    if (!inspector)
        return QJsonValue();
    QObject *list = nullptr;
    walkObjects(inspector, [&list](QObject *object) {
        if (!list && object->property("selectedTransitionId").isValid())
            list = object;
    });
    return QJsonObject{{"visible", inspector->isVisible()},
                       {"keyframeMode", inspector->property("transitionEditing").toBool()},
                       {"selectedTransitionId", list ? list->property("selectedTransitionId").toInt() : 0}};
}

// The timeline's range selection while one is on: its start (the second pointer's time) and end (the main
// pointer's), and the tags of the tracks whose rectangles are switched on; null otherwise.
QJsonValue EditorProbe::rangeSelectionState() const
{
    QQuickItem *editArea = screenItem(QStringLiteral("editAreaView"));
    auto *scrollView = editArea ? editArea->property("scrollView").value<QQuickItem *>() : nullptr;
    if (!scrollView || !scrollView->property("selecting").toBool())
        return QJsonValue();
    QJsonArray included;
    for (QQuickItem *track : screenTracks()) {
        QVariant on;
        QMetaObject::invokeMethod(track, "selectionEnabled", Q_RETURN_ARG(QVariant, on));
        if (on.toBool())
            included.append(track->property("tag").toInt());
    }
    return QJsonObject{{"start", scrollView->property("selectionStart").toDouble()},
                       {"end", scrollView->property("selectionEnd").toDouble()},
                       {"includedTracks", included}};
}

// The classic layout's segment and keyframe tool bars on show: whether each is obscured, its scroll offset and its
// buttons in order with their states; and the selection modes' command bar with its title.
QJsonValue EditorProbe::toolBarsState() const
{
    QJsonArray bars;
    for (const QString &name : {QStringLiteral("scrollableToolBar"), QStringLiteral("scrollableToolBar2")}) {
        QQuickItem *bar = screenItem(name);
        if (!bar || !bar->isVisible())
            continue;
        QList<QQuickItem *> found;
        walkObjects(bar, [&found](QObject *object) {
            auto *item = qobject_cast<QQuickItem *>(object);
            if (item && item->objectName().startsWith(QLatin1String("toolBarButton")) && !found.contains(item))
                found.append(item);
        });
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        QJsonArray buttons;
        for (QQuickItem *button : found)
            buttons.append(QJsonObject{{"cmdId", button->property("cmdId").toInt()},
                                       {"tip", button->property("tipText").toString()},
                                       {"enabled", button->isEnabled()},
                                       {"selected", button->property("selected").toBool()},
                                       {"highlighted", button->property("highlighted").toBool()}});
        QVariant offset;
        QMetaObject::invokeMethod(bar, "contentOffset", Q_RETURN_ARG(QVariant, offset));
        bars.append(QJsonObject{{"name", name}, {"obscured", !bar->isEnabled()},
                                {"contentOffset", offset.toPointF().x()}, {"buttons", buttons}});
    }
    QJsonObject state{{"bars", bars}};
    QQuickItem *selection = screenItem(QStringLiteral("segmentBatchSelectionView"));
    if (selection && selection->isVisible()) {
        QQuickItem *title = nullptr;
        walkObjects(selection, [&title](QObject *object) {
            if (object->objectName() == QLatin1String("selectionBarTitle"))
                title = qobject_cast<QQuickItem *>(object);
        });
        state.insert("selection", QJsonObject{{"name", selection->objectName()},
                                              {"title", title ? title->property("text").toString() : QString()}});
    }
    return state;
}

namespace {

// An item inside a scrolled column (the inspector's rows) or row (a tool bar's buttons) is scrolled into view
// first, as the user scrolls to it.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        auto *content = parent->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        const QRectF place = item->mapRectToItem(content, item->boundingRect());
        const bool across = parent->property("contentWidth").toDouble() > parent->width();
        const double start = across ? place.x() : place.y();
        const double end = across ? place.right() : place.bottom();
        const double extent = across ? parent->width() : parent->height();
        const char *offset = across ? "contentX" : "contentY";
        const double shown = parent->property(offset).toDouble();
        if (start >= shown && end <= shown + extent)
            return;
        const double most = std::max(0.0, parent->property(across ? "contentWidth" : "contentHeight").toDouble() - extent);
        parent->setProperty(offset, std::clamp(start, 0.0, most));
        QTest::qWait(100);
        return;
    }
}

// The point of an item at fractions of its size ("at": [fx, fy], its centre unless given), in window points.
QPoint pointOf(QQuickItem *item, const QJsonObject &operation)
{
    scrollIntoView(item);
    const QJsonArray at = operation.value("at").toArray();
    const double fx = at.size() == 2 ? at.at(0).toDouble() : 0.5;
    const double fy = at.size() == 2 ? at.at(1).toDouble() : 0.5;
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

} // namespace

EditorProbe::Code EditorProbe::click(const QJsonObject &operation, QString *error)
{
    QQuickItem *item = onScreen() ? screenItem(operation.value("name").toString()) : nullptr;
    if (!item || !item->isVisible()) {
        *error = onScreen() ? QStringLiteral("no item \"%1\" on show").arg(operation.value("name").toString())
                            : QStringLiteral("only the editor screen takes clicks (--screen)");
        return ScriptFailed;
    }
    const QPoint point = pointOf(item, operation);
    if (operation.value("double").toBool())
        QTest::mouseDClick(m_applicationWindow, Qt::LeftButton, Qt::NoModifier, point);
    else
        QTest::mouseClick(m_applicationWindow, Qt::LeftButton, Qt::NoModifier, point);
    return wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
}

namespace {

// Runs the event loop while a precise timer calls tick every intervalMs, until tick returns false.
void runTicks(int intervalMs, const std::function<bool()> &tick)
{
    QEventLoop loop;
    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    pacer.setInterval(intervalMs);
    QObject::connect(&pacer, &QTimer::timeout, &loop, [&] {
        if (!tick()) {
            pacer.stop();
            loop.quit();
        }
    });
    pacer.start();
    loop.exec();
}

} // namespace

EditorProbe::Code EditorProbe::drag(const QJsonObject &operation, QString *error)
{
    QQuickItem *item = onScreen() ? screenItem(operation.value("name").toString()) : nullptr;
    const QJsonArray by = operation.value("by").toArray();
    if (!item || !item->isVisible() || by.size() != 2) {
        *error = QStringLiteral("\"name\" names an item on show of the editor screen (--screen) and \"by\" the "
                                "distance [dx, dy] in points");
        return ScriptFailed;
    }
    const QPoint from = pointOf(item, operation);
    const QPoint distance(by.at(0).toInt(), by.at(1).toInt());
    const int steps = std::max(1, operation.value("steps").toInt(kDragSteps));
    const int stepMs = std::max(1, operation.value("stepMs").toInt(10));
    std::unique_ptr<FrameTimes> frames;
    if (operation.value("measure").toBool())
        frames = std::make_unique<FrameTimes>(m_applicationWindow);
    QTest::mousePress(m_applicationWindow, Qt::LeftButton, Qt::NoModifier, from);
    // A press held still first (the timeline's pointer starts a range selection after 500 ms).
    const int holdMs = operation.value("holdMs").toInt();
    if (holdMs > 0)
        waitFor([] { return false; }, holdMs);
    // The moves come from a timer while the event loop runs, as a pointer's do. A move given to QTest with a delay
    // sleeps in steps of 10 ms, and a frame the render thread has finished meanwhile waits for the sleeping GUI
    // thread to synchronise the next one: the times would measure the sleeps.
    // With "ms" the drag lasts that long and the pointer is where the clock says at every move, as a mouse's is
    // when the window is late to take its moves; otherwise each move goes one step further.
    const int durationMs = operation.value("ms").toInt();
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    runTicks(stepMs, [&] {
        // The events' own times step on as the pointer's do, for the velocity a flickable takes from them.
        QTest::lastMouseTimestamp += stepMs;
        const bool done = durationMs > 0 ? clock.elapsed() >= durationMs : step == steps;
        if (done) {
            if (frames)
                frames->markEnd();
            QTest::mouseRelease(m_applicationWindow, Qt::LeftButton, Qt::NoModifier, from + distance, 0);
            return false;
        }
        ++step;
        if (frames)
            frames->markMove();
        const QPoint at = durationMs > 0 ? from + distance * (double(clock.elapsed()) / durationMs)
                                         : from + distance * step / steps;
        QTest::mouseMove(m_applicationWindow, at, 0);
        return true;
    });
    // The frames after the release still count for the last moves' wait.
    const Code settled = wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
    if (frames)
        m_drags.append(frames->summary(operation.value("name").toString()));
    return settled;
}

EditorProbe::Code EditorProbe::redraw(const QJsonObject &operation, QString *error)
{
    if (!onScreen()) {
        *error = QStringLiteral("only the editor screen redraws (--screen)");
        return ScriptFailed;
    }
    // Items hidden meanwhile, to tell what each part of the window costs a frame.
    QList<QQuickItem *> hidden;
    for (const QJsonValue &name : operation.value("hide").toArray()) {
        QQuickItem *item = screenItem(name.toString());
        if (!item) {
            *error = QStringLiteral("no item \"%1\" to hide").arg(name.toString());
            return ScriptFailed;
        }
        if (item->isVisible()) {
            item->setVisible(false);
            hidden << item;
        }
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 duration = qint64(operation.value("seconds").toDouble(2) * 1000);
    // Asked more often than any frame can be drawn: every frame follows the one before at once.
    FrameTimes frames(m_applicationWindow);
    runTicks(2, [&] {
        m_applicationWindow->update();
        return clock.elapsed() < duration;
    });
    QStringList names;
    for (const QJsonValue &name : operation.value("hide").toArray())
        names << name.toString();
    m_drags.append(frames.summary(QStringLiteral("(redraw") + (names.isEmpty() ? QString() : QStringLiteral(" without ")
                                  + names.join(QStringLiteral(", "))) + QLatin1Char(')')));
    for (QQuickItem *item : hidden)
        item->setVisible(true);
    return wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::wheel(const QJsonObject &operation, QString *error)
{
    QQuickItem *item = onScreen() ? screenItem(operation.value("name").toString()) : nullptr;
    if (!item || !item->isVisible() || !operation.contains("notches")) {
        *error = QStringLiteral("\"name\" names an item on show of the editor screen (--screen) and \"notches\" the "
                                "wheel's turn (positive: away from the user)");
        return ScriptFailed;
    }
    const QPointF point = pointOf(item, operation);
    const int notches = operation.value("notches").toInt();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(point, QPointF(m_applicationWindow->mapToGlobal(point.toPoint())), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_applicationWindow, &event);
    }
    return wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::key(const QJsonObject &operation, QString *error)
{
    const QKeySequence sequence(operation.value("key").toString());
    if (!onScreen() || sequence.isEmpty()) {
        *error = QStringLiteral("\"key\" names a key as a shortcut reads (\"Space\", \"Ctrl+Z\"), on the editor "
                                "screen (--screen)");
        return ScriptFailed;
    }
    const int combined = sequence[0];
    QTest::keyClick(m_applicationWindow, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    return wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::leaveScreen(QString *error)
{
    // The frame's back, as the navigation's back button or the preview's hide button asks for it.
    const bool desktop = !m_applicationWindow->property("desktopMainView").isNull()
                         && m_applicationWindow->property("desktopMainView").value<QObject *>();
    QMetaObject::invokeMethod(m_applicationWindow, desktop ? "_leaveDesktopEditor" : "_back");
    // Gone, or back in the editor after a leaving that could not save.
    bool sawLeaving = false;
    const auto gone = [this] { return m_screen.isNull() || !m_screen->property("visible").toBool(); };
    waitFor([&] {
        if (gone())
            return true;
        sawLeaving = sawLeaving || m_screen->property("leaving").toBool();
        return sawLeaving && !m_screen->property("leaving").toBool();
    }, kScreenTimeoutMs);
    if (!gone()) {
        *error = QStringLiteral("the editor stayed open (the project could not be saved)");
        return OutputFailed;
    }
    m_controller = nullptr;
    return wait(QJsonObject{{"seconds", kInputSettleSeconds}}, error);
}

void EditorProbe::setPointerTime(double time)
{
    if (onScreen())
        emit m_controller->scrollEditAreaToTime(float(time), false);
    else
        m_harness->setProperty("pointerTime", time);
}
