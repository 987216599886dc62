// The QML test of the controller: the working directory and fixture projects, then qml/tst_*.qml.
#include "controller/controllerqmltypes.h"
#include "tests/controller/support/controllerfixtures.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/quicktestmain.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// Quick Test calls these slots by name: applicationAvailable once the application object exists,
// before QML is loaded, and qmlEngineAvailable when an engine is ready. The fixture projects are
// therefore on disk before a QML test can ask for them.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerControllerQmlTypes();
        if (!m_dir.isValid() || !ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))))
            qFatal("no working directory for the fixture projects");
        ProjectFixtures::Settings valid;
        valid.background = 0xff204080;
        ProjectFixtures::Settings future;
        // One above the default of 7 in Settings, which makes this the project of a later version.
        future.version = 8.0f;
        QFile legacy(QStringLiteral(KLZ_LEGACY_PROPERTIES));
        // The chain stops at the first failure, and the legacy file has to be open before readAll
        // is reached. qFatal then ends the run, rather than letting QML tests fail one by one on
        // absent projects.
        const bool made = ProjectFixtures::writeProject(QStringLiteral("Valid"), valid)
                          && ProjectFixtures::writeProject(QStringLiteral("Layout"), valid)
                          && ProjectFixtures::writeProject(QStringLiteral("Trip"), valid)
                          && ProjectFixtures::writeProject(QStringLiteral("Future"), future)
                          && ProjectFixtures::writeEmptyProject(QStringLiteral("Missing"))
                          && legacy.open(QIODevice::ReadOnly)
                          && ProjectFixtures::writeLegacyProject(QStringLiteral("Legacy"), legacy.readAll())
                          && ProjectFixtures::writeLegacyProject(QStringLiteral("DamagedLegacy"), "garbage");
        if (!made)
            qFatal("the fixture projects cannot be written");
    }

    void qmlEngineAvailable(QQmlEngine *engine) { engine->rootContext()->setContextProperty("fixtures", &m_fixtures); }

private:
    // Deletes its tree when destroyed, so it has to live as long as the tests. The fixtures object
    // is a member for the same reason: the QML context only borrows it.
    QTemporaryDir m_dir;
    ControllerFixtures m_fixtures;
};

KLZ_QUICK_TEST_MAIN_WITH_SETUP(controller, Setup)
#include "tst_controller_qml.moc"
