#version 100
#include "precision.glsl"
// Three-plane 8-bit Y'CbCr 4:2:0.
varying highp vec2 vTexCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
uniform float opacity;
uniform float colorRange; // 1 = full range, 0 = video range
#include "layer_mask.glsl"
#include "yuv.glsl"

void main()
{
    vec3 rgb = klzYuvToRgb(texture2D(SamplerY, vTexCoord).r, texture2D(SamplerU, vTexCoord).r,
                           texture2D(SamplerV, vTexCoord).r, colorRange);
    gl_FragColor = vec4(rgb, 1.0) * (opacity * layerMask(vTexCoord));
}
