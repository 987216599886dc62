#pragma once

#include "media/photolibrarysnapshot.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <QVector>

#include <memory>

class MediaAssets;
class PhotoLibraryWatcher;

// Receives the album lister's reports. GUI thread.
class MediaAssetsDelegate
{
public:
    virtual ~MediaAssetsDelegate() = default;
    // The albums were listed again (error 0), or the library could not be read (error 1: "Media access denied").
    virtual void mediaAssetsDidLoadComplete(MediaAssets *assets, int error) = 0;
    // Assets of the lister's kinds came or went: the albums should be listed again.
    virtual void mediaAssetsDidPhotoLibraryChange(MediaAssets *assets) = 0;
};

// One day of an album: its midnight and the album position of its newest asset.
struct MediaAssetsDay
{
    QDate date;
    int index = 0;
};

// The albums of the photo library for one kind of media, as the pickers browse them: "All Photos" first, then one
// album per folder (media/photolibrarysnapshot.h), each newest first; an album without an asset of the lister's
// kinds is not listed. An album index is a position in that list, an asset index a position inside one album (0 is
// its newest). Out-of-range indexes answer nothing, 0 or an empty text, never an error.
//
// The lister reads the walk of the library that every lister shares (PhotoLibraryWatcher::shared()) and tells its
// delegate when assets of its kinds came or went; files rewritten in place are no change. While the library's first
// walk runs, a listing waits for it: a lister never lists part of a walk.
//
// GUI thread.
class MediaAssets
{
public:
    MediaAssets();
    ~MediaAssets();
    MediaAssets(const MediaAssets &) = delete;
    MediaAssets &operator=(const MediaAssets &) = delete;

    // The kinds listed, a bit set of PhotoAssetMediaType (1 pictures, 2 videos); starts watching the library.
    void initWithType(int type);
    void setDelegate(MediaAssetsDelegate *delegate) { m_delegate = delegate; }

    // Lists the albums again from the latest walk and tells the delegate: before returning, or once the library's
    // first walk has ended when it is still running.
    void reload();

    int numberOfCollections() const { return m_collections.size(); }
    QString collectionTitleAtIndex(int index) const;
    int numberOfAssetsInCollection(int index) const;
    QString assetIdAtIndex(int assetIndex, int collection) const;
    // Whether the asset is a video (its length is read from the file by the videos model, apart from the listing).
    bool assetIsVideoAtIndex(int assetIndex, int collection) const;
    QDateTime assetDateTimeAtIndex(int assetIndex, int collection) const;
    // The first (newest) asset of each day of the album, newest day first; empty for an index out of range.
    QVector<MediaAssetsDay> generateDateDaysForCollection(int collection) const;

private:
    void _updateCollections();
    void photoLibraryDidChange(const QStringList &inserted, const QStringList &removed);
    const PhotoAsset *assetAt(int assetIndex, int collection) const;

    int m_type = 0;
    MediaAssetsDelegate *m_delegate = nullptr;
    std::shared_ptr<PhotoLibraryWatcher> m_watcher;
    QMetaObject::Connection m_changes;
    QMetaObject::Connection m_ready;
    bool m_reloadWhenReady = false;
    QVector<PhotoAlbum> m_collections;
};
