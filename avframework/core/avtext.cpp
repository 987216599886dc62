#include "avframework/core/avtext.h"

#include "avframework/core/avassert.h"

#include <cstdint>

namespace {

// Obfuscation only: it keeps the shader sources from being read straight out of the binary, it protects nothing.
const uint8_t kBuiltInKey[AVText_KeySize] = {0x6b, 0x4c, 0x7a, 0x52};

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Validates the whole text by the strict rule before anything is written and answers the exact decoded size (or an
// error code).
int strictDecodedSize(const char *text, int length)
{
    int dataChars = 0;
    int padding = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isBlank(c))
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (AVText_Base64Digit(c) < 0 || padding > 0)
            return AVText_ErrorInvalid;
        ++dataChars;
    }
    const int tail = dataChars % 4;
    if (tail == 1 || padding > 2)
        return AVText_ErrorInvalid;
    if (padding > 0 && (tail == 0 || (dataChars + padding) % 4 != 0))
        return AVText_ErrorInvalid;
    return dataChars / 4 * 3 + (tail == 0 ? 0 : tail - 1);
}

// The lenient rule's size: digits up to the first "="; a group that "=" cuts short still gives its whole bytes, an
// unterminated short group gives none.
int lenientDecodedSize(const char *text, int length)
{
    int64_t digits = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '=')
            return static_cast<int>(digits / 4 * 3 + (digits % 4 == 0 ? 0 : digits % 4 - 1));
        if (AVText_Base64Digit(c) >= 0)
            ++digits;
    }
    return static_cast<int>(digits / 4 * 3);
}

} // namespace

int AVText_DecodeBase64(const char *text, int length, uint8_t *output, int capacity, AVText_Base64Rule rule)
{
    AV_ASSERT(length >= 0);
    AV_ASSERT(text != nullptr || length == 0);
    if (length > 0 && text[length - 1] == '\0')
        --length;

    const int size = rule == AVText_Base64Strict ? strictDecodedSize(text, length) : lenientDecodedSize(text, length);
    if (size < 0 || output == nullptr)
        return size;
    if (size > capacity)
        return AVText_ErrorCapacity;

    // Both rules skip what is not a digit here: the strict one has already refused anything but white space and
    // trailing padding, and the size stops the lenient one at its first "=" or before an unterminated short group.
    uint32_t bits = 0;
    int bitCount = 0;
    int written = 0;
    for (int i = 0; i < length && written < size; ++i) {
        const int value = AVText_Base64Digit(static_cast<unsigned char>(text[i]));
        if (value < 0)
            continue;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            output[written++] = static_cast<uint8_t>((bits >> bitCount) & 0xff);
        }
    }
    return written;
}

int AVText_Base64Digit(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

int AVText_Descramble(const char *text, int length, uint8_t *output, int capacity, const uint8_t *key)
{
    const int written = AVText_DecodeBase64(text, length, output, capacity, AVText_Base64Strict);
    if (written <= 0 || output == nullptr)
        return written;
    const uint8_t *k = key ? key : kBuiltInKey;
    for (int i = 0; i < written; ++i)
        output[i] ^= k[i % AVText_KeySize];
    return written;
}

int AVText_Scramble(const uint8_t *data, int length, char *output, int capacity, const uint8_t *key)
{
    AV_ASSERT(length >= 0);
    AV_ASSERT(data != nullptr || length == 0);

    const int64_t needed = (static_cast<int64_t>(length) + 2) / 3 * 4;
    if (needed > INT32_MAX)
        return AVText_ErrorCapacity;
    if (output == nullptr)
        return static_cast<int>(needed);
    if (needed > capacity)
        return AVText_ErrorCapacity;

    const uint8_t *k = key ? key : kBuiltInKey;
    int written = 0;
    for (int i = 0; i < length; i += 3) {
        const int count = length - i < 3 ? length - i : 3;
        uint32_t group = 0;
        for (int j = 0; j < 3; ++j) {
            const uint8_t byte = j < count ? static_cast<uint8_t>(data[i + j] ^ k[(i + j) % AVText_KeySize]) : 0;
            group = (group << 8) | byte;
        }
        output[written++] = kAlphabet[(group >> 18) & 0x3f];
        output[written++] = kAlphabet[(group >> 12) & 0x3f];
        output[written++] = count > 1 ? kAlphabet[(group >> 6) & 0x3f] : '=';
        output[written++] = count > 2 ? kAlphabet[group & 0x3f] : '=';
    }
    return written;
}
