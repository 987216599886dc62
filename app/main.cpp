// The editor's entry point: start-up in the order that matters (names before any settings store is opened, the
// high-DPI attribute before the application object, the translation before any QML text), then the event loop. A
// launch while another editor of the session runs only hands its files to that one (EditorInstance).
// Nothing is saved at exit: every owner writes its state when it changes, and SIGTERM or SIGHUP has the open
// project saved before the event loop ends.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/editorinstance.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"

#include <QQmlApplicationEngine>

namespace {
int runEditor(int argc, char *argv[])
{
    prepareProcess();
    Application application(argc, argv);
    // Before anything is read or written: a launch while an editor runs hands its files over and ends.
    EditorInstance instance;
    if (instance.role() == EditorInstance::Later)
        return instance.handOver(application.commandLineFiles());
    // Before the window shows: a session that ends as soon as it sees the window must find the signals taken.
    quitOnTerminationSignals();
    installLanguageAndFont();

    ContextObjects contextObjects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(application, contextObjects, engine, rootDocumentUrl());
    acceptLaterLaunches(instance, application, window);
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
