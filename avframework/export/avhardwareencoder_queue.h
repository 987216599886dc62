#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QThread;

// A serial queue: one named worker thread that runs the tasks given to it one after another, in order.
//
// Threads: any thread may post. runSync waits for its task; called from the queue's own thread it runs the task
// at once (a task that posts to its own queue does not deadlock). The destructor runs what is still queued, then
// ends the thread and waits for it.
class AVHardwareEncoderQueue
{
public:
    explicit AVHardwareEncoderQueue(const char *name);
    ~AVHardwareEncoderQueue();
    AVHardwareEncoderQueue(const AVHardwareEncoderQueue &) = delete;
    AVHardwareEncoderQueue &operator=(const AVHardwareEncoderQueue &) = delete;

    void runSync(const std::function<void()> &task);
    void runAsync(std::function<void()> task);
    bool isCurrent() const;

private:
    void run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks; // m_lock
    bool m_stop = false;                       // m_lock
    QThread *m_thread = nullptr;
};
