// Undo steps, the saving paths, the clean-up of exported movies and the wait for the loading pool.
#include "controller/quickmaincontroller.h"

#include "controller/exportsizes.h"
#include "project/model/assetloadingthreadpool.h"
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
    // A failed save leaves the flag set: the next tick tries again.
    if (manager->saveSegments(m_projectName, m_projectFolder) != 0)
        return;
    if (manager->saveProperties(m_projectName, m_projectFolder) != 0)
        return;
    manager->setModified(false);
}

void QuickMainController::saveProject()
{
    ProjectManager *manager = projectManager();
    if (!manager || !manager->isModified())
        return;
    manager->setVersion(7.0f);
    clearAllExportedMovieFiles();
    const bool segmentsSaved = manager->saveSegments(m_projectName, m_projectFolder) == 0;
    if (!segmentsSaved)
        emit showTextMessage(tr("Failed to save movie"));
    const bool propertiesSaved = manager->saveProperties(m_projectName, m_projectFolder) == 0;
    if (!propertiesSaved)
        emit showTextMessage(tr("Failed to save movie"));
    // What could not be written stays modified, so that no later step takes the unsaved state for saved.
    if (segmentsSaved && propertiesSaved)
        manager->setModified(false);
}

void QuickMainController::clearAllExportedMovieFiles()
{
    if (m_projectName.isEmpty() || !projectManager())
        return;
    // A movie being written now shows the project before this save.
    if (exporter())
        m_exportInvalidated = true;
    const QDir directory(ProjectManager::projectDirectory(m_projectName, m_projectFolder));
    const QFileInfoList files = directory.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        if (file.isSymLink() || !isExportedMovieFileName(file.fileName(), m_projectName))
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
