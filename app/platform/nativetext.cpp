#include "app/platform/nativetext.h"

#include <cstring>

int nativeUtf8PrefixLength(const QByteArray &utf8, int maxBytes)
{
    if (maxBytes <= 0)
        return 0;
    if (utf8.size() <= maxBytes)
        return utf8.size();
    // Continuation bytes are 10xxxxxx: back up from the cut until it falls before a lead byte.
    int length = maxBytes;
    while (length > 0 && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    return length;
}

int nativeCopyUtf8(const QByteArray &utf8, char *buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    const int length = nativeUtf8PrefixLength(utf8, bufferSize - 1);
    std::memcpy(buffer, utf8.constData(), size_t(length));
    buffer[length] = '\0';
    return length;
}
