#include "views/viewsqmltypes.h"

#include "views/quickthreadvideoview.h"

#include <QtQml>

void registerViewsQmlTypes()
{
    qmlRegisterType<QuickThreadVideoView>("com.korvane.qml.avtypes", 1, 0, "AVVideoView");
}
