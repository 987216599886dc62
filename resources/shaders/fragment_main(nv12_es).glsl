#version 100
#include "precision.glsl"
// Two-plane 8-bit Y'CbCr 4:2:0: Cb in the luminance, Cr in the alpha of the second plane.
varying highp vec2 vTexCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerUV;
uniform float opacity;
uniform float colorRange; // 1 = full range, 0 = video range
#include "layer_mask.glsl"
#include "yuv.glsl"

void main()
{
    vec4 uv = texture2D(SamplerUV, vTexCoord);
    vec3 rgb = klzYuvToRgb(texture2D(SamplerY, vTexCoord).r, uv.r, uv.a, colorRange);
    gl_FragColor = vec4(rgb, 1.0) * (opacity * layerMask(vTexCoord));
}
