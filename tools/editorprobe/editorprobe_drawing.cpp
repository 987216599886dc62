// The drawing mode of the real editor screen: a drawing segment opened on the preview's canvas, strokes painted
// with the mouse as a user paints them, and the drawing ended with Done or cancelled.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quicksegment.h"
#include "views/quickcanvasview.h"

#include <QColor>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// The canvas takes a pencil move every 33 ms at most.
constexpr int kMoveDelayMs = 40;
constexpr int kStepsPerLeg = 4;
constexpr double kSettleSeconds = 0.3;
// The drawing mode slides the preview's panels into place as it opens: a stroke begun meanwhile lands elsewhere
// on the canvas than it was aimed at. The strokes wait until the canvas has stood still over this many frames shown.
constexpr int kStillFrames = 3;
constexpr int kStillTimeoutMs = 10000;

QPointF canvasPoint(QQuickItem *canvas, const QJsonValue &fraction)
{
    const QJsonArray at = fraction.toArray();
    return canvas->mapToScene(QPointF(canvas->width() * at.at(0).toDouble(), canvas->height() * at.at(1).toDouble()));
}

// The stroke's paint and tool on the canvas, as the panels set them.
void applyStroke(QuickCanvasView *canvas, const QJsonObject &stroke)
{
    if (stroke.contains("tool"))
        canvas->setCurrentShapeById(stroke.value("tool").toInt());
    if (stroke.value("rubber").toBool()) {
        canvas->setRubberMode(true);
    } else if (stroke.contains("color")) {
        canvas->setRubberMode(false);
        canvas->setPatternImageNull();
        canvas->setColor(QColor(stroke.value("color").toString()));
    }
    if (stroke.contains("width"))
        canvas->setLineWidth(float(stroke.value("width").toDouble()));
    if (stroke.contains("hardness"))
        canvas->setHardness(float(stroke.value("hardness").toDouble()));
}

} // namespace

bool EditorProbe::canvasStandsStill(QQuickItem *canvas)
{
    QQuickWindow *shown = window();
    const auto place = [canvas] { return canvas->mapRectToScene(QRectF(0, 0, canvas->width(), canvas->height())); };
    QRectF last = place();
    int stillFrames = 0;
    // The watch ends with this function.
    QObject context;
    QObject::connect(shown, &QQuickWindow::frameSwapped, &context, [&] {
        const QRectF now = place();
        stillFrames = now == last ? stillFrames + 1 : 0;
        last = now;
    }, Qt::QueuedConnection);
    const bool still = waitFor([&] {
        shown->update();
        return stillFrames >= kStillFrames;
    }, kStillTimeoutMs);
    QObject::disconnect(shown, nullptr, &context, nullptr);
    return still;
}

EditorProbe::Code EditorProbe::draw(const QJsonObject &operation, QString *error)
{
    QQuickItem *playback = onScreen() ? screenItem(QStringLiteral("playbackView")) : nullptr;
    if (!playback) {
        *error = QStringLiteral("only the editor screen draws (--screen)");
        return ScriptFailed;
    }
    if (operation.contains("uid")) {
        QuickSegment *handle = handleWithUid(operation.value("uid").toString());
        if (!handle || handle->type() != QLatin1String("DRAWING")) {
            *error = QStringLiteral("\"uid\" names no drawing segment of the timeline");
            return ScriptFailed;
        }
        QMetaObject::invokeMethod(playback, "editDrawingOnSegment",
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(handle)));
    }
    auto *canvas = qobject_cast<QuickCanvasView *>(playback->property("canvasView").value<QQuickItem *>());
    if (!canvas) {
        *error = QStringLiteral("no drawing is open on the preview: \"uid\" opens one");
        return ScriptFailed;
    }
    QQuickWindow *shown = window();
    if (!operation.value("strokes").toArray().isEmpty() && !canvasStandsStill(canvas)) {
        *error = QStringLiteral("the canvas still moved %1 s after the drawing opened").arg(kStillTimeoutMs / 1000);
        return ScriptFailed;
    }
    for (const QJsonValue &value : operation.value("strokes").toArray()) {
        const QJsonObject stroke = value.toObject();
        const QJsonArray points = stroke.value("points").toArray();
        if (points.isEmpty()) {
            *error = QStringLiteral("a stroke needs \"points\": [[fx, fy], ...] in fractions of the canvas");
            return ScriptFailed;
        }
        applyStroke(canvas, stroke);
        QTest::mousePress(shown, Qt::LeftButton, Qt::NoModifier, canvasPoint(canvas, points.first()).toPoint());
        for (int i = 1; i < points.size(); ++i) {
            const QPointF from = canvasPoint(canvas, points.at(i - 1)), to = canvasPoint(canvas, points.at(i));
            for (int step = 1; step <= kStepsPerLeg; ++step)
                QTest::mouseMove(shown, (from + (to - from) * (double(step) / kStepsPerLeg)).toPoint(), kMoveDelayMs);
        }
        QTest::mouseRelease(shown, Qt::LeftButton, Qt::NoModifier, canvasPoint(canvas, points.last()).toPoint(),
                            kMoveDelayMs);
    }
    for (const QJsonValue &command : operation.value("commands").toArray()) {
        const QString name = command.toString();
        if (name == QLatin1String("undo"))
            canvas->undo();
        else if (name == QLatin1String("redo"))
            canvas->redo();
        else if (name == QLatin1String("clear"))
            canvas->clearCanvas();
        else {
            *error = QStringLiteral("\"commands\" are \"undo\", \"redo\" and \"clear\"");
            return ScriptFailed;
        }
    }
    const QString end = operation.value("end").toString();
    if (end == QLatin1String("done") || end == QLatin1String("cancel"))
        QMetaObject::invokeMethod(playback, "endEditDrawing", Q_ARG(QVariant, end == QLatin1String("done")));
    Code code = wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
    return code == Done && end == QLatin1String("done") ? settle(30000, error) : code;
}
