/*
 * Runs callbacks on real threads to check the thread, mutex and condition wrappers and the sleep
 * function. The data a callback works on lives on the test's stack, so each thread is waited for
 * with a time limit, joined and destroyed before that data goes away. Results are read after the
 * join and need no lock then.
 */
#include "avframework/core/avcond.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avthread.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// The mutex guards the flag and both counters. The one condition serves both directions: workers
// announce themselves on it and the test opens the gate through it.
struct Gate {
    AVMutex *mutex = AVMutex_Create();
    AVCond *cond = AVCond_Create();
    bool open = false;
    int waiting = 0;
    int passed = 0;
    ~Gate()
    {
        AVCond_Destroy(cond);
        AVMutex_Destroy(mutex);
    }
};

void waitAtGate(AVThread_QThread_Type *, void *user)
{
    auto *gate = static_cast<Gate *>(user);
    AVMutexLocker lock(gate->mutex);
    ++gate->waiting;
    AVCond_Wake(gate->cond); // tell the test one more is waiting
    // The loop is needed because a wake reaches every waiter: the arrival of a second worker also
    // wakes the first while the gate is still closed.
    while (!gate->open)
        AVCond_Wait(gate->cond, gate->mutex);
    ++gate->passed;
}

struct Record {
    AVThread_QThread_Type *seenThread = nullptr;
    bool ranElsewhere = false;
};

void record(AVThread_QThread_Type *thread, void *user)
{
    auto *r = static_cast<Record *>(user);
    r->seenThread = thread;
    // True when the running thread is the very object handed to the callback, which rules out a
    // direct call on the test's own thread.
    r->ranElsewhere = QThread::currentThread() == thread;
}

} // namespace

class TestAVThread : public QObject
{
    Q_OBJECT

private slots:
    void threadRunsItsCallbackOnItselfWithTheUserPointer();
    void wakeReleasesEveryWaiter();
    void sleepTakesSecondsAndIgnoresNegativeTimes();
};

void TestAVThread::threadRunsItsCallbackOnItselfWithTheUserPointer()
{
    Record r;
    AVThread_QThread_Type *thread = AVThread_Create(record, &r);
    QVERIFY(thread);
    QVERIFY(!thread->isRunning());
    AVThread_Start(thread);
    QVERIFY(thread->wait(10000)); // bounded first, so that a broken thread cannot hang the test
    QVERIFY(AVThread_Join(thread));
    QCOMPARE(r.seenThread, thread);
    QVERIFY(r.ranElsewhere);
    AVThread_Destroy(thread);
    AVThread_Destroy(nullptr);
}

void TestAVThread::wakeReleasesEveryWaiter()
{
    Gate gate;
    AVThread_QThread_Type *threads[3];
    for (auto &thread : threads) {
        thread = AVThread_Create(waitAtGate, &gate);
        AVThread_Start(thread);
    }
    {
        AVMutexLocker lock(gate.mutex);
        QElapsedTimer timer;
        timer.start();
        // Polls with the mutex released for a millisecond per turn, so the workers can get in and
        // count themselves. It is locked again before each check, and so is held on leaving the
        // loop, as the locker expects.
        while (gate.waiting < 3 && timer.elapsed() < 10000) {
            AVMutex_Unlock(gate.mutex);
            QThread::msleep(1);
            AVMutex_Lock(gate.mutex);
        }
        QCOMPARE(gate.waiting, 3);
        // Set under the mutex, so no worker can see the gate closed and then miss the wake before
        // it starts waiting.
        gate.open = true;
        AVCond_Wake(gate.cond); // one wake for all three
    }
    for (auto *thread : threads) {
        QVERIFY(thread->wait(10000));
        QVERIFY(AVThread_Join(thread));
        AVThread_Destroy(thread);
    }
    QCOMPARE(gate.passed, 3);
}

void TestAVThread::sleepTakesSecondsAndIgnoresNegativeTimes()
{
    QElapsedTimer timer;
    timer.start();
    // 20.9 ms, checked against 20 because elapsed() counts whole milliseconds.
    AVThread_Sleep(0.0209);
    QVERIFY(timer.elapsed() >= 20);
    AVThread_Sleep(-1.0); // returns at once instead of sleeping "forever" as an unsigned count would
}

KLZ_TEST_GUILESS_MAIN(TestAVThread)
#include "tst_avthread.moc"
