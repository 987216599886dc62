// bench_segmentopening: what opening a project of N picture (or title) segments costs in the editor's controller, and
// how much of it is the work of giving each segment its engine objects and pushing its properties, which the
// controller does on the GUI thread when the segment's loading task reports that it has started. For each N: the
// timeline built (segments, handles, views), the time until every segment has loaded and the editor has taken every
// report, the GUI thread's busy time meanwhile, and then the engine-object work alone, made again for every segment
// on the GUI thread (what each queued report runs), in total and per segment. Were that work done on the loading
// pool instead, opening would gain at most that total less its share on one of the pool's threads.
//
//   usage: bench_segmentopening [--counts 100,1000,5000] [--kind picture|text]
//   (needs a display and OpenGL ES 3.0: bash scripts/with-test-env.sh build/bench/segmentopening/bench_segmentopening)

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

#include <memory>

namespace {

constexpr int kTracks = 10;

std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &kind, const QString &picture, int index)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), kind == QLatin1String("text") ? QStringLiteral("TEXT") : QStringLiteral("IMAGE"));
    map->setText(QStringLiteral("RangeStart"), QString::number((index / kTracks) * 2));
    map->setText(QStringLiteral("RangeDuration"), QStringLiteral("2"));
    map->setText(QStringLiteral("TrackId"), QString::number(index % kTracks + 1));
    map->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    if (kind == QLatin1String("text"))
        map->setText(QStringLiteral("Text"), QStringLiteral("Title %1").arg(index));
    else
        map->setText(QStringLiteral("File"), picture);
    return map;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countsOption(QStringLiteral("counts"), QStringLiteral("Segment counts."),
                                          QStringLiteral("list"), QStringLiteral("100,1000,5000"));
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("picture or text."),
                                        QStringLiteral("kind"), QStringLiteral("picture"));
    parser.addOption(countsOption);
    parser.addOption(kindOption);
    parser.process(app);
    const QString kind = parser.value(kindOption);
    QTextStream out(stdout);

    QTemporaryDir root;
    ProjectManager::setWorkingDirectory(root.path());
    const QString picture = root.filePath(QStringLiteral("picture.png"));
    QImage image(640, 360, QImage::Format_ARGB32);
    image.fill(qRgb(200, 40, 40));
    if (!image.save(picture))
        return 1;

    out << "kind " << kind << ", " << QThread::idealThreadCount() << " processors\n";
    out << "segments  build ms  loaded ms  GUI busy ms  engine work ms  per segment us\n";
    for (const QString &text : parser.value(countsOption).split(QLatin1Char(','))) {
        const int count = text.toInt();
        const QString name = QStringLiteral("Bench%1").arg(count);
        QDir().mkpath(ProjectManager::projectDirectory(name, QString()));
        SegmentPropertyMapList maps;
        for (int index = 0; index < count; ++index)
            maps.push_back(segmentMap(kind, picture, index));
        ProjectManager properties;
        if (properties.saveProperties(name, QString()) != 0
            || ProjectManager::writeSegmentList(ProjectManager::projectFilePath(name, QString()), maps) != 0)
            return 1;

        QuickMainController controller;
        StandInTimeline timeline(&controller);
        if (!controller.init(name, QString()))
            return 1;
        controller.setupEngine(nullptr);
        qint64 ignored = 0;
        if (!StandIn_ProcessUntil([&] { return controller.composition() && controller.composition()->glContext(); },
                          &ignored))
            return 2;
        ProjectManager *manager = controller.projectManager();

        // Opening: the stored segments read and built, then loaded.
        QElapsedTimer clock;
        clock.start();
        SegmentPropertyMapList stored;
        ProjectManager::loadSegmentProperties(stored, name, QString());
        controller.buildTimeline(std::move(stored));
        const qint64 built = clock.nsecsElapsed();
        qint64 busy = built;
        if (!StandIn_ProcessUntil([manager] { return StandIn_AllLoaded(manager); }, &busy))
            return 3;
        const qint64 loaded = clock.nsecsElapsed();

        // The engine-object work alone, as a report of state 1 runs it on the GUI thread.
        clock.restart();
        for (int index = 0; index < manager->segmentCount(); ++index)
            controller.segmentStateChanged(manager->segmentAt(index), Segment::StateLoading);
        const qint64 work = clock.nsecsElapsed();
        StandIn_ProcessUntil([] { return true; }, &ignored);

        out << QString::asprintf("%8d  %8.1f  %9.1f  %11.1f  %14.1f  %14.1f\n", count, ms(built), ms(loaded),
                                 ms(busy), ms(work), double(work) / 1e3 / count);
        out.flush();
        controller.releaseEngine();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
