// bench_projectsgrid: the home screen over a large projects tree. It makes a working directory of its own with
// <count> projects at the root (each a segment list and a 1280 × 720 JPEG cover), starts the interface as the
// editor does (the real root window), and reports
//   - the rescan of the root by the projects model alone (median of the repeats),
//   - the time from loading the root document to the first frame that shows the grid with a cover in it,
//   - how many covers the grid asked for on opening and, scrolling a screen at a time to the end, at most at once
//     and in all, against the number of projects,
//   - the frame time while scrolling (median and worst).
//
//   usage: QT_QPA_PLATFORM=xcb bench_projectsgrid [--count 500] [--repeat 5]
//
// Run it on a display (scripts/with-test-env.sh gives a private one). The user's own settings and files are not
// touched: HOME and the XDG directories point into the bench's temporary directory.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/projects/projectslistmodel.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

QTextStream out(stdout);

void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void forEachItem(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    visit(item);
    for (QQuickItem *child : item->childItems())
        forEachItem(child, visit);
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    forEachItem(root, [&](QQuickItem *item) {
        if (!found && item->objectName() == name)
            found = item;
    });
    return found;
}

// The covers the grid's cells ask for now: their sources, and how many have loaded.
QSet<QString> requestedCovers(QQuickItem *grid, int *ready = nullptr)
{
    QSet<QString> sources;
    int loaded = 0;
    forEachItem(grid, [&](QQuickItem *item) {
        if (item->objectName() != QLatin1String("projectCover"))
            return;
        const QString source = item->property("source").toString();
        if (source.isEmpty())
            return;
        sources.insert(source);
        if (item->property("status").toInt() == 1)
            ++loaded;
    });
    if (ready)
        *ready = loaded;
    return sources;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));

    prepareProcess();
    char *applicationArgv[] = {argv[0], nullptr};
    int applicationArgc = 1;
    Application application(applicationArgc, applicationArgv);

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("count"), QStringLiteral("Projects in the root."), QStringLiteral("n"),
                      QStringLiteral("500")});
    parser.addOption({QStringLiteral("repeat"), QStringLiteral("Runs of the model's rescan."), QStringLiteral("n"),
                      QStringLiteral("5")});
    parser.parse(QCoreApplication::arguments());
    const int count = qMax(1, parser.value(QStringLiteral("count")).toInt());
    const int repeat = qMax(1, parser.value(QStringLiteral("repeat")).toInt());
    // The interface opens on the working directory of the preferences, read once with the first preference.
    const QString work = home.path() + QStringLiteral("/work");
    QSettings().setValue(QStringLiteral("UserSettings/WorkingDir"), work);
    QDir().mkpath(work);
    installLanguageAndFont();

    // The tree: <count> projects, each with a segment list and a cover.
    ProjectManager::setWorkingDirectory(work);
    const QString projects = ProjectManager::projectsDirectory();
    QImage picture(1280, 720, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        const QString project = projects + QStringLiteral("/Project %1").arg(i, 4, 10, QLatin1Char('0'));
        QDir().mkpath(project);
        QFile segments(project + QStringLiteral("/project.xml"));
        if (!segments.open(QIODevice::WriteOnly))
            return 1;
        segments.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n");
        picture.fill(QColor::fromHsv((i * 7) % 360, 160, 200));
        picture.save(project + QStringLiteral("/shot.jpg"), "JPG", 85);
    }

    QVector<double> rescans;
    for (int run = 0; run < repeat; ++run) {
        ProjectsListModel model;
        QElapsedTimer clock;
        clock.start();
        model.load(QString());
        rescans << clock.nsecsElapsed() / 1e6;
        if (model.rowCount() != count + 1)
            return 1;
    }

    ContextObjects objects;
    QQmlApplicationEngine engine;
    QElapsedTimer opening;
    opening.start();
    QQuickWindow *window = startInterface(application, objects, engine, rootDocumentUrl());
    QQuickItem *grid = nullptr;
    bool coverShown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!grid)
            grid = findItem(window->contentItem(), QStringLiteral("projectsGrid"));
        int ready = 0;
        if (grid)
            requestedCovers(grid, &ready);
        if (ready > 0)
            coverShown = true;
    });
    waitFor([&] { return coverShown; }, 20000);
    const double openMs = opening.nsecsElapsed() / 1e6;
    if (!grid || !coverShown) {
        out << "bench_projectsgrid: the grid did not show a cover\n";
        return 1;
    }
    int readyAtOpen = 0;
    const int askedAtOpen = requestedCovers(grid, &readyAtOpen).size();

    // Scroll to the end a screen at a time, each step waiting for its frame.
    QSet<QString> everAsked;
    int mostAtOnce = 0;
    QVector<double> frames;
    QElapsedTimer frameClock;
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    const qreal end = grid->property("contentHeight").toReal() + grid->property("originY").toReal()
                      - grid->height();
    for (qreal y = grid->property("contentY").toReal(); y < end; y += grid->height()) {
        swapped = false;
        frameClock.start();
        grid->setProperty("contentY", qMin(y + grid->height(), end));
        window->update();
        waitFor([&] { return swapped; }, 2000);
        frames << frameClock.nsecsElapsed() / 1e6;
        const QSet<QString> asked = requestedCovers(grid);
        mostAtOnce = qMax(mostAtOnce, asked.size());
        everAsked.unite(asked);
    }
    waitFor([] { return false; }, 300);

    out << "bench_projectsgrid: " << count << " projects at the root\n";
    out << "  model rescan (median of " << repeat << "): " << QString::number(median(rescans), 'f', 1) << " ms\n";
    out << "  root document to the first frame with a cover: " << QString::number(openMs, 'f', 0) << " ms\n";
    out << "  covers asked for on opening: " << askedAtOpen << " (" << readyAtOpen << " loaded by that frame)\n";
    out << "  scrolling to the end in " << frames.size() << " screens: at most " << mostAtOnce
        << " covers at once, " << everAsked.size() << " in all of " << count << "\n";
    out << "  frame time while scrolling: median " << QString::number(median(frames), 'f', 1) << " ms, worst "
        << QString::number(frames.isEmpty() ? 0 : *std::max_element(frames.begin(), frames.end()), 'f', 1)
        << " ms\n";
    out.flush();
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
