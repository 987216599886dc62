// Leaving the editor when the project could not be saved: the autosave taken up again for a user who stays, and the
// way out without saving, which leaves the project's files on disk as the last successful save wrote them; and the
// project given up for other editors once it is left.
#include "controller/quickmaincontroller.h"

#include "project/storage/projectmanager.h"

#include <QTimer>

void QuickMainController::startAutoSaving()
{
    m_autoSaveTimer->start();
}

void QuickMainController::deregisterSegmentViews()
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    for (int index = 0; index < manager->segmentCount(); ++index)
        emit editAreaScrollView_deregisterStateObserverForSegmentView(qobject_cast<QQuickItem *>(manager->itemAt(index)));
}

void QuickMainController::discardUnsavedChanges()
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    stopAutoSaving();
    deregisterSegmentViews();
    // The files on disk may name media that the segments here no longer use: no file of the directory is deleted.
    // The history holds only this session's states, which nothing reads back.
    QString path;
    if (projectDirectoryIsCleanable(&path))
        manager->removeHistory(m_projectName, m_projectFolder);
    clearAllExportedMovieFiles();
    manager->setModified(false);
}

void QuickMainController::releaseProject()
{
    stopAutoSaving();
    m_projectLock.release();
}
