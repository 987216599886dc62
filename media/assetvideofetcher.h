#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// Turns library videos into readable files for code that holds only a video's local identifier (the editing
// controller, for segments whose file no longer loads; the archive exporter). Tasks (video id, the caller's segment
// id) are resolved strictly one at a time, in the order queued, through IOSAsset_fetchVideoPath; one overall
// progress covers every task this fetcher was ever given, and each result is reported by
// fetchVideoAssetPathComplete, in queue order.
//
// Threads: GUI thread. Every signal is emitted on the GUI thread, always after the call that queued the task has
// returned, so receivers may queue more tasks from their slots. The lock guards the queue and the counters and is
// never held while a signal is emitted.
//
// Lifetime: each owner makes its own fetcher and holds it for as long as it wants results. A fetcher destroyed
// with a fetch in flight drops that fetch's result (its callbacks find the fetcher gone); nothing else is left
// behind.
//
// Error codes of fetchVideoAssetPathComplete:
//   0  path is a readable file
//  -1  no video with that identifier in the library
//  -3  the library could not make the video available
//  -4  what the library gave is not a readable local file
class AssetVideoFetcher : public QObject
{
    Q_OBJECT

public:
    explicit AssetVideoFetcher(QObject *parent = nullptr);

    // Queues a task and starts it when no other runs. Returns at once.
    void addVideoFetchTask(const QString &videoId, int segId);
    // Tasks queued and not yet reported, the running one included.
    int pendingTaskCount() const;

signals:
    // Overall progress over every task queued on this fetcher, with the translated "Reading from the library...".
    void showProgressHUD(const QString &message, float progress);
    // Every task queued so far has ended.
    void hideProgressHUD();
    // One task's result; path is empty unless error is 0.
    void fetchVideoAssetPathComplete(const QString &path, const QString &videoId, int segId, int error);

private:
    static void onProgress(void *user, double progress);
    static void onComplete(const QString &path, const QString &videoId, const QString &playableUrl, int error,
                           void *user);
    void startNextTask();
    void handleProgress(double progress);
    void handleComplete(const QString &path, const QString &videoId, int error);

    mutable QMutex m_lock;
    QStringList m_videoIds;
    QVector<int> m_segIds;
    bool m_busy = false;
    int m_total = 0;
    int m_done = 0;
};
