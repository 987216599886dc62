/*
 * Turns the bytes of a binary property list into a tree of boost::any values. read() takes the
 * field widths and the offset table from the trailer, then decodes from object 0. decodeObject()
 * looks up an object's offset, switches on the high half of its marker byte, and recurses through
 * decodeArray() and decodeDictionary(), which name their members by index into the same table. The
 * recursion shares the in-progress flags and the budget, both of which read() must set up first.
 * Exceeding a limit ends the whole decoding, while other failures may cost an array just one
 * member.
 */
#include "project/legacy/plistbinaryreader.h"

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace Plist {

namespace {

constexpr std::size_t kTrailerSize = 32;
constexpr std::size_t kHeaderSize = 8;
// Deep enough for any archive the editor wrote; shallow enough that the recursion stays far from the stack's end.
constexpr int kMaxDepth = 512;
// What one decoded node costs against the budget, besides its payload bytes.
constexpr std::uint64_t kNodeCost = 64;

// A failure that an array must not swallow: going on would only repeat the work that the limit stopped.
class LimitError : public Error
{
public:
    using Error::Error;
};

[[noreturn]] void outOfBounds()
{
    throw Error("Out of bounds getRange");
}

// Range check of every field read: k bytes at position p of a table of the given size.
void checkRange(std::size_t tableSize, std::uint64_t position, std::uint64_t length)
{
    // The position is tested first so that the subtraction cannot wrap, and no sum is formed that
    // could overflow. With a table of 100 bytes, position 98 and length 3 fail because only 2
    // bytes remain.
    if (position > tableSize || length > tableSize - position)
        outOfBounds();
}

// Big-endian field of any width; wider fields keep their low 64 bits, as the format's writers expect.
std::uint64_t readNumber(const unsigned char *table, std::size_t tableSize, std::uint64_t position,
                         std::uint64_t length)
{
    checkRange(tableSize, position, length);
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < length; ++i)
        value = (value << 8) | table[position + i];
    return value;
}

// Keeps the low 32 bits and reads them as signed, so 0xFFFFFFFF becomes -1. Offsets, counts and
// references all pass through here, and each is tested for being negative before it is used.
std::int32_t low32(std::uint64_t value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    std::int32_t result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::int64_t asSigned(std::uint64_t value)
{
    std::int64_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

} // namespace

// Marks an object as being decoded for as long as its decoding runs, so that a reference back to it is a cycle.
class BinaryReader::ObjectGuard
{
public:
    ObjectGuard(std::vector<bool> &inProgress, std::size_t index) : m_inProgress(inProgress), m_index(index)
    {
        // Throwing from the constructor means this guard's destructor never runs, so the flag set
        // by the outer guard of the same object stays set until that one ends.
        if (m_inProgress[m_index])
            throw LimitError("Plist: reference cycle through object " + std::to_string(index));
        m_inProgress[m_index] = true;
    }
    // Clearing the flag on every exit, exceptions included, lets an object be decoded again when
    // another container shares it. Only a reference from within itself counts as a cycle.
    ~ObjectGuard() { m_inProgress[m_index] = false; }
    ObjectGuard(const ObjectGuard &) = delete;
    ObjectGuard &operator=(const ObjectGuard &) = delete;

private:
    std::vector<bool> &m_inProgress;
    std::size_t m_index;
};

BinaryReader::BinaryReader(const unsigned char *data, std::size_t size, ArrayMembers members)
    : m_members(members), m_data(data), m_size(size)
{
}

boost::any BinaryReader::read()
{
    // Must come before the trailer pointer is formed: with fewer than 32 bytes the subtraction
    // below would point before the data.
    if (m_size < kHeaderSize + kTrailerSize)
        throw Error("Plist: binary data too short for its header and trailer");
    const unsigned char *trailer = m_data + m_size - kTrailerSize;
    const unsigned offsetSize = trailer[6];
    m_referenceSize = trailer[7];
    const std::uint64_t offsetTablePosition = readNumber(trailer, kTrailerSize, 24, 8);
    // A zero offset width would divide by zero in the reserve below and never advance the loop
    // that reads the table.
    if (offsetSize == 0 || m_referenceSize == 0)
        throw Error("Plist: binary trailer gives a field size of 0");
    if (offsetTablePosition > m_size - kTrailerSize)
        throw Error("Plist: binary offset table lies outside the data");
    // Offsets are 32-bit signed: an object table beyond that cannot be addressed, so it is cut there.
    m_objectTableSize = static_cast<std::size_t>(std::min<std::uint64_t>(offsetTablePosition, 0x7fffffffu));

    const unsigned char *offsetTable = m_data + offsetTablePosition;
    const std::size_t offsetTableSize = m_size - kTrailerSize - static_cast<std::size_t>(offsetTablePosition);
    m_offsets.reserve(offsetTableSize / offsetSize + 1);
    // A leftover shorter than one entry fails the range check: 7 bytes with 2-byte offsets throw
    // at position 6.
    for (std::size_t position = 0; position < offsetTableSize; position += offsetSize)
        m_offsets.push_back(low32(readNumber(offsetTable, offsetTableSize, position, offsetSize)));
    // Same length as the offset table, so the one range check in decodeObject covers both vectors.
    m_inProgress.assign(m_offsets.size(), false);

    // Without shared containers every reference is decoded once, so a sound file costs at most a node per byte plus
    // its payloads. Four times that and 64 MiB leave room for what writers share (keys, class names) and stop a
    // file whose sharing doubles at every level before it takes the memory.
    m_budget = 4 * kNodeCost * (static_cast<std::uint64_t>(m_size) + m_offsets.size()) + (std::uint64_t(64) << 20);
    return decodeObject(0, 0);
}

void BinaryReader::charge(std::uint64_t cost)
{
    // Comparing before subtracting keeps the unsigned budget from wrapping; a cost equal to what
    // is left still passes.
    if (cost > m_budget)
        throw LimitError("Plist: binary objects are shared too often to be expanded");
    m_budget -= cost;
}

// Counts up to 14 sit in the marker's low half. A low half of 15 means the next byte gives the
// width of a separate count as a power of two: 5F 11 01 00 has width 2 and count 256, and the
// payload begins at offset + 4. The caller must have checked that offset itself is in range.
std::int64_t BinaryReader::readCount(std::size_t offset, std::size_t &payload) const
{
    const unsigned n = m_data[offset] & 0x0f;
    if (n < 15) {
        payload = offset + 1;
        return n;
    }
    checkRange(m_objectTableSize, offset + 1, 1);
    const std::uint64_t width = std::uint64_t(1) << (m_data[offset + 1] & 0x0f);
    const std::int32_t count = low32(readNumber(m_data, m_objectTableSize, offset + 2, width));
    if (count < 0)
        throw Error("Plist: binary object has a negative count");
    payload = static_cast<std::size_t>(offset + 2 + width);
    return count;
}

std::vector<std::int64_t> BinaryReader::readReferences(std::size_t payload, std::uint64_t count) const
{
    // Checked before the reserve, so a forged count cannot allocate more entries than the object
    // table has bytes to back.
    checkRange(m_objectTableSize, payload, count * m_referenceSize);
    std::vector<std::int64_t> references;
    references.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        references.push_back(low32(readNumber(m_data, m_objectTableSize, payload + i * m_referenceSize,
                                              m_referenceSize)));
    return references;
}

boost::any BinaryReader::decodeObject(std::int64_t reference, int depth)
{
    if (reference < 0 || static_cast<std::uint64_t>(reference) >= m_offsets.size())
        throw Error("Plist: binary object reference " + std::to_string(reference) + " out of range");
    if (depth > kMaxDepth)
        throw LimitError("Plist: binary objects nested too deeply");
    const std::size_t index = static_cast<std::size_t>(reference);
    ObjectGuard guard(m_inProgress, index);
    // Paid before the object is looked at, so members that fail and are left out of an array still
    // use up budget.
    charge(kNodeCost);

    const std::int32_t offset = m_offsets[index];
    // Offsets count from the start of the data, and one at or past the object table's end is
    // refused, so the marker read below is in bounds.
    if (offset < 0 || static_cast<std::size_t>(offset) >= m_objectTableSize)
        throw Error("Plist: binary object offset out of range");
    const std::size_t position = static_cast<std::size_t>(offset);
    const unsigned char marker = m_data[position];
    const unsigned n = marker & 0x0f;

    switch (marker >> 4) {
    case 0x0:
        if (marker == 0x08)
            return false;
        if (marker == 0x09)
            return true;
        if (marker == 0x00)
            throw Error("Plist: null byte encountered, unsure how to parse");
        if (marker == 0x0f)
            throw Error("Plist: fill byte encountered, unsure how to parse");
        throw Error(std::string("Plist: unknown header ") + static_cast<char>(marker));
    case 0x1: {
        const std::uint64_t width = std::uint64_t(1) << n;
        // Bytes are not sign-extended: a one-byte FF gives 255, and only widths of 8 or more can
        // give a negative number.
        return asSigned(readNumber(m_data, m_objectTableSize, position + 1, width));
    }
    case 0x2: {
        const std::uint64_t width = std::uint64_t(1) << n;
        const std::uint64_t bits = readNumber(m_data, m_objectTableSize, position + 1, width);
        if (n == 2) {
            const std::uint32_t narrow = static_cast<std::uint32_t>(bits);
            float value;
            std::memcpy(&value, &narrow, sizeof value);
            return static_cast<double>(value);
        }
        if (n == 3) {
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        // Other widths must still lie within the table, but their content is ignored.
        return 0.0;
    }
    case 0x3: {
        // Eight bytes are read whatever the marker's low half says.
        const std::uint64_t bits = readNumber(m_data, m_objectTableSize, position + 1, 8);
        double seconds;
        std::memcpy(&seconds, &bits, sizeof seconds);
        Date date(0);
        date.setFromReferenceSeconds(seconds);
        return date;
    }
    case 0x4: {
        std::size_t payload = 0;
        const std::int64_t count = readCount(position, payload);
        checkRange(m_objectTableSize, payload, static_cast<std::uint64_t>(count));
        charge(static_cast<std::uint64_t>(count));
        const char *begin = reinterpret_cast<const char *>(m_data + payload);
        return Data(begin, begin + count);
    }
    case 0x5: {
        std::size_t payload = 0;
        const std::int64_t count = readCount(position, payload);
        checkRange(m_objectTableSize, payload, static_cast<std::uint64_t>(count));
        charge(static_cast<std::uint64_t>(count));
        return std::string(reinterpret_cast<const char *>(m_data + payload), static_cast<std::size_t>(count));
    }
    case 0x6: {
        std::size_t payload = 0;
        const std::int64_t count = readCount(position, payload);
        checkRange(m_objectTableSize, payload, 2 * static_cast<std::uint64_t>(count));
        // One UTF-16 unit takes at most 3 bytes in UTF-8, so this covers the converted text: the
        // bytes 20 AC form one unit that becomes 3 bytes. A surrogate pair needs 4 bytes for its
        // two units.
        charge(3 * static_cast<std::uint64_t>(count));
        std::u16string units(static_cast<std::size_t>(count), u'\0');
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>((m_data[payload + 2 * i] << 8) | m_data[payload + 2 * i + 1]);
        // With stop, an unpaired surrogate throws instead of being silently skipped.
        return boost::locale::conv::utf_to_utf<char>(units.data(), units.data() + units.size(),
                                                     boost::locale::conv::stop);
    }
    case 0x8:
        // The low half holds the byte count less one, so marker 81 is followed by two bytes. The
        // result stays a Reference value and is not followed here.
        return Reference{asSigned(readNumber(m_data, m_objectTableSize, position + 1, n + 1))};
    case 0xa: {
        std::size_t payload = 0;
        const std::int64_t count = readCount(position, payload);
        return decodeArray(payload, count, depth);
    }
    case 0xd: {
        std::size_t payload = 0;
        const std::int64_t count = readCount(position, payload);
        return decodeDictionary(payload, count, depth);
    }
    default:
        throw Error("This type is not supported");
    }
}

boost::any BinaryReader::decodeArray(std::size_t payload, std::int64_t count, int depth)
{
    const std::vector<std::int64_t> references = readReferences(payload, static_cast<std::uint64_t>(count));
    Array array;
    array.reserve(references.size());
    for (const std::int64_t reference : references) {
        try {
            // The guard of this array is still held while its members are decoded, which is how a
            // member that leads back to it is caught.
            array.push_back(decodeObject(reference, depth + 1));
        } catch (const LimitError &) {
            // Has to stand before the wider handler, which would otherwise drop the member and
            // carry on with the next one.
            throw;
        } catch (const std::runtime_error &) {
            // When members may be left out, the later ones move up, so an index in the result need
            // not match the index in the file.
            if (m_members == ArrayMembers::AllRequired)
                throw;
            // A member that cannot be read is left out; the list's other members stay usable.
        }
    }
    return array;
}

boost::any BinaryReader::decodeDictionary(std::size_t payload, std::int64_t count, int depth)
{
    // All keys come first, then all values: with 3 pairs, references 0 to 2 are keys and reference
    // 3 is the value of key 0. A failure in either is not caught here; it ends this dictionary and
    // passes to the enclosing container.
    const std::vector<std::int64_t> references = readReferences(payload, 2 * static_cast<std::uint64_t>(count));
    const std::size_t pairs = references.size() / 2;
    Dictionary dictionary;
    for (std::size_t i = 0; i < pairs; ++i) {
        boost::any key = decodeObject(references[i], depth + 1);
        const std::string *text = boost::any_cast<std::string>(&key);
        // A key that is not text drops its pair, and the value is never decoded, so damage in it
        // goes unnoticed.
        if (!text)
            continue;
        // A key that occurs again replaces the earlier value.
        dictionary[*text] = decodeObject(references[i + pairs], depth + 1);
    }
    return dictionary;
}

} // namespace Plist
