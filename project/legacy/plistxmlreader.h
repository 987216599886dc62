#pragma once

#include "project/legacy/plistvalue.h"

#include <cstddef>

namespace Plist {

// Decodes an XML property list held in memory. Any thread; throws Plist::Error.
boost::any readXmlPropertyList(const char *data, std::size_t size);

} // namespace Plist
