#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

// The photo library of this desktop: the pictures and videos inside the user's Pictures and Videos folders
// (app/platform/nativephotolibraryfolders.h), at any depth, leaving out hidden files and folders. Access is always
// granted: the folders are the user's own.
//
// An asset's local identifier is its library folder's key, "Pictures" or "Videos", followed by its path relative to
// that folder ("Pictures/Trips/2024/beach.jpg"): stable across runs and machines for as long as the file stays where
// it is, and the way back to the file. Whether a file is a picture or a video is decided by its name (pictures in a
// format the image reader decodes, any video type), so listing never opens a file.
//
// Any thread: everything here is computed from the folders and the file system on each call.

enum PhotoAssetMediaType {
    PhotoAssetMediaTypeUnknown = 0,
    PhotoAssetMediaTypeImage = 1,
    PhotoAssetMediaTypeVideo = 2,
};

struct PhotoAsset
{
    QString localIdentifier;
    QString path;              // absolute
    PhotoAssetMediaType mediaType = PhotoAssetMediaTypeUnknown;
    QDateTime creationDate;    // the file's modification time: what copies and camera imports keep
    QString album;             // the folder below the library folder, "Trips/2024"; empty directly inside it
};

class PhotoLibrary
{
public:
    // The library folders that exist, Pictures first.
    static QStringList folders();

    // The identifier of the file at path; empty when it lies outside the library folders or in a hidden place.
    static QString localIdentifierForPath(const QString &path);
    // The absolute path an identifier names; empty when it is not one of the library's: a missing or unknown folder
    // key, an empty part (so no absolute remainder) or a hidden one (so no "." or "..": no identifier reaches
    // outside the folders).
    // The file need not exist.
    static QString pathForLocalIdentifier(const QString &localIdentifier);

    // Whether a path relative to a library folder names a place the library lists: no part of it empty or hidden (so
    // no "." or ".."). The music library (media/musiclibrary.h) keeps to the same rule.
    static bool isListedRelativePath(const QString &relative);

    // The kind of media a file name stands for.
    static PhotoAssetMediaType mediaTypeOfFileName(const QString &fileName);

    // The asset an identifier names, when that file exists, is a regular file and is a picture or a video; false
    // otherwise (asset untouched).
    static bool fetchAsset(const QString &localIdentifier, PhotoAsset *asset);
    // The same for a file already looked at (the walk's entries), named by its identifier: no second look at the
    // disk.
    static bool assetOfFile(const QString &localIdentifier, const QFileInfo &file, PhotoAsset *asset);

    // The library folders that exist, Pictures first, each with its key ("Pictures", "Videos").
    struct Folder
    {
        QString key;
        QString path;
    };
    static QVector<Folder> existingFolders();
};
