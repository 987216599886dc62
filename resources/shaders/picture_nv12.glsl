// The picture of a two-plane 8-bit Y'CbCr 4:2:0 layer (format 3), opaque: Cb in the red, Cr in the green of the
// second plane.
uniform sampler2D SamplerY;
uniform sampler2D SamplerUV;
uniform float colorRange; // 1 = full range, 0 = video range
#include "yuv.glsl"

vec4 klzPicture(vec2 tc)
{
    vec4 uv = texture2D(SamplerUV, tc);
    return vec4(klzYuvToRgb(texture2D(SamplerY, tc).r, uv.r, uv.g, colorRange), 1.0);
}
