// Numbered names taken by exclusive creation: the first free number, taken names (dangling links too) passed over,
// nothing existing opened, real failures reported, and writers running at once never sharing a name.
#include "app/platform/nativenumberedfile.h"
#include "tests/testkit/testmain.h"

#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
// Passed as a function to the code under test, which supplies the number and leaves the form of
// the name to the caller.
QString pictureName(int n)
{
    return QStringLiteral("Picture-%1.png").arg(n);
}
} // namespace

class TestNativeNumberedFile : public QObject
{
    Q_OBJECT

private slots:
    void takenNamesArePassedOverAndNeverOpened();
    void realFailuresAreReported();
    void writersRunningAtOnceNeverShareAName();
};

void TestNativeNumberedFile::takenNamesArePassedOverAndNeverOpened()
{
    QTemporaryDir dir;
    QFile taken(dir.filePath(pictureName(1)));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("keep me");
    taken.close();
    // A link to a missing target counts as not existing for an ordinary existence check, yet its
    // name is taken. Opening it for writing would create "nowhere", which is checked below.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(pictureName(2))));

    QString error;
    QCOMPARE(nativeCreateNumberedFile(dir.path(), pictureName, 1, &error), dir.filePath(pictureName(3)));
    QCOMPARE(QFileInfo(dir.filePath(pictureName(3))).size(), 0);
    // The same call now gives 4, because the empty Picture-3.png made before holds its name on
    // disk.
    QCOMPARE(nativeCreateNumberedFile(dir.path(), pictureName, 1, &error), dir.filePath(pictureName(4)));
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("keep me"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    QCOMPARE(error, QString());

    // The series may start anywhere, 0 included.
    QCOMPARE(nativeCreateNumberedFile(dir.path(), pictureName, 0, nullptr), dir.filePath(pictureName(0)));
}

void TestNativeNumberedFile::realFailuresAreReported()
{
    QString error;
    // A missing folder fails for every number, so the call has to give up with an empty path
    // instead of counting on.
    QCOMPARE(nativeCreateNumberedFile(QStringLiteral("/nonexistent/folder"), pictureName, 1, &error), QString());
    QVERIFY2(error.contains(QLatin1String("No such file")), qPrintable(error));
}

void TestNativeNumberedFile::writersRunningAtOnceNeverShareAName()
{
    QTemporaryDir dir;
    constexpr int kThreads = 8;
    constexpr int kEach = 25;
    QMutex lock;
    QStringList taken;
    QVector<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.append(QThread::create([&] {
            for (int i = 0; i < kEach; ++i) {
                // Called outside the lock, so that the threads really compete for names. The lock
                // guards just the shared list.
                const QString path = nativeCreateNumberedFile(dir.path(), pictureName, 1, nullptr);
                QMutexLocker guard(&lock);
                taken.append(path);
            }
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        // The threads use the locals of this function by reference, so they must end before it
        // returns.
        QVERIFY(thread->wait(20000));
        delete thread;
    }
    QCOMPARE(taken.size(), kThreads * kEach);
    // 8 threads with 25 files give 200 paths. A shared name would make the set smaller than the
    // list, and the folder must hold 200 files too.
    QCOMPARE(QSet<QString>(taken.cbegin(), taken.cend()).size(), kThreads * kEach);
    QVERIFY(!taken.contains(QString()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), kThreads * kEach);
}

KLZ_TEST_GUILESS_MAIN(TestNativeNumberedFile)
#include "tst_nativenumberedfile.moc"
