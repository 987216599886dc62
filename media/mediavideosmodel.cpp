/*
 * Adds lengths, dates and file resolution to the shared album model. A length is found lazily:
 * data() asks durationOf(), which answers from a cache or starts a pool job and returns 0 for now;
 * the job's result comes back to the GUI thread, fills the cache and announces the row, so the
 * view asks again. The cache and the set of running reads are touched on the GUI thread only and
 * need no lock.
 */
#include "media/mediavideosmodel.h"

#include "app/services/util.h"
#include "media/assetservices.h"
#include "media/photolibrarysource.h"

#include <QThreadPool>

MediaVideosModel::MediaVideosModel(QObject *parent)
    : MediaAlbumsModel(PhotoAssetMediaTypeVideo, parent)
{
    m_observer.initWithModel(this);
    start(&m_observer);
}

QHash<int, QByteArray> MediaVideosModel::roleNames() const
{
    return {{IdRole, "id"}, {PathRole, "path"}, {DurationRole, "duration"}, {DateRole, "date"}};
}

QVariant MediaVideosModel::data(const QModelIndex &index, int role) const
{
    if (role != DurationRole && role != DateRole)
        return MediaAlbumsModel::data(index, role);
    const QString id = assetIdAtRow(index.row());
    if (id.isEmpty())
        return QVariant();
    switch (role) {
    case DurationRole:
        return assets()->assetIsVideoAtIndex(index.row(), currentFolder()) ? durationOf(id) : 0.0;
    case DateRole:
        return double(assets()->assetDateTimeAtIndex(index.row(), currentFolder()).toSecsSinceEpoch());
    default:
        return QVariant();
    }
}

double MediaVideosModel::durationOf(const QString &id) const
{
    const auto known = m_durations.constFind(id);
    if (known != m_durations.constEnd())
        return known.value();
    if (m_probing.contains(id))
        return 0;
    // Marked before the job starts, so further data() calls for this video return 0 without
    // starting a second read.
    m_probing.insert(id);
    // The job carries the guarded pointer by value and leaves it untested; only the queued call on
    // the GUI thread, where the model lives, looks at it.
    const Request model(const_cast<MediaVideosModel *>(this));
    QThreadPool::globalInstance()->start([model, id] {
        // Only a file already on this machine is read: a length is no reason to transfer a video.
        PhotoAsset asset;
        double duration = 0;
        if (PhotoLibrary::fetchAsset(id, &asset)) {
            const QString file = PhotoLibrary_source()->localFile(asset, false, nullptr, nullptr);
            // A failed probe counts as 0, whatever it left in duration.
            if (!file.isEmpty() && !Util::probeMediaFile(file, &duration))
                duration = 0;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [model, id, duration] {
                if (model)
                    static_cast<MediaVideosModel *>(model.data())->durationKnown(id, duration);
            },
            Qt::QueuedConnection);
    });
    return 0;
}

void MediaVideosModel::durationKnown(const QString &id, double duration)
{
    m_probing.remove(id);
    // A 0 is stored as well, so a video that could not be read is not probed again by this model.
    m_durations.insert(id, duration);
    // Rows are searched by identifier because the album may have changed during the read. If the
    // video is in no row now, nothing is signalled, but its length stays known.
    for (int row = 0; row < rowCount(); ++row) {
        if (assetIdAtRow(row) == id)
            emit dataChanged(index(row), index(row), {DurationRole});
    }
}

void MediaVideosModel::fetchVideoAssetPath(const QString &videoId)
{
    IOSAsset_fetchVideoPath(
        videoId,
        [](const QString &path, const QString &id, const QString &playableUrl, int error, void *user) {
            // Captured by value: the signal is emitted in a later event, after the callback's
            // references may have ended.
            takeRequest<MediaVideosModel>(user, [=](MediaVideosModel *model) {
                emit model->fetchVideoAssetPathComplete(path, id, playableUrl, error);
            });
        },
        &progressOfRequest, newRequest());
}
