/*
 * Starts a worker that unpacks an archive, after checking that the output directory belongs to the
 * projects tree. The worker's messages and its end are passed on as the front's own signals, and
 * the worker deletes itself when its thread has finished, which also empties m_worker.
 */
#include "app/projects/quickarchiveimporter.h"

#include "project/storage/projectmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
// A link is refused even when it leads into the tree, since isDir() follows links.
bool isProjectsTreeDirectory(const QString &directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || info.isSymLink())
        return false;
    // Canonical paths make different spellings of the projects directory equal. The result is
    // empty when that directory does not exist, which must not count as a match.
    const QString projects = QFileInfo(ProjectManager::projectsDirectory()).canonicalFilePath();
    return (!projects.isEmpty() && info.canonicalFilePath() == projects)
           || ProjectManager::isInProjectsTree(info.absoluteFilePath());
}
} // namespace

QuickArchiveImporter::QuickArchiveImporter(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<ArchiveImporter *>();
}

QuickArchiveImporter::~QuickArchiveImporter()
{
    if (m_worker) {
        m_worker->cancel();
        m_worker->wait();
    }
}

void QuickArchiveImporter::importProject(const QString &archiveFile, const QString &outputDirectory)
{
    if (!isProjectsTreeDirectory(outputDirectory)) {
        const QString refused = tr("Archives are unpacked into the projects only");
        QMetaObject::invokeMethod(
            this,
            [this, refused] {
                emit message(nullptr, IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL, refused);
                emit finished();
            },
            Qt::QueuedConnection);
        return;
    }
    auto *worker = new ArchiveImporter(archiveFile, outputDirectory, this);
    m_worker = worker;
    connect(worker, &ArchiveImporter::onMessage, this, &QuickArchiveImporter::message);
    connect(worker, &QThread::finished, this, &QuickArchiveImporter::finished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

void QuickArchiveImporter::cancel()
{
    if (m_worker)
        m_worker->cancel();
}
