/*
 * Presents one album of a MediaAssets lister as list rows and keeps the view's reset in step with
 * the lister's reports. A start or a library change opens a reset and asks for a listing; the
 * completion report closes it, so the reset can stay open over several events while the library's
 * first walk runs. Row, cover and date queries go to the lister with an album index, and the date
 * label is cached until the rows can mean other assets. Service progress reaches the signals
 * through a queued call that first checks the model still exists.
 */
#include "media/mediaalbumsmodel.h"

#include "media/assetprogress.h"
#include "media/mediadateformat.h"

#include <QTimer>

MediaAlbumsModel::MediaAlbumsModel(int type, QObject *parent)
    : QAbstractListModel(parent)
    , m_assets(std::make_unique<MediaAssets>())
{
    m_assets->initWithType(type);
}

MediaAlbumsModel::~MediaAlbumsModel() = default;

void MediaAlbumsModel::start(MediaAssetsDelegate *observer)
{
    // The delegate and the open reset must both be in place before reload(), which can report
    // before it returns; that report is what calls endResetModel().
    m_assets->setDelegate(observer);
    beginResetModel();
    m_assets->reload();
}

void MediaAlbumsModel::handleMediaAssetsDidLoadComplete(int error)
{
    // The cached label is keyed by row numbers alone, and after a new listing the same rows can
    // hold other assets.
    m_cachedFirst = m_cachedLast = -1;
    endResetModel();
    if (error != 0) {
        m_errorMessage = tr("Media access denied");
        emit errorOccurs(m_errorMessage);
        return;
    }
    // The first listing can end inside the subclass's constructor, before anything is connected to
    // its signals, so the loaded signal waits for the next turn. With this as context, the call is
    // dropped if the model goes first.
    QTimer::singleShot(0, this, [this] { emitLoaded(); });
}

void MediaAlbumsModel::handleMediaAssetsDidPhotoLibraryChange()
{
    beginResetModel();
    m_assets->reload();
}

int MediaAlbumsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_currentFolder < 0)
        return 0;
    return m_assets->numberOfAssetsInCollection(m_currentFolder);
}

QVariant MediaAlbumsModel::data(const QModelIndex &index, int role) const
{
    const QString id = assetIdAtRow(index.row());
    if (id.isEmpty())
        return QVariant();
    switch (role) {
    case IdRole:
        return id;
    case PathRole:
        return QString();
    default:
        return QVariant();
    }
}

QString MediaAlbumsModel::assetIdAtRow(int row) const
{
    return m_assets->assetIdAtIndex(row, m_currentFolder);
}

QStringList MediaAlbumsModel::getFolderList() const
{
    QStringList titles;
    for (int i = 0; i < m_assets->numberOfCollections(); ++i)
        titles.append(m_assets->collectionTitleAtIndex(i));
    return titles;
}

QStringList MediaAlbumsModel::coverIds() const
{
    QStringList ids;
    // Covers come in the order of getFolderList(), so cover i belongs to title i.
    for (int i = 0; i < m_assets->numberOfCollections(); ++i)
        ids.append(m_assets->assetIdAtIndex(0, i));
    return ids;
}

int MediaAlbumsModel::countInFolder(int folderIndex) const
{
    return m_assets->numberOfAssetsInCollection(folderIndex);
}

QString MediaAlbumsModel::selectFolder(int folderIndex)
{
    const int count = m_assets->numberOfCollections();
    if (count == 0)
        return QString();
    // With 3 albums, -1 and 3 both fall back to album 0. The reset below runs even when the album
    // stays the same; only the signal depends on a change.
    if (folderIndex < 0 || folderIndex >= count)
        folderIndex = 0;
    const QString title = m_assets->collectionTitleAtIndex(folderIndex);
    const int before = m_currentFolder;
    beginResetModel();
    m_currentFolder = folderIndex;
    m_cachedFirst = m_cachedLast = -1;
    endResetModel();
    if (m_currentFolder != before)
        emit currentFolderChanged();
    return title;
}

QString MediaAlbumsModel::getDisplayDateRangeString(int firstIndex, int lastIndex)
{
    // Rows run newest first, so (12, 4) passes, while (4, 12) and (3, -1) give an empty text.
    if (firstIndex < lastIndex || lastIndex < 0)
        return QString();
    if (firstIndex == m_cachedFirst && lastIndex == m_cachedLast)
        return m_cachedRange;
    const QDateTime older = m_assets->assetDateTimeAtIndex(firstIndex, m_currentFolder);
    const QDateTime newer = m_assets->assetDateTimeAtIndex(lastIndex, m_currentFolder);
    if (!older.isValid() || !newer.isValid())
        return QString();
    // Stored only once both dates are valid, so a failed lookup is never served from the cache.
    m_cachedFirst = firstIndex;
    m_cachedLast = lastIndex;
    m_cachedRange = MediaDateFormat::rangeLabel(older.toLocalTime().date(), newer.toLocalTime().date());
    return m_cachedRange;
}

QVariantList MediaAlbumsModel::getDaysList() const
{
    QVariantList days;
    for (const MediaAssetsDay &day : m_assets->generateDateDaysForCollection(m_currentFolder)) {
        days.append(QVariantMap{{QStringLiteral("dateString"), MediaDateFormat::mediumDate(day.date)},
                                {QStringLiteral("index"), day.index}});
    }
    return days;
}

void MediaAlbumsModel::progressOfRequest(void *user, double progress)
{
    // Copied now because the request's completion may delete the Request before the queued call
    // runs.
    const Request model = *static_cast<Request *>(user);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [model, progress] {
            if (!model)
                return;
            if (AssetProgress_hidesHud(progress))
                emit model->hideProgressHUD();
            else
                emit model->showProgressHUD(AssetProgress_message(), float(progress));
        },
        Qt::QueuedConnection);
}
