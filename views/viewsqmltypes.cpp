#include "views/viewsqmltypes.h"

#include "views/quickpropertyeditinghandlers.h"
#include "views/quicksegmentbackcover.h"
#include "views/quicksegmentfrontcover.h"
#include "views/quickthreadvideoview.h"

#include <QtQml>

void registerViewsQmlTypes()
{
    qmlRegisterType<QuickThreadVideoView>("com.korvane.qml.avtypes", 1, 0, "AVVideoView");
    qmlRegisterType<QuickSegmentFrontCover>("com.korvane.qml.avtypes", 1, 0, "AVSegmentFrontCover");
    qmlRegisterType<QuickSegmentBackCover>("com.korvane.qml.avtypes", 1, 0, "AVSegmentBackCover");
    qmlRegisterType<QuickPropertyEditingHandlers>("com.korvane.qml.avtypes", 1, 0, "AVPropertyEditingHandlers");
}
