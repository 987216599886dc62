#version 100
#include "precision.glsl"
// Jump flooding, one step: every texel keeps the nearest seed found at itself and at its eight neighbours stepSize
// texels away.
uniform sampler2D inputTexture;
uniform vec2 textureSize;
uniform float stepSize;

void main()
{
    vec2 here = floor(gl_FragCoord.xy);
    vec4 best = vec4(0.0, 0.0, 0.0, 1.0);
    float bestDistance = 1e20;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            vec2 at = here + vec2(float(dx), float(dy)) * stepSize;
            if (at.x < 0.0 || at.y < 0.0 || at.x >= textureSize.x || at.y >= textureSize.y)
                continue;
            vec4 seed = texture2D(inputTexture, (at + 0.5) / textureSize);
            if (seed.b < 0.5)
                continue;
            vec2 offset = seed.xy - here;
            float distance2 = dot(offset, offset);
            if (distance2 < bestDistance) {
                bestDistance = distance2;
                best = seed;
            }
        }
    }
    gl_FragColor = best;
}
