/*
 * Checks what segments have in common: initial state, the list of transition sets ordered by id,
 * callbacks, volume and time window. Central is the edit protocol: findTransitionSet() returns a
 * set with the segment locked, and the lock stays until releaseTransitionSet() gets that same set
 * back; when no set is found, nothing is locked. The locking tests use a second thread, because
 * the holder itself cannot tell whether others are shut out. Sets go to the segment with
 * addTransitionSet() and are not deleted by the tests.
 */
#include "avframework/composition/avtransitionset.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/testsegments.h"
#include "tests/avframework/support/testthreads.h"

#include <QTest>

#include <atomic>
#include <vector>

namespace {

// Whether another thread can take the segment's mutex (the process stops when it cannot within two seconds).
bool lockableFromAnotherThread(AVSegment *segment)
{
    // transitionSetIds() takes the lock, so it returns once the mutex is free. Called on the
    // test's own thread it would prove nothing with a recursive mutex and hang with a plain one.
    return runWithin(2000, [segment] { segment->transitionSetIds(); });
}

// Gives QCOMPARE a single argument: the commas of a bare braced list would split it into several
// macro arguments.
std::vector<int> ids(std::initializer_list<int> list)
{
    return std::vector<int>(list);
}

// Both callbacks get this as their user pointer and append what they are told, in order of
// arrival.
struct StatusLog {
    std::vector<int> statuses;
    std::vector<double> progress;
    AVSegment *segment = nullptr;
};

void logStatus(AVSegment *segment, int status, void *user)
{
    auto *log = static_cast<StatusLog *>(user);
    log->segment = segment;
    log->statuses.push_back(status);
}

void logProgress(AVSegment *, void *user, double value)
{
    static_cast<StatusLog *>(user)->progress.push_back(value);
}

} // namespace

class TestAVSegment : public QObject
{
    Q_OBJECT

private slots:
    void newSegmentIsSuspendedEnabledAndNotLoaded();
    void setsAreKeptInIdOrderAsInserted();
    void renumberingDoesNotMoveTheSet();
    void removingAnIdHeldTwiceRemovesTheFirst();
    void missingIdsChangeNothing();
    void foundSetStaysLockedUntilReleased();
    void missingSetLeavesTheSegmentUnlocked();
    void releaseOfAnotherSetIsIgnored();
    void renumberingDuringAnEditStillReleases();
    void editsNeverOverlapAnEvaluation();
    void statusAndProgressReachTheirCallbacks();
    void soundVolumeIsNeverNegative();
    void coversTimeFromStartUpToEnd_data();
    void coversTimeFromStartUpToEnd();
};

void TestAVSegment::newSegmentIsSuspendedEnabledAndNotLoaded()
{
    TestSound sound(1.5, 2.0);
    AVSoundSegment &base = sound;
    QCOMPARE(base.id(), 0);
    QCOMPARE(base.rangeStart(), 1.5);
    QCOMPARE(base.rangeDuration(), 2.0);
    QVERIFY(base.isSuspended());
    QVERIFY(base.isEnabled());
    QVERIFY(base.isReady());
    QVERIFY(!base.isLoading());
    QVERIFY(!base.isVisual());
    QVERIFY(!base.isText() && !base.isVideo() && !base.isHardwareVideo());
    QCOMPARE(base.volume(), 1.0f);
    QCOMPARE(base.currentVolume(), 1.0f);
    // Without a duration argument the range has length 0.
    AVLayerSegment layer(100, 100, 3.0);
    QCOMPARE(layer.rangeDuration(), 0.0);
    QCOMPARE(layer.loadStatus(), AVSegment_StatusNotLoaded);
    QVERIFY(layer.isVisual());
    base.resume();
    QVERIFY(!base.isSuspended());
}

// The ids arrive as 3, 1, 2, 2. A new set goes behind those with the same id, so the two 2s keep
// their order of arrival, and a search for 2 finds the older one.
void TestAVSegment::setsAreKeptInIdOrderAsInserted()
{
    TestLayer layer(0, 10);
    AVTransitionSet *firstTwo = new AVTransitionSet(2, 0, 0.1);
    AVTransitionSet *secondTwo = new AVTransitionSet(2, 0.5, 0.1);
    layer.addTransitionSet(new AVTransitionSet(3, 0, 1));
    layer.addTransitionSet(new AVTransitionSet(1, 0, 1));
    layer.addTransitionSet(firstTwo);
    layer.addTransitionSet(secondTwo);
    QCOMPARE(layer.transitionSetIds(), ids({1, 2, 2, 3}));
    AVTransitionSet *found = layer.findTransitionSet(2);
    QCOMPARE(found, firstTwo);
    // Each successful find needs its release, or the segment stays locked for other threads.
    layer.releaseTransitionSet(found);
}

// A renumbered set stays where it is, so the list can be out of order afterwards: 5, 2, 3. A new
// set goes in front of the first larger id; for 4 that is the 5 at the front.
void TestAVSegment::renumberingDoesNotMoveTheSet()
{
    TestLayer layer(0, 10);
    for (int id : {1, 2, 3})
        layer.addTransitionSet(new AVTransitionSet(id, 0, 1));
    layer.changeTransitionSetId(1, 5);
    QCOMPARE(layer.transitionSetIds(), ids({5, 2, 3}));
    layer.addTransitionSet(new AVTransitionSet(4, 0, 1));
    QCOMPARE(layer.transitionSetIds(), ids({4, 5, 2, 3}));
}

// Both sets have id 7, so only the pointers tell them apart. The test does not use first again
// once its id has been removed.
void TestAVSegment::removingAnIdHeldTwiceRemovesTheFirst()
{
    TestSound sound(0, 10);
    AVTransitionSet *first = new AVTransitionSet(7, 0, 0.1);
    AVTransitionSet *second = new AVTransitionSet(7, 0, 0.2);
    sound.addTransitionSet(first);
    sound.addTransitionSet(second);
    sound.removeTransitionSet(7);
    AVTransitionSet *left = sound.findTransitionSet(7);
    QCOMPARE(left, second);
    sound.releaseTransitionSet(left);
    sound.removeAllTransitionSets();
    QCOMPARE(sound.transitionSetIds(), ids({}));
}

void TestAVSegment::missingIdsChangeNothing()
{
    TestLayer layer(0, 10);
    layer.addTransitionSet(new AVTransitionSet(1, 0, 1));
    layer.removeTransitionSet(9);
    layer.changeTransitionSetId(9, 2);
    QCOMPARE(layer.transitionSetIds(), ids({1}));
}

void TestAVSegment::foundSetStaysLockedUntilReleased()
{
    TestLayer layer(0, 10);
    layer.addTransitionSet(new AVTransitionSet(1, 0, 1));
    AVTransitionSet *set = layer.findTransitionSet(1);
    QVERIFY(set);
    std::atomic<bool> done{false};
    TestThread other([&] {
        // Waits here for as long as the edit holds the lock, so done stays false.
        layer.transitionSetIds();
        done = true;
    });
    QVERIFY(!other.finishedWithin(100)); // blocked by the edit
    QVERIFY(!done);
    // Has to precede the join: the other thread cannot finish before the lock is free.
    layer.releaseTransitionSet(set);
    QVERIFY(other.joinWithin(5000));
    QVERIFY(done);
}

void TestAVSegment::missingSetLeavesTheSegmentUnlocked()
{
    TestLayer layer(0, 10);
    layer.addTransitionSet(new AVTransitionSet(1, 0, 1));
    // A null result means that no lock is held and no release is due. A lock left behind would
    // stop the check that follows.
    QCOMPARE(layer.findTransitionSet(2), nullptr);
    QVERIFY(lockableFromAnotherThread(&layer));
    TestSound sound(0, 10);
    QCOMPARE(sound.findTransitionSet(1), nullptr);
    QVERIFY(lockableFromAnotherThread(&sound));
}

// Neither null nor a set that was never added counts as the one being edited. Unlocking a mutex
// that is not locked is undefined behaviour for the standard mutex types, so such a call must do
// nothing.
void TestAVSegment::releaseOfAnotherSetIsIgnored()
{
    TestLayer layer(0, 10);
    layer.releaseTransitionSet(nullptr); // no edit running: must not unlock what nobody holds
    AVTransitionSet stray(1, 0, 1);
    layer.releaseTransitionSet(&stray);
    QVERIFY(lockableFromAnotherThread(&layer));
}

void TestAVSegment::renumberingDuringAnEditStillReleases()
{
    TestLayer layer(0, 10);
    layer.addTransitionSet(new AVTransitionSet(1, 0, 1));
    AVTransitionSet *set = layer.findTransitionSet(1);
    set->setId(8); // the editor renumbers the set it holds
    // The set has to be recognised by its address. It was found as 1 and is 8 now, so a release
    // that went by the old id would find no match and keep the lock.
    layer.releaseTransitionSet(set);
    QVERIFY(lockableFromAnotherThread(&layer));
    QCOMPARE(layer.transitionSetIds(), ids({8}));
}

void TestAVSegment::editsNeverOverlapAnEvaluation()
{
    // The GUI thread edits begin and end together; the drawing thread must only ever see both or neither.
    TestLayer layer(0, 10);
    auto *set = new AVTransitionSet(1, 0, 1);
    set->setEasing(AVEasing_Linear);
    layer.addTransitionSet(set);
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    TestThread drawing([&] {
        while (!stop) {
            layer.updateAtTime(5.0, 0, 0);
            const AVPoint t = layer.currentTranslation();
            // Exact comparison works here, because small whole numbers and their halves have no
            // rounding error in a float.
            if (t.x != t.y)
                ++torn;
        }
    });
    for (int i = 0; i < 20000; ++i) {
        AVTransitionSet *edited = layer.findTransitionSet(1);
        QVERIFY(edited);
        // Successive rounds use different values, so a mixture shows: the new begin (3, 0) with
        // the older end (2, 4) gives (2.5, 2) at half way, where x and y differ.
        const float v = float(i % 100);
        edited->setPositionBegin(v, 0);
        edited->setPositionEnd(v, 2 * v); // at p = 0.5: (v, v)
        layer.releaseTransitionSet(edited);
        // Done outside the edit, but with equal components, so the plain translation cannot count
        // as torn either.
        layer.setTranslation(v, v);
    }
    stop = true;
    // The count is read after the thread has ended, when it can no longer change.
    QVERIFY(drawing.joinWithin(10000));
    QCOMPARE(torn.load(), 0);
}

// The first two notifications come before a callback is registered and leave no trace, so the log
// holds one entry of each kind. Values arrive as they were sent.
void TestAVSegment::statusAndProgressReachTheirCallbacks()
{
    TestLayer layer(0, 10);
    StatusLog log;
    layer.notifyStatus(0); // without callbacks: nothing happens
    layer.notifyProgress(0.5);
    layer.setProgressHook(logProgress, &log);
    layer.setStatusCallback(logStatus, &log);
    layer.notifyStatus(-103);
    layer.notifyProgress(0.25);
    QCOMPARE(log.statuses, ids({-103}));
    QCOMPARE(log.progress, std::vector<double>({0.25}));
    QCOMPARE(log.segment, &layer);
}

// A negative volume becomes 0, but 3.0 is kept, so the volume may amplify. With no transition set,
// applyTransitionsAtTime() makes the set volume the current one.
void TestAVSegment::soundVolumeIsNeverNegative()
{
    TestSound sound(0, 10);
    sound.setVolume(-0.5f);
    QCOMPARE(sound.volume(), 0.0f);
    sound.setVolume(3.0f);
    QCOMPARE(sound.volume(), 3.0f);
    sound.applyTransitionsAtTime(5.0);
    QCOMPARE(sound.currentVolume(), 3.0f);
}

// Both limits take effect about a microsecond early: half a microsecond before the start counts as
// inside, half a microsecond before the end as outside, while 1.5 microseconds are too many for
// either. A segment that starts at 5.0 would thus cover 4.9999995 in place of this one.
void TestAVSegment::coversTimeFromStartUpToEnd_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("covered");
    // Start 2.0, duration 3.0.
    QTest::newRow("1.9999985") << 1.9999985 << false;
    QTest::newRow("1.9999995") << 1.9999995 << true;
    QTest::newRow("2.0") << 2.0 << true;
    QTest::newRow("4.9999985") << 4.9999985 << true;
    QTest::newRow("4.9999995") << 4.9999995 << false;
    QTest::newRow("5.0") << 5.0 << false;
}

void TestAVSegment::coversTimeFromStartUpToEnd()
{
    QFETCH(double, t);
    QFETCH(bool, covered);
    TestLayer layer(2.0, 3.0);
    QCOMPARE(layer.coversTime(t), covered);
}

KLZ_TEST_GUILESS_MAIN(TestAVSegment)
#include "tst_avsegment.moc"
