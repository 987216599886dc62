#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The undo history of a drawing canvas. Each pushed picture is written as a PNG file in the cache directory
// "DrawingHistory" by a one-thread pool, in push order, and only its path is kept; a pop reads the newest file back
// and deletes it. Files are named by the push time in milliseconds, moved forward to the next free number when
// two pushes meet in one millisecond. Destroying the history removes its files.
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

    // Queues the write of a copy of picture and returns at once. A null picture makes an entry that pops as null.
    void push(const QPixmap &picture);
    // True while a write is running or queued; the canvas shows a waiting indicator meanwhile.
    bool isBusy() const;
    bool canPop() const;
    // Takes the newest entry off the history: its picture (null when the history is empty or the file could not be
    // written or read) and deletes its file. Waits for the writes still pending, so a pop never reads a file that
    // is half written.
    QPixmap pop();

    // Where the files go.
    QString directory() const { return m_directory; }

private:
    QString nextPath();

    QStringList m_paths;
    QString m_directory;
    bool m_ownDirectory = false;
    qint64 m_lastStamp = 0;
};
