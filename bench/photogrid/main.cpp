// bench_photogrid: how the editor's picture picker copes with a large photo library. The bench fills the Pictures
// folder of a user of its own with <count> JPEG photos (a few distinct pictures copied over and over, one minute
// apart, a third of them in sub-folders), then reports
//   - the listing alone: a MediaImagesModel from its construction to the rows of "All Photos" (median of the repeats),
//   - the picker's documents compiled, as the editor compiles them when it loads,
//   - the first screen: from opening the picker (ImagePickerPopup in the pickers' test host) to the first frame that
//     shows every visible cell with its thumbnail, and to the first frame that shows the grid at all, with the
//     render thread's share of it (all its frames, and the longest),
//   - the frames while the grid scrolls <step> points a frame, back and forth between its ends: each frame's work
//     (the scroll on the GUI thread, where cells are recycled and their thumbnail jobs queued, the scene graph's
//     synchronisation and its rendering), the time from the scroll to the frame on screen and the interval between
//     frames (both paced by the display), each as median and 95th percentile.
//   - with --editor-runs <n>, the first screen as the user meets it: the editor probe opens a project on the real
//     editor screen (the editor has drawn its screen and walked the library while it loaded) and opens the picture
//     picker n times as the edit area does, each to the first frame that shows every visible cell with its
//     thumbnail, then closes it.
// Targets: first screen under 0.5 s, 95th percentile of the frame time under 16 ms. The first opening in a process
// also makes, on a software renderer such as the test display's, the shaders and the code of each drawing state it
// meets for the first time, inside the first frame that draws the picker: the render thread's share tells that
// one-time cost from the picker's own.
//
//   usage: bench_photogrid [--count 5000] [--edge 1600] [--repeat 3] [--frames 600] [--step 40] [--editor-runs 0]
//   (needs a display: bash scripts/with-test-env.sh build/bench/photogrid/bench_photogrid)
#include "app/contextobjects.h"
#include "app/platform/nativephotolibraryfolders.h"
#include "app/qmltypes.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "media/mediaimagesmodel.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/shellstartup.h"
#include "tools/editorprobe/pickergrid.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QProcess>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace {

constexpr int kFrameTimeoutMs = 2000;

// A photo-like picture of that width at 4:3: a gradient of its own hue with a few shapes.
QImage photo(int width, int hue)
{
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((hue + 120) % 360, 180, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor::fromHsv((hue + 200) % 360, 160, 250));
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QPoint(image.width() * (i + 1) / 6, image.height() / 2), width / 14, width / 10);
    return image;
}

// <count> photos, newest first one minute apart; every third in one of ten sub-folders.
bool fillLibrary(const QString &pictures, int count, int edge)
{
    QStringList sources;
    for (int i = 0; i < 8; ++i) {
        const QString path = QDir(pictures).filePath(QStringLiteral(".source-%1.jpg").arg(i));
        if (!QDir().mkpath(pictures) || !photo(edge, i * 45).save(path, "JPG", 85))
            return false;
        sources << path;
    }
    const QDateTime newest = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        const QString folder = i % 3 == 0 ? QStringLiteral("%1/Album %2").arg(pictures).arg(i % 10) : pictures;
        const QString path = QStringLiteral("%1/photo-%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile file(path);
        if (!QFile::copy(sources.at(i % sources.size()), path) || !file.open(QIODevice::ReadWrite)
            || !file.setFileTime(newest.addSecs(-60 * i), QFileDevice::FileModificationTime))
            return false;
    }
    for (const QString &source : sources)
        QFile::remove(source);
    return true;
}

void runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until the window has shown its next frame (or the timeout).
void nextFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QTimer::singleShot(kFrameTimeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window->update();
    loop.exec();
}

// The value below which the share p of the values lie (nearest rank).
double quantile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    const size_t rank = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    std::nth_element(values.begin(), values.begin() + long(rank), values.end());
    return values[rank];
}

QString spread(const std::vector<double> &values, int decimals)
{
    return QStringLiteral("median %1, p95 %2, worst %3")
        .arg(quantile(values, 0.5), 0, 'f', decimals)
        .arg(quantile(values, 0.95), 0, 'f', decimals)
        .arg(quantile(values, 1.0), 0, 'f', decimals);
}

// What opening the picture picker took: from the call to the first frame that shows the grid, and to the first
// that shows every visible cell with its thumbnail. The grid is null when that did not happen within 20 s.
struct FirstScreen
{
    QQuickItem *grid = nullptr;
    int cells = 0;
    double gridShownMs = -1;
    double thumbnailsMs = -1;
    // The render thread's drawing until the first screen showed, all frames and the longest one: on a software
    // renderer a drawing state met for the first time in the process is compiled while that frame draws.
    double drawingMs = 0;
    double longestFrameDrawingMs = 0;
};

FirstScreen openPicker(QQuickView *view, int count)
{
    FirstScreen screen;
    QQuickItem *grid = nullptr;
    QElapsedTimer opening;
    // The watch ends with this function: its queued calls still pending go with the context.
    QObject context;
    QObject::connect(view, &QQuickWindow::frameSwapped, &context, [&] {
        if (!grid)
            grid = PickerGrid_findItem(view->contentItem(), QStringLiteral("mediaImagesGrid"));
        if (!grid || grid->property("count").toInt() != count)
            return;
        const int waiting = PickerGrid_cellsWaiting(grid, &screen.cells);
        if (screen.cells > 0 && screen.gridShownMs < 0)
            screen.gridShownMs = double(opening.nsecsElapsed()) / 1e6;
        if (screen.cells > 0 && waiting == 0 && screen.thumbnailsMs < 0)
            screen.thumbnailsMs = double(opening.nsecsElapsed()) / 1e6;
    }, Qt::QueuedConnection);
    // Written on the render thread, read here once the first screen showed and the next frame is drawn.
    std::atomic<qint64> renderStart{0}, drawingNs{0}, longestNs{0};
    QObject::connect(view, &QQuickWindow::beforeRendering, &context,
                     [&] { renderStart = opening.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(view, &QQuickWindow::afterRendering, &context, [&] {
        if (screen.thumbnailsMs >= 0)
            return;
        const qint64 ns = opening.nsecsElapsed() - renderStart;
        drawingNs += ns;
        longestNs = std::max(longestNs.load(), ns);
    }, Qt::DirectConnection);
    opening.start();
    QMetaObject::invokeMethod(view->rootObject(), "open", Q_ARG(QVariant, QStringLiteral("ImagePickerPopup")),
                              Q_ARG(QVariant, QVariantMap()));
    runUntil([&] {
        view->update();
        return screen.thumbnailsMs >= 0;
    }, 20000);
    if (screen.thumbnailsMs >= 0)
        screen.grid = grid;
    nextFrame(view);
    QObject::disconnect(view, nullptr, &context, nullptr);
    screen.drawingMs = double(drawingNs) / 1e6;
    screen.longestFrameDrawingMs = double(longestNs) / 1e6;
    return screen;
}

// The first screens of the picture picker opened runs times on the real editor screen, through the editor probe in
// a process of its own (the Pictures folder is this process's: the environment is passed on), and the cells of the
// last one. Empty, with *problem set, when the probe did not get there or the picker listed other than count
// pictures.
std::vector<double> editorOpenings(int runs, int count, int *cells, QString *problem)
{
    QTemporaryDir work;
    const QString name = QStringLiteral("PhotoGrid");
    if (!work.isValid() || !ProjectFixtures::useWorkingDirectory(work.filePath(QStringLiteral("work")))
        || !ProjectFixtures::writeProject(name, ProjectFixtures::Settings())) {
        *problem = QStringLiteral("the project cannot be written");
        return {};
    }
    QJsonArray operations{QJsonObject{{"op", "openWindow"}, {"width", 1280}, {"height", 800}},
                          QJsonObject{{"op", "open"}}};
    for (int run = 0; run < runs; ++run)
        operations.append(QJsonObject{{"op", "pickMedia"}, {"type", "picture"}, {"seconds", 30}});
    const QString script = work.filePath(QStringLiteral("script.json"));
    const QString dump = work.filePath(QStringLiteral("dump.json"));
    QFile scriptFile(script);
    if (!scriptFile.open(QIODevice::WriteOnly)
        || scriptFile.write(QJsonDocument(QJsonObject{{"operations", operations}}).toJson()) < 0) {
        *problem = QStringLiteral("the probe's script cannot be written");
        return {};
    }
    scriptFile.close();
    QProcess probe;
    probe.start(QStringLiteral(KLZ_EDITOR_PROBE),
                {QStringLiteral("--screen"), QStringLiteral("desktop"), QStringLiteral("--output"), dump,
                 ProjectManager::projectDirectory(name, QString()), script});
    if (!probe.waitForFinished(60000 + runs * 30000) || probe.exitCode() != 0) {
        *problem = QStringLiteral("the editor probe ended with %1: %2")
                       .arg(probe.exitCode())
                       .arg(QString::fromLocal8Bit(probe.readAllStandardError().right(400)));
        return {};
    }
    QFile dumpFile(dump);
    if (!dumpFile.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the probe wrote no dump");
        return {};
    }
    std::vector<double> openings;
    for (const QJsonValue &picker : QJsonDocument::fromJson(dumpFile.readAll()).object().value("pickers").toArray()) {
        if (picker.toObject().value("count").toInt() != count) {
            *problem = QStringLiteral("the editor's picker lists %1 pictures").arg(picker.toObject().value("count").toInt());
            return {};
        }
        openings.push_back(picker.toObject().value("thumbnailsMs").toDouble());
        *cells = picker.toObject().value("cells").toInt();
    }
    return openings;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Pictures in the library."),
                                         QStringLiteral("n"), QStringLiteral("5000"));
    const QCommandLineOption edgeOption(QStringLiteral("edge"), QStringLiteral("Width of each picture in pixels."),
                                        QStringLiteral("pixels"), QStringLiteral("1600"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Runs of the listing."),
                                          QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames scrolled."),
                                          QStringLiteral("n"), QStringLiteral("600"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Points scrolled a frame."),
                                        QStringLiteral("points"), QStringLiteral("40"));
    const QCommandLineOption editorRunsOption(QStringLiteral("editor-runs"),
                                              QStringLiteral("Openings of the picker on the real editor screen."),
                                              QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({countOption, edgeOption, repeatOption, framesOption, stepOption, editorRunsOption});
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.process(arguments);
    const int count = qMax(1, parser.value(countOption).toInt());
    const int edge = qMax(64, parser.value(edgeOption).toInt());
    const int repeat = qMax(1, parser.value(repeatOption).toInt());
    const int frames = qMax(1, parser.value(framesOption).toInt());
    const int step = qMax(1, parser.value(stepOption).toInt());
    const int editorRuns = qMax(0, parser.value(editorRunsOption).toInt());
    QTextStream out(stdout);

    QElapsedTimer filling;
    filling.start();
    if (!fillLibrary(nativePicturesFolder(), count, edge)) {
        out << "bench_photogrid: the library cannot be written\n";
        return 1;
    }
    out << "bench_photogrid: " << count << " pictures of " << edge << " x " << edge * 3 / 4 << " written in "
        << filling.elapsed() << " ms\n";

    // In the editor first, in a process of its own, while this one is still quiet.
    if (editorRuns > 0) {
        QString problem;
        int cells = 0;
        const std::vector<double> openings = editorOpenings(editorRuns, count, &cells, &problem);
        if (openings.empty()) {
            out << "bench_photogrid: " << problem << "\n";
            return 1;
        }
        out << "  first screen in the editor (" << cells << " cells, every thumbnail shown), " << openings.size()
            << " openings: first "
            << QString::number(openings.front(), 'f', 0) << " ms, " << spread(openings, 0) << " ms (target 500 ms)\n";
        out.flush();
    }

    // The listing alone.
    std::vector<double> listings;
    for (int run = 0; run < repeat; ++run) {
        QElapsedTimer clock;
        clock.start();
        MediaImagesModel model;
        bool loaded = false;
        QObject::connect(&model, &MediaImagesModel::imagesLoaded, &model, [&] { loaded = true; });
        runUntil([&] { return loaded; }, 20000);
        model.selectFolder(0);
        listings.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (model.rowCount() != count) {
            out << "bench_photogrid: \"All Photos\" lists " << model.rowCount() << " pictures\n";
            return 1;
        }
    }
    out << "  listing (model to the rows of \"All Photos\"): median of " << repeat << " "
        << QString::number(quantile(listings, 0.5), 'f', 1) << " ms\n";

    registerQmlTypes();
    ContextObjects objects;
    objects.app.setAnimationEnabled(false);
    QQuickView view;
    objects.publish(view.engine()->rootContext());
    installImageProviders(*view.engine(), objects.app);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(KLZ_PICKER_HOST)));
    if (view.status() != QQuickView::Ready) {
        out << "bench_photogrid: the pickers' host does not load\n";
        return 1;
    }
    view.resize(1100, 900);
    objects.app.setRootView(view.rootObject());
    view.show();
    runUntil([&] { return view.isExposed(); }, 5000);
    nextFrame(&view);

    // The picker's documents compiled first, as the editor compiles them with its own document when it loads; the
    // engine keeps them for the openings that follow.
    QElapsedTimer compiling;
    compiling.start();
    QQmlComponent picker(view.engine(), QUrl(QStringLiteral("qrc:/quickui/media-explorer/ImagePickerPopup.qml")));
    if (!picker.isReady()) {
        out << "bench_photogrid: the picture picker does not compile: " << picker.errorString() << "\n";
        return 1;
    }
    const double compiledMs = double(compiling.nsecsElapsed()) / 1e6;

    // The first screen, twice: in a fresh process (on a software renderer the shaders made on the way, the first
    // thumbnails' decoders loaded) and opened again.
    FirstScreen cold = openPicker(&view, count);
    QMetaObject::invokeMethod(view.rootObject(), "close");
    // The closed picker goes for good (the loop run here delivers no deferred deletion of its own).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runUntil([] { return false; }, 300);
    FirstScreen warm = openPicker(&view, count);
    QQuickItem *grid = warm.grid;
    if (!cold.grid || !grid) {
        out << "bench_photogrid: the grid did not show its first screen\n";
        return 1;
    }
    out << "  the picker's documents compiled in " << QString::number(compiledMs, 'f', 0)
        << " ms (the editor does it as it loads)\n";
    out << "  first screen (" << warm.cells << " cells), opened first / again: grid shown after "
        << QString::number(cold.gridShownMs, 'f', 0) << " / " << QString::number(warm.gridShownMs, 'f', 0)
        << " ms, every thumbnail after " << QString::number(cold.thumbnailsMs, 'f', 0) << " / "
        << QString::number(warm.thumbnailsMs, 'f', 0) << " ms (target 500 ms)\n";
    out << "    of which the render thread drew " << QString::number(cold.drawingMs, 'f', 0) << " / "
        << QString::number(warm.drawingMs, 'f', 0) << " ms, its longest frame "
        << QString::number(cold.longestFrameDrawingMs, 'f', 0) << " / "
        << QString::number(warm.longestFrameDrawingMs, 'f', 0)
        << " ms (the first opening compiles the drawing states the process has not met yet)\n";

    // Scrolling, back and forth between the ends.
    // The scene graph's stages of each frame, timed on the thread that runs them.
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> syncStart{0}, syncNs{0}, renderStart{0}, renderNs{0};
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view,
                     [&] { syncStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::afterSynchronizing, &view,
                     [&] { syncNs = clock.nsecsElapsed() - syncStart; }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::beforeRendering, &view,
                     [&] { renderStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::afterRendering, &view,
                     [&] { renderNs = clock.nsecsElapsed() - renderStart; }, Qt::DirectConnection);

    std::vector<double> frameMs, intervalMs, scrollMs, syncMs, renderMs;
    qint64 lastSwap = -1;
    int direction = 1;
    const qreal top = grid->property("originY").toReal();
    for (int frame = 0; frame < frames; ++frame) {
        const qreal y = grid->property("contentY").toReal();
        const qreal end = top + grid->property("contentHeight").toReal() - grid->height();
        if ((direction > 0 && y + step > end) || (direction < 0 && y - step < top))
            direction = -direction;
        const qint64 start = clock.nsecsElapsed();
        grid->setProperty("contentY", y + direction * step);
        scrollMs.push_back(double(clock.nsecsElapsed() - start) / 1e6);
        nextFrame(&view);
        const qint64 now = clock.nsecsElapsed();
        frameMs.push_back(double(now - start) / 1e6);
        if (lastSwap >= 0)
            intervalMs.push_back(double(now - lastSwap) / 1e6);
        lastSwap = now;
        syncMs.push_back(double(syncNs) / 1e6);
        renderMs.push_back(double(renderNs) / 1e6);
    }
    std::vector<double> workMs;
    int missed = 0;
    for (size_t i = 0; i < frameMs.size(); ++i)
        workMs.push_back(scrollMs[i] + syncMs[i] + renderMs[i]);
    for (const double interval : intervalMs)
        missed += interval > 25 ? 1 : 0;
    out << "  scrolling " << frames << " frames of " << step << " points, back and forth over "
        << grid->property("count").toInt() << " pictures (" << grid->property("contentHeight").toInt()
        << " points), in ms\n";
    out << "    frame time (scroll + sync + render): " << spread(workMs, 2) << " (target p95 16)\n";
    out << "      scroll (cells recycled):           " << spread(scrollMs, 2) << "\n";
    out << "      synchronisation:                   " << spread(syncMs, 2) << "\n";
    out << "      rendering:                         " << spread(renderMs, 2) << "\n";
    out << "    scroll to frame shown:               " << spread(frameMs, 2) << "\n";
    out << "    interval between frames:             " << spread(intervalMs, 2) << ", " << missed
        << " over 25 (a frame missed)\n";
    out.flush();
    QMetaObject::invokeMethod(view.rootObject(), "close");
    objects.app.setRootView(nullptr);
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
