/*
 * Prints printf-style debug messages to standard error behind an environment switch.
 */
#include "avframework/media/avstream_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void AVStream_DebugLog(const char *format, ...)
{
    // Evaluated once, at the first call; later changes to the environment have no effect.
    static const bool enabled = [] {
        const char *value = std::getenv("KLZ_ENGINE_DEBUG");
        return value && *value;
    }();
    if (!enabled)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}
