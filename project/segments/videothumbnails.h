#pragma once

#include <QDir>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>
#include <mutex>

class QPixmap;

// The cover strip pictures of one video file: up to 16 (index 0 to 15), kept in memory and in a directory of their
// own under the thumbnails directory, named by the MD5 of the video's path, one "%02d.png" file per index. The
// count is all or nothing: 16 once the picture of index 0 is in memory, else 0.
//
// The pictures belong to one version of the file: its size and modification time are written beside them
// ("source.txt"), and pictures made of another version (in memory or on disk) are never served; they are replaced
// when the new version's pictures are saved.
//
// Threads: any; every operation takes the object's own mutex. A picture handed out stays valid until the cache
// that owns this object is destroyed, also after a newer picture displaced it. Owned by VideoThumbnailsCache.
class VideoThumbnails : public QObject
{
public:
    static constexpr int kCount = 16;

    // Creates the video's directory when missing; with no directory to be had, its files go to the current
    // directory.
    VideoThumbnails(const QString &key, const QString &thumbnailsDirectory);
    ~VideoThumbnails() override;

    // Lower-case hexadecimal MD5 of the key's UTF-8 bytes.
    QString name() const { return m_name; }
    QString directoryPath() const { return m_directory.absolutePath(); }

    // 16 when the picture of index 0 is in memory, else 0.
    int count();
    // The picture of index, loaded from its file when the slot is empty (a failed load leaves it empty and
    // answers null; a later call tries again); null outside 0 to 15. Owned by this object.
    QPixmap *thumbnailAt(int index);
    // The absolute path of the file of index.
    QString thumbnailPath(int index) const;
    // Writes every picture in memory whose file does not exist yet, then the version they were made of.
    void saveToDisk();

    // Takes the picture (and its ownership) into the slot of index; the picture it displaces stays valid until
    // this object goes. The caller has checked the picture and the index.
    void setThumbnail(QPixmap *picture, int index);
    // Looks at the video file again: when it is not the version that the pictures were made of, the pictures in
    // memory are set aside and the files on disk are no longer served.
    void revalidate();

private:
    void displaceLocked(int index);

    const QString m_key;
    const QString m_name;
    QDir m_directory;

    std::mutex m_mutex; // guards everything below
    QPixmap *m_slots[kCount] = {};
    std::vector<std::unique_ptr<QPixmap>> m_displaced;
    QString m_source;        // the version of the file that the pictures in memory belong to
    bool m_diskIsCurrent;    // whether the files on disk were made of that version
};
