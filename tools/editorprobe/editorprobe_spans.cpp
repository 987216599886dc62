/*
 * Turns one scripted span operation into a call, by name, on the editor screen's edit area item.
 * The item and its edited segment are looked up first, so a missing screen or segment ends the
 * operation before anything is invoked. The command then picks the function and its arguments, and
 * the preview is settled before the result goes back to the script.
 */
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QHash>
#include <QJsonObject>
#include <QPointF>
#include <QQuickItem>
#include <QVariant>

// The timeline's keyframe span commands on the edited segment of the real editor screen, as its tool bars and the
// inspector give them: "add" runs a ready-made transition ("cmdId", 10201 custom to 10228 wipe out), "addPopup" and
// "easingPopup" open the transitions and easing popups as their buttons do (their rows are then clicked by name),
// and the others act on the span "transitionId".
EditorProbe::Code EditorProbe::spanCommand(const QJsonObject &operation, QString *error)
{
    // Commands that share one signature, the segment and a transition id, so a further one of that
    // shape needs just a row here and its name in the error text below.
    static const QHash<QString, const char *> spanFunctions = {
        {QStringLiteral("duplicate"), "segmentTransitionEditingDuplicate"},
        {QStringLiteral("remove"), "segmentTransitionEditingRemove"},
        {QStringLiteral("rotateClockwise"), "segmentTransitionEditingRotateClockwise"},
        {QStringLiteral("rotateCounterClockwise"), "segmentTransitionEditingRotateCounterClockwise"},
        {QStringLiteral("flipHorizontally"), "segmentTransitionEditingFlipHorizontally"},
        {QStringLiteral("flipVertically"), "segmentTransitionEditingFlipVertically"},
        {QStringLiteral("perspective"), "segmentTransitionEditingPerspective"},
    };
    QQuickItem *editArea = onScreen() ? screenItem(QStringLiteral("editAreaView")) : nullptr;
    if (!editArea) {
        *error = QStringLiteral("keyframe span commands act on the editor screen's timeline (--screen)");
        return ScriptFailed;
    }
    // A missing property or one of another type converts to null, so both lookups end in the check
    // below. That check also covers "add" and the popups, which never pass the segment on.
    QQuickItem *view = editArea->property("editingSegmentView").value<QQuickItem *>();
    auto *segment = view ? view->property("segment").value<QuickSegment *>() : nullptr;
    if (!segment) {
        *error = QStringLiteral("no segment is edited (\"select\" one first)");
        return ScriptFailed;
    }
    const QString command = operation.value("command").toString();
    // An invalid QVariant, which a QML function receives as undefined.
    const QVariant none;
    const QVariant container = QVariant::fromValue<QObject *>(editArea->window()->contentItem());
    // Centred, 10 units above the window's bottom edge: a 1280 by 720 window gives (640, 710).
    const QPointF below(editArea->window()->width() / 2.0, editArea->window()->height() - 10.0);
    if (command == QLatin1String("add")) {
        QMetaObject::invokeMethod(editArea, "addTransitionWithCommand",
                                  Q_ARG(QVariant, operation.value("cmdId").toInt()));
    } else if (command == QLatin1String("addPopup") || command == QLatin1String("easingPopup")) {
        const char *function = command == QLatin1String("addPopup") ? "addTransitionAndShowPopupOnButton"
                                                                    : "popupEasingFunctionViewOnButton";
        // invokeMethod matches the argument count and types as well as the name, so each value is
        // wrapped in a QVariant, the type of untyped QML parameters.
        QMetaObject::invokeMethod(editArea, function, Q_ARG(QVariant, none), Q_ARG(QVariant, below),
                                  Q_ARG(QVariant, 0), Q_ARG(QVariant, none), Q_ARG(QVariant, container));
    } else if (spanFunctions.contains(command)) {
        // An absent or non-numeric "transitionId" arrives as 0.
        QMetaObject::invokeMethod(editArea, spanFunctions.value(command),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)),
                                  Q_ARG(QVariant, operation.value("transitionId").toInt()));
    } else {
        *error = QStringLiteral("\"command\" is add, addPopup, easingPopup, duplicate, remove, rotateClockwise, "
                                "rotateCounterClockwise, flipHorizontally, flipVertically or perspective");
        return ScriptFailed;
    }
    return settlePreview(error);
}
