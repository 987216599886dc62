// The editor's entry point: start-up in the order that matters (names before any settings store is opened, the
// high-DPI attribute before the application object, the translation before any QML text), then the event loop.
// Nothing is saved at exit: every owner writes its state when it changes.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "app/startup.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    prepareProcess();
    Application application(argc, argv);
    installLanguageAndFont();

    ContextObjects contextObjects;
    QQmlApplicationEngine engine;
    contextObjects.publish(engine.rootContext());
    QObject::connect(&application, &Application::openExternalUrl, &contextObjects.app, &QuickApp::openExternalUrl,
                     Qt::QueuedConnection);

    // The media library's image providers ("ios-asset" given the application object for its progress HUD,
    // "ios-artwork", "full-scrn") are added to the engine here, in that order, once they exist.

    registerQmlTypes();
    QQuickWindow *window = loadRootWindow(engine, rootDocumentUrl());
    contextObjects.app.setRootWindow(window);
    application.handOverCommandLineFiles();
    return application.exec();
}
