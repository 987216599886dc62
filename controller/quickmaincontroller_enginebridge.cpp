// The engine bridge: the QML's direct engine calls by segment id, the property push of a whole segment or of one
// keyframe span, and following a change of the project's picture size.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "controller/enginepropertypush.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

// The push object is made for this one call from the engine of the moment, so an engine built anew
// is picked up without any update here.
void QuickMainController::setSegmentAVProperties(Segment *segment)
{
    EnginePropertyPush(engine()).pushSegment(segment, &m_splitLock, m_splitInProgress);
}

void QuickMainController::setSegmentTransitionAVProperties(Segment *segment, int tId)
{
    EnginePropertyPush(engine()).pushTransition(segment, tId);
}

void QuickMainController::setSegmentTransitionAVProperties(QuickSegment *qsegment, int tId)
{
    if (qsegment)
        setSegmentTransitionAVProperties(qsegment->segment(), tId);
}

// Without an engine or a project nothing has to be done: setupEngine() reads previewPixelSize()
// itself when it builds the composition. Otherwise the composition is resized first, and the
// segments then get the same size value, so both agree.
void QuickMainController::handleVideoSizeSettingsChanged()
{
    AVEngine *engine = this->engine();
    ProjectManager *manager = projectManager();
    if (!engine || !manager)
        return;
    const QSize size = previewPixelSize();
    AVEngine_SetCompositionSize(engine, size.width(), size.height());
    EnginePropertyPush push(engine);
    for (int index = 0; index < manager->segmentCount(); ++index)
        push.pushTextSize(manager->segmentAt(index), size);
    // One signal after the whole loop. setVideoView() connects it directly to videoRefresh(),
    // which asks the engine to redraw.
    emit issueUpdate();
}

// The playing state is not looked at here: an existing engine is told to pause in either case.
void QuickMainController::pauseIfPlaying()
{
    if (AVEngine *engine = this->engine())
        AVEngine_Pause(engine);
}

// This and the engine_ setters below share one pattern: the engine pointer is read once into a
// local, so the pointer tested is the pointer used, and without an engine the call is dropped, not
// kept for later. Numbers pass through without clamping or conversion of units.
void QuickMainController::engine_setSegmentRangeStart(int segId, float start)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentRangeStart(engine, segId, start);
}

void QuickMainController::engine_setSegmentRangeDuration(int segId, float length)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentRangeDuration(engine, segId, length);
}

void QuickMainController::engine_removeSegment(int segId)
{
    if (AVEngine *engine = this->engine())
        AVEngine_RemoveSegment(engine, segId);
}

void QuickMainController::engine_removeSegmentTransition(int segId, int tsId)
{
    if (AVEngine *engine = this->engine())
        AVEngine_RemoveSegmentTransition(engine, segId, tsId);
}

void QuickMainController::engine_changeSegmentTransitionId(int segId, int tsId, int newId)
{
    if (AVEngine *engine = this->engine())
        AVEngine_ChangeSegmentTransitionId(engine, segId, tsId, newId);
}

void QuickMainController::engine_setSegmentTransitionStart(int segId, int tsId, float startPercent)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTransitionStart(engine, segId, tsId, startPercent);
}

void QuickMainController::engine_setSegmentTransitionDuration(int segId, int tsId, float durationPercent)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTransitionDuration(engine, segId, tsId, durationPercent);
}

void QuickMainController::engine_setSegmentTrimStart(int segId, float start)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTrimStart(engine, segId, start);
}

void QuickMainController::engine_setSegmentTrimDuration(int segId, float length)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTrimDuration(engine, segId, length);
}

// The range and trim setters above do not call this; a caller that wants the duration brought up
// to date calls it after them.
void QuickMainController::engine_updateDuration()
{
    if (AVEngine *engine = this->engine())
        AVEngine_UpdateDuration(engine);
}

// The easing comes last here but goes before the start and duration in the engine's call: (5, 2,
// 0.1, 0.3, 4) arrives as 5, 2, 4, 0.1, 0.3. Numbers convert silently between int and float, so a
// mixed-up order would still compile.
void QuickMainController::engine_addSegmentTransition(int segId, int tsId, float startPercent, float durationPercent,
                                                      int easing)
{
    if (AVEngine *engine = this->engine())
        AVEngine_AddSegmentTransition(engine, segId, tsId, easing, startPercent, durationPercent);
}

// The last two values are unnamed and dropped, so 1, 2, 3, 4 reaches the engine as 1, 2.
// beginOrEnd is turned into 1 for true and 0 for false.
void QuickMainController::engine_setSegmentTransitionProperty(int segId, int tsId, bool beginOrEnd,
                                                              Segment_Prop_Id prop, float v1, float v2, float, float)
{
    // Animated values have at most two components.
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTransitionProperty(engine, segId, tsId, beginOrEnd ? 1 : 0, int(prop), v1, v2);
}

void QuickMainController::engine_setSegmentProperty(int segId, Segment_Prop_Id prop, float v1, float v2, float v3,
                                                    float v4)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentProperty(engine, segId, int(prop), v1, v2, v3, v4);
}

// Without an engine the result is 0, so a caller must test it before dividing by it.
int QuickMainController::engine_getCompositionWidth()
{
    AVEngine *engine = this->engine();
    return engine ? AVEngine_GetComposition(engine)->requestedSize().width : 0;
}

int QuickMainController::engine_getCompositionHeight()
{
    AVEngine *engine = this->engine();
    return engine ? AVEngine_GetComposition(engine)->requestedSize().height : 0;
}

// The UTF-8 buffers are temporaries that live until the engine's call returns; the pointers are
// not valid after it.
void QuickMainController::engine_setTextSegmentFontNameStyle(int segId, QString fontName, QString fontStyle)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetTextFontNameStyle(engine, segId, fontName.toUtf8().constData(), fontStyle.toUtf8().constData());
}

void QuickMainController::engine_setTextSegmentText(int segId, QString text)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetText(engine, segId, text.toUtf8().constData());
}

void QuickMainController::engine_setSegmentTransitionEasingType(int segId, int tsId, int easing)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentTransitionEasingType(engine, segId, tsId, easing);
}

void QuickMainController::engine_setSegmentEnabled(int segId, bool enabled)
{
    if (AVEngine *engine = this->engine())
        AVEngine_SetSegmentEnabled(engine, segId, enabled);
}

// This touches the engine's background alone. The export codec and its alpha are chosen from the
// project's own background colour, which has to be changed separately.
void QuickMainController::engine_changeBackgroundColor(QColor color)
{
    if (AVEngine *engine = this->engine()) {
        float red, green, blue, alpha;
        Util::colorComponents(color, &red, &green, &blue, &alpha);
        AVEngine_SetBackgroundColor(engine, red, green, blue, alpha);
    }
}
