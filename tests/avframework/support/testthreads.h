#pragma once

#include <functional>

// Runs `work` on a new std::thread and waits at most `milliseconds` for it. True when it finished (the thread is
// joined, so everything it wrote is visible). A thread still blocked after the time stops the test process: a lock
// that is never released cannot be recovered, and going on would destroy what the thread still uses.
bool runWithin(int milliseconds, const std::function<void()> &work);

// Starts `work` on a new std::thread; joinWithin waits for it as runWithin does.
class TestThread
{
public:
    explicit TestThread(std::function<void()> work);
    ~TestThread();
    TestThread(const TestThread &) = delete;
    TestThread &operator=(const TestThread &) = delete;

    // True when the thread finished within the time; stops the process otherwise.
    bool joinWithin(int milliseconds);
    // Whether the thread has finished, waiting at most `milliseconds`; never stops the process.
    bool finishedWithin(int milliseconds);

private:
    struct State;
    State *m_state;
};
