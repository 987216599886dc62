// bench_editoropening: what the editor's controller takes, for projects of N picture segments, to open the project
// through its loader (until every segment has loaded, and until the loader's end), to record an undo snapshot, to
// make an undo step (the whole rebuild of model, engine and timeline from the snapshot; the median of five), and to
// autosave. Beside the wall times, the processor time of the GUI thread (gui) and of the whole process (all) for the
// opening and the undo step: on a busy machine they tell the work apart from the wait for a processor.
//
//   usage: bench_editoropening [--counts 100,1000,5000]
//   (needs a display and OpenGL ES 3.0: bash scripts/with-test-env.sh build/bench/editoropening/bench_editoropening)

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/platform/avprocessexit.h"
#include "bench/support/standintimeline.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kTracks = 10;
// Undo steps measured per project size; their medians are printed.
constexpr int kUndoRounds = 5;

std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &picture, int index)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), QStringLiteral("IMAGE"));
    map->setText(QStringLiteral("UId"), QStringLiteral("picture-%1").arg(index));
    map->setText(QStringLiteral("RangeStart"), QString::number((index / kTracks) * 2));
    map->setText(QStringLiteral("RangeDuration"), QStringLiteral("2"));
    map->setText(QStringLiteral("TrackId"), QString::number(index % kTracks + 1));
    map->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    map->setText(QStringLiteral("File"), picture);
    return map;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

qint64 cpuNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Processor time used since construction, by the calling thread and by the whole process.
struct CpuClock {
    qint64 thread = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    qint64 process = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
    qint64 threadNs() const { return cpuNs(CLOCK_THREAD_CPUTIME_ID) - thread; }
    qint64 processNs() const { return cpuNs(CLOCK_PROCESS_CPUTIME_ID) - process; }
};

// One undo step's times: its snapshot, the rebuild (wall, GUI thread, process) and the reload of what it made anew.
struct UndoRound {
    qint64 recorded = 0;
    qint64 undone = 0;
    qint64 gui = 0;
    qint64 all = 0;
    qint64 settled = 0;
};

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countsOption(QStringLiteral("counts"), QStringLiteral("Segment counts."),
                                          QStringLiteral("list"), QStringLiteral("100,1000,5000"));
    parser.addOption(countsOption);
    parser.process(app);
    QTextStream out(stdout);

    QTemporaryDir root;
    ProjectManager::setWorkingDirectory(root.path());
    const QString picture = root.filePath(QStringLiteral("picture.png"));
    QImage image(640, 360, QImage::Format_ARGB32);
    image.fill(qRgb(200, 40, 40));
    if (!image.save(picture))
        return 1;

    out << QThread::idealThreadCount() << " processors\n";
    out << "segments  loaded ms  opened ms  addUndo ms  undo step ms  undo settled ms  autosave ms"
           "  open cpu gui/all ms  undo cpu gui/all ms\n";
    for (const QString &text : parser.value(countsOption).split(QLatin1Char(','))) {
        const int count = text.toInt();
        const QString name = QStringLiteral("Bench%1").arg(count);
        QDir().mkpath(ProjectManager::projectDirectory(name, QString()));
        SegmentPropertyMapList maps;
        for (int index = 0; index < count; ++index)
            maps.push_back(segmentMap(picture, index));
        ProjectManager properties;
        if (properties.saveProperties(name, QString()) != 0
            || ProjectManager::writeSegmentList(ProjectManager::projectFilePath(name, QString()), maps) != 0)
            return 1;

        QuickMainController controller;
        StandInTimeline timeline(&controller);
        if (!controller.init(name, QString()))
            return 1;
        controller.setupEngine(nullptr);
        if (!StandIn_ProcessUntil([&] { return controller.composition() && controller.composition()->glContext(); }))
            return 2;
        ProjectManager *manager = controller.projectManager();

        // Opening as the editor screen starts it: the loader reads, the timeline is built, every segment loads;
        // the loader then notices on its next once-a-second check.
        QElapsedTimer clock;
        clock.start();
        const CpuClock openCpu;
        controller.openProject();
        if (!StandIn_ProcessUntil([&] { return manager->segmentCount() == count && StandIn_AllLoaded(manager); }))
            return 3;
        const qint64 loaded = clock.nsecsElapsed();
        if (!StandIn_ProcessUntil([&] { return timeline.finished(); }))
            return 3;
        const qint64 opened = clock.nsecsElapsed();
        const qint64 openGui = openCpu.threadNs();
        const qint64 openAll = openCpu.processNs();

        // An edit taken back, kUndoRounds times: its snapshot, then the rebuild from it, each step once the render
        // has gone idle after the edit, as after a user's pause. One step alone measures mostly what else ran.
        std::vector<UndoRound> rounds;
        for (int round = 0; round < kUndoRounds; ++round) {
            UndoRound measured;
            clock.restart();
            controller.addUndo();
            measured.recorded = clock.nsecsElapsed();
            Segment *first = manager->segmentAt(0);
            {
                std::lock_guard<std::recursive_mutex> locker(first->propertiesMutex());
                first->properties()->setText(QStringLiteral("UserTransparency"),
                                             QString::number(0.5 + 0.1 * round));
            }
            controller.setSegmentAVProperties(first);
            if (!StandIn_ProcessUntil([&] { return AVEngine_IsRenderIdle(controller.engine()); }))
                return 4;
            timeline.forgetRebuilt();
            clock.restart();
            const CpuClock undoCpu;
            controller.undoRedo(true);
            if (!StandIn_ProcessUntil([&] { return timeline.rebuilt(); }))
                return 4;
            measured.undone = clock.nsecsElapsed();
            measured.gui = undoCpu.threadNs();
            measured.all = undoCpu.processNs();
            if (!StandIn_ProcessUntil([&] { return StandIn_AllLoaded(manager); }))
                return 4;
            measured.settled = clock.nsecsElapsed();
            rounds.push_back(measured);
            // The editor's event loop deletes what the step let go (the timeline's old handles) once it returns to
            // it; events processed by hand here never do.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const auto median = [&rounds](qint64 UndoRound::*field) {
            std::vector<qint64> values;
            for (const UndoRound &round : rounds)
                values.push_back(round.*field);
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return values[values.size() / 2];
        };
        const qint64 recorded = median(&UndoRound::recorded);
        const qint64 undone = median(&UndoRound::undone);
        const qint64 settled = median(&UndoRound::settled);
        const qint64 undoGui = median(&UndoRound::gui);
        const qint64 undoAll = median(&UndoRound::all);

        // One autosave of the modified project.
        controller.setModified(true);
        clock.restart();
        controller.autoSave();
        const qint64 saved = clock.nsecsElapsed();
        if (manager->isModified())
            return 5;

        out << QString::asprintf("%8d  %9.1f  %9.1f  %10.1f  %12.1f  %15.1f  %11.1f  %8.1f / %8.1f  %8.1f / %8.1f\n",
                                 count, ms(loaded), ms(opened), ms(recorded), ms(undone), ms(settled), ms(saved),
                                 ms(openGui), ms(openAll), ms(undoGui), ms(undoAll));
        out.flush();
        controller.releaseEngine();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
