#include "controller/controllerqmltypes.h"

#include "controller/quicklayerproperties.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"

#include <QList>
#include <QtQml>

void registerControllerQmlTypes()
{
    qmlRegisterType<QuickMainController>("com.korvane.qml.avtypes", 1, 0, "AVMainController");
    qmlRegisterType<QuickSegment>("com.korvane.qml.avtypes", 1, 0, "AVSegment");
    qmlRegisterType<QuickLayerProperties>("com.korvane.qml.avtypes", 1, 0, "AVLayerProperties");
    // The gutter's tags travel to the QML as a list of numbers.
    qRegisterMetaType<QList<int>>("QList<int>");
}
