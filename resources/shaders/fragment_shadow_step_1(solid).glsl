#version 100
#include "precision.glsl"
// Shadow silhouette of an opaque picture: its shape alone.
varying highp vec2 vTexCoord;
#include "layer_mask.glsl"

void main()
{
    gl_FragColor = vec4(0.0, 0.0, 0.0, layerMask(vTexCoord));
}
