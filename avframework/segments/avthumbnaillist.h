#pragma once

#include <mutex>
#include <vector>

struct AVBitmap;

// The thumbnails of one video segment, in the order they arrived. The list owns them: a bitmap it returns stays
// valid until clear() or the list's destruction.
//
// Threads: append comes from the loading thread, the readers from the GUI thread; one internal lock.
class AVThumbnailList
{
public:
    AVThumbnailList() = default;
    ~AVThumbnailList();
    AVThumbnailList(const AVThumbnailList &) = delete;
    AVThumbnailList &operator=(const AVThumbnailList &) = delete;

    // Takes ownership of `bitmap` (not null).
    void append(AVBitmap *bitmap);
    int count() const;
    // Null outside 0 ... count() - 1.
    AVBitmap *at(int index) const;
    // Destroys every thumbnail (outside the lock).
    void clear();

private:
    mutable std::mutex m_lock;
    std::vector<AVBitmap *> m_bitmaps;
};
