#pragma once

// The object graph of a legacy keyed archive (a property list whose "$objects" array holds every object and whose
// "$top" names the root), as the project conversion walks it. References come in two forms: the binary form's
// reference kind, and the XML form's one-member dictionary {"CF$UID": integer}; both resolve the same way.
//
// Every failure throws Plist::Error (the reader's failures pass through as they are). One thread at a time (it
// counts the references it follows); the archive owns its tree and every reference it gives stays valid while it
// lives.

#include "project/legacy/plistvalue.h"

#include <string>
#include <utility>
#include <vector>

class LegacyKeyedArchive
{
public:
    // Reads the file at path (UTF-8) whole: "Can't open file." when it cannot be opened; the root value must be
    // a dictionary.
    static boost::any readArchiveFile(const std::string &path);

    // Reads and resolves "$objects", "$top" and its "root", which must name a dictionary. At most maxReferences
    // references are followed over the archive's life (object); the one past that throws.
    LegacyKeyedArchive(const std::string &path, std::size_t maxReferences);

    const Plist::Dictionary &root() const { return *m_root; }

    static bool isReference(const boost::any &value);
    // The object that value names when it is a reference; what names the place in the failure's message.
    const boost::any &object(const boost::any &value, const std::string &what);
    // The object a reference names, or value itself when it is not a reference.
    const boost::any &resolved(const boost::any &value);

    // The key texts and value references of an archived dictionary ("NS.keys" and "NS.objects" side by side
    // until either ends); the values are not resolved.
    std::vector<std::pair<std::string, const boost::any *>> pairs(const boost::any &dictionary,
                                                                  const std::string &what);

    static const Plist::Dictionary &dictionary(const boost::any &value, const std::string &what);
    static const Plist::Array &array(const Plist::Dictionary &dictionary, const char *member, const std::string &what);

private:
    boost::any m_top;
    std::size_t m_referencesLeft;
    const Plist::Array *m_objects = nullptr;
    const Plist::Dictionary *m_root = nullptr;
};
