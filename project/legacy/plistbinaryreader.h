#pragma once

#include "project/legacy/plistreader.h"
#include "project/legacy/plistvalue.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Plist {

// Decodes one binary property list ("bplist00") held in memory. One thread; the bytes must outlive the reader.
// Every field is range-checked against the real data before it is read or anything is allocated for it. Shared
// objects are decoded once per use, so the decoded size is capped (exponential sharing), and so are the nesting
// depth and reference cycles.
class BinaryReader
{
public:
    BinaryReader(const unsigned char *data, std::size_t size, ArrayMembers members);

    // Object 0 as a value tree; throws Plist::Error.
    boost::any read();

private:
    class ObjectGuard;

    boost::any decodeObject(std::int64_t reference, int depth);
    boost::any decodeArray(std::size_t payload, std::int64_t count, int depth);
    boost::any decodeDictionary(std::size_t payload, std::int64_t count, int depth);
    std::vector<std::int64_t> readReferences(std::size_t payload, std::uint64_t count) const;
    // Count of a data, text or container object whose marker is at offset; payload receives where its bytes begin.
    std::int64_t readCount(std::size_t offset, std::size_t &payload) const;
    void charge(std::uint64_t cost);

    const ArrayMembers m_members;
    const unsigned char *m_data;
    std::size_t m_size;
    std::size_t m_objectTableSize = 0;
    unsigned m_referenceSize = 0;
    std::vector<std::int32_t> m_offsets;
    std::vector<bool> m_inProgress;
    std::uint64_t m_budget = 0;
};

} // namespace Plist
