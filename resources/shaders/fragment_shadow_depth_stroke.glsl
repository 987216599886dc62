#version 100
#include "precision.glsl"
// Shadow mask of a picture with its shape border.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
#include "layer_mask.glsl"
#include "stroke.glsl"

void main()
{
    float alpha = texture2D(Sampler, vTexCoord).a;
    float coverage = (alpha + klzStrokeCoverage(vTexCoord) * (1.0 - alpha)) * layerMask(vTexCoord);
    gl_FragColor = vec4(1.0 - coverage, 0.0, 0.0, 1.0);
}
