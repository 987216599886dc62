// bench_videodecode: how fast the two video paths decode a 1080p H.264 clip, against `ffmpeg -i FILE -f null -`
// on the same file (the decoder's own ceiling on this machine), and how many frames a second the engine composes
// with one and two 1080p video layers of each path.
//
//   usage: bench_videodecode [--seconds <clip length, default 5>] [--file <movie>]
//   (needs ffmpeg on the PATH to make the clip and for the reference, and a display for the offscreen GL context:
//    xvfb-run -a bench_videodecode)
//
// Decoding: the software path is the FFmpeg stream the video segment owns (its read and decode threads, frames
// copied plane by plane into the queue); the platform path is the frame reader (decoding on the asking thread and
// handing on the decoder's planes). Composing: export-mode frames at 30 fps of the clip's timeline, so that every
// frame waits for its picture, as an export does; the second layer is the same clip at half size.

#include "avframework/composition/avcomposition.h"
#include "avframework/avengine.h"
#include "avframework/platform/avprocessexit.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/composition/avsegment.h"
#include "avframework/media/avvideostream.h"
#include "avframework/media/videoframereader.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

constexpr int kRate = 30;

bool runFfmpeg(const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                                        QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                        QStringLiteral("-y")} +
                                                arguments);
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished(5000);
        *error = QStringLiteral("ffmpeg did not finish");
        return false;
    }
    *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

struct Rate {
    int frames = 0;
    double seconds = 0;
    double perSecond() const { return seconds > 0 ? frames / seconds : 0; }
};

// The reference: ffmpeg decoding every frame and throwing it away.
Rate ffmpegRate(const QString &file, int frames, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    Rate rate;
    if (!runFfmpeg({QStringLiteral("-i"), file, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                   error))
        return rate;
    rate.seconds = timer.elapsed() / 1000.0;
    rate.frames = frames;
    return rate;
}

Rate streamRate(const QString &file)
{
    Rate rate;
    AVVideoStream stream(file.toUtf8().constData(), 1920, 1920);
    stream.setSoftwareDecoding(true);
    if (stream.open(AVStreamKind_Video) != 0)
        return rate;
    QElapsedTimer timer;
    timer.start();
    stream.awaken();
    for (;;) {
        uint8_t *data = nullptr;
        int size = 0;
        // Waits while frames are still to come: null means the end of the file.
        stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
        if (!data)
            break;
        delete[] data;
        ++rate.frames;
    }
    rate.seconds = timer.elapsed() / 1000.0;
    return rate;
}

class PreparedDelegate : public VideoFrameReaderDelegate
{
public:
    void videoFrameReaderDidPrepare(VideoFrameReader *, bool ok, int) override
    {
        success.store(ok);
        done.store(true);
    }
    std::atomic<bool> done{false};
    std::atomic<bool> success{false};
};

Rate readerRate(const QString &file)
{
    Rate rate;
    VideoFrameReader reader(file, 0);
    PreparedDelegate delegate;
    reader.setDelegate(&delegate);
    reader.prepareForReading();
    if (!waitFor([&] { return delegate.done.load(); }, 60000) || !delegate.success.load())
        return rate;
    QElapsedTimer timer;
    timer.start();
    VideoFrameReaderFrame frame;
    while (reader.getFrame(true, &frame))
        ++rate.frames;
    rate.seconds = timer.elapsed() / 1000.0;
    reader.cleanUp();
    return rate;
}

// Export-mode frames of `layers` copies of the clip, each path's layers alike; 0 when a layer does not load.
double composedRate(AVGlOffscreenOwner *owner, const QString &file, bool software, int layers, double length)
{
    AVComposition composition(1920, 1080, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount);
    AVEngine engine;
    AVEngine_Init(&engine, &composition, nullptr, nullptr);
    const QByteArray path = file.toUtf8();
    for (int id = 1; id <= layers; ++id) {
        AVEngine_AddMovieSegment(&engine, id, path.constData(), 0, software ? 1 : 0, 0.0, 0.0, 0.0);
        if (id > 1)
            AVEngine_SetSegmentProperty(&engine, id, 3, 0.5f, 0.5f, 0, 0);
    }
    const bool loaded = waitFor(
        [&] {
            for (int id = 1; id <= layers; ++id)
                if (composition.findSegment(id)->loadStatus() == AVSegment_StatusNotLoaded)
                    return false;
            return true;
        },
        60000);
    for (int id = 1; loaded && id <= layers; ++id)
        if (composition.findSegment(id)->loadStatus() != 0)
            return 0;
    if (!loaded)
        return 0;
    owner->attach(&composition);
    composition.setAudioPosition(1, 0.0);
    owner->renderFrame(0.0, true, 30000);
    const int frames = int(length * kRate) - 2;
    QElapsedTimer timer;
    timer.start();
    for (int k = 1; k <= frames; ++k)
        owner->drawFrame(double(k) / kRate, true);
    const double seconds = timer.elapsed() / 1000.0;
    owner->attach(nullptr);
    return seconds > 0 ? frames / seconds : 0;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Video decoding and composing speed of both video paths."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Length of the 1080p clip."),
                                           QStringLiteral("seconds"), QStringLiteral("5"));
    const QCommandLineOption fileOption(QStringLiteral("file"),
                                        QStringLiteral("A movie to decode instead of the generated clip (decode "
                                                       "rows only)."),
                                        QStringLiteral("movie"));
    parser.addOptions({secondsOption, fileOption});
    parser.process(app);
    const double length = qBound(1.0, parser.value(secondsOption).toDouble(), 120.0);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QTemporaryDir dir;
    QString file = parser.value(fileOption);
    QString error;
    const bool generated = file.isEmpty();
    if (generated) {
        file = dir.filePath(QStringLiteral("clip_1080p.mp4"));
        if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc2=size=1920x1080:rate=%1:duration=%2").arg(kRate).arg(length),
                        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p"), QStringLiteral("-g"), QStringLiteral("60"), file},
                       &error)) {
            err << "bench_videodecode: cannot make the 1080p clip: " << error << '\n';
            return 2;
        }
    } else if (!QFileInfo(file).isFile()) {
        err << "bench_videodecode: no such file " << file << '\n';
        return 1;
    }

    const Rate stream = streamRate(file);
    const Rate reader = readerRate(file);
    if (stream.frames == 0 || reader.frames == 0) {
        err << "bench_videodecode: " << file << " does not decode (stream " << stream.frames << " frames, reader "
            << reader.frames << ")\n";
        return 2;
    }
    const Rate reference = ffmpegRate(file, stream.frames, &error);
    if (reference.frames == 0) {
        err << "bench_videodecode: ffmpeg cannot decode the file: " << error << '\n';
        return 2;
    }

    out << "decoding " << QFileInfo(file).fileName() << ", " << stream.frames << " frames\n";
    out << "path                          frames  fps      ratio to ffmpeg\n";
    const auto row = [&](const char *name, const Rate &rate) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(QString::fromLatin1(name), -28)
                   .arg(rate.frames, 6)
                   .arg(rate.perSecond(), 7, 'f', 1)
                   .arg(rate.perSecond() / reference.perSecond(), 5, 'f', 2);
    };
    row("ffmpeg -i FILE -f null -", reference);
    row("software stream", stream);
    row("platform reader", reader);
    out.flush();

    if (!generated)
        return 0;
    AVGlOffscreenOwner owner;
    if (!owner.initialize()) {
        err << "bench_videodecode: no OpenGL ES 3.0 context (is there a display?)\n";
        return 3;
    }
    out << "\ncomposing 1920x1080 export frames   layers  fps\n";
    for (const bool software : {true, false}) {
        for (const int layers : {1, 2}) {
            const double fps = composedRate(&owner, file, software, layers, length);
            out << QStringLiteral("%1  %2  %3\n")
                       .arg(software ? QStringLiteral("software stream") : QStringLiteral("platform reader"), -34)
                       .arg(layers, 6)
                       .arg(fps, 6, 'f', 1);
            out.flush();
        }
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
