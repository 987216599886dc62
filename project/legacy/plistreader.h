#pragma once

// Reader of legacy property lists (binary "bplist00" and XML). Any thread; no shared state. Every failure throws
// Plist::Error (or, for bad UTF-16 text, Boost.Locale's conversion_error "Conversion failed"); nothing half-built
// is returned. The caller owns the returned tree.

#include "project/legacy/plistvalue.h"

#include <cstddef>
#include <istream>

namespace Plist {

// What a binary array does with a member that cannot be read. In general it is left out and the array goes on
// with the next one. A keyed archive addresses its objects by their index in one array, where a member left out
// would silently shift every later reference onto the wrong object: its readers require every member, and one
// unreadable member fails the whole read. (XML arrays always fail whole.)
enum class ArrayMembers { LeaveOutUnreadable, AllRequired };

// Binary when the first eight bytes are "bplist00", XML otherwise.
boost::any parsePropertyList(const char *data, std::size_t size,
                             ArrayMembers members = ArrayMembers::LeaveOutUnreadable);
// Reads from the stream's current position to its end, then parses that.
boost::any parsePropertyListStream(std::istream &stream, ArrayMembers members = ArrayMembers::LeaveOutUnreadable);

} // namespace Plist
