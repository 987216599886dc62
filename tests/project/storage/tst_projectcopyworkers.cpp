/*
 * Builds small project trees in a temporary working directory, runs the copy, move and duplicate
 * workers on them, and compares their results, progress values and the files left on disk. The
 * helpers take every path from ProjectManager's working directory, which is set through a static
 * call, so init() has to set it before a test makes a project. A test then prepares its tree,
 * constructs a worker and hands it to run(), which starts the thread and waits for its end.
 * Results and listings are read only after that, so the checks do not race with the worker.
 */
#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/storage/copyormoveprojectstask.h"
#include "project/storage/dircopier.h"
#include "project/storage/projectmanager.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// The copy, move and duplicate workers of the projects browser, on their own threads: names, counts and progress,
// the example marker, free space, rollback, and sources or targets that try to leave the tree.
class TestProjectCopyWorkers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of a
    // data-driven one, so no test sees another's tree.
    void init();
    void cleanup();

    void copyIntoItsOwnFolderTakesTheNextNumberedName();
    void moveIntoItsOwnFolderChangesNothing();
    void moveIntoAFolderWithThatNameTakesTheNextFreeName();
    void copiesAreNeverExamplesButMovedExamplesStay();
    void theFirstFailureEndsTheRunAndKeepsWhatWasDone();
    void copyLargerThanTheFreeSpaceIsRefusedBeforeItStarts();
    void copyThatFailsHalfWayLeavesNoHalfMadeProject();
    // Qt Test pairs this slot with the one of the same name without _data: it fills the table, and
    // the other runs once per row.
    void refusedSourcesAndDestinations_data();
    void refusedSourcesAndDestinations();
    void linksInsideAProjectAreLeftOutOfTheCopy();
    void duplicateFillsThePreparedDirectoryWithProgress();
    void failedDuplicateLeavesThePreparedDirectoryEmpty();

private:
    QString projects() const { return ProjectManager::projectsDirectory(); }
    // Makes an absolute path from one relative to the projects directory, so "Family/Trip" means
    // project Trip in folder Family.
    QString at(const QString &relative) const { return projects() + QLatin1Char('/') + relative; }
    void makeProject(const QString &relative, int mediaBytes = 2000);
    void makeFolder(const QString &name);
    // Runs the worker to its end while the test thread takes its progress (queued, as in the list model).
    QList<float> run(QThread *worker);

    // Owns the working directory on disk; resetting the pointer deletes the directory with
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestProjectCopyWorkers::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    ProjectManager::setWorkingDirectory(m_root->path());
    // The projects directory is created by the first request for it, so this line also makes the
    // root that the helpers build on.
    QVERIFY(!projects().isEmpty());
}

void TestProjectCopyWorkers::cleanup()
{
    // The setting outlives the test object's directory, so it is cleared before the directory goes
    // and does not point at a deleted path.
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

void TestProjectCopyWorkers::makeProject(const QString &relative, int mediaBytes)
{
    // A QVERIFY that fails in a helper returns from the helper only; the failure is recorded, but
    // the calling test goes on.
    QVERIFY(QDir().mkpath(at(relative)));
    QVERIFY(writeFileContent(at(relative + QStringLiteral("/project.xml")), "<Project/>"));
    QVERIFY(writeFileContent(at(relative + QStringLiteral("/clip.mp4")), QByteArray(mediaBytes, 'c')));
}

void TestProjectCopyWorkers::makeFolder(const QString &name)
{
    QVERIFY(QDir().mkpath(at(name)));
    // The empty .folder file is what marks a directory of the tree as a folder rather than a
    // project.
    QVERIFY(writeFileContent(at(name + QStringLiteral("/.folder")), QByteArray()));
}

QList<float> TestProjectCopyWorkers::run(QThread *worker)
{
    QList<float> progress;
    // The list is filled in the test thread: the connections below name this as context object, so
    // a value emitted by the worker is queued until processEvents() runs. No lock is needed for
    // that reason.
    auto record = [&progress](float value) { progress << value; };
    // The signal is looked up by concrete type, since QThread itself has no progress signal. A
    // worker of another type would still run, but give an empty list.
    if (auto *task = qobject_cast<CopyOrMoveProjectsTask *>(worker))
        connect(task, &CopyOrMoveProjectsTask::progressChanged, this, record);
    else if (auto *copier = qobject_cast<DirCopier *>(worker))
        connect(copier, &DirCopier::progressChanged, this, record);
    worker->start();
    QElapsedTimer waited;
    waited.start();
    // The loop keeps delivering events while it waits, and gives up after 30 seconds so that a
    // stuck worker cannot hang the whole test run.
    while (!worker->isFinished() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    worker->wait(1000);
    // The thread can finish while its last progress values are still queued; this call delivers
    // them before the list is returned.
    QCoreApplication::processEvents();
    return progress;
}

void TestProjectCopyWorkers::copyIntoItsOwnFolderTakesTheNextNumberedName()
{
    makeProject(QStringLiteral("Trip"));
    // The first pass finds Trip taken and makes Trip (1); the second finds both taken and makes
    // Trip (2).
    for (int n = 1; n <= 2; ++n) {
        CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Trip"))}, projects(), true);
        // One of one items done gives the single value 1/1, and the result pair holds success and
        // the number of items done.
        QCOMPARE(run(&task), QList<float>{1.0f});
        QCOMPARE(task.result(), qMakePair(true, 1));
        QCOMPARE(treeListing(at(QStringLiteral("Trip (%1)").arg(n))), treeListing(at(QStringLiteral("Trip"))));
    }
    // Hidden entries are listed too, so a staging directory left behind would fail the comparison.
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Trip", "Trip (1)", "Trip (2)"}));
}

void TestProjectCopyWorkers::moveIntoItsOwnFolderChangesNothing()
{
    makeProject(QStringLiteral("Trip"));
    const QStringList before = treeListing(projects());
    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Trip"))}, projects(), false);
    // The item is passed over, not failed: the run succeeds with 0 items done, and its one
    // progress value is 0 of 1.
    QCOMPARE(run(&task), QList<float>{0.0f});
    QCOMPARE(task.result(), qMakePair(true, 0));
    QCOMPARE(treeListing(projects()), before);
}

void TestProjectCopyWorkers::moveIntoAFolderWithThatNameTakesTheNextFreeName()
{
    makeProject(QStringLiteral("Trip"));
    makeFolder(QStringLiteral("Family"));
    makeProject(QStringLiteral("Family/Trip"));
    // With Trip and Trip (1) both taken in the target folder, the first free name is Trip (2).
    makeProject(QStringLiteral("Family/Trip (1)"));
    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Trip"))}, at(QStringLiteral("Family")), false);
    run(&task);
    QCOMPARE(task.result(), qMakePair(true, 1));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Trip"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Family/Trip (2)/project.xml"))));
}

void TestProjectCopyWorkers::copiesAreNeverExamplesButMovedExamplesStay()
{
    makeFolder(QStringLiteral("Examples"));
    makeProject(QStringLiteral("Examples/Demo"));
    QVERIFY(writeFileContent(at(QStringLiteral("Examples/Demo/example.dat")), "<example-project/>"));
    makeFolder(QStringLiteral("Mine"));

    // The copy runs before the move because the move takes Examples/Demo away.
    CopyOrMoveProjectsTask copy(this, {at(QStringLiteral("Examples/Demo"))}, at(QStringLiteral("Mine")), true);
    run(&copy);
    QCOMPARE(copy.result(), qMakePair(true, 1));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Mine/Demo/project.xml"))));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Mine/Demo/example.dat"))));
    // The marker is left out of the copy, not removed from the source.
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Examples/Demo/example.dat"))));

    CopyOrMoveProjectsTask move(this, {at(QStringLiteral("Examples/Demo"))}, projects(), false);
    run(&move);
    QCOMPARE(move.result(), qMakePair(true, 1));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Demo/example.dat"))));
}

void TestProjectCopyWorkers::theFirstFailureEndsTheRunAndKeepsWhatWasDone()
{
    makeProject(QStringLiteral("A"));
    makeProject(QStringLiteral("C"));
    makeFolder(QStringLiteral("Dest"));
    // B was not created, so the run does A, fails at B and does not reach C. That leaves one
    // progress value, 1/3, and a result of failure with one item done.
    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("A")), at(QStringLiteral("B")), at(QStringLiteral("C"))},
                                at(QStringLiteral("Dest")), true);
    QElapsedTimer took;
    took.start();
    const QList<float> progress = run(&task);
    QCOMPARE(progress, QList<float>{1.0f / 3.0f});
    QCOMPARE(task.result(), qMakePair(false, 1));
    QVERIFY(!task.errorText().isEmpty());
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Dest/A/clip.mp4"))));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Dest/C"))));
    QVERIFY(took.elapsed() >= 600); // one item's pause and the closing pause
}

void TestProjectCopyWorkers::copyLargerThanTheFreeSpaceIsRefusedBeforeItStarts()
{
    // A folder of the tree on a disk of its own with 64 KiB.
    makeFolder(QStringLiteral("Tiny"));
    QVERIFY(QFile::remove(at(QStringLiteral("Tiny/.folder"))));
    SmallTmpfs disk(64, at(QStringLiteral("Tiny")));
    // Mounting may not be permitted where the test runs, so the test is skipped then instead of
    // failing.
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1)").arg(disk.error())));
    makeProject(QStringLiteral("Little"), 1000);
    // Little would fit on the 64 KiB disk by itself, but Huge has 204800 bytes against 65536. Both
    // go into one task, so the check has to refuse the request before the first item.
    makeProject(QStringLiteral("Huge"), 200 * 1024);

    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Little")), at(QStringLiteral("Huge"))}, disk.path(), true);
    QCOMPARE(run(&task), QList<float>());
    QCOMPARE(task.result(), qMakePair(false, 0));
    QVERIFY2(task.errorText().contains(QStringLiteral("free space")), qPrintable(task.errorText()));
    // An empty disk shows that not even the project that fits was started.
    QCOMPARE(treeListing(disk.path()), QStringList());
}

void TestProjectCopyWorkers::copyThatFailsHalfWayLeavesNoHalfMadeProject()
{
    QVERIFY(QDir().mkpath(at(QStringLiteral("Tiny"))));
    SmallTmpfs disk(64, at(QStringLiteral("Tiny")));
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1)").arg(disk.error())));
    // Few bytes but many files: the free-space check passes, the disk's blocks run out half-way.
    QVERIFY(QDir().mkpath(at(QStringLiteral("Many"))));
    // Forty files of one byte are 40 bytes by size, yet tmpfs gives each file at least one page.
    // With pages of 4 KiB that is 160 KiB, more than the disk's 64 KiB.
    for (int i = 0; i < 40; ++i)
        QVERIFY(writeFileContent(at(QStringLiteral("Many/part-%1.png").arg(i)), "p"));

    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Many"))}, disk.path(), true);
    QCOMPARE(run(&task), QList<float>());
    QCOMPARE(task.result(), qMakePair(false, 0));
    // The files written before the disk ran out must be removed again, along with the project's
    // directory.
    QCOMPARE(treeListing(disk.path()), QStringList());
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Many/part-39.png"))));
}

void TestProjectCopyWorkers::refusedSourcesAndDestinations_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("copy");
    // "@" stands for the projects directory, "~" for a directory outside the tree.
    QTest::newRow("copy a folder into itself") << "@/Family" << "@/Family/Inner" << true;
    QTest::newRow("move a folder into itself") << "@/Family" << "@/Family/Inner" << false;
    QTest::newRow("source outside the tree") << "~/Secret" << "@" << true;
    QTest::newRow("move from outside the tree") << "~/Secret" << "@" << false;
    QTest::newRow("destination outside the tree") << "@/Trip" << "~" << true;
    QTest::newRow("move to outside the tree") << "@/Trip" << "~" << false;
    QTest::newRow("the projects directory itself") << "@" << "@/Family" << true;
    // Two steps up from Projects/Family lead to the working directory, so this names the Secret
    // directory that the test puts beside Projects.
    QTest::newRow("source climbing out") << "@/Family/../../Secret" << "@" << true;
    // The path itself lies inside the tree; only following the link shows that it leads out.
    QTest::newRow("source is a link out of the tree") << "@/Escape" << "@/Family" << true;
    QTest::newRow("source is missing") << "@/Missing" << "@/Family" << true;
}

void TestProjectCopyWorkers::refusedSourcesAndDestinations()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, copy);
    makeProject(QStringLiteral("Trip"));
    makeFolder(QStringLiteral("Family"));
    makeFolder(QStringLiteral("Family/Inner"));
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("Secret"))));
    QVERIFY(writeFileContent(outside.filePath(QStringLiteral("Secret/key.txt")), "secret"));
    // QFile::link() takes the target first and the name of the new link second.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("Secret")), at(QStringLiteral("Escape"))));
    // The working directory's own entries too: a climbing source must not reach them.
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("Secret"))));
    auto resolve = [&](QString text) {
        text.replace(QLatin1Char('@'), projects());
        text.replace(QLatin1Char('~'), outside.path());
        return text;
    };
    // The listings are taken after the setup and start at the working directory, not at Projects,
    // so a change beside the tree is noticed as well.
    const QStringList treeBefore = treeListing(m_root->path());
    const QStringList outsideBefore = treeListing(outside.path());

    CopyOrMoveProjectsTask task(this, {resolve(source)}, resolve(destination), copy);
    run(&task);
    QCOMPARE(task.result(), qMakePair(false, 0));
    QCOMPARE(treeListing(m_root->path()), treeBefore);
    QCOMPARE(treeListing(outside.path()), outsideBefore);
}

void TestProjectCopyWorkers::linksInsideAProjectAreLeftOutOfTheCopy()
{
    makeProject(QStringLiteral("Trip"));
    // Both links lead back to a directory that holds them, so a copier that followed them would
    // descend into its own source again and again.
    QVERIFY(QFile::link(at(QStringLiteral("Trip")), at(QStringLiteral("Trip/loop"))));
    QVERIFY(QFile::link(projects(), at(QStringLiteral("Trip/up"))));
    CopyOrMoveProjectsTask task(this, {at(QStringLiteral("Trip"))}, projects(), true);
    run(&task);
    QCOMPARE(task.result(), qMakePair(true, 1));
    // QDir::System makes the listing include links whose target is missing, so a link copied in a
    // broken state would show up too.
    QCOMPARE(QDir(at(QStringLiteral("Trip (1)"))).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                             QDir::Name),
             (QStringList{"clip.mp4", "project.xml"}));
}

void TestProjectCopyWorkers::duplicateFillsThePreparedDirectoryWithProgress()
{
    // Three MiB are enough for the copier to report progress on the way and not just at the end.
    makeProject(QStringLiteral("Trip"), 3 * 1024 * 1024);
    QVERIFY(QDir().mkdir(at(QStringLiteral("Trip Copy"))));
    DirCopier copier(this, at(QStringLiteral("Trip")), at(QStringLiteral("Trip Copy")));
    const QList<float> progress = run(&copier);
    QVERIFY(copier.result());
    QCOMPARE(treeListing(at(QStringLiteral("Trip Copy"))), treeListing(at(QStringLiteral("Trip"))));
    QVERIFY(progress.size() >= 3);
    QCOMPARE(progress.last(), 1.0f);
    // Equal neighbours pass this check; a value that falls back does not.
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
}

void TestProjectCopyWorkers::failedDuplicateLeavesThePreparedDirectoryEmpty()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(QDir().mkdir(at(QStringLiteral("Trip Copy"))));
    DirCopier missing(this, at(QStringLiteral("Gone")), at(QStringLiteral("Trip Copy")));
    run(&missing);
    QVERIFY(!missing.result());
    QVERIFY(QDir(at(QStringLiteral("Trip Copy"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // This target was not prepared and lies inside the source, so the copier must refuse it
    // without creating the directory.
    DirCopier intoItself(this, at(QStringLiteral("Trip")), at(QStringLiteral("Trip/Inner")));
    run(&intoItself);
    QVERIFY(!intoItself.result());
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Trip/Inner"))));

    QTemporaryDir outside;
    DirCopier outward(this, at(QStringLiteral("Trip")), outside.filePath(QStringLiteral("Stolen")));
    run(&outward);
    QVERIFY(!outward.result());
    QVERIFY(!QFileInfo::exists(outside.filePath(QStringLiteral("Stolen"))));
    // Trip Copy is the directory prepared for the first copier; the other two must have added
    // nothing beside it.
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Trip", "Trip Copy"}));
}

KLZ_TEST_GUILESS_MAIN(TestProjectCopyWorkers)
#include "tst_projectcopyworkers.moc"
