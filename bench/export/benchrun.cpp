/*
 * Runs ffmpeg command lines and times single exports of the engine. A scene takes its clips from
 * here, adds them to a composition, waits until they have loaded and then hands the composition to
 * the timed export, so that loading stays out of the measured time. The export reports through a
 * callback that writes atomics, which the calling thread polls while it keeps Qt's events running.
 */
#include "benchrun.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/export/avexporter.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/segments/avvideosegment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// Written by the export's callback and polled by the waiting loop. 1 << 30 stands for "not
// finished", because 0 is the result of a successful export; -1 stands for "no time taken yet".
// The timer is borrowed and must outlive the export.
struct ExportEvents {
    std::atomic<int> finished{1 << 30};
    std::atomic<qint64> firstProgressNs{-1};
    std::atomic<qint64> finishedNs{-1};
    QElapsedTimer *timer = nullptr;
};

void onExportEvent(AVExporter *, int event, void *user, double value)
{
    auto *events = static_cast<ExportEvents *>(user);
    if (event == AVExporter_Msg_Finished) {
        // Timed here, where the export ends, so that how often the main thread looks does not count.
        events->finishedNs.store(events->timer->nsecsElapsed());
        // Stored after the time: the loop stops waiting on this value and then reads finishedNs,
        // which could still be -1 in the other order.
        events->finished.store(int(value));
    } else if (event == AVExporter_Msg_Progress && value > 0) {
        // A failed exchange overwrites its expected value, hence the local. Only the first
        // positive progress finds -1 and sets the time.
        qint64 none = -1;
        events->firstProgressNs.compare_exchange_strong(none, events->timer->nsecsElapsed());
    }
}

} // namespace

QStringList BenchRun_FfmpegArguments(const QStringList &arguments)
{
    return QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                       QStringLiteral("error"), QStringLiteral("-y")}
           + arguments;
}

bool BenchRun_Ffmpeg(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("ffmpeg"), BenchRun_FfmpegArguments(arguments));
    // A timeout, a failed start, a crash and a non-zero exit code all give false. The exit code
    // means something only after a normal exit.
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

AVLayerSegment *BenchRun_NewClip(const QString &path, double start, BenchVideoPath videoPath)
{
    const QByteArray file = path.toUtf8();
    if (videoPath == BenchVideo_Software) {
        auto *video = new AVVideoSegment(file.constData(), BenchScene_Width, BenchScene_Height, BenchScene_Width, 0,
                                         start);
        video->setSoftwareDecoding(true);
        return video;
    }
    return new AVHardwareVideoSegment(file.constData(), BenchScene_Width, BenchScene_Height, BenchScene_Width, 0,
                                      start);
}

bool BenchRun_WaitLoaded(AVComposition *composition, const std::vector<int> &ids)
{
    for (int id : ids) {
        AVSegment *segment = composition->findSegment(id);
        QElapsedTimer timer;
        timer.start();
        // The timer starts anew for each id, so one slow segment does not use up the next one's
        // minute. An unknown id skips the wait and fails below.
        while (segment && segment->loadStatus() == AVSegment_StatusNotLoaded && timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        if (!segment || segment->loadStatus() != 0) {
            fprintf(stderr, "segment %d did not load\n", id);
            return false;
        }
    }
    return true;
}

BenchExport BenchRun_Export(AVComposition *composition, AVImageLoader *loader, int codec, int videoBitrate,
                            bool firstFrameOnly, const QString &output)
{
    BenchExport run;
    ExportEvents events;
    QElapsedTimer timer;
    events.timer = &timer;
    AVExporter exporter(BenchScene_Width, BenchScene_Height, videoBitrate, BenchScene_FrameRate, codec, false, 44100,
                        2, BenchScene_AudioBitrate, output.toUtf8().constData());
    exporter.setComposition(composition);
    exporter.setImageLoader(loader);
    exporter.setCallback(&onExportEvent, &events);
    timer.start();
    exporter.start();
    bool cancelled = false;
    while (events.finished.load() == (1 << 30)) {
        // Cancelled once; the loop still waits for the finished event, since the callback writes
        // to locals of this function.
        if (firstFrameOnly && !cancelled && events.firstProgressNs.load() >= 0) {
            exporter.cancel();
            cancelled = true;
        }
        // A look every 10 ms: a look every 0.2 ms took about 5 % of the processor time of the export measured.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(10);
    }
    run.seconds = events.finishedNs.load() / 1e9;
    run.startup = events.firstProgressNs.load() / 1e9;
    run.result = events.finished.load();
    // A first-frame run counts as good whatever its result, provided a progress time was taken;
    // without one, startup is slightly below zero and fails the test.
    run.ok = run.result == 0 || (firstFrameOnly && run.startup > 0);
    exporter.detachComposition();
    QCoreApplication::processEvents();
    return run;
}
