/*
 * Reads the music library and exports songs on worker threads, and hands both results back to the
 * GUI thread. The constructor starts the scan; loadMusic() then installs the folders with none
 * current, and the rows stay empty until selectFolder() picks one. A worker never touches the
 * model: it posts to the application object, and only there is the guarded pointer tested, on the
 * thread the model lives and dies on.
 */
#include "media/localmusicmodel.h"

#include "media/musiclibrary.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

namespace {

// Runs work on a thread of its own that deletes itself when done.
template <typename Work>
void runDetached(Work work)
{
    // The work may still run after the caller has returned, so it must capture copies, not
    // references to the caller's locals.
    QThread *thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace

LocalMusicModel::LocalMusicModel(QObject *parent) : QAbstractListModel(parent)
{
    const QString folder = nativeMusicFolder();
    // Only a folder that exists and cannot be read counts as denied; an empty or absent path still
    // goes on to the scan.
    if (!folder.isEmpty() && QFileInfo(folder).exists() && !QFileInfo(folder).isReadable()) {
        m_errorMessage = tr("Music access denied");
        // Queued, because nobody can have connected to the signal while the constructor is still
        // running.
        QMetaObject::invokeMethod(this, [this] { emit errorOccurs(m_errorMessage); }, Qt::QueuedConnection);
        return;
    }
    const QString allSongs = tr("iTunes Music");
    QPointer<LocalMusicModel> self(this);
    runDetached([self, allSongs] {
        const QVector<MusicFolder> folders = MusicLibrary_Scan(allSongs);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, folders] {
            if (self)
                self->loadMusic(folders);
        }, Qt::QueuedConnection);
    });
}

void LocalMusicModel::loadMusic(const QVector<MusicFolder> &folders)
{
    beginResetModel();
    // The old index may not exist in the new list; with -1, rowCount() and data() answer without
    // indexing it.
    m_current = -1;
    m_folders = folders;
    endResetModel();
    emit musicLoaded();
}

int LocalMusicModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_current < 0 ? 0 : m_folders.at(m_current).songs.size();
}

QVariant LocalMusicModel::data(const QModelIndex &index, int role) const
{
    if (m_current < 0 || !index.isValid() || index.row() >= m_folders.at(m_current).songs.size())
        return QVariant();
    const MusicItem &item = *m_folders.at(m_current).songs.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case ArtistRole:
        return item.artist;
    case ResPathRole:
        return item.resPath;
    case DurationRole:
        return item.duration;
    case ArtworkRole:
        return item.artwork;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LocalMusicModel::roleNames() const
{
    return {{NameRole, "name"}, {ArtistRole, "artist"}, {ResPathRole, "resPath"}, {DurationRole, "duration"},
            {ArtworkRole, "artwork"}};
}

void LocalMusicModel::setProjectDir(const QString &dir)
{
    if (dir == m_projectDir)
        return;
    m_projectDir = dir;
    emit projectDirChanged();
}

QStringList LocalMusicModel::getFolderList() const
{
    QStringList names;
    for (const MusicFolder &folder : m_folders)
        names.append(folder.name);
    return names;
}

int LocalMusicModel::musicCountInFolder(int folderIndex) const
{
    return folderIndex >= 0 && folderIndex < m_folders.size() ? m_folders.at(folderIndex).songs.size() : 0;
}

QString LocalMusicModel::selectFolder(int folderIndex)
{
    if (m_folders.isEmpty())
        return QString();
    const int previous = m_current;
    // With 3 folders, 7 and -1 both become 0. Choosing the current folder again still resets the
    // rows, but emits no folderChanged.
    const int index = folderIndex >= 0 && folderIndex < m_folders.size() ? folderIndex : 0;
    beginResetModel();
    m_current = index;
    endResetModel();
    if (index != previous)
        emit folderChanged();
    return m_folders.at(index).name;
}

void LocalMusicModel::copyMusicToProjectDirectoryAsync(const QString &musicPath, const QString &namePrefix)
{
    // Without a project directory the call ends with no signal at all, completion included.
    if (m_projectDir.isEmpty())
        return;
    emit showWaitingHUD(tr("Opening music..."));
    QPointer<LocalMusicModel> self(this);
    // Copied now, so that a later setProjectDir() does not redirect a running export.
    const QString dir = m_projectDir;
    runDetached([self, musicPath, dir, namePrefix] {
        int error = 0;
        const QString path = IOSMusic_copyMusicToDirectory(musicPath, dir, namePrefix, &error);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, path, error] {
            // Nobody is left to insert the song: its copy would lie in the project unused.
            if (!self) {
                if (!path.isEmpty())
                    QFile::remove(path);
                return;
            }
            emit self->hideWaitingHUD();
            emit self->copyMusicToProjectDirectoryComplete(path, error);
        }, Qt::QueuedConnection);
    });
}
