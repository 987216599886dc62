// Members of the QML interface whose work belongs to the editing stages still to come: timeline editing, the drawing
// canvas, insertion, new segments and the export flow. Until they arrive each one says so in the log and changes
// nothing; a member leaves this file when its stage implements it.
#include "controller/quickmaincontroller.h"

void QuickMainController::setCanvasView(QuickCanvasView *)
{
    reportUnavailable("setCanvasView");
}

