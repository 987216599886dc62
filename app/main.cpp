// The editor's entry point: start-up in the order that matters (names before any settings store is opened, the
// high-DPI attribute before the application object, the translation before any QML text), then the event loop.
// Nothing is saved at exit: every owner writes its state when it changes.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"

#include <QQmlApplicationEngine>

namespace {
int runEditor(int argc, char *argv[])
{
    prepareProcess();
    Application application(argc, argv);
    installLanguageAndFont();

    ContextObjects contextObjects;
    QQmlApplicationEngine engine;
    startInterface(application, contextObjects, engine, rootDocumentUrl());
    application.handOverCommandLineFiles();
    return application.exec();
}
} // namespace

// The editor's objects are gone when runEditor returns; the process then ends without the sound server client's
// teardown, which can abort (AVProcess_Exit).
int main(int argc, char *argv[])
{
    AVProcess_Exit(runEditor(argc, argv));
}
