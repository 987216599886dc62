#pragma once

#include <QByteArray>

// Copies UTF-8 text into a caller's buffer of bufferSize bytes, always terminated: text that does not fit is cut
// at the last character boundary before bufferSize - 1 bytes, so the buffer never ends in half a character.
// Returns the bytes copied (without the zero). A buffer of size 0 or less is left untouched. Any thread.
int nativeCopyUtf8(const QByteArray &utf8, char *buffer, int bufferSize);

// The length of the longest prefix of utf8 of at most maxBytes bytes that ends on a character boundary.
int nativeUtf8PrefixLength(const QByteArray &utf8, int maxBytes);
