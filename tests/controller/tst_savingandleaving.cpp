// Saving and leaving the editor with the real controller and files on disk (the render draws offscreen, the timeline
// harness answers): saves write only what is modified, the autosave comes on its 30 s tick, leaving saves and then
// cleans the directory of everything no segment uses (and never outside one project's directory), and a save that
// fails, on a full file system or a read-only one, keeps the old files, the modified flag, the history and every
// media file. The failing file systems are small tmpfs mounts in a mount namespace of the test's own.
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

#include <memory>
#include <mutex>

namespace {

constexpr int kWaitMs = 20000;
constexpr qint64 kSmallFileSystem = 256 * 1024;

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
    void propertiesAreWrittenOnlyBesideTheirSegments();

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

// A disk with room for the small properties file but not for the segment list: the save fails as a whole, the
// properties are not written beside the old segments (an earlier version stays an earlier version on disk).
// Leaving without saving then keeps both files and every media file and drops the history; with room again the
// save writes both.
void TestSavingAndLeaving::propertiesAreWrittenOnlyBesideTheirSegments()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("OnePageLeft");
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    ProjectFixtures::Settings settings;
    settings.version = 4.0f;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    const QByteArray red = readAll(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    SegmentPropertyMapList maps;
    for (int i = 0; i < 30; ++i) {
        const QString file = QStringLiteral("picture-%1.png").arg(i);
        QVERIFY(writeFile(directory + "/" + file, red));
        maps.push_back(pictureIn(directory, file, QStringLiteral("p%1").arg(i), i + 1));
    }
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    const QByteArray segmentsBefore = readAll(ProjectManager::projectFilePath(name, QString()));
    const QByteArray propertiesBefore = readAll(ProjectManager::propertiesFilePath(name, QString()));
    QVERIFY(segmentsBefore.size() > 4096);

    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    editPicture(QStringLiteral("p0"), QStringLiteral("0.5"));
    controller->addUndo();
    controller->disposeSegment(manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("p29"))));
    // Every page but one taken.
    QVERIFY(writeFile(directory + "/reserve.bin", QByteArray(4096, 'r')));
    QVERIFY(KlzTest::fillFileSystem(directory) > 0);
    QVERIFY(QFile::remove(directory + "/reserve.bin"));

    QVERIFY(!controller->saveProject());
    QCOMPARE(messagesOf(m_project->log()), QStringList{"Failed to save movie"});
    QVERIFY(manager->isModified());
    QCOMPARE(readAll(ProjectManager::projectFilePath(name, QString())), segmentsBefore);
    QCOMPARE(readAll(ProjectManager::propertiesFilePath(name, QString())), propertiesBefore);

    // Room again: both written, the save says so.
    QVERIFY(QFile::remove(directory + "/filler.bin"));
    QVERIFY(controller->saveProject());
    QVERIFY(!manager->isModified());
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::loadSegmentProperties(saved, name, QString()), 0);
    QCOMPARE(int(saved.size()), 29);
    QVERIFY(readAll(ProjectManager::propertiesFilePath(name, QString())).contains("version=\"7\""));
    // Nothing left to write: saved as well.
    QVERIFY(controller->saveProject());

    // Another change, the disk full again, and the way out without saving: both files as the last save wrote them,
    // every picture kept (the files name them all), the history gone.
    const QByteArray segmentsSaved = readAll(ProjectManager::projectFilePath(name, QString()));
    const QByteArray propertiesSaved = readAll(ProjectManager::propertiesFilePath(name, QString()));
    controller->addUndo();
    controller->disposeSegment(manager->segmentAt(manager->indexOfSegmentWithUId(QStringLiteral("p28"))));
    controller->setModified(true);
    QVERIFY(writeFile(directory + "/reserve.bin", QByteArray(4096, 'r')));
    QVERIFY(KlzTest::fillFileSystem(directory) > 0);
    QVERIFY(QFile::remove(directory + "/reserve.bin"));
    QVERIFY(!controller->saveProject());
    controller->discardUnsavedChanges();
    QVERIFY(!manager->isModified());
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(name, QString())));
    QCOMPARE(readAll(ProjectManager::projectFilePath(name, QString())), segmentsSaved);
    QCOMPARE(readAll(ProjectManager::propertiesFilePath(name, QString())), propertiesSaved);
    for (int i = 0; i < 30; ++i)
        QVERIFY(QFileInfo::exists(directory + QStringLiteral("/picture-%1.png").arg(i)));
}

int main(int argc, char **argv)
{
    // Before any thread exists.
    if (!KlzTest::enterPrivateMountNamespace(&s_namespaceProblem) && s_namespaceProblem.isEmpty())
        s_namespaceProblem = QStringLiteral("unknown");
    QGuiApplication app(argc, argv);
    TestSavingAndLeaving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savingandleaving.moc"
