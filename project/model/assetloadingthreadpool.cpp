#include "project/model/assetloadingthreadpool.h"

#include <QDebug>
#include <QThread>

AssetLoadingThreadPool::AssetLoadingThreadPool()
{
    // QThreadPool's default maximum is already the ideal count; it is logged to diagnose slow loading.
    qDebug("Thread pool max thread count is %d", QThread::idealThreadCount());
}

AssetLoadingThreadPool *AssetLoadingThreadPool::instance()
{
    static AssetLoadingThreadPool pool;
    return &pool;
}
