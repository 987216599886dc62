/*
 * Runs test work on a thread whose end can be awaited with a time limit, which std::thread::join
 * does not offer: the thread fulfils a promise after the work, and the wait on its future comes
 * before the join.
 */
#include "tests/avframework/support/testthreads.h"

#include <QtGlobal>

#include <chrono>
#include <future>
#include <thread>

struct TestThread::State {
    // Must stay declared before finished, whose initialiser takes the future from it.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread thread;
    bool joined = false;
};

TestThread::TestThread(std::function<void()> work) : m_state(new State)
{
    State *state = m_state;
    state->thread = std::thread([state, work] {
        work();
        state->done.set_value();
    });
}

TestThread::~TestThread()
{
    // The thread still uses the state, so it has to end before the delete.
    joinWithin(30000);
    delete m_state;
}

bool TestThread::finishedWithin(int milliseconds)
{
    return m_state->joined
        || m_state->finished.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
}

bool TestThread::joinWithin(int milliseconds)
{
    if (m_state->joined)
        return true;
    if (!finishedWithin(milliseconds))
        qFatal("test thread still blocked after %d ms", milliseconds);
    m_state->thread.join();
    m_state->joined = true;
    return true;
}

bool runWithin(int milliseconds, const std::function<void()> &work)
{
    TestThread thread(work);
    return thread.joinWithin(milliseconds);
}
