#pragma once

#include <QString>
#include <QStringList>

// The undo snapshots of the open project: the files' paths, oldest first, and the position of the entry that the
// next step back returns. Entry i is always the snapshot file numbered i. The current state is never an entry of
// its own until an undo at the end of the list records it as the pending "base"; from then on, stepping moves over
// entries that hold the current state (the one after the position after a step back, the one at the position after
// a step forward). Every operation keeps the position within -1..count-1, whatever sequence of calls it gets, so a
// step can never reach outside the list.
// No lock: the owning ProjectManager records under its mutex and steps on the GUI thread.
class ProjectUndoHistory
{
public:
    int count() const { return m_state.paths.size(); }
    int position() const { return m_state.position; }
    bool afterUndo() const { return m_state.afterUndo; }
    QString basePath() const { return m_state.basePath; }
    const QStringList &paths() const { return m_state.paths; }
    // Whether the entry at the position holds the current state: the last step was forward (a redo), or the base
    // has just been recorded there.
    bool positionHoldsCurrentState() const;
    // The number of the next snapshot file. Normally the one after the position, so a recording after undos reuses
    // the file of the first entry it drops, which holds the current state. When the entry at the position holds the
    // current state, that entry's own number: the recording writes the same state again in its place, and the
    // entries after it (whose files a discard may bring back) are never written over.
    int nextSnapshotNumber() const { return positionHoldsCurrentState() ? m_state.position : m_state.position + 1; }

    // The entry at the position, which then moves back by one; empty when there is none.
    QString stepBack();
    // Forward by 2 right after a step back (the entry at the position is the state reached by it), else by 1;
    // the entry then at the position, or empty when that would pass the end.
    QString stepForward();
    // Records path as the state before the next edit, remembering the history as it was for restoreSaved: the
    // redo branch after the position goes; path is appended, or, when the entry at the position already holds the
    // current state, takes that entry's place (the base, if pending, is settled).
    void push(const QString &path);
    // Pushes path as the base when no base is pending; otherwise nothing. Not a recording restoreSaved takes back.
    void pushBase(const QString &path);
    // Empty, position -1, nothing saved to restore.
    void clear();
    // Takes back the last push, when it is the last change of the history: the state before it again. Nothing
    // when the history has stepped since, a recording failed since (forgetSaved), or it was taken back already.
    void restoreSaved();
    // A recording failed: there is nothing of it to take back, and restoreSaved must not take back an earlier one.
    void forgetSaved() { m_restorable = false; }

    // The stepping state, for callers that must undo a step whose file then cannot be read.
    struct State
    {
        QStringList paths;
        int position = -1;
        bool afterUndo = false;
        QString basePath;
    };
    State state() const { return m_state; }
    void setState(const State &state);

private:
    State m_state;
    State m_saved;
    bool m_restorable = false;
};
