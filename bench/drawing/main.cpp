// bench_drawing: how immediate painting stays on a large drawing canvas. A window shows the preview (the real
// controller and engine, with a picture on the timeline) and over it the drawing canvas, its picture 1920 x 1080
// (or --canvas), as the drawing mode lays it out. A long stroke is then painted with synthetic mouse events, twice:
//
//  1. Per move: the mouse moves once every 34 ms (each move reaches the pencil, which takes one every 33 ms); for
//     every move the program times the GUI thread's work it causes: the move's handling, then, once the tool's
//     deferred redraw is due, the redraw (the picture restored and repainted where the stroke's new piece lies) and
//     the window's synchronisation (the item repainting and handing over the part that changed).
//  2. Frame to frame: the mouse moves at 125 Hz, as a desktop mouse does, while the window renders frame after
//     frame; the program records the interval between frames.
//
// The stroke is a long zigzag across the whole canvas, so that late moves find a stroke of hundreds of pieces. It
// prints the distributions (median, 95th percentile, largest), the stroke's length and the render loop.
//
//   usage: bench_drawing [--moves 300] [--canvas 1920x1080] [--window 1280x720] [--tool pencil|spray|rubber]
//                        [--width 30] [--hardness 1]
//   (needs a display and OpenGL ES 3.0: bash scripts/with-test-env.sh build/bench/drawing/bench_drawing)

#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "avframework/avengine.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "tests/controller/support/projectfixtures.h"
#include "bench/support/benchpicture.h"
#include "bench/support/distribution.h"
#include "tests/quickui/shellstartup.h"
#include "views/quickcanvasview.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char *const kScene = R"(
import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
Rectangle {
    color: "black"
    AVMainController { id: controller; objectName: "controller" }
    Loader {
        objectName: "loader"; anchors.fill: parent; active: false
        sourceComponent: AVVideoView { objectName: "preview"; anchors.fill: parent; mainController: controller }
    }
    CanvasView { objectName: "canvas"; anchors.fill: parent }
}
)";

constexpr int kFrameTimeoutMs = 2000;

QSize sizeOption(const QString &text, const QSize &fallback)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
    return size.isEmpty() ? fallback : size;
}

// The i-th of n points of a zigzag over the whole item, 24 rows of back and forth.
QPointF strokePoint(int i, int n, const QSizeF &item)
{
    const int rows = 24;
    const double along = double(i) / double(std::max(1, n - 1)) * rows;
    const int row = std::min(rows - 1, int(along));
    const double fraction = along - row;
    const double x = 20 + (item.width() - 40) * (row % 2 ? 1 - fraction : fraction);
    const double y = 20 + (item.height() - 40) * (row + fraction) / rows;
    return QPointF(x, y);
}

void send(QQuickView &view, QEvent::Type type, const QPointF &at)
{
    QMouseEvent event(type, at, at, view.mapToGlobal(at.toPoint()), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

bool waitForFrame(QQuickView &view)
{
    QEventLoop loop;
    bool swapped = false;
    QTimer::singleShot(kFrameTimeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] { swapped = true; loop.quit(); },
                     Qt::QueuedConnection);
    view.update();
    loop.exec();
    return swapped;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption movesOption(QStringLiteral("moves"), QStringLiteral("Mouse moves of each stroke."),
                                         QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption canvasOption(QStringLiteral("canvas"), QStringLiteral("The canvas picture's size."),
                                          QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption windowOption(QStringLiteral("window"), QStringLiteral("The window's size."),
                                          QStringLiteral("WxH"), QStringLiteral("1280x720"));
    const QCommandLineOption toolOption(QStringLiteral("tool"), QStringLiteral("pencil, spray or rubber."),
                                        QStringLiteral("tool"), QStringLiteral("pencil"));
    const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("Line width in canvas pixels."),
                                         QStringLiteral("pixels"), QStringLiteral("30"));
    const QCommandLineOption hardnessOption(QStringLiteral("hardness"), QStringLiteral("The paint's opacity."),
                                            QStringLiteral("0..1"), QStringLiteral("1"));
    parser.addOptions({movesOption, canvasOption, windowOption, toolOption, widthOption, hardnessOption});
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.process(arguments);
    const int moves = std::max(10, parser.value(movesOption).toInt());
    const QSize canvasSize = sizeOption(parser.value(canvasOption), QSize(1920, 1080));
    const QSize windowSize = sizeOption(parser.value(windowOption), QSize(1280, 720));
    const QString tool = parser.value(toolOption);
    QTextStream out(stdout);

    registerQmlTypes();
    ContextObjects objects;
    objects.app.setAnimationEnabled(false);
    QTemporaryDir dir;
    if (!dir.isValid() || !ProjectFixtures::useWorkingDirectory(dir.filePath(QStringLiteral("work")))
        || !ProjectFixtures::writeProject(QStringLiteral("Drawing"), ProjectFixtures::Settings())) {
        out << "the project cannot be written\n";
        return 1;
    }

    QQuickView view;
    objects.publish(view.engine()->rootContext());
    QQmlComponent component(view.engine());
    component.setData(kScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        out << "the scene does not load: " << component.errorString() << "\n";
        return 1;
    }
    view.setContent(QUrl(), &component, root);
    view.resize(windowSize);
    root->setSize(QSizeF(windowSize));
    auto *controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    auto *canvas = root->findChild<QuickCanvasView *>(QStringLiteral("canvas"));
    if (!controller->init(QStringLiteral("Drawing"), QString())) {
        out << "the project does not open\n";
        return 1;
    }
    view.show();
    root->findChild<QQuickItem *>(QStringLiteral("loader"))->setProperty("active", true);
    QElapsedTimer waited;
    waited.start();
    while (!controller->engine() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!controller->engine()) {
        out << "no preview: the engine was not built\n";
        return 1;
    }
    AVEngine_AddImageSegment(controller->engine(), 1, BenchPicture_Write(dir.path(), QSize(640, 360)).toUtf8().constData(), false, 0.0, 10.0);
    AVEngine_UpdateDuration(controller->engine());
    controller->preparePlay(0);

    // As the drawing mode sets the canvas up.
    canvas->initWithCanvasSize(canvasSize.width(), canvasSize.height());
    canvas->setLineWidth(parser.value(widthOption).toFloat());
    canvas->setHardness(parser.value(hardnessOption).toFloat());
    canvas->setColor(QColor(255, 220, 0));
    if (tool == QLatin1String("spray"))
        canvas->setCurrentShapeById(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_SPRAY);
    if (tool == QLatin1String("rubber")) {
        QPixmap filled(canvasSize);
        filled.fill(QColor(0, 160, 80));
        canvas->setCanvasImage(filled);
        canvas->setRubberMode(true);
    }
    for (int i = 0; i < 10; ++i)
        waitForFrame(view);

    // 1. Per move: each move on its own, its redraw and the window's synchronisation timed.
    const QSizeF item(canvas->width(), canvas->height());
    std::vector<double> moveMs;
    send(view, QEvent::MouseButtonPress, canvas->mapToScene(strokePoint(0, moves, item)));
    for (int i = 1; i < moves; ++i) {
        QThread::msleep(34);
        QElapsedTimer work;
        work.start();
        send(view, QEvent::MouseMove, canvas->mapToScene(strokePoint(i, moves, item)));
        qint64 busy = work.nsecsElapsed();
        // The tool redraws 10 ms after the move; the redraw, and the update it asks for, run here.
        QThread::msleep(11);
        work.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        busy += work.nsecsElapsed();
        moveMs.push_back(double(busy) / 1e6);
    }
    send(view, QEvent::MouseButtonRelease, canvas->mapToScene(strokePoint(moves - 1, moves, item)));
    waitForFrame(view);

    // 2. Frame to frame: first the window alone, rendering frame after frame, then a 125 Hz mouse over a second
    // stroke meanwhile.
    canvas->clearCanvas();
    waitForFrame(view);
    std::vector<double> idleMs;
    std::vector<double> intervalMs;
    std::vector<double> *recording = &idleMs;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSwap = -1;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastSwap >= 0 && recording)
            recording->push_back(double(now - lastSwap) / 1e6);
        lastSwap = now;
        if (recording)
            view.update();
    }, Qt::QueuedConnection);
    view.update();
    QEventLoop idle;
    QTimer::singleShot(2000, &idle, &QEventLoop::quit);
    idle.exec();
    recording = &intervalMs;
    lastSwap = -1;
    int sent = 0;
    QEventLoop stroke;
    QTimer mouse;
    mouse.setTimerType(Qt::PreciseTimer);
    mouse.setInterval(8);
    QObject::connect(&mouse, &QTimer::timeout, &view, [&] {
        const QPointF at = canvas->mapToScene(strokePoint(sent, moves * 4, item));
        send(view, sent == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, at);
        if (++sent >= moves * 4) {
            send(view, QEvent::MouseButtonRelease, at);
            mouse.stop();
            stroke.quit();
        }
    });
    view.update();
    mouse.start();
    stroke.exec();
    recording = nullptr;
    waitForFrame(view);

    const auto api = view.rendererInterface() ? view.rendererInterface()->graphicsApi() : QSGRendererInterface::Unknown;
    out << QStringLiteral("canvas %1 x %2 in an item of %3 x %4, tool %5, line width %6, hardness %7; render loop %8%9\n")
               .arg(canvasSize.width())
               .arg(canvasSize.height())
               .arg(item.width())
               .arg(item.height())
               .arg(tool)
               .arg(parser.value(widthOption))
               .arg(parser.value(hardnessOption))
               .arg(qEnvironmentVariable("QSG_RENDER_LOOP", QStringLiteral("default")))
               .arg(api == QSGRendererInterface::OpenGL ? QStringLiteral(" (OpenGL)") : QString());
    out << QStringLiteral("1. a stroke of %1 moves, one every 34 ms\n").arg(moves);
    out << "times in ms\n";
    BenchDistribution::printRow(out, QStringLiteral("GUI work per move (move, redraw, sync)"), moveMs, 34);
    const size_t tail = moveMs.size() / 10;
    BenchDistribution::printRow(out, QStringLiteral("  the last tenth of the stroke"),
                                std::vector<double>(moveMs.end() - long(tail), moveMs.end()), 34);
    out << QStringLiteral("2. frames rendered back to back: for 2 s untouched, then over a stroke of %1 moves of a "
                          "125 Hz mouse\n")
               .arg(moves * 4);
    BenchDistribution::printRow(out, QStringLiteral("frame to frame, untouched"), idleMs, 34);
    BenchDistribution::printRow(out, QStringLiteral("frame to frame, painting"), intervalMs, 34);
    out << QStringLiteral("target: frame to frame under 16 ms at the 95th percentile: %1\n")
               .arg(BenchDistribution::percentile(intervalMs, 0.95) < 16.0 ? QStringLiteral("met")
                                                                           : QStringLiteral("missed"));
    controller->releaseEngine();
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
