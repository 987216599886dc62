/*
 * Checks undo and redo of a project whose states are kept as numbered XML snapshots. A recording
 * writes the state as it is before an edit, and the first undo afterwards also writes the current
 * state, the base, so that a redo can return to it. Loading a snapshot yields property maps; the
 * tests put the loaded state into the segment themselves, because a later recording writes what
 * the segment holds. Directory, manager and segment are rebuilt for each case, so numbering starts
 * at 000 every time.
 */
#include "tests/project/storage/fixedsegment.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/storage/projectmanager.h"

#include <QTemporaryDir>
#include <QtTest>

// Undo and redo over whole-project snapshots: the position machine alone, then the recorded files through the
// manager, with their numbers and contents.
class TestProjectUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and around each row of a table,
    // so no row sees the files or the history of another.
    void init();
    void cleanup();

    void steppingPastEitherEndChangesNothing();
    void restoringWithoutARecordingGivesTheEmptyHistory();
    void aStoredPositionOutsideTheListIsBroughtBack_data();
    void aStoredPositionOutsideTheListIsBroughtBack();
    void clearingForgetsTheSavedStateToo();
    void recordingAfterAnUndoStartsAFreshLine();

    void workedSequenceWritesNumberedSnapshots();
    void undoOnAFreshProjectWritesNothing();
    void firstUndoRecordsTheBaseAndLoadsTheFirstSnapshot();
    void undoAfterRedoPassesOverTheRedoneState();
    void recordingAfterUndoingToTheStartReusesNumberZero();
    void discardRestoresTheListAndPosition();
    void recordingAfterARedoIntoTheMiddleKeepsTheRedoneStates_data();
    void recordingAfterARedoIntoTheMiddleKeepsTheRedoneStates();
    void aDiscardTakesBackOnlyARecordingOfItsOwn_data();
    void aDiscardTakesBackOnlyARecordingOfItsOwn();
    void anEditThatChangedNothingLeavesNoStep_data();
    void anEditThatChangedNothingLeavesNoStep();
    void malformedSnapshotLeavesTheHistoryWhereItWas();
    void undoIsRefusedWhenTheCurrentStateCannotBeKept();
    void snapshotsAreWrittenOnOneLine();
    void removingTheHistoryNeverFollowsLinks();

private:
    // The project's one segment carries the state's name in "Text".
    void setState(const QString &state) { m_segment->properties()->setText(QStringLiteral("Text"), state); }
    static QString stateOf(const std::unique_ptr<SegmentPropertyMapList> &maps)
    {
        return maps && maps->size() == 1 ? maps->front()->text(QStringLiteral("Text")) : QStringLiteral("<none>");
    }
    // The empty folder argument places the project at the top level. Number 0 gives
    // project000.xml.
    QString snapshot(int number) const
    {
        return ProjectManager::historyFilePath(QStringLiteral("Trip"), QString(), number);
    }
    QString snapshotState(int number) const;
    QStringList historyFileNames() const;
    // Returns 0 on success and another value when the snapshot cannot be written. The state is
    // stored as it is at the call, so the tests record first and change the state afterwards.
    int record() { return m_manager->addUndo(QStringLiteral("Trip"), QString()); }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ProjectManager> m_manager;
    // Made anew by init() and handed to the manager; nothing here deletes it, and it is used only
    // while m_manager lives.
    FixedSegment *m_segment = nullptr;
};

void TestProjectUndoHistory::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The working directory is set on the class, not on one manager, and comes first because the
    // project's path is asked for in the next step.
    ProjectManager::setWorkingDirectory(m_root->path());
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString())));
    m_manager = std::make_unique<ProjectManager>();
    m_manager->setProjectName(QStringLiteral("Trip"));
    m_segment = new FixedSegment(0, 0, 1);
    m_manager->appendSegment(m_segment, nullptr);
    setState(QStringLiteral("S0"));
}

void TestProjectUndoHistory::cleanup()
{
    // The manager goes before the directory it works in. The working directory is cleared because,
    // being static, it would otherwise still name the removed directory after this case.
    m_manager.reset();
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

QString TestProjectUndoHistory::snapshotState(int number) const
{
    QXmlStreamReader reader(fileContent(snapshot(number)));
    // The first start element is the root, the next one its first child, so the loop descends
    // until it meets the segment. Nothing after that segment's start tag is read.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Segment"))
            return reader.attributes().value(QStringLiteral("Text")).toString();
    }
    return QStringLiteral("<unreadable>");
}

QStringList TestProjectUndoHistory::historyFileNames() const
{
    // Sorting by name makes the list comparable with a fixed one. Directories are left out, and a
    // missing history directory gives an empty list.
    return QDir(ProjectManager::historyDirectory(QStringLiteral("Trip"), QString())).entryList(QDir::Files,
                                                                                               QDir::Name);
}

void TestProjectUndoHistory::steppingPastEitherEndChangesNothing()
{
    ProjectUndoHistory history;
    // An empty string means that there is no step to take; it is the answer on an empty history in
    // both directions.
    QCOMPARE(history.stepBack(), QString());
    QCOMPARE(history.stepForward(), QString());
    history.push(QStringLiteral("a"));
    history.push(QStringLiteral("b"));
    QCOMPARE(history.stepForward(), QString());
    // Two entries leave the position on index 1, the newest. A step back returns the entry at the
    // position and lowers it: "b" from 1, "a" from 0, then nothing at -1.
    QCOMPARE(history.position(), 1);
    QCOMPARE(history.stepBack(), QStringLiteral("b"));
    QCOMPARE(history.stepBack(), QStringLiteral("a"));
    QCOMPARE(history.stepBack(), QString());
    QCOMPARE(history.position(), -1);
    // The direction of the last step counts. After an undo the position is one below the entry
    // just loaded, so a step forward by one would load that same entry again.
    QVERIFY(history.afterUndo());
    QCOMPARE(history.stepForward(), QStringLiteral("b")); // by two: "a" is the state the undo reached
    QCOMPARE(history.stepForward(), QString());
    QCOMPARE(history.position(), 1);
}

void TestProjectUndoHistory::restoringWithoutARecordingGivesTheEmptyHistory()
{
    ProjectUndoHistory history;
    history.restoreSaved();
    QCOMPARE(history.count(), 0);
    QCOMPARE(history.position(), -1);
    // An entry in the list makes no difference: without a saved state to return to, restoring
    // still ends with no entries and position -1.
    history.push(QStringLiteral("a"));
    history.restoreSaved();
    QCOMPARE(history.count(), 0);
    QCOMPARE(history.position(), -1);
}

void TestProjectUndoHistory::aStoredPositionOutsideTheListIsBroughtBack_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    // Two entries allow positions from -1 (everything undone) to 1 (the last entry). 17 and 2 are
    // brought down to 1, -5 is brought up to -1, and 0 stays.
    QTest::newRow("far past the end") << 17 << 1;
    QTest::newRow("just past the end") << 2 << 1;
    QTest::newRow("below -1") << -5 << -1;
    QTest::newRow("inside") << 0 << 0;
}

void TestProjectUndoHistory::aStoredPositionOutsideTheListIsBroughtBack()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    ProjectUndoHistory history;
    ProjectUndoHistory::State state;
    state.paths = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    state.position = position;
    history.setState(state);
    QCOMPARE(history.position(), expected);
    // Whatever comes next stays inside the list.
    history.push(QStringLiteral("c"));
    // Wherever the position was put, the new entry must be the last one and the position must
    // stand on it. An unbounded 17 would break this at once.
    QCOMPARE(history.paths().last(), QStringLiteral("c"));
    QCOMPARE(history.position(), history.count() - 1);
}

void TestProjectUndoHistory::clearingForgetsTheSavedStateToo()
{
    ProjectUndoHistory history;
    history.push(QStringLiteral("a"));
    history.push(QStringLiteral("b"));
    history.clear();
    history.restoreSaved(); // must not bring back paths of files that are gone
    QCOMPARE(history.count(), 0);
    QCOMPARE(history.position(), -1);
    // The position has to be reset together with the list, or this step would reach for an entry
    // that no longer exists.
    QCOMPARE(history.stepBack(), QString());
}

void TestProjectUndoHistory::recordingAfterAnUndoStartsAFreshLine()
{
    ProjectUndoHistory history;
    history.push(QStringLiteral("a"));
    history.push(QStringLiteral("b"));
    QCOMPARE(history.stepBack(), QStringLiteral("b"));
    // The step back left the position at 0, so the entries above it are cut off before "c" is
    // added. "b" can no longer be redone, and "c" is the next to undo.
    history.push(QStringLiteral("c"));
    QCOMPARE(history.paths(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QVERIFY(!history.afterUndo());
    QCOMPARE(history.stepForward(), QString());
    QCOMPARE(history.stepBack(), QStringLiteral("c"));
}

void TestProjectUndoHistory::workedSequenceWritesNumberedSnapshots()
{
    QCOMPARE(record(), 0); // 000 = S0
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0); // 001 = S1
    setState(QStringLiteral("S2"));
    // The position is the index of the last recorded entry. S2 is only in the segment so far, not
    // in a file.
    QCOMPARE(m_manager->undoHistory().position(), 1);

    // The undo first writes S2 as 002, because otherwise the current state would be lost and a
    // redo could not come back to it. Only then does it load 001.
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
    QCOMPARE(historyFileNames(), (QStringList{"project000.xml", "project001.xml", "project002.xml"}));
    QCOMPARE(snapshotState(2), QStringLiteral("S2"));
    QCOMPARE(m_manager->undoHistory().basePath(), snapshot(2));
    QCOMPARE(m_manager->undoHistory().position(), 0);
    setState(QStringLiteral("S1"));

    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
    QCOMPARE(m_manager->undoHistory().position(), -1);
    setState(QStringLiteral("S0"));
    // At -1 there is no earlier state; the refused undo must leave the position alone, as the redo
    // that follows shows.
    QVERIFY(!m_manager->loadUndoSnapshot());

    // The redo goes by two, from -1 to 1: index 0 holds S0, which is already the current state.
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S1"));
    QCOMPARE(m_manager->undoHistory().position(), 1);
    setState(QStringLiteral("S1"));
    // After a redo the position stands on the loaded entry itself, so an undo passes over it: from
    // 1 it skips S1, loads S0 from index 0 and ends at -1.
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
    setState(QStringLiteral("S0"));
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S1"));
    setState(QStringLiteral("S1"));
    // This redo follows another redo, so it goes by one, from 1 to 2, and reaches the base.
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S2"));
    setState(QStringLiteral("S2"));
    QCOMPARE(m_manager->undoHistory().position(), 2);
    QVERIFY(!m_manager->undoHistory().afterUndo());
    QVERIFY(!m_manager->loadRedoSnapshot());

    // Recording at the end right after the redo: S2 is written again in its own entry's place (the redo took it from
    // there), the list keeps S2 as its last entry, the base is settled.
    QCOMPARE(record(), 0);
    QCOMPARE(snapshotState(2), QStringLiteral("S2"));
    QVERIFY(!QFileInfo::exists(snapshot(3)));
    QCOMPARE(m_manager->undoHistory().count(), 3);
    QCOMPARE(m_manager->undoHistory().basePath(), QString());
    setState(QStringLiteral("S3"));

    // With the base settled by the recording, this undo writes a new one. S3 gets number 3, the
    // first after the three entries in the list.
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S2"));
    QCOMPARE(snapshotState(3), QStringLiteral("S3"));
    QCOMPARE(m_manager->undoHistory().paths(), (QStringList{snapshot(0), snapshot(1), snapshot(2), snapshot(3)}));
}

void TestProjectUndoHistory::undoOnAFreshProjectWritesNothing()
{
    QVERIFY(!m_manager->loadUndoSnapshot());
    QVERIFY(!m_manager->loadRedoSnapshot());
    // An undo without any entry has to give up before it writes a base; otherwise the history
    // directory would have been created.
    QVERIFY(!QFileInfo::exists(ProjectManager::historyDirectory(QStringLiteral("Trip"), QString())));
}

void TestProjectUndoHistory::firstUndoRecordsTheBaseAndLoadsTheFirstSnapshot()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    // One recording is enough for a full round trip: the undo writes S1 as 001 and loads 000,
    // leaving the position at -1. The redo then goes by two to index 1.
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
    QCOMPARE(snapshotState(1), QStringLiteral("S1"));
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S1"));
}

void TestProjectUndoHistory::undoAfterRedoPassesOverTheRedoneState()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S2"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S3"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S2"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S2"));
    // The two undos lead from 2 down to 0, and the redo goes by two to index 2, which is S2
    // itself. Loading index 2 again would change nothing for the user, so this undo skips it,
    // loads S1 and ends at 0.
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
}

void TestProjectUndoHistory::recordingAfterUndoingToTheStartReusesNumberZero()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S2"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
    setState(QStringLiteral("S0 again"));
    // At position -1 every entry lies above the position, so all three are cut off and numbering
    // begins again. 000 is overwritten with the new state.
    QCOMPARE(record(), 0);
    QCOMPARE(m_manager->undoHistory().paths(), QStringList{snapshot(0)});
    QCOMPARE(snapshotState(0), QStringLiteral("S0 again"));
    // The dropped entries' files stay until the history is removed.
    QCOMPARE(historyFileNames(), (QStringList{"project000.xml", "project001.xml", "project002.xml"}));
    // The files 001 and 002 still exist, but the redo goes by the list, which ends at the new
    // entry.
    QVERIFY(!m_manager->loadRedoSnapshot());
}

void TestProjectUndoHistory::discardRestoresTheListAndPosition()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    // The state is taken after the first recording and before the second, so the discard must lead
    // back to one entry at position 0.
    const ProjectUndoHistory::State before = m_manager->undoHistory().state();
    QCOMPARE(record(), 0);
    m_manager->discardLastUndo();
    QCOMPARE(m_manager->undoHistory().paths(), before.paths);
    QCOMPARE(m_manager->undoHistory().position(), before.position);
    // The next recording takes the discarded one's number.
    setState(QStringLiteral("S1b"));
    QCOMPARE(record(), 0);
    QCOMPARE(snapshotState(1), QStringLiteral("S1b"));
}

void TestProjectUndoHistory::recordingAfterARedoIntoTheMiddleKeepsTheRedoneStates_data()
{
    // After the common start (S0, S1 recorded, S2 current; undo to S1, undo to S0, redo to S1) a step is recorded,
    // then: "discard", "edit" (the state becomes S4), "undo" or "redo", each loading the state listed.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("loaded");
    // The discard brings back the list with the position on the redone S1, so a redo goes by one
    // to S2, and an undo passes over S1 to S0.
    QTest::newRow("discarded, redo") << QStringList{"discard", "redo"} << QStringList{"S2"};
    QTest::newRow("discarded, redo, undo") << QStringList{"discard", "redo", "undo"} << QStringList{"S2", "S1"};
    QTest::newRow("discarded, undo") << QStringList{"discard", "undo"} << QStringList{"S0"};
    // Once an edit follows the recording, the old S2 is given up: S4 becomes the newest state,
    // with S1 and S0 below it.
    QTest::newRow("edited, undo twice") << QStringList{"edit", "undo", "undo"} << QStringList{"S1", "S0"};
    QTest::newRow("edited, undo, redo") << QStringList{"edit", "undo", "redo"} << QStringList{"S1", "S4"};
    QTest::newRow("edited, nothing to redo") << QStringList{"edit", "redo"} << QStringList{"<none>"};
}

void TestProjectUndoHistory::recordingAfterARedoIntoTheMiddleKeepsTheRedoneStates()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, loaded);
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S2"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
    setState(QStringLiteral("S1"));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
    setState(QStringLiteral("S0"));
    QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S1"));
    setState(QStringLiteral("S1"));
    // The position is 1 in a list of three, with S2 still to be redone. This recording ends that
    // line, but a discard must be able to bring it back.
    QCOMPARE(record(), 0);
    // No file that an entry a discard may bring back names is written over.
    QCOMPARE(snapshotState(2), QStringLiteral("S2"));

    QStringList states;
    for (const QString &action : qAsConst(actions)) {
        if (action == QLatin1String("discard")) {
            m_manager->discardLastUndo();
        } else if (action == QLatin1String("edit")) {
            setState(QStringLiteral("S4"));
        } else {
            const QString state = stateOf(action == QLatin1String("undo") ? m_manager->loadUndoSnapshot()
                                                                           : m_manager->loadRedoSnapshot());
            states << state;
            if (state != QLatin1String("<none>"))
                setState(state);
        }
    }
    QCOMPARE(states, loaded);
}

void TestProjectUndoHistory::aDiscardTakesBackOnlyARecordingOfItsOwn_data()
{
    // S0 and S1 recorded, S2 current; then something else happens before the discard.
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("afterDiscard"); // "undo" or "redo"
    QTest::addColumn<QString>("loaded");
    // The failed recording added nothing. A discard that went by the last successful one instead
    // would remove S1, and the undo would load S0.
    QTest::newRow("a recording that failed") << "failed recording" << "undo" << "S1";
    QTest::newRow("an undo") << "undo" << "redo" << "S2";
    QTest::newRow("an undo and a redo") << "undo redo" << "undo" << "S1";
    // The first discard takes back the recording of S1. The second must not go on to S0, which is
    // therefore still there to load.
    QTest::newRow("a discard") << "discard" << "undo" << "S0";
}

void TestProjectUndoHistory::aDiscardTakesBackOnlyARecordingOfItsOwn()
{
    QFETCH(QString, between);
    QFETCH(QString, afterDiscard);
    QFETCH(QString, loaded);
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S2"));
    if (between == QLatin1String("failed recording")) {
        // The next snapshot's file cannot be written: a directory stands in its place.
        QVERIFY(QDir().mkpath(snapshot(2)));
        QVERIFY(record() != 0);
        // The undo at the end writes S2 as its base under this same number, so the directory has
        // to be gone by then.
        QVERIFY(QDir().rmdir(snapshot(2)));
    } else if (between == QLatin1String("discard")) {
        m_manager->discardLastUndo();
    } else {
        QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S1"));
        setState(QStringLiteral("S1"));
        if (between.endsWith(QLatin1String("redo"))) {
            QCOMPARE(stateOf(m_manager->loadRedoSnapshot()), QStringLiteral("S2"));
            setState(QStringLiteral("S2"));
        }
    }
    const ProjectUndoHistory::State before = m_manager->undoHistory().state();
    // Nothing of its own to take back: the history stays.
    m_manager->discardLastUndo();
    QCOMPARE(m_manager->undoHistory().paths(), before.paths);
    QCOMPARE(m_manager->undoHistory().position(), before.position);
    // The base path is compared too: losing it after an undo would change how the current state is
    // kept, even with list and position intact.
    QCOMPARE(m_manager->undoHistory().basePath(), before.basePath);
    QCOMPARE(stateOf(afterDiscard == QLatin1String("undo") ? m_manager->loadUndoSnapshot()
                                                           : m_manager->loadRedoSnapshot()),
             loaded);
}

void TestProjectUndoHistory::anEditThatChangedNothingLeavesNoStep_data()
{
    // S0 recorded, S1 current, then the actions: "record" (the step of an edit about to be made), "S<n>" (the state
    // becomes it), "drop" (the edit has ended: its step goes if it changed nothing), "discard" (a gesture that
    // ended without a change takes its step back), "undo" and "redo" (each loading the state listed, which becomes
    // the current one).
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("loaded");
    // The recording stored S1, and S1 is still current. If the step stayed, the first undo would
    // load S1 and seem to do nothing.
    QTest::newRow("unchanged, dropped") << QStringList{"record", "drop", "undo", "redo"} << QStringList{"S0", "S1"};
    QTest::newRow("unchanged twice") << QStringList{"record", "drop", "record", "drop", "undo", "undo"}
                                     << QStringList{"S0", "<none>"};
    QTest::newRow("changed, kept") << QStringList{"record", "S2", "drop", "undo", "undo"} << QStringList{"S1", "S0"};
    // Two recordings of the same state leave one step, so the second undo already reaches S0
    // instead of loading S1 once more.
    QTest::newRow("recorded twice before a change") << QStringList{"record", "record", "S2", "undo", "undo"}
                                                    << QStringList{"S1", "S0"};
    // The discard must leave the earlier S0 in place even though the second recording had added no
    // state of its own.
    QTest::newRow("recorded twice, then discarded") << QStringList{"record", "record", "discard", "undo", "redo"}
                                                    << QStringList{"S0", "S1"};
    // Recording after the undo cuts off S2. Dropping the unchanged step has to restore the list as
    // it was, not just remove the newest entry.
    QTest::newRow("after an undo, keeping the redo") << QStringList{"record", "S2", "undo", "record", "drop", "redo"}
                                                     << QStringList{"S1", "S2"};
    // The drop finds no recording made after the undo, so it must leave the list and the waiting
    // redo alone.
    QTest::newRow("nothing recorded since an undo") << QStringList{"record", "S2", "undo", "drop", "redo"}
                                                    << QStringList{"S1", "S2"};
}

void TestProjectUndoHistory::anEditThatChangedNothingLeavesNoStep()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, loaded);
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QStringList states;
    for (const QString &action : qAsConst(actions)) {
        if (action == QLatin1String("record")) {
            QCOMPARE(record(), 0);
        } else if (action == QLatin1String("drop")) {
            m_manager->dropUnchangedUndo();
        } else if (action == QLatin1String("discard")) {
            m_manager->discardLastUndo();
        } else if (action.startsWith(QLatin1Char('S'))) {
            setState(action);
        } else {
            const QString state = stateOf(action == QLatin1String("undo") ? m_manager->loadUndoSnapshot()
                                                                           : m_manager->loadRedoSnapshot());
            states << state;
            if (state != QLatin1String("<none>"))
                setState(state);
        }
    }
    QCOMPARE(states, loaded);
}

void TestProjectUndoHistory::malformedSnapshotLeavesTheHistoryWhereItWas()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S2"));
    // The elements are left open, so the file can be read up to the segment and fails only later.
    // A snapshot that is damaged in part must count as a failure as a whole.
    QVERIFY(writeFileContent(snapshot(1), "<?xml version=\"1.0\"?><Project><Segment Text=\"S1\"><Transitions>"));
    QVERIFY(!m_manager->loadUndoSnapshot());
    // The current state was kept as the base; the failed step itself is taken back, so the next undo tries again.
    const ProjectUndoHistory &history = m_manager->undoHistory();
    // Two recordings and the base make three entries. The position is 2, on the base, not on the
    // entry that could not be loaded.
    QCOMPARE(history.count(), 3);
    QCOMPARE(history.position(), 2);
    QVERIFY(!m_manager->loadUndoSnapshot());
    QCOMPARE(history.position(), 2);

    // A missing file must be handled like a damaged one: no state is loaded and the position does
    // not move.
    QVERIFY(QFile::remove(snapshot(1)));
    QVERIFY(!m_manager->loadUndoSnapshot());
    QCOMPARE(history.position(), 2);
    // The position is on the last entry, so there is nothing ahead to redo. A failed undo must not
    // open a redo.
    QVERIFY(!m_manager->loadRedoSnapshot());
}

void TestProjectUndoHistory::undoIsRefusedWhenTheCurrentStateCannotBeKept()
{
    QCOMPARE(record(), 0);
    setState(QStringLiteral("S1"));
    // The base snapshot's file cannot be written: a directory stands in its place.
    QVERIFY(QDir().mkpath(snapshot(1)));
    QVERIFY(!m_manager->loadUndoSnapshot());
    // Nothing may move when the base cannot be written: going back to S0 would lose S1 for good,
    // as no file holds it. Once the obstacle is gone, the same undo succeeds.
    QCOMPARE(m_manager->undoHistory().paths(), QStringList{snapshot(0)});
    QCOMPARE(m_manager->undoHistory().position(), 0);
    QVERIFY(QDir().rmdir(snapshot(1)));
    QCOMPARE(stateOf(m_manager->loadUndoSnapshot()), QStringLiteral("S0"));
}

void TestProjectUndoHistory::snapshotsAreWrittenOnOneLine()
{
    QCOMPARE(record(), 0);
    const QByteArray content = fileContent(snapshot(0));
    QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><Segment "));
    // The first line end must be the last byte. A file without any would fail as well, since
    // indexOf then gives -1.
    QCOMPARE(content.indexOf('\n'), content.size() - 1); // the writer's closing line end only
}

void TestProjectUndoHistory::removingTheHistoryNeverFollowsLinks()
{
    QTemporaryDir outside;
    QVERIFY(writeFileContent(outside.filePath(QStringLiteral("precious.txt")), "keep"));
    QCOMPARE(record(), 0);
    const QString history = ProjectManager::historyDirectory(QStringLiteral("Trip"), QString());
    // The link stands inside the history directory and leads to a directory elsewhere. Removal
    // must delete the link itself; descending through it would delete the file outside.
    QVERIFY(QFile::link(outside.path(), history + QStringLiteral("/link")));
    m_manager->removeHistory(QStringLiteral("Trip"), QString());
    QVERIFY(!QFileInfo::exists(history));
    // The list is emptied along with the files, or an undo would look for snapshots that are gone.
    QCOMPARE(m_manager->undoHistory().count(), 0);
    QCOMPARE(fileContent(outside.filePath(QStringLiteral("precious.txt"))), QByteArray("keep"));
    // Removing a history that is gone is no failure.
    m_manager->removeHistory(QStringLiteral("Trip"), QString());
}

KLZ_TEST_GUILESS_MAIN(TestProjectUndoHistory)
#include "tst_projectundohistory.moc"
