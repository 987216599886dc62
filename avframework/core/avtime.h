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
