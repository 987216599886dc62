// Playback from the screens: the play/pause toggle, seeking to the pointer, redraws and the render's idleness.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avrender.h"
#include "project/model/segment.h"

#include <QTimer>

namespace {

constexpr int kPlayStartStepMs = 200;

} // namespace

void QuickMainController::playPause()
{
    AVEngine *engine = this->engine();
    if (!engine)
        return;
    if (m_playing) {
        // A pause, whatever the render does meanwhile: it may have reached the end, its stop still on the way here,
        // and a toggle would then start it again at the end.
        AVEngine_Pause(engine);
        return;
    }
    if (m_playStartPending) {
        // A second press before playback began takes the first one back.
        m_playStartPending = false;
        ++m_playStartGeneration;
        return;
    }
    if (requestBool("editAreaScrollView_isEditing", [this] { emit editAreaScrollView_isEditing(); })) {
        QQuickItem *view =
            requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); });
        QuickSegment *handle =
            view ? requestQSegment("segmentView_getQSegment", [this, view] { emit segmentView_getQSegment(view); })
                 : nullptr;
        const Segment *segment = handle ? handle->segment() : nullptr;
        if (segment) {
            const float start = segment->rangeStart();
            const float end = start + segment->duration();
            if (Util::compareTime(AVEngine_GetPlaybackTime(engine), end, atEndTolerance) == 0) {
                AVEngine_Seek(engine, 1, start);
                emit scrollEditAreaToTime(start, true);
                startPlaybackSoon(false, 1);
                return;
            }
        }
    }
    const float pointer = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    const AVComposition *composition = AVEngine_GetComposition(engine);
    const bool restart = m_reachedEnd || composition->duration() <= double(pointer);
    if (restart) {
        emit scrollEditAreaToTime(0, true);
        AVEngine_Seek(engine, 1, 0);
    }
    startPlaybackSoon(restart, 2);
}

void QuickMainController::startPlaybackSoon(bool restart, int steps)
{
    m_playStartPending = true;
    const int generation = ++m_playStartGeneration;
    const auto start = [this, generation] {
        if (generation != m_playStartGeneration || !engine())
            return;
        m_playStartPending = false;
        // The render composes one frame a slot of the project's rate while it plays.
        if (AVRender *render = this->render())
            render->setFrameRate(getFrameRate());
        AVEngine_TogglePlay(engine());
        emit issueUpdate();
    };
    if (steps <= 1) {
        QTimer::singleShot(kPlayStartStepMs, this, start);
        return;
    }
    QTimer::singleShot(kPlayStartStepMs, this, [this, generation, restart, start] {
        if (generation != m_playStartGeneration || !engine())
            return;
        // Seeking once more: the first seek may have met a render still drawing the end.
        if (restart)
            AVEngine_Seek(engine(), 1, 0);
        QTimer::singleShot(kPlayStartStepMs, this, start);
    });
}

void QuickMainController::seekToTime(bool overwrite)
{
    seekToTime(requestFloat("currentPointerTime", [this] { emit currentPointerTime(); }), overwrite);
}

void QuickMainController::seekToTime(float t, bool overwrite)
{
    if (AVEngine *engine = this->engine()) {
        AVEngine_Seek(engine, overwrite ? 1 : 0, t);
        // Away from the end at once: a play pressed before the seek's frame is reported starts here, not over.
        const AVComposition *composition = AVEngine_GetComposition(engine);
        if (composition && Util::compareTime(t, float(composition->duration()), atEndTolerance) != 0)
            m_reachedEnd = false;
    }
    emit adjustEditingControlStates(t);
    emit hideMediaPreview();
}

void QuickMainController::issueSeekToTime(float t, bool overwrite)
{
    if (AVEngine *engine = this->engine())
        AVEngine_Seek(engine, overwrite ? 1 : 0, t);
}

void QuickMainController::preparePlay(int delay)
{
    if (delay <= 0) {
        emit issueUpdate();
        return;
    }
    QTimer::singleShot(delay, this, [this] { emit issueUpdate(); });
}

void QuickMainController::preparePlay()
{
    preparePlay(0);
}

bool QuickMainController::isRenderIdle()
{
    AVEngine *engine = this->engine();
    return engine && AVEngine_IsRenderIdle(engine);
}

void QuickMainController::forceRenderIdle()
{
    if (AVEngine *engine = this->engine())
        AVEngine_ForceRenderIdle(engine);
}
