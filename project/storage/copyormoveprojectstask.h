#pragma once

#include <QPair>
#include <QStringList>
#include <QThread>

// Copies or moves project directories into a destination folder of the projects tree, one after the other, on a
// thread of its own. A target whose name is taken gets the first free "name (n)", its base shortened when the number would not fit. A copy appears whole or not at
// all (it is staged and renamed into place), and the whole copy is refused before anything starts when the
// destination's file system has less free space than the sources take. The first failing item ends the run;
// items done before it stay done. Sources and destination must lie inside the projects tree, and no item may be
// copied or moved into itself.
//
// Threads: made, started and read on the GUI thread; run() and progressChanged on the worker's thread. Owned by
// its parent (the projects list model), which reads result() after the thread has finished and then deletes it.
class CopyOrMoveProjectsTask : public QThread
{
    Q_OBJECT

public:
    CopyOrMoveProjectsTask(QObject *parent, const QStringList &sources, const QString &destinationDirectory,
                           bool copy);

    // (succeeded, items done). Read after the thread has finished.
    QPair<bool, int> result() const { return qMakePair(m_succeeded, m_doneCount); }
    // Why the run failed; empty after success. Read after the thread has finished.
    QString errorText() const { return m_errorText; }

signals:
    // The fraction of the items done, after each item.
    void progressChanged(float progress);

protected:
    void run() override;

private:
    bool checkFreeSpace();
    bool fail(const QString &text);

    bool m_copy;
    QStringList m_sources;
    QString m_destinationDirectory;
    bool m_succeeded = false;
    int m_doneCount = 0;
    QString m_errorText;
};
