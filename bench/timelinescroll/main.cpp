// bench_timelinescroll: how smooth the timeline stays while the mouse wheel scrolls a long project. A window shows the
// timeline's views (the test host of tests/quickui/timeline) on a project of N segments (pictures on one track,
// titles on a second and, with --video, clips on a third), opened in the real controller and engine. The wheel then
// scrolls the tracks one step per frame; for every frame the program records the GUI thread's handling of the scroll
// (the covers' visibility checks, tiles made and dropped), the scene-graph synchronisation (where the tiles that came
// into view are painted, the GUI thread waiting), the rendering (their upload and the drawing), the interval between
// frames, and the tiles the covers hold. It prints the distribution of each, and the tiles held at most.
//
//   usage: bench_timelinescroll [--segments 100] [--frames 240] [--scale 1] [--step 48] [--video <file>]
//   (needs a display and OpenGL ES 3.0: bash scripts/with-test-env.sh build/bench/timelinescroll/bench_timelinescroll)

#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "bench/support/benchpicture.h"
#include "bench/support/distribution.h"
#include "tests/quickui/shellstartup.h"
#include "views/quicksegmentfrontcover.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

constexpr float kSegmentSeconds = 2.0f;
constexpr int kFrameTimeoutMs = 2000;

// Times of one frame's scene-graph stages, written on the render thread and read once the frame is swapped.
struct StageClock {
    QElapsedTimer clock;
    std::atomic<qint64> syncStart{0}, syncNs{0}, renderStart{0}, renderNs{0};
};

SegmentPropertyMapList segments(int count, const QString &picturePath, const QString &video)
{
    SegmentPropertyMapList maps;
    for (int i = 0; i < count; ++i) {
        const int kind = video.isEmpty() ? i % 2 : i % 3;
        const float start = kSegmentSeconds * float(i / (video.isEmpty() ? 2 : 3));
        if (kind == 0) {
            maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), start, kSegmentSeconds, 1, picturePath));
        } else if (kind == 1) {
            maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("TEXT"), start, kSegmentSeconds, 2));
            maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Title %1").arg(i));
        } else {
            maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), start, kSegmentSeconds, 3, video));
            maps.back()->setText(QStringLiteral("TrimDuration"), QString::number(kSegmentSeconds));
        }
        maps.back()->setText(QStringLiteral("UId"), QStringLiteral("s%1").arg(i));
    }
    return maps;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countOption(QStringLiteral("segments"), QStringLiteral("Segments in the project."),
                                         QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames scrolled."),
                                          QStringLiteral("n"), QStringLiteral("240"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Timeline zoom."), QStringLiteral("z"),
                                         QStringLiteral("1"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Points scrolled a frame."),
                                        QStringLiteral("points"), QStringLiteral("48"));
    const QCommandLineOption videoOption(QStringLiteral("video"), QStringLiteral("A clip for a third track."),
                                         QStringLiteral("file"));
    parser.addOptions({countOption, framesOption, scaleOption, stepOption, videoOption});
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.process(arguments);
    const int count = parser.value(countOption).toInt();
    const int frames = parser.value(framesOption).toInt();
    const double scale = parser.value(scaleOption).toDouble();
    const int step = parser.value(stepOption).toInt();
    QTextStream out(stdout);

    // The context objects first: the application object's start-up chooses the user's working directory, which the
    // bench then replaces by its own.
    registerQmlTypes();
    ContextObjects objects;
    objects.app.setAnimationEnabled(false);
    QTemporaryDir dir;
    if (!dir.isValid() || !ProjectFixtures::useWorkingDirectory(dir.filePath(QStringLiteral("work")))) {
        out << "no working directory\n";
        return 1;
    }
    const QString name = QStringLiteral("Scroll");
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings())
        || !ProjectFixtures::writeSegments(name, segments(count, BenchPicture_Write(dir.path(), QSize(320, 180)), parser.value(videoOption)))) {
        out << "the project cannot be written\n";
        return 1;
    }

    QQuickView view;
    objects.publish(view.engine()->rootContext());
    view.setSource(QUrl::fromLocalFile(QStringLiteral(KLZ_TIMELINE_HOST)));
    if (view.status() != QQuickView::Ready) {
        out << "the timeline host does not load\n";
        return 1;
    }
    objects.app.setRootView(view.rootObject());
    auto *controller = view.rootObject()->findChild<QuickMainController *>(QStringLiteral("controller"));
    view.show();
    QString error;
    if (!OpenedProjectSteps::start(controller, name, &error) || !OpenedProjectSteps::open(controller, &error, 120000)) {
        out << "the project does not open: " << error << "\n";
        return 1;
    }
    QMetaObject::invokeMethod(view.rootObject(), "zoom", Q_ARG(QVariant, scale));

    StageClock stages;
    stages.clock.start();
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] { stages.syncStart = stages.clock.nsecsElapsed(); },
                     Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::afterSynchronizing, &view,
                     [&] { stages.syncNs = stages.clock.nsecsElapsed() - stages.syncStart; }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::beforeRendering, &view, [&] { stages.renderStart = stages.clock.nsecsElapsed(); },
                     Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::afterRendering, &view,
                     [&] { stages.renderNs = stages.clock.nsecsElapsed() - stages.renderStart; }, Qt::DirectConnection);

    QList<QuickSegmentFrontCover *> covers = view.rootObject()->findChildren<QuickSegmentFrontCover *>();
    QQuickItem *scrollView = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("editAreaScrollView"));
    const QPointF at = scrollView->mapToScene(QPointF(scrollView->width() / 2, 10));
    std::vector<double> scrollMs, syncMs, renderMs, intervalMs, tiles, covered;
    qint64 lastSwap = -1;
    int direction = 1;
    double furthest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Back and forth between the ends, so that every frame scrolls.
        const double x = scrollView->property("contentX").toDouble();
        const double end = scrollView->property("contentWidth").toDouble() - scrollView->width();
        if ((direction > 0 && x + step > end) || (direction < 0 && x - step < 0))
            direction = -direction;
        furthest = std::max(furthest, x);
        QWheelEvent wheel(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(-120 * direction * step / 48, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer handling;
        handling.start();
        QCoreApplication::sendEvent(&view, &wheel);
        scrollMs.push_back(double(handling.nsecsElapsed()) / 1e6);
        QEventLoop loop;
        QTimer::singleShot(kFrameTimeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        const qint64 now = stages.clock.nsecsElapsed();
        if (lastSwap >= 0)
            intervalMs.push_back(double(now - lastSwap) / 1e6);
        lastSwap = now;
        syncMs.push_back(double(stages.syncNs) / 1e6);
        renderMs.push_back(double(stages.renderNs) / 1e6);
        int held = 0, withTiles = 0;
        for (QuickSegmentFrontCover *cover : covers) {
            held += cover->tileCount();
            withTiles += cover->tileCount() > 0 ? 1 : 0;
        }
        tiles.push_back(held);
        covered.push_back(withTiles);
    }

    out << QStringLiteral("%1 segments (%2 covers), %3 frames of %4 points at zoom %5, back and forth up to x %6 of %7\n")
               .arg(count)
               .arg(covers.size())
               .arg(frames)
               .arg(step)
               .arg(scale)
               .arg(furthest)
               .arg(scrollView->property("contentWidth").toDouble());
    out << "times in ms\n";
    BenchDistribution::printRow(out, QStringLiteral("scroll (GUI thread)"), scrollMs, 22);
    BenchDistribution::printRow(out, QStringLiteral("sync (tiles painted)"), syncMs, 22);
    BenchDistribution::printRow(out, QStringLiteral("render"), renderMs, 22);
    BenchDistribution::printRow(out, QStringLiteral("frame interval"), intervalMs, 22);
    size_t over = 0;
    for (size_t i = 0; i < syncMs.size(); ++i)
        over += scrollMs[i] + syncMs[i] + renderMs[i] > 16.0 ? 1 : 0;
    out << QStringLiteral("frames whose scroll + sync + render took over 16 ms: %1\n").arg(over);
    out << QStringLiteral("tiles held: at most %1 (covers with tiles at most %2 of %3)\n")
               .arg(BenchDistribution::percentile(tiles, 1.0))
               .arg(BenchDistribution::percentile(covered, 1.0))
               .arg(covers.size());
    controller->releaseEngine();
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
