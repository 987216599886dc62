// bench_preview: how many frames a second reach a visible 1920 x 1080 preview item (AVVideoView) while the editor's
// controller plays 1, 4 and 8 full-frame picture layers through the real engine, render threads and frame hand-over,
// beside the rate at which the same composition composes frames on its own (the measurement of bench_glcompose:
// a double-buffered composition drawn in a loop on one thread) and the rate at which the window alone redraws a
// picture of that size, all in one run. The hand-over waits for the window to take each frame; the preview should
// keep at least 90 % of the compose rate where composing and showing do not compete for one processor, and of the
// shared bound where they do (Mesa's llvmpipe).
//
//   usage: bench_preview [--seconds <per measurement, default 3>]
//   (needs a display, OpenGL ES 3.0 and a sound server for the playback clock:
//    bash scripts/with-test-env.sh build/bench/preview/bench_preview)

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/platform/avprocessexit.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/playback/avrender.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"
#include "views/viewsqmltypes.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const char *const kScene = R"(
import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
Item {
    width: 1920; height: 1080
    AVMainController {
        id: controller
        objectName: "controller"
        // Asked with every frame while playing; there is no transform frame on this screen.
        onGetTransformView: returnItem = null
    }
    AVVideoView { objectName: "preview"; anchors.fill: parent; mainController: controller }
}
)";

template <typename Condition>
bool waitFor(Condition done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Full-frame pictures of layer colours, half transparent so that every layer is blended.
QStringList writeLayers(const QTemporaryDir &dir, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage picture(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor::fromHsv(40 * i, 200, 220, 200));
        const QString path = dir.filePath(QStringLiteral("layer%1.png").arg(i));
        picture.save(path);
        paths << path;
    }
    return paths;
}

// The composition alone: frames a second of drawFrame over `seconds`, as bench_glcompose measures it.
double composeRate(const QStringList &layers, double seconds)
{
    AVGlOffscreenOwner owner;
    if (!owner.initialize())
        return 0;
    AVImageLoader loader;
    AVComposition composition(kWidth, kHeight, 44100, 2);
    composition.setDoubleBuffered(true);
    for (int i = 0; i < layers.size(); ++i)
        composition.addSegment(new AVImageSegment(kWidth, kHeight, 0.0, 1000.0, layers[i].toUtf8().constData(),
                                                  &loader),
                               i + 1);
    owner.attach(&composition);
    if (owner.renderFrame(1.0).isNull())
        return 0;
    for (int i = 0; i < 2; ++i)
        owner.drawFrame(1.0);
    QElapsedTimer timer;
    timer.start();
    int frames = 0;
    while (frames < 5 || timer.elapsed() < seconds * 1000) {
        owner.drawFrame(1.0 + frames * 0.001);
        ++frames;
    }
    const double rate = frames * 1000.0 / double(timer.elapsed());
    owner.attach(nullptr);
    loader.stop(true);
    return rate;
}

struct PreviewRate {
    double delivered = 0; // frames handed to the preview item and taken by its node
    double rendered = 0;  // window frames
};

// The window alone: frames a second of a 1920 x 1080 window redrawing one 1920 x 1080 picture as fast as it can,
// the ceiling of any preview on this display.
double windowRate(const QString &picture, double seconds)
{
    QQuickView window;
    window.setColor(Qt::black);
    QQmlComponent component(window.engine());
    component.setData(QStringLiteral("import QtQuick 2.15\nImage { width: %1; height: %2; source: \"%3\" }")
                          .arg(kWidth)
                          .arg(kHeight)
                          .arg(QUrl::fromLocalFile(picture).toString())
                          .toUtf8(),
                      QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root)
        return 0;
    window.setContent(QUrl(), &component, root);
    std::atomic<int> frames{0};
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&window, &frames] {
        ++frames;
        window.update();
    }, Qt::QueuedConnection);
    window.show();
    waitFor([&frames] { return frames > 5; }, 10000);
    const int before = frames;
    QElapsedTimer timer;
    timer.start();
    waitFor([] { return false; }, int(seconds * 1000));
    return (frames - before) * 1000.0 / double(timer.elapsed());
}

PreviewRate previewRate(QuickMainController *controller, QQuickView *view, const QStringList &layers, double seconds)
{
    AVEngine *engine = controller->engine();
    AVComposition *composition = AVEngine_GetComposition(engine);
    for (int i = 0; i < layers.size(); ++i)
        AVEngine_AddImageSegment(engine, i + 1, layers[i].toUtf8().constData(), false, 0.0, 1000.0);
    AVEngine_UpdateDuration(engine);
    AVEngine_Seek(engine, 1, 0.0);
    if (!waitFor([composition] { return composition->isReadyAt(0.5); }, 30000))
        return {};

    std::atomic<int> delivered{0};
    std::atomic<int> rendered{0};
    const QMetaObject::Connection frames = QObject::connect(
        controller, &QuickMainController::offscreenTextureReady, controller, [&delivered] { ++delivered; },
        Qt::DirectConnection);
    const QMetaObject::Connection windowFrames = QObject::connect(
        view, &QQuickWindow::beforeRendering, view, [&rendered] { ++rendered; }, Qt::DirectConnection);
    AVEngine_TogglePlay(engine);
    PreviewRate rate;
    if (waitFor([controller] { return controller->render()->isPlaying(); }, 5000)) {
        waitFor([] { return false; }, 500);
        const int deliveredBefore = delivered;
        const int renderedBefore = rendered;
        QElapsedTimer timer;
        timer.start();
        waitFor([] { return false; }, int(seconds * 1000));
        const double elapsed = double(timer.elapsed()) / 1000.0;
        rate.delivered = (delivered - deliveredBefore) / elapsed;
        rate.rendered = (rendered - renderedBefore) / elapsed;
    }
    AVEngine_Pause(engine);
    waitFor([controller] { return !controller->render()->isPlaying(); }, 5000);
    QObject::disconnect(frames);
    QObject::disconnect(windowFrames);
    for (int i = 0; i < layers.size(); ++i)
        AVEngine_RemoveSegment(engine, i + 1);
    return rate;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Preview frames a second against the compose rate."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds per measurement."),
                                           QStringLiteral("seconds"), QStringLiteral("3"));
    parser.addOption(secondsOption);
    parser.process(app);
    const double seconds = qMax(0.5, parser.value(secondsOption).toDouble());
    QTextStream out(stdout);
    QTextStream err(stderr);

    QTemporaryDir dir;
    ProjectManager::setWorkingDirectory(dir.filePath(QStringLiteral("work")));
    registerControllerQmlTypes();
    registerViewsQmlTypes();
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData(kScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        err << "bench_preview: " << component.errorString() << '\n';
        return 1;
    }
    view.setContent(QUrl(), &component, root);
    auto *controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    auto *preview = root->findChild<QQuickItem *>(QStringLiteral("preview"));
    view.show();
    if (!waitFor([preview] { return preview->isVisible(); }, 30000) || !controller->engine()) {
        err << "bench_preview: the preview showed no frame (is there a display with OpenGL ES 3.0?)\n";
        return 1;
    }
    // The preview item is 1920 x 1080; so is the composition it shows.
    AVEngine_SetCompositionSize(controller->engine(), kWidth, kHeight);

    out << "render loop: " << (qEnvironmentVariableIsSet("QSG_RENDER_LOOP") ? qgetenv("QSG_RENDER_LOOP")
                                                                             : QByteArray("default"))
        << ", window " << view.width() << "x" << view.height() << ", composition " << kWidth << "x" << kHeight
        << "\n";
    const double ceiling = windowRate(writeLayers(dir, 1).constFirst(), seconds);
    out << "the window alone redraws a 1920x1080 picture at " << QString::number(ceiling, 'f', 1) << " fps\n";
    // Where composing and showing share one processor (llvmpipe), a frame costs both: the preview cannot beat
    // 1 / (1 / compose + 1 / window) there, whatever the hand-over does.
    out << "layers  preview fps  window fps  compose fps  preview / compose  shared bound  preview / bound\n";
    out.flush();
    for (int layers : {1, 4, 8}) {
        const QStringList pictures = writeLayers(dir, layers);
        const PreviewRate preview = previewRate(controller, &view, pictures, seconds);
        if (preview.delivered <= 0) {
            err << "bench_preview: the preview did not play " << layers << " layers (is there a sound server?)\n";
            return 1;
        }
        const double compose = composeRate(pictures, seconds);
        const double bound = compose > 0 && ceiling > 0 ? 1.0 / (1.0 / compose + 1.0 / ceiling) : 0.0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                   .arg(layers, 6)
                   .arg(preview.delivered, 11, 'f', 1)
                   .arg(preview.rendered, 10, 'f', 1)
                   .arg(compose, 11, 'f', 1)
                   .arg(compose > 0 ? preview.delivered / compose : 0.0, 17, 'f', 2)
                   .arg(bound, 12, 'f', 1)
                   .arg(bound > 0 ? preview.delivered / bound : 0.0, 15, 'f', 2);
        out.flush();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
