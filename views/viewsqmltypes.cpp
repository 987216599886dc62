/*
 * Makes C++ classes creatable from QML by entering each one, under an element name of its own,
 * into the QML engine's process-wide type registry. The function keeps no state and reports
 * nothing back, so a document importing the module finds these names only if the call has already
 * run.
 */
#include "views/viewsqmltypes.h"

#include "views/quickaudiolevelmeterview.h"
#include "views/quickaudiorecorder.h"
#include "views/quickcanvasview.h"
#include "views/quickcolordropperview.h"
#include "views/quickdrawingcolorview.h"
#include "views/quickdrawingtoolsviewproperties.h"
#include "views/quickdrawingtuningviewproperties.h"
#include "views/quickpropertyeditinghandlers.h"
#include "views/quicksegmentbackcover.h"
#include "views/quicksegmentfrontcover.h"
#include "views/quickthreadvideoview.h"
#include "views/quicktransformview.h"

#include <QtQml>

void registerViewsQmlTypes()
{
    // The quoted element name is what QML documents write, and it need not match the class:
    // QuickThreadVideoView appears there as AVVideoView. Renaming a class therefore leaves QML
    // untouched, while changing a string breaks the documents that use it.
    qmlRegisterType<QuickThreadVideoView>("com.korvane.qml.avtypes", 1, 0, "AVVideoView");
    qmlRegisterType<QuickSegmentFrontCover>("com.korvane.qml.avtypes", 1, 0, "AVSegmentFrontCover");
    qmlRegisterType<QuickSegmentBackCover>("com.korvane.qml.avtypes", 1, 0, "AVSegmentBackCover");
    qmlRegisterType<QuickCanvasView>("com.korvane.qml.avtypes", 1, 0, "CanvasView");
    qmlRegisterType<QuickDrawingColorView>("com.korvane.qml.avtypes", 1, 0, "AVDrawingColorView");
    qmlRegisterType<QuickDrawingToolsViewProperties>("com.korvane.qml.avtypes", 1, 0, "DrawingToolsViewProperties");
    qmlRegisterType<QuickDrawingTuningViewProperties>("com.korvane.qml.avtypes", 1, 0, "DrawingTuningViewProperties");
    qmlRegisterType<QuickTransformView>("com.korvane.qml.avtypes", 1, 0, "TransformView");
    qmlRegisterType<QuickColorDropperView>("com.korvane.qml.avtypes", 1, 0, "ColorDropperView");
    qmlRegisterType<QuickAudioRecorder>("com.korvane.qml.avtypes", 1, 0, "AudioRecorder");
    qmlRegisterType<QuickAudioLevelMeterView>("com.korvane.qml.avtypes", 1, 0, "AudioLevelMeterView");
    qmlRegisterType<QuickPropertyEditingHandlers>("com.korvane.qml.avtypes", 1, 0, "AVPropertyEditingHandlers");
}
