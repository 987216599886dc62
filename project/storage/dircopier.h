#pragma once

#include <QString>
#include <QThread>

// Copies one project directory for a duplicate, on a thread of its own. The destination is made empty by the
// caller beforehand; it is filled whole or not at all (the copy is staged and renamed into place), so after a
// failure it is still there and still empty. Both directories must lie inside the projects tree; a copy into the
// source itself, or one larger than the free space, is refused.
//
// Threads: made, started and read on the GUI thread; run() and progressChanged on the worker's thread. Owned by
// its parent (the projects list model), which reads result() after the thread has finished and then deletes it.
class DirCopier : public QThread
{
    Q_OBJECT

public:
    DirCopier(QObject *parent, const QString &source, const QString &destination);

    // Read after the thread has finished.
    bool result() const { return m_result; }
    QString errorText() const { return m_errorText; }

signals:
    // Bytes copied as a fraction of all.
    void progressChanged(float progress);

protected:
    void run() override;

private:
    QString m_source;
    QString m_destination;
    bool m_result = false;
    QString m_errorText;
};
