// bench_export: how long the engine takes to export a 10 s 1080p 30 fps scene (one video clip with its sound, a
// picture overlay moving along a keyframed path, a title, music) to H.264 + AAC, against the ffmpeg command that
// makes the same composition (scale, overlay, overlay of a picture of the title, amix, libx264 at the same preset,
// quality and rate cap). Prints both wall-clock times, their ratio and the peak memory of each.
//
//   usage: bench_export [--seconds <scene length, default 10>] [--keep <directory for the two movies>]
//   (needs a display for the offscreen GL context and the ffmpeg command: xvfb-run -a bench_export)
//
// The engine's peak memory is this process's, measured before the ffmpeg command runs; the command's is its own
// high-water mark, sampled every 10 ms. Media are generated first with ffmpeg, outside both measurements.

#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/export/avexporter_quality.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/composition/avsegment.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/segments/avvideosegment.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

extern char **environ;

namespace {

constexpr int width = 1920;
constexpr int height = 1080;
constexpr int frameRate = 30;
constexpr int videoBitrate = 12000000;
constexpr int audioBitrate = 128000;
const char *const titleText = "Klipzar";

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs a command, waiting for it, and samples its peak resident size.
ChildRun runCommand(const QStringList &command)
{
    std::vector<QByteArray> bytes;
    for (const QString &part : command)
        bytes.push_back(part.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &part : bytes)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    ChildRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    // The child's own high-water mark, read while it runs: a spawned child's rusage starts from this process's
    // size, which would hide the command's.
    const QString status = QStringLiteral("/proc/%1/status").arg(pid);
    int result = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &result, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0)
            return run;
        QFile file(status);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    run.peakKilobytes = std::max(run.peakKilobytes, line.mid(6).trimmed().split(' ').first().toLong());
            }
        }
        QThread::msleep(10);
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.ok = WIFEXITED(result) && WEXITSTATUS(result) == 0;
    return run;
}

QStringList ffmpeg(const QStringList &arguments)
{
    return QStringList{QStringLiteral("ffmpeg"), QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                       QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")}
           + arguments;
}

struct Media {
    QString clip;    // 1080p30 H.264 with a stereo sound track
    QString picture; // 480 x 270 RGBA picture
    QString title;   // the title drawn into a transparent picture of the output size (for the ffmpeg command)
    QString music;   // stereo WAV
};

bool makeMedia(const QDir &dir, int seconds, Media *media)
{
    media->clip = dir.filePath(QStringLiteral("clip.mp4"));
    media->picture = dir.filePath(QStringLiteral("picture.png"));
    media->title = dir.filePath(QStringLiteral("title.png"));
    media->music = dir.filePath(QStringLiteral("music.wav"));
    const QString length = QString::number(seconds);
    if (!runCommand(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc2=s=1920x1080:r=30:d=%1").arg(length), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=f=330:r=44100:d=%1,pan=stereo|c0=c0|c1=c0").arg(length),
                            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                            QStringLiteral("fast"), QStringLiteral("-crf"), QStringLiteral("20"),
                            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
                            QStringLiteral("aac"), QStringLiteral("-shortest"), media->clip}))
             .ok)
        return false;
    if (!runCommand(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=0.3*sin(2*PI*523*t)|0.3*sin(2*PI*659*t):s=44100:d=%1")
                                .arg(length),
                            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), media->music}))
             .ok)
        return false;
    QImage picture(480, 270, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 200, 0, 230));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, 480, 270), 40, 40);
    }
    QImage title(width, height, QImage::Format_ARGB32);
    title.fill(Qt::transparent);
    {
        QPainter painter(&title);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(120);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, height / 4, width, height / 2), Qt::AlignCenter, QString::fromLatin1(titleText));
    }
    return picture.save(media->picture) && title.save(media->title);
}

bool waitLoaded(AVComposition *composition, int id)
{
    AVSegment *segment = composition->findSegment(id);
    QElapsedTimer timer;
    timer.start();
    while (segment && segment->loadStatus() == AVSegment_StatusNotLoaded && timer.elapsed() < 30000)
        QThread::msleep(5);
    return segment && segment->loadStatus() == 0;
}

struct ExportRun {
    bool ok = false;
    double seconds = 0;
    int result = 1;
};

void onExportEvent(AVExporter *, int event, void *user, double value)
{
    if (event == AVExporter_Msg_Finished)
        static_cast<std::atomic<int> *>(user)->store(int(value));
}

ExportRun exportScene(const Media &media, int seconds, const QString &output)
{
    ExportRun run;
    AVImageLoader loader;
    {
        AVComposition composition(width, height, 44100, 2);
        composition.setSize(width, height, 1);
        const QByteArray clip = media.clip.toUtf8();
        composition.addSegment(new AVVideoSegment(clip.constData(), width, height, width, 0, 0.0), 1);
        composition.addSegment(new AVAudioSegment(clip.constData(), 44100, 2, 0.0), 2);

        const QByteArray picture = media.picture.toUtf8();
        auto *overlay = new AVImageSegment(width, height, 0.0, seconds, picture.constData(), &loader);
        overlay->setScale(0.25f, 0.25f);
        auto *move = new AVTransitionSet(1, 0.0, 1.0);
        move->setEasing(AVEasing_Linear);
        move->setPositionBegin(-0.3f, -0.3f);
        move->setPositionEnd(0.3f, 0.3f);
        overlay->addTransitionSet(move);
        composition.addSegment(overlay, 3);

        auto *title = new AVTextSegment(titleText, width, height / 2, width, height, 0.0, seconds);
        title->setFontNameStyle("DejaVu Sans", "");
        composition.addSegment(title, 4);

        const QByteArray music = media.music.toUtf8();
        composition.addSegment(new AVAudioSegment(music.constData(), 44100, 2, 0.0), 5);
        for (int id : {1, 2, 5}) {
            if (!waitLoaded(&composition, id)) {
                fprintf(stderr, "segment %d did not load\n", id);
                loader.stop(true);
                return run;
            }
        }

        std::atomic<int> finished{1 << 30};
        AVExporter exporter(width, height, videoBitrate, frameRate, AVExporterCodec_H264, false, 44100, 2,
                            audioBitrate, output.toUtf8().constData());
        exporter.setComposition(&composition);
        exporter.setImageLoader(&loader);
        exporter.setCallback(&onExportEvent, &finished);
        QElapsedTimer timer;
        timer.start();
        exporter.start();
        while (finished.load() == (1 << 30)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        run.seconds = timer.nsecsElapsed() / 1e9;
        run.result = finished.load();
        run.ok = run.result == 0;
        exporter.detachComposition();
        QCoreApplication::processEvents();
    }
    loader.stop(true);
    return run;
}

QStringList ffmpegComposition(const Media &media, int seconds, const QString &output)
{
    // The picture at a quarter of the output size moves from -0.3 to +0.3 of the output around the centre.
    const QString x = QStringLiteral("(W-w)/2+W*(-0.3+0.6*t/%1)").arg(seconds);
    const QString y = QStringLiteral("(H-h)/2+H*(-0.3+0.6*t/%1)").arg(seconds);
    const QString graph =
        QStringLiteral("[0:v]scale=%1:%2[bg];[1:v]scale=%3:%4[pic];[bg][pic]overlay=x='%5':y='%6'[moved];"
                       "[moved][2:v]overlay=0:0:shortest=1[v];[0:a][3:a]amix=inputs=2:normalize=0[a]")
            .arg(width)
            .arg(height)
            .arg(width / 4)
            .arg(height / 4)
            .arg(x, y);
    const QString rate = QString::number(videoBitrate);
    return ffmpeg({QStringLiteral("-i"), media.clip, QStringLiteral("-loop"), QStringLiteral("1"),
                   QStringLiteral("-framerate"), QString::number(frameRate), QStringLiteral("-t"),
                   QString::number(seconds), QStringLiteral("-i"), media.picture, QStringLiteral("-loop"),
                   QStringLiteral("1"), QStringLiteral("-framerate"), QString::number(frameRate),
                   QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-i"), media.title,
                   QStringLiteral("-i"), media.music, QStringLiteral("-filter_complex"), graph,
                   QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("[a]"),
                   QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                   QString::fromLatin1(AVExportQuality_H264Preset), QStringLiteral("-crf"),
                   QString::number(AVExportQuality_H264Crf), QStringLiteral("-maxrate"), rate,
                   QStringLiteral("-bufsize"), QString::number(2 * qint64(videoBitrate)), QStringLiteral("-g"),
                   QStringLiteral("12"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                   QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                   QString::number(audioBitrate), QStringLiteral("-t"), QString::number(seconds), output});
}

long ownPeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Scene length."),
                                           QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Directory for the two movies."),
                                        QStringLiteral("directory"));
    parser.addOption(secondsOption);
    parser.addOption(keepOption);
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());

    QTemporaryDir scratch;
    const QDir media(scratch.path());
    const QDir out(parser.isSet(keepOption) ? parser.value(keepOption) : scratch.path());
    out.mkpath(QStringLiteral("."));
    QTextStream console(stdout);
    Media files;
    if (!makeMedia(media, seconds, &files)) {
        console << "the media could not be made (is ffmpeg installed?)\n";
        return 1;
    }
    console << "scene: " << seconds << " s, " << width << "x" << height << " at " << frameRate
            << " fps, H.264 (" << AVExportQuality_H264Preset << ", crf " << AVExportQuality_H264Crf << ", cap "
            << videoBitrate / 1000000 << " Mb/s) + AAC; " << QThread::idealThreadCount() << " processors\n";
    console.flush();

    const ExportRun engine = exportScene(files, seconds, out.filePath(QStringLiteral("engine.mp4")));
    const long enginePeak = ownPeakKilobytes();
    if (!engine.ok) {
        console << "engine export failed with " << engine.result << "\n";
        return 2;
    }
    const ChildRun command = runCommand(ffmpegComposition(files, seconds, out.filePath(QStringLiteral("ffmpeg.mp4"))));
    if (!command.ok) {
        console << "the ffmpeg command failed\n";
        return 3;
    }
    console << QStringLiteral("engine export:  %1 s, peak %2 MB\n")
                   .arg(engine.seconds, 0, 'f', 2)
                   .arg(enginePeak / 1024.0, 0, 'f', 0);
    console << QStringLiteral("ffmpeg command: %1 s, peak %2 MB\n")
                   .arg(command.seconds, 0, 'f', 2)
                   .arg(command.peakKilobytes / 1024.0, 0, 'f', 0);
    console << QStringLiteral("ratio engine / ffmpeg: %1\n").arg(engine.seconds / command.seconds, 0, 'f', 2);
    return 0;
}
