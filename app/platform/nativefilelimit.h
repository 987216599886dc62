#pragma once

// The process's limit of open files: every open media file holds a descriptor per stream thread, and a long
// timeline opens many. Any thread; the limit is process-wide.

// Logs "Soft limit: %lld" and "Hard limit: %lld", or "Unable to get file descriptor limits".
void nativeLogFileLimits();

// Raises the soft limit to softLimit, or as far as the hard limit allows when that is lower; a soft limit that is
// already higher is kept. Logs "Unable to get file descriptor limits" or "Unable to set file descriptor limits"
// on failure.
void nativeSetFileLimit(long long softLimit);
