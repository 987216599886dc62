#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The undo and redo history of a drawing canvas. Each pushed picture is written as a PNG file in the cache directory
// "DrawingHistory" by a one-thread pool, in push order, and only its path is kept; a pop reads the newest file back
// and deletes it. Files are named by the push time in milliseconds, moved forward to the next free number when
// two pushes meet in one millisecond. Undo and redo move the canvas's picture between two such lists: each keeps
// the picture it replaces on the other list, and a new step forgets what could be redone. Destroying the history
// removes its files.
//
// GUI thread only (the list of paths has no lock); the write tasks touch only their own picture and file. The canvas
// is the parent and owns the history.
class HistoryDataCompressionTaskManager : public QThreadPool
{
    Q_OBJECT

public:
    // Creates the directory "DrawingHistory" in the cache location (the cache location itself when that fails).
    // Files left there by an earlier run are not read.
    explicit HistoryDataCompressionTaskManager(QObject *parent);
    // Drops the writes not yet started, waits for the one running, then removes the directory with everything in
    // it (or, in the cache location, the files of this history).
    ~HistoryDataCompressionTaskManager() override;

    // A new step: queues the write of a copy of picture and returns at once, and forgets what could be redone. A
    // null picture makes an entry that pops as null.
    void push(const QPixmap &picture);
    // True while a write is running or queued; the canvas shows a waiting indicator meanwhile.
    bool isBusy() const;
    bool canPop() const;
    // Takes the newest entry off the history: its picture (null when the history is empty or the file could not be
    // written or read) and deletes its file. Waits for the writes still pending, so a pop never reads a file that
    // is half written.
    QPixmap pop();

    // Undo: pop, keeping current (the picture the popped one replaces) for a redo. Nothing is kept when the popped
    // entry is null.
    QPixmap undo(const QPixmap &current);
    bool canRedo() const;
    // Redo: the picture the newest undo replaced (null when there is none), keeping current for an undo.
    QPixmap redo(const QPixmap &current);

    // Where the files go.
    QString directory() const { return m_directory; }

private:
    QString nextPath();
    void append(QStringList *paths, const QPixmap &picture);
    QPixmap take(QStringList *paths);

    QStringList m_paths;
    QStringList m_redoPaths;
    // Redo entries a new step gave up; their files go once their writes are done.
    QStringList m_forgottenPaths;
    QString m_directory;
    bool m_ownDirectory = false;
    qint64 m_lastStamp = 0;
};
