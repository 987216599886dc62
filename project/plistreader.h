#pragma once

// Reader of legacy property lists (binary "bplist00" and XML). Any thread; no shared state. Every failure throws
// Plist::Error (or, for bad UTF-16 text, Boost.Locale's conversion_error "Conversion failed"); nothing half-built
// is returned. The caller owns the returned tree.

#include "project/plistvalue.h"

#include <cstddef>
#include <istream>

namespace Plist {

// Binary when the first eight bytes are "bplist00", XML otherwise.
boost::any parsePropertyList(const char *data, std::size_t size);
// Reads from the stream's current position to its end, then parses that.
boost::any parsePropertyListStream(std::istream &stream);

} // namespace Plist
