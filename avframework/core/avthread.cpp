/*
 * Runs a plain callback on a QThread and hands its writes to the joining thread. Create, start,
 * join and destroy follow in that order; run() takes m_finish after the callback and AVThread_Join
 * takes it after the wait.
 */
#include "avframework/core/avthread.h"

#include "avframework/core/avassert.h"

#include <new>

AVThread_QThread_Type::AVThread_QThread_Type(AVThreadCallback callback, void *user)
    : m_callback(callback), m_user(user)
{
}

void AVThread_QThread_Type::run()
{
    m_callback(this, m_user);
    std::lock_guard<std::mutex> finished(m_finish);
}

void AVThread_QThread_Type::synchronizeWithFinish()
{
    std::lock_guard<std::mutex> joined(m_finish);
}

AVThread_QThread_Type *AVThread_Create(AVThreadCallback callback, void *user)
{
    AV_ASSERT(callback != nullptr);
    return new (std::nothrow) AVThread_QThread_Type(callback, user);
}

void AVThread_Start(AVThread_QThread_Type *thread)
{
    AV_ASSERT(thread != nullptr);
    thread->start(QThread::InheritPriority);
}

bool AVThread_Join(AVThread_QThread_Type *thread)
{
    AV_ASSERT(thread != nullptr);
    const bool finished = thread->wait();
    thread->synchronizeWithFinish();
    return finished;
}

void AVThread_Destroy(AVThread_QThread_Type *thread)
{
    delete thread;
}

void AVThread_Sleep(double seconds)
{
    // A negative value must not reach the conversion to unsigned below, which is undefined for it.
    if (seconds <= 0)
        return;
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
}
