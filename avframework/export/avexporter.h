#pragma once

#include "avframework/gl/avframework_qt_imp.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class AVComposition;
class AVEngineOwner;
class AVExportReadBack;
class AVExporter;
class AVHardwareEncoder;
class AVImageLoader;
class AVThread_QThread_Type;
class QOffscreenSurface;
class QOpenGLContext;
struct AVGlContext;
struct AVPixelBuffer;

// Codec ids of an export job.
enum AVExporterCodec {
    AVExporterCodec_H264 = 0,
    AVExporterCodec_HEVC = 1,
    AVExporterCodec_ProRes = 2,
    AVExporterCodec_VP9 = 3, // written as HEVC with alpha
};

// Events of the callback.
enum AVExporterMsg {
    AVExporter_Msg_Progress = 0,      // value: fraction done, 0 to 1
    AVExporter_Msg_Finished = 1,      // value: 0 on success, else the failure code of the path that ran
    AVExporter_Msg_RemainingTime = 2, // value: estimated seconds left, never negative
};

// Which path writes the movie. The editor leaves the choice to the job (Auto); tools and tests that compare the
// two paths name one.
enum AVExporterPath {
    AVExporterPath_Auto = 0,
    AVExporterPath_FFmpeg = 1,
    AVExporterPath_Hardware = 2,
};

// Failure codes of both paths besides the FFmpeg path's own (-1 to -18, avexporter_ffmpeg.cpp) and the writer's.
enum AVExporterResult {
    AVExporterResult_Cancelled = -1,
    AVExporterResult_NoOutput = -2,         // no container for the output path
    AVExporterResult_NoWriter = -3,         // hardware path: the writer was not created
    AVExporterResult_NoGl = -19,            // no GL context to compose with
    AVExporterResult_ScalerFailed = -21,    // FFmpeg path: no pixel conversion for the encoder's format
    AVExporterResult_ReadBackFailed = -22,  // the composed frame could not be read from the GPU
    AVExporterResult_WriterSilent = -23,    // hardware path: the writer never told its final result
    AVExporterResult_RenameFailed = -24,    // the finished movie could not be moved to the output path
    AVExporterResult_TrailerFailed = -25,   // FFmpeg path: the end of the file could not be written
    // A segment of the movie cannot be made ready: its media failed (failureMessage names it and its code), or it
    // made no progress at all for AVExporter::stallLimit seconds.
    AVExporterResult_SegmentNotReady = -26,
    // The movie's file system took no more bytes (no space left, the user's quota, the process's file size limit):
    // writtenBytes() tells how far the movie had come.
    AVExporterResult_NoRoom = -27,
};

// Whether an FFmpeg error code (AVERROR(errno)) is a write refused for want of room: ENOSPC, EDQUOT, EFBIG.
bool AVExporter_IsNoRoomError(int error);

// Runs on the export worker: progress, remaining time and the end of the job. Hand the event to your own thread.
using AVExporterCallback = void (*)(AVExporter *exporter, int event, void *user, double value);

// One export job: renders an attached composition frame by frame at a fixed frame rate, pulls its mixed sound and
// writes both into one movie file, through FFmpeg's encoders and muxers (encodeWithFFmpeg) or through the movie
// writer (encodeWithHardwareEncoder, avhardwareencoder.h).
//
// The movie is written under a temporary name beside the output path (".<name>.part") and moved to
// the output path only when it is complete, so a cancelled or failed export leaves nothing there (and a file
// already at the output path is replaced only by a finished movie).
//
// Threads: the controller's thread (the GUI thread: start makes the GL surface there) builds, configures, starts,
// pauses, resumes and cancels the job; one worker thread per run does everything else, callbacks included. The
// stop and paused flags are polled by the worker between steps. The composition and the image loader are not
// owned; they must outlive the run. Delete a job only after its Finished event.
class AVExporter
{
public:
    AVExporter(int width, int height, int videoBitrate, int frameRate, int codec, bool alpha, int audioSampleRate,
               int audioChannels, int audioBitrate, const char *outputPath, AVGlContext *glContext = nullptr);
    // Waits for a worker that still runs (the owner should have waited for Finished) and releases the composition.
    ~AVExporter();
    AVExporter(const AVExporter &) = delete;
    AVExporter &operator=(const AVExporter &) = delete;

    // Ignored while the worker runs. Null detaches.
    void setComposition(AVComposition *composition);
    void detachComposition();
    AVComposition *composition() const { return m_composition; }
    void setCallback(AVExporterCallback callback, void *user);
    void setImageLoader(AVImageLoader *loader) { m_imageLoader = loader; }
    // The object the platform layer asks for the running export's GL user (AVEngineOwner::exporterGlUser). Without
    // one (tools, tests) the job keeps its GL context current on the worker for the whole run.
    void setOwner(AVEngineOwner *owner) { m_owner = owner; }
    AVEngineOwner *owner() const { return m_owner; }
    void setPath(AVExporterPath path) { m_path = path; }

    // The GL user that the owner hands out as exporterGlUser while this job runs.
    AVGlUser *glUser() { return &m_gl; }
    AVGlContext *glContext() const { return m_gl.glContext; }
    QOpenGLContext *platformGlContext() const { return m_gl.context; }
    QOffscreenSurface *offscreenSurface() const { return m_gl.surface; }

    // Nothing without a composition or while a run is going; a finished job starts again.
    void start();
    void cancel() { m_stop = true; }
    // Only while running. Both paths stop between two steps and compose again from where they stopped, so a
    // pause neither loses nor repeats a frame.
    void pause();
    void resume();
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }

    // The movie writer's final code (any thread); the writer's observer calls it.
    static void setEncoderResult(int code, void *exporter);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int frameRate() const { return m_frameRate; }
    int codec() const { return m_codec; }
    bool alpha() const { return m_alpha; }
    const std::string &outputPath() const { return m_outputPath; }
    // The name the movie is written under until it is complete.
    std::string temporaryPath() const;

    // Largest value of the encoder result field: no result yet.
    static constexpr int resultPending = 2147483647;
    // Seconds an export waits for segments whose media do no work at all (no packet read, no frame decoded)
    // before it fails with AVExporterResult_SegmentNotReady. Slow media that work are waited for however long.
    static constexpr double stallLimit = 5.0;

    // Why the last run failed, for the user (a segment that could not be made ready: its id, file and code);
    // empty after a success or when the path's code says it all. Read it once Finished has come.
    const std::string &failureMessage() const { return m_failureMessage; }
    // The size the movie's temporary file had when the last run ended, before a failed run removed it. Read it once
    // Finished has come.
    int64_t writtenBytes() const { return m_writtenBytes; }

private:
    static void workerMain(AVThread_QThread_Type *thread, void *user);
    void run();
    // The two paths; each runs the common opening and closing and returns the Finished value.
    int encodeWithFFmpeg();
    int encodeWithHardwareEncoder();

    // Common opening: false when there is no GL context to compose with.
    bool openExport();
    // Common closing up to the Finished report: flags, frame rate, loader mode, GL.
    void closeExport();
    // Moves the complete movie to the output path (result 0) or removes the partial one; the final result.
    int finishFile(int result);
    // Reports Finished with `result` (when a callback is set) and returns it.
    int reportAndReturn(int result);
    // Mixes at `t` until the window is complete and reads at most `capacity` bytes; 0 when the sound has ended,
    // or when a sound segment cannot be made ready (readinessFailed() then answers true).
    int pullAudio(double t, uint8_t *buffer, int capacity, int64_t samplesTaken);
    // Progress and remaining time after a step, then the wait until the composition is ready at `readyAt`.
    void afterStep(double videoPosition, double audioPosition, bool hasAudio, double readyAt);
    // Waits until the visual segments at t are ready; false when one cannot be made ready (the run then fails
    // with AVExporterResult_SegmentNotReady). A cancel ends the wait with true: the paths see the stop flag.
    bool waitUntilReady(double t);
    bool readinessFailed() const { return !m_failureMessage.empty(); }
    // Records why a segment cannot be made ready at t (failed media, or no progress for stallLimit seconds).
    void failReadiness(const struct AVCompositionWait &wait, double t, const char *what);
    void waitWhilePaused();
    // The frames of the movie: those at n / frame rate before the composition's end (a frame within the engine's
    // tolerance of the end shows nothing of any segment).
    int64_t videoFrameCount() const;
    // Frames in flight: composing the picture at t (draw only) returns as soon as the GL has it; the read-back of
    // its even-sized encoded area (width x height) is queued inside the next frame, once that one's pictures are
    // uploaded and before it is drawn into the other target (so the GL finishes this frame while they are uploaded,
    // and draws the next one while this one is converted and encoded), or when it is taken. The
    // frames come back in order, some frames later, into `destination` (rows of `stride`, RGBA, or BGRA when
    // `bgra`). Both make the GL context current and release it. composeAndQueue answers 1 when the frame is in
    // flight, -1 when it or the frame before cannot be read back, and 0 when `dropWhenPaused` and a pause came while
    // it was composed: it is not read back, and composed again after the pause.
    int composeAndQueue(double t, int width, int height, bool dropWhenPaused);
    // Queues the read-back of the frame composed last, if it waits for one; false (logged) when it cannot be
    // queued. The job's GL context current.
    bool queueAwaitingFrame();
    static void queueFrameBefore(void *exporter);
    // The job's GL context current on the worker for the read-back; false (logged) when it cannot be made so.
    bool makeGlCurrent();
    bool takeComposedFrame(uint8_t *destination, int stride, bool bgra);
    // The oldest frame in flight lent as it lies in its read-back buffer (RGBA, rows of *stride): its loan number,
    // or -1 when it cannot be read back. The borrower (the encode stage) marks the loan read, from any thread, when
    // it has converted the pixels.
    int lendComposedFrame(const uint8_t **pixels, int *stride);
    void markComposedFrameRead(int loan);
    bool isReadBackFull() const;
    // Frames composed and not taken yet, the one awaiting its read-back included.
    int framesInFlight() const;

    // GL objects of the worker (avframework_qt_imp.h).
    void createGlSurface();
    void initGl();
    void releaseGl();
    void destroyGlSurface();

    AVGlUser m_gl;
    std::unique_ptr<AVExportReadBack> m_readBack; // worker: the frames in flight of one run
    AVEngineOwner *m_owner = nullptr;
    AVComposition *m_composition = nullptr;
    AVImageLoader *m_imageLoader = nullptr;
    const int m_width;
    const int m_height;
    const int m_videoBitrate;
    const int m_frameRate;
    const int m_codec;
    const int m_audioSampleRate;
    const int m_audioChannels;
    const int m_audioBitrate;
    std::string m_outputPath;
    const bool m_alpha;
    AVExporterPath m_path = AVExporterPath_Auto;
    AVExporterCallback m_callback = nullptr;
    void *m_user = nullptr;
    AVThread_QThread_Type *m_worker = nullptr;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_paused{false};
    AVHardwareEncoder *m_encoder = nullptr;
    std::atomic<int> m_encoderResult{resultPending};

    // Worker state of one run.
    // The frame composed last, still in the composition's output until its read-back is queued.
    struct AwaitingFrame {
        bool present = false;
        int width = 0;
        int height = 0;
        double t = 0;
    } m_awaiting;
    bool m_readBackFailed = false; // a frame could not be queued inside the next one
    std::string m_failureMessage;
    int64_t m_writtenBytes = 0;
    double m_startTime = 0;
    double m_lastRemainingReport = 0;
    double m_lastRemainingFraction = 0;
};
