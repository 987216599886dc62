// The process's media loads: a burst of loads runs a few at a time; a load withdrawn while it waits never runs, one withdrawn while it runs is waited for, and a load may withdraw itself.
#include "avframework/media/avmediaload.h"
#include "tests/testkit/testmain.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;

// Loads that note their order and how many ran at once, and that can be held inside until released.
struct Loads
{
    std::mutex lock;
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<bool> held{false};
    std::atomic<int> entered{0};
};

struct Load
{
    Loads *loads;
    int index;
    uint64_t ticket = 0;
    bool withdrewItself = true;
};

void runLoad(void *user)
{
    auto *load = static_cast<Load *>(user);
    Loads *loads = load->loads;
    const int now = ++loads->running;
    int most = loads->mostAtOnce.load();
    while (now > most && !loads->mostAtOnce.compare_exchange_weak(most, now)) {
    }
    ++loads->entered;
    const QDeadlineTimer deadline(kWaitMs);
    while (loads->held.load() && !deadline.hasExpired())
        QThread::msleep(1);
    QThread::msleep(2);
    {
        std::lock_guard<std::mutex> guard(loads->lock);
        loads->order.push_back(load->index);
    }
    --loads->running;
}

void withdrawItself(void *user)
{
    auto *load = static_cast<Load *>(user);
    load->withdrewItself = AVMediaLoad_Withdraw(load->ticket);
    runLoad(user);
}

bool ranAll(Loads *loads, size_t count)
{
    std::lock_guard<std::mutex> guard(loads->lock);
    return loads->order.size() == count;
}

} // namespace

class TestAVMediaLoad : public QObject
{
    Q_OBJECT

private slots:
    void aBurstRunsAFewAtATime();
    void aWithdrawnLoadNeverRunsOrIsWaitedFor();
};

void TestAVMediaLoad::aBurstRunsAFewAtATime()
{
    Loads loads;
    std::vector<Load> burst;
    for (int index = 0; index < 200; ++index)
        burst.push_back(Load{&loads, index});
    for (Load &load : burst)
        load.ticket = AVMediaLoad_Enqueue(runLoad, &load);
    QTRY_VERIFY_WITH_TIMEOUT(ranAll(&loads, burst.size()), kWaitMs);
    QVERIFY2(loads.mostAtOnce.load() <= 4, qPrintable(QString::number(loads.mostAtOnce.load())));
}

void TestAVMediaLoad::aWithdrawnLoadNeverRunsOrIsWaitedFor()
{
    Loads loads;
    loads.held.store(true);
    // Every loader busy with a held load, and two more waiting.
    std::vector<Load> held;
    for (int index = 0; index < 4; ++index)
        held.push_back(Load{&loads, index});
    for (Load &load : held)
        load.ticket = AVMediaLoad_Enqueue(runLoad, &load);
    QTRY_COMPARE_WITH_TIMEOUT(loads.entered.load(), 4, kWaitMs);
    Load waiting{&loads, 10};
    waiting.ticket = AVMediaLoad_Enqueue(runLoad, &waiting);
    Load itself{&loads, 11};
    itself.ticket = AVMediaLoad_Enqueue(withdrawItself, &itself);

    QVERIFY(AVMediaLoad_Withdraw(waiting.ticket));
    QVERIFY(!AVMediaLoad_Withdraw(waiting.ticket)); // gone already
    // A running load is waited for: once the call returns, it has ended.
    loads.held.store(false);
    QVERIFY(!AVMediaLoad_Withdraw(held[0].ticket));
    {
        std::lock_guard<std::mutex> guard(loads.lock);
        QVERIFY(std::find(loads.order.begin(), loads.order.end(), 0) != loads.order.end());
    }
    QTRY_VERIFY_WITH_TIMEOUT(ranAll(&loads, 5), kWaitMs);
    QVERIFY(!itself.withdrewItself);
    std::lock_guard<std::mutex> guard(loads.lock);
    QVERIFY(std::find(loads.order.begin(), loads.order.end(), 10) == loads.order.end());
    QVERIFY(std::find(loads.order.begin(), loads.order.end(), 11) != loads.order.end());
}

KLZ_TEST_GUILESS_MAIN(TestAVMediaLoad)
#include "tst_avmediaload.moc"
