// bench_projectstorage: how the storage of one project grows with its size. For projects of 100, 1000 and 5000
// segments it times writing "project.xml", recording an undo snapshot, stepping back through one, reading the
// segments' maps back, and rebuilding the timeline list from them through the insertion rule (as the editor does
// when a project opens) and by plain appending, and prints milliseconds per operation and microseconds per segment.
//
//   usage: bench_projectstorage [--repeat <runs per measurement, default 5>] [--sizes 100,1000,5000]
//
// The segments are plain ones with the property set of a placed, keyframed picture (about thirty texts and, on
// every fifth, one keyframe span with its two states), spread over eight tracks in time order, so the files are of
// the size a real project of that length writes. The projects live in a temporary working directory.

#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"
#include "project/model/segment.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int kTracks = 8;

Segment *makeSegment(int index)
{
    auto *segment = new Segment(nullptr);
    segment->setType(QStringLiteral("IMAGE"));
    segment->setTrackId(index % kTracks);
    segment->setRangeStart(float(index / kTracks) * 2.0f);
    segment->setDuration(2.0f);
    SegmentPropertyMap *map = segment->properties();
    map->setText(QStringLiteral("File"), QStringLiteral("photo-%1.jpg").arg(index));
    segment->setUserTransformTranslation(QPointF(0.1 * (index % 7), -0.05 * (index % 5)));
    segment->setUserTransformScale(QPointF(1.25, 1.25));
    segment->setUserTransformRotation(0.5);
    segment->setUserTransparency(0.9f);
    segment->setBorderWidth(3);
    segment->setBorderColor(0xffffffff);
    segment->setCornerRadius(12);
    segment->setShadowOpacity(0.5f);
    segment->setShadowColor(0xff000000);
    segment->setCropTopLeft(QPointF(0.1, 0.1));
    segment->setCropBottomRight(QPointF(0.9, 0.9));
    segment->setColorSaturation(10);
    segment->setColorBrightness(-5);
    segment->setColorContrast(15);
    segment->setUserMixVolume(0.8f);
    for (int key = 0; key < 8; ++key)
        map->setText(QStringLiteral("Extra%1").arg(key), QStringLiteral("value-%1-%2").arg(index).arg(key));
    if (index % 5 == 0) {
        const int span = segment->addTransitionAfterTime(1.0f, segment->rangeStart());
        if (span > 0) {
            segment->setTransitionAsDefault(span, true);
            segment->setTransitionAsDefault(span, false);
            segment->setTransitionTranslation(span, false, QPointF(0.5, 0.5));
        }
    }
    return segment;
}

// Median milliseconds of runs of body; setup runs before each, untimed.
double measure(int runs, const std::function<void()> &body, const std::function<void()> &setup = {})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (setup)
            setup();
        QElapsedTimer timer;
        timer.start();
        body();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Project storage times by project size"));
    parser.addHelpOption();
    QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Runs per measurement."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    QCommandLineOption sizesOption(QStringLiteral("sizes"), QStringLiteral("Project sizes in segments."),
                                   QStringLiteral("list"), QStringLiteral("100,1000,5000"));
    parser.addOption(repeatOption);
    parser.addOption(sizesOption);
    parser.process(app);
    const int runs = std::max(1, parser.value(repeatOption).toInt());
    std::vector<int> sizes;
    for (const QString &size : parser.value(sizesOption).split(QLatin1Char(','))) {
        if (size.toInt() > 0)
            sizes.push_back(size.toInt());
    }

    QTemporaryDir working;
    if (!working.isValid()) {
        qCritical("no temporary directory");
        return 1;
    }
    ProjectManager::setWorkingDirectory(working.path());

    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("operation"), -26)
               .arg(QStringLiteral("segments"), 9)
               .arg(QStringLiteral("ms/op"), 10)
               .arg(QStringLiteral("us/segment"), 11)
               .arg(QStringLiteral("file KiB"), 9);
    auto report = [&out](const char *operation, int segments, double ms, qint64 bytes) {
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QLatin1String(operation), -26)
                   .arg(segments, 9)
                   .arg(ms, 10, 'f', 2)
                   .arg(ms * 1000.0 / segments, 11, 'f', 2)
                   .arg(bytes >= 0 ? QString::number(double(bytes) / 1024.0, 'f', 0) : QStringLiteral("-"), 9);
        out.flush();
    };

    for (const int count : sizes) {
        const QString name = QStringLiteral("Bench%1").arg(count);
        ProjectManager manager;
        manager.setProjectName(name);
        for (int i = 0; i < count; ++i)
            manager.appendSegment(makeSegment(i), nullptr);

        const double save = measure(runs, [&] {
            if (manager.saveSegments(name, QString()) != 0)
                qFatal("save failed");
        });
        const qint64 fileBytes = QFileInfo(ProjectManager::projectFilePath(name, QString())).size();
        report("save project.xml", count, save, fileBytes);

        const double snapshot = measure(runs, [&] {
            if (manager.addUndo(name, QString()) != 0)
                qFatal("snapshot failed");
        });
        report("record undo snapshot", count, snapshot,
               QFileInfo(ProjectManager::historyFilePath(name, QString(), 0)).size());

        // Each undo first records the current state as its base, then reads the snapshot before it.
        const double undo = measure(
            runs,
            [&] {
                if (!manager.loadUndoSnapshot())
                    qFatal("undo failed");
            },
            [&] {
                manager.removeHistory(name, QString());
                manager.addUndo(name, QString());
            });
        report("undo (base + read)", count, undo, -1);
        manager.removeHistory(name, QString());

        const double read = measure(runs, [&] {
            SegmentPropertyMapList maps;
            if (ProjectManager::loadSegmentProperties(maps, name, QString()) != 0 || int(maps.size()) != count)
                qFatal("read failed");
        });
        report("read segment maps", count, read, -1);

        SegmentPropertyMapList maps;
        auto readMaps = [&] {
            maps.clear();
            ProjectManager::loadSegmentProperties(maps, name, QString());
        };
        const double inserted = measure(
            runs,
            [&] {
                ProjectManager rebuilt;
                for (auto &map : maps)
                    rebuilt.insertSegment(new Segment(std::move(map), nullptr), nullptr);
            },
            readMaps);
        report("rebuild by insertion rule", count, inserted, -1);
        const double appended = measure(
            runs,
            [&] {
                ProjectManager rebuilt;
                for (auto &map : maps)
                    rebuilt.appendSegment(new Segment(std::move(map), nullptr), nullptr);
            },
            readMaps);
        report("rebuild by appending", count, appended, -1);
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
