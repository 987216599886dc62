/*
 * Works through a queue of video ids, fetching one file path at a time and reporting each result
 * by signal. A queued task starts at once if none is running; otherwise the completion of the
 * running one starts the next. Two parallel lists hold the ids and segment ids, and the task in
 * flight stays at their head until its completion removes it. For each fetch the service sends
 * progress -1 before the completion, so the counters are up to date when the result is emitted.
 */
#include "media/assetvideofetcher.h"

#include "media/assetprogress.h"
#include "media/assetservices.h"

#include <QDebug>
#include <QPointer>

#include <memory>

namespace {
// The fetch in flight's way back to its fetcher, made on the GUI thread and read there by both callbacks.
struct FetchContext
{
    // Turns null when the fetcher is destroyed, which is how a late callback notices that nobody
    // is waiting.
    QPointer<AssetVideoFetcher> fetcher;
};
} // namespace

AssetVideoFetcher::AssetVideoFetcher(QObject *parent)
    : QObject(parent)
{
}

void AssetVideoFetcher::addVideoFetchTask(const QString &videoId, int segId)
{
    qDebug() << "addVideoFetchTask" << videoId << segId;
    {
        // Both lists grow under one lock, so equal positions always belong to the same task.
        QMutexLocker lock(&m_lock);
        m_videoIds.append(videoId);
        m_segIds.append(segId);
        ++m_total;
    }
    startNextTask();
}

int AssetVideoFetcher::pendingTaskCount() const
{
    QMutexLocker lock(&m_lock);
    return m_videoIds.size();
}

void AssetVideoFetcher::startNextTask()
{
    QString videoId;
    {
        QMutexLocker lock(&m_lock);
        // Testing and setting m_busy under the same lock keeps two calls from starting the same
        // head entry.
        if (m_busy || m_videoIds.isEmpty())
            return;
        m_busy = true;
        videoId = m_videoIds.first();
    }
    qDebug() << "To fetch video asset path" << videoId;
    // The service answers later on the GUI thread, never inside this call.
    IOSAsset_fetchVideoPath(videoId, &AssetVideoFetcher::onComplete, &AssetVideoFetcher::onProgress,
                            new FetchContext{this});
}

void AssetVideoFetcher::onProgress(void *user, double progress)
{
    if (AssetVideoFetcher *fetcher = static_cast<FetchContext *>(user)->fetcher)
        fetcher->handleProgress(progress);
}

void AssetVideoFetcher::onComplete(const QString &path, const QString &videoId, const QString &playableUrl,
                                   int error, void *user)
{
    // This is the last callback of a fetch, so it takes over the context and frees it, even when
    // the fetcher is gone.
    Q_UNUSED(playableUrl)
    std::unique_ptr<FetchContext> context(static_cast<FetchContext *>(user));
    if (context->fetcher)
        context->fetcher->handleComplete(path, videoId, error);
}

void AssetVideoFetcher::handleProgress(double progress)
{
    float overall;
    {
        QMutexLocker lock(&m_lock);
        // -1 marks the end of a task, failed or not. With 4 tasks and 1 done, progress 0.5 gives
        // (1 + 0.5) / 4 = 0.375, and the following -1 gives 2 / 4 = 0.5. The total never shrinks,
        // so a task queued after others have ended starts part of the way along.
        if (progress == -1) {
            ++m_done;
            overall = m_done == m_total ? 1.0f : float(m_done) / float(m_total);
        } else {
            overall = float((double(m_done) + progress) / double(m_total));
        }
    }
    qDebug() << "Asset video fetcher download asset progress " << progress << overall;
    if (overall == 1.0f)
        emit hideProgressHUD();
    else if (progress > 0)
        emit showProgressHUD(AssetProgress_message(), overall);
}

void AssetVideoFetcher::handleComplete(const QString &path, const QString &videoId, int error)
{
    int segId;
    {
        QMutexLocker lock(&m_lock);
        // The head is the finished task, because new ones are only appended and one runs at a
        // time.
        m_videoIds.removeFirst();
        segId = m_segIds.takeFirst();
        m_busy = false;
    }
    qDebug() << "Fetch task complete" << videoId << path << error << segId;
    // m_busy is already clear, so a slot that queues another task may start the next fetch from
    // inside this signal. The call below then finds the fetcher busy and returns.
    emit fetchVideoAssetPathComplete(path, videoId, segId, error);
    startNextTask();
}
