// Saving and leaving the editor with the real controller and files on disk (the render draws offscreen, the timeline
// harness answers): saves write only what is modified, the autosave comes on its 30 s tick, leaving saves and then
// cleans the directory of everything no segment uses (and never outside one project's directory), and a save that
// fails, on a full file system or a read-only one, keeps the old files, the modified flag, the history and every
// media file. A project of an earlier version whose save fails part-way, or is cut short between its two files, is
// never read back in the wrong units, and keeps its version while a movie of it is not converted yet. The failing
// file systems are small tmpfs mounts (and files mounted over themselves) in a mount namespace of the test's own.
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/exportsizes.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/privatemounts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

constexpr int kWaitMs = 20000;
constexpr qint64 kSmallFileSystem = 256 * 1024;
// The version this editor gives a project it saves.
constexpr float kCurrentVersion = 7.0f;

QString s_namespaceProblem;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content = QByteArray("x"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList messagesOf(const QVariantList &log)
{
    QStringList messages;
    for (const QVariant &entry : log) {
        const QVariantMap call = entry.toMap();
        if (call.value("name").toString() == QLatin1String("showTextMessage"))
            messages << call.value("args").toList().value(0).toString();
    }
    return messages;
}

// A movie of a version-2 project, rotated a quarter turn in that version's unit (degrees); "Notes", which the
// project keeps as it is, makes its file larger than a few pages.
std::unique_ptr<SegmentPropertyMap> legacyMovie(const QString &file)
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 0, 4, 1, file);
    map->setText(QStringLiteral("UId"), QStringLiteral("movie"));
    map->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    map->setText(QStringLiteral("UserRotation"), QStringLiteral("90"));
    map->setText(QStringLiteral("Notes"), QString(24 * 1024, QLatin1Char('n')));
    return map;
}

// What the engine draws the project's movie with: its rotation in degrees; NaN without one.
float engineRotationOfMovie(QuickMainController *controller)
{
    ProjectManager *manager = controller->projectManager();
    const Segment *movie = manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("movie")));
    auto *layer = movie ? dynamic_cast<AVLayerSegment *>(controller->composition()->findSegment(movie->serial()))
                        : nullptr;
    return layer ? layer->rotationDegrees() : std::nanf("");
}

float storedVersion(const QString &name)
{
    ProjectManager manager;
    return manager.loadProperties(name, QString()) == 0 ? manager.version() : -1.0f;
}

// A picture segment whose file lies in the project's directory.
std::unique_ptr<SegmentPropertyMap> pictureIn(const QString &directory, const QString &fileName, const QString &uid,
                                              int trackId)
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, trackId, directory + "/" + fileName);
    map->setText(QStringLiteral("UId"), uid);
    return map;
}

} // namespace

class TestSavingAndLeaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void savesWriteOnlyWhenModified_data();
    void savesWriteOnlyWhenModified();
    void theAutosaveComesOnItsTick();
    void leavingSavesThenDeletesWhatNoSegmentUses();
    void cleaningStaysInsideOneProjectDirectory();
    void aFailedSaveKeepsEverything_data();
    void aFailedSaveKeepsEverything();
    void anEarlierVersionIsNeverReadInTheWrongUnits_data();
    void anEarlierVersionIsNeverReadInTheWrongUnits();
    void aMovieNotConvertedYetKeepsTheEarlierVersion();
    void aFailedSaveIsReportedAndLeavingWithoutSavingKeepsTheFiles();

private:
    bool openProject(const QString &name, QString *error);
    // The editor screen's back command after its one-second delay.
    void leave();
    // An edit as the inspector makes it: a snapshot, then the change.
    void editPicture(const QString &uid, const QString &transparency);

    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_project;
};

void TestSavingAndLeaving::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
}

void TestSavingAndLeaving::cleanup()
{
    m_project.reset();
}

bool TestSavingAndLeaving::openProject(const QString &name, QString *error)
{
    // The editor before goes first, engine and all.
    m_project.reset();
    m_project = std::make_unique<OpenedProject>();
    if (!m_project->start(name, error) || !m_project->openWithLoader(error, kWaitMs))
        return false;
    m_project->clearLog();
    return true;
}

void TestSavingAndLeaving::leave()
{
    QuickMainController *controller = m_project->controller();
    controller->stopAutoSaving();
    controller->pauseIfPlaying();
    controller->clearAndWaitAssetLoadingThreadPoolComplete();
    controller->takeScreenshot();
    controller->saveProject();
    controller->clearAll();
    controller->clearAllExportedMovieFiles();
    controller->releaseProject();
}

void TestSavingAndLeaving::editPicture(const QString &uid, const QString &transparency)
{
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    Segment *segment = manager->segmentAt(manager->indexOfSegmentWithUId(uid));
    controller->addUndo();
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->properties()->setText(QStringLiteral("UserTransparency"), transparency);
    }
    controller->setSegmentAVProperties(segment);
    controller->setModified(true);
}

void TestSavingAndLeaving::savesWriteOnlyWhenModified_data()
{
    QTest::addColumn<bool>("explicitSave");
    QTest::addColumn<bool>("modified");
    QTest::newRow("autosave, unmodified") << false << false;
    QTest::newRow("autosave, modified") << false << true;
    QTest::newRow("save, unmodified") << true << false;
    QTest::newRow("save, modified") << true << true;
}

void TestSavingAndLeaving::savesWriteOnlyWhenModified()
{
    QFETCH(bool, explicitSave);
    QFETCH(bool, modified);
    const QString name = QStringLiteral("Saves");
    ProjectFixtures::Settings settings;
    settings.version = 4.0f;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    // Gone from the disk: only a save that writes brings them back.
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(name, QString())));
    QVERIFY(QFile::remove(ProjectManager::propertiesFilePath(name, QString())));
    if (modified)
        controller->setModified(true);
    if (explicitSave)
        controller->saveProject();
    else
        controller->autoSave();
    QCOMPARE(QFileInfo::exists(ProjectManager::projectFilePath(name, QString())), modified);
    QCOMPARE(QFileInfo::exists(ProjectManager::propertiesFilePath(name, QString())), modified);
    QVERIFY(!manager->isModified());
    // Only an explicit save makes the project of the current version.
    QCOMPARE(manager->version(), explicitSave && modified ? 7.0f : 4.0f);
    QVERIFY(messagesOf(m_project->log()).isEmpty());
}

void TestSavingAndLeaving::theAutosaveComesOnItsTick()
{
    const QString name = QStringLiteral("Ticks");
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(name, QString())));
    controller->setModified(true);
    // The 30 s tick started with the controller: not before, and not much after.
    QElapsedTimer clock;
    clock.start();
    const QString file = ProjectManager::projectFilePath(name, QString());
    QVERIFY(QTest::qWaitFor([&file] { return QFileInfo::exists(file); }, 32000));
    QVERIFY2(clock.elapsed() <= 31000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!controller->projectManager()->isModified());
    // Stopped, as when the editor leaves: no more saves.
    controller->stopAutoSaving();
    QVERIFY(QFile::remove(file));
    controller->setModified(true);
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(file));
}

void TestSavingAndLeaving::leavingSavesThenDeletesWhatNoSegmentUses()
{
    const QString name = QStringLiteral("Leave");
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    const QString directory = ProjectManager::projectDirectory(name, QString());
    const QByteArray red = readAll(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    for (const char *file : {"picture-1.png", "drawing-1.png"})
        QVERIFY(writeFile(directory + "/" + file, red));
    SegmentPropertyMapList maps;
    maps.push_back(pictureIn(directory, QStringLiteral("picture-1.png"), QStringLiteral("kept"), 1));
    maps.push_back(pictureIn(directory, QStringLiteral("drawing-1.png"), QStringLiteral("removed"), 2));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QStringList kept = {"layout.xml", "notes.xml", "old.plist", "x.config", "shot.jpg", "example.dat"};
    const QStringList stray = {"Shot.jpg", "unused.png", "recording-3.wav",
                               exportedMovieFileName(name, 2, QStringLiteral("h264"), 30)};
    for (const QString &file : kept + stray)
        QVERIFY(writeFile(directory + "/" + file));
    QVERIFY(QDir(directory).mkdir(QStringLiteral("sub")));
    QVERIFY(writeFile(directory + "/sub/inside.png"));
    const QString outside = m_dir.filePath(QStringLiteral("outside.png"));
    QVERIFY(writeFile(outside));
    QVERIFY(QFile::link(outside, directory + "/link.png"));

    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    // An edit, then the drawing's segment removed: only the history still names its file.
    editPicture(QStringLiteral("kept"), QStringLiteral("0.5"));
    controller->addUndo();
    Segment *removed = manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("removed")));
    auto *view = qobject_cast<QQuickItem *>(manager->itemForSegment(removed));
    emit controller->trackView_removeSegment(view->parentItem(), view->property("segment").value<QuickSegment *>(),
                                             false);
    controller->disposeSegment(removed);
    QVERIFY(QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));

    leave();
    QVERIFY(messagesOf(m_project->log()).isEmpty());
    QVERIFY(!manager->isModified());
    // Saved before anything was deleted: the file holds the edit and no removed segment.
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, name, QString()), 0);
    QCOMPARE(int(saved.size()), 1);
    QCOMPARE(saved.at(0)->text(QStringLiteral("UserTransparency")), QStringLiteral("0.5"));
    QStringList left = QDir(directory).entryList(QDir::Files | QDir::System, QDir::Name);
    QStringList expected = kept + QStringList{"link.png", "picture-1.png", "project.xml", "properties.xml"};
    expected.sort();
    QCOMPARE(left, expected);
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));
    QVERIFY(QFileInfo::exists(directory + "/sub/inside.png"));
    QVERIFY(QFileInfo::exists(outside));
}

void TestSavingAndLeaving::cleaningStaysInsideOneProjectDirectory()
{
    // A project directory that is a link to a directory elsewhere: what lies there is not the project's to delete.
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Source"), ProjectFixtures::Settings()));
    QVERIFY(QFile::copy(ProjectManager::propertiesFilePath(QStringLiteral("Source"), QString()),
                        elsewhere + "/properties.xml"));
    const QStringList bystanders = {"stray.png", exportedMovieFileName(QStringLiteral("Linked"), 2, "h264", 30)};
    for (const QString &file : bystanders)
        QVERIFY(writeFile(elsewhere + "/" + file));
    QVERIFY(QFile::link(elsewhere, ProjectManager::projectDirectory(QStringLiteral("Linked"), QString())));
    auto controller = std::make_unique<QuickMainController>();
    QVERIFY(controller->init(QStringLiteral("Linked"), QString()));
    controller->clearAll();
    controller->clearAllExportedMovieFiles();
    for (const QString &file : bystanders)
        QVERIFY2(QFileInfo::exists(elsewhere + "/" + file), qPrintable(file));
}

void TestSavingAndLeaving::aFailedSaveKeepsEverything_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a full file system") << false;
    QTest::newRow("a read-only file system") << true;
}

void TestSavingAndLeaving::aFailedSaveKeepsEverything()
{
    QFETCH(bool, readOnly);
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = readOnly ? QStringLiteral("ReadOnly") : QStringLiteral("Full");
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    const QByteArray red = readAll(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    QVERIFY(writeFile(directory + "/picture-1.png", red));
    QVERIFY(writeFile(directory + "/drawing-1.png", red));
    SegmentPropertyMapList maps;
    maps.push_back(pictureIn(directory, QStringLiteral("picture-1.png"), QStringLiteral("kept"), 1));
    maps.push_back(pictureIn(directory, QStringLiteral("drawing-1.png"), QStringLiteral("removed"), 2));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QByteArray segmentsBefore = readAll(ProjectManager::projectFilePath(name, QString()));
    const QByteArray propertiesBefore = readAll(ProjectManager::propertiesFilePath(name, QString()));

    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    editPicture(QStringLiteral("kept"), QStringLiteral("0.5"));
    // The drawing's segment goes: the file on disk still names its picture.
    controller->addUndo();
    controller->disposeSegment(manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("removed"))));
    if (readOnly)
        QVERIFY2(KlzTest::remountTmpfs(directory, kSmallFileSystem, true, &why), qPrintable(why));
    else
        QVERIFY(KlzTest::fillFileSystem(directory) > 0);

    leave();
    // Told once, still modified, and nothing on disk changed or deleted.
    QCOMPARE(messagesOf(m_project->log()), QStringList{"Failed to save movie"});
    QVERIFY(manager->isModified());
    QCOMPARE(readAll(ProjectManager::projectFilePath(name, QString())), segmentsBefore);
    QCOMPARE(readAll(ProjectManager::propertiesFilePath(name, QString())), propertiesBefore);
    QVERIFY(QFileInfo::exists(directory + "/drawing-1.png"));
    QVERIFY(QFileInfo::exists(directory + "/picture-1.png"));
    QCOMPARE(manager->undoHistory().count(), 2);
    QVERIFY(QFileInfo::exists(manager->undoHistory().paths().first()));
    // No half-written file is left beside them.
    QStringList names = QDir(directory).entryList(QDir::Files);
    names.removeAll(QStringLiteral("filler.bin"));
    names.sort();
    QCOMPARE(names, (QStringList{"drawing-1.png", "picture-1.png", "project.xml", "properties.xml"}));

    // Room again: the next save writes the work.
    if (readOnly)
        QVERIFY2(KlzTest::remountTmpfs(directory, kSmallFileSystem, false, &why), qPrintable(why));
    else
        QVERIFY(QFile::remove(directory + "/filler.bin"));
    controller->saveProject();
    QVERIFY(!manager->isModified());
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, name, QString()), 0);
    QCOMPARE(int(saved.size()), 1);
    QCOMPARE(saved.at(0)->text(QStringLiteral("UserTransparency")), QStringLiteral("0.5"));
}

namespace {

// What goes wrong when the project of an earlier version is saved.
enum SaveFault {
    SegmentsReadOnly,       // "project.xml" may not be written
    RoomForPropertiesOnly,  // the disk has room for the small file, not for the segments
    PropertiesStayInPlace,  // "properties.xml" cannot be replaced once "project.xml" has been
    CutShortBetweenTheTwo,  // the save ends after "project.xml" (a crash): the old properties stay
};

} // namespace

Q_DECLARE_METATYPE(SaveFault)

void TestSavingAndLeaving::anEarlierVersionIsNeverReadInTheWrongUnits_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("project.xml read-only") << SegmentsReadOnly;
    QTest::newRow("room for properties.xml only") << RoomForPropertiesOnly;
    QTest::newRow("properties.xml not replaceable") << PropertiesStayInPlace;
    QTest::newRow("cut short between the two") << CutShortBetweenTheTwo;
}

void TestSavingAndLeaving::anEarlierVersionIsNeverReadInTheWrongUnits()
{
    QFETCH(SaveFault, fault);
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("Version2-%1").arg(int(fault));
    const QString directory = ProjectManager::projectDirectory(name, QString());
    const QString segmentsFile = ProjectManager::projectFilePath(name, QString());
    const QString propertiesFile = ProjectManager::propertiesFilePath(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    ProjectFixtures::Settings settings;
    settings.version = 2.0f;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    SegmentPropertyMapList maps;
    maps.push_back(legacyMovie(KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QByteArray segmentsBefore = readAll(segmentsFile);
    const QByteArray propertiesBefore = readAll(propertiesFile);

    // Opened, the movie's placement is converted: a quarter turn, as before.
    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QVERIFY(std::abs(engineRotationOfMovie(m_project->controller()) - 90.0f) < 0.01f);
    QVERIFY(m_project->controller()->projectManager()->isModified());
    QString mounted;
    switch (fault) {
    case SegmentsReadOnly:
        QVERIFY2(KlzTest::bindOverItself(segmentsFile, true, &why), qPrintable(why));
        mounted = segmentsFile;
        break;
    case RoomForPropertiesOnly: {
        QVERIFY(KlzTest::fillFileSystem(directory) > 0);
        QFile filler(directory + QStringLiteral("/filler.bin"));
        QVERIFY(filler.resize(filler.size() - 6000));
        break;
    }
    case PropertiesStayInPlace:
        QVERIFY2(KlzTest::bindOverItself(propertiesFile, false, &why), qPrintable(why));
        mounted = propertiesFile;
        break;
    case CutShortBetweenTheTwo:
        break;
    }

    leave();
    if (fault == CutShortBetweenTheTwo) {
        QVERIFY(messagesOf(m_project->log()).isEmpty());
        QVERIFY(readAll(segmentsFile) != segmentsBefore);
        QVERIFY(writeFile(propertiesFile, propertiesBefore));
    } else {
        // Neither file changed, and nothing half-written is left beside them.
        QCOMPARE(messagesOf(m_project->log()), QStringList{"Failed to save movie"});
        QVERIFY(m_project->controller()->projectManager()->isModified());
        QCOMPARE(readAll(segmentsFile), segmentsBefore);
        QCOMPARE(readAll(propertiesFile), propertiesBefore);
        QStringList names = QDir(directory).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler.bin"));
        QCOMPARE(names, (QStringList{"project.xml", "properties.xml"}));
    }

    // Opened again: still of version 2, and the movie turned a quarter, not 90 radians (5156.6 degrees).
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QCOMPARE(m_project->controller()->projectManager()->version(), 2.0f);
    QVERIFY2(std::abs(engineRotationOfMovie(m_project->controller()) - 90.0f) < 0.01f,
             qPrintable(QString::number(double(engineRotationOfMovie(m_project->controller())))));

    // The fault gone, the next leaving saves both files, and the project opens of the current version, the same.
    if (!mounted.isEmpty())
        QVERIFY2(KlzTest::unmount(mounted, &why), qPrintable(why));
    QFile::remove(directory + QStringLiteral("/filler.bin"));
    m_project->clearLog();
    leave();
    QVERIFY(messagesOf(m_project->log()).isEmpty());
    QCOMPARE(storedVersion(name), kCurrentVersion);
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QVERIFY(!m_project->controller()->projectManager()->isModified());
    QVERIFY(std::abs(engineRotationOfMovie(m_project->controller()) - 90.0f) < 0.01f);
}

void TestSavingAndLeaving::aMovieNotConvertedYetKeepsTheEarlierVersion()
{
    // The movie's file is missing when the project is opened and saved: its placement could not be converted.
    const QString name = QStringLiteral("Version2-missing");
    ProjectFixtures::Settings settings;
    settings.version = 2.0f;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    const QString movieFile = ProjectManager::projectDirectory(name, QString()) + QStringLiteral("/clip-1.mp4");
    SegmentPropertyMapList maps;
    maps.push_back(legacyMovie(movieFile));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    m_project->controller()->setModified(true);
    m_project->controller()->saveProject();
    QVERIFY(messagesOf(m_project->log()).isEmpty());
    QCOMPARE(storedVersion(name), 2.0f);

    // Back, the movie is converted when the project opens again: a quarter turn.
    QVERIFY(QFile::copy(KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4")), movieFile));
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QVERIFY2(std::abs(engineRotationOfMovie(m_project->controller()) - 90.0f) < 0.01f,
             qPrintable(QString::number(double(engineRotationOfMovie(m_project->controller())))));
    m_project->controller()->saveProject();
    QCOMPARE(storedVersion(name), kCurrentVersion);
}

// The save says whether the project is on disk as it is. After one that failed, leaving without saving keeps both
// files and every media file they name (the removed segment's picture too) and drops the session's history.
void TestSavingAndLeaving::aFailedSaveIsReportedAndLeavingWithoutSavingKeepsTheFiles()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("LeftUnsaved");
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    const QByteArray red = readAll(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    QVERIFY(writeFile(directory + "/picture-1.png", red));
    QVERIFY(writeFile(directory + "/drawing-1.png", red));
    SegmentPropertyMapList maps;
    maps.push_back(pictureIn(directory, QStringLiteral("picture-1.png"), QStringLiteral("kept"), 1));
    maps.push_back(pictureIn(directory, QStringLiteral("drawing-1.png"), QStringLiteral("removed"), 2));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QByteArray segmentsBefore = readAll(ProjectManager::projectFilePath(name, QString()));
    const QByteArray propertiesBefore = readAll(ProjectManager::propertiesFilePath(name, QString()));

    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    // Nothing to write: saved.
    QVERIFY(controller->saveProject());
    editPicture(QStringLiteral("kept"), QStringLiteral("0.5"));
    controller->addUndo();
    controller->disposeSegment(manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("removed"))));
    // A full disk: the save fails, while removing files still works.
    QVERIFY(KlzTest::fillFileSystem(directory) > 0);
    QVERIFY(!controller->saveProject());
    QVERIFY(manager->isModified());

    controller->discardUnsavedChanges();
    QVERIFY(!manager->isModified());
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));
    QCOMPARE(readAll(ProjectManager::projectFilePath(name, QString())), segmentsBefore);
    QCOMPARE(readAll(ProjectManager::propertiesFilePath(name, QString())), propertiesBefore);
    QVERIFY(QFileInfo::exists(directory + "/picture-1.png"));
    QVERIFY(QFileInfo::exists(directory + "/drawing-1.png"));
    QVERIFY(QFile::remove(directory + QStringLiteral("/filler.bin")));
}

static int runTests(int argc, char *argv[])
{
    // Before any thread exists.
    if (!KlzTest::enterPrivateMountNamespace(&s_namespaceProblem) && s_namespaceProblem.isEmpty())
        s_namespaceProblem = QStringLiteral("unknown");
    QGuiApplication app(argc, argv);
    TestSavingAndLeaving test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_savingandleaving.moc"
