// Pieces of work run at once (AVParallel_Start, AVParallel_Wait): each piece exactly once and all of them done when
// the wait returns, on several threads when there are processors for them, and done by the waiting thread alone
// when every pool thread is busy.
#include "avframework/core/avparallel.h"
#include "tests/testkit/testmain.h"

#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <vector>

class TestAVParallel : public QObject
{
    Q_OBJECT

private slots:
    void everyPieceRunsOnceBeforeTheCallReturns_data();
    void everyPieceRunsOnceBeforeTheCallReturns();
    void piecesRunOnSeveralThreads();
    void aBusyPoolLeavesThePiecesToTheCaller_data();
    void aBusyPoolLeavesThePiecesToTheCaller();
};

namespace {

// The pieces waited for at once, or after the caller has done something else.
void runPieces(bool started, int count, const std::function<void(int)> &work)
{
    const std::shared_ptr<AVParallelJob> job = AVParallel_Start(count, work);
    QCOMPARE(job == nullptr, count <= 0);
    if (started)
        QThread::usleep(200);
    AVParallel_Wait(job);
}

} // namespace

void TestAVParallel::everyPieceRunsOnceBeforeTheCallReturns_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("count");
    for (bool started : {false, true}) {
        const char *how = started ? "waited later, " : "waited at once, ";
        QTest::addRow("%snone", how) << started << 0;
        QTest::addRow("%sone", how) << started << 1;
        QTest::addRow("%sfewer than the processors", how) << started << 2;
        QTest::addRow("%smany", how) << started << 1000;
    }
}

void TestAVParallel::everyPieceRunsOnceBeforeTheCallReturns()
{
    QFETCH(bool, started);
    QFETCH(int, count);
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    for (int round = 0; round < 20; ++round) {
        for (auto &r : runs)
            r = 0;
        runPieces(started, count, [&](int i) {
            // Slow pieces, so that the other threads are still at work when the caller runs out of pieces.
            if (i % 7 == 0)
                QThread::usleep(50);
            runs[size_t(i)].fetch_add(1);
        });
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[size_t(i)].load(), 1);
    }
}

void TestAVParallel::piecesRunOnSeveralThreads()
{
    if (AVParallel_ProcessorCount() < 2)
        QSKIP("one processor: the caller runs every piece");
    std::mutex lock;
    QSet<QThread *> threads;
    runPieces(false, 64, [&](int) {
        QThread::msleep(5);
        std::lock_guard<std::mutex> guard(lock);
        threads.insert(QThread::currentThread());
    });
    QVERIFY(threads.size() > 1);
    QVERIFY(threads.contains(QThread::currentThread()));
}

void TestAVParallel::aBusyPoolLeavesThePiecesToTheCaller_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("waited at once") << false;
    QTest::newRow("waited later") << true;
}

void TestAVParallel::aBusyPoolLeavesThePiecesToTheCaller()
{
    QFETCH(bool, started);
    // Every pool thread held until the pieces are done.
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore busy, release;
    const int held = pool->maxThreadCount();
    for (int k = 0; k < held; ++k)
        pool->start([&] {
            busy.release();
            release.acquire();
        });
    QVERIFY(busy.tryAcquire(held, 5000));
    std::atomic<int> done{0};
    QSet<QThread *> threads;
    runPieces(started, 16, [&](int) {
        threads.insert(QThread::currentThread());
        ++done;
    });
    QCOMPARE(done.load(), 16);
    QCOMPARE(threads, QSet<QThread *>{QThread::currentThread()});
    release.release(held);
    QVERIFY(pool->waitForDone(5000));
}

KLZ_TEST_MAIN(TestAVParallel)
#include "tst_avparallel.moc"
