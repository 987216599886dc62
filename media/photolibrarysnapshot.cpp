#include "media/photolibrarysnapshot.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {
bool newerFirst(const PhotoAsset &a, const PhotoAsset &b)
{
    if (a.creationDate != b.creationDate)
        return a.creationDate > b.creationDate;
    return a.localIdentifier < b.localIdentifier;
}
} // namespace

// Each library folder is walked under its own key; a library folder inside another is left to its own walk, which
// gives its files the deeper folder's identifiers. Identifiers come from the walked names (hidden names are not
// listed), and every file is looked at once.
PhotoLibrarySnapshot PhotoLibrarySnapshot::scan()
{
    PhotoLibrarySnapshot snapshot;
    const QVector<PhotoLibrary::Folder> libraries = PhotoLibrary::existingFolders();
    QSet<QString> libraryPaths;
    for (const PhotoLibrary::Folder &library : libraries) {
        snapshot.m_folders.append(library.path);
        libraryPaths.insert(library.path);
    }
    for (const PhotoLibrary::Folder &library : libraries) {
        QStringList pending{library.path};
        while (!pending.isEmpty()) {
            const QString folder = pending.takeFirst();
            if (folder != library.path)
                snapshot.m_folders.append(folder);
            // Without QDir::Hidden, hidden files and folders are not listed.
            const QFileInfoList entries =
                QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            QStringList subfolders;
            for (const QFileInfo &entry : entries) {
                const QString path = entry.absoluteFilePath();
                if (entry.isDir()) {
                    if (!entry.isSymLink() && !libraryPaths.contains(path))
                        subfolders.append(path);
                    continue;
                }
                PhotoAsset asset;
                if (PhotoLibrary::assetOfFile(library.key + path.mid(library.path.size()), entry, &asset))
                    snapshot.m_assets.append(asset);
            }
            pending = subfolders + pending;
        }
    }
    std::sort(snapshot.m_assets.begin(), snapshot.m_assets.end(), newerFirst);
    return snapshot;
}

QVector<PhotoAlbum> PhotoLibrarySnapshot::albums(int mediaTypes) const
{
    // The whole library's album has a fixed title, as the photo library names it where it has no album of its own.
    PhotoAlbum all{QStringLiteral("All Photos"), {}};
    QMap<QString, PhotoAlbum> byFolder;
    for (const PhotoAsset &asset : m_assets) {
        if (!(asset.mediaType & mediaTypes))
            continue;
        all.assets.append(asset);
        if (!asset.album.isEmpty()) {
            PhotoAlbum &album = byFolder[asset.album];
            album.title = asset.album;
            album.assets.append(asset);
        }
    }
    QVector<PhotoAlbum> result;
    if (all.assets.isEmpty())
        return result;
    result.append(all);
    QVector<PhotoAlbum> folders = byFolder.values().toVector();
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(folders.begin(), folders.end(), [&collator](const PhotoAlbum &a, const PhotoAlbum &b) {
        return collator.compare(a.title, b.title) < 0;
    });
    result += folders;
    return result;
}
