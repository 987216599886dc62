#version 100
#include "precision.glsl"
// Jump flooding, result: the signed distance from each texel to the alpha outline in field texels, positive outside
// the shape, stored as distance / maxDistance clamped to -1..1 in red (only the sign when maxDistance is 0).
varying highp vec2 vTexCoord;
uniform sampler2D seedTexture;
uniform sampler2D originalTexture;
uniform vec2 textureSize;
uniform float maxDistance;

void main()
{
    vec4 seed = texture2D(seedTexture, vTexCoord);
    float toSeed = seed.b > 0.5 ? length(seed.xy - floor(gl_FragCoord.xy)) : 1e6;
    float signedDistance = texture2D(originalTexture, vTexCoord).a >= 0.5 ? -toSeed : toSeed;
    float stored = maxDistance > 0.0 ? clamp(signedDistance / maxDistance, -1.0, 1.0) : sign(signedDistance);
    gl_FragColor = vec4(stored, 0.0, 0.0, 1.0);
}
