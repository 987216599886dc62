#pragma once

// The value tree of a legacy property list. Every node is one boost::any holding exactly one of: Plist::Dictionary,
// Plist::Array, std::string (UTF-8), std::int64_t, double, bool, Plist::Date, Plist::Data or Plist::Reference.
// Consumers ask for a kind by its exact type; the reader never converts between kinds.

#include "project/legacy/plistdate.h"

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Plist {

// Keys ordered byte-wise (std::string compares as unsigned bytes).
using Dictionary = std::map<std::string, boost::any>;
using Array = std::vector<boost::any>;
using Data = std::vector<char>;

// An archiver's object reference (binary marker 0x8_): an index into the keyed archive's "$objects". A kind of its
// own so that the legacy conversion can tell references from integers.
struct Reference
{
    std::int64_t index = 0;
    bool operator==(const Reference &other) const { return index == other.index; }
};

// Every failure of the reader; most messages begin with "Plist: ".
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string &message) : std::runtime_error(message) {}
};

} // namespace Plist
