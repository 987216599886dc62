// libFuzzer entry for the legacy property-list reader: any input must end in a value or a thrown failure, never in
// a crash, a hang, a read outside the input or undefined behaviour.

#include "project/legacy/plistreader.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        Plist::parsePropertyList(reinterpret_cast<const char *>(data), size);
    } catch (const std::runtime_error &) {
        // Failures are the reader's answer to bad input.
    }
    return 0;
}
