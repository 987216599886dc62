/*
 * Reads the wall and monotonic clocks, compares times within a tolerance and maps timeline time to
 * media time.
 */
#include "avframework/core/avtime.h"

#include <sys/time.h>
#include <time.h>

double AVTime_Now()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return double(now.tv_sec) + double(now.tv_usec) * 1e-6;
}

int64_t AVTime_MonotonicMicros()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + int64_t(now.tv_nsec) / 1000;
}

int AVTime_Compare(double a, double b, double tolerance)
{
    const double difference = static_cast<float>(a - b);
    if (difference >= -tolerance && difference <= tolerance)
        return 0;
    return difference > 0 ? 1 : -1;
}

double AVTime_ClipMediaTime(double time, double rangeStart, double speedRatio, double trimStart)
{
    // A 2 s clip stretched to 4 s has ratio 2, so 3 s past rangeStart is media time trimStart +
    // 1.5.
    return (time - rangeStart) / (speedRatio > 0 ? speedRatio : 1.0) + trimStart;
}
