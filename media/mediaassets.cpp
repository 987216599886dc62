/*
 * Keeps the album list for one set of media kinds, taken from the snapshot of the shared library
 * watcher. initWithType() comes first, as it sets the kinds and connects the watcher's signals. A
 * reload lists at once or, while the watcher is not ready, leaves a flag that its ready signal
 * picks up; both ways replace the stored list and then report to the delegate. A library change
 * lists nothing by itself: the delegate is told, and the old list keeps answering queries until
 * reload() is called.
 */
#include "media/mediaassets.h"

#include "media/photolibrarywatcher.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

MediaAssets::MediaAssets() = default;

MediaAssets::~MediaAssets()
{
    // The watcher is shared and may outlive this lister.
    QObject::disconnect(m_changes);
    QObject::disconnect(m_ready);
    qDebug() << "MediaAssets dealloc";
}

void MediaAssets::initWithType(int type)
{
    m_type = type;
    m_watcher = PhotoLibraryWatcher::shared();
    // The context object is the watcher, since the lister is no QObject. Qt therefore does not cut
    // these connections when the lister goes, and the handles are kept for the destructor to do
    // it.
    m_changes = QObject::connect(m_watcher.get(), &PhotoLibraryWatcher::libraryChanged, m_watcher.get(),
                                 [this](const QStringList &inserted, const QStringList &removed) {
                                     photoLibraryDidChange(inserted, removed);
                                 });
    m_ready = QObject::connect(m_watcher.get(), &PhotoLibraryWatcher::ready, m_watcher.get(), [this] {
        if (m_reloadWhenReady) {
            // Cleared before listing, so that the flag is already down when the delegate is called
            // from _updateCollections().
            m_reloadWhenReady = false;
            _updateCollections();
        }
    });
}

void MediaAssets::reload()
{
    // Repeated calls during the first walk only set the same flag and end in one listing.
    if (m_watcher && !m_watcher->isReady()) {
        m_reloadWhenReady = true;
        return;
    }
    _updateCollections();
}

// A library folder the user may not read is the desktop's refused access: nothing is listed.
void MediaAssets::_updateCollections()
{
    const QStringList folders = PhotoLibrary::folders();
    // One folder that fails the test refuses the whole library. Reading a folder's names and
    // entering it are separate permissions, and both are needed. An empty folder list is not a
    // refusal.
    const bool refused = std::any_of(folders.cbegin(), folders.cend(), [](const QString &folder) {
        const QFileInfo facts(folder);
        return !facts.isReadable() || !facts.isExecutable();
    });
    // Replaced before the report, because the delegate may query the albums from inside its
    // callback. A refusal also clears the albums listed earlier.
    m_collections = m_watcher && !refused ? m_watcher->snapshot().albums(m_type) : QVector<PhotoAlbum>();
    if (m_delegate)
        m_delegate->mediaAssetsDidLoadComplete(this, refused ? 1 : 0);
}

// Any asset of the lister's kinds that came or went changes "All Photos", and so the listing; a first asset of a
// kind the library had none of is listed too, so that a picker left open sees it.
void MediaAssets::photoLibraryDidChange(const QStringList &inserted, const QStringList &removed)
{
    // A kind counts when its bit is in m_type: for a picture lister (1) a video (2) gives 1 & 2 =
    // 0. Only the identifier is looked at, so a removed file can be judged too.
    const auto ofOurKinds = [this](const QStringList &ids) {
        return std::any_of(ids.cbegin(), ids.cend(),
                           [this](const QString &id) { return PhotoLibrary::mediaTypeOfFileName(id) & m_type; });
    };
    const bool changed = ofOurKinds(inserted) || ofOurKinds(removed);
    qDebug().noquote() << "Photo library change for kinds" << m_type << ":" << inserted.size() << "inserted,"
                       << removed.size() << "removed," << (changed ? "listing again" : "nothing of ours");
    if (changed && m_delegate)
        m_delegate->mediaAssetsDidPhotoLibraryChange(this);
}

QString MediaAssets::collectionTitleAtIndex(int index) const
{
    return index >= 0 && index < m_collections.size() ? m_collections.at(index).title : QString();
}

int MediaAssets::numberOfAssetsInCollection(int index) const
{
    return index >= 0 && index < m_collections.size() ? m_collections.at(index).assets.size() : 0;
}

// The pointer leads into m_collections and holds only until the next listing, so callers copy what
// they need at once.
const PhotoAsset *MediaAssets::assetAt(int assetIndex, int collection) const
{
    if (collection < 0 || collection >= m_collections.size())
        return nullptr;
    const QVector<PhotoAsset> &assets = m_collections.at(collection).assets;
    return assetIndex >= 0 && assetIndex < assets.size() ? &assets.at(assetIndex) : nullptr;
}

QString MediaAssets::assetIdAtIndex(int assetIndex, int collection) const
{
    const PhotoAsset *asset = assetAt(assetIndex, collection);
    return asset ? asset->localIdentifier : QString();
}

bool MediaAssets::assetIsVideoAtIndex(int assetIndex, int collection) const
{
    const PhotoAsset *asset = assetAt(assetIndex, collection);
    return asset && asset->mediaType == PhotoAssetMediaTypeVideo;
}

QDateTime MediaAssets::assetDateTimeAtIndex(int assetIndex, int collection) const
{
    const PhotoAsset *asset = assetAt(assetIndex, collection);
    return asset ? asset->creationDate : QDateTime();
}

QVector<MediaAssetsDay> MediaAssets::generateDateDaysForCollection(int collection) const
{
    QVector<MediaAssetsDay> days;
    if (collection < 0 || collection >= m_collections.size())
        return days;
    const QVector<PhotoAsset> &assets = m_collections.at(collection).assets;
    // Comparing with the last day alone is enough because the assets are sorted by date. Local
    // dates Jan 5, Jan 5, Jan 3 at positions 0, 1, 2 give {Jan 5, 0} and {Jan 3, 2}. Undated
    // assets are skipped but still counted by i, so index stays a true album position.
    for (int i = 0; i < assets.size(); ++i) {
        if (!assets.at(i).creationDate.isValid())
            continue;
        const QDate day = assets.at(i).creationDate.toLocalTime().date();
        if (days.isEmpty() || days.constLast().date != day)
            days.append({day, i});
    }
    return days;
}
