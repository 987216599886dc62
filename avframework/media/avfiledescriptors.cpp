#include "avframework/media/avfiledescriptors.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>

namespace {

std::mutex s_hookLock;
AVFileDescriptorsRefusalHook s_hook = nullptr;
void *s_hookUser = nullptr;
std::atomic<int64_t> s_lastLog{-1};

// Descriptors kept free for the rest of the program: a part of the limit, and never fewer than this.
constexpr long kMinimumReserve = 64;

long softLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return long(limit.rlim_cur);
}

} // namespace

int AVFileDescriptors_OpenCount()
{
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int count = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(folder);
    return count - 1; // the folder's own descriptor
}

bool AVFileDescriptors_RoomToWake(const char *path, int count)
{
    const long limit = softLimit();
    if (limit < 0)
        return true; // no limit to keep to
    const long reserve = std::max(kMinimumReserve, limit / 8);
    const int open = AVFileDescriptors_OpenCount();
    if (open >= 0 && long(open) + count + reserve <= limit)
        return true;
    // A refused clip asks again at every frame: one line a second tells of it.
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
    if (s_lastLog.exchange(now) != now)
        std::fprintf(stderr, "no room to open %s: %d of %ld descriptors open\n", path ? path : "", open, limit);
    std::lock_guard<std::mutex> lock(s_hookLock);
    if (s_hook)
        s_hook(path ? path : "", s_hookUser);
    return false;
}

void AVFileDescriptors_SetRefusalHook(AVFileDescriptorsRefusalHook hook, void *user)
{
    std::lock_guard<std::mutex> lock(s_hookLock);
    s_hook = hook;
    s_hookUser = user;
}

void AVFileDescriptors_RemoveRefusalHook(void *user)
{
    std::lock_guard<std::mutex> lock(s_hookLock);
    if (s_hookUser != user)
        return;
    s_hook = nullptr;
    s_hookUser = nullptr;
}
