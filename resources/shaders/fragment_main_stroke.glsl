#version 100
#include "precision.glsl"
// A premultiplied RGBA picture over its shape border, masked and faded like the plain picture.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
uniform float opacity;
uniform vec4 strokeColor;
#include "layer_mask.glsl"
#include "stroke.glsl"

void main()
{
    vec4 picture = texture2D(Sampler, vTexCoord);
    vec4 stroke = vec4(strokeColor.rgb * strokeColor.a, strokeColor.a) * klzStrokeCoverage(vTexCoord);
    gl_FragColor = (picture + stroke * (1.0 - picture.a)) * (opacity * layerMask(vTexCoord));
}
