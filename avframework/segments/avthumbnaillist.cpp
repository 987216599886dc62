/*
 * Keeps bitmaps in arrival order behind one lock and destroys them on clear or destruction.
 */
#include "avframework/segments/avthumbnaillist.h"

#include "avframework/core/avbitmap.h"

AVThumbnailList::~AVThumbnailList()
{
    clear();
}

void AVThumbnailList::append(AVBitmap *bitmap)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bitmaps.push_back(bitmap);
}

int AVThumbnailList::count() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return int(m_bitmaps.size());
}

AVBitmap *AVThumbnailList::at(int index) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return index >= 0 && index < int(m_bitmaps.size()) ? m_bitmaps[size_t(index)] : nullptr;
}

void AVThumbnailList::clear()
{
    // Swapping the pointers out empties the list in one step, so readers see either the full list
    // or none, and never wait for the destruction.
    std::vector<AVBitmap *> bitmaps;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        bitmaps.swap(m_bitmaps);
    }
    for (AVBitmap *bitmap : bitmaps)
        AVBitmap_Destroy(bitmap);
}
