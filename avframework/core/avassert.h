#pragma once

#include <cstdio>
#include <cstdlib>

// The engine's assertion: always on, in every build type. A broken caller contract inside the engine (a null handle,
// a buffer overrun about to happen) must stop the program where it is detected instead of corrupting memory later.
#define AV_ASSERT(expr)                                                                                           \
    do {                                                                                                          \
        if (!(expr)) {                                                                                            \
            std::fprintf(stderr, "Assertion %s failed in %s at %s:%d\n", #expr, __func__, __FILE__, __LINE__);     \
            std::fflush(stderr);                                                                                  \
            std::abort();                                                                                         \
        }                                                                                                         \
    } while (0)
