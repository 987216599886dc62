#include "media/assetrequests.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {
class AssetRequestPool : public QThreadPool
{
public:
    AssetRequestPool()
    {
        setMaxThreadCount(2);
        setObjectName(QStringLiteral("com.korvane.assetrequests"));
    }
};

Q_GLOBAL_STATIC(AssetRequestPool, g_pool)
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
