/*
 * Parses XML text with pugixml and turns the first element inside "plist" into a tree of
 * boost::any values. decodeNode picks the value's kind by element name and recurses for arrays;
 * for dictionaries it calls decodeDictionary, which calls it back for each value. Both pass the
 * depth down, so mixed nesting counts against one limit. An error at any level throws and abandons
 * the whole tree.
 */
#include "project/legacy/plistxmlreader.h"

#include "avframework/core/avtext.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Plist {

namespace {

// Deep enough for any archive; shallow enough that the recursion stays far from the stack's end.
constexpr int kMaxDepth = 512;

// Property lists come from elsewhere: their Base64 is read by the lenient rule (line breaks and blanks skipped, the
// first "=" ends the data).
Data decodeBase64(const char *text)
{
    const int length = static_cast<int>(std::strlen(text));
    // The first call has no buffer and yields only the size; the second fills a buffer of exactly
    // that size.
    const int size = AVText_DecodeBase64(text, length, nullptr, 0, AVText_Base64Lenient);
    Data bytes(static_cast<size_t>(size));
    if (size > 0)
        AVText_DecodeBase64(text, length, reinterpret_cast<uint8_t *>(bytes.data()), size, AVText_Base64Lenient);
    return bytes;
}

boost::any decodeNode(const pugi::xml_node &node, int depth);

boost::any decodeDictionary(const pugi::xml_node &node, int depth)
{
    Dictionary dictionary;
    pugi::xml_node child = node.first_child();
    // Each round takes two siblings, a key and its value, so a key without a value or two keys in
    // a row is refused.
    while (child) {
        if (std::strcmp(child.name(), "key") != 0)
            throw Error("Plist: XML dictionary key expected but not found");
        const std::string key = child.first_child().value();
        const pugi::xml_node value = child.next_sibling();
        if (!value)
            throw Error("Plist: XML dictionary value expected for key " + key + "but not found");
        if (std::strcmp(value.name(), "key") == 0)
            throw Error("Plist: XML dictionary value expected for key " + key + "but found another key node");
        // A repeated key replaces the earlier value.
        dictionary[key] = decodeNode(value, depth + 1);
        child = value.next_sibling();
    }
    return dictionary;
}

boost::any decodeNode(const pugi::xml_node &node, int depth)
{
    // The root has depth 0, so depth 512 is still read and 513 is refused.
    if (depth > kMaxDepth)
        throw Error("Plist: XML elements nested too deeply");
    const char *name = node.name();
    // pugixml gives an empty string, not null, for a missing child, so an empty "string" element
    // gives an empty text and an empty "integer" gives 0.
    const char *text = node.first_child().value();
    if (std::strcmp(name, "dict") == 0)
        return decodeDictionary(node, depth);
    if (std::strcmp(name, "array") == 0) {
        Array array;
        for (const pugi::xml_node &member : node.children())
            array.push_back(decodeNode(member, depth + 1));
        return array;
    }
    // The explicit types here and below fix what boost::any holds; consumers must ask for exactly
    // that type.
    if (std::strcmp(name, "string") == 0)
        return std::string(text);
    if (std::strcmp(name, "integer") == 0)
        return static_cast<std::int64_t>(std::strtoll(text, nullptr, 10)); // out of range clamps to the limit
    if (std::strcmp(name, "real") == 0)
        return std::strtod(text, nullptr);
    if (std::strcmp(name, "true") == 0)
        return true;
    if (std::strcmp(name, "false") == 0)
        return false;
    if (std::strcmp(name, "data") == 0)
        return decodeBase64(text);
    if (std::strcmp(name, "date") == 0) {
        // Starting from 0 avoids reading the clock for a value that is replaced at once.
        Date date(0);
        date.setFromXmlText(text);
        return date;
    }
    throw Error(std::string("Plist: XML unknown node type ") + name);
}

} // namespace

boost::any readXmlPropertyList(const char *data, std::size_t size)
{
    pugi::xml_document document;
    // By default pugixml drops comments and text of white space alone, so indentation between
    // elements does not appear as a child node.
    const pugi::xml_parse_result result = document.load_buffer(data, size);
    if (!result)
        throw Error(std::string("Plist: XML parsed with error ") + result.description());
    // Without a "plist" element, or with an empty one, the node is null and its name empty, so
    // decodeNode throws the unknown type error.
    return decodeNode(document.child("plist").first_child(), 0);
}

} // namespace Plist
