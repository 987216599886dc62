#version 100
#include "precision.glsl"
// A premultiplied RGBA picture, masked by crop, rounded corners and feathering, times the layer opacity.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
uniform float opacity;
#include "layer_mask.glsl"

void main()
{
    gl_FragColor = texture2D(Sampler, vTexCoord) * (opacity * layerMask(vTexCoord));
}
