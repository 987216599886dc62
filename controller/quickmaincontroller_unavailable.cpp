// Members of the QML interface whose work belongs to the editing stages still to come: timeline editing, the drawing
// canvas, insertion, new segments and the export flow. Until they arrive each one says so in the log and changes
// nothing; a member leaves this file when its stage implements it.
#include "controller/quickmaincontroller.h"

void QuickMainController::setCanvasView(QuickCanvasView *)
{
    reportUnavailable("setCanvasView");
}

void QuickMainController::handleColorsApplyToAllSegmentsRequested(int, int, int, int, int, int, int, int, int)
{
    reportUnavailable("handleColorsApplyToAllSegmentsRequested");
}

void QuickMainController::applyPropertiesToSegments(QVariantList, QuickSegment *)
{
    reportUnavailable("applyPropertiesToSegments");
}

void QuickMainController::showVideoAddressWarningIfPossible()
{
    reportUnavailable("showVideoAddressWarningIfPossible");
}

void QuickMainController::handleFunctionButtonClicked(int)
{
    reportUnavailable("handleFunctionButtonClicked");
}

void QuickMainController::newTextSegment()
{
    reportUnavailable("newTextSegment");
}

void QuickMainController::newDrawingSegment()
{
    reportUnavailable("newDrawingSegment");
}

float QuickMainController::newVoiceStartTime()
{
    reportUnavailable("newVoiceStartTime");
    return 0.0f;
}

void QuickMainController::beforeVoiceRecording()
{
    reportUnavailable("beforeVoiceRecording");
}

void QuickMainController::afterVoiceRecording()
{
    reportUnavailable("afterVoiceRecording");
}

void QuickMainController::handleCapturedSound(QString, float, float, QVariantList)
{
    reportUnavailable("handleCapturedSound");
}

void QuickMainController::grabSegmentScreen(QuickSegment *, bool)
{
    reportUnavailable("grabSegmentScreen");
}

void QuickMainController::grabSegmentScreenAsync(QuickSegment *, bool)
{
    reportUnavailable("grabSegmentScreenAsync");
}

void QuickMainController::saveCanvasImage(QPixmap)
{
    reportUnavailable("saveCanvasImage");
}

