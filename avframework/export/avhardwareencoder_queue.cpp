/*
 * Runs posted tasks in order on one worker thread, which sleeps on m_wake until the deque holds
 * work or a stop is asked for.
 */
#include "avframework/export/avhardwareencoder_queue.h"

#include <QThread>

AVHardwareEncoderQueue::AVHardwareEncoderQueue(const char *name)
{
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QString::fromLatin1(name));
    m_thread->start();
}

AVHardwareEncoderQueue::~AVHardwareEncoderQueue()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread->wait();
    delete m_thread;
}

bool AVHardwareEncoderQueue::isCurrent() const
{
    return QThread::currentThread() == m_thread;
}

void AVHardwareEncoderQueue::runSync(const std::function<void()> &task)
{
    if (isCurrent()) {
        task();
        return;
    }
    std::mutex doneLock;
    std::condition_variable doneWake;
    bool done = false;
    runAsync([&] {
        task();
        // The lock is held through notify_all, since the waiter could otherwise return and destroy
        // doneLock and doneWake, which live on its stack, while they are still in use here.
        std::lock_guard<std::mutex> locker(doneLock);
        done = true;
        doneWake.notify_all();
    });
    std::unique_lock<std::mutex> locker(doneLock);
    doneWake.wait(locker, [&] { return done; });
}

void AVHardwareEncoderQueue::runAsync(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void AVHardwareEncoderQueue::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_wake.wait(locker, [this] { return m_stop || !m_tasks.empty(); });
            // An empty deque after the wait means m_stop is set. With three tasks queued at
            // destruction, all three run before the loop ends.
            if (m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
