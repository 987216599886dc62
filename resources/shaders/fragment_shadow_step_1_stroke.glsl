#version 100
#include "precision.glsl"
// Shadow silhouette of a picture with its shape border.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
#include "layer_mask.glsl"
#include "stroke.glsl"

void main()
{
    float alpha = texture2D(Sampler, vTexCoord).a;
    gl_FragColor = vec4(0.0, 0.0, 0.0, (alpha + klzStrokeCoverage(vTexCoord) * (1.0 - alpha)) * layerMask(vTexCoord));
}
