#include "project/segments/videothumbnailscache.h"

#include "app/services/util.h"
#include "project/segments/videothumbnails.h"

#include <QDebug>
#include <QDir>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>

VideoThumbnailsCache::VideoThumbnailsCache(QObject *parent)
    : QObject(parent)
    , m_directory(Util::cacheDirectory())
{
    const QString thumbnails = QStringLiteral("Thumbnails");
    if (QDir(m_directory).mkpath(thumbnails))
        m_directory = QDir(m_directory).filePath(thumbnails);
}

VideoThumbnailsCache::~VideoThumbnailsCache()
{
    qDeleteAll(m_map);
    qDebug("VideoThumbnailsCache destroyed");
}

bool VideoThumbnailsCache::hasThumbnails(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    return thumbnailsForLocked(key)->thumbnailAt(0) != nullptr;
}

VideoThumbnails *VideoThumbnailsCache::thumbnailsFor(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    return thumbnailsForLocked(key);
}

bool VideoThumbnailsCache::setThumbnail(const QString &key, QPixmap *picture, int index)
{
    if (!picture || picture->isNull() || index < 0 || index >= VideoThumbnails::kCount)
        return false;
    QMutexLocker lock(&m_mutex);
    thumbnailsForLocked(key)->setThumbnail(picture, index);
    return true;
}

VideoThumbnails *VideoThumbnailsCache::thumbnailsForLocked(const QString &key)
{
    VideoThumbnails *&entry = m_map[key];
    if (!entry)
        entry = new VideoThumbnails(key, m_directory);
    else
        entry->revalidate();
    return entry;
}

void VideoThumbnailsCache::saveToDiskAsync()
{
    QThread *thread = QThread::create([this] {
        qDebug("VideoThumbnailsCache begin saveToDisk");
        saveAllToDisk();
        qDebug("VideoThumbnailsCache end saveToDisk");
    });
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        deleteLater();
    });
    thread->start(QThread::InheritPriority);
}

void VideoThumbnailsCache::saveAllToDisk()
{
    const QList<VideoThumbnails *> videos = m_map.values();
    for (VideoThumbnails *video : videos)
        video->saveToDisk();
}
