#version 100
#include "precision.glsl"
// Two-plane 8-bit Y'CbCr 4:2:0, masked by crop, rounded corners and feathering, times the layer opacity.
varying highp vec2 vTexCoord;
uniform float opacity;
#include "layer_mask.glsl"
#include "picture_nv12.glsl"

void main()
{
    gl_FragColor = klzLayerOutput(klzPicture(vTexCoord) * (opacity * layerMask(vTexCoord)));
}
