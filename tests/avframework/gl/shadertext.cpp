/*
 * Decodes a scrambled shader text in two passes: the first, without an output buffer, yields the
 * size to allocate, and the second fills that buffer.
 */
#include "tests/avframework/gl/shadertext.h"

#include "avframework/core/avtext.h"

QByteArray descrambleShaderText(const QByteArray &text, int *result)
{
    const int size = AVText_Descramble(text.constData(), text.size(), nullptr, 0, nullptr);
    if (size < 0) {
        *result = size;
        return QByteArray();
    }
    QByteArray plain(size, '\0');
    *result = AVText_Descramble(text.constData(), text.size(), reinterpret_cast<uint8_t *>(plain.data()), size,
                                nullptr);
    return plain;
}
