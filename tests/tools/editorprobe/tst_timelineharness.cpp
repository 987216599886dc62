// The timeline harness's QML test: qml/tst_timelineharness.qml with the controller's types.
#include "controller/controllerqmltypes.h"
#include "tests/testkit/quicktestmain.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerControllerQmlTypes(); }
};

KLZ_QUICK_TEST_MAIN_WITH_SETUP(timelineharness, Setup)
#include "tst_timelineharness.moc"
