#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The encoding stage of an export: a thread that runs the export's conversion and encoding steps in order while the
// export worker composes the next frames, with a bounded queue between them so that the worker never runs more
// than `depth` steps ahead. A step answers 0 or a failure code; after the first failure nothing more runs and
// every post is refused. Frame memory goes round through a small recycle list so that no frame is allocated twice.
//
// Threads: post, takeBuffer, drain and discard come from the export worker; giveBack and the steps run on the
// stage's thread. Owned by the export path; the destructor discards what is left and joins the thread.
class AVExportEncodeStage
{
public:
    explicit AVExportEncodeStage(int depth);
    ~AVExportEncodeStage();
    AVExportEncodeStage(const AVExportEncodeStage &) = delete;
    AVExportEncodeStage &operator=(const AVExportEncodeStage &) = delete;

    // Blocks while `depth` steps wait. False, without queuing, once a step has failed.
    bool post(std::function<int()> step);
    // Waits until every queued step has run; the first failure (0 when none).
    int drain();
    // Drops the steps not yet started and waits for the one running.
    void discard();
    int result();

    // Memory of `bytes` bytes for one frame, recycled when one was given back.
    std::vector<uint8_t> takeBuffer(size_t bytes);
    void giveBack(std::vector<uint8_t> buffer);

private:
    void run();

    const int m_depth;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<int()>> m_steps; // m_lock
    bool m_busy = false;                      // m_lock: a step is running
    bool m_stop = false;                      // m_lock
    int m_result = 0;                         // m_lock
    std::vector<std::vector<uint8_t>> m_spare; // m_lock
    std::thread m_thread;
};
