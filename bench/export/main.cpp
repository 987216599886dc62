// bench_export: how long the engine takes to export 1080p 30 fps scenes to H.264 + AAC, against the ffmpeg filter
// graphs that make the same movies with the same x264 settings (preset, quality, rate cap, GOP 12), in one run:
//
//   the picture-in-picture job (pipscene.h: two full-frame clips at once, the second scaled down, half transparent
//   and moving, a title on a plate, both sounds mixed), and the first scene (benchscene.h: two clips one after the
//   other, an eased picture, a title, music). For each:
//   1. the exports alternate, `rounds` times each on all processors, then `pinned-rounds` times pinned to two of them
//      (taskset -c 0,1): the engine, then (with --baseline) another build's engine, then ffmpeg's command, and for
//      the picture-in-picture job the floor (the same ffmpeg command without the composition: both clips decoded,
//      one encoded, the same sound). Each wall time with its CPU time, and the medians with their ratios to ffmpeg
//      and to the floor, are printed, with the peak memory of every run;
//   2. the PSNR of the engine's H.264 movie against the engine's own ProRes 4444 export of the same scene, and for
//      the picture-in-picture job that of ffmpeg's movie against its own lossless render of the graph;
//   3. for the first scene, the start-up cost of an export (start to the first composed frame) for the scene and
//      for the scene with many more segments after its end.
//   The load average before and after is printed: wall times mean little on a busy machine, CPU times more.
//   Whether a change composes the frames as before: bench/export/compare-frames.sh on two builds' movies of a scene
//   (the ProRes 4444 one: the H.264 encoder's rate control under its rate cap differs from run to run).
//
//   usage: bench_export [--scene pip|first|both] [--seconds <scene length, default 10>] [--rounds <default 3>]
//                       [--pinned-rounds <rounds pinned to two processors (0: none), default --rounds>]
//                       [--software-video] [--baseline <another bench_export>] [--keep <directory for the movies>]
//                       [--media <directory for the media, kept between runs>]
//   (needs a display for the offscreen GL context: xvfb-run -a bench_export, or scripts/with-test-env.sh)
//
// Every export runs in a child process of this program (`--run`), so that both sides are timed alike and pinning
// applies to every thread of the engine (the GL rasterizer's, the encoder's, the decoders'). The engine's time runs
// from the export's start to the finished file (the child's media loading is left out); ffmpeg's is its whole
// process. Media are made first, outside every measurement.

#include "avframework/platform/avprocessexit.h"
#include "benchscene.h"
#include "pipscene.h"

#include "avframework/export/avexporter.h"
#include "avframework/export/avexporter_quality.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kExtraClips = 60;
constexpr int kRunLimitMs = 20 * 60 * 1000;

struct ChildRun {
    bool ok = false;
    double seconds = 0;    // the child's own report for an engine run, else its whole process
    double cpuSeconds = 0; // user and system time of the whole process
    long peakKilobytes = 0;
    QString output; // standard output
    QString errors; // standard error
};

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double field(const QString &text, const char *name)
{
    const QRegularExpression pattern(QStringLiteral("%1=([0-9.]+)").arg(QLatin1String(name)));
    return pattern.match(text).captured(1).toDouble();
}

// Runs `program` with `arguments` behind `prefix` (taskset or nothing), timing it, taking its CPU time and sampling
// its peak resident size every 10 ms.
ChildRun runChild(const QStringList &prefix, const QString &program, const QStringList &arguments)
{
    ChildRun run;
    QProcess process;
    const QStringList command = prefix + QStringList{program} + arguments;
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(30000))
        return run;
    const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
    while (!process.waitForFinished(10)) {
        if (timer.elapsed() > kRunLimitMs) {
            process.kill();
            process.waitForFinished(30000);
            return run;
        }
        QFile file(status);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    run.peakKilobytes = std::max(run.peakKilobytes, line.mid(6).trimmed().split(' ').first().toLong());
            }
        }
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.cpuSeconds = childCpuSeconds() - cpuBefore;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // An engine child reports its own time, start to finished file, without its set-up (media loading).
    if (run.output.contains(QLatin1String("seconds=")))
        run.seconds = field(run.output, "seconds");
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A child run: one export of a scene, reported on standard output as "seconds=<s> startup=<s>".
int runExport(const QString &kind, const QDir &mediaDir, int seconds, BenchVideoPath videoPath, const QString &out)
{
    BenchExport run;
    if (kind.startsWith(QLatin1String("pip-"))) {
        const int codec = kind == QLatin1String("pip-prores") ? AVExporterCodec_ProRes : AVExporterCodec_H264;
        run = BenchPip_Export(BenchPip_Media(mediaDir, seconds), seconds, codec, videoPath, out);
    } else {
        const bool startup = kind == QLatin1String("startup") || kind == QLatin1String("startup-large");
        const int codec = kind == QLatin1String("prores") ? AVExporterCodec_ProRes : AVExporterCodec_H264;
        const int extra = kind == QLatin1String("startup-large") ? kExtraClips : 0;
        run = BenchScene_Export(BenchScene_Media(mediaDir), seconds, codec, videoPath, extra, startup, out);
    }
    if (!run.ok) {
        fprintf(stderr, "the export failed with %d\n", run.result);
        return 2;
    }
    printf("seconds=%.4f startup=%.4f\n", run.seconds, run.startup);
    return 0;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// One side of a comparison: a label and how to run it once into `movie`.
struct Side {
    QString label;
    std::function<ChildRun(const QStringList &prefix)> run;
};

// The sides in turn, `rounds` times on all processors and `pinnedRounds` times pinned to two; prints every run and
// the medians with their ratios to the sides named `against` (their labels). False, with the failure printed, when a
// run failed.
bool alternate(QTextStream &console, const std::vector<Side> &sides, const QStringList &against, int rounds,
               int pinnedRounds)
{
    struct Setting {
        const char *name;
        QStringList prefix;
        int rounds;
    };
    const std::vector<Setting> settings = {
        {"all processors", {}, rounds},
        {"two processors", {QStringLiteral("taskset"), QStringLiteral("-c"), QStringLiteral("0,1")}, pinnedRounds},
    };
    console << QStringLiteral("\n%1").arg(QString(), -20);
    for (const Side &side : sides)
        console << QStringLiteral("%1").arg(side.label + QStringLiteral(" s / cpu s / MB"), 30);
    console << "\n";
    for (const Setting &setting : settings) {
        // No rounds asked for: the processors it pins to may be taken by another measurement.
        if (setting.rounds == 0)
            continue;
        std::vector<std::vector<double>> wall(sides.size()), cpu(sides.size());
        for (int round = 1; round <= setting.rounds; ++round) {
            console << QStringLiteral("%1 #%2").arg(QLatin1String(setting.name), -16).arg(round, -2);
            for (size_t i = 0; i < sides.size(); ++i) {
                const ChildRun run = sides[i].run(setting.prefix);
                if (!run.ok) {
                    console << "\n" << sides[i].label << " failed: " << run.errors << "\n";
                    return false;
                }
                wall[i].push_back(run.seconds);
                cpu[i].push_back(run.cpuSeconds);
                console << QStringLiteral("%1 %2 %3")
                               .arg(run.seconds, 14, 'f', 2)
                               .arg(run.cpuSeconds, 7, 'f', 1)
                               .arg(run.peakKilobytes / 1024.0, 6, 'f', 0);
                console.flush();
            }
            console << "\n";
        }
        console << QStringLiteral("%1 median").arg(QLatin1String(setting.name), -16);
        for (size_t i = 0; i < sides.size(); ++i)
            console << QStringLiteral("%1 %2       ").arg(median(wall[i]), 14, 'f', 2).arg(median(cpu[i]), 7, 'f', 1);
        console << "\n";
        for (const QString &other : against) {
            const auto found = std::find_if(sides.begin(), sides.end(), [&](const Side &s) { return s.label == other; });
            const size_t j = size_t(found - sides.begin());
            for (size_t i = 0; i < sides.size(); ++i) {
                if (against.contains(sides[i].label))
                    continue;
                console << QStringLiteral("%1   %2 / %3: wall %4, cpu %5\n")
                               .arg(QLatin1String(setting.name), -16)
                               .arg(sides[i].label, other)
                               .arg(median(wall[i]) / median(wall[j]), 0, 'f', 2)
                               .arg(median(cpu[i]) / median(cpu[j]), 0, 'f', 2);
            }
        }
        console.flush();
    }
    return true;
}

// PSNR of `movie` against `reference`, both as 4:2:0, frame by frame: ffmpeg's summary and the frame count.
QString psnr(const QString &movie, const QString &reference)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), movie,
                   QStringLiteral("-i"), reference, QStringLiteral("-lavfi"),
                   QStringLiteral("[0:v]format=yuv420p[a];[1:v]format=yuv420p[b];[a][b]psnr"), QStringLiteral("-f"),
                   QStringLiteral("null"), QStringLiteral("-")});
    process.waitForFinished(kRunLimitMs);
    const QString log = QString::fromLocal8Bit(process.readAllStandardError());
    const QRegularExpressionMatch summary =
        QRegularExpression(QStringLiteral("PSNR (y:\\S+ u:\\S+ v:\\S+ average:\\S+ min:\\S+)")).match(log);
    QString frames = QStringLiteral("?");
    for (QRegularExpressionMatchIterator i = QRegularExpression(QStringLiteral("frame=\\s*(\\d+)")).globalMatch(log);
         i.hasNext();)
        frames = i.next().captured(1);
    return (summary.hasMatch() ? summary.captured(1) : QStringLiteral("not measured")) + QStringLiteral(" over ")
           + frames + QStringLiteral(" frames");
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sceneOption(QStringLiteral("scene"), QStringLiteral("pip, first or both."),
                                         QStringLiteral("scene"), QStringLiteral("both"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Scene length."),
                                           QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Runs of each side on all processors."),
                                          QStringLiteral("rounds"), QStringLiteral("3"));
    const QCommandLineOption pinnedRoundsOption(QStringLiteral("pinned-rounds"),
                                                QStringLiteral("Runs of each side pinned to two processors."),
                                                QStringLiteral("rounds"));
    const QCommandLineOption softwareOption(QStringLiteral("software-video"),
                                            QStringLiteral("Clips through the software video segment."));
    const QCommandLineOption baselineOption(QStringLiteral("baseline"),
                                            QStringLiteral("Another build of this bench, timed in the same rounds."),
                                            QStringLiteral("program"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Directory for the movies."),
                                        QStringLiteral("directory"));
    // A child run: one export (h264, prores, startup, startup-large; pip-h264, pip-prores) of the media in --media
    // into --out.
    const QCommandLineOption runOption(QStringLiteral("run"), QStringLiteral("Child run."), QStringLiteral("kind"));
    const QCommandLineOption mediaOption(QStringLiteral("media"), QStringLiteral("Directory of the media."),
                                         QStringLiteral("directory"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Child run: movie."),
                                       QStringLiteral("file"));
    parser.addOptions({sceneOption, secondsOption, roundsOption, pinnedRoundsOption, softwareOption, baselineOption,
                       keepOption, runOption, mediaOption, outOption});
    parser.process(app);
    const int seconds = std::max(2, parser.value(secondsOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int pinnedRounds =
        parser.isSet(pinnedRoundsOption) ? std::max(0, parser.value(pinnedRoundsOption).toInt()) : rounds;
    const BenchVideoPath videoPath = parser.isSet(softwareOption) ? BenchVideo_Software : BenchVideo_Reader;
    if (parser.isSet(runOption))
        return runExport(parser.value(runOption), QDir(parser.value(mediaOption)), seconds, videoPath,
                         parser.value(outOption));
    const QString scene = parser.value(sceneOption);
    const bool pip = scene == QLatin1String("pip") || scene == QLatin1String("both");
    const bool first = scene == QLatin1String("first") || scene == QLatin1String("both");

    QTemporaryDir scratch;
    const QDir mediaDir(parser.isSet(mediaOption) ? parser.value(mediaOption) : scratch.path());
    mediaDir.mkpath(QStringLiteral("."));
    const QDir out(parser.isSet(keepOption) ? parser.value(keepOption) : scratch.path());
    out.mkpath(QStringLiteral("."));
    QTextStream console(stdout);
    BenchMedia media;
    BenchPipMedia pipMedia;
    if ((first && !BenchScene_MakeMedia(mediaDir, seconds, &media))
        || (pip && !BenchPip_MakeMedia(mediaDir, seconds, &pipMedia))) {
        console << "the media could not be made (is ffmpeg installed?)\n";
        return 1;
    }
    console << "H.264 (" << AVExportQuality_H264Preset << ", crf " << AVExportQuality_H264Crf
            << ", rate cap, GOP 12) + AAC, " << BenchScene_Width << "x" << BenchScene_Height << " at "
            << BenchScene_FrameRate << " fps, " << seconds << " s, clips through the "
            << (videoPath == BenchVideo_Software ? "software video segment" : "frame reader") << "; "
            << QThread::idealThreadCount() << " processors; load average " << loadAverage() << "\n";
    console.flush();

    const QString self = QCoreApplication::applicationFilePath();
    QStringList common{QStringLiteral("--seconds"), QString::number(seconds), QStringLiteral("--media"),
                       mediaDir.path()};
    if (videoPath == BenchVideo_Software)
        common << QStringLiteral("--software-video");
    const auto engineRun = [&](const QString &program, const QStringList &prefix, const QString &kind,
                               const QString &movie) {
        return runChild(prefix, program, common + QStringList{QStringLiteral("--run"), kind, QStringLiteral("--out"), movie});
    };
    const QString baseline = parser.value(baselineOption);
    // The engine's sides of a scene: this build, and the baseline's when given.
    const auto engineSides = [&](const QString &kind, const QString &movie) {
        std::vector<Side> sides{{QStringLiteral("engine"),
                                 [=](const QStringList &prefix) { return engineRun(self, prefix, kind, movie); }}};
        if (!baseline.isEmpty())
            sides.push_back({QStringLiteral("baseline"), [=](const QStringList &prefix) {
                                 return engineRun(baseline, prefix, kind, out.filePath(QStringLiteral("baseline.mp4")));
                             }});
        return sides;
    };
    const auto quality = [&](const QString &kind, const QString &movie, const QString &reference) {
        const ChildRun prores = engineRun(self, {}, kind + QStringLiteral("prores"), reference);
        const ChildRun last = engineRun(self, {}, kind + QStringLiteral("h264"), movie);
        if (!prores.ok || !last.ok) {
            console << "the export for the PSNR failed: " << prores.errors << last.errors << "\n";
            return false;
        }
        console << "\nPSNR of the H.264 export against the ProRes 4444 export (dB): " << psnr(movie, reference)
                << "\n";
        return true;
    };

    if (pip) {
        console << "\nPicture in picture: A full frame, B at half size, 85 % opaque, moving across; a title on a "
                   "plate; A and B mixed\n";
        const QString movie = out.filePath(QStringLiteral("pip-engine.mp4"));
        std::vector<Side> sides = engineSides(QStringLiteral("pip-h264"), movie);
        sides.push_back({QStringLiteral("ffmpeg"), [&](const QStringList &prefix) {
                             return runChild(prefix, QStringLiteral("ffmpeg"),
                                             BenchPip_FfmpegCommand(pipMedia, seconds,
                                                                    out.filePath(QStringLiteral("pip-ffmpeg.mp4"))));
                         }});
        sides.push_back({QStringLiteral("floor"), [&](const QStringList &prefix) {
                             return runChild(prefix, QStringLiteral("ffmpeg"),
                                             BenchPip_FloorCommand(pipMedia, out.filePath(QStringLiteral("pip-floor.mp4"))));
                         }});
        if (!alternate(console, sides, {QStringLiteral("ffmpeg"), QStringLiteral("floor")}, rounds, pinnedRounds)
            || !quality(QStringLiteral("pip-"), movie, out.filePath(QStringLiteral("pip-engine-prores.mov"))))
            return 2;
        // The same measure for ffmpeg's movie, against its own lossless render of the graph: the engine's PSNR
        // means little without what the same encoder settings give the other side on these clips.
        const QString lossless = out.filePath(QStringLiteral("pip-ffmpeg-lossless.mkv"));
        const ChildRun reference = runChild({}, QStringLiteral("ffmpeg"),
                                            BenchPip_FfmpegLosslessCommand(pipMedia, seconds, lossless));
        if (!reference.ok) {
            console << "ffmpeg's lossless render failed: " << reference.errors << "\n";
            return 2;
        }
        console << "PSNR of ffmpeg's H.264 movie against its lossless render (dB): "
                << psnr(out.filePath(QStringLiteral("pip-ffmpeg.mp4")), lossless) << "\n";
    }

    if (first) {
        console << "\nFirst scene: two clips one after the other, an eased picture, a title on a plate, music\n";
        const QString movie = out.filePath(QStringLiteral("engine.mp4"));
        std::vector<Side> sides = engineSides(QStringLiteral("h264"), movie);
        sides.push_back({QStringLiteral("ffmpeg"), [&](const QStringList &prefix) {
                             return runChild(prefix, QStringLiteral("ffmpeg"),
                                             BenchScene_FfmpegCommand(media, seconds,
                                                                      out.filePath(QStringLiteral("ffmpeg.mp4"))));
                         }});
        if (!alternate(console, sides, {QStringLiteral("ffmpeg")}, rounds, pinnedRounds)
            || !quality(QString(), movie, out.filePath(QStringLiteral("engine-prores.mov"))))
            return 2;

        // Start-up: start to the first composed frame, for the scene and for a project with many more segments.
        const QString scrap = out.filePath(QStringLiteral("startup.mp4"));
        const ChildRun small = engineRun(self, {}, QStringLiteral("startup"), scrap);
        const ChildRun large = engineRun(self, {}, QStringLiteral("startup-large"), scrap);
        QFile::remove(scrap);
        if (!small.ok || !large.ok) {
            console << "the start-up runs failed: " << small.errors << large.errors << "\n";
            return 2;
        }
        console << QStringLiteral("start-up (start to first frame): scene of 7 segments %1 s; with %2 more segments "
                                  "%3 s\n")
                       .arg(field(small.output, "startup"), 0, 'f', 3)
                       .arg(2 * kExtraClips)
                       .arg(field(large.output, "startup"), 0, 'f', 3);
    }
    console << "\nload average at the end " << loadAverage() << "\n";
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
