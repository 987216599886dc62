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

// RFC 4648 alphabet; characters outside it (line breaks, blanks) are skipped, the first "=" ends the data after
// the bytes its group completes, and an unpadded last group of two or three characters gives nothing.
Data decodeBase64(const char *text)
{
    Data bytes;
    unsigned group = 0;
    int digits = 0;
    for (const char *c = text; *c; ++c) {
        if (*c == '=') {
            if (digits >= 2)
                bytes.push_back(static_cast<char>((group >> (6 * digits - 8)) & 0xff));
            if (digits == 3)
                bytes.push_back(static_cast<char>((group >> 2) & 0xff));
            return bytes;
        }
        const int digit = AVText_Base64Digit(static_cast<unsigned char>(*c));
        if (digit < 0)
            continue;
        group = (group << 6) | static_cast<unsigned>(digit);
        if (++digits == 4) {
            bytes.push_back(static_cast<char>((group >> 16) & 0xff));
            bytes.push_back(static_cast<char>((group >> 8) & 0xff));
            bytes.push_back(static_cast<char>(group & 0xff));
            group = 0;
            digits = 0;
        }
    }
    return bytes;
}

boost::any decodeNode(const pugi::xml_node &node, int depth);

boost::any decodeDictionary(const pugi::xml_node &node, int depth)
{
    Dictionary dictionary;
    pugi::xml_node child = node.first_child();
    while (child) {
        if (std::strcmp(child.name(), "key") != 0)
            throw Error("Plist: XML dictionary key expected but not found");
        const std::string key = child.first_child().value();
        const pugi::xml_node value = child.next_sibling();
        if (!value)
            throw Error("Plist: XML dictionary value expected for key " + key + "but not found");
        if (std::strcmp(value.name(), "key") == 0)
            throw Error("Plist: XML dictionary value expected for key " + key + "but found another key node");
        dictionary[key] = decodeNode(value, depth + 1);
        child = value.next_sibling();
    }
    return dictionary;
}

boost::any decodeNode(const pugi::xml_node &node, int depth)
{
    if (depth > kMaxDepth)
        throw Error("Plist: XML elements nested too deeply");
    const char *name = node.name();
    const char *text = node.first_child().value();
    if (std::strcmp(name, "dict") == 0)
        return decodeDictionary(node, depth);
    if (std::strcmp(name, "array") == 0) {
        Array array;
        for (const pugi::xml_node &member : node.children())
            array.push_back(decodeNode(member, depth + 1));
        return array;
    }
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
    const pugi::xml_parse_result result = document.load_buffer(data, size);
    if (!result)
        throw Error(std::string("Plist: XML parsed with error ") + result.description());
    return decodeNode(document.child("plist").first_child(), 0);
}

} // namespace Plist
