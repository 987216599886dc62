// The engine's callbacks and the bridge to the GUI thread: the callbacks run on the engine's threads and only log,
// emit the bridge signals (queued to the slots here) or hand frames to the preview.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/media/avfiledescriptors.h"
#include "avframework/playback/avrender.h"
#include "controller/previewsurface.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>

// Frames the preview was not ready for, one line each, from the render's thread: off unless asked for
// (QT_LOGGING_RULES="klz.handover.debug=true").
Q_LOGGING_CATEGORY(lcHandOver, "klz.handover", QtInfoMsg)

void QuickMainController::segmentLoadCallback(AVComposition *, AVSegment *segment, void *user, int event, double)
{
    if (event != AVCompositionEvent_Status || !segment)
        return;
    auto *controller = static_cast<QuickMainController *>(user);
    const int status = segment->loadStatus();
    if (status != 0)
        qDebug().noquote() << QStringLiteral("Segment (id=%1) load error = %2").arg(segment->id()).arg(status);
    else
        emit controller->issueUpdate();
    emit controller->avsegmentLoadStatusUpdated(segment->id(), status, 0, segment->isHardwareVideo() ? 1 : 0);
}

void QuickMainController::engineEventCallback(int segmentId, void *user)
{
    emit static_cast<QuickMainController *>(user)->avsegmentLoadStatusUpdated(segmentId, 0, 1, 0);
}

void QuickMainController::mediaRefusedCallback(const char *path, void *user)
{
    // Queued on the controller: dropped when it is gone before the GUI thread comes to it.
    auto *controller = static_cast<QuickMainController *>(user);
    const QString fileName = QFileInfo(QString::fromUtf8(path)).fileName();
    QMetaObject::invokeMethod(
        controller, [controller, fileName] { controller->tellMediaRefused(fileName); }, Qt::QueuedConnection);
}

void QuickMainController::tellMediaRefused(const QString &fileName)
{
    // A refused clip asks again at every frame; one message every few seconds is enough.
    constexpr qint64 kRetellMs = 10000;
    if (m_mediaRefusalTold.isValid() && m_mediaRefusalTold.elapsed() < kRetellMs)
        return;
    m_mediaRefusalTold.start();
    emit showTextMessage(
        tr("Too many clips play at the same time: \"%1\" is left out. Put fewer clips on top of each other.")
            .arg(fileName));
}

void QuickMainController::renderCallback(AVRender *render, int status, void *user, double time)
{
    auto *controller = static_cast<QuickMainController *>(user);
    switch (status) {
    // Each status reaches the GUI thread through the queued bridge, which also keeps the screen awake while
    // playing (onAVRenderStatusChanged).
    case AVRenderEvent_Stopped:
        emit controller->avrenderStatusChanged(0);
        break;
    case AVRenderEvent_Started:
        emit controller->avrenderStatusChanged(1);
        break;
    case AVRenderEvent_Frame: {
        const AVComposition *composition = render->composition();
        const double duration = composition ? composition->duration() : -1.0;
        if (duration >= 0)
            emit controller->avrenderProgressChanged(time, duration);
        // Every frame is handed over or acknowledged here, whatever its time: the render waits for it.
        controller->handOverFrame(render);
        break;
    }
    case AVRenderEvent_EndReached:
        qDebug("reach end");
        emit controller->avrenderStatusChanged(3);
        break;
    default:
        break;
    }
}

void QuickMainController::handOverFrame(AVRender *render)
{
    // Held while the frame goes out, so that the preview cannot be unregistered (and destroyed) meanwhile.
    std::lock_guard<std::mutex> locker(m_videoViewLock);
    if (m_videoSurface && m_videoSurface->textureNodeReady()) {
        int width = 0;
        int height = 0;
        render->outputTextureSize(&width, &height);
        emit offscreenTextureReady(int(render->outputTextureName()), QSize(width, height));
        return;
    }
    qCDebug(lcHandOver, "Video view not ready");
    render->setFrameConsumed(true);
}

void QuickMainController::exporterCallback(AVExporter *, int kind, void *user, double value)
{
    auto *controller = static_cast<QuickMainController *>(user);
    switch (kind) {
    case 0:
        emit controller->avexporterProgressChanged(float(value));
        break;
    case 1:
        qDebug() << "AVExporter_Msg_Finished: " << value;
        emit controller->avexporterFinished(int(value));
        break;
    case 2:
        emit controller->avexporterRemainingTimeChanged(value);
        break;
    default:
        break;
    }
}

// ---- The render's reports on the GUI thread ----

void QuickMainController::onAVRenderProgressChanged(double time, double total)
{
    if (Util::compareTime(float(time), float(total), atEndTolerance) != 0)
        m_reachedEnd = false;
    if (!m_playing)
        return;
    const float t = float(time);
    emit scrollEditAreaToTime(t, false);
    if (!m_transformViewUnanswered) {
        const bool answered = request(ReplyItem, "getTransformView", [this] { emit getTransformView(); });
        m_transformViewUnanswered = !answered;
        if (answered && returnItem()) {
            emit hideTransformView();
            emit updateEditingSegmentToolBarButtons();
        }
    }
    emit notifyPlaybackProgressDidChange(t);
}

void QuickMainController::onAVRenderStatusChanged(int status)
{
    if (status == 0 || status == 1 || status == 3)
        Util::keepBacklightOn(status == 1);
    if (status == 0 || status == 1) {
        const bool playing = status == 1;
        const bool changed = playing != m_playing;
        m_playing = playing;
        m_reachedEnd = false;
        if (playing)
            m_transformViewUnanswered = false;
        if (changed) {
            emit updatePlayPause(playing);
            if (playing)
                emit hideMediaPreview();
        }
    } else if (status == 3) {
        m_reachedEnd = true;
    }
}
