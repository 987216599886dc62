/*
 * Chooses the property-list decoder from the leading bytes, after refusing empty input. A stream
 * is loaded whole into memory and then takes the same path, so both entry points accept the same
 * formats.
 */
#include "project/legacy/plistreader.h"

#include "project/legacy/plistbinaryreader.h"
#include "project/legacy/plistxmlreader.h"

#include <cstring>
#include <vector>

namespace Plist {

boost::any parsePropertyList(const char *data, std::size_t size, ArrayMembers members)
{
    if (!data || size == 0)
        throw Error("Plist: Empty plist data");
    if (size >= 8 && std::memcmp(data, "bplist00", 8) == 0)
        return BinaryReader(reinterpret_cast<const unsigned char *>(data), size, members).read();
    // The members choice is not passed on, since it concerns binary arrays alone.
    return readXmlPropertyList(data, size);
}

boost::any parsePropertyListStream(std::istream &stream, ArrayMembers members)
{
    // The length is found by seeking to the end and back, so the stream must be seekable.
    const std::istream::pos_type start = stream.tellg();
    if (start == std::istream::pos_type(-1))
        throw Error("Plist: the input cannot be measured");
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    if (end == std::istream::pos_type(-1) || end - start < 1)
        throw Error("Can't read zero length data");
    stream.seekg(start);
    std::vector<char> bytes(static_cast<std::size_t>(end - start), 0);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read would leave zero bytes at the tail, which the parser would take for content.
    if (stream.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw Error("Plist: the input ended before its measured length");
    return parsePropertyList(bytes.data(), bytes.size(), members);
}

} // namespace Plist
