/*
 * Recycles frame arrays by exact byte size: giveBack fills a bounded list, take draws from it, and
 * whatever the list cannot serve or hold goes through plain new[] and delete[] outside the lock.
 */
#include "avframework/media/avframememory.h"

#include <new>

AVFrameMemory::~AVFrameMemory()
{
    for (const auto &kept : m_kept)
        delete[] kept.first;
}

uint8_t *AVFrameMemory::take(size_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (size_t i = 0; i < m_kept.size(); ++i) {
            if (m_kept[i].second == bytes) {
                uint8_t *data = m_kept[i].first;
                // The last entry fills the gap, so nothing shifts; the list's order carries no
                // meaning.
                m_kept[i] = m_kept.back();
                m_kept.pop_back();
                return data;
            }
        }
    }
    return new (std::nothrow) uint8_t[bytes];
}

void AVFrameMemory::giveBack(uint8_t *data, size_t bytes)
{
    if (!data)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_kept.size() < keptLimit) {
            m_kept.emplace_back(data, bytes);
            return;
        }
        // Full, with arrays of another size among them (the stream changed size): one of those gives way.
        for (auto &kept : m_kept) {
            if (kept.second != bytes) {
                delete[] kept.first;
                kept = {data, bytes};
                return;
            }
        }
    }
    // Reached only when the list is full of arrays of this very size.
    delete[] data;
}
