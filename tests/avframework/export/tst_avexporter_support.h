#pragma once

#include "avframework/export/avexporter.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <memory>

class AVComposition;
class AVImageLoader;

// What ffprobe says of one stream of a movie (frames counted by decoding).
struct ProbedStream {
    QString type; // "video" or "audio"
    QString codec;
    QString pixelFormat;
    QString profile;
    QString colorPrimaries; // "bt709", "unknown" when untagged
    QString colorTransfer;
    QString colorSpace;
    int width = 0;
    int height = 0;
    int frames = 0;
    QString frameRate; // "30/1"
    int sampleRate = 0;
    int channels = 0;
    double duration = 0;
};

struct ProbedMovie {
    bool valid = false;
    QString error;
    QString format; // ffprobe's format name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    QString majorBrand;
    double duration = 0;
    QVector<ProbedStream> streams;

    const ProbedStream *stream(const QString &type) const;
};

// ffprobe -count_frames over the movie.
ProbedMovie probeMovie(const QString &path);
// Presentation times (seconds) of every video frame, in decoding output order.
QVector<double> probeVideoFrameTimes(const QString &path);
// The MD5 of every decoded video frame of the movie at its own size and format (ffmpeg's framemd5), in decoding
// output order. Empty on failure.
QStringList decodedFrameHashes(const QString &path);
// Every video frame decoded by the ffmpeg command and scaled to width x height (nearest neighbour), as RGBA with
// straight alpha (Format_RGBA8888). Empty on failure.
QVector<QImage> decodeMovieFrames(const QString &path, int width, int height, int maxFrames = -1);

// A test scene for exports: a blue background picture, a small white square that moves from left to right at a
// constant speed over the whole scene, and a 440 Hz (left) / 660 Hz (right) tone, all `seconds` long. The clip
// scene shows a frame-index clip in place of the background (at the clip's own rate frame n of the scene is index
// n) and a title over it.
class ExportScene
{
public:
    enum Sound { WithTone, WithoutSound, WithDisabledTone };
    enum Background { Opaque, Transparent, ClipAndTitle };

    ExportScene(int width, int height, double seconds, Sound sound = WithTone, Background background = Opaque,
                const QString &clip = QStringLiteral("clip_30fps_longgop.mp4"));
    ~ExportScene();

    bool isValid() const { return m_valid; }
    AVComposition *composition() const { return m_composition.get(); }
    AVImageLoader *loader() const { return m_loader.get(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString directory() const { return m_dir.path(); }

private:
    QString writePicture(const QString &name, const QImage &image);
    bool waitLoaded(int id);

    QTemporaryDir m_dir;
    std::unique_ptr<AVImageLoader> m_loader;
    std::unique_ptr<AVComposition> m_composition;
    bool m_valid = false;
};

// The horizontal centre of the white square in a decoded frame (the mean x of the near-white pixels), -1 when
// there are none.
double whiteSquareCentre(const QImage &frame);

// An exporter of the scene (4 Mbit/s video; AAC at 128 kbit/s, 44.1 kHz stereo) at that size, codec, alpha, path
// and frame rate, into output.
std::unique_ptr<AVExporter> makeSceneExporter(ExportScene &scene, int width, int height, int codec, bool alpha,
                                              AVExporterPath path, const QString &output, int rate);
// Runs the job to its end; true when it finished with success (0) within the time.
bool exportsSuccessfully(AVExporter *exporter, int timeoutMs = 60000);
// The scene's square moves at a constant speed: in frame n its centre lies on the line through the first and the
// last frame's centres, within the tolerance (pixels). A dropped or repeated frame shifts every later frame by a
// whole step. Empty when it does; else what is wrong.
QString squareMotionError(const QVector<QImage> &frames, double tolerance);

// One export run: records every event of the callback (on the worker) and waits for the end on the test thread,
// processing events meanwhile (the exporter's surface is deleted through the GUI thread's event loop).
class ExportRecorder
{
public:
    struct Event {
        int code;
        double value;
        double at; // seconds since the recorder was made
    };

    explicit ExportRecorder(AVExporter *exporter);
    // Waits for Finished; false on timeout (the export is then cancelled and waited for once more).
    bool waitFinished(int timeoutMs = 60000);
    // Waits until `count` progress events have come.
    bool waitProgress(int count, int timeoutMs = 30000);
    QVector<Event> events() const;
    QVector<double> values(int code) const;
    double finishedValue() const;
    // Makes the worker sleep this long in every progress report (a slow export for the remaining-time checks).
    void setProgressDelayMs(int ms) { m_progressDelayMs = ms; }

private:
    static void callback(AVExporter *exporter, int event, void *user, double value);

    AVExporter *m_exporter;
    mutable QMutex m_lock;
    QVector<Event> m_events;
    qint64 m_started;
    std::atomic<int> m_progressDelayMs{0};
};
