// The process-wide loading pool: one instance, sized by the processor, running and deleting queued tasks off the
// calling thread.
#include "project/model/assetloadingthreadpool.h"
#include "tests/testkit/testmain.h"

#include <QAtomicInt>
#include <QRunnable>
#include <QThread>
#include <QtTest>

namespace {

// Keeps QRunnable's default auto-delete, so the pool owns each queued instance and destroys it
// after run(). The destructor is therefore where deletion can be counted.
class RecordingTask : public QRunnable
{
public:
    RecordingTask(QAtomicInt *runsOffCaller, QAtomicInt *deleted, QThread *caller)
        : m_runsOffCaller(runsOffCaller)
        , m_deleted(deleted)
        , m_caller(caller)
    {
    }
    ~RecordingTask() override { m_deleted->ref(); }
    void run() override
    {
        // Counts only runs on a thread other than the one that queued the task; a pool running
        // work inline would leave the count short.
        if (QThread::currentThread() != m_caller)
            m_runsOffCaller->ref();
    }

private:
    QAtomicInt *m_runsOffCaller;
    QAtomicInt *m_deleted;
    QThread *m_caller;
};

} // namespace

class TestAssetLoadingThreadPool : public QObject
{
    Q_OBJECT

private slots:
    // Must stay first: it sees the pool being created.
    void firstUseCreatesOnePoolSizedByTheProcessor();
    void queuedTasksRunOnPoolThreadsAndAreDeleted();
};

void TestAssetLoadingThreadPool::firstUseCreatesOnePoolSizedByTheProcessor()
{
    // Has to be registered before the first instance() call, because QtTest fails the test if the
    // expected message never arrives. With an ideal thread count of 8, the text must end in "is
    // 8".
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("Thread pool max thread count is %1").arg(QThread::idealThreadCount())));
    AssetLoadingThreadPool *pool = AssetLoadingThreadPool::instance();
    QVERIFY(pool);
    QCOMPARE(AssetLoadingThreadPool::instance(), pool);
    QVERIFY(pool != QThreadPool::globalInstance());
    QCOMPARE(pool->maxThreadCount(), QThread::idealThreadCount());
}

void TestAssetLoadingThreadPool::queuedTasksRunOnPoolThreadsAndAreDeleted()
{
    QAtomicInt runsOffCaller;
    QAtomicInt deleted;
    const int count = 16;
    for (int i = 0; i < count; ++i)
        AssetLoadingThreadPool::instance()->start(new RecordingTask(&runsOffCaller, &deleted, QThread::currentThread()),
                                                  0);
    // The tasks write to counters on this stack frame, so the pool must drain before they are
    // read. A wait beyond 10 seconds returns false and fails here.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(10000));
    QCOMPARE(runsOffCaller.loadAcquire(), count);
    QCOMPARE(deleted.loadAcquire(), count);
}

KLZ_TEST_GUILESS_MAIN(TestAssetLoadingThreadPool)
#include "tst_assetloadingthreadpool.moc"
