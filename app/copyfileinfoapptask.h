#pragma once

#include <QPointer>
#include <QRunnable>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <memory>

class QuickApp;

// One batch of files picked by the user, copied into the working directory on the global thread pool (which
// deletes the task after it ran). The result goes back to the GUI thread as a queued call and reaches the
// application object only while it exists; once its destructor has run, the task copies nothing more and reports
// nothing.
class CopyFileInfoAppTask : public QRunnable
{
public:
    // Created on the GUI thread: the application's guard and the working directory are taken now.
    CopyFileInfoAppTask(QuickApp *app, std::shared_ptr<std::atomic<bool>> alive, const QVariantList &fileList,
                        const QString &directory);

    void run() override;

private:
    QPointer<QuickApp> m_app; // read only on the GUI thread
    std::shared_ptr<std::atomic<bool>> m_alive;
    QVariantList m_fileList;
    QString m_directory;
};
