// bench_transformframe: the transform frame as a user drags a picture around the preview, through the editor probe
// on the real editor screen (--screen desktop, a 1920 x 1080 window). Eight 1920 x 1080 picture layers lie over each
// other on eight tracks; the top one is edited (a double-click on its segment), and its frame's body is dragged
// across the preview three times, each drag 1.92 s long, by a pointer that moves like a 250 Hz mouse: a move every
// 4 ms (480 moves a drag), the pointer where the clock says at each (moves the window was late to take are folded
// into the next, as the windowing system's are). The window takes in every move as it comes and draws the latest one at its next frame, so
// while the pointer moves the window's frame-to-frame time is what showing a move costs: the figure this bench is
// for. Target: under 16 ms at the 95th percentile.
//
// Printed for each drag: the frame-to-frame times while the pointer moves, median and 95th percentile (each frame
// repaints the frame; the engine composes the moved layer once, on the release); the frames' own work on the render
// thread (synchronisation, rendering and swap); for every move the time from its sending to the swap of the first
// frame showing it (latency); and how many moves one frame showed on average. Then the same window redrawn frame
// after frame with nothing changed, whole and with parts of it hidden (the frame, the timeline, the inspector, the
// video), which tells what a move costs beyond the window's own redraw.
//
//   usage: bench_transformframe
//   (needs a display, OpenGL ES 3.0 and a sound server:
//    bash scripts/with-test-env.sh build/bench/transformframe/bench_transformframe)

#include "avframework/platform/avprocessexit.h"
#include "bench/support/editorprobeprojects.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kLayers = 8;
// A 250 Hz mouse, and each drag's length.
constexpr int kMoveMs = 4;
constexpr int kDragMs = 1920;

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.process(app);
    QTextStream out(stdout);

    QTemporaryDir dir;
    ProjectManager::setWorkingDirectory(dir.filePath(QStringLiteral("work")));
    SegmentPropertyMapList maps;
    for (int layer = 0; layer < kLayers; ++layer) {
        QImage picture(1920, 1080, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.fillRect(QRect(120 * layer, 60 * layer, 960, 540), QColor::fromHsv(45 * layer, 200, 230));
        painter.end();
        const QString file = dir.filePath(QStringLiteral("layer%1.png").arg(layer));
        if (!picture.save(file)) {
            out << "cannot write the pictures\n";
            return 1;
        }
        maps.push_back(EditorProbeProjects::segmentMap(QStringLiteral("IMAGE"), 0, 10, layer + 1, file));
        maps.back()->setText(QStringLiteral("UId"), QStringLiteral("layer%1").arg(layer));
    }
    if (!EditorProbeProjects::writeProject(QStringLiteral("Layers"), maps)) {
        out << "cannot write the project\n";
        return 1;
    }
    QJsonArray operations{QJsonObject{{"op", "openWindow"}, {"width", 1920}, {"height", 1080}},
                          QJsonObject{{"op", "open"}, {"seconds", 120}},
                          QJsonObject{{"op", "click"}, {"name", "segmentView-layer0"}, {"at", QJsonArray{0.6, 0.8}},
                                      {"double", true}},
                          QJsonObject{{"op", "wait"}, {"seconds", 1}}};
    for (const auto &by : {QJsonArray{300, 150}, QJsonArray{-300, -150}, QJsonArray{200, -100}})
        operations.append(QJsonObject{{"op", "drag"}, {"name", "transformView"}, {"by", by}, {"ms", kDragMs},
                                      {"stepMs", kMoveMs}, {"measure", true}});
    // The same window redrawn with nothing changed: with the frame, without it, and without the other large parts
    // of the screen, so that what a move costs beyond the window's own redraw shows.
    for (const QJsonArray &hide : {QJsonArray{}, QJsonArray{"transformView"},
                                   QJsonArray{"transformView", "editAreaView"},
                                   QJsonArray{"transformView", "inspectorArea"},
                                   QJsonArray{"transformView", "editAreaView", "inspectorArea", "videoView"}})
        operations.append(QJsonObject{{"op", "redraw"}, {"seconds", 2}, {"hide", hide}});
    QString error;
    const QJsonObject dump = EditorProbeProjects::runProbe(QStringLiteral(KLZ_EDITOR_PROBE), QStringLiteral("Layers"),
                                                           operations, QDir(dir.path()), &error);
    if (dump.isEmpty()) {
        out << error << '\n';
        return 1;
    }
    const QJsonObject composition = dump.value("engine").toObject().value("composition").toObject();
    out << QStringLiteral("dragging the transform frame over %1 layers, composition %2 x %3\n")
               .arg(kLayers)
               .arg(composition.value("width").toInt())
               .arg(composition.value("height").toInt());
    // Beside the frame-to-frame times: each frame's own work on the render thread, for each move the time from its
    // sending to the swap of the first frame showing it, and the moves a frame showed on average.
    out << "drag  moves  frames  median ms  p95 ms  work median  work p95  latency median  latency p95  moves/frame\n";
    int index = 0;
    for (const QJsonValue &value : dump.value("drags").toArray()) {
        const QJsonObject drag = value.toObject();
        const bool redraw = drag.value("name").toString().startsWith(QLatin1Char('('));
        const QString latency = redraw ? QStringLiteral("%1  %2  %3").arg("-", 14).arg("-", 11).arg("-", 11)
                                       : QStringLiteral("%1  %2  %3")
                                             .arg(drag.value("latencyMedianMs").toDouble(), 14, 'f', 2)
                                             .arg(drag.value("latencyP95Ms").toDouble(), 11, 'f', 2)
                                             .arg(drag.value("moves").toInt()
                                                      / std::max(1.0, drag.value("frames").toDouble()), 11, 'f', 2);
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8%9\n")
                   .arg(redraw ? QStringLiteral("   -") : QString::number(++index).rightJustified(4))
                   .arg(drag.value("moves").toInt(), 5)
                   .arg(drag.value("frames").toInt(), 6)
                   .arg(drag.value("medianMs").toDouble(), 9, 'f', 2)
                   .arg(drag.value("p95Ms").toDouble(), 6, 'f', 2)
                   .arg(drag.value("workMedianMs").toDouble(), 11, 'f', 2)
                   .arg(drag.value("workP95Ms").toDouble(), 8, 'f', 2)
                   .arg(latency)
                   .arg(redraw ? QStringLiteral("  ") + drag.value("name").toString() : QString());
    }
    if (!dump.value("screen").toObject().value("transformFrame").isObject())
        out << "(no transform frame was shown: the drags moved nothing)\n";
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
