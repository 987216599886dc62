#pragma once

#include <cstdint>

// Stored text (the shader sources in the resources) is kept as Base64 over a 4-byte XOR scramble. Both directions
// live here so that the build-time tool and the engine's loader cannot drift apart.
//
// Every function here is pure: any thread, no locks, no global state. A null text or output with a non-zero length
// is a programming error (assertion).

enum {
    AVText_ErrorInvalid = -1,  // a character outside the Base64 alphabet and white space, or broken padding
    AVText_ErrorCapacity = -2, // the output buffer is smaller than the decoded size; nothing was written
};

// Length in bytes of the key that AVText_Scramble and AVText_Descramble take.
constexpr int AVText_KeySize = 4;

// Value of one character of the standard Base64 alphabet (0 to 63), -1 for any other character.
int AVText_Base64Digit(unsigned char c);

// How a Base64 text that is not clean is read.
enum AVText_Base64Rule {
    // Our own texts: white space anywhere is skipped, padding is optional; any other character, a lone last digit,
    // or padding that is too long or followed by data makes the text invalid.
    AVText_Base64Strict,
    // Texts written by others (property lists): every character outside the alphabet is skipped, the first "="
    // ends the data after the bytes its group completes, and an unpadded last group of two or three digits gives
    // nothing. Never invalid.
    AVText_Base64Lenient,
};

// Decodes `length` characters of Base64 `text` by `rule` (a trailing NUL counted in `length` is ignored). Without
// `output` it returns the exact decoded size; with it, it writes at most `capacity` bytes and returns how many it
// wrote. Returns AVText_ErrorInvalid or AVText_ErrorCapacity without writing anything when the text is malformed
// under the rule or does not fit.
int AVText_DecodeBase64(const char *text, int length, uint8_t *output, int capacity, AVText_Base64Rule rule);

// Decodes `length` characters of Base64 `text` by the strict rule (a trailing NUL counted in `length` is ignored) and
// XORs byte i of the result with key[i % 4]; a null key selects the built-in key. Without `output` it returns the exact decoded size; with it, it writes at most `capacity` bytes
// and returns how many it wrote. Returns AVText_ErrorInvalid or AVText_ErrorCapacity without writing anything when
// the text is malformed or does not fit.
int AVText_Descramble(const char *text, int length, uint8_t *output, int capacity, const uint8_t *key);

// The inverse: scrambles `length` bytes of `data` with `key` (null = built-in) and writes them as padded Base64 on
// one line, without a NUL. Without `output` it returns the number of characters needed; with it, it writes at most
// `capacity` characters and returns how many it wrote, or AVText_ErrorCapacity without writing anything.
int AVText_Scramble(const uint8_t *data, int length, char *output, int capacity, const uint8_t *key);
