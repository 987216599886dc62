#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// Frame-sized byte arrays going round between a video stream's decode thread, which fills them with the pictures
// it queues, and the segment that shows those pictures, which gives each array back once it has uploaded it: an
// array given back is taken again for a later frame of the same size, so that a stream playing or exporting at a
// steady size allocates no frame memory. The arrays are new[] ones: a frame that is simply deleted, as frames
// dropped by the queues are, costs one array and nothing else.
//
// Any thread; one lock.
class AVFrameMemory
{
public:
    // Arrays kept for reuse: the stream's queued frames, the segment's held and shown ones, and some to spare.
    static constexpr size_t keptLimit = 12;

    AVFrameMemory() = default;
    ~AVFrameMemory();
    AVFrameMemory(const AVFrameMemory &) = delete;
    AVFrameMemory &operator=(const AVFrameMemory &) = delete;

    // An array of `bytes` bytes (contents undefined): one given back of that size, or a new one; null when memory
    // runs out.
    uint8_t *take(size_t bytes);
    // Keeps `data` (an array of `bytes` bytes from take, or any new[] array) for reuse, or deletes it when enough
    // are kept. Null is ignored.
    void giveBack(uint8_t *data, size_t bytes);

private:
    std::mutex m_lock;
    std::vector<std::pair<uint8_t *, size_t>> m_kept;
};
