/*
 * Exercises ProjectLock with real lock files and real process identities: two sleep processes
 * started once for the suite supply one identity that keeps running and one that has ended. QtTest
 * calls init() before each test function and data row, so a lock file left by one cannot reach the
 * next. Most tests plant a file with writeLock(), call take() on its directory and compare the
 * file's bytes with contentFor() of the expected holder. The age given to a planted file matters
 * as well as its content, since half-written content is judged by it.
 */
#include "tests/project/support/smalltmpfs.h"
#include "tests/testkit/testmain.h"

#include "project/storage/projectlock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// The lock that keeps a project to one editor: taken by exclusive creation, naming its holder; a lock whose holder
// still runs is respected, one whose holder has ended (or whose id a later process now has) is taken over, by one
// taker only however many race for it; a lock that cannot be made writes nothing.
class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void takenLockNamesThisProcessUntilReleased();
    void existingLockIsRespectedOrTakenOver_data();
    void existingLockIsRespectedOrTakenOver();
    void releaseLeavesALockItDidNotMakeAlone();
    void oneOfManyTakersGetsAStaleLock();
    void lockThatCannotBeMadeWritesNothing();

private:
    QString lockPath() const { return m_directory->filePath(ProjectLock::fileName()); }
    void writeLock(const QByteArray &content, int ageSeconds);
    QByteArray readLock() const;

    // A member, not a local, so that the process outlives initTestCase() and m_live names a
    // running process while the tests run.
    QProcess m_sleeper;
    NativeProcessIdentity m_live;
    NativeProcessIdentity m_ended;
    std::unique_ptr<QTemporaryDir> m_directory;
};

void TestProjectLock::initTestCase()
{
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(ended.waitForStarted());
    // The identity has to be read while the process still runs; after the kill there would be
    // nothing to read it from.
    m_ended = nativeProcessOfPid(ended.processId());
    QVERIFY(m_ended.pid > 0);
    ended.kill();
    // Waiting also reaps the child. A killed child that is not reaped keeps its process entry and
    // could still look alive.
    QVERIFY(ended.waitForFinished());

    m_sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(m_sleeper.waitForStarted());
    m_live = nativeProcessOfPid(m_sleeper.processId());
    QVERIFY(m_live.pid > 0 && m_live.startTicks > 0 && !m_live.bootId.isEmpty());
    // Compares whole identities and not just pids, because the system may already have given the
    // pid to another process.
    QVERIFY2(!(nativeProcessOfPid(m_ended.pid) == m_ended), "the ended process is gone");
}

void TestProjectLock::cleanupTestCase()
{
    m_sleeper.kill();
    m_sleeper.waitForFinished();
}

void TestProjectLock::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its directory
    // together with the lock file in it.
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
}

void TestProjectLock::writeLock(const QByteArray &content, int ageSeconds)
{
    QFile file(lockPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Flushing comes before the time is set: data still buffered would be written on close and
    // move the modification time back to now, undoing the age.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

QByteArray TestProjectLock::readLock() const
{
    // A missing file and an empty one both read as an empty array, so tests that expect absence
    // ask QFileInfo::exists() instead.
    QFile file(lockPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestProjectLock::takenLockNamesThisProcessUntilReleased()
{
    ProjectLock lock;
    QCOMPARE(lock.take(m_directory->path()), ProjectLock::Taken);
    QVERIFY(lock.isTaken());
    QCOMPARE(readLock(), ProjectLock::contentFor(nativeCurrentProcess()));
    // QDir::Files without QDir::Hidden leaves hidden files out, so this holds only while the
    // lock's file name is a hidden one.
    QVERIFY2(QDir(m_directory->path()).entryList(QDir::Files).isEmpty(),
             "listings of the project's files (its media, archive and copies) pass the lock by");

    // Ownership belongs to the ProjectLock object, not to the process: a second object in the same
    // process is refused and reports this very process as holder.
    ProjectLock second;
    QCOMPARE(second.take(m_directory->path()), ProjectLock::Held);
    QVERIFY(second.holder() == nativeCurrentProcess());
    QVERIFY(!second.isTaken());

    lock.release();
    QVERIFY(!QFileInfo::exists(lockPath()));
    QCOMPARE(second.take(m_directory->path()), ProjectLock::Taken);
}

void TestProjectLock::existingLockIsRespectedOrTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("takenOver");
    QTest::addColumn<qint64>("holderPid");

    // The variants change one field of a known identity, so a row's outcome can be put down to
    // that field. On another host a local pid proves nothing, hence even the ended process is
    // respected there.
    NativeProcessIdentity otherMachine = m_live;
    otherMachine.hostName = "elsewhere";
    NativeProcessIdentity endedOnOtherMachine = m_ended;
    endedOnOtherMachine.hostName = "elsewhere";
    NativeProcessIdentity reusedId = m_live;
    // If the running process started at tick 5000, the file names the same pid with tick 4999: the
    // pid is in use, but not by the holder.
    reusedId.startTicks -= 1;
    NativeProcessIdentity earlierBoot = m_live;
    earlierBoot.bootId = "00000000-0000-0000-0000-000000000000";

    const qint64 none = 0;
    QTest::newRow("a running process") << ProjectLock::contentFor(m_live) << 60 << false << m_live.pid;
    QTest::newRow("this process") << ProjectLock::contentFor(nativeCurrentProcess()) << 60 << false
                                  << nativeCurrentProcess().pid;
    QTest::newRow("a process of another machine") << ProjectLock::contentFor(otherMachine) << 60 << false
                                                  << m_live.pid;
    QTest::newRow("an ended process of another machine") << ProjectLock::contentFor(endedOnOtherMachine) << 60
                                                         << false << m_ended.pid;
    // Age 0 shows that a readable identity of an ended process is taken over at once, without
    // waiting for the file to grow old.
    QTest::newRow("a process that has ended") << ProjectLock::contentFor(m_ended) << 0 << true << none;
    QTest::newRow("an id that a later process has now") << ProjectLock::contentFor(reusedId) << 0 << true << none;
    QTest::newRow("a running process's id and start, of an earlier boot") << ProjectLock::contentFor(earlierBoot)
                                                                          << 0 << true << none;
    // The same bytes appear with ages 0 and 60. A fresh fragment may belong to a taker between
    // creating and filling the file, so it is held with holder pid 0; a minute later it counts as
    // abandoned.
    QTest::newRow("being written") << QByteArray("pid=") << 0 << false << none;
    QTest::newRow("left half written") << QByteArray("pid=") << 60 << true << none;
    QTest::newRow("left empty") << QByteArray() << 60 << true << none;
    QTest::newRow("not a lock of ours") << QByteArray(100, 'x') << 60 << true << none;
}

void TestProjectLock::existingLockIsRespectedOrTakenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, takenOver);
    writeLock(content, ageSeconds);

    ProjectLock lock;
    const ProjectLock::Result result = lock.take(m_directory->path());
    if (takenOver) {
        QCOMPARE(result, ProjectLock::Taken);
        QCOMPARE(readLock(), ProjectLock::contentFor(nativeCurrentProcess()));
    } else {
        QCOMPARE(result, ProjectLock::Held);
        QCOMPARE(readLock(), content);
        QTEST(lock.holder().pid, "holderPid");
    }
}

void TestProjectLock::releaseLeavesALockItDidNotMakeAlone()
{
    ProjectLock lock;
    QCOMPARE(lock.take(m_directory->path()), ProjectLock::Taken);
    QVERIFY(QFile::remove(lockPath()));
    // The path now leads to a different file with another holder's content, so a release() that
    // simply deleted the path would remove a lock belonging to m_live.
    writeLock(ProjectLock::contentFor(m_live), 0);
    lock.release();
    QCOMPARE(readLock(), ProjectLock::contentFor(m_live));
}

// Takers of several threads are as good as several processes here: each opens and locks on descriptors of its
// own, and the lock file says nothing about threads.
void TestProjectLock::oneOfManyTakersGetsAStaleLock()
{
    constexpr int kTakers = 8;
    for (int round = 0; round < 20; ++round) {
        writeLock(ProjectLock::contentFor(m_ended), 60);
        // Each thread signals ready and then blocks on go; releasing go only after eight signals
        // makes the take() calls start close together.
        QSemaphore ready;
        QSemaphore go;
        std::atomic<int> taken{0};
        std::vector<std::unique_ptr<ProjectLock>> locks;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < kTakers; ++i) {
            locks.push_back(std::make_unique<ProjectLock>());
            // The pointer and directory are captured by value because both locals end with the
            // iteration, while the thread may run later.
            ProjectLock *lock = locks.back().get();
            const QString directory = m_directory->path();
            threads.emplace_back(QThread::create([&, lock, directory] {
                ready.release();
                go.acquire();
                if (lock->take(directory) == ProjectLock::Taken)
                    ++taken;
            }));
            threads.back()->start();
        }
        ready.acquire(kTakers);
        go.release(kTakers);
        for (auto &thread : threads)
            QVERIFY(thread->wait(10000));
        QCOMPARE(taken.load(), 1);
        QCOMPARE(readLock(), ProjectLock::contentFor(nativeCurrentProcess()));
        // Destroying the objects must release the taken lock without a call to release(), so the
        // content is compared before this.
        locks.clear();
        QVERIFY2(!QFileInfo::exists(lockPath()), "the one who took it released it");
    }
}

void TestProjectLock::lockThatCannotBeMadeWritesNothing()
{
    ProjectLock lock;
    // The directory does not exist, and take() must fail without creating it.
    QCOMPARE(lock.take(m_directory->filePath(QStringLiteral("gone"))), ProjectLock::Unlockable);
    QVERIFY(!lock.isTaken());
    QVERIFY(!QFileInfo::exists(m_directory->filePath(QStringLiteral("gone"))));

    // A full file system makes the lock fail for want of space, and no partial file may remain.
    // Where the mount is not possible, the test is skipped from here on.
    SmallTmpfs full(64);
    if (!full.isMounted())
        QSKIP(qPrintable(full.error()));
    QVERIFY(SmallTmpfs::fillUp(full.path()));
    QCOMPARE(lock.take(full.path()), ProjectLock::Unlockable);
    QVERIFY(!QFileInfo::exists(QDir(full.path()).filePath(ProjectLock::fileName())));
}

KLZ_TEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
