// bench_export: how long the engine takes to export a 1080p 30 fps scene (benchscene.h: two clips with their
// sound, a picture on an eased path, a title on a plate, music) to H.264 + AAC, against the ffmpeg filter graph that
// makes the same movie with the same x264 settings (preset, quality, rate cap, GOP 12), in one run:
//
//   1. the two exports alternate, `rounds` times each, on all processors and then pinned to two of them
//      (taskset -c 0,1); each time and the medians with their ratio (engine / ffmpeg) are printed, with the peak
//      memory of every run;
//   2. the PSNR of the engine's H.264 movie against the engine's own ProRes 4444 export of the same scene;
//   3. the start-up cost of an export (start to the first composed frame) for the scene and for the scene with
//      many more segments after its end.
//
//   usage: bench_export [--seconds <scene length, default 10>] [--rounds <default 3>] [--software-video]
//                       [--keep <directory for the movies>] [--media <directory for the media>]
//   (needs a display for the offscreen GL context: xvfb-run -a bench_export, or scripts/with-test-env.sh)
//
// Every export runs in a child process of this program (`--run`), so that both sides are timed alike, start to
// finished file, and pinning applies to every thread of the engine (the GL rasterizer's, the encoder's, the
// decoders'). Media are made first, outside every measurement.

#include "benchscene.h"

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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kExtraClips = 60;
constexpr int kRunLimitMs = 20 * 60 * 1000;

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
    QString output; // standard output
    QString errors; // standard error
};

// Runs `program` with `arguments` behind `prefix` (taskset or nothing), timing it and sampling its peak resident
// size every 10 ms.
ChildRun runChild(const QStringList &prefix, const QString &program, const QStringList &arguments)
{
    ChildRun run;
    QProcess process;
    const QStringList command = prefix + QStringList{program} + arguments;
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
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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

// A child run: one export of the scene, reported on standard output as "seconds=<s> startup=<s>".
int runExport(const QString &kind, const QDir &mediaDir, int seconds, BenchVideoPath videoPath, const QString &out)
{
    const BenchMedia media = BenchScene_Media(mediaDir);
    const bool startup = kind == QLatin1String("startup") || kind == QLatin1String("startup-large");
    const int codec = kind == QLatin1String("prores") ? AVExporterCodec_ProRes : AVExporterCodec_H264;
    const int extra = kind == QLatin1String("startup-large") ? kExtraClips : 0;
    const BenchExport run = BenchScene_Export(media, seconds, codec, videoPath, extra, startup, out);
    if (!run.ok) {
        fprintf(stderr, "the export failed with %d\n", run.result);
        return 2;
    }
    printf("seconds=%.4f startup=%.4f\n", run.seconds, run.startup);
    return 0;
}

double field(const QString &text, const char *name)
{
    const QRegularExpression pattern(QStringLiteral("%1=([0-9.]+)").arg(QLatin1String(name)));
    return pattern.match(text).captured(1).toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Scene length."),
                                           QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Runs of each side per setting."),
                                          QStringLiteral("rounds"), QStringLiteral("3"));
    const QCommandLineOption softwareOption(QStringLiteral("software-video"),
                                            QStringLiteral("Clips through the software video segment."));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Directory for the movies."),
                                        QStringLiteral("directory"));
    // A child run: one export (h264, prores, startup, startup-large) of the media in --media into --out.
    const QCommandLineOption runOption(QStringLiteral("run"), QStringLiteral("Child run."), QStringLiteral("kind"));
    const QCommandLineOption mediaOption(QStringLiteral("media"), QStringLiteral("Directory of the media."),
                                         QStringLiteral("directory"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Child run: movie."),
                                       QStringLiteral("file"));
    parser.addOptions({secondsOption, roundsOption, softwareOption, keepOption, runOption, mediaOption, outOption});
    parser.process(app);
    const int seconds = std::max(2, parser.value(secondsOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const BenchVideoPath videoPath = parser.isSet(softwareOption) ? BenchVideo_Software : BenchVideo_Reader;
    if (parser.isSet(runOption))
        return runExport(parser.value(runOption), QDir(parser.value(mediaOption)), seconds, videoPath,
                         parser.value(outOption));

    QTemporaryDir scratch;
    const QDir mediaDir(parser.isSet(mediaOption) ? parser.value(mediaOption) : scratch.path());
    mediaDir.mkpath(QStringLiteral("."));
    const QDir out(parser.isSet(keepOption) ? parser.value(keepOption) : scratch.path());
    out.mkpath(QStringLiteral("."));
    QTextStream console(stdout);
    BenchMedia media;
    if (!BenchScene_MakeMedia(mediaDir, seconds, &media)) {
        console << "the media could not be made (is ffmpeg installed?)\n";
        return 1;
    }
    console << "scene: " << seconds << " s, " << BenchScene_Width << "x" << BenchScene_Height << " at "
            << BenchScene_FrameRate << " fps, two clips (" << (videoPath == BenchVideo_Software ? "software" : "reader")
            << " path), eased picture, title on a plate, music; H.264 (" << AVExportQuality_H264Preset << ", crf "
            << AVExportQuality_H264Crf << ", cap " << BenchScene_VideoBitrate / 1000000 << " Mb/s, GOP 12) + AAC; "
            << QThread::idealThreadCount() << " processors\n";
    console.flush();

    const QString self = QCoreApplication::applicationFilePath();
    QStringList common{QStringLiteral("--seconds"), QString::number(seconds), QStringLiteral("--media"),
                       mediaDir.path()};
    if (videoPath == BenchVideo_Software)
        common << QStringLiteral("--software-video");
    const QString engineMovie = out.filePath(QStringLiteral("engine.mp4"));
    const QString ffmpegMovie = out.filePath(QStringLiteral("ffmpeg.mp4"));
    const auto engineRun = [&](const QStringList &prefix, const QString &kind, const QString &movie) {
        return runChild(prefix, self, common + QStringList{QStringLiteral("--run"), kind, QStringLiteral("--out"), movie});
    };

    struct Setting {
        const char *name;
        QStringList prefix;
    };
    const std::vector<Setting> settings = {
        {"all processors", {}},
        {"two processors", {QStringLiteral("taskset"), QStringLiteral("-c"), QStringLiteral("0,1")}},
    };
    console << "\n                      engine s  peak MB   ffmpeg s  peak MB   ratio\n";
    for (const Setting &setting : settings) {
        std::vector<double> engineTimes, ffmpegTimes;
        for (int round = 1; round <= rounds; ++round) {
            const ChildRun engine = engineRun(setting.prefix, QStringLiteral("h264"), engineMovie);
            const ChildRun command = runChild(setting.prefix, QStringLiteral("ffmpeg"),
                                              BenchScene_FfmpegCommand(media, seconds, ffmpegMovie));
            if (!engine.ok || !command.ok) {
                console << (engine.ok ? "the ffmpeg command failed: " + command.errors
                                      : "the engine export failed: " + engine.errors)
                        << "\n";
                return 2;
            }
            // The engine's own time, start to finished file, without the child's set-up (media loading).
            const double engineSeconds = field(engine.output, "seconds");
            engineTimes.push_back(engineSeconds);
            ffmpegTimes.push_back(command.seconds);
            console << QStringLiteral("%1 #%2  %3  %4  %5  %6  %7\n")
                           .arg(QLatin1String(setting.name), -16)
                           .arg(round)
                           .arg(engineSeconds, 8, 'f', 2)
                           .arg(engine.peakKilobytes / 1024.0, 7, 'f', 0)
                           .arg(command.seconds, 9, 'f', 2)
                           .arg(command.peakKilobytes / 1024.0, 7, 'f', 0)
                           .arg(engineSeconds / command.seconds, 7, 'f', 2);
            console.flush();
        }
        const double engineMedian = median(engineTimes), ffmpegMedian = median(ffmpegTimes);
        console << QStringLiteral("%1 median %2            %3            %4\n")
                       .arg(QLatin1String(setting.name), -16)
                       .arg(engineMedian, 6, 'f', 2)
                       .arg(ffmpegMedian, 9, 'f', 2)
                       .arg(engineMedian / ffmpegMedian, 7, 'f', 2);
        console.flush();
    }

    // Picture quality: the H.264 movie of the last all-processor round against a ProRes 4444 export of the scene,
    // both as 4:2:0, frame by frame.
    const QString reference = out.filePath(QStringLiteral("engine-prores.mov"));
    const ChildRun prores = engineRun({}, QStringLiteral("prores"), reference);
    const ChildRun last = engineRun({}, QStringLiteral("h264"), engineMovie);
    if (!prores.ok || !last.ok) {
        console << "the export for the PSNR failed: " << prores.errors << last.errors << "\n";
        return 2;
    }
    QProcess psnr;
    psnr.start(QStringLiteral("ffmpeg"),
               {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), engineMovie,
                QStringLiteral("-i"), reference, QStringLiteral("-lavfi"),
                QStringLiteral("[0:v]format=yuv420p[a];[1:v]format=yuv420p[b];[a][b]psnr"), QStringLiteral("-f"),
                QStringLiteral("null"), QStringLiteral("-")});
    psnr.waitForFinished(kRunLimitMs);
    const QString psnrLog = QString::fromLocal8Bit(psnr.readAllStandardError());
    const QRegularExpressionMatch summary =
        QRegularExpression(QStringLiteral("PSNR (y:\\S+ u:\\S+ v:\\S+ average:\\S+ min:\\S+)")).match(psnrLog);
    QString frames = QStringLiteral("?");
    for (QRegularExpressionMatchIterator i = QRegularExpression(QStringLiteral("frame=\\s*(\\d+)")).globalMatch(psnrLog);
         i.hasNext();)
        frames = i.next().captured(1);
    console << "\nPSNR of the H.264 export against the ProRes 4444 export (dB): "
            << (summary.hasMatch() ? summary.captured(1) : QStringLiteral("not measured")) << " over "
            << frames << " frames\n";

    // Start-up: start to the first composed frame, for the scene and for a project with many more segments.
    const QString scrap = out.filePath(QStringLiteral("startup.mp4"));
    const ChildRun small = engineRun({}, QStringLiteral("startup"), scrap);
    const ChildRun large = engineRun({}, QStringLiteral("startup-large"), scrap);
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
    return 0;
}
