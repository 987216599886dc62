#pragma once

#include <QString>
#include <QStringList>

// The undo snapshots of the open project: the files' paths, oldest first, and the position of the entry that the
// next step back returns. The current state is never an entry of its own until an undo at the end of the list
// records it as the pending "base". Every operation keeps the position within -1..count-1, whatever sequence of
// calls it gets, so a step can never reach outside the list.
// No lock: the owning ProjectManager records under its mutex and steps on the GUI thread.
class ProjectUndoHistory
{
public:
    int count() const { return m_state.paths.size(); }
    int position() const { return m_state.position; }
    bool afterUndo() const { return m_state.afterUndo; }
    QString basePath() const { return m_state.basePath; }
    const QStringList &paths() const { return m_state.paths; }
    // The number of the next snapshot file: the one after the position, so a recording after undos reuses the
    // file of the first entry it drops.
    int nextSnapshotNumber() const { return m_state.position + 1; }

    // The entry at the position, which then moves back by one; empty when there is none.
    QString stepBack();
    // Forward by 2 right after a step back (the entry at the position is the state reached by it), else by 1;
    // the entry then at the position, or empty when that would pass the end.
    QString stepForward();
    // Drops the redo branch and appends path, remembering the state before for restoreSaved. At the last entry
    // with a base pending, the base already holds the state being recorded: the base is settled, path not added.
    void push(const QString &path);
    // Pushes path as the base when no base is pending; otherwise nothing.
    void pushBase(const QString &path);
    // Empty, position -1, nothing saved to restore.
    void clear();
    // Back to the state before the last push that changed the list.
    void restoreSaved();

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
};
