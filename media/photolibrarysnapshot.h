#pragma once

#include "media/photolibrary.h"

#include <QStringList>
#include <QVector>

struct PhotoAlbum
{
    QString title;
    QVector<PhotoAsset> assets; // newest first
};

// One walk of the library folders: every asset, newest first, and the folders walked. Albums are "All Photos"
// followed by one album per folder that holds assets directly (the folder's path below its library folder is its
// title; a folder of that name in both library folders, such as the application's own "Klipzar", is one album).
// Symbolic links to folders are not followed, so a link back up the tree cannot make the walk endless.
//
// A value: made on any thread, read on any thread, never changed once made.
class PhotoLibrarySnapshot
{
public:
    // Walks the folders on the calling thread (file names and times only; no file is opened).
    static PhotoLibrarySnapshot scan();

    // Newest first; assets of one time by identifier.
    const QVector<PhotoAsset> &assets() const { return m_assets; }
    // Every folder walked, the library folders first.
    const QStringList &folders() const { return m_folders; }

    // The albums holding assets of the given kinds (a bit set of PhotoAssetMediaType values: 1 pictures, 2 videos):
    // "All Photos" (not translated) with all of them first, then the folder albums by title in natural order
    // ("Trip 2" before "Trip 10", letter case ignored; the "C" locale has no collation of its own and orders by code
    // point). An album with no such asset is left out, "All Photos" too.
    QVector<PhotoAlbum> albums(int mediaTypes) const;

private:
    QVector<PhotoAsset> m_assets;
    QStringList m_folders;
};
