/*
 * Handles the raw 4-byte pixels of a frame: one function reads them from a texture into memory,
 * the other two rewrite them in place. The in-place passes step from row to row by stride and
 * touch width pixels of each, so padding bytes keep their values. The read goes through a
 * temporary framebuffer and then binds the one that was bound before.
 */
#include "avframework/export/avexporter_pixels.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avtexture.h"
#include "avframework/platform/avglfunctions.h"

#include <array>

namespace {

// 255 x 65536 / alpha, so that colour x table[alpha] >> 16 is the straight colour.
const std::array<uint32_t, 256> &unpremultiplyTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> values{};
        // Adding half of alpha before the division rounds to nearest. Entry 0 stays 0 and is not
        // used, because pixels with alpha 0 are skipped.
        for (int alpha = 1; alpha < 256; ++alpha)
            values[size_t(alpha)] = uint32_t((255u * 65536u + unsigned(alpha) / 2u) / unsigned(alpha));
        return values;
    }();
    return table;
}

} // namespace

void AVExportPixels_Unpremultiply(uint8_t *pixels, int width, int height, int stride)
{
    AV_ASSERT(pixels != nullptr);
    const std::array<uint32_t, 256> &table = unpremultiplyTable();
    for (int y = 0; y < height; ++y) {
        uint8_t *p = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x, p += 4) {
            const uint8_t alpha = p[3];
            if (alpha == 0 || alpha == 255)
                continue;
            const uint32_t factor = table[alpha];
            for (int c = 0; c < 3; ++c) {
                // With colour 64 and alpha 128 the factor is 130560, and (64 x 130560 + 32768) >>
                // 16 gives 128. The largest product, 255 x 16711680 at alpha 1, still fits 32 bits
                // with the rounding term. A colour above its alpha would pass 255, hence the clamp
                // below.
                const uint32_t value = (uint32_t(p[c]) * factor + 32768u) >> 16;
                p[c] = uint8_t(value > 255u ? 255u : value);
            }
        }
    }
}

bool AVExportPixels_ReadTexture(AVTexture2D *texture, int width, int height, uint8_t *destination, int stride)
{
    AV_ASSERT(texture != nullptr && destination != nullptr);
    if (width < 1 || height < 1 || width > texture->width || height > texture->height || texture->name == 0
        || stride < width * 4 || stride % 4 != 0)
        return false;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    GLint previous = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
    const bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // GL counts the row length in pixels, which is why the stride must be a multiple of 4. It
        // goes back to 0 after the read so that later reads are tightly packed.
        gl->glPixelStorei(GL_PACK_ROW_LENGTH, stride / 4);
        gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, destination);
        gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    gl->glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

void AVExportPixels_SwapRedBlue(uint8_t *pixels, int width, int height, int stride)
{
    AV_ASSERT(pixels != nullptr);
    for (int y = 0; y < height; ++y) {
        uint8_t *p = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x, p += 4) {
            const uint8_t red = p[0];
            p[0] = p[2];
            p[2] = red;
        }
    }
}
