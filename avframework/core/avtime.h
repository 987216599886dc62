#pragma once

#include <cstdint>

// Engine clocks and the one time comparison every engine part uses. Pure functions, any thread, no locks.

// Wall-clock time in seconds (time of day with microsecond resolution).
double AVTime_Now();

// Monotonic clock in microseconds; used for change stamps and durations, never for dates.
int64_t AVTime_MonotonicMicros();

// The tolerance with which the engine decides whether a segment covers a time.
constexpr double AVTime_Tolerance = 1e-6;

// 0 when a and b lie within ±tolerance of each other, else 1 when a > b and -1 when a < b. The difference is
// rounded to single precision before the comparison: times near a segment's ends are decided by that rounding
// (t = end - 5e-7 counts as the end), so do not "improve" it to a plain double comparison.
int AVTime_Compare(double a, double b, double tolerance);

// Media time of a clip at timeline time `time`: (time - rangeStart) / speedRatio + trimStart, where the speed ratio
// is the timeline length divided by the media length (a ratio that is not positive counts as 1). The result is
// rounded as doubles round (1.2 - 1.0 gives 0.19999999999999996): compare it with frame times through
// AVTime_IsFrameDue, never directly.
double AVTime_ClipMediaTime(double time, double rangeStart, double speedRatio, double trimStart);

// Whether a video frame presented from frameTime (seconds of media) is due at mediaTime: from its presentation time
// on, within AVTime_Tolerance, so that media times a rounding below a frame boundary get the frame that starts
// there. A frame without a time (NaN) is always due. Both video layers and both paths decide by this alone.
inline bool AVTime_IsFrameDue(double frameTime, double mediaTime)
{
    return !(frameTime > mediaTime + AVTime_Tolerance);
}
