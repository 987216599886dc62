// Decode throughput of the audio stream, against `ffmpeg -i FILE -f null -` on the same file.
//   usage: bench_audiostream FILE [runs] [time scale]
// Decodes FILE completely through AVAudioStream (44100 Hz stereo, awake, the frames taken as fast as they come) and
// through the ffmpeg command, `runs` times each (default 5), and prints the median wall-clock times, seconds of
// media decoded per second for both, and their ratio (above 1: the stream is faster). With a time scale other than 1
// the stream also stretches the sound, which ffmpeg does not.

#include "avframework/media/avaudiostream.h"
#include "avframework/platform/avprocessexit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

struct Load
{
    std::atomic<bool> done{false};
    std::atomic<int> result{0};
};

void loaded(AVStreamBase *, int result, void *owner)
{
    auto *load = static_cast<Load *>(owner);
    load->result.store(result);
    load->done.store(true);
}

// Seconds of wall-clock time to decode the whole file through the stream, or a negative value on failure.
double decodeWithStream(const QByteArray &path, double timeScale, double *mediaSeconds)
{
    QElapsedTimer timer;
    timer.start();
    AVAudioStream stream(path.constData(), 44100, 2);
    stream.setTimeScale(timeScale);
    Load load;
    stream.startLoading(&loaded, &load);
    while (!load.done.load())
        QThread::usleep(100);
    if (load.result.load() != 0)
        return -1;
    while (stream.isLoading())
        QThread::usleep(100);
    stream.awaken();
    qint64 bytes = 0;
    while (true) {
        uint8_t *data = nullptr;
        int size = 0;
        stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
        if (!data) {
            if (stream.isDecodeEnd())
                break;
            continue;
        }
        bytes += size;
        delete[] data;
    }
    *mediaSeconds = bytes / 4.0 / 44100.0 / timeScale;
    return timer.nsecsElapsed() / 1e9;
}

double decodeWithFfmpeg(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-i", path, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [runs] [time scale]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const double timeScale = argc > 3 ? atof(argv[3]) : 1.0;

    std::vector<double> streamTimes, ffmpegTimes;
    double media = 0;
    for (int i = 0; i < runs; ++i) {
        const double streamTime = decodeWithStream(path.toUtf8(), timeScale, &media);
        const double ffmpegTime = decodeWithFfmpeg(path);
        if (streamTime < 0 || ffmpegTime < 0) {
            std::fprintf(stderr, "bench_audiostream: %s could not be decoded\n", argv[1]);
            return 1;
        }
        streamTimes.push_back(streamTime);
        ffmpegTimes.push_back(ffmpegTime);
    }
    const double stream = median(streamTimes);
    const double ffmpeg = median(ffmpegTimes);
    std::printf("file                %s\n", argv[1]);
    std::printf("media               %.2f s (time scale %.3g)\n", media, timeScale);
    std::printf("AVAudioStream       %.3f s  (%.0f s of media per second)\n", stream, media / stream);
    std::printf("ffmpeg -f null      %.3f s  (%.0f s of media per second)\n", ffmpeg, media / ffmpeg);
    std::printf("ratio stream/ffmpeg %.2f\n", ffmpeg / stream);
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
