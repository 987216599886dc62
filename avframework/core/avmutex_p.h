#pragma once

#include <mutex>

// The handle behind AVMutex; only the lock and condition functions see inside it. A pthread-backed std::mutex, so
// that ThreadSanitizer builds see every hand-over between the engine's threads.
struct AVMutex {
    std::mutex mutex;
};
