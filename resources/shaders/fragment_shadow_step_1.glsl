#version 100
#include "precision.glsl"
// Shadow silhouette of a picture with alpha: the layer's coverage as alpha.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
#include "layer_mask.glsl"

void main()
{
    gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(Sampler, vTexCoord).a * layerMask(vTexCoord));
}
