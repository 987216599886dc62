/*
 * Fills ProjectManager objects with FixedSegment instances of chosen track, start and length, then
 * checks list order, lookups, durations, loading counts and picture sizes against exact values.
 * Ownership runs through the tests: segments in the list are deleted with the manager, while those
 * taken out by a remove or clear call are the test's to delete. Items are plain QObjects or null,
 * which the manager refers to but does not own. The count of destroyed segments outlives a single
 * manager, so it is read as a difference.
 */
#include "tests/project/storage/fixedsegment.h"
#include "tests/testkit/testmain.h"

#include "project/storage/projectmanager.h"

#include <QObject>
#include <QtTest>

#include <memory>

// The open project in memory: the segment list with its items, the lookups over it and the picture sizes.
class TestProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void insertionKeepsTrackThenStartOrder_data();
    void insertionKeepsTrackThenStartOrder();
    void listOperationsKeepSegmentsAndItemsPaired();
    void removingAnUnknownSegmentChangesNothing();
    void aSegmentIsNeverInTheListTwice();
    void lookupsAnswerByUidEngineIdTrackAndTime();
    void engineIdsFollowEveryChangeOfTheList_data();
    void engineIdsFollowEveryChangeOfTheList();
    void durationsCoverTheSegmentsWithALength();
    void visualIdsNeverWritePastTheCallersArray();
    void failedSegmentsCountAsFinished();
    void fileUseSkipsTheAskingSegment();
    void destructionDeletesTheSegmentsButNotTheItems();
    void aspectFollowsPresetAndOrientation_data();
    void aspectFollowsPresetAndOrientation();
    void previewSizeFollowsDeviceAndPreset_data();
    void previewSizeFollowsDeviceAndPreset();
    void layoutGettersReadAbsentKeysAsUnset();
};

void TestProjectManager::insertionKeepsTrackThenStartOrder_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<float>("start");
    QTest::addColumn<int>("index");
    // Against the list (track 0, start 0), (track 0, start 5), (track 1, start 2).
    QTest::newRow("same track, equal start goes after") << 0 << 5.0f << 2;
    QTest::newRow("same track, between") << 0 << 3.0f << 1;
    QTest::newRow("new last track") << 2 << 0.0f << 3;
    QTest::newRow("last track, equal start") << 1 << 2.0f << 3;
    // Track is compared before start: 1.0 is earlier than the 5.0 on track 0, yet the segment goes
    // behind it, to index 2, ahead only of the one at (track 1, start 2).
    QTest::newRow("last track, earlier") << 1 << 1.0f << 2;
}

void TestProjectManager::insertionKeepsTrackThenStartOrder()
{
    QFETCH(int, track);
    QFETCH(float, start);
    QFETCH(int, index);
    ProjectManager manager;
    manager.appendSegment(new FixedSegment(0, 0, 1), nullptr);
    manager.appendSegment(new FixedSegment(0, 5, 1), nullptr);
    manager.appendSegment(new FixedSegment(1, 2, 1), nullptr);
    // Clears the flag after the setup, so that the final isModified() can only come from
    // insertSegment().
    manager.setModified(false);

    auto *added = new FixedSegment(track, start, 1);
    QObject item;
    manager.insertSegment(added, &item);
    QCOMPARE(manager.segmentCount(), 4);
    QCOMPARE(manager.segmentAt(index), added);
    QCOMPARE(manager.itemAt(index), &item);
    QVERIFY(manager.isModified());
}

void TestProjectManager::listOperationsKeepSegmentsAndItemsPaired()
{
    ProjectManager manager;
    QObject a, b, c, replacement;
    auto *first = new FixedSegment(0, 0, 1);
    auto *second = new FixedSegment(0, 1, 1);
    auto *third = new FixedSegment(0, 2, 1);
    manager.appendSegment(first, &a);
    manager.appendSegment(second, &b);
    manager.appendSegment(third, &c);

    QCOMPARE(manager.itemForSegment(second), &b);
    manager.setModified(false);
    manager.setItemAt(&replacement, 1);
    // Index 7 lies beyond the three entries and must be ignored. Neither this call nor the valid
    // one marks the project modified, as items are not part of what counts as a change.
    manager.setItemAt(&replacement, 7);
    QCOMPARE(manager.itemForSegment(second), &replacement);
    QVERIFY(!manager.isModified());

    // Both halves of the pairing have to shift together: second moves to index 0 with its
    // replacement item, and c moves to index 1. Index 2 is then past the end and reads as null, as
    // does -1.
    manager.removeSegmentAt(0);
    QVERIFY(manager.isModified());
    QCOMPARE(manager.segmentAt(0), second);
    QCOMPARE(manager.itemAt(0), &replacement);
    QCOMPARE(manager.itemAt(1), &c);
    QCOMPARE(manager.segmentAt(2), nullptr);
    QCOMPARE(manager.itemAt(-1), nullptr);
    delete first; // out of the list: the caller's again

    manager.setModified(false);
    // An index out of range removes nothing, so it must not mark the project modified either.
    manager.removeSegmentAt(5);
    QVERIFY(!manager.isModified());

    // Clearing empties the list without deleting the segments. That is why second and third are
    // deleted by hand below, and only after they have left the list.
    manager.clearSegments();
    QCOMPARE(manager.segmentCount(), 0);
    QVERIFY(manager.isModified());
    delete second;
    delete third;
}

void TestProjectManager::removingAnUnknownSegmentChangesNothing()
{
    ProjectManager manager;
    manager.appendSegment(new FixedSegment(0, 0, 1), nullptr);
    manager.setModified(false);
    // Has the same track, start and length as the listed segment, so removal by equal values would
    // take out the wrong one; the segment's identity has to decide.
    FixedSegment stranger(0, 0, 1);
    manager.removeSegment(&stranger);
    QCOMPARE(manager.segmentCount(), 1);
    QVERIFY(!manager.isModified());
}

void TestProjectManager::aSegmentIsNeverInTheListTwice()
{
    ProjectManager manager;
    auto *segment = new FixedSegment(0, 0, 1);
    manager.appendSegment(segment, nullptr);
    // The list deletes its segments on destruction, so a second entry for the same pointer would
    // mean deleting it twice. Both appending and inserting have to refuse it.
    manager.appendSegment(segment, nullptr);
    manager.insertSegment(segment, nullptr);
    QCOMPARE(manager.segmentCount(), 1);
}

void TestProjectManager::lookupsAnswerByUidEngineIdTrackAndTime()
{
    ProjectManager manager;
    QObject early, late, music;
    // On track 0, a covers 0 to 2 and b covers 2 to 5; on track 1, c covers 0 to 10. Time 2.0
    // therefore belongs to b alone on track 0.
    auto *a = new FixedSegment(0, 0, 2);
    auto *b = new FixedSegment(0, 2, 3);
    auto *c = new FixedSegment(1, 0, 10, QStringLiteral("MUSIC"));
    manager.appendSegment(a, &early);
    manager.appendSegment(b, &late);
    manager.appendSegment(c, &music);

    QCOMPARE(manager.indexOfSegmentWithUId(b->uid()), 1);
    QCOMPARE(manager.indexOfSegmentWithUId(QStringLiteral("no such uid")), -1);
    QCOMPARE(manager.indexOfSegmentWithId(c->serial()), 2);
    // Zero is never a match: it stands for no segment, here and in segmentWithId().
    QCOMPARE(manager.indexOfSegmentWithId(0), -1);
    QCOMPARE(manager.segmentCountInTrack(0), 2);
    QCOMPARE(manager.segmentCountInTrack(3), 0);
    QCOMPARE(manager.itemAtTrackAndTime(0, 0.0f), &early);
    QCOMPARE(manager.itemAtTrackAndTime(0, 2.0f), &late); // the end is not part of a segment
    // At 5.0 b has just ended. The music still runs at that time, but on track 1, so it must not
    // be returned for track 0.
    QCOMPARE(manager.itemAtTrackAndTime(0, 5.0f), nullptr);
    QCOMPARE(manager.itemAtTrackAndTime(1, 9.5f), &music);
    QVERIFY(manager.containsSegment(b));
    manager.removeSegment(b);
    QVERIFY(!manager.containsSegment(b));
    delete b;

    // With b gone, a is on track 0 and c on track 1. The reset puts both on track 0, which raises
    // its count from 1 to 2.
    manager.resetSegmentTracks();
    QCOMPARE(manager.segmentCountInTrack(0), 2);
}

void TestProjectManager::engineIdsFollowEveryChangeOfTheList_data()
{
    QTest::addColumn<QString>("change");
    // Tells whether the movie segment is in the list once the change is done; the expected lookups
    // and the deletion at the end follow from it.
    QTest::addColumn<bool>("stays");
    QTest::newRow("appended") << QStringLiteral("append") << true;
    QTest::newRow("inserted") << QStringLiteral("insert") << true;
    QTest::newRow("removed") << QStringLiteral("remove") << false;
    QTest::newRow("removed by index") << QStringLiteral("removeAt") << false;
    QTest::newRow("cleared") << QStringLiteral("clear") << false;
    QTest::newRow("cleared and put back") << QStringLiteral("clear, append") << true;
}

void TestProjectManager::engineIdsFollowEveryChangeOfTheList()
{
    QFETCH(QString, change);
    QFETCH(bool, stays);
    ProjectManager manager;
    auto *before = new FixedSegment(0, 0, 1);
    auto *movie = new FixedSegment(0, 1, 1, QStringLiteral("MOVIE"));
    // The segment must be found under two ids. The large offset keeps the second one away from the
    // serials of the other segments here, and it is set before the segment joins the list.
    movie->secondId = movie->serial() + 1000000;
    auto *after = new FixedSegment(0, 2, 1);
    manager.appendSegment(before, nullptr);
    // For the insert row the two neighbours are in place first, and the movie's start of 1 puts it
    // between their starts 0 and 2. The other rows append in time order, so the movie is at index
    // 1 in each case, which removeSegmentAt(1) relies on.
    if (change == QLatin1String("insert"))
        manager.appendSegment(after, nullptr);
    if (change == QLatin1String("insert"))
        manager.insertSegment(movie, nullptr);
    else
        manager.appendSegment(movie, nullptr);
    if (change != QLatin1String("insert"))
        manager.appendSegment(after, nullptr);

    if (change == QLatin1String("remove"))
        manager.removeSegment(movie);
    else if (change == QLatin1String("removeAt"))
        manager.removeSegmentAt(1);
    else if (change.startsWith(QLatin1String("clear")))
        manager.clearSegments();
    // Putting the same object back after a clear must restore both of its ids, not just its place
    // in the list.
    if (change == QLatin1String("clear, append"))
        manager.appendSegment(movie, nullptr);

    QCOMPARE(manager.segmentWithId(movie->serial()), stays ? movie : nullptr);
    QCOMPARE(manager.segmentWithId(movie->secondId), stays ? movie : nullptr);
    QCOMPARE(manager.containsSegment(movie), stays);
    // Expects -1 when the movie has left, 0 when it alone was put back after a clear, and 1 when
    // it still stands between its two neighbours.
    QCOMPARE(manager.indexOfSegmentWithId(movie->secondId), stays ? manager.segmentCount() == 1 ? 0 : 1 : -1);
    QCOMPARE(manager.segmentWithId(0), nullptr);
    // A segment that left keeps no entry that a later lookup could take for it.
    const bool afterStays = change != QLatin1String("clear") && change != QLatin1String("clear, append");
    QCOMPARE(manager.segmentWithId(after->serial()), afterStays ? after : nullptr);
    // The deletions mirror who left the list: the movie after a removal or a plain clear, the two
    // neighbours after either kind of clear. Whatever is still listed goes with the manager, so
    // deleting it here would free it twice.
    if (!stays)
        delete movie;
    if (!afterStays)
        delete after;
    if (change.startsWith(QLatin1String("clear")))
        delete before;
}

void TestProjectManager::durationsCoverTheSegmentsWithALength()
{
    ProjectManager manager;
    QCOMPARE(manager.movieEndTime(), 0.0f);
    manager.updateDuration();
    QCOMPARE(manager.duration(), 0.0f);

    // The movie runs from 1 to 5 and the first text from 3 to 9, so movieEndTime() is 5 and
    // duration() is 9. The last text starts at 20 but has no length; counting it would stretch the
    // duration to 20.
    manager.appendSegment(new FixedSegment(0, 1, 4, QStringLiteral("MOVIE")), nullptr);
    manager.appendSegment(new FixedSegment(1, 3, 6, QStringLiteral("TEXT")), nullptr);
    manager.appendSegment(new FixedSegment(2, 20, 0, QStringLiteral("TEXT")), nullptr);
    QCOMPARE(manager.movieEndTime(), 5.0f);
    // The total is worked out by this call and read back by duration(), so it has to come after
    // the appends.
    manager.updateDuration();
    QCOMPARE(manager.duration(), 9.0f);
}

void TestProjectManager::visualIdsNeverWritePastTheCallersArray()
{
    ProjectManager manager;
    auto *picture = new FixedSegment(0, 0, 1);
    auto *sound = new FixedSegment(1, 0, 1, QStringLiteral("MUSIC"));
    // Without a layer the segment is left out of the visual ids, so the text's id follows the
    // picture's directly.
    sound->layer = false;
    auto *text = new FixedSegment(2, 0, 1, QStringLiteral("TEXT"));
    manager.appendSegment(picture, nullptr);
    manager.appendSegment(sound, nullptr);
    manager.appendSegment(text, nullptr);

    // The filler -7 shows which slots were written: two ids are expected, so the third slot must
    // keep it.
    int ids[3] = {-7, -7, -7};
    QCOMPARE(manager.visualSegmentIds(ids, 3), 2);
    QCOMPARE(ids[0], picture->serial());
    QCOMPARE(ids[1], text->serial());
    QCOMPARE(ids[2], -7);

    // The array has two slots but the call is told of one. A write past the stated limit would
    // land in one[1], where the test can see it, instead of outside the array.
    int one[2] = {-7, -7};
    QCOMPARE(manager.visualSegmentIds(one, 1), 1);
    QCOMPARE(one[1], -7);
}

void TestProjectManager::failedSegmentsCountAsFinished()
{
    ProjectManager manager;
    // Starts at -1 so that the zeros can only come from the call. An empty project counts as fully
    // loaded, with 0 of 0.
    QPair<int, int> counts(-1, -1);
    QVERIFY(manager.allSegmentsLoaded(&counts));
    QCOMPARE(counts, qMakePair(0, 0));

    auto *loaded = new FixedSegment(0, 0, 1);
    loaded->loaded = true;
    auto *missing = new FixedSegment(0, 1, 1);
    auto *pending = new FixedSegment(0, 2, 1);
    manager.appendSegment(loaded, nullptr);
    manager.appendSegment(missing, nullptr);
    manager.appendSegment(pending, nullptr);
    QVERIFY(!manager.allSegmentsLoaded(&counts));
    QCOMPARE(counts, qMakePair(1, 3));

    // The pair holds finished and total segments. The failed one joins the loaded one, giving 2 of
    // 3, and the project still waits for the pending segment.
    missing->setError(Segment::MediaMissing);
    QVERIFY(!manager.allSegmentsLoaded(&counts));
    QCOMPARE(counts, qMakePair(2, 3));
    pending->loaded = true;
    // The counts are optional: a null pointer is accepted when only the yes or no answer is
    // wanted.
    QVERIFY(manager.allSegmentsLoaded(nullptr));
}

void TestProjectManager::fileUseSkipsTheAskingSegment()
{
    ProjectManager manager;
    auto *a = new FixedSegment(0, 0, 1);
    a->fileName = QStringLiteral("clip-1.mp4");
    auto *b = new FixedSegment(0, 1, 1);
    b->fileName = QStringLiteral("clip-2.mp4");
    manager.appendSegment(a, nullptr);
    manager.appendSegment(b, nullptr);
    // With no asking segment nothing is skipped, so a's own use counts. Asking as a leaves that
    // use out, and since b has another file the answer becomes no.
    QVERIFY(manager.isFileUsedByOtherSegment(QStringLiteral("clip-1.mp4"), nullptr));
    QVERIFY(manager.isFileUsedByOtherSegment(QStringLiteral("clip-1.mp4"), b));
    QVERIFY(!manager.isFileUsedByOtherSegment(QStringLiteral("clip-1.mp4"), a));
    // The text begins both file names but equals neither, so a prefix match would give a wrong yes
    // here.
    QVERIFY(!manager.isFileUsedByOtherSegment(QStringLiteral("clip"), nullptr));
}

void TestProjectManager::destructionDeletesTheSegmentsButNotTheItems()
{
    const int before = FixedSegment::destroyed.load();
    QObject item;
    {
        // The inner scope ends the manager's life before the checks. Both entries share one item
        // on the stack, so a manager that deleted its items would delete an object it must not,
        // and do so twice.
        ProjectManager manager;
        manager.appendSegment(new FixedSegment(0, 0, 1), &item);
        manager.appendSegment(new FixedSegment(0, 1, 1), &item);
    }
    QCOMPARE(FixedSegment::destroyed.load() - before, 2);
    QCOMPARE(item.objectName(), QString()); // still alive and usable
}

void TestProjectManager::aspectFollowsPresetAndOrientation_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::newRow("16:9") << 1 << true << 16.0f << 9.0f;
    QTest::newRow("9:16") << 1 << false << 9.0f << 16.0f;
    QTest::newRow("1:1") << 2 << false << 1.0f << 1.0f;
    QTest::newRow("5:4") << 3 << true << 5.0f << 4.0f;
    QTest::newRow("4:5") << 3 << false << 4.0f << 5.0f;
    QTest::newRow("19.5:9") << 4 << true << 19.5f << 9.0f;
    QTest::newRow("21:9") << 5 << true << 21.0f << 9.0f;
    QTest::newRow("preset 0 is 4:3") << 0 << true << 4.0f << 3.0f;
    // A preset outside the known ones falls back to 4:3 like preset 0, and portrait then swaps the
    // parts to 3:4.
    QTest::newRow("unknown preset, portrait") << 9 << false << 3.0f << 4.0f;
}

void TestProjectManager::aspectFollowsPresetAndOrientation()
{
    QFETCH(int, resolution);
    QFETCH(bool, landscape);
    QFETCH(float, width);
    QFETCH(float, height);
    ProjectManager manager;
    manager.setResolution(resolution);
    manager.setDirection(landscape);
    QCOMPARE(manager.aspectRatioParts(), qMakePair(width, height));
    // The ratio is taken after the orientation swap: preset 1 gives 16 / 9, about 1.78, in
    // landscape and 9 / 16 = 0.5625 in portrait.
    QCOMPARE(manager.aspectRatio(), width / height);
}

void TestProjectManager::previewSizeFollowsDeviceAndPreset_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("smallPhone");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    // In the wide formats the long side is 960 on a small phone or a tablet at ratio 1, and 1280
    // in the other rows. The small phone stays at 960 even with ratio 2, where a tablet gets 1280.
    QTest::newRow("16:9 small phone") << 1 << true << false << true << 2.0 << QSize(960, 540);
    QTest::newRow("16:9 phone") << 1 << true << false << false << 3.0 << QSize(1280, 720);
    QTest::newRow("16:9 tablet 1x") << 1 << true << true << false << 1.0 << QSize(960, 540);
    QTest::newRow("16:9 tablet 2x") << 1 << true << true << false << 2.0 << QSize(1280, 720);
    QTest::newRow("9:16 phone") << 1 << false << false << false << 3.0 << QSize(720, 1280);
    // The 1:1, 4:5 and 4:3 rows have a long side of 640 whatever the device; for 4:5 the short
    // side is 640 * 4 / 5 = 512.
    QTest::newRow("1:1 any") << 2 << true << true << false << 2.0 << QSize(640, 640);
    QTest::newRow("4:5") << 3 << false << false << true << 2.0 << QSize(512, 640);
    // The short side comes out as an even number, rounded down: 1280 * 9 / 19.5 is about 590.8 and
    // gives 590, and 960 * 9 / 19.5 is about 443.1 and gives 442. Plain truncation would give 443
    // in the second case.
    QTest::newRow("19.5:9 phone") << 4 << true << false << false << 3.0 << QSize(1280, 590);
    QTest::newRow("19.5:9 small phone") << 4 << true << false << true << 2.0 << QSize(960, 442);
    QTest::newRow("21:9 tablet 1x") << 5 << true << true << false << 1.0 << QSize(960, 410);
    QTest::newRow("21:9 tablet 2x") << 5 << true << true << false << 2.0 << QSize(1280, 548);
    QTest::newRow("4:3") << 0 << true << false << false << 3.0 << QSize(640, 480);
}

void TestProjectManager::previewSizeFollowsDeviceAndPreset()
{
    QFETCH(int, resolution);
    QFETCH(bool, landscape);
    QFETCH(bool, tablet);
    QFETCH(bool, smallPhone);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    ProjectManager manager;
    manager.setResolution(resolution);
    manager.setDirection(landscape);
    QCOMPARE(manager.previewPixelSize(tablet, smallPhone, ratio), size);
}

void TestProjectManager::layoutGettersReadAbsentKeysAsUnset()
{
    ProjectManager manager;
    // A new manager has no layout values yet. Sizes report -1, which keeps unset apart from a
    // stored 0, while the hidden flag simply reads as false.
    QCOMPARE(manager.l0PreviewAreaPortraitSize(), -1);
    QCOMPARE(manager.l0PreviewAreaLandscapeSize(), -1);
    QCOMPARE(manager.l0MediaAreaSize(), -1);
    QCOMPARE(manager.l1MediaAreaSize(), -1);
    QCOMPARE(manager.l1MediaAreaHidden(), false);
    QCOMPARE(manager.l1PreviewAreaSize(), -1);
    QCOMPARE(manager.l1InspectorAreaSize(), -1);
    manager.setL1MediaAreaHidden(true);
    // The flag is kept in the layout as the number 1 under this exact key, so renaming the key or
    // changing the stored form would break the test.
    QCOMPARE(manager.layout().value(QStringLiteral("L1_MediaAreaHidden")), 1);
    QVERIFY(manager.l1MediaAreaHidden());
}

KLZ_TEST_GUILESS_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
