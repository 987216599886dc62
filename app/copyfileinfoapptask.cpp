/*
 * Copies the files on a pool thread and posts the two counts to the GUI thread, testing the shared
 * flag both before and after the copy.
 */
#include "app/copyfileinfoapptask.h"

#include "app/quickapp.h"

#include <QCoreApplication>
#include <QMetaObject>

CopyFileInfoAppTask::CopyFileInfoAppTask(QuickApp *app, std::shared_ptr<std::atomic<bool>> alive,
                                         const QVariantList &fileList, const QString &directory)
    : m_app(app)
    , m_alive(std::move(alive))
    , m_fileList(fileList)
    , m_directory(directory)
{
}

void CopyFileInfoAppTask::run()
{
    if (!m_alive->load())
        return;
    int fonts = 0;
    const int copied = QuickApp::copyFilesIntoAppWorker(m_fileList, m_directory, &fonts);
    if (!m_alive->load())
        return;
    // The guard is moved along untested and checked in the queued call, because the object can go
    // between posting and delivery.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [app = std::move(m_app), copied, fonts] {
            if (app)
                app->finishCopyFilesIntoApp(copied, fonts);
        },
        Qt::QueuedConnection);
}
