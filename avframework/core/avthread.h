#pragma once

#include <QThread>

#include <mutex>

class AVThread_QThread_Type;

// The body of an engine thread: runs once on the new thread with the thread object and the user pointer.
using AVThreadCallback = void (*)(AVThread_QThread_Type *thread, void *user);

// An engine thread: a QThread whose run() calls one plain callback. Loops inside the callback stop on a flag of
// their owner (plus AVCond_Wake), never by terminating the thread.
class AVThread_QThread_Type : public QThread
{
public:
    AVThread_QThread_Type(AVThreadCallback callback, void *user);

    // After QThread::wait: makes everything the callback wrote visible to the joining thread through a pthread
    // mutex, a hand-over that ThreadSanitizer can follow (Qt's own wait is opaque to it).
    void synchronizeWithFinish();

protected:
    void run() override;

private:
    AVThreadCallback m_callback;
    void *m_user;
    std::mutex m_finish;
};

// Any thread. A new, not yet started thread that the caller owns (AVThread_Destroy), or null on failure.
AVThread_QThread_Type *AVThread_Create(AVThreadCallback callback, void *user);
// Any thread but the new one; starts it with the calling thread's priority.
void AVThread_Start(AVThread_QThread_Type *thread);
// Any other thread; waits without limit until the callback has returned. True when it has finished.
bool AVThread_Join(AVThread_QThread_Type *thread);
// Any other thread; the thread must have finished (or never started). Null is ignored.
void AVThread_Destroy(AVThread_QThread_Type *thread);
// The calling thread sleeps for the given seconds, truncated to whole milliseconds.
void AVThread_Sleep(double seconds);
