/*
 * Lists a directory's files as model rows and fills in thumbnails and durations as views ask for
 * them. A rescan fills parallel lists that share one index, the entry; a row reaches its entry
 * through the row map, which the search words rebuild without reading the directory again. Reading
 * a row's picture returns the stored one or starts a pool job, whose result comes back through a
 * queued signal, is stored under the entry and announced with dataChanged. Jobs check their row
 * under the picture lock, so whatever changes the row map, the paths or the thumbnails takes it
 * too.
 */
#include "media/localfilesmodel.h"

#include "app/services/util.h"
#include "media/localthumbnailloadingtask.h"
#include "project/storage/projectmanager.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QThreadPool>

namespace {
// The values index both kPlaceholderResources and m_placeholders, so the order here and there must
// stay the same.
enum Placeholder { ArchivePlaceholder, FontPlaceholder, ErrorPlaceholder };

const char *const kPlaceholderResources[] = {
    ":/images/media-explorer/archive_placeholder_dark@3x",
    ":/images/media-explorer/ttf_placeholder_dark@3x",
    ":/images/media-explorer/error_placeholder_dark@3x",
};

QString lastSuffix(const QFileInfo &file)
{
    return file.suffix().toLower();
}

bool isArchive(const QFileInfo &file)
{
    return lastSuffix(file) == Util::archiveProjectFileExtension().toLower();
}

bool isFont(const QFileInfo &file)
{
    const QString suffix = lastSuffix(file);
    return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("ttc");
}
} // namespace

// The constructor scans nothing: rows appear after refresh() or a setter that changes the
// directory or the filter.
LocalFilesModel::LocalFilesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_directory(ProjectManager::workingDirectory())
    , m_gate(std::make_shared<TaskGate>())
{
    m_gate->model = this;
    // Jobs emit this signal on pool threads while they hold the gate; queued delivery keeps the
    // slot, and the model changes it makes, on the model's own thread.
    connect(this, &LocalFilesModel::thumbnailLoadCompleted, this, &LocalFilesModel::onThumbnailLoadCompleted,
            Qt::QueuedConnection);
}

LocalFilesModel::~LocalFilesModel()
{
    // A job that is delivering holds the gate: wait for it; every later one finds the model gone.
    TaskGate &gate = *m_gate;
    QMutexLocker locker(&gate.lock);
    gate.model = nullptr;
    gate.cancelMark.store(INT_MAX);
}

int LocalFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowMap.size();
}

QHash<int, QByteArray> LocalFilesModel::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {SizeRole, "size"},
            {DateTimeRole, "dateTime"}, {ImgRole, "img"}, {DurationRole, "duration"}, {ModifiedRole, "modified"}};
}

QVariant LocalFilesModel::data(const QModelIndex &index, int role) const
{
    const int entry = index.isValid() ? entryOfRow(index.row()) : -1;
    if (entry < 0)
        return QVariant();
    const QFileInfo &file = m_entries.at(entry);
    switch (role) {
    case NameRole:
        return file.fileName();
    case PathRole:
        return m_paths.at(entry);
    case SizeRole:
        return file.size();
    case DateTimeRole:
        return Util::dateString(file.lastModified());
    // Only this role can start a job; the duration role just reads what is stored, which is 0
    // until a job has delivered.
    case ImgRole:
        return thumbnailOfRow(index.row());
    case DurationRole:
        return getDurationAtIndex(index.row());
    case ModifiedRole:
        return file.lastModified();
    default:
        return QVariant();
    }
}

void LocalFilesModel::setDirectory(const QString &directory)
{
    if (m_directory == directory)
        return;
    m_directory = directory;
    emit directoryChanged();
    refresh();
}

void LocalFilesModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
    refresh();
}

void LocalFilesModel::setSearchKeywords(const QString &keywords)
{
    if (m_searchKeywords == keywords)
        return;
    m_searchKeywords = keywords;
    emit searchKeywordsChanged();
    resetVisibleEntries();
}

void LocalFilesModel::setMatchAllKeywords(bool all)
{
    if (m_matchAllKeywords == all)
        return;
    m_matchAllKeywords = all;
    emit matchAllKeywordsChanged();
    resetVisibleEntries();
}

void LocalFilesModel::resetVisibleEntries()
{
    beginResetModel();
    {
        // The row map is read under either lock alone (durations take just the second), so
        // changing it needs both. Wherever both are held, the picture lock is taken first, so that
        // two threads cannot block each other.
        QMutexLocker pictures(&m_pictureLock);
        QMutexLocker durations(&m_durationLock);
        rebuildVisibleEntries();
    }
    // Both locks are released by now: views react to the end of the reset by calling data(), which
    // may take them, and QMutex is not recursive.
    endResetModel();
}

void LocalFilesModel::refresh()
{
    beginResetModel();
    rescan();
    endResetModel();
}

void LocalFilesModel::rescan()
{
    QMutexLocker pictures(&m_pictureLock);
    QMutexLocker durations(&m_durationLock);
    m_thumbnails.clear();
    m_durations.clear();
    m_entries.clear();
    m_paths.clear();
    // Jobs are numbered from 1 upwards, so storing the current count drops those started so far:
    // after 5 jobs the mark is 5, and the next job, number 6, passes.
    m_gate->cancelMark.store(m_taskCounter.load());

    QDir directory(m_directory);
    const QDir::Filters kinds = QDir::Files | QDir::NoDotAndDotDot;
    QFileInfoList files;
    if (m_filter == QLatin1String("image/*") || m_filter == QLatin1String("video/*")
        || m_filter == QLatin1String("audio/*")) {
        const QString kind = m_filter.left(m_filter.size() - 1);
        const QMimeDatabase mimes;
        const QFileInfoList all = directory.entryInfoList(kinds, QDir::Time);
        for (const QFileInfo &file : all) {
            if (mimes.mimeTypeForFile(file).name().startsWith(kind))
                files.append(file);
        }
    } else if (m_filter.isEmpty()) {
        files = directory.entryInfoList(kinds, QDir::Time);
    } else {
        files = directory.entryInfoList(m_filter.split(QLatin1Char(' ')), kinds, QDir::Time);
    }
    for (const QFileInfo &file : qAsConst(files)) {
        m_entries.append(file);
        m_paths.append(file.absoluteFilePath());
        m_thumbnails.append(QImage());
        m_durations.append(0);
    }
    rebuildVisibleEntries();
}

// Refills the map in entry order, so rows keep the order of the scan. The caller holds both locks.
void LocalFilesModel::rebuildVisibleEntries()
{
    m_rowMap.clear();
    const QStringList words = m_searchKeywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString name = m_entries.at(i).fileName();
        bool visible = words.isEmpty();
        if (!visible) {
            // Each word the name holds counts once: with the words "sun sea", "Sunset.mov" scores
            // 1 of 2, so it stays when one word is enough and goes when all must match.
            int found = 0;
            for (const QString &word : words)
                found += name.contains(word, Qt::CaseInsensitive) ? 1 : 0;
            visible = m_matchAllKeywords ? found == words.size() : found > 0;
        }
        if (visible)
            m_rowMap.append(i);
    }
}

int LocalFilesModel::entryOfRow(int row) const
{
    return row >= 0 && row < m_rowMap.size() ? m_rowMap.at(row) : -1;
}

QImage LocalFilesModel::placeholder(int which) const
{
    if (m_placeholders[which].isNull())
        m_placeholders[which] = QImage(QString::fromLatin1(kPlaceholderResources[which]));
    return m_placeholders[which];
}

QImage LocalFilesModel::thumbnailOfRow(int row) const
{
    QMutexLocker locker(&m_pictureLock);
    const int entry = entryOfRow(row);
    if (entry < 0)
        return QImage();
    if (!m_thumbnails.at(entry).isNull())
        return m_thumbnails.at(entry);
    const QFileInfo &file = m_entries.at(entry);
    if (isArchive(file) || isFont(file)) {
        m_thumbnails[entry] = placeholder(isArchive(file) ? ArchivePlaceholder : FontPlaceholder);
        return m_thumbnails.at(entry);
    }
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    LocalThumbnailLoadingTask::Kind kind;
    if (mime.startsWith(QLatin1String("image/"))) {
        kind = LocalThumbnailLoadingTask::Picture;
    } else if (mime.startsWith(QLatin1String("video/"))) {
        kind = LocalThumbnailLoadingTask::Video;
    } else if (mime.startsWith(QLatin1String("audio/"))) {
        kind = LocalThumbnailLoadingTask::Audio;
    } else {
        m_thumbnails[entry] = placeholder(ErrorPlaceholder);
        return m_thumbnails.at(entry);
    }
    // Until a picture is stored, each read of this row starts another job; a surplus one ends at
    // needsThumbnail() once the picture is there. The new number lies above the mark set by the
    // last rescan.
    const int number = ++m_taskCounter;
    QThreadPool::globalInstance()->start(
        new LocalThumbnailLoadingTask(m_gate, m_paths.at(entry), row, kind, number));
    return QImage();
}

void LocalFilesModel::deleteFileAtIndex(int index)
{
    const int entry = entryOfRow(index);
    if (entry < 0)
        return;
    QFile::remove(m_paths.at(entry));
    beginRemoveRows(QModelIndex(), index, index);
    {
        QMutexLocker pictures(&m_pictureLock);
        m_entries.remove(entry);
        m_paths.remove(entry);
        m_thumbnails.remove(entry);
        m_rowMap.remove(index);
        // Entries behind the removed one have moved up by one: with the map 0, 2, 5, deleting row
        // 1 removes entry 2, leaves 0, 5 and lowers the 5 to 4.
        for (int &mapped : m_rowMap) {
            if (mapped > entry)
                --mapped;
        }
        QMutexLocker durations(&m_durationLock);
        m_durations.remove(entry);
    }
    endRemoveRows();
}

QString LocalFilesModel::getFullPathAtIndex(int index) const
{
    const int entry = entryOfRow(index);
    return entry < 0 ? QString() : m_paths.at(entry);
}

bool LocalFilesModel::needsThumbnail(int row, const QString &path) const
{
    QMutexLocker locker(&m_pictureLock);
    const int entry = entryOfRow(row);
    return entry >= 0 && m_thumbnails.at(entry).isNull() && m_paths.at(entry) == path;
}

QImage LocalFilesModel::getImageAtIndex(int index) const
{
    QMutexLocker locker(&m_pictureLock);
    const int entry = entryOfRow(index);
    // Hands out a deep copy, null while no picture is stored; unlike the image role, this starts
    // no job.
    return entry < 0 ? QImage() : m_thumbnails.at(entry).copy();
}

double LocalFilesModel::getDurationAtIndex(int index) const
{
    QMutexLocker locker(&m_durationLock);
    const int entry = entryOfRow(index);
    return entry < 0 ? 0 : m_durations.at(entry);
}

bool LocalFilesModel::isArchiveFileAtIndex(int index) const
{
    const int entry = entryOfRow(index);
    return entry >= 0 && isArchive(m_entries.at(entry));
}

bool LocalFilesModel::isFontFileAtIndex(int index) const
{
    const int entry = entryOfRow(index);
    return entry >= 0 && isFont(m_entries.at(entry));
}

void LocalFilesModel::onThumbnailLoadCompleted(const QImage &image, double duration, int row, const QString &path)
{
    // The row number dates from the start of the job; after a deletion or a new search it may show
    // another file, so the path decides. This check takes no lock, because the map and the paths
    // change only on this same thread.
    const int entry = entryOfRow(row);
    if (entry < 0 || m_paths.at(entry) != path)
        return;
    bool stored = false;
    if (!image.isNull()) {
        QMutexLocker locker(&m_pictureLock);
        m_thumbnails[entry] = image;
        stored = true;
    }
    if (duration != 0) {
        QMutexLocker locker(&m_durationLock);
        m_durations[entry] = duration;
        stored = true;
    }
    if (stored) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    }
}
