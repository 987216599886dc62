/*
 * Runs posted steps one after another on a single worker thread, behind a queue of limited depth.
 * post blocks while the queue is full, which holds the producer to the worker's pace. The first
 * nonzero result is kept for good: it empties the queue and makes later posts return false. One
 * mutex guards the queue, the flags and the spare buffers.
 */
#include "avframework/export/avexporter_encodestage.h"

AVExportEncodeStage::AVExportEncodeStage(int depth)
    : m_depth(depth), m_thread([this] { run(); })
{
}

AVExportEncodeStage::~AVExportEncodeStage()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // Queued steps are dropped without running; a step already running is still waited for by
        // the join.
        m_steps.clear();
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool AVExportEncodeStage::post(std::function<int()> step)
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_changed.wait(locker, [this] { return m_result != 0 || int(m_steps.size()) < m_depth; });
    if (m_result != 0)
        return false;
    m_steps.push_back(std::move(step));
    m_changed.notify_all();
    return true;
}

int AVExportEncodeStage::drain()
{
    std::unique_lock<std::mutex> locker(m_lock);
    // An empty queue is not enough, since the worker removes a step before running it.
    m_changed.wait(locker, [this] { return m_steps.empty() && !m_busy; });
    return m_result;
}

void AVExportEncodeStage::discard()
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_steps.clear();
    m_changed.wait(locker, [this] { return !m_busy; });
}

int AVExportEncodeStage::result()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_result;
}

std::vector<uint8_t> AVExportEncodeStage::takeBuffer(size_t bytes)
{
    std::vector<uint8_t> buffer;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_spare.empty()) {
            buffer = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    // A recycled buffer keeps its old bytes, so the caller must overwrite them.
    buffer.resize(bytes);
    return buffer;
}

void AVExportEncodeStage::giveBack(std::vector<uint8_t> buffer)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_spare.push_back(std::move(buffer));
}

void AVExportEncodeStage::run()
{
    for (;;) {
        std::function<int()> step;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_changed.wait(locker, [this] { return m_stop || !m_steps.empty(); });
            if (m_stop)
                return;
            step = std::move(m_steps.front());
            m_steps.pop_front();
            m_busy = true;
            m_changed.notify_all();
        }
        // Runs unlocked, so the producer can queue further steps meanwhile.
        const int result = step();
        std::lock_guard<std::mutex> locker(m_lock);
        m_busy = false;
        if (result != 0 && m_result == 0) {
            m_result = result;
            m_steps.clear();
        }
        m_changed.notify_all();
    }
}
