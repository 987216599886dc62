// The track header buttons and the segments they create at once: a title or a drawing that opens in its editor,
// and, after a microphone recording, a voice-over.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "app/services/usersettings.h"
#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avrender.h"
#include "controller/exportsizes.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/plotdata.h"
#include "project/segments/textsegment.h"
#include "project/segments/userhabits.h"
#include "project/segments/voicesegment.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

// Time between placing a new title or drawing and opening its editor. The view may vanish in
// between, so openNewSegmentEditor checks it again.
constexpr int kOpenEditorDelayMs = 750;
constexpr int kOperationTipDelayMs = 500;
constexpr float kScrollInset = 0.01f;
// A recording's start this close to the pointer counts as being at it: 2.005 against 2.0 causes no
// scrolling.
constexpr float kStartTolerance = 0.01f;

} // namespace

// Keeps the tag and the track in members, because a picker answers later through
// handleDidChooseAsset, which inserts on m_targetTrackView. A new track asks for the kind of media
// first; a track that has a type goes straight to that type's picker, editor or recorder.
void QuickMainController::handleFunctionButtonClicked(int tag)
{
    m_functionButtonTag = tag;
    m_targetTrackView =
        requestItem("editAreaScrollView_trackByTag", [this, tag] { emit editAreaScrollView_trackByTag(tag); });
    QQuickItem *track = m_targetTrackView;
    if (!track)
        return;
    if (AVEngine *engine = this->engine())
        AVEngine_Pause(engine);
    QQuickItem *button =
        requestItem("gutterAreaScrollView_buttonOfTag", [this, tag] { emit gutterAreaScrollView_buttonOfTag(tag); });
    // Such a button stands for a track whose type is still open, so the user has to choose one.
    if (requestBool("gutterAreaScrollView_isAddNewButton", [this, tag] { emit gutterAreaScrollView_isAddNewButton(tag); })) {
        emit showMediaTypeSelectionPopup(button);
        return;
    }
    const QString type = [this, track] {
        // Cleared first, so that an unanswered request cannot pass off an earlier reply as this
        // track's type. An empty type matches no branch below.
        m_returnString.clear();
        return request(ReplyString, "trackView_getType", [this, track] { emit trackView_getType(track); })
                   ? m_returnString
                   : QString();
    }();
    if (type == QLatin1String("MOVIE"))
        emit pickVideo(button);
    else if (type == QLatin1String("IMAGE"))
        emit pickImage(button);
    else if (type == QLatin1String("TEXT"))
        newTextSegment();
    else if (type == QLatin1String("MUSIC"))
        emit pickMusic(button);
    else if (type == QLatin1String("DRAWING"))
        newDrawingSegment();
    else if (type == QLatin1String("VOICE"))
        emit showMicrophonePopup();
}

// On the empty track the pointer's time is returned as it is and nothing scrolls. On another track
// the start is the later of the pointer and the time the track offers.
float QuickMainController::startTimeOnTargetTrack(bool scrollInset)
{
    float time = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    QQuickItem *track = m_targetTrackView;
    if (!track || track == m_emptyTrackView)
        return time;
    const float end = requestFloat("trackView_startTimeForAddSegment",
                                   [this, track] { emit trackView_startTimeForAddSegment(track); });
    time = std::max(time, end);
    // The inset goes into the scrolling only: for a start of 4.0 the view scrolls to 4.01, while
    // 4.0 is returned.
    emit scrollEditAreaToTime(scrollInset && time > 0.0f ? time + kScrollInset : time, true);
    return time;
}

void QuickMainController::openNewSegmentEditor(QQuickItem *view, bool drawing)
{
    QPointer<QQuickItem> guarded(view);
    QTimer::singleShot(kOpenEditorDelayMs, this, [this, guarded, drawing] {
        ProjectManager *manager = projectManager();
        if (!guarded || !manager)
            return;
        // The handle is asked for again after the delay instead of being kept from before it, when
        // it might have changed or gone.
        QuickSegment *handle =
            requestQSegment("segmentView_getQSegment", [this, guarded] { emit segmentView_getQSegment(guarded); });
        if (!handle || !handle->segment())
            return;
        // Animations are off only while the editor opens. The early returns lie above, so none of
        // them can leave animations switched off.
        emit setAnimationEnabled(false);
        emit segmentView_setEditing(guarded, true);
        if (drawing)
            emit editDrawingOnSegment(handle);
        else
            emit editTextOnSegment(handle);
        emit setAnimationEnabled(true);
    });
}

void QuickMainController::newTextSegment()
{
    if (!m_emptyTrackView || !m_targetTrackView || !projectManager())
        return;
    QQuickItem *track = m_targetTrackView;
    // Comes before the segment is made, so that undoing removes the title again.
    addUndo();
    const float start = startTimeOnTargetTrack(true);
    UserSettings *settings = UserSettings::instance();
    const UserHabits *habits = settings->applyUserHabits() ? UserHabits::instance() : nullptr;
    // The title starts out empty; its text is entered in the editor opened at the end.
    auto *text = new TextSegment(QString(), this, habits, start, settings->textDuration());
    if (AVComposition *composition = this->composition()) {
        // The title's size is kept for the composition it was made on.
        std::lock_guard<std::recursive_mutex> locker(text->propertiesMutex());
        const QSizeF size(composition->width(), composition->height());
        text->setFontSize(size, text->fontSize(size));
    }
    text->setDuration(settings->textDuration());
    openNewSegmentEditor(placeNewSegment(text, track, QStringLiteral("TEXT")), false);
}

void QuickMainController::newDrawingSegment()
{
    ProjectManager *manager = projectManager();
    if (!m_emptyTrackView || !m_targetTrackView || !manager)
        return;
    QQuickItem *track = m_targetTrackView;
    addUndo();
    const float start = startTimeOnTargetTrack(true);
    // The highest resolution the device supports sets the canvas, so the drawing has the pixels
    // for an export of that size.
    const int resolution = Segment::compatibleWith2160P()   ? MOVIE_EXPORT_RESOLUTION_4K
                           : Segment::compatibleWith1080P() ? MOVIE_EXPORT_RESOLUTION_1080P
                                                            : MOVIE_EXPORT_RESOLUTION_720P;
    const QPair<float, float> parts = manager->aspectRatioParts();
    const QSize canvas = videoOutputSizeForResolution(resolution, parts.first, parts.second);
    UserSettings *settings = UserSettings::instance();
    const UserHabits *habits = settings->applyUserHabits() ? UserHabits::instance() : nullptr;
    auto *drawing = new DrawingSegment(QSizeF(canvas), this, habits, start, settings->drawingDuration());
    drawing->setDuration(settings->drawingDuration());
    openNewSegmentEditor(placeNewSegment(drawing, track, QStringLiteral("DRAWING")), true);
}

// Unlike startTimeOnTargetTrack, it scrolls without an inset and also moves the engine to the
// start, so that both stand at the same time when recording begins.
float QuickMainController::newVoiceStartTime()
{
    float time = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    QQuickItem *track = m_targetTrackView;
    if (track && track != m_emptyTrackView) {
        const float end = requestFloat("trackView_startTimeForAddSegment",
                                       [this, track] { emit trackView_startTimeForAddSegment(track); });
        time = std::max(time, end);
        emit scrollEditAreaToTime(time, true);
        if (AVEngine *engine = this->engine())
            AVEngine_Seek(engine, 1, time);
        emit adjustEditingControlStates(time);
        emit hideMediaPreview();
    }
    // A pointer before the beginning, such as -0.2, gives a recording that starts at 0.
    return time < 0.0f ? 0.0f : time;
}

// Forms a pair with afterVoiceRecording: the output stopped here is created again there, so each
// recording has to end with that call.
void QuickMainController::beforeVoiceRecording()
{
    if (AVRender *render = this->render())
        render->stopAudioOutput();
}

void QuickMainController::afterVoiceRecording()
{
    if (AVRender *render = this->render())
        render->recreateAudioOutput();
}

void QuickMainController::handleCapturedSound(QString fileName, float startTime, float duration,
                                              QVariantList meterValues)
{
    // The recording lies in the temporary directory, often on another file system than the project.
    const QString target = takeFileIntoProjectDirectory(fileName, QStringLiteral("sound-%1.wav"), true);
    // Nothing has been added to the timeline yet, so a failed move ends here with an alert and no
    // undo step.
    if (target.isEmpty()) {
        emit showAlertMessage(tr("Error Occurs"), tr("Cannot move the recorded sound file"));
        return;
    }
    QVector<float> meters;
    meters.reserve(meterValues.size());
    for (const QVariant &value : meterValues)
        meters.append(value.toFloat());
    // A recording that came without levels gets them from its file, read at its new place because
    // the move has taken it from the old one.
    if (meters.isEmpty()) {
        qDebug() << "Audio record duration " << duration;
        // The plot is as wide as the recording on the ruler: at 60 units a second, 2.5 seconds
        // would make 150.
        PlotData plot(float(Metrics::defaultRulerSizeForOneSecond()) * duration);
        plot.generateFromFile(target);
        plot.appendNormalizedValues(meters, -1);
    }
    addVoiceSegment(target, meters, startTime);
}

void QuickMainController::addVoiceSegment(const QString &path, const QVector<float> &meterValues, float startTime)
{
    if (!m_emptyTrackView || !m_targetTrackView || !projectManager())
        return;
    QQuickItem *track = m_targetTrackView;
    // Read before placeNewSegment, which turns the empty track into a real one and adds another
    // behind it.
    const bool onEmptyTrack = track == m_emptyTrackView;
    addUndo();
    const float pointer = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    if (Util::compareTime(startTime, pointer, kStartTolerance) != 0)
        emit scrollEditAreaToTime(startTime, true);
    auto *voice = new VoiceSegment(path, meterValues, this, startTime);
    QPointer<QQuickItem> view = placeNewSegment(voice, track, QStringLiteral("VOICE"));
    // The tip is shown only for a voice-over that opened a new track; insertAsset shows it for
    // each segment it adds.
    if (!onEmptyTrack)
        return;
    QTimer::singleShot(kOperationTipDelayMs, this, [this, view] {
        if (view)
            showSegmentOperationTip(view);
    });
}
