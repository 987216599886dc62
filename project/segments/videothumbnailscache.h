#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <mutex>

class QPixmap;
class VideoThumbnails;

// The cover strip pictures of every video the editor has shown, by the video's absolute file path: in memory while
// the editor is open, and in the cache directory's "Thumbnails" so that a project opened later finds them again.
// The editing controller creates one per opened project; movie segments read and fill it through their listener.
//
// Threads: any (the GUI thread paints from it, loading tasks store into it); every operation takes the cache's
// mutex, and then at most the mutex of one video's object, never the other way round. Entries are only added until
// the cache is destroyed; what they hand out stays valid until then.
class VideoThumbnailsCache : public QObject
{
public:
    explicit VideoThumbnailsCache(QObject *parent = nullptr);
    ~VideoThumbnailsCache() override;

    // The directory holding one subdirectory per video: "Thumbnails" in the cache directory, or the cache
    // directory itself when that cannot be made.
    QString thumbnailsDirectory() const { return m_directory; }

    // Whether the video's picture of index 0 is available, in memory or from its file (which it then keeps).
    bool hasThumbnails(const QString &key);
    // The video's pictures; owned by the cache.
    VideoThumbnails *thumbnailsFor(const QString &key);
    // Takes the picture, and its ownership, into the video's slot of index and returns true; a null picture or an
    // index outside 0 to 15 changes nothing and returns false (the caller keeps the picture).
    bool setThumbnail(const QString &key, QPixmap *picture, int index);

    // The holder's last call: writes the new pictures to disk on a thread of its own, then deletes the cache and
    // the thread on this object's thread. The application's end waits for a save still running (at most 10 s).
    // GUI thread.
    void saveToDiskAsync();
    // Waits for the saves still writing, at most 10 s each: the application's end, and whoever must know that no
    // save writes or logs any more (a test before its log closes). GUI thread.
    static void waitForRunningSaves();

private:
    // Finds or makes the video's object. Needs the cache's mutex.
    VideoThumbnails *thumbnailsForLocked(const QString &key);
    // Without the mutex: by then nobody else uses the cache.
    void saveAllToDisk();

    QString m_directory;
    std::mutex m_mutex; // guards m_map
    QHash<QString, VideoThumbnails *> m_map;
};
