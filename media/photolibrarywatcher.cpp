#include "media/photolibrarywatcher.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

namespace {
QStringList identifiersNotIn(const QVector<PhotoAsset> &assets, const QSet<QString> &others)
{
    QStringList result;
    for (const PhotoAsset &asset : assets) {
        if (!others.contains(asset.localIdentifier))
            result.append(asset.localIdentifier);
    }
    return result;
}

QSet<QString> identifiersOf(const QVector<PhotoAsset> &assets)
{
    QSet<QString> result;
    result.reserve(assets.size());
    for (const PhotoAsset &asset : assets)
        result.insert(asset.localIdentifier);
    return result;
}
} // namespace

PhotoLibraryWatcher::PhotoLibraryWatcher(QObject *parent)
    : QObject(parent)
    , m_snapshot(PhotoLibrarySnapshot::scan())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &PhotoLibraryWatcher::rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_quiet, qOverload<>(&QTimer::start));
    watchFolders();
}

void PhotoLibraryWatcher::rescan()
{
    PhotoLibrarySnapshot fresh = PhotoLibrarySnapshot::scan();
    const QStringList inserted = identifiersNotIn(fresh.assets(), identifiersOf(m_snapshot.assets()));
    const QStringList removed = identifiersNotIn(m_snapshot.assets(), identifiersOf(fresh.assets()));
    m_snapshot = std::move(fresh);
    watchFolders();
    if (inserted.isEmpty() && removed.isEmpty())
        return;
    qDebug() << "Photo library changed:" << inserted.size() << "inserted," << removed.size() << "removed";
    emit libraryChanged(inserted, removed);
}

void PhotoLibraryWatcher::watchFolders()
{
    // A library folder that does not exist yet is awaited in its parent (the first save makes Videos/Klipzar, and
    // with it Videos when it was missing); once it exists, its parent is no longer watched, so that the busy home
    // folder does not make the library walk again.
    QSet<QString> wanted(m_snapshot.folders().cbegin(), m_snapshot.folders().cend());
    for (const QString &library : {nativePicturesFolder(), nativeVideosFolder()}) {
        if (!library.isEmpty() && !QFileInfo(library).isDir())
            wanted.insert(QFileInfo(library).absolutePath());
    }
    const QStringList watched = m_watcher.directories();
    const QSet<QString> watching(watched.cbegin(), watched.cend());
    QStringList gone;
    for (const QString &folder : watched) {
        if (!wanted.contains(folder))
            gone.append(folder);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString &folder : qAsConst(wanted)) {
        if (!watching.contains(folder) && QFileInfo(folder).isDir())
            added.append(folder);
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}
