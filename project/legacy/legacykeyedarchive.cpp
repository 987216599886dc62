/*
 * Reads a keyed archive, in which objects sit in one flat array and name each other by index, and
 * gives checked access to it. The constructor parses the file, then finds the object array and the
 * root; after that, callers follow references through object or resolved and open archived
 * dictionaries with pairs. What these return refers into the parsed tree held by the archive, so
 * it must not outlive it. Malformed structure is reported as Plist::Error, with a description of
 * the item concerned.
 */
#include "project/legacy/legacykeyedarchive.h"

#include "project/legacy/plistreader.h"

#include <fstream>

namespace {

const char kUidKey[] = "CF$UID";

} // namespace

boost::any LegacyKeyedArchive::readArchiveFile(const std::string &path)
{
    std::ifstream stream(path, std::ios::in | std::ios::binary);
    if (!stream.is_open())
        throw Plist::Error("Can't open file.");
    boost::any top = Plist::parsePropertyListStream(stream, Plist::ArrayMembers::AllRequired);
    // The constructor dereferences this same cast without a test and relies on the check made
    // here.
    if (!boost::any_cast<Plist::Dictionary>(&top))
        throw Plist::Error("The archive's top level is not a dictionary");
    return top;
}

LegacyKeyedArchive::LegacyKeyedArchive(const std::string &path, std::size_t maxReferences)
    : m_top(readArchiveFile(path)), m_referencesLeft(maxReferences)
{
    const Plist::Dictionary &top = *boost::any_cast<Plist::Dictionary>(&m_top);
    // This has to be set before the root is looked up, because object indexes into it.
    m_objects = &array(top, "$objects", "the archive");
    const auto entries = top.find("$top");
    if (entries == top.end())
        throw Plist::Error("The archive has no $top");
    const Plist::Dictionary &entryPoints = dictionary(entries->second, "$top");
    const auto root = entryPoints.find("root");
    if (root == entryPoints.end())
        throw Plist::Error("The archive's $top has no root");
    // Finding the root already spends one reference, so a limit of 0 makes construction fail.
    m_root = &dictionary(object(root->second, "the archive's root"), "the archive's root");
}

bool LegacyKeyedArchive::isReference(const boost::any &value)
{
    if (boost::any_cast<Plist::Reference>(&value))
        return true;
    // A reference may also appear as a dictionary whose single entry is the UID key with an
    // integer; a dictionary with further entries counts as ordinary data.
    const Plist::Dictionary *dictionary = boost::any_cast<Plist::Dictionary>(&value);
    return dictionary && dictionary->size() == 1 && dictionary->begin()->first == kUidKey
           && boost::any_cast<std::int64_t>(&dictionary->begin()->second);
}

const boost::any &LegacyKeyedArchive::object(const boost::any &value, const std::string &what)
{
    // The limit counts lookups, not distinct objects, so naming one object repeatedly uses it up
    // too and bounds the work on archives that share or nest objects heavily. With a limit of 3,
    // the fourth lookup throws.
    if (m_referencesLeft == 0)
        throw Plist::Error("The project is too large to convert: it names its objects too many times");
    --m_referencesLeft;
    std::int64_t index = -1;
    if (const Plist::Reference *reference = boost::any_cast<Plist::Reference>(&value))
        index = reference->index;
    else if (isReference(value))
        index = *boost::any_cast<std::int64_t>(&boost::any_cast<Plist::Dictionary>(&value)->begin()->second);
    else
        throw Plist::Error("Legacy archive: " + what + " is not a reference");
    // An array of 5 objects accepts 0 to 4; negative indexes are refused before the cast to
    // unsigned.
    if (index < 0 || static_cast<std::uint64_t>(index) >= m_objects->size())
        throw Plist::Error("Legacy archive: " + what + " refers past the end of $objects");
    return (*m_objects)[static_cast<std::size_t>(index)];
}

const boost::any &LegacyKeyedArchive::resolved(const boost::any &value)
{
    // Only one step is followed: if the object found is itself a reference, it is returned as one.
    return isReference(value) ? object(value, "a value") : value;
}

std::vector<std::pair<std::string, const boost::any *>> LegacyKeyedArchive::pairs(const boost::any &value,
                                                                                   const std::string &what)
{
    const Plist::Dictionary &archived = dictionary(value, what);
    const Plist::Array &keys = array(archived, "NS.keys", what);
    const Plist::Array &values = array(archived, "NS.objects", what);
    std::vector<std::pair<std::string, const boost::any *>> result;
    // Unpaired entries at the end of the longer array are ignored: three keys and two values give
    // two pairs.
    const std::size_t count = std::min(keys.size(), values.size());
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string *key = boost::any_cast<std::string>(&object(keys[i], "a key of " + what));
        if (!key)
            throw Plist::Error("Legacy archive: a key of " + what + " is not a text");
        // Values must be references but are not followed here, so only the keys count against the
        // limit until the caller resolves a value.
        if (!isReference(values[i]))
            throw Plist::Error("Legacy archive: the value of " + *key + " in " + what + " is not a reference");
        // The key is copied, while the value is a pointer into the archive; order and duplicate
        // keys are kept.
        result.emplace_back(*key, &values[i]);
    }
    return result;
}

const Plist::Dictionary &LegacyKeyedArchive::dictionary(const boost::any &value, const std::string &what)
{
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // failure can be reported with the item's description.
    const Plist::Dictionary *result = boost::any_cast<Plist::Dictionary>(&value);
    if (!result)
        throw Plist::Error("Legacy archive: " + what + " is not a dictionary");
    return *result;
}

const Plist::Array &LegacyKeyedArchive::array(const Plist::Dictionary &dictionary, const char *member,
                                              const std::string &what)
{
    const auto found = dictionary.find(member);
    if (found == dictionary.end())
        throw Plist::Error("Legacy archive: " + what + " has no " + member);
    // The member must hold the array itself; a reference to an array is not followed and is
    // reported as an error.
    const Plist::Array *result = boost::any_cast<Plist::Array>(&found->second);
    if (!result)
        throw Plist::Error("Legacy archive: " + std::string(member) + " of " + what + " is not an array");
    return *result;
}
