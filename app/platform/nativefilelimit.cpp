/*
 * Reads and raises the process's soft descriptor limit through getrlimit and setrlimit; failures
 * are only logged.
 */
#include "app/platform/nativefilelimit.h"

#include <QDebug>

#include <sys/resource.h>

void nativeLogFileLimits()
{
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        qDebug("Unable to get file descriptor limits");
        return;
    }
    qDebug("Soft limit: %lld", static_cast<long long>(limit.rlim_cur));
    qDebug("Hard limit: %lld", static_cast<long long>(limit.rlim_max));
}

void nativeSetFileLimit(long long softLimit)
{
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        qDebug("Unable to get file descriptor limits");
        return;
    }
    // Zero or a negative request becomes 0, which the comparison below treats as already met.
    rlim_t wanted = softLimit > 0 ? rlim_t(softLimit) : 0;
    // With a hard limit of 4096, a request for 10000 becomes 4096.
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max)
        wanted = limit.rlim_max;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted)
        return;
    // rlim_max goes back as it was read: an unprivileged process that lowers it cannot raise it
    // again.
    limit.rlim_cur = wanted;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        qDebug("Unable to set file descriptor limits");
}
