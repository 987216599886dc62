#version 100
#include "precision.glsl"
// Two-plane 10-bit Y'CbCr 4:2:0, samples in the high 10 bits of 16: Y in 5-6-5 texels, Cb and Cr as byte pairs of
// an RGBA texel.
varying highp vec2 vTexCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerUV;
uniform float opacity;
#include "layer_mask.glsl"
#include "yuv10bit.glsl"

void main()
{
    vec4 uv = texture2D(SamplerUV, vTexCoord);
    float y = klzSample565(texture2D(SamplerY, vTexCoord).rgb) / 65535.0;
    float u = klzSampleBytes(uv.rg) / 65535.0;
    float v = klzSampleBytes(uv.ba) / 65535.0;
    gl_FragColor = vec4(klzYuv10ToRgb(y, u, v), 1.0) * (opacity * layerMask(vTexCoord));
}
