/*
 * Starts an archive worker for a project and, before the worker reads that project, repairs
 * segment paths that no longer open. exportProject checks the request, wires the worker's signals
 * and starts it. The worker then calls onExportingBegan on its own thread, which loads the segment
 * maps, numbers the segments to repair and queues their fetches on the GUI thread. Results come
 * back through onFetchVideoAssetPathComplete, which edits the maps under m_mapsLock and counts
 * m_pendingFetches down. At zero the worker wakes, writes changed maps into the project file and
 * goes on with the export.
 */
#include "app/projects/quickarchiveexporter.h"

#include "app/projects/projectslistmodel.h"
#include "media/assetvideofetcher.h"
#include "project/model/segmentpropertymap.h"
#include "project/storage/projectmanager.h"
#include "project/storage/projectname.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

namespace {
const QString kType = QStringLiteral("Type");
const QString kFile = QStringLiteral("File");
const QString kUrl = QStringLiteral("URL");
const QString kLocalId = QStringLiteral("PHLocalId");
const QString kSegId = QStringLiteral("SEG_ID");

// The fetch phase gives up waiting after this long; the export then goes on with what it has.
const qint64 kFetchDeadlineMs = 10 * 60 * 1000;

// For MUSIC the URL is used only when the File key is absent; a File that is present but empty is
// returned as it is. Other types give an empty string, which the caller drops because it does not
// start with "/".
QString mediaPath(const SegmentPropertyMap &map)
{
    const QString type = map.text(kType);
    if (type == QLatin1String("MOVIE"))
        return map.text(kFile);
    if (type == QLatin1String("MUSIC"))
        return map.contains(kFile) ? map.text(kFile) : map.text(kUrl);
    return QString();
}

// Really opens the file instead of asking whether it exists, so a file that is there but may not
// be read counts as lost too. The QFile closes itself on return.
bool opensForReading(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// Why a project may not be archived from here; empty when it may.
QString refusal(const QString &project, const QString &folder)
{
    if (!ProjectName::isValid(project))
        return ProjectsListModel::refusalText(project);
    if (!ProjectName::isValidFolder(folder))
        return ProjectsListModel::refusalText(folder);
    // The directory is built only from names that have passed the gate. The link test below is
    // needed because isDir() is also true for a link to a directory.
    const QString directory = ProjectManager::projectDirectory(project, folder);
    const QFileInfo info(directory);
    if (!info.isDir() || info.isSymLink() || !ProjectManager::isInProjectsTree(directory))
        return QuickArchiveExporter::tr("No project \"%1\"").arg(project);
    return QString();
}
} // namespace

QuickArchiveExporter::QuickArchiveExporter(QObject *parent)
    : QObject(parent), m_fetcher(new AssetVideoFetcher(this))
{
    // A queued signal stores its arguments by metatype, so the pointer type has to be registered
    // before a message can cross threads.
    qRegisterMetaType<ArchiveExporter *>();
    connect(m_fetcher, &AssetVideoFetcher::showProgressHUD, this, &QuickArchiveExporter::showProgressHUD);
    connect(m_fetcher, &AssetVideoFetcher::hideProgressHUD, this, &QuickArchiveExporter::hideProgressHUD);
    connect(m_fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete, this,
            &QuickArchiveExporter::onFetchVideoAssetPathComplete, Qt::DirectConnection);
}

QuickArchiveExporter::~QuickArchiveExporter()
{
    // The flag goes first: the worker may be waiting for fetches that only this thread can run,
    // and this thread is about to block in wait(). Without it, both could stand still until the
    // fetch deadline.
    if (m_worker) {
        m_stopFetching.store(true);
        m_worker->cancel();
        m_worker->wait();
    }
}

void QuickArchiveExporter::exportProject(const QString &project, const QString &folder)
{
    m_project = project;
    m_folder = folder;
    const QString refused = refusal(project, folder);
    if (!refused.isEmpty()) {
        // The front is the context object of the queued call, so the call is dropped if the front
        // is destroyed before it runs.
        QMetaObject::invokeMethod(
            this,
            [this, refused] {
                emit message(nullptr, EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL, refused);
                emit finished();
            },
            Qt::QueuedConnection);
        return;
    }
    // Clears what an earlier cancel left behind; otherwise the fetch phase would stop waiting at
    // once and discard its changes. It must come before the worker starts.
    m_stopFetching.store(false);
    auto *worker = new ArchiveExporter(project, folder, ProjectManager::workingDirectory(), this);
    m_worker = worker;
    connect(worker, &ArchiveExporter::onMessage, this, &QuickArchiveExporter::message);
    connect(worker, &QThread::finished, this, &QuickArchiveExporter::finished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The worker object lives on the GUI thread, so an automatic connection would queue this slot
    // there and let the worker run on. Direct, it holds the worker until the fetch phase is over.
    connect(worker, &ArchiveExporter::beforeExporting, this, &QuickArchiveExporter::onExportingBegan,
            Qt::DirectConnection);
    worker->start(QThread::InheritPriority);
}

void QuickArchiveExporter::cancel()
{
    // Two stops for two places: the flag ends the wait in onExportingBegan, seen after at most one
    // 100 ms sleep, and the worker's own cancel covers the export itself.
    m_stopFetching.store(true);
    if (m_worker)
        m_worker->cancel();
}

void QuickArchiveExporter::onExportingBegan(ArchiveExporter *exporter)
{
    QList<QPair<QString, int>> fetches;
    {
        // Held only while the maps are loaded and numbered. Keeping it during the wait would block
        // the completion slot, which takes the same lock, and no fetch could report.
        QMutexLocker locker(&m_mapsLock);
        m_maps.clear();
        ProjectManager::loadSegmentProperties(m_maps, exporter->projectName(), exporter->folder());
        m_changed = false;
        // Numbers start at 1 because toInt() gives 0 for text that is not a number. Two lost
        // videos get 1 and 2; segments skipped in between use up no number.
        int sequence = 1;
        for (const std::unique_ptr<SegmentPropertyMap> &map : m_maps) {
            const QString path = mediaPath(*map);
            const QString localId = map->text(kLocalId);
            if (!path.startsWith(QLatin1Char('/')) || localId.isEmpty() || opensForReading(path))
                continue;
            map->setText(kSegId, QString::number(sequence));
            fetches.append(qMakePair(localId, sequence));
            ++sequence;
        }
        // Set before a task is queued: a report that found the count at 0 would not lower it, and
        // the wait would then last until the deadline.
        m_pendingFetches.store(fetches.size());
    }

    // The fetcher lives on the GUI thread: the tasks are queued there, in order.
    for (const auto &fetch : qAsConst(fetches)) {
        AssetVideoFetcher *fetcher = m_fetcher;
        QMetaObject::invokeMethod(
            fetcher, [fetcher, fetch] { fetcher->addVideoFetchTask(fetch.first, fetch.second); },
            Qt::QueuedConnection);
    }
    QElapsedTimer waited;
    waited.start();
    // The acquire load pairs with the release in the completion slot. With nothing to fetch, the
    // loop is not entered.
    while (m_pendingFetches.load(std::memory_order_acquire) > 0 && !m_stopFetching.load()) {
        if (waited.elapsed() > kFetchDeadlineMs) {
            qWarning() << "Archive export goes on without the library videos still being fetched";
            break;
        }
        QThread::msleep(100);
    }

    // Locked again because after a cancel or the deadline a late report may still arrive while the
    // list is written. Once the maps are cleared, such a report finds no segment to change.
    QMutexLocker locker(&m_mapsLock);
    if (m_changed && !m_stopFetching.load()) {
        const QString path = ProjectManager::projectFilePath(exporter->projectName(), exporter->folder());
        // A failed write is only logged; the export continues with the project file as it stands.
        if (ProjectManager::writeSegmentList(path, m_maps) != 0)
            qWarning().noquote() << "The fetched library videos could not be written into" << path;
    }
    m_maps.clear();
}

void QuickArchiveExporter::onFetchVideoAssetPathComplete(const QString &path, const QString &videoId, int segId,
                                                         int error)
{
    qDebug() << "onFetchVideoAssetPathComplete" << path << videoId << segId << error;
    {
        QMutexLocker locker(&m_mapsLock);
        for (const std::unique_ptr<SegmentPropertyMap> &map : m_maps) {
            const QString type = map->text(kType);
            // Both the number given in onExportingBegan and the library id must match. Numbers are
            // unique within a run, so the search ends at the first hit.
            if ((type != QLatin1String("MOVIE") && type != QLatin1String("MUSIC"))
                || map->text(kSegId).toInt() != segId || map->text(kLocalId) != videoId)
                continue;
            if (error == -1) {
                emit showTextMessage(tr("Open file failed"));
            } else if (error != 0) {
                emit showTextMessage(tr("Reading the video from the library failed (code=%1)").arg(error));
            } else if (map->contains(kFile) && map->text(kFile) != path) {
                map->setText(kFile, path);
                // Set only when the path differs, so that an unchanged project file is not
                // rewritten.
                m_changed = true;
            }
            break;
        }
    }
    // Failed fetches and reports without a matching segment count as well, or the worker would
    // wait for them in vain. The test keeps the count from going below 0.
    if (m_pendingFetches.load() > 0)
        m_pendingFetches.fetch_sub(1, std::memory_order_release);
}
