#pragma once

#include "media/photolibrarysnapshot.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

// The photo library as the pickers list it: one walk of the library folders, made off the GUI thread, and kept
// up to date. The watcher watches every library folder (and the folders below them, as they come and go) and, once
// the folders have been quiet for a moment, walks the library again and compares. A file that is only rewritten in
// place changes no listing and is not reported; names that appear or disappear are.
//
// A walk is never seen half done: snapshot() is the last walk that ended (empty until the first one has), and a
// change noticed while a walk runs is walked again after it.
//
// GUI thread; the walks run on a thread of their own and hand their result back to the GUI thread.
class PhotoLibraryWatcher : public QObject
{
    Q_OBJECT

public:
    // Starts the first walk and starts watching.
    explicit PhotoLibraryWatcher(QObject *parent = nullptr);
    ~PhotoLibraryWatcher() override;

    // The watcher every lister shares, made (and the library walked) when none is alive: the pickers opened one
    // after the other, or side by side, walk the library once. It lives for as long as someone holds it.
    static std::shared_ptr<PhotoLibraryWatcher> shared();
    // Makes the shared watcher now and keeps it for as long as the application object lives, so that the walk is
    // done before the first picker opens. The application's start-up calls it.
    static void keepSharedForApplication();

    // Whether the first walk has ended: until then snapshot() is empty and means nothing.
    bool isReady() const { return m_ready; }
    // The latest walk that ended.
    const PhotoLibrarySnapshot &snapshot() const { return m_snapshot; }

    // How long the folders must be quiet before the library is walked again: a copy of many files is one change.
    static constexpr int kQuietMilliseconds = 250;

signals:
    // The first walk has ended: snapshot() holds the whole library.
    void ready();
    // Assets that appeared and that went away since the last report, by identifier, in the order of the new walk
    // (inserted) and of the old one (removed). Emitted only when either is not empty; snapshot() is the new walk.
    void libraryChanged(const QStringList &inserted, const QStringList &removed);

private:
    void walk();
    void walkEnded(PhotoLibrarySnapshot fresh);
    void watchFolders();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    PhotoLibrarySnapshot m_snapshot;
    bool m_ready = false;
    bool m_walking = false;
    bool m_walkAgain = false;
    // Held by the watcher alone: a walk that ends after the watcher is gone finds it expired and drops its result.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
