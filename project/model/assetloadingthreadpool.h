#pragma once

#include <QThreadPool>

// The process-wide pool on which every segment's loading task runs, with as many threads as the processor's ideal
// count. Segments queue their tasks with start(task, 0) and never wait for them; the pool deletes each task after
// its run.
class AssetLoadingThreadPool : public QThreadPool
{
public:
    // The one pool, created on the first call (first made on the GUI thread); any thread may call it afterwards.
    // Lives until the process ends; the caller does not own it.
    static AssetLoadingThreadPool *instance();

private:
    AssetLoadingThreadPool();
};
