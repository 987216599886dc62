#version 100
#include "precision.glsl"
// Hard shadow: the silhouette composited as it is, in the shadow colour, kept off the layer by the mask (red of
// depthSampler: 0 where the layer covers, 1 elsewhere). Premultiplied; the shadow colour's own alpha is not used.
varying highp vec2 vTexCoord;
uniform sampler2D shadowSampler;
uniform sampler2D depthSampler;
uniform float opacity;
uniform float drawShadowOpacity;
uniform vec4 drawShadowColor;

void main()
{
    float o = drawShadowOpacity * texture2D(shadowSampler, vTexCoord).a * opacity
            * texture2D(depthSampler, vTexCoord).r;
    gl_FragColor = vec4(drawShadowColor.rgb * o, o);
}
