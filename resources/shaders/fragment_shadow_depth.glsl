#version 100
#include "precision.glsl"
// Shadow mask of a picture with alpha: red = 1 - the layer's coverage (0 where the layer covers).
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
#include "layer_mask.glsl"

void main()
{
    float coverage = texture2D(Sampler, vTexCoord).a * layerMask(vTexCoord);
    gl_FragColor = vec4(1.0 - coverage, 0.0, 0.0, 1.0);
}
