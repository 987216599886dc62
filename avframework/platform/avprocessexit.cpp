/*
 * Ends the process with the given status, flushing first because _Exit need not write out buffered
 * C streams.
 */
#include "avframework/platform/avprocessexit.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KLZ_SANITIZED_BUILD 1
#endif

void AVProcess_Exit(int status)
{
    std::fflush(nullptr);
#ifdef KLZ_SANITIZED_BUILD
    std::exit(status);
#else
    std::_Exit(status);
#endif
}
