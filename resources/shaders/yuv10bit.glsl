// 10-bit video. Each 16-bit sample arrives split over the bits of an 8-bit texture format: a 5-6-5 texel for one
// sample, two bytes of an RGBA texel for each of a pair. Blending two texels would mix the bits of neighbouring
// samples, so the textures are sampled with nearest filtering at texel centres and the samples are reassembled first
// and filtered here: bilinear over the four texels around the point, as GL_LINEAR would on real 16-bit samples.
uniform vec2 textureSize; // the luma plane in texels; the chroma planes have half of it, rounded down

vec2 klzChromaSize()
{
    return max(floor(textureSize * 0.5), vec2(1.0));
}

float klzSample565(vec3 texel)
{
    vec3 bits = floor(texel * vec3(31.0, 63.0, 31.0) + 0.5);
    return bits.r * 2048.0 + bits.g * 32.0 + bits.b;
}

float klzSampleBytes(vec2 lowHigh)
{
    vec2 bytes = floor(lowHigh * 255.0 + 0.5);
    return bytes.x + bytes.y * 256.0;
}

// The four texel centres around tc (clamped to the edge by the texture's wrap mode) and the weights between them.
void klzBilinearTaps(vec2 tc, vec2 size, out vec2 t00, out vec2 t11, out vec2 weight)
{
    vec2 position = tc * size - 0.5;
    vec2 base = floor(position);
    weight = position - base;
    t00 = (base + 0.5) / size;
    t11 = (base + 1.5) / size;
}

float klzFiltered565(sampler2D plane, vec2 tc, vec2 size)
{
    vec2 t00, t11, w;
    klzBilinearTaps(tc, size, t00, t11, w);
    float a = klzSample565(texture2D(plane, t00).rgb);
    float b = klzSample565(texture2D(plane, vec2(t11.x, t00.y)).rgb);
    float c = klzSample565(texture2D(plane, vec2(t00.x, t11.y)).rgb);
    float d = klzSample565(texture2D(plane, t11).rgb);
    return mix(mix(a, b, w.x), mix(c, d, w.x), w.y);
}

vec2 klzBytePairs(vec4 texel)
{
    return vec2(klzSampleBytes(texel.rg), klzSampleBytes(texel.ba));
}

vec2 klzFilteredBytePairs(sampler2D plane, vec2 tc, vec2 size)
{
    vec2 t00, t11, w;
    klzBilinearTaps(tc, size, t00, t11, w);
    vec2 a = klzBytePairs(texture2D(plane, t00));
    vec2 b = klzBytePairs(texture2D(plane, vec2(t11.x, t00.y)));
    vec2 c = klzBytePairs(texture2D(plane, vec2(t00.x, t11.y)));
    vec2 d = klzBytePairs(texture2D(plane, t11));
    return mix(mix(a, b, w.x), mix(c, d, w.x), w.y);
}

// Video-range 10-bit Y'CbCr (64..940, 64..960 of 1023; samples given as fractions of 1023) to R'G'B'. HDR video is
// BT.2020; it is decoded by its transfer function (SMPTE ST 2084 or ARIB STD-B67), tone-mapped to SDR with the
// reference white at 203 cd/m2, converted to BT.709 primaries and re-encoded with a 2.2 gamma. Other 10-bit video
// uses the BT.709 matrix, or BT.601 when colorMatrix asks for it.
#include "yuv.glsl"
uniform float isSt2084;
uniform float isAribB67;

vec3 klzPqToNits(vec3 e)
{
    const float m1 = 0.1593017578125, m2 = 78.84375, c1 = 0.8359375, c2 = 18.8515625, c3 = 18.6875;
    vec3 p = pow(max(e, 0.0), vec3(1.0 / m2));
    return 10000.0 * pow(max(p - c1, 0.0) / (c2 - c3 * p), vec3(1.0 / m1));
}

vec3 klzHlgToNits(vec3 e)
{
    const float a = 0.17883277, b = 0.28466892, c = 0.55991073;
    vec3 low = e * e / 3.0;
    vec3 high = (exp((e - c) / a) + b) / 12.0;
    vec3 scene = mix(low, high, step(0.5, e));
    float luma = dot(scene, vec3(0.2627, 0.6780, 0.0593));
    return 1000.0 * scene * pow(max(luma, 1e-6), 0.2); // the reference display's 1.2 system gamma
}

vec3 klzYuv10ToRgb(float y, float u, float v)
{
    y = (y - 64.0 / 1023.0) * (1023.0 / 876.0);
    u = (u - 512.0 / 1023.0) * (1023.0 / 896.0);
    v = (v - 512.0 / 1023.0) * (1023.0 / 896.0);
    if (isSt2084 < 0.5 && isAribB67 < 0.5)
        return clamp(klzYuvMatrix(y, u, v), 0.0, 1.0);

    vec3 e = clamp(vec3(y + 1.4746 * v, y - 0.16455 * u - 0.57135 * v, y + 1.8814 * u), 0.0, 1.0);
    vec3 nits = isSt2084 > 0.5 ? klzPqToNits(e) : klzHlgToNits(e);
    vec3 x = nits / 203.0;
    const float white = 1000.0 / 203.0;
    x = x * (1.0 + x / (white * white)) / (1.0 + x);
    vec3 bt709 = mat3(1.6605, -0.1246, -0.0182,
                      -0.5876, 1.1329, -0.1006,
                      -0.0728, -0.0083, 1.1187) * x;
    return pow(clamp(bt709, 0.0, 1.0), vec3(1.0 / 2.2));
}
