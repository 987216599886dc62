// The interface's building blocks under Qt Quick Test, in a start-up as main takes it: the application object, the
// translation and font, and the eight context objects published on each test file's engine with the module's types.
// ctest runs the tests of one folder per run (-input): the blocks as a tablet and as a phone, and the help pages
// against a help site on the loopback address (helpServer), with the desktop's browser and mail handler recorded
// (desktopUrls).
#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "avframework/platform/avprocessexit.h"

#include "tests/quickui/loopbackhelpserver.h"
#include "tests/quickui/shellstartup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class QuickUiSetup : public QObject
{
    Q_OBJECT

public:
    explicit QuickUiSetup(ContextObjects *objects) : m_objects(objects) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_objects->publish(engine->rootContext());
        engine->rootContext()->setContextProperty(QStringLiteral("helpServer"), &m_server);
        engine->rootContext()->setContextProperty(QStringLiteral("desktopUrls"), &m_desktop);
    }

private:
    ContextObjects *m_objects;
    LoopbackHelpServer m_server;
    DesktopUrlRecorder m_desktop;
};

static int runTests(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    registerQmlTypes();

    ContextObjects objects;
    QuickUiSetup setup(&objects);
    return quick_test_main_with_setup(argc, argv, "quickui", nullptr, &setup);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_quickui.moc"
