#include "avframework/platform/sharedpicture.h"

#include <QFile>

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

#include <sys/stat.h>

namespace {

// One file as it is on disk now: a write, a replacement by rename or a copy over it changes one of these.
struct FileState {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileState &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && device == other.device
               && inode == other.inode;
    }
};

bool fileState(const QString &path, FileState *state)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    state->size = qint64(info.st_size);
    state->modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    state->device = quint64(info.st_dev);
    state->inode = quint64(info.st_ino);
    return true;
}

struct Request {
    QString path;
    FileState file;
    QSize bound;
    Qt::AspectRatioMode mode;
    bool scaleAfterReading;

    bool operator==(const Request &other) const
    {
        return path == other.path && file == other.file && bound == other.bound && mode == other.mode
               && scaleAfterReading == other.scaleAfterReading;
    }
};

struct RequestHash {
    size_t operator()(const Request &request) const
    {
        size_t seed = qHash(request.path);
        for (const quint64 part : {quint64(request.file.size), quint64(request.file.modifiedNs), request.file.inode,
                                   quint64(request.bound.width()), quint64(request.bound.height()),
                                   quint64(request.mode), quint64(request.scaleAfterReading)})
            seed ^= std::hash<quint64>()(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};

struct Entry {
    std::weak_ptr<const QImage> picture; // shared while anyone holds it
    BoundedPictureHeader header;
    bool decoding = false;               // a reader is decoding it; the others wait
    SharedPicture retained;              // held by the cache itself, among the most recently used
    std::list<Request>::iterator recent; // its place in the recently used list, while retained
};

class PictureCache
{
public:
    SharedPicture read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode, bool scaleAfterReading,
                       BoundedPictureStatus *status, BoundedPictureHeader *header);

private:
    void retainLocked(const Request &request, Entry &entry, const SharedPicture &picture);
    void dropForgottenLocked();

    std::mutex m_mutex;
    std::condition_variable m_decoded;
    std::unordered_map<Request, Entry, RequestHash> m_entries;
    std::list<Request> m_recent; // most recent first; the retained entries
    qint64 m_retainedBytes = 0;
    size_t m_entriesAfterLastSweep = 0;
};

PictureCache &cache()
{
    // Never destroyed: pictures may still be released by threads that outlive static destruction.
    static PictureCache *instance = new PictureCache;
    return *instance;
}

SharedPicture PictureCache::read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode,
                                 bool scaleAfterReading, BoundedPictureStatus *status, BoundedPictureHeader *header)
{
    BoundedPictureStatus dummyStatus;
    BoundedPictureStatus &result = status ? *status : dummyStatus;
    Request request{path, {}, bound, mode, scaleAfterReading};
    if (!fileState(path, &request.file)) {
        // No file to tell apart from a later one: read as it is, nothing kept.
        QImage image = BoundedPicture_Read(path, bound, mode, scaleAfterReading, &result, header);
        return image.isNull() ? nullptr : std::make_shared<const QImage>(std::move(image));
    }

    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto found = m_entries.find(request);
        if (found == m_entries.end())
            break;
        Entry &entry = found->second;
        if (entry.decoding) {
            m_decoded.wait(lock);
            continue;
        }
        SharedPicture picture = entry.picture.lock();
        if (!picture)
            break;
        retainLocked(request, entry, picture);
        result = BoundedPictureReadable;
        if (header)
            *header = entry.header;
        return picture;
    }
    m_entries[request].decoding = true;
    lock.unlock();

    BoundedPictureHeader found;
    QImage image = BoundedPicture_Read(path, bound, mode, scaleAfterReading, &result, &found);
    if (header)
        *header = found;
    SharedPicture picture = image.isNull() ? nullptr : std::make_shared<const QImage>(std::move(image));
    // Kept only when the file was the same from before the decode to after it: a file written meanwhile may have
    // given a picture of neither state.
    FileState after;
    const bool unchanged = fileState(path, &after) && after == request.file;

    lock.lock();
    Entry &entry = m_entries[request];
    entry.decoding = false;
    if (picture && unchanged) {
        entry.picture = picture;
        entry.header = found;
        retainLocked(request, entry, picture);
    } else if (!entry.retained) {
        m_entries.erase(request);
    }
    dropForgottenLocked();
    lock.unlock();
    m_decoded.notify_all();
    return picture;
}

void PictureCache::retainLocked(const Request &request, Entry &entry, const SharedPicture &picture)
{
    if (entry.retained) {
        m_recent.splice(m_recent.begin(), m_recent, entry.recent);
        return;
    }
    const qint64 bytes = picture->sizeInBytes();
    if (bytes > SharedPicture_RetainedBytes)
        return;
    entry.retained = picture;
    m_recent.push_front(request);
    entry.recent = m_recent.begin();
    m_retainedBytes += bytes;
    while (m_retainedBytes > SharedPicture_RetainedBytes) {
        const auto oldest = m_entries.find(m_recent.back());
        m_recent.pop_back();
        m_retainedBytes -= oldest->second.retained->sizeInBytes();
        oldest->second.retained.reset();
        if (oldest->second.picture.expired())
            m_entries.erase(oldest);
    }
}

void PictureCache::dropForgottenLocked()
{
    // Entries of pictures nobody holds any more are dropped in sweeps, each once the cache has doubled since the
    // last one: a few words each until then, and no walk of thousands of entries on every read.
    if (m_entries.size() < 2 * m_entriesAfterLastSweep + 16)
        return;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (!entry->second.decoding && !entry->second.retained && entry->second.picture.expired())
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
    m_entriesAfterLastSweep = m_entries.size();
}

} // namespace

SharedPicture SharedPicture_Read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode,
                                 bool scaleAfterReading, BoundedPictureStatus *status, BoundedPictureHeader *header)
{
    return cache().read(path, bound, mode, scaleAfterReading, status, header);
}
