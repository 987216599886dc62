#include "avframework/gl/avglyuvpixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One step of the GL's bilinear filter on 8-bit texels: weight w of 256 on b, rounded.
inline unsigned lerp8(unsigned a, unsigned b, unsigned w)
{
    return (a * (256 - w) + b * w + 128) >> 8;
}

// The texel coordinate of pixel x's centre in a texture of half the size is x / 2 - 0.25: even pixels lie a quarter
// before texel x / 2, between it and the one before (weight 192 on it), odd pixels a quarter after it (weight 64 on
// the next).
inline int firstTexel(int x)
{
    return (x - 1) >> 1;
}
inline unsigned secondWeight(int x)
{
    return (x & 1) ? 64u : 192u;
}

// Pixels a step: vectors of eight lanes, one AVX2 register of floats (two SSE registers on other processors).
constexpr int kLanes = 8;
using Floats = float __attribute__((vector_size(4 * kLanes)));
using Ints = int32_t __attribute__((vector_size(4 * kLanes)));
using Words = uint16_t __attribute__((vector_size(2 * kLanes)));
using Bytes = uint8_t __attribute__((vector_size(kLanes)));

template <typename Vector, typename Scalar>
Vector load(const Scalar *from)
{
    Vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

// The filter's step on vectors of 8-bit values in 16-bit lanes: no lane overflows.
inline Words lerpWords(Words a, Words b, uint16_t w)
{
    return (a * uint16_t(256 - w) + b * w + uint16_t(128)) >> 8;
}

// Chroma row `row` (clamped into the texture) filtered across for pixels 0 .. width - 1, the texture's edges
// clamped: Cb and Cr of pixel x at cb[x], cr[x]. `cb` and `cr` have room for a whole vector more than the width;
// `edged` for the row's texels with one more at either end.
void filterRow(const AVGlYuvPicture &picture, int row, uint16_t *cb, uint16_t *cr, uint16_t *edged)
{
    row = std::min(std::max(row, 0), picture.chromaHeight - 1);
    const uint32_t *texels = picture.chroma + size_t(picture.chromaWidth) * size_t(row);
    // Texel j - 1 at edged[j], the first and last ones repeated beyond the edges, Cb then Cr.
    const int pairs = (picture.width + 1) / 2;
    const int span = (pairs + kLanes - 1) / kLanes * kLanes + 2;
    for (int c = 0; c < 2; ++c) {
        uint16_t *to = edged + c * span;
        for (int j = 0; j < span; ++j) {
            const int texel = std::min(std::max(j - 1, 0), picture.chromaWidth - 1);
            to[j] = uint16_t((texels[texel] >> (8 * c)) & 0xff);
        }
    }
    // Pixel 2j lies between texels j - 1 and j, pixel 2j + 1 between j and j + 1.
    for (int c = 0; c < 2; ++c) {
        const uint16_t *from = edged + c * span;
        uint16_t *to = c == 0 ? cb : cr;
        for (int j = 0; j < pairs; j += kLanes) {
            const Words before = load<Words>(from + j), at = load<Words>(from + j + 1),
                        after = load<Words>(from + j + 2);
            const Words even = lerpWords(before, at, 192), odd = lerpWords(at, after, 64);
            static_assert(kLanes == 8, "the interleave below takes eight lanes");
            const Words low = __builtin_shuffle(even, odd, Words{0, 8, 1, 9, 2, 10, 3, 11});
            const Words high = __builtin_shuffle(even, odd, Words{4, 12, 5, 13, 6, 14, 7, 15});
            std::memcpy(to + 2 * j, &low, sizeof low);
            std::memcpy(to + 2 * j + kLanes, &high, sizeof high);
        }
    }
}

// Texels as the program reads them: the sampler hands an 8-bit value over in half precision (the samplers are of
// low precision), the float's significand cut to 11 bits, rounded toward zero. Values of 1/255 and more are normal
// half floats.
inline __attribute__((always_inline)) Floats readTexels(Ints values)
{
    const Floats samples = __builtin_convertvector(values, Floats) * float(1.0 / 255.0);
    Ints bits;
    std::memcpy(&bits, &samples, sizeof bits);
    bits &= ~int32_t(0x1fff);
    Floats read;
    std::memcpy(&read, &bits, sizeof read);
    return read;
}

// Colour channels of 0 .. 1 (clamped) as an 8-bit target stores them: x 255, rounded to nearest, ties to even.
inline __attribute__((always_inline)) Ints toBytes(Floats value)
{
    value = value < 0.0f ? 0.0f : value;
    value = value > 1.0f ? 1.0f : value;
    // Adding 2^23 leaves no fraction bits: the sum is rounded as the FPU rounds, to nearest even.
    const Floats whole = (value * 255.0f + 8388608.0f) - 8388608.0f;
    return __builtin_convertvector(whole, Ints);
}

// The program's arithmetic, in its order: luma and chroma offset and scaled into range, then the matrix.
struct Matrix {
    bool fullRange;
    float red, greenFromCb, greenFromCr, blue;
};

Matrix matrixOf(int colorCode)
{
    const bool bt601 = colorCode / 100 % 10 == 1;
    return Matrix{colorCode / 10 % 10 == 1, bt601 ? 1.402f : 1.5748f, bt601 ? 0.344136f : 0.1873f,
                  bt601 ? 0.714136f : 0.4681f, bt601 ? 1.772f : 1.8556f};
}

inline __attribute__((always_inline)) void convertPixels(const Matrix &m, const uint8_t *luma, const uint16_t *cb,
                                                        const uint16_t *cr, uint32_t *out)
{
    Floats y = readTexels(__builtin_convertvector(load<Bytes>(luma), Ints));
    Floats u = readTexels(__builtin_convertvector(load<Words>(cb), Ints)) - 128.0f / 255.0f;
    Floats v = readTexels(__builtin_convertvector(load<Words>(cr), Ints)) - 128.0f / 255.0f;
    if (!m.fullRange) {
        y = (y - 16.0f / 255.0f) * (255.0f / 219.0f);
        u = u * (255.0f / 224.0f);
        v = v * (255.0f / 224.0f);
    }
    const Ints red = toBytes(y + m.red * v);
    const Ints green = toBytes(y - m.greenFromCb * u - m.greenFromCr * v);
    const Ints blue = toBytes(y + m.blue * u);
    const Ints pixels = red | green << 8 | blue << 16 | int32_t(0xff000000u);
    std::memcpy(out, &pixels, sizeof pixels);
}

} // namespace

// Built twice on x86-64, for processors with AVX2 (eight lanes a step) and for the others, chosen when the program
// loads.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void AVGlYuvPixels_Convert(const AVGlYuvPicture &picture, int firstRow, int rows, uint32_t *rgba, int rgbaRowPixels)
{
    if (picture.width < 1 || picture.chromaWidth < 1 || picture.chromaHeight < 1 || rows < 1)
        return;
    const Matrix matrix = matrixOf(picture.colorCode);
    // Rows of whole vectors: the last one reaches past the picture's width into this scratch, not past the rows.
    const int padded = (picture.width + 2 * kLanes) / (2 * kLanes) * (2 * kLanes);
    // The two chroma rows filtered across that a row lies between, kept while the next row lies between them too;
    // the row's chroma filtered down; a chroma row's texels; a last vector's worth of luma and pixels.
    std::vector<uint16_t> scratch(size_t(padded) * 7 + 8 * kLanes, 0);
    uint16_t *cb[2] = {scratch.data(), scratch.data() + padded};
    uint16_t *cr[2] = {scratch.data() + 2 * padded, scratch.data() + 3 * padded};
    uint16_t *rowCb = scratch.data() + 4 * padded, *rowCr = scratch.data() + 5 * padded;
    uint16_t *edged = scratch.data() + 6 * padded;
    uint8_t lastLuma[kLanes] = {};
    uint32_t lastPixels[kLanes];
    const int whole = picture.width / kLanes * kLanes;
    int held[2] = {-2, -2};
    for (int y = firstRow; y < firstRow + rows; ++y) {
        const int above = firstTexel(y);
        if (held[0] != above && held[1] == above) {
            // The next row lies one chroma row lower: the row below moves up.
            std::swap(cb[0], cb[1]);
            std::swap(cr[0], cr[1]);
            std::swap(held[0], held[1]);
        }
        for (int k = 0; k < 2; ++k) {
            if (held[k] != above + k) {
                filterRow(picture, above + k, cb[k], cr[k], edged);
                held[k] = above + k;
            }
        }
        const uint16_t w = uint16_t(secondWeight(y));
        for (int x = 0; x < picture.width; x += kLanes) {
            const Words b = lerpWords(load<Words>(cb[0] + x), load<Words>(cb[1] + x), w);
            const Words r = lerpWords(load<Words>(cr[0] + x), load<Words>(cr[1] + x), w);
            std::memcpy(rowCb + x, &b, sizeof b);
            std::memcpy(rowCr + x, &r, sizeof r);
        }
        const uint8_t *luma = picture.luma + size_t(picture.lumaRowBytes) * size_t(y);
        uint32_t *out = rgba + size_t(rgbaRowPixels) * size_t(y - firstRow);
        for (int x = 0; x < whole; x += kLanes)
            convertPixels(matrix, luma + x, rowCb + x, rowCr + x, out + x);
        if (whole < picture.width) {
            std::copy(luma + whole, luma + picture.width, lastLuma);
            convertPixels(matrix, lastLuma, rowCb + whole, rowCr + whole, lastPixels);
            std::copy(lastPixels, lastPixels + (picture.width - whole), out + whole);
        }
    }
}
