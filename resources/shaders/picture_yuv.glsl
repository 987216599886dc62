// The picture of a three-plane 8-bit Y'CbCr 4:2:0 layer (format 1), opaque.
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
uniform float colorRange; // 1 = full range, 0 = video range
#include "yuv.glsl"

vec4 klzPicture(vec2 tc)
{
    return vec4(klzYuvToRgb(texture2D(SamplerY, tc).r, texture2D(SamplerU, tc).r, texture2D(SamplerV, tc).r,
                            colorRange), 1.0);
}
