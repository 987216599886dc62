#pragma once

#include <QByteArray>

// Decodes a stored shader text with the engine's built-in key, as the shader loader does. *result receives the
// descrambler's answer (the byte count or its error code).
QByteArray descrambleShaderText(const QByteArray &text, int *result);
