/*
 * Tests AVComposition: the order and lookup of its segments, its duration, prefetching, the
 * lifetime of removed segments, listeners, and the render parameters filled in from a layer. Most
 * tests add TestLayer and TestSound segments to a local composition, which from then on deletes
 * them, and check its answers or the counters of a TestSegmentProbe. Events reach free functions
 * that append to the shared vector heard, which init() empties before a test starts. A range
 * changed on a listed segment shows in duration() only after updateDurationLocked() or a loaded
 * status, so the duration tests depend on the order of these calls. The last test runs editing,
 * drawing and status reports on three threads at once.
 */
#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/testsegments.h"
#include "tests/avframework/support/testthreads.h"

#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <memory>
#include <vector>

namespace {

// Ids in list order, whatever the time or load state. Compare with drawnIds(), which leaves out
// the segments that are not drawn.
std::vector<int> visualIds(AVComposition &composition)
{
    std::vector<int> ids;
    for (const AVLayerSegment *layer : composition.copyVisualSegments())
        ids.push_back(layer->id());
    return ids;
}

// Callback for evaluateVisualSegments(). The user pointer has to be a std::vector<int>, as the
// cast cannot check it.
void collectId(AVLayerSegment *layer, void *user)
{
    static_cast<std::vector<int> *>(user)->push_back(layer->id());
}

// Runs a whole drawing pass at time t and returns the ids in the order the callback got them. The
// pass also resumes or suspends segments according to t, so a call changes the probe counters as
// well.
std::vector<int> drawnIds(AVComposition &composition, double t, int exporting = 0)
{
    std::vector<int> ids;
    composition.evaluateVisualSegments(t, 0, 0, exporting, collectId, &ids);
    return ids;
}

// One notification as the listener got it. The pointers are borrowed and serve for comparison;
// user often points to a local variable of the running test.
struct Heard {
    AVComposition *composition;
    AVSegment *segment;
    void *user;
    int event;
    double value;
};

// Filled by the listener functions without a lock. The threaded test therefore registers no
// listener: its loader thread would otherwise write here while other threads run.
std::vector<Heard> heard;

void listenerA(AVComposition *composition, AVSegment *segment, void *user, int event, double value)
{
    heard.push_back(Heard{composition, segment, user, event, value});
}

// Does the same as listenerA but has to be a function of its own, because the composition tells
// listeners apart by function: adding the same one again replaces its entry.
void listenerB(AVComposition *composition, AVSegment *segment, void *user, int event, double value)
{
    heard.push_back(Heard{composition, segment, user, event, value});
}

// Records the call before it removes itself, so a second notification that still got through would
// show as a second entry in heard.
void removesItself(AVComposition *composition, AVSegment *segment, void *user, int event, double value)
{
    heard.push_back(Heard{composition, segment, user, event, value});
    composition->removeListener(removesItself);
}

// Angles set in degrees are expected in radians, for example 90 as kFloatPi / 2. It is a float so
// that the expected values have the type of the parameters they are compared with.
constexpr float kFloatPi = 3.14159265358979323846f;

} // namespace

class TestAVComposition : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each row of a data-driven
    // one, so no entry of an earlier run is counted.
    void init() { heard.clear(); }

    void segmentsAreDrawnInIdOrder();
    void soundSegmentsStayOutOfTheDrawingOrder();
    void durationIsTheLatestEnd();
    // Qt Test pairs a slot with its table by the suffix _data and runs the test once for each row,
    // so both have to be renamed together.
    void durationFollowsTheSegmentThatEndsLast_data();
    void durationFollowsTheSegmentThatEndsLast();
    void durationMatchesEveryEndAfterManyEdits();
    void loadedStatusRecomputesTheDuration();
    void segmentReportingWhileAddedDoesNotDeadlock();
    void visibleFromStartUpToEndWithinTolerance_data();
    void visibleFromStartUpToEndWithinTolerance();
    void unloadedAndDisabledSegmentsAreNotDrawn();
    void prefetchWindow_data();
    void prefetchWindow();
    void wakingResumesTheSegmentsDueAndSuspendsNone();
    void reorderFollowsTheGivenIds();
    void reorderKeepsUnlistedSegmentsAfterTheListedOnes();
    void sharedIdsAreFoundRemovedAndReorderedInListOrder();
    void removedVisualSegmentLivesUntilTheNextFrame();
    void removedSoundSegmentIsDestroyedAtOnce();
    void destructionTakesRemovedSegmentsToo();
    void setSizeReachesTheLayersButNotTheDrawnSize();
    void listenersHearStatusAndProgressInOrder();
    void listenerMayRemoveItselfWhileNotified();
    void readinessConsidersOnlyCoveringSegments();
    void backgroundDefaultsToOpaqueBlack();
    void effectParameters_data();
    void effectParameters();
    void renderParamsFromTheLayer();
    void lookParametersNeedTheirSwitch();
    void editsWhileDrawingAreSafe();
};

void TestAVComposition::segmentsAreDrawnInIdOrder()
{
    AVComposition composition(1920, 1080, 44100, 2);
    composition.addSegment(new TestLayer(0, 1), 5);
    composition.addSegment(new TestLayer(0, 1), 3);
    QCOMPARE(visualIds(composition), std::vector<int>({3, 5}));
    composition.addSegment(new TestLayer(0, 1), 4);
    QCOMPARE(visualIds(composition), std::vector<int>({3, 4, 5}));
    // Kept by pointer, as the id alone could not tell which of the two fours comes second.
    auto *secondFour = new TestLayer(0, 1);
    composition.addSegment(secondFour, 4);
    QCOMPARE(visualIds(composition), std::vector<int>({3, 4, 4, 5}));
    QCOMPARE(composition.copyVisualSegments()[2], secondFour); // equal ids go after
    QCOMPARE(drawnIds(composition, 0.5), std::vector<int>({3, 4, 4, 5}));
}

// A sound and a layer may share an id because they are kept in separate lists. The lookup then
// returns the layer, while one removeSegment() call takes the match out of both lists. An unknown
// id gives null or false.
void TestAVComposition::soundSegmentsStayOutOfTheDrawingOrder()
{
    AVComposition composition(640, 360, 44100, 2);
    auto *sound = new TestSound(0, 1);
    auto *layer = new TestLayer(0, 1);
    composition.addSegment(sound, 2);
    composition.addSegment(layer, 2);
    QCOMPARE(visualIds(composition), std::vector<int>({2}));
    QCOMPARE(composition.findSegment(2), layer); // the visual list first
    QVERIFY(composition.removeSegment(2));        // removes both
    QCOMPARE(composition.findSegment(2), nullptr);
    QCOMPARE(composition.findSegment(9), nullptr);
    QVERIFY(!composition.removeSegment(9));
}

// The ends are 1 + 2 = 3 and 2.5 + 4 = 6.5, so the sound decides until it is removed. Adding and
// removing renew the duration without a further call.
void TestAVComposition::durationIsTheLatestEnd()
{
    AVComposition composition(640, 360, 44100, 2);
    QCOMPARE(composition.duration(), 0.0);
    composition.addSegment(new TestLayer(1.0, 2.0), 1);
    composition.addSegment(new TestSound(2.5, 4.0), 2);
    QCOMPARE(composition.duration(), 6.5);
    composition.removeSegment(2);
    QCOMPARE(composition.duration(), 3.0);
    // The setter changes the segment alone; the composition keeps its stored 3.0 until the update
    // finds 1 + 9 = 10.
    composition.findSegment(1)->setRangeDuration(9.0);
    QCOMPARE(composition.duration(), 3.0); // until somebody asks
    composition.updateDurationLocked();
    QCOMPARE(composition.duration(), 10.0);
}

void TestAVComposition::durationFollowsTheSegmentThatEndsLast_data()
{
    // Steps: "layer id start length" or "sound id start length" adds, "start id s" and "length id l" change a
    // listed segment (or one removed already), "remove id" removes.
    QTest::addColumn<QStringList>("steps");
    // The duration after the last step. In the first row layer 2 ends at 1 + 5 = 6, then at 1 + 1
    // = 2 once shortened, so layer 1 with its end at 3 takes over.
    QTest::addColumn<double>("duration");
    QTest::newRow("the last one shortened") << QStringList{"layer 1 0 3", "layer 2 1 5", "length 2 1"} << 3.0;
    QTest::newRow("the last one moved earlier") << QStringList{"layer 1 0 3", "layer 2 2 4", "start 2 0"} << 4.0;
    QTest::newRow("the last one removed") << QStringList{"layer 1 0 3", "layer 2 1 5", "remove 2"} << 3.0;
    // Both layers end at 5. Shortening one to end at 2 must not lose the other, which still holds
    // the maximum.
    QTest::newRow("one of two ending last shortened")
        << QStringList{"layer 1 0 5", "layer 2 1 4", "length 1 2"} << 5.0;
    QTest::newRow("one of two ending last removed") << QStringList{"layer 1 0 5", "sound 2 1 4", "remove 1"} << 5.0;
    QTest::newRow("an earlier one lengthened past the end")
        << QStringList{"layer 1 0 3", "layer 2 1 5", "length 1 9"} << 9.0;
    QTest::newRow("a sound ending last shortened") << QStringList{"layer 1 0 3", "sound 2 0 8", "length 2 1"} << 3.0;
    // The end goes from 6 to 2 and then to 1 + 7 = 8: a segment that has lost the last place has
    // to be able to win it back.
    QTest::newRow("shortened, then lengthened again")
        << QStringList{"layer 1 0 3", "layer 2 1 5", "length 2 1", "length 2 7"} << 8.0;
    QTest::newRow("every segment removed") << QStringList{"layer 1 0 3", "sound 2 0 2", "remove 1", "remove 2"}
                                           << 0.0;
    // The change to 100 reaches a layer that is off the list but not destroyed yet, and it must
    // not count. This works for layers but not for sounds, which are destroyed on removal.
    QTest::newRow("a removed one changed while it goes")
        << QStringList{"layer 1 0 3", "layer 2 0 5", "remove 2", "length 2 100"} << 3.0;
}

// Plays the steps on the composition and on a plain map side by side, and compares the duration
// with the map's latest end after each step. Ids must be unique within a row, since the map holds
// one segment for each.
void TestAVComposition::durationFollowsTheSegmentThatEndsLast()
{
    QFETCH(QStringList, steps);
    QFETCH(double, duration);
    AVComposition composition(640, 360, 44100, 2);
    std::map<int, AVSegment *> listed;
    std::map<int, AVSegment *> removedLayers; // alive until the next frame
    // Counts the latest end anew from all listed segments, starting at 0, which is also the
    // duration expected of an empty composition.
    const auto latestEnd = [&listed] {
        double end = 0.0;
        for (const auto &entry : listed)
            end = std::max(end, entry.second->rangeStart() + entry.second->rangeDuration());
        return end;
    };
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const int id = words.at(1).toInt();
        // Taken before the step, to show that a range setter alone leaves the stored duration as
        // it was.
        const double before = composition.duration();
        if (words.at(0) == QLatin1String("layer") || words.at(0) == QLatin1String("sound")) {
            const double start = words.at(2).toDouble();
            const double length = words.at(3).toDouble();
            // One branch needs the cast: TestLayer * and TestSound * have no common type for the
            // conditional operator until one of them is an AVSegment *.
            AVSegment *segment = words.at(0) == QLatin1String("layer")
                                     ? static_cast<AVSegment *>(new TestLayer(start, length))
                                     : new TestSound(start, length);
            composition.addSegment(segment, id);
            listed[id] = segment;
        } else if (words.at(0) == QLatin1String("remove")) {
            // Has to come before removeSegment(), which destroys a sound at once: neither
            // isVisual() nor the pointer could be used afterwards. Sounds are therefore not
            // remembered.
            if (listed.at(id)->isVisual())
                removedLayers[id] = listed.at(id);
            listed.erase(id);
            QVERIFY(composition.removeSegment(id));
        } else {
            // A listed segment comes first, then a removed layer, which is still alive because no
            // destroyRemovedSegments() runs in this test. An id in neither map makes at() throw,
            // which points to a mistake in the table.
            AVSegment *segment = listed.count(id) ? listed.at(id) : removedLayers.at(id);
            if (words.at(0) == QLatin1String("start"))
                segment->setRangeStart(words.at(2).toDouble());
            else
                segment->setRangeDuration(words.at(2).toDouble());
            QCOMPARE(composition.duration(), before); // until somebody asks
            composition.updateDurationLocked();
        }
        // Compared exactly, as both sides add the same start and length. The failing step is
        // printed, since a row has several.
        QVERIFY2(composition.duration() == latestEnd(), qPrintable(step));
    }
    // Checks the table's own number as well, so a mistake in latestEnd() cannot hide behind the
    // same mistake in the composition.
    QCOMPARE(composition.duration(), duration);
}

void TestAVComposition::durationMatchesEveryEndAfterManyEdits()
{
    // Thousands of edits of every kind on a few dozen segments, each checked against the latest end counted anew.
    AVComposition composition(640, 360, 44100, 2);
    // The reference model. Ids are handed out in rising order and not reused, so each key stands
    // for exactly one segment.
    std::map<int, AVSegment *> listed;
    // The fixed seed gives the same edits on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Returns 0 to count - 1. A count of 0 would divide by zero, which the check for an empty map
    // below prevents where the count is the map's size.
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    int nextId = 1;
    for (int edit = 0; edit < 4000; ++edit) {
        // Of ten kinds, 0 to 2 add, 3 and 4 remove, 5 and 6 move the start, 7 to 9 change the
        // length. With 40 segments listed the adding kinds fall through to removal, and with none
        // listed every kind adds, so the count stays between 0 and 40.
        const int kind = pick(10);
        if (listed.empty() || (kind < 3 && listed.size() < 40)) {
            // Quarters are exact in binary, so sums such as 24.75 + 9.75 = 34.5 carry no rounding
            // error. A length of 0 can occur too.
            const double start = pick(100) / 4.0;
            const double length = pick(40) / 4.0;
            AVSegment *segment = pick(3) == 0 ? static_cast<AVSegment *>(new TestSound(start, length))
                                              : new TestLayer(start, length);
            composition.addSegment(segment, nextId);
            listed[nextId++] = segment;
        } else {
            auto chosen = listed.begin();
            std::advance(chosen, pick(int(listed.size())));
            if (kind < 5) {
                // The id is read from the iterator before erase() makes it invalid.
                QVERIFY(composition.removeSegment(chosen->first));
                listed.erase(chosen);
            } else {
                if (kind < 7)
                    chosen->second->setRangeStart(pick(100) / 4.0);
                else
                    chosen->second->setRangeDuration(pick(40) / 4.0);
                // Needed after a range change only; adding and removing bring the duration up to
                // date themselves.
                composition.updateDurationLocked();
            }
        }
        double end = 0.0;
        for (const auto &entry : listed)
            end = std::max(end, entry.second->rangeStart() + entry.second->rangeDuration());
        QCOMPARE(composition.duration(), end);
    }
}

// Status 0 from a segment makes the composition count its duration again, which matters when the
// length changes in the course of loading. The error status leaves the stored 1.0, although the
// layer already ends at 4.0.
void TestAVComposition::loadedStatusRecomputesTheDuration()
{
    AVComposition composition(640, 360, 44100, 2);
    auto *layer = new TestLayer(0.0, 1.0);
    composition.addSegment(layer, 1);
    layer->setRangeDuration(4.0);
    layer->notifyStatus(-103); // an error changes nothing
    QCOMPARE(composition.duration(), 1.0);
    layer->notifyStatus(0);
    QCOMPARE(composition.duration(), 4.0);
}

// The layer reports status 0 from within addSegment(). That report recomputes the duration and
// calls listeners, so it must not wait for a lock that addSegment() still holds.
void TestAVComposition::segmentReportingWhileAddedDoesNotDeadlock()
{
    AVComposition composition(640, 360, 44100, 2);
    composition.addListener(listenerA, nullptr);
    auto *layer = new TestLayer(0.0, 3.0);
    layer->setImmediateStatus(0);
    // Run under a time limit, so that a deadlock fails the test instead of hanging it.
    QVERIFY(runWithin(5000, [&] { composition.addSegment(layer, 1); }));
    QCOMPARE(heard.size(), size_t(1));
    QCOMPARE(heard[0].segment, layer);
    QCOMPARE(composition.duration(), 3.0);
}

void TestAVComposition::visibleFromStartUpToEndWithinTolerance_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("drawn");
    // The layer runs from 2 to 5. A time 0.0000015 before an edge still counts as before it, and
    // one 0.0000005 before it counts as having reached it. Both edges shift the same way, so where
    // one segment ends and the next starts, the one goes as the other appears, with neither a gap
    // nor an overlap.
    QTest::newRow("1.9999985") << 1.9999985 << false;
    QTest::newRow("1.9999995") << 1.9999995 << true;
    QTest::newRow("4.9999985") << 4.9999985 << true;
    QTest::newRow("4.9999995") << 4.9999995 << false;
    QTest::newRow("5.0") << 5.0 << false;
}

void TestAVComposition::visibleFromStartUpToEndWithinTolerance()
{
    QFETCH(double, t);
    QFETCH(bool, drawn);
    AVComposition composition(640, 360, 44100, 2);
    composition.addSegment(new TestLayer(2.0, 3.0), 1);
    QCOMPARE(drawnIds(composition, t).size(), size_t(drawn ? 1 : 0));
}

// Drawing and prefetching follow different rules. A segment that is still loading is resumed but
// neither updated nor drawn; a disabled one is suspended even though the time lies in its range.
void TestAVComposition::unloadedAndDisabledSegmentsAreNotDrawn()
{
    AVComposition composition(640, 360, 44100, 2);
    TestSegmentProbe loadingProbe, disabledProbe;
    auto *loading = new TestLayer(0, 10, &loadingProbe);
    loading->setLoadStatus(AVSegment_StatusNotLoaded);
    auto *disabled = new TestLayer(0, 10, &disabledProbe);
    disabled->setEnabled(false);
    composition.addSegment(loading, 1);
    composition.addSegment(disabled, 2);
    composition.addSegment(new TestLayer(0, 10), 3);
    QCOMPARE(drawnIds(composition, 5.0), std::vector<int>({3}));
    QCOMPARE(loadingProbe.updates.load(), 0);
    QCOMPARE(loadingProbe.resumes.load(), 1); // still prefetched while loading
    QCOMPARE(disabledProbe.resumes.load(), 0);
    QCOMPARE(disabledProbe.suspends.load(), 1); // a disabled segment gives its resources back
}

// The rows stand on both sides of each limit. Preview layers wake 1 s ahead (2 - 1 = 1.0) and
// exported ones 0.1 s ahead (1.9); sounds wake 2 s ahead in preview (0.0) and 1 s in export (1.0).
// The preview window closes 0.25 s after the end, at 5.25. The limits themselves count as inside.
void TestAVComposition::prefetchWindow_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("resumed");
    // Segment from 2 s, lasting 3 s.
    QTest::newRow("preview, 0.99") << false << false << 0.99 << false;
    QTest::newRow("preview, 1.0") << false << false << 1.0 << true;
    QTest::newRow("preview, 5.25") << false << false << 5.25 << true;
    QTest::newRow("preview, 5.26") << false << false << 5.26 << false;
    QTest::newRow("export, 1.89") << false << true << 1.89 << false;
    QTest::newRow("export, 1.9") << false << true << 1.9 << true;
    QTest::newRow("sound preview, 0.0") << true << false << 0.0 << true;
    QTest::newRow("sound preview, -0.01") << true << false << -0.01 << false;
    QTest::newRow("sound export, 0.99") << true << true << 0.99 << false;
    QTest::newRow("sound export, 1.0") << true << true << 1.0 << true;
}

// Calls the static applyPrefetch() on a segment that belongs to no composition, so the unique_ptr
// owns it and no other call touches the counters. Each call does exactly one of the two, resume or
// suspend.
void TestAVComposition::prefetchWindow()
{
    QFETCH(bool, sound);
    QFETCH(bool, exporting);
    QFETCH(double, t);
    QFETCH(bool, resumed);
    TestSegmentProbe probe;
    std::unique_ptr<AVSegment> segment;
    if (sound)
        segment = std::make_unique<TestSound>(2.0, 3.0, &probe);
    else
        segment = std::make_unique<TestLayer>(2.0, 3.0, &probe);
    const double lead = sound ? AVComposition::soundPrefetchLead(exporting)
                              : AVComposition::visualPrefetchLead(exporting);
    AVComposition::applyPrefetch(segment.get(), t, lead, exporting ? 1 : 0);
    QCOMPARE(probe.resumes.load(), resumed ? 1 : 0);
    QCOMPARE(probe.suspends.load(), resumed ? 0 : 1);
    // The mode tells the segment whether it is being suspended during an export (1) or a preview
    // (0).
    if (!resumed)
        QCOMPARE(probe.lastSuspendMode.load(), exporting ? 1 : 0);
    QCOMPARE(segment->isSuspended(), !resumed);
}

void TestAVComposition::wakingResumesTheSegmentsDueAndSuspendsNone()
{
    // An export wakes the segments at 0 before its first pass: the ones far from 0 keep what they hold until the
    // pass, which has the GL context current, puts them to sleep.
    AVComposition composition(640, 360, 44100, 2);
    // With the export leads of 0.1 s for layers and 1 s for sounds, the layer at 0.05 and the
    // sound at 0.9 are due at time 0, and those at 0.5 and 1.5 are not. The disabled layer starts
    // at 0 but must not wake.
    TestSegmentProbe layerDue, layerLater, layerDisabled, soundDue, soundLater;
    composition.addSegment(new TestLayer(0.05, 2, &layerDue), 1);
    composition.addSegment(new TestLayer(0.5, 2, &layerLater), 2);
    auto *disabled = new TestLayer(0, 2, &layerDisabled);
    disabled->setEnabled(false);
    composition.addSegment(disabled, 3);
    composition.addSegment(new TestSound(0.9, 2, &soundDue), 4);
    composition.addSegment(new TestSound(1.5, 2, &soundLater), 5);
    const std::vector<TestSegmentProbe *> probes{&layerDue, &layerLater, &layerDisabled, &soundDue, &soundLater};
    // Counted after adding, so that the differences below show the effect of wakeSegmentsAt()
    // alone.
    std::vector<int> resumesBefore, suspendsBefore;
    for (const TestSegmentProbe *probe : probes) {
        resumesBefore.push_back(probe->resumes.load());
        suspendsBefore.push_back(probe->suspends.load());
    }
    composition.wakeSegmentsAt(0.0, 1);
    // Expected resumes, in the same order as probes.
    const std::vector<int> woken{1, 0, 0, 1, 0};
    for (size_t i = 0; i < probes.size(); ++i) {
        QCOMPARE(probes[i]->resumes.load() - resumesBefore[i], woken[i]);
        QCOMPARE(probes[i]->suspends.load(), suspendsBefore[i]);
    }
}

// The id 99 belongs to no segment and is skipped. The sound is not part of the visual order and is
// still found by its id afterwards.
void TestAVComposition::reorderFollowsTheGivenIds()
{
    AVComposition composition(640, 360, 44100, 2);
    for (int id : {1, 2, 3})
        composition.addSegment(new TestLayer(0, 1), id);
    composition.addSegment(new TestSound(0, 1), 4);
    const int order[] = {3, 99, 1, 2};
    composition.reorderSegments(order, 4);
    QCOMPARE(visualIds(composition), std::vector<int>({3, 1, 2}));
    QCOMPARE(composition.findSegment(4)->id(), 4);
}

// Layers 2 and 4 are missing from the order. They are not dropped but follow the listed ones in
// the order they had before.
void TestAVComposition::reorderKeepsUnlistedSegmentsAfterTheListedOnes()
{
    AVComposition composition(640, 360, 44100, 2);
    for (int id : {1, 2, 3, 4})
        composition.addSegment(new TestLayer(0, 1), id);
    const int order[] = {3, 1};
    // Qt Test fails the test if an expected message does not arrive, so this checks the warning's
    // exact text, ids and their order included.
    QTest::ignoreMessage(QtWarningMsg, "Reorder left out visual segments, kept after the listed ones: 2 4");
    composition.reorderSegments(order, 2);
    QCOMPARE(visualIds(composition), std::vector<int>({3, 1, 2, 4}));
    QTest::ignoreMessage(QtWarningMsg, "Reorder left out visual segments, kept after the listed ones: 3 1 2 4");
    composition.reorderSegments(nullptr, 0); // nothing listed: the order stays
    QCOMPARE(visualIds(composition), std::vector<int>({3, 1, 2, 4}));
}

// The lookup by id stays in step with the lists: ids that several segments share, a reordered list, and a segment
// added after the list's greatest id has gone.
void TestAVComposition::sharedIdsAreFoundRemovedAndReorderedInListOrder()
{
    AVComposition composition(640, 360, 44100, 2);
    // Both get id 4, so only the pointers show which of them a call has found or removed.
    auto *first = new TestLayer(0, 1);
    auto *second = new TestLayer(0, 1);
    composition.addSegment(new TestLayer(0, 1), 7);
    composition.addSegment(first, 4);
    composition.addSegment(second, 4);
    QCOMPARE(composition.findSegment(4), first);
    // Naming 4 twice places both segments, and they keep their order: first stays ahead of second.
    const int order[] = {7, 4, 4};
    composition.reorderSegments(order, 3);
    QCOMPARE(visualIds(composition), std::vector<int>({7, 4, 4}));
    QCOMPARE(composition.copyVisualSegments()[1], first);
    // Into the reordered list before its first greater id, though the last one is smaller.
    composition.addSegment(new TestLayer(0, 1), 5);
    QCOMPARE(visualIds(composition), std::vector<int>({5, 7, 4, 4}));
    QVERIFY(composition.removeSegment(4)); // the first of the list
    // The lookup has to move on to the remaining segment with this id instead of reporting that
    // there is none.
    QCOMPARE(composition.findSegment(4), second);
    QVERIFY(composition.removeSegment(7));
    QCOMPARE(composition.findSegment(7), nullptr);
    // The list is now 5, 4. Neither is greater than 6, so the new segment goes to the end.
    composition.addSegment(new TestLayer(0, 1), 6);
    QCOMPARE(visualIds(composition), std::vector<int>({5, 4, 6}));
    QVERIFY(composition.removeSegment(4));
    QCOMPARE(composition.findSegment(4), nullptr);
    QCOMPARE(composition.findSegment(6)->id(), 6);
}

// removeSegment() takes a layer off the list at once but puts off its destruction, since a frame
// being drawn may still hold the pointer. destroyRemovedSegments() finishes the job, so it must
// run where no frame uses the copied pointers any more.
void TestAVComposition::removedVisualSegmentLivesUntilTheNextFrame()
{
    AVComposition composition(640, 360, 44100, 2);
    TestSegmentProbe probe;
    composition.addSegment(new TestLayer(0, 10, &probe), 1);
    const std::vector<AVLayerSegment *> frame = composition.copyVisualSegments(); // a frame in progress
    QVERIFY(composition.removeSegment(1));
    QCOMPARE(composition.findSegment(1), nullptr);
    QVERIFY(!probe.destroyed);
    // With destruction inside removeSegment() this call would use freed memory.
    frame[0]->updateAtTime(1.0, 0, 0); // the frame finishes with it
    QCOMPARE(drawnIds(composition, 1.0), std::vector<int>());
    composition.destroyRemovedSegments(); // start of the next frame
    QVERIFY(probe.destroyed);
    // The layer is suspended before it is destroyed, with mode 1 although nothing is being
    // exported here.
    QVERIFY(probe.suspendedWhenDestroyed);
    QCOMPARE(probe.lastSuspendMode.load(), 1);
}

// Sounds get no such delay: the object is gone when removeSegment() returns, so a pointer to it
// must not be used afterwards.
void TestAVComposition::removedSoundSegmentIsDestroyedAtOnce()
{
    AVComposition composition(640, 360, 44100, 2);
    TestSegmentProbe probe;
    composition.addSegment(new TestSound(0, 10, &probe), 1);
    QVERIFY(composition.removeSegment(1));
    QVERIFY(probe.destroyed);
}

void TestAVComposition::destructionTakesRemovedSegmentsToo()
{
    // Declared outside the block, so that they can still be read once the composition is gone.
    TestSegmentProbe removed, kept, sound;
    {
        AVComposition composition(640, 360, 44100, 2);
        composition.addSegment(new TestLayer(0, 10, &removed), 1);
        composition.addSegment(new TestLayer(0, 10, &kept), 2);
        composition.addSegment(new TestSound(0, 10, &sound), 3);
        // Leaves layer 1 waiting for a next frame that does not come; the destructor has to take
        // it along with the listed segments.
        composition.removeSegment(1);
    }
    QVERIFY(removed.destroyed && kept.destroyed && sound.destroyed);
}

// The new size goes to requestedSize() and to each layer, while width() and height() keep the size
// from the constructor. Code that needs the size being drawn must not read the requested one.
void TestAVComposition::setSizeReachesTheLayersButNotTheDrawnSize()
{
    AVComposition composition(1920, 1080, 44100, 2);
    TestSegmentProbe probe;
    auto *layer = new TestLayer(0, 10, &probe);
    composition.addSegment(layer, 1);
    composition.setSize(1280, 720, 1);
    QCOMPARE(composition.width(), 1920);
    QCOMPARE(composition.height(), 1080);
    QCOMPARE(composition.requestedSize().width, 1280);
    QCOMPARE(composition.requestedSize().height, 720);
    QCOMPARE(layer->compositionWidth(), 1280);
    QCOMPARE(layer->compositionHeight(), 720);
    QCOMPARE(probe.resizes.load(), 1);
}

void TestAVComposition::listenersHearStatusAndProgressInOrder()
{
    AVComposition composition(640, 360, 44100, 2);
    // Only the addresses matter: they show which registration a notification came from.
    int userA = 0, userB = 0, userA2 = 0;
    composition.addListener(listenerA, &userA);
    composition.addListener(listenerB, &userB);
    composition.addListener(listenerA, &userA2); // replaces the first entry and moves to the end
    auto *layer = new TestLayer(0, 1);
    composition.addSegment(layer, 7);
    layer->notifyStatus(-104);
    QCOMPARE(heard.size(), size_t(2));
    // Listeners are called in the order they were added. Adding listenerA again dropped its entry
    // with userA and put the new one behind listenerB, so two entries remain, not three.
    QCOMPARE(heard[0].user, static_cast<void *>(&userB));
    QCOMPARE(heard[1].user, static_cast<void *>(&userA2));
    QCOMPARE(heard[1].composition, &composition);
    QCOMPARE(heard[1].segment, layer);
    QCOMPARE(heard[1].event, int(AVCompositionEvent_Status));
    QCOMPARE(heard[1].value, -104.0);
    heard.clear();
    // The function alone names the listener to remove; the user pointer plays no part.
    composition.removeListener(listenerB);
    layer->notifyProgress(0.75);
    QCOMPARE(heard.size(), size_t(1));
    QCOMPARE(heard[0].event, int(AVCompositionEvent_Progress));
    QCOMPARE(heard[0].value, 0.75);
}

// The callback changes the listener list while the composition is going through it. The first
// status must arrive and return normally, and the second must find no listener, which leaves one
// entry.
void TestAVComposition::listenerMayRemoveItselfWhileNotified()
{
    AVComposition composition(640, 360, 44100, 2);
    composition.addListener(removesItself, nullptr);
    auto *layer = new TestLayer(0, 1);
    composition.addSegment(layer, 1);
    layer->notifyStatus(0);
    layer->notifyStatus(0);
    QCOMPARE(heard.size(), size_t(1));
}

// The waiting layer covers 2 up to but not including 3, so it holds back 2.5 but neither 1.0 nor
// 3.0. The second layer is ready and covers all these times.
void TestAVComposition::readinessConsidersOnlyCoveringSegments()
{
    AVComposition composition(640, 360, 44100, 2);
    auto *waiting = new TestLayer(2.0, 1.0);
    waiting->setReady(false);
    composition.addSegment(waiting, 1);
    composition.addSegment(new TestLayer(0.0, 10.0), 2);
    QVERIFY(composition.isReadyAt(1.0));
    QVERIFY(!composition.isReadyAt(2.5));
    QVERIFY(composition.isReadyAt(3.0)); // its end is outside
    waiting->setReady(true);
    QVERIFY(composition.isReadyAt(2.5));
}

void TestAVComposition::backgroundDefaultsToOpaqueBlack()
{
    AVComposition composition(640, 360, 44100, 2);
    const AVColor black = composition.backgroundColor();
    QCOMPARE(black.red + black.green + black.blue, 0.0f);
    QCOMPARE(black.alpha, 1.0f);
    composition.setBackgroundColor(AVColor{0.2f, 0.4f, 0.6f, 0.8f});
    QCOMPARE(composition.backgroundColor().blue, 0.6f);
    QCOMPARE(composition.sampleRate(), 44100);
    QCOMPARE(composition.channelCount(), 2);
}

void TestAVComposition::effectParameters_data()
{
    // The adjustment set on the layer; enable is the effect it switches on and parameter the slot
    // within that effect. The two numbers differ for red, green and blue (6, 7, 8), which share
    // effect 6 and use its slots 0, 1 and 2.
    QTest::addColumn<int>("layerEffect");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<float>("expected");

    // Saturation and the three colours become 1 + value / 100, brightness value / 100, exposure
    // value / 25, and hue value / 100 of pi. Contrast reaches 4 at +100 but 0 at -100.
    QTest::newRow("saturation +50") << 0 << 50 << 0 << 0 << 1.5f;
    QTest::newRow("saturation -50") << 0 << -50 << 0 << 0 << 0.5f;
    QTest::newRow("brightness +20") << 1 << 20 << 1 << 0 << 0.2f;
    QTest::newRow("brightness -20") << 1 << -20 << 1 << 0 << -0.2f;
    QTest::newRow("contrast +100") << 2 << 100 << 2 << 0 << 4.0f;
    QTest::newRow("contrast -100") << 2 << -100 << 2 << 0 << 0.0f;
    QTest::newRow("white balance +50") << 3 << 50 << 3 << 0 << 7500.0f;
    QTest::newRow("white balance -100") << 3 << -100 << 3 << 0 << 2500.0f;
    QTest::newRow("exposure +25") << 4 << 25 << 4 << 0 << 1.0f;
    QTest::newRow("exposure -25") << 4 << -25 << 4 << 0 << -1.0f;
    QTest::newRow("hue +100") << 5 << 100 << 5 << 0 << kFloatPi;
    QTest::newRow("hue -50") << 5 << -50 << 5 << 0 << -kFloatPi / 2;
    QTest::newRow("red +40") << 6 << 40 << 6 << 0 << 1.4f;
    // Effect 6 works on all three colours at once, so the ones not adjusted must be 1, which
    // leaves them unchanged.
    QTest::newRow("red +40 leaves green at 1") << 6 << 40 << 6 << 1 << 1.0f;
    QTest::newRow("green -40") << 7 << -40 << 6 << 1 << 0.6f;
    QTest::newRow("blue -100") << 8 << -100 << 6 << 2 << 0.0f;
}

void TestAVComposition::effectParameters()
{
    QFETCH(int, layerEffect);
    QFETCH(int, value);
    QFETCH(int, enable);
    QFETCH(int, parameter);
    QFETCH(float, expected);
    AVComposition composition(1920, 1080, 44100, 2);
    // Lives on the stack and is not added, because the composition would delete an added segment.
    // fillLayerRenderParams() works on the layer it is given, listed or not.
    TestLayer layer(0, 10);
    layer.setEffectColor(layerEffect, value);
    layer.setEffectColor(9, 50); // beyond the seven adjustments: never passed on
    layer.updateAtTime(1.0, 0, 0);
    AVLayerRenderParams params;
    composition.fillLayerRenderParams(&layer, &params);
    // Exactly one effect may be on; this would also reveal the out-of-range adjustment 9 spilling
    // into another switch.
    for (int i = 0; i < AVLayerRenderParams_EffectCount; ++i)
        QCOMPARE(int(params.effectEnables[i]), i == enable ? 1 : 0);
    // An absolute tolerance, because some rows expect 0, where Qt's relative float comparison is
    // of no use. At 7500 neighbouring floats lie further apart than 0.00001, so the white balance
    // has to match exactly.
    QVERIFY2(std::fabs(params.effectParams[enable][parameter] - expected) < 1e-5f,
             qPrintable(QString::number(params.effectParams[enable][parameter])));
}

// Gives each setting its own value, so that swapped fields show up. Angles turn from degrees into
// radians, transparency 0.25 becomes opacity 1 - 0.25 = 0.75, and corner radius and shadow sizes
// turn from fractions of the width into pixels.
void TestAVComposition::renderParamsFromTheLayer()
{
    AVComposition composition(1920, 1080, 44100, 2);
    TestLayer layer(0, 10);
    layer.setOrientation(90);
    layer.setAnchor(0.25f, 0.75f);
    layer.setTranslation(0.1f, -0.2f);
    layer.setScale(2.0f, 0.5f);
    layer.setRotation(90.0f);
    layer.setRotationX(180.0f);
    layer.setRotationY(-45.0f);
    layer.setTransparency(0.25f);
    layer.setCropTopLeft(0.1f, 0.2f);
    layer.setCropBottomRight(0.8f, 0.9f);
    for (int edge = 0; edge < 4; ++edge)
        layer.setFeathering(edge, 0.01f * (edge + 1));
    // Point 1 fills cornerOffsets[2] and [3], as each point takes an x and a y. The offsets are
    // passed on only while perspective is enabled.
    layer.setPointOffset(1, 0.1f, 0.2f);
    layer.setPerspectiveEnabled(true);
    layer.setCornerRadius(0.01f);
    layer.setShadowOpacity(0.5f);
    layer.setShadowColor(AVColor_Make(1, 0, 0));
    layer.setShadowOffset(0.01f, -0.005f);
    layer.setShadowRadius(0.5f / 1920.0f); // exactly half a pixel: rounds upwards
    layer.updateAtTime(1.0, 0, 0);

    AVLayerRenderParams params;
    std::memset(&params, 0x7f, sizeof params); // whatever was there before is overwritten
    composition.fillLayerRenderParams(&layer, &params);
    QCOMPARE(params.orientation, 90);
    QCOMPARE(params.anchor[0], 0.25f);
    QCOMPARE(params.anchor[1], 0.75f);
    QCOMPARE(params.translation[1], -0.2f);
    QCOMPARE(params.scale[0], 2.0f);
    QCOMPARE(params.rotation, kFloatPi / 2);
    QCOMPARE(params.rotationX, kFloatPi);
    QCOMPARE(params.rotationY, -kFloatPi / 4);
    QCOMPARE(params.opacity, 0.75f);
    QCOMPARE(params.crop[0], 0.1f);
    QCOMPARE(params.crop[1], 0.2f);
    QCOMPARE(params.crop[2], 0.8f);
    QCOMPARE(params.crop[3], 0.9f);
    for (int edge = 0; edge < 4; ++edge)
        QCOMPARE(params.feathering[edge], 0.01f * (edge + 1));
    QCOMPARE(params.cornerOffsets[2], 0.1f);
    QCOMPARE(params.cornerOffsets[3], 0.2f);
    QCOMPARE(params.cornerOffsets[0], 0.0f);
    // 0.01 of the composition width, 1920.
    QCOMPARE(params.cornerRadius, 19.2f);
    QCOMPARE(params.shadowOpacity, 0.5f);
    QCOMPARE(params.shadowColor.red, 1.0f);
    QCOMPARE(params.shadowOffset[0], 19.2f);
    QCOMPARE(params.shadowOffset[1], -9.6f); // y is scaled by the width too
    QCOMPARE(params.shadowBlurRadius, 1.0f);
    // Border, chroma key and effects were not set on this layer, so the zeros from here on must
    // have been written over the 0x7f bytes.
    QCOMPARE(params.borderWidth, 0.0f);
    QCOMPARE(params.borderColor.alpha, 0.0f);
    QCOMPARE(params.chromaThreshold, 0.0f);
    QCOMPARE(int(params.cullBackFaces), 0);
    QCOMPARE(int(params.perspectiveCamera), 0);
    for (int i = 0; i < AVLayerRenderParams_EffectCount; ++i)
        QCOMPARE(int(params.effectEnables[i]), 0);

    // The layer still holds the offset of point 1; the switch alone makes it come out as 0. No new
    // updateAtTime() is needed, since the switch is read while the parameters are filled.
    layer.setPerspectiveEnabled(false);
    composition.fillLayerRenderParams(&layer, &params);
    QCOMPARE(params.cornerOffsets[2], 0.0f);
}

// A look needs more than its settings. The border needs a width above 0, and its stroke also the
// stroke switch; the chroma key needs both its switch and a sensitivity above 0. Otherwise the
// related parameters come out as 0, not as the values set.
void TestAVComposition::lookParametersNeedTheirSwitch()
{
    AVComposition composition(1920, 1080, 44100, 2);
    TestLayer layer(0, 10);
    layer.setBorderColor(AVColor_Make(0, 0, 1));
    layer.setBorderStroke(true);
    layer.setBorderStrokeTolerance(30);
    layer.setBorderStrokeStrength(70);
    layer.setChromaKeyEnabled(true);
    layer.setChromaKeySensitivity(0);
    layer.setChromaKeySmoothing(20);
    layer.setChromaKeyColor(AVColor_Make(0, 1, 0));
    layer.updateAtTime(1.0, 0, 0);
    AVLayerRenderParams params;
    composition.fillLayerRenderParams(&layer, &params);
    QCOMPARE(params.borderColor.blue, 0.0f); // border width 0: no border at all
    QCOMPARE(int(params.shapeBorder), 0);
    QCOMPARE(params.chromaThreshold, 0.0f); // sensitivity 0: the key stays off
    QCOMPARE(params.chromaSmoothing, 0.0f);
    QCOMPARE(params.keyColor.green, 0.0f);

    layer.setBorderWidth(0.01f);
    layer.setChromaKeySensitivity(40);
    composition.fillLayerRenderParams(&layer, &params);
    // Passed on as the fraction it was set to, unlike the corner radius, which is turned into
    // pixels.
    QCOMPARE(params.borderWidth, 0.01f);
    QCOMPARE(params.borderColor.blue, 1.0f);
    QCOMPARE(int(params.shapeBorder), 1);
    // Percentages become fractions: 30 gives 0.3, and likewise 70, 40 and 20 below.
    QCOMPARE(params.strokeTolerance, 0.3f);
    QCOMPARE(params.strokeStrength, 0.7f);
    QCOMPARE(params.chromaThreshold, 0.4f);
    QCOMPARE(params.chromaSmoothing, 0.2f);
    QCOMPARE(params.keyColor.green, 1.0f);

    // Tolerance and sensitivity keep their values on the layer, so the zeros below come from the
    // switches alone.
    layer.setBorderStroke(false);
    layer.setChromaKeyEnabled(false);
    composition.fillLayerRenderParams(&layer, &params);
    QCOMPARE(int(params.shapeBorder), 0);
    QCOMPARE(params.strokeTolerance, 0.0f);
    QCOMPARE(params.chromaThreshold, 0.0f);
}

void TestAVComposition::editsWhileDrawingAreSafe()
{
    // The GUI thread edits, the drawing thread draws and a loader reports, as in the editor; a ThreadSanitizer
    // build checks the locking, every build checks that nothing is lost or destroyed twice.
    AVComposition composition(1920, 1080, 44100, 2);
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    // Its id 1000 lies outside the ranges removed below, 0 to 49 and 500 to 504, so the loader
    // thread can use the pointer throughout.
    auto *reporter = new TestLayer(0, 100);
    composition.addSegment(reporter, 1000);
    TestThread drawing([&] {
        AVLayerRenderParams params;
        // Captures nothing, so that it converts to the plain function pointer
        // evaluateVisualSegments() takes. The composition and the parameters travel through user
        // instead.
        auto fill = [](AVLayerSegment *layer, void *user) {
            auto *context = static_cast<std::pair<AVComposition *, AVLayerRenderParams *> *>(user);
            context->first->fillLayerRenderParams(layer, context->second);
        };
        std::pair<AVComposition *, AVLayerRenderParams *> context(&composition, &params);
        while (!stop) {
            // Called by the drawing thread between its frames, so no layer is destroyed while fill
            // is reading it.
            composition.destroyRemovedSegments();
            composition.evaluateVisualSegments(0.5, 0, 1, 0, fill, &context);
            ++frames;
        }
    });
    TestThread loader([&] {
        while (!stop)
            reporter->notifyStatus(0);
    });
    for (int i = 0; i < 2000; ++i) {
        // Safe to change after adding although the drawing thread may already see it: only this
        // thread removes segments, so the pointer stays valid.
        auto *layer = new TestLayer(0, 1 + i % 7);
        composition.addSegment(layer, i % 50);
        // These setters run while the drawing thread may be filling parameters from the same
        // layer, which puts the layer's own locking to the test.
        layer->setTranslation(0.1f, 0.2f);
        layer->setShadowColor(AVColor_Make(1, 1, 1));
        composition.addSegment(new TestSound(0, 2), 500 + i % 5);
        // Aims at the id added 33 rounds earlier, as (i + 17) % 50 equals (i - 33) % 50. In the
        // first rounds there is no such segment yet, and the call just returns false.
        if (i % 3 == 0)
            composition.removeSegment((i + 17) % 50);
        if (i % 4 == 0)
            composition.removeSegment(500 + i % 5);
        if (i % 10 == 0) {
            const int order[] = {3, 2, 1};
            // A pattern, because the ids left out differ from round to round. The warning is
            // certain to come, as the reporter with id 1000 is missing from the order each time.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Reorder left out visual segments"));
            composition.reorderSegments(order, 3);
            composition.setSize(1280 + i % 2, 720, 0);
        }
        // The results are dropped: these calls are here to read the lists while the other threads
        // are at work.
        composition.findSegment(i % 50);
        composition.isReadyAt(0.5);
    }
    stop = true;
    // Both threads use local variables of this function and must have ended before it returns. The
    // time limit turns a deadlock into a failure.
    QVERIFY(loader.joinWithin(10000));
    QVERIFY(drawing.joinWithin(10000));
    // Without at least one finished frame the edits would not have been tested against drawing at
    // all.
    QVERIFY(frames > 0);
    QCOMPARE(composition.findSegment(1000), reporter);
}

KLZ_TEST_GUILESS_MAIN(TestAVComposition)
#include "tst_avcomposition.moc"
