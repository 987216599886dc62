#pragma once

// The streams' detailed debug messages ("stream sleep", "read thread end", open times). They are off: they print to
// standard error only when the environment variable KLZ_ENGINE_DEBUG is set to a non-empty value. Any thread.
void AVStream_DebugLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
