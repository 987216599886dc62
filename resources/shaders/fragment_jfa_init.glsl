#version 100
#include "precision.glsl"
// Jump flooding, seed pass: every field texel on the picture's alpha outline (inside the shape, alpha >= 0.5, with a
// neighbour outside it) becomes a seed: red, green = its own texel index, blue = 1 (a seed is present). Other texels
// get blue = 0.
varying highp vec2 vTexCoord;
uniform sampler2D Sampler;
uniform vec2 textureSize; // field size in texels

bool klzInside(vec2 tc)
{
    return texture2D(Sampler, tc).a >= 0.5;
}

void main()
{
    vec2 texelStep = 1.0 / textureSize;
    bool inside = klzInside(vTexCoord);
    bool outline = inside && (!klzInside(vTexCoord + vec2(texelStep.x, 0.0)) || !klzInside(vTexCoord - vec2(texelStep.x, 0.0))
                              || !klzInside(vTexCoord + vec2(0.0, texelStep.y)) || !klzInside(vTexCoord - vec2(0.0, texelStep.y)));
    gl_FragColor = outline ? vec4(floor(gl_FragCoord.xy), 1.0, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
}
