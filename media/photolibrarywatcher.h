#pragma once

#include "media/photolibrarysnapshot.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Reports changes of the photo library: it watches every library folder (and the folders below them, as they come
// and go) and, once the folders have been quiet for a moment, walks the library again and compares. A file that
// is only rewritten in place changes no listing and is not reported; names that appear or disappear are.
//
// GUI thread: the walk runs there, on the watcher's timer.
class PhotoLibraryWatcher : public QObject
{
    Q_OBJECT

public:
    // Walks the library once and starts watching.
    explicit PhotoLibraryWatcher(QObject *parent = nullptr);

    // The latest walk.
    const PhotoLibrarySnapshot &snapshot() const { return m_snapshot; }

    // How long the folders must be quiet before the library is walked again: a copy of many files is one change.
    static constexpr int kQuietMilliseconds = 250;

signals:
    // Assets that appeared and that went away since the last report, by identifier, in the order of the new walk
    // (inserted) and of the old one (removed). Emitted only when either is not empty; snapshot() is the new walk.
    void libraryChanged(const QStringList &inserted, const QStringList &removed);

private:
    void rescan();
    void watchFolders();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    PhotoLibrarySnapshot m_snapshot;
};
