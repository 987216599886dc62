// The loading tasks as one family: which kinds queue one without a listener, and the guard that keeps a task from
// outliving its segment when undo or removal deletes the segment while the task waits or runs.
#include "project/model/assetloadingthreadpool.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/plotdata.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/textsegment.h"
#include "project/segments/voicesegment.h"
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <functional>

namespace K = SegmentKeys;

namespace {

// Milliseconds. This is only the upper limit of each wait: a wait ends as soon as its condition
// holds, so a passing test does not spend the 20 s.
constexpr int kWait = 20000;

// Values go in as text, numbers too. Every map gets a length of 4, so a segment built from it has
// a stored range and need not take one from its media.
std::unique_ptr<SegmentPropertyMap> mapOf(const QString &type, const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(K::Type, type);
    map->setText(K::File, file);
    map->setText(K::RangeDuration, "4");
    return map;
}

// A kind that matches no branch ends up as a VoiceSegment without any complaint, so a new data row
// needs its own branch here. The two picture kinds get a real fixture file, while the movie and
// sound paths are mere names.
std::unique_ptr<Segment> makeSegment(const QString &kind, SegmentListener *listener)
{
    const QString picture = KlzTest::fixturePath("still_red.png");
    if (kind == "image")
        return std::make_unique<ImageSegment>(mapOf("IMAGE", picture), listener, false);
    if (kind == "drawing")
        return std::make_unique<DrawingSegment>(mapOf("DRAWING", picture), listener, false);
    if (kind == "movie")
        return std::make_unique<MovieSegment>(mapOf("MOVIE", "/media/clip.mp4"), listener, false);
    if (kind == "text")
        return std::make_unique<TextSegment>(mapOf("TEXT", QString()), listener, false);
    if (kind == "music")
        return std::make_unique<MusicSegment>(mapOf("MUSIC", "/media/song.mp3"), listener, false);
    return std::make_unique<VoiceSegment>(mapOf("VOICE", "/tmp/voice.wav"), listener, false);
}

// Occupies a pool thread until the gate opens (or, so that a test can never hang, ten seconds pass).
class BlockingTask : public QRunnable
{
public:
    // Both semaphores are borrowed from the test and must outlive the task.
    BlockingTask(QSemaphore *started, QSemaphore *gate) : m_started(started), m_gate(gate) {}
    void run() override
    {
        // Signals before waiting: the test counts these releases to learn that the threads are
        // taken, and opens the gate only afterwards.
        m_started->release();
        m_gate->tryAcquire(1, 10000);
    }

private:
    QSemaphore *m_started;
    QSemaphore *m_gate;
};

// An editor that is slow to say how long a waveform shall be: the waveform task is inside its run meanwhile.
class SlowWaveformListener : public FakeSegmentListener
{
public:
    QSemaphore asked;
    float plotValueCount(Segment *segment, float seconds) override
    {
        // Released before the sleep, so the test wakes with most of the 300 ms still ahead and can
        // delete the segment in the middle of the run.
        asked.release();
        QThread::msleep(300);
        return FakeSegmentListener::plotValueCount(segment, seconds);
    }
};

// Takes the address as a number because the segment is already deleted when the tests count. The
// address is only compared, not followed. An empty kind counts reports of every kind.
int reportsFor(const FakeSegmentListener &listener, quintptr segment, const QString &kind = QString())
{
    int count = 0;
    for (const FakeSegmentListener::Report &report : listener.reports())
        count += quintptr(report.segment) == segment && (kind.isEmpty() || report.kind == kind);
    return count;
}

} // namespace

class TestSegmentLoadingTasks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlySoundsQueueATaskWithoutAListener_data();
    void onlySoundsQueueATaskWithoutAListener();
    void guardRefusesOnceCancelledAndWaitsForBodiesInside();
    void guardGivesUpAfterItsBound();
    void segmentDeletedBeforeItsTaskRunsIsNeverTouched_data();
    void segmentDeletedBeforeItsTaskRunsIsNeverTouched();
    void segmentDeletedWhileItsTaskRunsWaitsForIt();
    void musicDeletedWhileItsWaveformDecodesStopsIt();

private:
    // Shared by the test functions, which is why init() resets it and cleanup() waits for tasks
    // that may still report to it.
    FakeSegmentListener m_listener;
};

void TestSegmentLoadingTasks::init()
{
    m_listener.clear();
    // A handler left from an earlier test would refer to that test's local semaphore, which no
    // longer exists.
    m_listener.onStateChanged = nullptr;
    m_listener.engine = FakeSegmentListener::EngineFacts();
}

void TestSegmentLoadingTasks::cleanup()
{
    // The pool is drained before the handler is dropped, so that no task is calling the handler
    // while it is replaced.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    m_listener.onStateChanged = nullptr;
}

// State 0 means that no task has touched the segment; 1 is what a loading task leaves behind when
// it has run and no load report has followed.
void TestSegmentLoadingTasks::onlySoundsQueueATaskWithoutAListener_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::newRow("image") << "image" << 0;
    QTest::newRow("drawing") << "drawing" << 0;
    QTest::newRow("movie") << "movie" << 0;
    QTest::newRow("text") << "text" << 0;
    QTest::newRow("music") << "music" << 1;
    QTest::newRow("voice") << "voice" << 1;
}

void TestSegmentLoadingTasks::onlySoundsQueueATaskWithoutAListener()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    std::unique_ptr<Segment> segment = makeSegment(kind, nullptr);
    // The state is final only once the pool is idle. Compared earlier, a sound could still show 0,
    // and a picture that wrongly queued a task could still pass.
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    QCOMPARE(segment->state(), state);
}

void TestSegmentLoadingTasks::guardRefusesOnceCancelledAndWaitsForBodiesInside()
{
    auto guard = SegmentTaskGuard::create();
    QVERIFY(guard->enter());
    // The lambda holds its own copy of the handle, so both threads work on one guard.
    QThread *leaver = QThread::create([guard] {
        QThread::msleep(150);
        guard->leave();
    });
    leaver->start();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(guard->cancelAndWait(5000));
    // The leaver sleeps 150 ms, but part of that may be over before the timer starts, hence the
    // lower bound of 100.
    QVERIFY(timer.elapsed() >= 100);
    QVERIFY(guard->isCancelled());
    // Cancelling is final: nobody can enter any more, even though the earlier body has left.
    QVERIFY(!guard->enter());
    QVERIFY(guard->cancelAndWait(5000));
    // A QThread must have finished before it is deleted.
    QVERIFY(leaver->wait(5000));
    delete leaver;
}

void TestSegmentLoadingTasks::guardGivesUpAfterItsBound()
{
    auto guard = SegmentTaskGuard::create();
    QVERIFY(guard->enter());
    // Must be announced before the call that logs it. The text contains the bound, so it changes
    // together with the 50 passed below.
    QTest::ignoreMessage(QtWarningMsg, "A segment's loading task still runs after 50 ms");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!guard->cancelAndWait(50));
    QVERIFY(timer.elapsed() < 2000);
    // A zero timeout only looks.
    QVERIFY(!guard->cancelAndWait(0));
    // With the last body gone even a zero timeout succeeds, so a wait that gave up can be repeated
    // later.
    guard->leave();
    QVERIFY(guard->cancelAndWait(0));
    QVERIFY(guard->cancelAndWait(50));
}

void TestSegmentLoadingTasks::segmentDeletedBeforeItsTaskRunsIsNeverTouched_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"image", "drawing", "movie", "text", "music", "voice"})
        QTest::newRow(kind) << kind;
}

void TestSegmentLoadingTasks::segmentDeletedBeforeItsTaskRunsIsNeverTouched()
{
    QFETCH(QString, kind);
    AssetLoadingThreadPool *pool = AssetLoadingThreadPool::instance();
    QSemaphore started;
    QSemaphore gate;
    const int threads = pool->maxThreadCount();
    // One blocker per pool thread. With four threads, tryAcquire(4) returns only when all four
    // blockers run, so a task queued afterwards cannot start.
    for (int i = 0; i < threads; ++i)
        pool->start(new BlockingTask(&started, &gate));
    QVERIFY(started.tryAcquire(threads, kWait));

    std::unique_ptr<Segment> segment = makeSegment(kind, &m_listener);
    // Noted before the reset, as the reports have to be searched for it later.
    const quintptr address = quintptr(segment.get());
    segment.reset();
    // The gate opens only after the deletion, so the waiting task starts when its segment is
    // already gone and has to be turned away by the guard.
    gate.release(threads);
    QVERIFY(pool->waitForDone(kWait));
    QCOMPARE(reportsFor(m_listener, address, "state"), 0);
}

void TestSegmentLoadingTasks::segmentDeletedWhileItsTaskRunsWaitsForIt()
{
    QSemaphore inReport;
    // The editor is slow to take the state-1 report: the task is inside its run while the segment goes.
    m_listener.onStateChanged = [&inReport](Segment *, int state) {
        if (state == Segment::StateLoading) {
            inReport.release();
            QThread::msleep(300);
        }
    };
    auto segment = std::make_unique<ImageSegment>(KlzTest::fixturePath("photo_4000x3000.jpg"), &m_listener, nullptr,
                                                  0, 5);
    const quintptr address = quintptr(segment.get());
    // From here on the task is known to be inside its state report, so the reset below meets a
    // running task and not a queued one.
    QVERIFY(inReport.tryAcquire(1, kWait));
    QElapsedTimer timer;
    timer.start();
    segment.reset();
    // The 300 ms sleep began slightly before the timer, so 200 is asked for. A destructor that did
    // not wait would return almost at once.
    QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    // Once cancelled, the task reports nothing more about the segment.
    QCOMPARE(reportsFor(m_listener, address, "state"), 1);
}

void TestSegmentLoadingTasks::musicDeletedWhileItsWaveformDecodesStopsIt()
{
    // Declared before the segment and therefore destroyed after it, since the waveform task calls
    // into it.
    SlowWaveformListener listener;
    listener.engine.soundDuration = 60;
    auto music = std::make_unique<MusicSegment>(KlzTest::fixturePath("tone_440_660_44100_stereo_60s.wav"), "Tone",
                                                "", &listener, 0);
    const quintptr address = quintptr(music.get());
    // A load report is taken only in this state; sent sooner, it would be lost and no waveform
    // would start.
    QTRY_COMPARE_WITH_TIMEOUT(music->state(), int(Segment::StateLoading), kWait);
    music->load(music->serial(), 0, 0);
    // The waveform task is now asking for its length and sleeps in the listener while the segment
    // is deleted.
    QVERIFY(listener.asked.tryAcquire(1, kWait));
    QElapsedTimer timer;
    timer.start();
    music.reset();
    // Waited for the task, which then decoded nothing.
    QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(AssetLoadingThreadPool::instance()->waitForDone(kWait));
    QCOMPARE(reportsFor(listener, address, "plot"), 0);
}

KLZ_TEST_MAIN(TestSegmentLoadingTasks)
#include "tst_segmentloadingtasks.moc"
