// bench_audiomix: how fast the composition mixes, in seconds of mix per second of CPU, for 1, 8 and 32 sound
// segments, each with a tempo change (speeds from 0.5 to 2, so that every segment runs its own filter graph).
//
//   usage: bench_audiomix FILE [--seconds <of mix per measurement, default 20>]
//   (the composition mixes only with a GL context attached, so it needs a display: xvfb-run -a bench_audiomix FILE)
//
// The mix is pulled as the exporter pulls it: passes until the window is complete, then a read, as fast as the
// machine allows. CPU time is the whole process's (the mixing thread, and every segment's read and decode threads
// with their resampling and tempo filters), which is what mixing costs. The decode throughput of the audio stream
// against the ffmpeg command is bench_audiostream's.

#include "avframework/platform/avprocessexit.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avgloffscreenowner.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QThread>

#include <ctime>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int channels = 2;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

struct Result {
    double mixed = 0; // seconds of sound mixed
    double cpu = 0;
    double wall = 0;
};

// Mixes `seconds` of a composition of `count` clips of `file`; false when the mix stalls or a clip does not load.
bool measure(AVGlOffscreenOwner &owner, const QByteArray &file, int count, double seconds, Result *result)
{
    static const double speeds[] = {1.25, 0.8, 0.5, 1.5, 2.0, 0.75, 1.1, 0.9};
    AVComposition composition(64, 36, rate, channels);
    std::vector<AVAudioSegment *> segments;
    for (int i = 0; i < count; ++i) {
        // Overlapping clips of 10 s of media each, started a little apart so that their windows do not line up.
        auto *segment =
            new AVAudioSegment(file.constData(), rate, channels, 0.37 * (i % 8), 1.0 + 0.5 * (i % 5), 10.0);
        segment->setRangeDuration(10.0 * speeds[i % 8]);
        segment->setVolume(1.0f / count);
        composition.addSegment(segment, i + 1);
        segments.push_back(segment);
    }
    for (AVAudioSegment *segment : segments) {
        QElapsedTimer wait;
        wait.start();
        while (segment->loadStatus() == AVSegment_StatusNotLoaded && wait.elapsed() < 10000)
            QThread::msleep(1);
        if (segment->loadStatus() != 0)
            return false;
    }
    owner.attach(&composition);
    composition.setAudioPosition(1, 0);

    std::vector<uint8_t> buffer(size_t(rate) * channels * 2);
    const qint64 wanted = qint64(std::min(seconds, composition.duration()) * rate);
    qint64 frames = 0;
    double time = 0;
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    while (frames < wanted) {
        QElapsedTimer stall;
        stall.start();
        while (!composition.isAudioEnd()) {
            if (stall.elapsed() > 10000) {
                owner.attach(nullptr);
                return false;
            }
            composition.mixAudio(1, 0, 1, time);
        }
        double position = 0;
        const int read = composition.readAudio(buffer.data(), int(buffer.size()), &position);
        if (read == 0) {
            if (composition.isAudioAtDuration())
                break;
            continue;
        }
        frames += read / (channels * 2);
        time = double(frames) / rate;
    }
    result->cpu = cpuSeconds() - cpuStart;
    result->wall = wall.nsecsElapsed() / 1e9;
    result->mixed = double(frames) / rate;
    owner.attach(nullptr);
    return true;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("file", "the sound file every segment plays (e.g. the 30 s FLAC fixture)");
    QCommandLineOption secondsOption("seconds", "seconds of mix per measurement", "seconds", "20");
    parser.addOption(secondsOption);
    parser.addHelpOption();
    parser.process(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1 || !QFileInfo(parser.positionalArguments().first()).isFile()) {
        err << "usage: bench_audiomix FILE [--seconds N]\n";
        return 2;
    }
    const QByteArray file = parser.positionalArguments().first().toUtf8();
    const double seconds = parser.value(secondsOption).toDouble();

    AVGlOffscreenOwner owner;
    if (!owner.initialize()) {
        err << "bench_audiomix: no GL context (run it under a display, e.g. xvfb-run -a)\n";
        return 1;
    }
    out << "segments  mixed s   cpu s   wall s   mix s per cpu s   mix s per wall s\n";
    for (int count : {1, 8, 32}) {
        Result result;
        if (!measure(owner, file, count, seconds, &result)) {
            err << "bench_audiomix: the mix of " << count << " segments failed\n";
            return 1;
        }
        out << QString("%1  %2  %3  %4  %5  %6\n")
                   .arg(count, 8)
                   .arg(result.mixed, 7, 'f', 2)
                   .arg(result.cpu, 7, 'f', 3)
                   .arg(result.wall, 7, 'f', 3)
                   .arg(result.mixed / result.cpu, 16, 'f', 1)
                   .arg(result.mixed / result.wall, 17, 'f', 1);
        out.flush();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
