// The export job: its record, the worker and the parts both paths share (opening, closing, sound pulling, progress
// and readiness). The paths are in avexporter_ffmpeg.cpp and avexporter_hardware.cpp.
#include "avframework/export/avexporter.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter_pixels.h"
#include "avframework/export/avexporter_readback.h"
#include "avframework/export/avhardwareencoder_glue.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/platform/avengineowner.h"

#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include <sys/stat.h>

namespace {

constexpr double readyPoll = 0.01;
// Frames composed ahead of the one being read back: enough for drawing, read-back and encoding to overlap, few
// enough that video planes uploaded for the next frame never wait for a frame the GL still reads (the video
// segments upload into two sets of planes in turn).
constexpr int framesInFlightLimit = 2;
// Frames read back that the encode stage may hold on loan: its queue and the step it runs.
constexpr int framesLentLimit = 3;
constexpr double pausePoll = 0.2;
// Mixing passes of one round: 99 back to back, then six with 50 ms after each, which gives slow decoders a third of
// a second. Rounds follow each other while the window is incomplete and the sound segments still work.
constexpr int mixPassesWithoutPause = 99;
constexpr int mixPassesLimit = 106;
constexpr double mixPassPause = 0.05;

// Tells whether what is waited for has stopped working: true once its progress has not moved for stallLimit.
class StallWatch
{
public:
    bool stalled(uint64_t progress)
    {
        const double now = AVTime_Now();
        if (!m_started || progress != m_progress) {
            m_started = true;
            m_progress = progress;
            m_since = now;
            return false;
        }
        return now - m_since > AVExporter::stallLimit;
    }

private:
    bool m_started = false;
    uint64_t m_progress = 0;
    double m_since = 0;
};

} // namespace

AVExporter::AVExporter(int width, int height, int videoBitrate, int frameRate, int codec, bool alpha,
                       int audioSampleRate, int audioChannels, int audioBitrate, const char *outputPath,
                       AVGlContext *glContext)
    : m_width(width),
      m_height(height),
      m_videoBitrate(videoBitrate),
      m_frameRate(frameRate),
      m_codec(codec),
      m_audioSampleRate(audioSampleRate),
      m_audioChannels(audioChannels),
      m_audioBitrate(audioBitrate),
      m_alpha(alpha)
{
    m_gl.glContext = glContext;
    if (outputPath)
        m_outputPath = outputPath;
}

AVExporter::~AVExporter()
{
    if (m_worker) {
        m_stop = true;
        AVThread_Join(m_worker);
        AVThread_Destroy(m_worker);
    }
    detachComposition();
}

namespace {
void ignoreCompositionEvent(AVComposition *, AVSegment *, void *, int, double)
{
}
} // namespace

void AVExporter::setComposition(AVComposition *composition)
{
    if (m_running)
        return;
    if (m_composition)
        m_composition->removeListener(&ignoreCompositionEvent);
    m_composition = composition;
    if (m_composition)
        m_composition->addListener(&ignoreCompositionEvent, this);
}

void AVExporter::detachComposition()
{
    if (m_running || !m_composition)
        return;
    m_composition->removeListener(&ignoreCompositionEvent);
    m_composition = nullptr;
}

void AVExporter::setCallback(AVExporterCallback callback, void *user)
{
    m_callback = callback;
    m_user = user;
}

std::string AVExporter::temporaryPath() const
{
    const size_t slash = m_outputPath.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : m_outputPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_outputPath : m_outputPath.substr(slash + 1);
    return directory + "." + name + ".part";
}

void AVExporter::start()
{
    if (!m_composition)
        return;
    if (m_worker) {
        if (!m_stop)
            return;
        AVThread_Join(m_worker);
        AVThread_Destroy(m_worker);
        m_worker = nullptr;
    }
    m_stop = false;
    m_paused = false;
    m_worker = AVThread_Create(&AVExporter::workerMain, this);
    createGlSurface();
    AVThread_Start(m_worker);
}

void AVExporter::pause()
{
    if (m_running)
        m_paused = true;
}

void AVExporter::resume()
{
    if (m_running)
        m_paused = false;
}

void AVExporter::setEncoderResult(int code, void *exporter)
{
    static_cast<AVExporter *>(exporter)->m_encoderResult.store(code);
}

void AVExporter::workerMain(AVThread_QThread_Type *, void *user)
{
    static_cast<AVExporter *>(user)->run();
}

void AVExporter::run()
{
    bool hardware = false;
    if (m_path == AVExporterPath_Auto) {
        if (m_codec == AVExporterCodec_ProRes)
            hardware = AVHardwareEncoder_IsPRORESSupported();
        else if (m_codec == AVExporterCodec_H264)
            // A system that writes HEVC with alpha has the capable writer for H.264 too.
            hardware = AVHardwareEncoder_IsHEVCWithAlphaSupported();
        else
            hardware = true;
    } else {
        hardware = m_path == AVExporterPath_Hardware;
    }
    if (hardware)
        encodeWithHardwareEncoder();
    else
        encodeWithFFmpeg();
}

void AVExporter::createGlSurface()
{
    QOpenGLContext *windowContext = m_owner ? m_owner->previewGlContext() : nullptr;
    if (AVGlUser_CreateSurface(&m_gl, windowContext, AVGlShare_FormatOnly, m_worker) != 0)
        qWarning("Export: no GL context could be made; the export will fail");
}

void AVExporter::initGl()
{
    if (!m_gl.context)
        return;
    if (!AVGlUser_InitGl(&m_gl, m_owner))
        return;
    m_composition->setGlContext(m_gl.glContext);
    // Without an owner nobody makes the context current around each frame (AVGlContext_MakeCurrent goes through
    // the owner), so it stays current on the worker for the whole run.
    if (!m_owner)
        m_gl.context->makeCurrent(m_gl.surface);
}

void AVExporter::releaseGl()
{
    if (m_gl.context)
        AVGlUser_ReleaseGl(&m_gl, m_composition);
    else
        m_composition->setGlContext(nullptr);
}

void AVExporter::destroyGlSurface()
{
    AVGlUser_DestroySurface(&m_gl);
}

bool AVExporter::openExport()
{
    m_startTime = AVTime_Now();
    m_failureMessage.clear();
    m_lastRemainingReport = m_startTime;
    m_lastRemainingFraction = 0;
    m_running = true;
    initGl();
    if (!m_gl.glContext)
        return false;
    m_readBack = std::make_unique<AVExportReadBack>(framesInFlightLimit, framesLentLimit);
    m_awaiting = AwaitingFrame{};
    m_readBackFailed = false;
    m_composition->setExportBeforeDrawing(&AVExporter::queueFrameBefore, this);
    if (m_imageLoader)
        m_imageLoader->setOption(1);
    if (m_frameRate >= 31)
        m_composition->setOutputFrameRate(m_frameRate);
    m_composition->setAudioPosition(1, 0.0);
    // The decoders take a while to give their first pictures: the segments at 0 are woken first, and the memory of
    // the output targets and the read-back buffers is made while they set up and decode, rather than after the
    // pass below, which waits for their pictures.
    m_composition->wakeSegmentsAt(0.0, 1);
    m_composition->prepareExportTargets();
    if (makeGlCurrent())
        m_readBack->reserve(m_width, m_height);
    AVGlContext_DoneCurrent(m_owner);
    // One pass of both kinds brings every segment to what it shows and sounds at 0.
    m_composition->composeFrame(0, 0, AVComposeWhat_Both, 0, 1, 0.0);
    // A segment whose media already failed (a file that went away, a decoder that does not open) fails the export
    // before any frame, rather than leaving its picture or sound out of the movie.
    const AVCompositionWait failed = m_composition->failedSegment();
    if (failed.failedId != 0) {
        failReadiness(failed, failed.start, "its media cannot deliver");
        return true;
    }
    waitUntilReady(0.0);
    return true;
}

void AVExporter::closeExport()
{
    m_stop = true;
    m_running = false;
    m_paused = false;
    if (m_frameRate >= 31)
        m_composition->setOutputFrameRate(30);
    if (m_imageLoader)
        m_imageLoader->setOption(0);
    m_composition->setExportBeforeDrawing(nullptr, nullptr);
    m_awaiting = AwaitingFrame{};
    if (m_readBack) {
        makeGlCurrent();
        m_readBack->release();
        m_readBack.reset();
    }
    releaseGl();
    destroyGlSurface();
}

bool AVExporter_IsNoRoomError(int error)
{
    return error == AVERROR(ENOSPC) || error == AVERROR(EDQUOT) || error == AVERROR(EFBIG);
}

int AVExporter::finishFile(int result)
{
    const std::string partial = temporaryPath();
    struct stat facts;
    m_writtenBytes = ::stat(partial.c_str(), &facts) == 0 ? int64_t(facts.st_size) : 0;
    // The movie writer's own codes are FFmpeg's.
    if (AVExporter_IsNoRoomError(result))
        result = AVExporterResult_NoRoom;
    if (result == 0) {
        // POSIX rename replaces an existing movie at the output path in one step.
        if (std::rename(partial.c_str(), m_outputPath.c_str()) != 0) {
            qWarning("Export: the finished movie could not be moved to %s", m_outputPath.c_str());
            result = AVExporterResult_RenameFailed;
        }
    }
    if (result != 0)
        std::remove(partial.c_str());
    return result;
}

int AVExporter::reportAndReturn(int result)
{
    if (m_callback)
        m_callback(this, AVExporter_Msg_Finished, m_user, double(result));
    return result;
}

bool AVExporter::waitUntilReady(double t)
{
    StallWatch watch;
    while (!m_stop) {
        const AVCompositionWait wait = m_composition->visualWaitAt(t);
        if (wait.failedId != 0) {
            failReadiness(wait, t, "its media cannot deliver");
            return false;
        }
        if (wait.ready)
            return true;
        if (watch.stalled(wait.progress)) {
            failReadiness(wait, t, "it made no progress");
            return false;
        }
        AVThread_Sleep(readyPoll);
    }
    return true;
}

void AVExporter::failReadiness(const AVCompositionWait &wait, double t, const char *what)
{
    const int id = wait.failedId != 0 ? wait.failedId : wait.waitingId;
    char text[512];
    if (wait.failedId != 0)
        std::snprintf(text, sizeof(text), "segment %d (%s) cannot be made ready at %.3f s: %s (code %d)", id,
                      wait.source.c_str(), t, what, wait.failure);
    else
        std::snprintf(text, sizeof(text), "segment %d (%s) cannot be made ready at %.3f s: %s for %.0f s", id,
                      wait.source.c_str(), t, what, stallLimit);
    m_failureMessage = text;
    qWarning("Export: %s", text);
}

void AVExporter::waitWhilePaused()
{
    while (m_paused && !m_stop)
        AVThread_Sleep(pausePoll);
}

int AVExporter::pullAudio(double t, uint8_t *buffer, int capacity, int64_t samplesTaken)
{
    // The sound ends at the composition's duration, however much the mix hands out: a mix whose every sound
    // segment is disabled fills whole windows of silence for ever.
    const int64_t end = int64_t(int(m_composition->duration() * m_audioSampleRate));
    const int frameBytes = m_audioChannels * 2;
    if (samplesTaken >= end)
        return 0;
    StallWatch watch;
    while (!m_stop) {
        for (int pass = 1; pass <= mixPassesLimit && !m_composition->isAudioEnd(); ++pass) {
            m_composition->composeFrame(1, 0, AVComposeWhat_Mix, 0, 1, t);
            if (pass > mixPassesWithoutPause && !m_composition->isAudioEnd())
                AVThread_Sleep(mixPassPause);
        }
        if (m_composition->isAudioEnd()) {
            double position = 0;
            const int read = m_composition->readAudio(buffer, capacity, &position);
            if (read > 0)
                return int(std::min<int64_t>(read, (end - samplesTaken) * frameBytes));
            // Nothing filled: the end of the sound only when the mix has reached the composition's duration.
            if (m_composition->isAudioAtDuration())
                return 0;
        }
        // The window is not complete: a sound segment that works is waited for, one that failed or stopped
        // working fails the export rather than leaving its sound out.
        const AVCompositionWait wait = m_composition->soundWait();
        if (wait.failedId != 0) {
            failReadiness(wait, t, "its media cannot deliver");
            return 0;
        }
        if (watch.stalled(wait.progress)) {
            failReadiness(wait, t, "it made no progress");
            return 0;
        }
        AVThread_Sleep(readyPoll);
    }
    return 0;
}

int64_t AVExporter::videoFrameCount() const
{
    const double duration = m_composition->duration();
    int64_t frames = std::max<int64_t>(0, int64_t(std::floor(duration * m_frameRate)) - 1);
    while (AVTime_Compare(double(frames) / m_frameRate, duration, AVTime_Tolerance) < 0)
        ++frames;
    return frames;
}

void AVExporter::afterStep(double videoPosition, double audioPosition, bool hasAudio, double readyAt)
{
    if (m_callback) {
        if (!hasAudio)
            audioPosition = videoPosition;
        if (videoPosition == 0)
            videoPosition = audioPosition;
        const double duration = m_composition->duration();
        const double fraction =
            duration > 0 ? std::clamp((videoPosition + audioPosition) / 2 / duration, 0.0, 1.0) : 1.0;
        m_callback(this, AVExporter_Msg_Progress, m_user, fraction);
        const double now = AVTime_Now();
        const double elapsed = now - m_startTime;
        if (elapsed > 3.0 && now - m_lastRemainingReport >= 1.0 && fraction > m_lastRemainingFraction) {
            const double remaining = std::max(0.0, elapsed / fraction - elapsed);
            m_callback(this, AVExporter_Msg_RemainingTime, m_user, remaining);
            m_lastRemainingReport = now;
            m_lastRemainingFraction = fraction;
        }
    }
    waitUntilReady(readyAt);
}

bool AVExporter::makeGlCurrent()
{
    if (QOpenGLContext::currentContext() == m_gl.context || m_gl.context->makeCurrent(m_gl.surface))
        return true;
    qWarning("Export: the job's GL context cannot be made current");
    return false;
}

int AVExporter::composeAndQueue(double t, int width, int height, bool dropWhenPaused)
{
    m_composition->composeFrame(0, 1, AVComposeWhat_Draw, 0, 1, t);
    // The frame before was queued inside this one; a frame that did not get to drawing left it the front target.
    bool queued = !m_readBackFailed;
    if (queued && m_awaiting.present) {
        queued = makeGlCurrent() && queueAwaitingFrame();
        AVGlContext_DoneCurrent(m_owner);
    }
    if (!queued)
        return -1;
    if (dropWhenPaused && m_paused)
        return 0;
    m_awaiting = AwaitingFrame{true, width, height, t};
    return 1;
}

bool AVExporter::queueAwaitingFrame()
{
    if (!m_awaiting.present)
        return true;
    m_awaiting.present = false;
    AVTexture2D *output = m_composition->completeFrontFrame();
    const bool queued = output && m_readBack->queue(output, m_awaiting.width, m_awaiting.height);
    if (!queued) {
        qWarning("Export: the frame at %.3f s could not be read back (%dx%d wanted)", m_awaiting.t,
                 m_awaiting.width, m_awaiting.height);
        m_readBackFailed = true;
    }
    return queued;
}

void AVExporter::queueFrameBefore(void *exporter)
{
    static_cast<AVExporter *>(exporter)->queueAwaitingFrame();
}

bool AVExporter::takeComposedFrame(uint8_t *destination, int stride, bool bgra)
{
    // The frame awaiting its read-back is the oldest once none is queued.
    const bool taken = makeGlCurrent() && (m_readBack->queued() > 0 || queueAwaitingFrame())
                       && m_readBack->take(destination, stride, bgra);
    AVGlContext_DoneCurrent(m_owner);
    return taken;
}

int AVExporter::lendComposedFrame(const uint8_t **pixels, int *stride)
{
    const int loan = makeGlCurrent() && (m_readBack->queued() > 0 || queueAwaitingFrame())
                         ? m_readBack->lend(pixels, stride)
                         : -1;
    AVGlContext_DoneCurrent(m_owner);
    return loan;
}

void AVExporter::markComposedFrameRead(int loan)
{
    m_readBack->markRead(loan);
}

int AVExporter::framesInFlight() const
{
    return (m_readBack ? m_readBack->queued() : 0) + (m_awaiting.present ? 1 : 0);
}

bool AVExporter::isReadBackFull() const
{
    return m_readBack && m_readBack->isFull();
}
