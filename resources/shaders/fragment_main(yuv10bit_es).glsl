#version 100
#include "precision.glsl"
// Three-plane 10-bit Y'CbCr 4:2:0, samples in the low 10 bits of 16 (5-6-5 texels).
varying highp vec2 vTexCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
uniform float opacity;
#include "layer_mask.glsl"
#include "yuv10bit.glsl"

void main()
{
    float y = klzSample565(texture2D(SamplerY, vTexCoord).rgb) / 1023.0;
    float u = klzSample565(texture2D(SamplerU, vTexCoord).rgb) / 1023.0;
    float v = klzSample565(texture2D(SamplerV, vTexCoord).rgb) / 1023.0;
    gl_FragColor = vec4(klzYuv10ToRgb(y, u, v), 1.0) * (opacity * layerMask(vTexCoord));
}
