// The segment handle from QML, on the loaded segments of a project opened in a real controller: a fixture project
// with one segment of every kind (and a second movie played at double speed), then qml/tst_segmenthandle.qml.
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/quicktestmain.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// What the QML cannot reach: opening the fixture project into its controller, the texts a segment stores, and
// the controller's disposal of a segment. Published as "segmentProject".
class SegmentProject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Runs in two steps, start and then open. The second is skipped when the first fails, so the
    // logged error comes from the step that failed. The result goes back to the QML, which has to
    // check it.
    Q_INVOKABLE bool open(QuickMainController *controller)
    {
        QString error;
        const bool opened = OpenedProjectSteps::start(controller, QStringLiteral("Handles"), &error)
                            && OpenedProjectSteps::open(controller, &error);
        if (!opened)
            qWarning().noquote() << "The fixture project does not open:" << error;
        return opened;
    }
    // A null handle and a handle whose segment is gone both give an empty string, so an empty
    // result alone does not prove that an empty text is stored.
    Q_INVOKABLE QString storedText(QuickSegment *handle, const QString &key) const
    {
        return handle && handle->segment() ? handle->segment()->properties()->text(key) : QString();
    }
    // The handle must not be null and must still have its segment. Disposal detaches handles, so
    // the same handle cannot be used for a second call.
    Q_INVOKABLE void dispose(QuickMainController *controller, QuickSegment *handle)
    {
        controller->disposeSegment(handle->segment());
    }
    Q_INVOKABLE void close(QuickMainController *controller) { controller->releaseEngine(); }
};

// Qt Quick Test calls these slots by name: applicationAvailable once the application object
// exists, before any QML is loaded, and qmlEngineAvailable when an engine is ready. The fixture is
// therefore on disk before a test can open it.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        KlzTest::isolateUserDirectories();
        registerControllerQmlTypes();
        // No test is running yet that could fail, so a broken setup ends the whole program.
        if (!m_dir.isValid() || !ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))))
            qFatal("no working directory for the fixture project");
        SegmentPropertyMapList maps = ProjectFixtures::everyKind();
        const char *const names[] = {"movie", "picture", "drawing", "title", "music", "voice"};
        // The names are matched to the maps by position, so they must follow the order of
        // everyKind() and be at least as many as its maps.
        for (size_t index = 0; index < maps.size(); ++index)
            maps[index]->setText(QStringLiteral("UId"), QString::fromLatin1(names[index]));
        // Starts at 5 s and lasts 2 s on track 1, so it ends at 7 s.
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 5, 2, 1,
                                                   KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))));
        maps.back()->setText(QStringLiteral("UId"), QStringLiteral("fastMovie"));
        maps.back()->setText(QStringLiteral("Speed"), QStringLiteral("2"));
        maps.back()->setText(QStringLiteral("TrimStart"), QStringLiteral("2"));
        maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 3, 1, 2,
                                                   KlzTest::fixturePath(QStringLiteral("still_red.png"))));
        maps.back()->setText(QStringLiteral("UId"), QStringLiteral("spare"));
        if (!ProjectFixtures::writeProject(QStringLiteral("Handles"), ProjectFixtures::Settings())
            || !ProjectFixtures::writeSegments(QStringLiteral("Handles"), maps))
            qFatal("the fixture project cannot be written");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The engine does not take ownership of the object, which stays a member of Setup.
        engine->rootContext()->setContextProperty("segmentProject", &m_project);
    }

private:
    // Deletes its directory when destroyed; as a member it keeps the project files for as long as
    // Setup lives.
    QTemporaryDir m_dir;
    SegmentProject m_project;
};

KLZ_QUICK_TEST_MAIN_WITH_SETUP(segmenthandle, Setup)
#include "tst_segmenthandle_qml.moc"
