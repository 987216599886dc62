// klz_shaderscramble: turns a readable shader file into the scrambled Base64 form that the engine's shader loader
// decodes with the built-in key, so that the repository keeps plain GLSL and only the build tree holds the
// scrambled text.
//
//   usage: klz_shaderscramble <plain shader file> <scrambled output file>

#include "avframework/core/avtext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Lines as a MIME encoder would break them; the loader skips the line breaks.
constexpr int kLineLength = 76;

int fail(const std::string &message)
{
    std::fprintf(stderr, "klz_shaderscramble: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: klz_shaderscramble <plain shader file> <scrambled output file>\n");
        return 1;
    }
    const std::string inputPath = argv[1];
    const std::string outputPath = argv[2];

    std::ifstream input(inputPath, std::ios::binary);
    if (!input)
        return fail("cannot open " + inputPath + ": " + std::strerror(errno));
    const std::vector<char> plain((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (input.bad())
        return fail("cannot read " + inputPath);
    if (plain.size() > static_cast<size_t>(INT32_MAX / 2))
        return fail(inputPath + " is too large for a shader");

    const auto *bytes = reinterpret_cast<const uint8_t *>(plain.data());
    const int length = static_cast<int>(plain.size());
    std::string encoded(static_cast<size_t>(AVText_Scramble(bytes, length, nullptr, 0, nullptr)), '\0');
    if (AVText_Scramble(bytes, length, &encoded[0], static_cast<int>(encoded.size()), nullptr) < 0)
        return fail("cannot encode " + inputPath);

    std::string wrapped;
    wrapped.reserve(encoded.size() + encoded.size() / kLineLength + 1);
    for (size_t i = 0; i < encoded.size(); i += kLineLength) {
        wrapped.append(encoded, i, kLineLength);
        wrapped.push_back('\n');
    }

    // Written beside the target and renamed, so that an interrupted build never leaves half a shader behind.
    const std::string partialPath = outputPath + ".partial";
    {
        std::ofstream output(partialPath, std::ios::binary | std::ios::trunc);
        if (!output)
            return fail("cannot create " + partialPath + ": " + std::strerror(errno));
        output.write(wrapped.data(), static_cast<std::streamsize>(wrapped.size()));
        output.close();
        if (!output) {
            std::remove(partialPath.c_str());
            return fail("cannot write " + partialPath);
        }
    }
    if (std::rename(partialPath.c_str(), outputPath.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(partialPath.c_str());
        return fail("cannot rename " + partialPath + " to " + outputPath + ": " + reason);
    }
    return 0;
}
