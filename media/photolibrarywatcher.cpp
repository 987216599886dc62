#include "media/photolibrarywatcher.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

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

// One thread of its own: walks run one at a time, and neither wait behind the thumbnail jobs of the global pool nor
// hold them up. A walk only reads: the process may end while one runs.
class PhotoLibraryWalks : public QThreadPool
{
public:
    PhotoLibraryWalks()
    {
        setMaxThreadCount(1);
        setObjectName(QStringLiteral("com.korvane.photolibrarywalks"));
    }
};

Q_GLOBAL_STATIC(PhotoLibraryWalks, g_walks)

std::weak_ptr<PhotoLibraryWatcher> g_shared;
} // namespace

PhotoLibraryWatcher::PhotoLibraryWatcher(QObject *parent)
    : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &PhotoLibraryWatcher::walk);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_quiet, qOverload<>(&QTimer::start));
    watchFolders();
    walk();
}

PhotoLibraryWatcher::~PhotoLibraryWatcher() = default;

std::shared_ptr<PhotoLibraryWatcher> PhotoLibraryWatcher::shared()
{
    std::shared_ptr<PhotoLibraryWatcher> watcher = g_shared.lock();
    if (!watcher) {
        watcher = std::make_shared<PhotoLibraryWatcher>();
        g_shared = watcher;
    }
    return watcher;
}

void PhotoLibraryWatcher::keepSharedForApplication()
{
    // A child of the application object: it lets go of the watcher as the application object is destroyed.
    class Keeper : public QObject
    {
    public:
        explicit Keeper(QObject *parent) : QObject(parent), m_watcher(PhotoLibraryWatcher::shared()) {}

    private:
        const std::shared_ptr<PhotoLibraryWatcher> m_watcher;
    };
    new Keeper(QCoreApplication::instance());
}

void PhotoLibraryWatcher::walk()
{
    if (m_walking) {
        m_walkAgain = true;
        return;
    }
    m_walking = true;
    const std::weak_ptr<char> alive = m_alive;
    g_walks()->start([this, alive] {
        PhotoLibrarySnapshot fresh = PhotoLibrarySnapshot::scan();
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application, [this, alive, fresh = std::move(fresh)]() mutable {
                if (alive.lock())
                    walkEnded(std::move(fresh));
            },
            Qt::QueuedConnection);
    });
}

void PhotoLibraryWatcher::walkEnded(PhotoLibrarySnapshot fresh)
{
    m_walking = false;
    const bool first = !m_ready;
    const QStringList inserted = identifiersNotIn(fresh.assets(), identifiersOf(m_snapshot.assets()));
    const QStringList removed = identifiersNotIn(m_snapshot.assets(), identifiersOf(fresh.assets()));
    m_snapshot = std::move(fresh);
    m_ready = true;
    watchFolders();
    if (m_walkAgain) {
        m_walkAgain = false;
        walk();
    }
    if (first) {
        emit ready();
        return;
    }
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
    // The library folders themselves from the start: a change during the first walk is walked again after it.
    QSet<QString> wanted(m_snapshot.folders().cbegin(), m_snapshot.folders().cend());
    for (const QString &library : PhotoLibrary::folders())
        wanted.insert(library);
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
