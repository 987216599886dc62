// Undo snapshots, the saving paths, the clean-ups of the project directory (unused files, exported movies) and the
// wait for the loading pool.
#include "controller/quickmaincontroller.h"

#include "controller/exportsizes.h"
#include "controller/legacymovieplacement.h"
#include "project/model/assetloadingthreadpool.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

// The longest the editor waits for running loading tasks before it goes on without them.
constexpr int kLoadingPoolWaitMs = 10000;

} // namespace

void QuickMainController::addUndo()
{
    ProjectManager *manager = projectManager();
    if (manager && manager->addUndo(m_projectName, m_projectFolder) != 0)
        emit showTextMessage(tr("Failed to record operation"));
}

void QuickMainController::discardLastUndo()
{
    if (ProjectManager *manager = projectManager())
        manager->discardLastUndo();
}

void QuickMainController::stopAutoSaving()
{
    m_autoSaveTimer->stop();
}

void QuickMainController::autoSave()
{
    ProjectManager *manager = projectManager();
    if (!manager || !manager->isModified())
        return;
    clearAllExportedMovieFiles();
    // A failed save leaves the flag set: the next tick tries again. Only an explicit save raises the version.
    if (manager->saveProjectFiles(m_projectName, m_projectFolder, manager->version()) != 0)
        return;
    manager->setModified(false);
}

void QuickMainController::saveBeforeTermination(int signalNumber)
{
    stopAutoSaving();
    ProjectManager *manager = projectManager();
    if (!manager || !manager->isModified())
        return;
    autoSave();
    if (manager->isModified())
        qWarning("Signal %d: the project could not be saved before the process ends", signalNumber);
    else
        qDebug("Signal %d: the project is saved before the process ends", signalNumber);
}

bool QuickMainController::saveProject()
{
    ProjectManager *manager = projectManager();
    if (!manager || !manager->isModified())
        return true;
    clearAllExportedMovieFiles();
    // Both files or neither. What could not be written stays modified, so that no later step takes the unsaved
    // state for saved.
    if (manager->saveProjectFiles(m_projectName, m_projectFolder, LegacyMoviePlacement::versionToSave(manager))
        != 0) {
        emit showTextMessage(tr("Failed to save movie"));
        return false;
    }
    manager->setModified(false);
    return true;
}

bool QuickMainController::projectDirectoryIsCleanable(QString *directory) const
{
    // Deleting files is only ever done inside one project's own directory of the projects tree.
    const QString projects = ProjectManager::projectsDirectory();
    if (m_projectName.isEmpty() || projects.isEmpty() || !projectManager())
        return false;
    const QFileInfo projectsInfo(projects);
    const QFileInfo project(ProjectManager::projectDirectory(m_projectName, m_projectFolder));
    const QString tree = projectsInfo.canonicalFilePath();
    const QString path = project.canonicalFilePath();
    if (tree.isEmpty() || path.isEmpty() || !project.isDir() || project.isSymLink())
        return false;
    QDir parent(path);
    if (!parent.cdUp())
        return false;
    bool inTree = parent.canonicalPath() == tree;
    if (!inTree && !m_projectFolder.isEmpty() && parent.cdUp())
        inTree = parent.canonicalPath() == tree;
    if (!inTree) {
        qWarning().noquote() << "Not cleaning" << path << ": it is not a project directory of" << tree;
        return false;
    }
    *directory = path;
    return true;
}

void QuickMainController::clearAll()
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    deregisterSegmentViews();
    // Unsaved changes (a save that failed): the files on disk still name media that the segments here may not, and
    // the history may be all that is left of the work. Both stay.
    if (manager->isModified()) {
        qWarning("The project has unsaved changes: its directory and its undo history are left as they are");
        return;
    }
    QString path;
    if (!projectDirectoryIsCleanable(&path))
        return;
    manager->removeHistory(m_projectName, m_projectFolder);
    // Asked after the history has gone: a file that only an undo step could have brought back is unused now.
    const QSet<QString> used = manager->usedFileNames();
    static const QStringList keptSuffixes = {QStringLiteral("xml"), QStringLiteral("plist"), QStringLiteral("config")};
    static const QStringList keptNames = {QStringLiteral("shot.jpg"), QStringLiteral("example.dat")};
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (keptSuffixes.contains(file.suffix()) || keptNames.contains(file.fileName()) || used.contains(file.fileName()))
            continue;
        if (!QFile::remove(file.absoluteFilePath()))
            qWarning().noquote() << "Cannot delete the unused file" << file.absoluteFilePath();
    }
    manager->setModified(false);
}

void QuickMainController::clearAllExportedMovieFiles()
{
    QString path;
    if (!projectDirectoryIsCleanable(&path))
        return;
    // A movie being written now shows the project before this save.
    const bool exporting = exporter() || m_exportInProgress;
    if (exporter())
        m_exportInvalidated = true;
    const QDir directory(path);
    const QFileInfoList files = directory.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (file.isSymLink())
            continue;
        // A partial movie while no export runs was cut by a kill: nothing will ever finish it. The running
        // export's own is its to finish or remove.
        const bool movie = isExportedMovieFileName(file.fileName(), m_projectName);
        const bool leftover = !exporting && isPartialExportFileName(file.fileName(), m_projectName);
        if (!movie && !leftover)
            continue;
        if (!QFile::remove(file.absoluteFilePath()))
            qWarning().noquote() << "Cannot delete the exported movie" << file.absoluteFilePath();
    }
}

void QuickMainController::clearAndWaitAssetLoadingThreadPoolComplete()
{
    AssetLoadingThreadPool *pool = AssetLoadingThreadPool::instance();
    pool->clear();
    // The running tasks report through queued signals, which must be delivered while we wait.
    const QDeadlineTimer deadline(kLoadingPoolWaitMs);
    while (pool->activeThreadCount() > 0) {
        if (deadline.hasExpired()) {
            qWarning("Loading tasks still run after %d ms; going on without them", kLoadingPoolWaitMs);
            return;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(1);
    }
}
