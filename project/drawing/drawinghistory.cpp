#include "project/drawing/drawinghistory.h"

#include "app/services/util.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRunnable>

namespace {

const QString kDirectoryName = QStringLiteral("DrawingHistory");

// Writes one history entry; deleted by the pool after its run. The picture travels as a QImage: pixmaps belong to
// the GUI thread.
class DataCompressionTask : public QRunnable
{
public:
    DataCompressionTask(const QImage &picture, const QString &path)
        : m_picture(picture)
        , m_path(path)
    {
    }

    void run() override
    {
        if (m_picture.isNull())
            return;
        QElapsedTimer timer;
        timer.start();
        if (!m_picture.save(m_path, "PNG", 80)) {
            qWarning() << "Drawing history could not write" << m_path;
            // A failed write may leave a partial file behind; remove it so the entry pops as nothing.
            QFile::remove(m_path);
            return;
        }
        qDebug().nospace() << "Drawing history data compressing time: " << timer.elapsed();
    }

private:
    QImage m_picture;
    QString m_path;
};

// Removes files of entries that were given up, after the writes queued before it: one of them may still be on its way.
class RemoveFilesTask : public QRunnable
{
public:
    explicit RemoveFilesTask(const QStringList &paths) : m_paths(paths) {}

    void run() override
    {
        for (const QString &path : qAsConst(m_paths))
            QFile::remove(path);
    }

private:
    QStringList m_paths;
};

} // namespace

HistoryDataCompressionTaskManager::HistoryDataCompressionTaskManager(QObject *parent)
    : QThreadPool(parent)
{
    setMaxThreadCount(1);
    const QString cache = Util::cacheDirectory();
    if (QDir(cache).mkpath(kDirectoryName)) {
        m_directory = QDir(cache).filePath(kDirectoryName);
        m_ownDirectory = true;
    } else {
        m_directory = cache;
    }
}

HistoryDataCompressionTaskManager::~HistoryDataCompressionTaskManager()
{
    // Wait before removing, so that no write lands in the directory after it was emptied.
    clear();
    waitForDone();
    if (m_ownDirectory) {
        QDir(m_directory).removeRecursively();
    } else {
        // The cache location is shared: remove only what this history wrote.
        for (const QString &path : m_paths + m_redoPaths + m_forgottenPaths)
            QFile::remove(path);
    }
}

void HistoryDataCompressionTaskManager::push(const QPixmap &picture)
{
    if (!m_redoPaths.isEmpty()) {
        start(new RemoveFilesTask(m_redoPaths), 0);
        m_forgottenPaths += m_redoPaths;
        m_redoPaths.clear();
    }
    append(&m_paths, picture);
}

void HistoryDataCompressionTaskManager::append(QStringList *paths, const QPixmap &picture)
{
    const QString path = nextPath();
    paths->append(path);
    start(new DataCompressionTask(picture.toImage(), path), 0);
}

bool HistoryDataCompressionTaskManager::isBusy() const
{
    return activeThreadCount() > 0;
}

bool HistoryDataCompressionTaskManager::canPop() const
{
    return !m_paths.isEmpty();
}

QPixmap HistoryDataCompressionTaskManager::pop()
{
    return take(&m_paths);
}

QPixmap HistoryDataCompressionTaskManager::undo(const QPixmap &current)
{
    const QPixmap picture = pop();
    if (!picture.isNull())
        append(&m_redoPaths, current);
    return picture;
}

bool HistoryDataCompressionTaskManager::canRedo() const
{
    return !m_redoPaths.isEmpty();
}

QPixmap HistoryDataCompressionTaskManager::redo(const QPixmap &current)
{
    const QPixmap picture = take(&m_redoPaths);
    if (!picture.isNull())
        append(&m_paths, current);
    return picture;
}

QPixmap HistoryDataCompressionTaskManager::take(QStringList *paths)
{
    if (paths->isEmpty())
        return QPixmap();
    waitForDone();
    const QString path = paths->takeLast();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    QFile::remove(path);
    // Through QImage rather than QPixmap::load, which would cache the file by name.
    return QPixmap::fromImage(image);
}

QString HistoryDataCompressionTaskManager::nextPath()
{
    const QDir dir(m_directory);
    qint64 stamp = qMax(QDateTime::currentMSecsSinceEpoch(), m_lastStamp + 1);
    // A name that a file already holds (another history in the same directory) moves on as well.
    while (dir.exists(QString::number(stamp)))
        ++stamp;
    m_lastStamp = stamp;
    return dir.filePath(QStringLiteral("%1").arg(stamp));
}
