// bench_exportflow: how much the editor's export flow adds to the engine's export. A project of one 1080p 30 fps
// clip with its sound, `seconds` long, is exported at 1080p 30 fps H.264 through the controller, as the export
// popup asks for it (the editor probe: exportMovie, the render detached, the exporter, the composition given back,
// the movie saved to the library), and the same composition through the scene tool's export mode. Prints the
// controller's encoding time (request to the exporter's end) and its time up to delivery, the scene tool's time
// from its first progress report to its end, and the ratio of the two from the first frames written to the end.
// Both sides do the same work: the same composition, path and encoder settings, the editor's video and sound bit
// rates, and both clocks start at the first frame written.
//
//   usage: bench_exportflow [--seconds <length, default 10>] [--runs <n, default 1>]
//   (needs a display and the ffmpeg command: xvfb-run -a bench_exportflow)

#include "avframework/platform/avprocessexit.h"
#include "bench/support/editorprobeprojects.h"
#include "project/model/segmentpropertymap.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kProcessTimeoutMs = 30 * 60 * 1000;

bool run(const QString &program, const QStringList &arguments, const QString &directory, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll().right(2000));
        return false;
    }
    return true;
}

// Runs the scene tool's export and measures from its first progress line (the first frames written) to its end.
bool timeSceneExport(const QStringList &arguments, const QString &directory, double *seconds, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    qint64 first = -1;
    QByteArray output;
    QObject::connect(&process, &QProcess::readyRead, [&] {
        output += process.readAll();
        if (first < 0 && output.contains("exported"))
            first = clock.elapsed();
    });
    clock.start();
    process.start(KLZ_SCENE_TOOL, arguments);
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitCode() != 0 || first < 0) {
        *error = QStringLiteral("the scene tool failed: ") + QString::fromLocal8Bit(output.right(2000));
        return false;
    }
    *seconds = (clock.elapsed() - first) / 1000.0;
    return true;
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) > 0;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption("seconds", "Length of the project in seconds (10).", "seconds", "10");
    const QCommandLineOption runsOption("runs", "Exports of each kind (1).", "n", "1");
    parser.addOption(secondsOption);
    parser.addOption(runsOption);
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const int runs = std::max(1, parser.value(runsOption).toInt());
    QTextStream out(stdout);

    QTemporaryDir dir;
    QString error;
    // The probe saves the movie to the photo library and keeps settings: in a user of the bench's own.
    for (const char *sub : {"home", "home/config", "home/data", "home/cache"})
        QDir().mkpath(dir.filePath(QLatin1String(sub)));
    qputenv("HOME", dir.filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath("home/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath("home/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", dir.filePath("home/cache").toLocal8Bit());
    const QString clip = dir.filePath("clip.mp4");
    if (!run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds),
                        "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                        "-ac", "2", "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                        "-shortest", clip},
             dir.path(), &error)) {
        out << error << '\n';
        return 1;
    }

    // The project: 16:9 landscape at 30 fps with the clip on one track.
    ProjectManager::setWorkingDirectory(dir.filePath("work"));
    const QString name = QStringLiteral("Bench");
    SegmentPropertyMapList maps;
    maps.push_back(EditorProbeProjects::segmentMap(QStringLiteral("MOVIE"), 0, seconds, 1, clip));
    if (!EditorProbeProjects::writeProject(name, maps)) {
        out << "cannot write the project\n";
        return 1;
    }

    // The same composition for the scene tool: the clip's picture and sound, 1920 x 1080.
    const QJsonObject scene{
        {"composition", QJsonObject{{"width", 1920}, {"height", 1080}, {"background", QJsonArray{0, 0, 0, 1}}}},
        {"segments", QJsonArray{QJsonObject{{"kind", "video"}, {"id", 1}, {"soundId", 2}, {"start", 0},
                                            {"file", clip}, {"trimDuration", seconds}}}}};
    const QString sceneFile = dir.filePath("scene.json");
    const QJsonObject script{{"operations", QJsonArray{QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}},
                                                       QJsonObject{{"op", "export"}, {"resolution", 3},
                                                                   {"frameRate", 30}, {"seconds", 1800}},
                                                       QJsonObject{{"op", "saveProject"}}}}};
    const QString scriptFile = dir.filePath("script.json");
    if (!writeJson(sceneFile, scene) || !writeJson(scriptFile, script)) {
        out << "cannot write the scene or the script\n";
        return 1;
    }

    double controllerEncode = 0, controllerDelivered = 0, controllerFirst = 0, sceneExport = 0;
    for (int round = 0; round < runs; ++round) {
        // Each round exports anew: the cached movie of the round before is removed first.
        QDir(ProjectManager::projectDirectory(name, QString())).removeRecursively();
        EditorProbeProjects::writeProject(name, maps);
        const QString dump = dir.filePath("dump.json");
        if (!run(KLZ_EDITOR_PROBE, {"--output", dump, ProjectManager::projectDirectory(name, QString()), scriptFile},
                 dir.path(), &error)) {
            out << error << '\n';
            return 1;
        }
        QFile file(dump);
        file.open(QIODevice::ReadOnly);
        const QJsonObject result =
            QJsonDocument::fromJson(file.readAll()).object().value("exports").toArray().at(0).toObject();
        if (result.value("code").toInt(-1) != 0) {
            out << "the controller's export failed: " << result.value("error").toString() << '\n';
            return 1;
        }
        controllerEncode += result.value("encodeSeconds").toDouble();
        controllerDelivered += result.value("seconds").toDouble();
        controllerFirst += result.value("firstProgressSeconds").toDouble();

        // At the editor's video and sound bit rates for 1080p 30 fps.
        double scene = 0;
        if (!timeSceneExport({"--mode", "export", "--bitrate", "15000000", "--audio-bitrate", "256000", "--output",
                              dir.filePath("scene.mp4"), sceneFile},
                             dir.path(), &scene, &error)) {
            out << error << '\n';
            return 1;
        }
        sceneExport += scene;
    }
    out << QStringLiteral("%1 s 1080p30 H.264, %2 run(s), mean seconds\n").arg(seconds).arg(runs);
    out << QStringLiteral("controller, request to the exporter's end: %1\n").arg(controllerEncode / runs, 0, 'f', 2);
    out << QStringLiteral("controller, request to first progress:    %1\n").arg(controllerFirst / runs, 0, 'f', 2);
    out << QStringLiteral("controller, request to delivery:          %1\n").arg(controllerDelivered / runs, 0, 'f', 2);
    out << QStringLiteral("scene tool, first progress to its end:    %1\n").arg(sceneExport / runs, 0, 'f', 2);
    // Both from the first frames written to the end of the movie.
    out << QStringLiteral("controller / scene tool, first progress to the end: %1\n")
               .arg((controllerEncode - controllerFirst) / sceneExport, 0, 'f', 3);
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
