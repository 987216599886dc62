// The picture of a two-plane 10-bit Y'CbCr 4:2:0 layer (format 7), opaque: samples in the high 10 bits of 16, Y in
// 5-6-5 texels, Cb and Cr as byte pairs of an RGBA texel.
uniform sampler2D SamplerY;
uniform sampler2D SamplerUV;
#include "yuv10bit.glsl"

vec4 klzPicture(vec2 tc)
{
    float y = klzFiltered565(SamplerY, tc, textureSize) / 65535.0;
    vec2 uv = klzFilteredBytePairs(SamplerUV, tc, klzChromaSize()) / 65535.0;
    return vec4(klzYuv10ToRgb(y, uv.x, uv.y), 1.0);
}
