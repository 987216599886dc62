#include "project/segments/videothumbnailscache.h"

#include "app/services/util.h"
#include "project/segments/videothumbnails.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPixmap>
#include <QThread>
#include <mutex>

namespace {

// Saves still writing when the application ends are waited for, so that no picture is cut short and no writer
// runs while the process takes apart what it writes with.
constexpr unsigned long kSaveAtExitWaitMs = 10000;
std::mutex s_savesMutex;
QList<QThread *> s_runningSaves;
bool s_waitRegistered = false;

} // namespace

void VideoThumbnailsCache::waitForRunningSaves()
{
    QList<QThread *> running;
    {
        std::lock_guard<std::mutex> lock(s_savesMutex);
        running = s_runningSaves;
    }
    for (QThread *thread : qAsConst(running)) {
        if (!thread->wait(kSaveAtExitWaitMs))
            qWarning("Video thumbnails are still being written as the application ends");
    }
}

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
    std::lock_guard<std::mutex> lock(m_mutex);
    return thumbnailsForLocked(key)->thumbnailAt(0) != nullptr;
}

VideoThumbnails *VideoThumbnailsCache::thumbnailsFor(const QString &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return thumbnailsForLocked(key);
}

bool VideoThumbnailsCache::setThumbnail(const QString &key, QPixmap *picture, int index)
{
    if (!picture || picture->isNull() || index < 0 || index >= VideoThumbnails::kCount)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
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
        std::lock_guard<std::mutex> lock(s_savesMutex);
        s_runningSaves.removeOne(QThread::currentThread());
    });
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        deleteLater();
    });
    {
        std::lock_guard<std::mutex> lock(s_savesMutex);
        s_runningSaves.append(thread);
        if (!s_waitRegistered && QCoreApplication::instance()) {
            qAddPostRoutine(VideoThumbnailsCache::waitForRunningSaves);
            s_waitRegistered = true;
        }
    }
    thread->start(QThread::InheritPriority);
}

void VideoThumbnailsCache::saveAllToDisk()
{
    const QList<VideoThumbnails *> videos = m_map.values();
    for (VideoThumbnails *video : videos)
        video->saveToDisk();
}
