#include "media/assetrequests.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {
void waitForRunningRequests();

class AssetRequestPool : public QThreadPool
{
public:
    AssetRequestPool()
    {
        setMaxThreadCount(2);
        setObjectName(QStringLiteral("com.korvane.assetrequests"));
        // The process ends without the libraries' static teardown (AVProcess_Exit), where this pool would have
        // waited for its work: it waits as the application object goes instead.
        if (QCoreApplication::instance())
            qAddPostRoutine(waitForRunningRequests);
    }
};

Q_GLOBAL_STATIC(AssetRequestPool, g_pool)

void waitForRunningRequests()
{
    g_pool()->waitForDone();
}
} // namespace

void AssetRequests_run(std::function<void()> work)
{
    g_pool()->start(std::move(work));
}

void AssetRequests_deliverOnGuiThread(std::function<void()> call)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application)
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}
