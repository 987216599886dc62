// The picture of a three-plane 10-bit Y'CbCr 4:2:0 layer (format 8), opaque: samples in the low 10 bits of 16, one
// a 5-6-5 texel.
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
#include "yuv10bit.glsl"

vec4 klzPicture(vec2 tc)
{
    vec2 chromaSize = klzChromaSize();
    float y = klzFiltered565(SamplerY, tc, textureSize) / 1023.0;
    float u = klzFiltered565(SamplerU, tc, chromaSize) / 1023.0;
    float v = klzFiltered565(SamplerV, tc, chromaSize) / 1023.0;
    return vec4(klzYuv10ToRgb(y, u, v), 1.0);
}
